#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// One application of the maker's family: its short name (also its scheme
// and the "kaynak" it sends), display name, desktop-file id (the bundle
// identifier by which it is found), scheme and badge symbol.
struct ZMTUygulama {
    QString slug;
    QString ad;
    QString bundleID; // desktop-file id, without ".desktop"
    QString sema;
    QString simge;

    const QString& id() const { return slug; }
    // Its download page on the maker's site: the site's base, the slug, "/".
    QUrl sayfa() const;

    bool operator==(const ZMTUygulama&) const = default;

    static const ZMTUygulama& ostrel();
    static const ZMTUygulama& fenwip();
    static const ZMTUygulama& hoxen();
    static const ZMTUygulama& wimbel();
    static const ZMTUygulama& kivora();
    static const ZMTUygulama& gorran();
    static const ZMTUygulama& tessin();
    static const ZMTUygulama& rablo();
    static const ZMTUygulama& morvik();
    static const ZMTUygulama& dunsel();

    // The ten rows in lookup order.
    static const QList<ZMTUygulama>& hepsi();
    // The row whose slug is exactly `slug`.
    static std::optional<ZMTUygulama> bul(const QString& slug);
};

size_t qHash(const ZMTUygulama& a, size_t seed = 0);

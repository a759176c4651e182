/*
 * Builds the family's fixed table of applications as constant rows that live until the program
 * ends. Each named accessor keeps one row and hands out a reference to it; hepsi() copies the ten
 * rows into a list, and bul() searches that list by slug. One builder derives the scheme and the
 * identifier from the slug, and sayfa() derives the page address from it too, so changing a slug
 * changes all of them.
 */
#include "ZMTUygulama.h"

namespace {

ZMTUygulama row(const char* slug, const char* ad, const char* simge)
{
    const QString s = QString::fromLatin1(slug);
    // The values are positional and all five are QString, so a swapped pair would still compile;
    // keep the order of the struct's fields.
    return {s, QString::fromLatin1(ad), QStringLiteral(ZMT_BUNDLE_PREFIX) + QLatin1Char('.') + s, s,
            QString::fromLatin1(simge)};
}

} // namespace

QUrl ZMTUygulama::sayfa() const
{
    // Nothing is inserted between base and slug, so the base has to end in "/". With StrictMode a
    // malformed address gives an invalid QUrl, not a repaired one.
    return QUrl(QStringLiteral(ZMT_SITE_BASE) + slug + QLatin1Char('/'), QUrl::StrictMode);
}

// Each row is built on first use (function-local statics: other files'
// globals may be initialised before or after these).
const ZMTUygulama& ZMTUygulama::kivora()
{
    static const ZMTUygulama r = row("kivora", "Kivora", "doc.richtext.fill");
    return r;
}

const ZMTUygulama& ZMTUygulama::hoxen()
{
    static const ZMTUygulama r = row("hoxen", "Hoxen", "photo.fill");
    return r;
}

const ZMTUygulama& ZMTUygulama::gorran()
{
    static const ZMTUygulama r = row("gorran", "Gorran", "photo.stack.fill");
    return r;
}

const ZMTUygulama& ZMTUygulama::tessin()
{
    static const ZMTUygulama r = row("tessin", "Tessin", "chart.pie.fill");
    return r;
}

const ZMTUygulama& ZMTUygulama::rablo()
{
    static const ZMTUygulama r = row("rablo", "Rablo", "record.circle.fill");
    return r;
}

const ZMTUygulama& ZMTUygulama::morvik()
{
    static const ZMTUygulama r = row("morvik", "Morvik", "arrow.down.right.and.arrow.up.left.circle.fill");
    return r;
}

const ZMTUygulama& ZMTUygulama::ostrel()
{
    // The file manager's id is its own, not of the prefix form.
    static const ZMTUygulama r = [] {
        ZMTUygulama a = row("ostrel", "Ostrel", "folder.fill");
        a.bundleID = QStringLiteral(ZMT_OSTREL_ID);
        return a;
    }();
    return r;
}

const ZMTUygulama& ZMTUygulama::fenwip()
{
    static const ZMTUygulama r = row("fenwip", "Fenwip", "wrench.and.screwdriver.fill");
    return r;
}

const ZMTUygulama& ZMTUygulama::wimbel()
{
    static const ZMTUygulama r = row("wimbel", "Wimbel", "capsule.fill");
    return r;
}

const ZMTUygulama& ZMTUygulama::dunsel()
{
    static const ZMTUygulama r = row("dunsel", "Dunsel", "display.2");
    return r;
}

const QList<ZMTUygulama>& ZMTUygulama::hepsi()
{
    static const QList<ZMTUygulama> all = {ostrel(), fenwip(), hoxen(), wimbel(), kivora(),
                                           gorran(), tessin(), rablo(), morvik(), dunsel()};
    return all;
}

std::optional<ZMTUygulama> ZMTUygulama::bul(const QString& slug)
{
    // The match is case-sensitive: "hoxen" finds its row, "Hoxen" gives nullopt. The caller gets a
    // copy.
    for (const ZMTUygulama& a : hepsi())
        if (a.slug == slug)
            return a;
    return std::nullopt;
}

// Hashes the five fields that the defaulted operator== compares, so equal rows hash alike.
size_t qHash(const ZMTUygulama& a, size_t seed) { return qHashMulti(seed, a.slug, a.ad, a.bundleID, a.sema, a.simge); }

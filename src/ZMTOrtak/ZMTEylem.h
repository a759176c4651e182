#pragma once

#include "ZMTUygulama.h"

#include <QList>
#include <QString>

#include <optional>

// One thing a family application can be asked to do with files: the target,
// the action word it understands (the request's host), the title key and
// symbol for menus and lists, and the lowest target version that knows it.
struct ZMTEylem {
    ZMTUygulama hedef;
    QString yol;
    QString baslikAnahtari;
    QString simge;
    std::optional<QString> enAzSurum;

    // "<target slug>/<action word>", unique among the actions.
    QString id() const { return hedef.slug + QLatin1Char('/') + yol; }
    // The title in the family language.
    QString baslik() const;

    bool operator==(const ZMTEylem&) const = default;

    static const ZMTEylem& kivoraBirlestir();
    static const ZMTEylem& kivoraSikistir();
    static const ZMTEylem& kivoraOCR();
    static const ZMTEylem& kivoraPDF();
    static const ZMTEylem& hoxenAc();
    static const ZMTEylem& gorranDuzenle();
    static const ZMTEylem& gorranBenzer();
    static const ZMTEylem& tessinAnaliz();
    static const ZMTEylem& ostrelGoster();
    static const ZMTEylem& rabloKaydet();
    static const ZMTEylem& rabloDurdur();
    static const ZMTEylem& morvikKucult();
    static const ZMTEylem& morvikSikistir();
    static const ZMTEylem& morvikDonustur();

    // The fourteen, in their fixed order.
    static const QList<ZMTEylem>& hepsi();
};

size_t qHash(const ZMTEylem& e, size_t seed = 0);

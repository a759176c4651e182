/*
 * Defines the fixed set of actions, each a function-local static behind an accessor that one macro
 * generates, and gathers copies of them in hepsi(). An action stores only the key of its title;
 * baslik() looks the text up on each call. The hash covers the same fields as the defaulted
 * equality, so equal actions hash alike.
 */
#include "ZMTEylem.h"

#include "ZMTMetin.h"

QString ZMTEylem::baslik() const { return ZMTMetin::t(baslikAnahtari); }

// Function-local statics: the actions hold registry rows, which are made on
// first use too.
#define ZMT_EYLEM(name, target, word, title, symbol, minimum)                                                          \
    const ZMTEylem& ZMTEylem::name()                                                                                   \
    {                                                                                                                  \
        static const ZMTEylem e{ZMTUygulama::target(), QStringLiteral(word), QStringLiteral(title),                    \
                                QStringLiteral(symbol), QStringLiteral(minimum)};                                      \
        return e;                                                                                                      \
    }

ZMT_EYLEM(kivoraBirlestir, kivora, "birlestir", "Kivora ile Birleştir", "doc.on.doc", "1.1.0")
ZMT_EYLEM(kivoraSikistir, kivora, "sikistir", "Kivora ile Sıkıştır", "arrow.down.right.and.arrow.up.left", "1.1.0")
ZMT_EYLEM(kivoraOCR, kivora, "ocr", "Kivora ile OCR (aranabilir yap)", "text.viewfinder", "1.1.0")
ZMT_EYLEM(kivoraPDF, kivora, "pdf", "Kivora'da PDF Yap", "doc.badge.plus", "1.1.0")
ZMT_EYLEM(hoxenAc, hoxen, "ac", "Hoxen'da Aç", "eye", "1.1.0")
ZMT_EYLEM(gorranDuzenle, gorran, "duzenle", "Gorran ile Düzenle", "photo.stack", "1.2.0")
ZMT_EYLEM(gorranBenzer, gorran, "benzer", "Gorran'da Benzerlerini Bul", "square.on.square.dashed", "1.2.0")
ZMT_EYLEM(tessinAnaliz, tessin, "analiz", "Tessin ile Boyut Analizi", "chart.pie", "1.2.0")
ZMT_EYLEM(ostrelGoster, ostrel, "goster", "Ostrel'da Göster", "folder", "1.4.0")
ZMT_EYLEM(rabloKaydet, rablo, "kaydet", "Rablo ile Kaydı Başlat", "record.circle", "1.0.1")
ZMT_EYLEM(rabloDurdur, rablo, "durdur", "Rablo Kaydını Durdur", "stop.circle", "1.0.1")
ZMT_EYLEM(morvikKucult, morvik, "kucult", "Morvik ile Küçült (WhatsApp)", "arrow.down.right.and.arrow.up.left", "1.0.0")
ZMT_EYLEM(morvikSikistir, morvik, "sikistir", "Morvik ile Sıkıştır", "arrow.down.right.and.arrow.up.left", "1.0.0")
ZMT_EYLEM(morvikDonustur, morvik, "donustur", "Morvik ile Dönüştür", "arrow.triangle.2.circlepath", "1.0.0")

#undef ZMT_EYLEM

const QList<ZMTEylem>& ZMTEylem::hepsi()
{
    // Kept by hand: an action with an accessor but no entry here cannot be found by its id, since
    // "zmt-calistir" searches this list.
    static const QList<ZMTEylem> all = {kivoraBirlestir(), kivoraSikistir(), kivoraOCR(),    kivoraPDF(),
                                        hoxenAc(),         gorranDuzenle(),  gorranBenzer(), tessinAnaliz(),
                                        ostrelGoster(),    rabloKaydet(),    rabloDurdur(),  morvikKucult(),
                                        morvikSikistir(),  morvikDonustur()};
    return all;
}

size_t qHash(const ZMTEylem& e, size_t seed)
{
    // has_value() is hashed separately because value_or() turns a missing minimum into the same
    // text as an empty one, while operator== tells them apart.
    return qHashMulti(seed, e.hedef, e.yol, e.baslikAnahtari, e.simge, e.enAzSurum.value_or(QString()),
                      e.enAzSurum.has_value());
}

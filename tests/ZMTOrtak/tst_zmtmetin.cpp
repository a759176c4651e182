// The family texts (language choice, lookup, formatting, the whole table),
// the registry of family applications and the family actions.

#include "ZMTOrtak/ZMTEylem.h"
#include "ZMTOrtak/ZMTMetin.h"
#include "ZMTOrtak/ZMTUygulama.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <optional>

namespace {

// Sets the preferred languages (or a forced one) for one test.
struct Languages {
    // The provider keeps its own copy of the list, because it is called long after the
    // constructor's argument is gone.
    explicit Languages(QStringList preferred, std::optional<QString> forced = std::nullopt)
    {
        ZMTMetin::setTercihProvider([preferred] { return preferred; });
        ZMTMetin::setZorlaDil(std::move(forced));
    }
    // Puts both settings back at the end of the scope. A failing QCOMPARE returns from the test
    // early, and the destructor still runs then, so no language leaks into the next test.
    ~Languages()
    {
        ZMTMetin::setTercihProvider({});
        ZMTMetin::setZorlaDil(std::nullopt);
    }
};

// Names that have to stay as they are in every translation; table() looks for each of them in the
// key and then in the texts.
const QStringList productNames = {"Kivora", "Hoxen",  "Gorran", "Tessin", "Ostrel",   "Rablo",
                                  "Morvik", "Dunsel", "Fenwip", "Wimbel", "WhatsApp", "MacBook"};

} // namespace

// The key of a text is the Turkish text itself, so Turkish needs no column and a missing
// translation falls back to something readable. Tests that depend on the language set it through
// Languages; the others compare the tables of texts, applications and actions directly.
class TestZMTMetin : public QObject {
    Q_OBJECT

private slots:
    // The rows follow the choice step by step: a forced code comes first, then the first preferred
    // language cut down to one the table has. An empty list and "Base" mean Turkish, and a
    // language without a column means English.
    void language_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("forced"); // "" for none
        QTest::addColumn<QString>("dil");
        QTest::addColumn<bool>("rtl");
        QTest::newRow("empty list") << QStringList{} << ""
                                    << "tr" << false;
        QTest::newRow("Base") << QStringList{"Base"} << ""
                              << "tr" << false;
        // Only the first preference is looked at. Turkish comes second here and could be served,
        // but the answer is English because "pt-BR" has no column.
        QTest::newRow("pt-BR") << QStringList{"pt-BR", "tr"} << ""
                               << "en" << false;
        // There is a single Chinese column, so Traditional Chinese gets the Simplified texts
        // rather than English.
        QTest::newRow("zh-Hant") << QStringList{"zh-Hant"} << ""
                                 << "zh-Hans" << false;
        QTest::newRow("zh-Hans-CN") << QStringList{"zh-Hans-CN"} << ""
                                    << "zh-Hans" << false;
        QTest::newRow("de-CH") << QStringList{"de-CH"} << ""
                               << "de" << false;
        QTest::newRow("en-GB") << QStringList{"en-GB"} << ""
                               << "en" << false;
        QTest::newRow("tr-TR") << QStringList{"tr-TR"} << ""
                               << "tr" << false;
        QTest::newRow("ar") << QStringList{"ar"} << ""
                            << "ar" << true;
        // "C" is treated as a language without a column and gives English, unlike the empty list,
        // which gives Turkish.
        QTest::newRow("C (LANG=C)") << QStringList{"C"} << ""
                                    << "en" << false;
        // A forced code is taken as it is, even without a column: French is reported here, whereas
        // a preferred "pt-BR" is turned into English. What the lookup does with such a code is
        // shown in lookup_data().
        QTest::newRow("forced fr") << QStringList{"de"} << "fr"
                                   << "fr" << false;
        QTest::newRow("forced ar under English") << QStringList{"en"} << "ar"
                                                 << "ar" << true;
    }

    void language()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, forced);
        QFETCH(QString, dil);
        QFETCH(bool, rtl);
        // An empty string in the row stands for "nothing forced". It has to become nullopt, since
        // an optional holding "" would itself be a forced value.
        Languages l(preferred, forced.isEmpty() ? std::nullopt : std::optional<QString>(forced));
        QCOMPARE(ZMTMetin::dil(), dil);
        QCOMPARE(ZMTMetin::sagdanSola(), rtl);
    }

    // A lookup never fails: a key without a row, or a language without a column, gives the key
    // back unchanged, that is, the Turkish text.
    void lookup_data()
    {
        QTest::addColumn<QString>("dil");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("tr: the key") << "tr"
                                     << "Kapat"
                                     << "Kapat";
        QTest::newRow("tr: a key outside the table") << "tr"
                                                     << "Yok böyle"
                                                     << "Yok böyle";
        QTest::newRow("de") << "de"
                            << "Kapat"
                            << "Schließen";
        QTest::newRow("de: a key outside the table") << "de"
                                                     << "Yok böyle"
                                                     << "Yok böyle";
        // "Kapat" has a row, but the table has no French column, so the result is the key.
        QTest::newRow("fr: every lookup gives the key") << "fr"
                                                        << "Kapat"
                                                        << "Kapat";
        QTest::newRow("zh-Hans") << "zh-Hans"
                                 << "%@ kurulu değil"
                                 << "未安装 %@";
        QTest::newRow("en: the menu item") << "en"
                                           << "Ostrel'da Göster"
                                           << "Show in Ostrel";
    }

    void lookup()
    {
        QFETCH(QString, dil);
        QFETCH(QString, key);
        QFETCH(QString, text);
        // Turkish is the preferred language throughout, so any other text can only come from the
        // forced one.
        Languages l({"tr"}, dil);
        QCOMPARE(ZMTMetin::t(key), text);
    }

    void format()
    {
        {
            Languages l({"tr"});
            QCOMPARE(ZMTMetin::f("%@ kurulu değil", "Ostrel"), QStringLiteral("Ostrel kurulu değil"));
            // This key has no row. It comes back as it is and is still filled in, so formatting
            // doesn't depend on the table.
            QCOMPARE(ZMTMetin::f("Yok %@ böyle", "x"), QStringLiteral("Yok x böyle"));
        }
        {
            Languages l({"en-US"});
            QCOMPARE(ZMTMetin::f("%@ kurulu değil", "Ostrel"), QStringLiteral("Ostrel isn't installed"));
            // One pass: a "%@" inside an argument is never filled in.
            QCOMPARE(ZMTMetin::f("%@ kurulu değil", "a%@b"), QStringLiteral("a%@b isn't installed"));
            // Filling in one argument after another on the growing result would give "x %@": the
            // first argument brings its own "%@", and the second would land in it. Going over the
            // pattern once gives "%@ x".
            QCOMPARE(ZMTMetin::f("%@ %@", {"%@", "x"}), QStringLiteral("%@ x"));
        }
    }

    // Checks the shape of the whole table rather than its wording, so a new row is covered as soon
    // as it is in. The row count has to be raised along with it.
    void table()
    {
        const auto& t = ZMTMetin::tablo();
        QCOMPARE(t.size(), 36);
        // The order matters as much as the contents: a row is a plain list, and position c in it
        // belongs to the language at position c here.
        QCOMPARE(ZMTMetin::diller(), (QStringList{"en", "ru", "de", "ar", "ko", "ja", "zh-Hans"}));
        const QRegularExpression placeholder(QStringLiteral("%@"));
        for (auto it = t.begin(); it != t.end(); ++it) {
            const QString& key = it.key();
            // Comes before the loop because at(c) must not be called beyond the end of a short
            // row.
            QCOMPARE(it->size(), 7);
            for (int c = 0; c < 7; ++c) {
                const QString& text = it->at(c);
                const QString where = key + QStringLiteral(" [") + ZMTMetin::diller()[c] + QLatin1Char(']');
                QVERIFY2(!text.trimmed().isEmpty(), qPrintable(where));
                // A text equal to its key would be Turkish left in another language's column.
                QVERIFY2(text != key, qPrintable(where));
                // With a placeholder too few an argument would vanish from the sentence; with one
                // too many a bare "%@" would be shown.
                QVERIFY2(text.count(placeholder) == key.count(placeholder), qPrintable(where));
                // A name found in the Turkish key has to appear in the translation letter for
                // letter, not transliterated or left out.
                for (const QString& name : productNames)
                    if (key.contains(name))
                        QVERIFY2(text.contains(name), qPrintable(where + QStringLiteral(": ") + name));
            }
        }
        // Every action title and every description key of the panels has a row.
        for (const ZMTEylem& e : ZMTEylem::hepsi())
            QVERIFY2(t.contains(e.baslikAnahtari), qPrintable(e.baslikAnahtari));
    }

    // Exact wording for a few rows, in the column order en, ru, de, ar, ko, ja, zh-Hans. It
    // catches what table() can't, such as two texts of a row that have changed places.
    void givenRows_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("Kapat") << "Kapat"
                               << QStringList{"Close", "Закрыть", "Schließen", "إغلاق", "닫기", "閉じる", "关闭"};
        QTest::newRow("merge") << "Kivora ile Birleştir"
                               << QStringList{"Merge with Kivora",   "Объединить в Kivora", "Mit Kivora zusammenfügen",
                                              "دمج باستخدام Kivora", "Kivora로 병합",       "Kivora で結合",
                                              "用 Kivora 合并"};
        QTest::newRow("ocr") << "Kivora ile OCR (aranabilir yap)"
                             << QStringList{"OCR with Kivora (make searchable)",
                                            "OCR в Kivora (сделать доступным для поиска)",
                                            "OCR mit Kivora (durchsuchbar machen)",
                                            "التعرف الضوئي باستخدام Kivora (قابل للبحث)",
                                            "Kivora로 OCR (검색 가능하게)",
                                            "Kivora で OCR(検索可能に)",
                                            "用 Kivora OCR(可搜索)"};
        QTest::newRow("not installed") << "%@ kurulu değil" << QStringList{"%@ isn't installed",
                                                                           "%@ не установлено",
                                                                           "%@ ist nicht installiert",
                                                                           "%@ غير مثبّت",
                                                                           "%@이(가) 설치되지 않음",
                                                                           "%@ はインストールされていません",
                                                                           "未安装 %@"};
        QTest::newRow("needs an update") << "%@ güncellenmeli" << QStringList{"%@ needs an update",
                                                                              "Нужно обновить %@",
                                                                              "%@ muss aktualisiert werden",
                                                                              "يجب تحديث %@",
                                                                              "%@ 업데이트 필요",
                                                                              "%@ のアップデートが必要です",
                                                                              "%@ 需要更新"};
        QTest::newRow("works with") << "Birlikte Çalış"
                                    << QStringList{"Works With", "Работает вместе", "Zusammenarbeit",
                                                   "يعمل مع",    "함께 작동",       "連携",
                                                   "协同工作"};
    }

    void givenRows()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, texts);
        // value() gives an empty list when the key has no row, so a renamed key fails here as a
        // difference.
        QCOMPARE(ZMTMetin::tablo().value(key), texts);
    }

    void registry()
    {
        QStringList slugs;
        for (const ZMTUygulama& a : ZMTUygulama::hepsi())
            slugs << a.slug;
        // The order of the registry is fixed too, not just its members.
        QCOMPARE(slugs, (QStringList{"ostrel", "fenwip", "hoxen", "wimbel", "kivora", "gorran", "tessin", "rablo",
                                     "morvik", "dunsel"}));
        QCOMPARE(ZMTUygulama::bul("kivora"), std::optional<ZMTUygulama>(ZMTUygulama::kivora()));
        // Applications are found by their slug alone, with capitals counting. The display name,
        // the bundle id and an empty string all give nothing.
        QVERIFY(!ZMTUygulama::bul("Kivora"));
        QVERIFY(!ZMTUygulama::bul(ZMTUygulama::kivora().bundleID));
        QVERIFY(!ZMTUygulama::bul(""));
        // The page address is the site base, the slug and a closing slash.
        QCOMPARE(ZMTUygulama::ostrel().sayfa().toString(), QStringLiteral(ZMT_SITE_BASE "ostrel/"));
        QVERIFY(ZMTUygulama::ostrel().sayfa().isValid());
        // Our own row is this application's desktop-file id.
        QCOMPARE(ZMTUygulama::kivora().bundleID, QStringLiteral(KIVORA_APP_ID));
        QSet<QString> ids;
        // One word serves as slug, URL scheme and id, and the display name is the same word with
        // capitals. A new application has to keep to this.
        for (const ZMTUygulama& a : ZMTUygulama::hepsi()) {
            QCOMPARE(a.sema, a.slug);
            QCOMPARE(a.ad.toLower(), a.slug);
            QCOMPARE(a.id(), a.slug);
            ids.insert(a.bundleID);
            // Ostrel's bundle id doesn't have to follow the common pattern of prefix, dot and
            // slug; the others must.
            if (a.slug != QLatin1String("ostrel"))
                QCOMPARE(a.bundleID, QStringLiteral(ZMT_BUNDLE_PREFIX ".") + a.slug);
        }
        // A set drops duplicates, so ten ids here mean that no two applications share one.
        QCOMPARE(ids.size(), 10);
        ZMTUygulama other = ZMTUygulama::hoxen();
        // Changing just the symbol makes the values unequal, so equality covers more than the
        // slug.
        other.simge = "x";
        QVERIFY(other != ZMTUygulama::hoxen());
        // Equal values need equal hashes, or a QSet or QHash would fail to find an application it
        // holds.
        QVERIFY(qHash(ZMTUygulama::hoxen()) == qHash(ZMTUygulama(ZMTUygulama::hoxen())));
    }

    void actions()
    {
        QStringList ids;
        for (const ZMTEylem& e : ZMTEylem::hepsi()) {
            ids << e.id();
            // Each action names the lowest version of its target that understands it.
            QVERIFY2(e.enAzSurum.has_value(), qPrintable(e.id()));
        }
        // An id is the slug of the target, a slash and the action's word, in the order of hepsi().
        QCOMPARE(ids, (QStringList{"kivora/birlestir", "kivora/sikistir", "kivora/ocr", "kivora/pdf", "hoxen/ac",
                                   "gorran/duzenle", "gorran/benzer", "tessin/analiz", "ostrel/goster", "rablo/kaydet",
                                   "rablo/durdur", "morvik/kucult", "morvik/sikistir", "morvik/donustur"}));
        // As a set the ids must still be fourteen, so none occurs twice. The word alone wouldn't
        // do: "sikistir" is there for both kivora and morvik.
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), 14);
        // Counted from 0, so this is the ninth action in the list above.
        QCOMPARE(ZMTEylem::hepsi().indexOf(ZMTEylem::ostrelGoster()), 8);
        // Same word, different targets: different actions.
        QCOMPARE(ZMTEylem::kivoraSikistir().yol, ZMTEylem::morvikSikistir().yol);
        QVERIFY(ZMTEylem::kivoraSikistir() != ZMTEylem::morvikSikistir());
        // These two share target and symbol and are still different actions, so a symbol can't be
        // used to tell actions apart.
        QCOMPARE(ZMTEylem::morvikKucult().simge, ZMTEylem::morvikSikistir().simge);
        QVERIFY(ZMTEylem::morvikKucult() != ZMTEylem::morvikSikistir());
        QCOMPARE(ZMTEylem::ostrelGoster().enAzSurum, std::optional<QString>("1.4.0"));
        QCOMPARE(ZMTEylem::ostrelGoster().simge, QStringLiteral("folder"));
        QVERIFY(ZMTEylem::ostrelGoster() == ZMTEylem(ZMTEylem::ostrelGoster()));
        {
            // The title is looked up at the moment of the call. The same action gives the English
            // title here and the Turkish one in the next block, so a title kept in a variable
            // wouldn't follow a change of language.
            Languages l({"en"});
            QCOMPARE(ZMTEylem::ostrelGoster().baslik(), QStringLiteral("Show in Ostrel"));
        }
        {
            Languages l({"tr"});
            QCOMPARE(ZMTEylem::ostrelGoster().baslik(), QStringLiteral("Ostrel'da Göster"));
        }
    }
};

// Texts, registry and actions need no window system, so this test runs with a QCoreApplication
// alone.
QTEST_GUILESS_MAIN(TestZMTMetin)
#include "tst_zmtmetin.moc"

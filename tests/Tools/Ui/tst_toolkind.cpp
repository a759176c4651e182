// Tool kinds: raw values, the ten home tools, texts, symbols and colours,
// and texts that follow an installed translation.
#include "Tools/Ui/ToolColors.h"
#include "UiKit/Theme.h"
#include "support/Tools.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// Checks ToolKinds as a fixed table: each kind's place in allCases, its raw value, texts, symbol
// and colour, and the way back from the raw value. Further tests cover raw values that must not
// match and the shorter list for home. The last one compiles a small translation, installs it and
// asks for texts before, during and after, which shows that they are looked up at each call.
class TestToolKind : public QObject {
    Q_OBJECT

private slots:
    void table_data();
    void table();
    void rawValuesRejected_data();
    void rawValuesRejected();
    void homeLeavesOutFindAndBlackOut();
    void translatedWhenAskedWithTurkishFallback();
};

void TestToolKind::table_data()
{
    // The position in allCases, so the table pins the order of the kinds as well as their
    // contents.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QColor>("color");

    // Takes doubles so the rows can hold plain decimals, and narrows them in one place to the
    // floats that fromRgbF takes.
    const auto srgb = [](double r, double g, double b) { return QColor::fromRgbF(float(r), float(g), float(b)); };
    QTest::newRow("merge") << 0 << "merge"
                           << "Birleştir"
                           << "Birden çok PDF'i ve resmi tek belgede topla"
                           << "rectangle.stack.badge.plus" << Theme::blue();
    QTest::newRow("split") << 1 << "split"
                           << "Böl"
                           << "Sayfa aralığına ya da her N sayfaya göre ayır"
                           << "scissors" << Theme::orange();
    QTest::newRow("compress") << 2 << "compress"
                              << "Sıkıştır"
                              << "e-Devlet ve e-posta sınırlarına sığdır"
                              << "arrow.down.right.and.arrow.up.left" << Theme::green();
    QTest::newRow("imagesToPDF") << 3 << "imagesToPDF"
                                 << "Resimden PDF'e"
                                 << "JPG, PNG, HEIC fotoğraflardan PDF"
                                 << "photo.on.rectangle.angled" << Theme::teal();
    QTest::newRow("pdfToImages") << 4 << "pdfToImages"
                                 << "PDF'ten Resme"
                                 << "Her sayfayı PNG ya da JPEG olarak kaydet"
                                 << "photo.stack" << Theme::turquoise();
    QTest::newRow("ocr") << 5 << "ocr"
                         << "Metni Tanı (OCR)"
                         << "Taranmış belgeyi aranabilir ve kopyalanabilir yap"
                         << "text.viewfinder" << srgb(0.45, 0.35, 0.95);
    QTest::newRow("protect") << 6 << "protect"
                             << "Parola Koy"
                             << "Açılış parolası, kopyalama ve yazdırma sınırı"
                             << "lock.doc" << Theme::navy();
    // Shares its colour with protect, so a colour alone does not identify a kind.
    QTest::newRow("unlock") << 7 << "unlock"
                            << "Parolayı Kaldır"
                            << "Bildiğin parolayı belgeden kaldır"
                            << "lock.open" << Theme::navy();
    QTest::newRow("watermark") << 8 << "watermark"
                               << "Filigran"
                               << QString::fromUtf8("\u201CASLI GİBİDİR\u201D, \u201CTASLAK\u201D gibi yazılar")
                               << "drop.halffull" << srgb(0.85, 0.30, 0.60);
    QTest::newRow("redactFind") << 9 << "redactFind"
                                << "Bul ve Karart"
                                << "T.C. kimlik, IBAN, telefon numaralarını kalıcı sil"
                                << "eye.slash" << Theme::red();
    QTest::newRow("batch") << 10 << "batch"
                           << "Toplu İşlem"
                           << "Klasördeki bütün PDF'leri sıkıştır ya da OCR'la"
                           << "square.stack.3d.down.right" << srgb(0.35, 0.40, 0.50);
}

// Checks one kind in full, starting from its index and not from its raw value, so both directions
// of the conversion are tested.
void TestToolKind::table()
{
    QFETCH(int, index);
    QFETCH(QString, raw);
    QFETCH(QString, title);
    QFETCH(QString, detail);
    QFETCH(QString, symbol);
    QFETCH(QColor, color);

    const QList<ToolKind> all = ToolKinds::allCases();
    // Together with the eleven table rows this leaves no kind unchecked: a new one fails here
    // until the table is extended.
    QCOMPARE(all.size(), 11);
    const ToolKind kind = all.at(index);
    QCOMPARE(ToolKinds::rawValue(kind), raw);
    // The way back from the raw value must give the same kind, wrapped in an optional because
    // unknown texts have none.
    QCOMPARE(ToolKinds::fromRaw(raw), std::optional<ToolKind>(kind));
    QCOMPARE(ToolKinds::title(kind), title);
    QCOMPARE(ToolKinds::detail(kind), detail);
    QCOMPARE(ToolKinds::symbol(kind), symbol);
    // Brings the colour to RGB first, so that its components can be compared with the expected
    // ones.
    const QColor c = ToolKinds::color(kind).toRgb();
    QCOMPARE(c.alphaF(), 1.0f);
    // The tolerance is about half an 8-bit step (1/255 is roughly 0.0039). A colour rounded to 8
    // bits passes: 0.45 becomes 115/255, about 0.451. One that is a whole step off fails.
    QVERIFY2(std::abs(c.redF() - color.redF()) < 0.002 && std::abs(c.greenF() - color.greenF()) < 0.002 &&
                 std::abs(c.blueF() - color.blueF()) < 0.002,
             qPrintable(c.name() + QStringLiteral(" != ") + color.name()));
    QCOMPARE(qHash(kind), qHash(*ToolKinds::fromRaw(raw)));
}

// Near misses of real raw values, which show that the match is exact: case counts, blanks are not
// trimmed, and a title is no substitute.
void TestToolKind::rawValuesRejected_data()
{
    QTest::addColumn<QString>("raw");
    QTest::newRow("capital first letter") << "Merge";
    QTest::newRow("empty") << "";
    // The accepted spelling is redactFind, so lower-casing the input before the lookup would break
    // it.
    QTest::newRow("lower-cased camel case") << "redactfind";
    QTest::newRow("trailing blank") << "merge ";
    QTest::newRow("title instead of raw value") << "Birleştir";
}

void TestToolKind::rawValuesRejected()
{
    QFETCH(QString, raw);
    // Unknown input gives an empty optional and not some default kind.
    QCOMPARE(ToolKinds::fromRaw(raw), std::nullopt);
}

void TestToolKind::homeLeavesOutFindAndBlackOut()
{
    QList<ToolKind> expected = ToolKinds::allCases();
    // Index 9 is redactFind, as in the table above. Taking it out of the full list leaves ten
    // kinds in their old order, so the comparison checks the order of home too.
    expected.removeAt(9);
    QCOMPARE(ToolKinds::home(), expected);
    QCOMPARE(ToolKinds::home().size(), 10);
    QVERIFY(!ToolKinds::home().contains(ToolKind::redactFind));
    // Not offered on the start window, yet a script can still name it.
    QCOMPARE(ToolKinds::fromRaw(QStringLiteral("redactFind")), std::optional<ToolKind>(ToolKind::redactFind));
}

// Builds a translation with two of the many texts, so that one run shows both a translated text
// and the fallback for an untranslated one.
void TestToolKind::translatedWhenAskedWithTurkishFallback()
{
    // A fixed path; where the tool is missing the test is skipped and not failed.
    const QString lrelease = QStringLiteral("/usr/lib/qt6/bin/lrelease");
    if (!QFile::exists(lrelease))
        QSKIP("lrelease is not installed (qt6-l10n-tools)");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The .ts file is the readable source and the .qm file is what lrelease makes of it;
    // QTranslator loads the latter.
    const QString ts = dir.filePath(QStringLiteral("en.ts"));
    const QString qm = dir.filePath(QStringLiteral("en.qm"));
    // Only the merge title and the watermark detail are translated.
    QVERIFY(tools::writeFile(
        ts, QStringLiteral(
                "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"en\">\n"
                "<context><name>ToolKind</name>\n"
                "<message><source>Birleştir</source><translation>Merge</translation></message>\n"
                "<message><source>\u201CASLI GİBİDİR\u201D, \u201CTASLAK\u201D gibi yazılar</source>"
                "<translation>Texts like \u201CCERTIFIED COPY\u201D or \u201CDRAFT\u201D</translation></message>\n"
                "</context>\n</TS>\n")
                .toUtf8()));
    // A failed compile ends the test here with the tool's own error text, before the translator
    // tries to load a file that may not exist.
    const tools::Result r = tools::run(lrelease, {ts, QStringLiteral("-qm"), qm});
    QVERIFY2(r.exitCode == 0, r.err.constData());

    // Asked before the translation is there: Turkish.
    QCOMPARE(ToolKinds::title(ToolKind::merge), QStringLiteral("Birleştir"));
    QTranslator translator;
    QVERIFY(translator.load(qm));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The three texts are fetched while the translator is installed and compared after its
    // removal, so the comparisons do not depend on it any more.
    const QString merge = ToolKinds::title(ToolKind::merge);
    const QString watermark = ToolKinds::detail(ToolKind::watermark);
    const QString split = ToolKinds::title(ToolKind::split);
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(merge, QStringLiteral("Merge"));
    QCOMPARE(watermark, QString::fromUtf8("Texts like \u201CCERTIFIED COPY\u201D or \u201CDRAFT\u201D"));
    QCOMPARE(split, QStringLiteral("Böl")); // no translation: the Turkish text
    // Asked again after the removal, the title is Turkish once more, so a text must not be kept
    // from an earlier call.
    QCOMPARE(ToolKinds::title(ToolKind::merge), QStringLiteral("Birleştir"));
}

// Runs with a QCoreApplication and no GUI: translators need the application object, while the
// colours here are plain values.
QTEST_GUILESS_MAIN(TestToolKind)
#include "tst_toolkind.moc"

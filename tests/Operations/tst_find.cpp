// Sensitive-data search: the patterns, literal search text, one rectangle
// per line in page space, rotated pages and invisible text.
#include "Operations/Find.h"
#include "support/Fixtures.h"
#include "support/Tools.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace PDFOps;

namespace {

PdfDocumentPtr textDocument(const QString& text, int rotation = 0)
{
    fixtures::Document fixture;
    fixtures::Page page;
    page.text = text;
    page.rotation = rotation;
    fixture.pages << page;
    auto doc = PdfDocument::open(fixtures::build(fixture));
    Q_ASSERT(doc);
    return doc;
}

// A page whose only text is drawn in render mode 3, as an OCR layer is.
PdfDocumentPtr invisibleTextDocument(const QString& text, const QPointF& at)
{
    auto blank = PdfPage::blank(QRectF(0, 0, 595, 842));
    auto page =
        blank->redrawn([](const PdfAnnotation&) { return false; },
                       [&](PdfCanvas& canvas) {
                           canvas.showText(text, PdfCanvas::Font::Regular, 12,
                                           QTransform::fromTranslate(at.x(), at.y()), PdfCanvas::TextMode::Invisible);
                       });
    auto doc = PdfDocument::create();
    doc->insertPage(page, 0);
    return doc;
}

} // namespace

class TestFind : public QObject {
    Q_OBJECT

private slots:
    void rawValues();
    void patterns_data();
    void patterns();
    void literalText_data();
    void literalText();
    void dotOfI_data();
    void dotOfI();
    void wrappedMatchGivesOneRectPerLine();
    void rectsLieOnTheText_data();
    void rectsLieOnTheText();
    void invisibleTextIsFound();
    void scannedPageWithoutTextFindsNothing();
    void sameAddressReportedByPatternAndText();
    void hitsInPageThenExpressionOrder();
};

void TestFind::rawValues()
{
    QCOMPARE(allPatterns(), (QList<Pattern>{Pattern::tckn, Pattern::iban, Pattern::phone, Pattern::email}));
    const QStringList raws{"tckn", "iban", "phone", "email"};
    const QStringList titles{"T.C. kimlik numaraları", "IBAN'lar", "Telefon numaraları", "E-posta adresleri"};
    for (int i = 0; i < 4; ++i) {
        const Pattern p = allPatterns()[i];
        QCOMPARE(rawValue(p), raws[i]);
        QCOMPARE(title(p), titles[i]);
        QCOMPARE(pattern(raws[i]), std::optional<Pattern>(p));
    }
    QCOMPARE(pattern("TCKN"), std::nullopt);
    QCOMPARE(pattern(""), std::nullopt);
    QCOMPARE(pattern("mail"), std::nullopt);
    QCOMPARE(expression(Pattern::tckn), QStringLiteral("(?<!\\d)[1-9]\\d{10}(?!\\d)"));
}

void TestFind::patterns_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("hits");

    QTest::newRow("tckn eleven digits") << "tckn"
                                        << "Kimlik: 10000000146" << 1;
    QTest::newRow("tckn wrong check digit") << "tckn"
                                            << "Kimlik: 12345678901" << 1;
    QTest::newRow("tckn twelve digits") << "tckn"
                                        << "Kimlik: 123456789012" << 0;
    QTest::newRow("tckn ten digits") << "tckn"
                                     << "Kimlik: 1234567890" << 0;
    QTest::newRow("tckn leading zero") << "tckn"
                                       << "Kimlik: 01234567890" << 0;
    QTest::newRow("tckn two on a line") << "tckn"
                                        << "10000000146 ve 20000000292" << 2;

    QTest::newRow("iban grouped") << "iban"
                                  << "IBAN: TR33 0006 1005 1978 6457 8413 26" << 1;
    QTest::newRow("iban solid") << "iban"
                                << "IBAN: TR330006100519786457841326" << 1;
    QTest::newRow("iban lower case") << "iban"
                                     << "iban: tr33 0006 1005 1978 6457 8413 26" << 0;
    QTest::newRow("iban too short") << "iban"
                                    << "TR33 0006 1005" << 0;
    QTest::newRow("iban german") << "iban"
                                 << "DE89 3704 0044 0532 0130 00" << 1;

    QTest::newRow("phone spaced") << "phone"
                                  << "Tel: 0532 123 45 67" << 1;
    QTest::newRow("phone parentheses") << "phone"
                                       << "Tel: (532) 123-45-67" << 1;
    QTest::newRow("phone country code") << "phone"
                                        << "Tel: +90 532 123 45 67" << 1;
    QTest::newRow("phone solid") << "phone"
                                 << "Tel: 05321234567" << 1;
    QTest::newRow("phone landline") << "phone"
                                    << "Tel: 0212 123 45 67" << 0;
    QTest::newRow("phone inside a longer run") << "phone"
                                               << "No: 053212345678" << 0;

    QTest::newRow("email") << "email"
                           << "Yaz: ali.veli@example.com.tr bugün" << 1;
    QTest::newRow("email plus") << "email"
                                << "ayse+fatura@posta.co" << 1;
    QTest::newRow("email short tld") << "email"
                                     << "a@b.c" << 0;
    QTest::newRow("email no domain") << "email"
                                     << "ali@ örnek" << 0;
}

void TestFind::patterns()
{
    QFETCH(QString, raw);
    QFETCH(QString, text);
    QFETCH(int, hits);
    auto doc = textDocument(text);
    const auto found = find(*doc, std::nullopt, {*pattern(raw)});
    QCOMPARE(found.size(), hits);
    for (const Hit& h : found) {
        QCOMPARE(h.page, 0);
        QVERIFY(h.rect.width() > 3);
    }
}

void TestFind::literalText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<int>("hits");

    QTest::newRow("parentheses") << "Toplam (KDV dahil): 1.250,00 TL"
                                 << "(KDV dahil)" << 1;
    QTest::newRow("letter case ignored") << "Toplam (KDV dahil): 1.250,00 TL"
                                         << "(kdv DAHIL)" << 1;
    QTest::newRow("full stop is literal") << "Tutar 1a250 TL"
                                          << "1.250" << 0;
    QTest::newRow("full stop matches itself") << "Tutar 1.250 TL"
                                              << "1.250" << 1;
    QTest::newRow("star and plus") << "a+b* = c"
                                   << "a+b*" << 1;
    QTest::newRow("trimmed") << "Gizli proje"
                             << " \tgizli\t " << 1;
    QTest::newRow("blank") << "Gizli proje"
                           << "  \t " << 0;
    QTest::newRow("empty") << "Gizli proje"
                           << "" << 0;
    QTest::newRow("every occurrence") << "abc abc abc"
                                      << "ABC" << 3;
}

void TestFind::literalText()
{
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(int, hits);
    auto doc = textDocument(text);
    QCOMPARE(find(*doc, needle, {}).size(), hits);
}

// The search text of "Bul ve Karart" takes ı, I, i and İ for one letter;
// accents still count.
void TestFind::dotOfI_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<int>("hits");
    QTest::newRow("ı finds I, i and İ") << "Işık IŞIK ışık İŞİK isik"
                                        << "ışık" << 4;
    QTest::newRow("İ finds ı") << "Işık"
                               << "İŞİK" << 1;
    QTest::newRow("ı finds İ") << "DİYARBAKIR"
                               << "diyarbakır" << 1;
    QTest::newRow("i finds İ") << "İstanbul"
                               << "istanbul" << 1;
    QTest::newRow("accents count") << "Çağrı Cagri"
                                   << "çağri" << 1;
    QTest::newRow("an accent missing") << "Çağrı"
                                       << "cagri" << 0;
}

void TestFind::dotOfI()
{
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(int, hits);
    auto doc = invisibleTextDocument(text, QPointF(72, 700));
    QCOMPARE(doc->page(0)->text().trimmed(), text);
    QCOMPARE(find(*doc, needle, {}).size(), hits);
}

void TestFind::wrappedMatchGivesOneRectPerLine()
{
    auto doc = textDocument("Hesap: TR33 0006 1005 1978\n6457 8413 26 numarali hesap");
    const auto hits = find(*doc, std::nullopt, {Pattern::iban});
    QCOMPARE(hits.size(), 2);
    QCOMPARE(hits[0].page, 0);
    QCOMPARE(hits[1].page, 0);
    // First line above the second, both on the left margin.
    QVERIFY(hits[0].rect.center().y() > hits[1].rect.bottom());
    QVERIFY(hits[1].rect.left() < 60);
    // One line apart (14 pt leading).
    QVERIFY(qAbs(hits[0].rect.center().y() - hits[1].rect.center().y() - 14) < 2);
}

void TestFind::rectsLieOnTheText_data()
{
    QTest::addColumn<int>("rotation");
    QTest::newRow("0") << 0;
    QTest::newRow("90") << 90;
    QTest::newRow("180") << 180;
    QTest::newRow("270") << 270;
}

void TestFind::rectsLieOnTheText()
{
    // pdftotext -bbox gives the word's box on the page as it is shown (turned
    // by /Rotate, y down); the hit, mapped the same way, must cover it.
    QFETCH(int, rotation);
    QTemporaryDir dir;
    fixtures::Document fixture;
    fixtures::Page page;
    page.text = "ilk satir\nposta: kisi@example.org burada";
    page.rotation = rotation;
    fixture.pages << page;
    const QString path = fixtures::write(fixture, dir.filePath("r.pdf"));
    auto doc = PdfDocument::open(path);
    QVERIFY(doc);
    const auto hits = find(*doc, std::nullopt, {Pattern::email});
    QCOMPARE(hits.size(), 1);

    const auto r = tools::run("pdftotext", {"-bbox", path, "-"});
    QCOMPARE(r.exitCode, 0);
    const QString html = QString::fromUtf8(r.out);
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">kisi@example\.org</word>)re");
    const auto m = word.match(html);
    QVERIFY2(m.hasMatch(), qPrintable(html));
    const QRectF wordBox(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                         QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));

    const PageGeometry g = doc->page(0)->geometry();
    const QRectF shown = g.userToDisplay(g.cropBox).mapRect(hits[0].rect);
    QVERIFY2(shown.adjusted(-1, -1, 1, 1).contains(wordBox),
             qPrintable(QStringLiteral("hit %1,%2 %3x%4 word %5,%6 %7x%8")
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(wordBox.x())
                            .arg(wordBox.y())
                            .arg(wordBox.width())
                            .arg(wordBox.height())));
    // ... and not much more than it (1.5 pt on every side, plus glyph boxes).
    QVERIFY(shown.width() < wordBox.width() + 12);
    QVERIFY(shown.height() < wordBox.height() + 12);
}

void TestFind::invisibleTextIsFound()
{
    auto doc = invisibleTextDocument("Numara 10000000146 gizli", QPointF(100, 700));
    const auto hits = find(*doc, std::nullopt, {Pattern::tckn});
    QCOMPARE(hits.size(), 1);
    // Baseline at y = 700, starting a word after x = 100.
    QVERIFY(hits[0].rect.left() > 100);
    QVERIFY(hits[0].rect.top() < 700 && hits[0].rect.bottom() > 700);
    QCOMPARE(find(*doc, "GIZLI", {}).size(), 1);
}

void TestFind::scannedPageWithoutTextFindsNothing()
{
    const QImage scan = fixtures::textImage({"Kimlik: 10000000146", "ali@example.com"}, 100);
    auto doc = PdfDocument::open(fixtures::imagePdf({scan}, 100));
    QVERIFY(doc);
    QVERIFY(find(*doc, "Kimlik", allPatterns()).isEmpty());
}

void TestFind::sameAddressReportedByPatternAndText()
{
    auto doc = textDocument("Adres: ali@example.com");
    const auto hits = find(*doc, "ALI@example.com", {Pattern::email});
    QCOMPARE(hits.size(), 2);
    QCOMPARE(hits[0].rect, hits[1].rect);
}

void TestFind::hitsInPageThenExpressionOrder()
{
    fixtures::Document fixture;
    fixtures::Page a, b, c;
    a.text = "ali@example.com 10000000146";
    b.text = "bos sayfa";
    c.text = "20000000292 veli@example.com";
    fixture.pages << a << b << c;
    auto doc = PdfDocument::open(fixtures::build(fixture));
    const auto hits = find(*doc, std::nullopt, {Pattern::tckn, Pattern::email});
    QCOMPARE(hits.size(), 4);
    QCOMPARE(hits[0].page, 0);
    QCOMPARE(hits[1].page, 0);
    QCOMPARE(hits[2].page, 2);
    QCOMPARE(hits[3].page, 2);
    // tckn before email on each page, whatever the order on the line.
    QVERIFY(hits[0].rect.left() > hits[1].rect.left());
    QVERIFY(hits[2].rect.left() < hits[3].rect.left());
}

QTEST_MAIN(TestFind)
#include "tst_find.moc"

// A black-out takes the covered words out of the outline, the document
// information and XMP metadata as well as off the page.

#include "Operations/BlackOut.h"
#include "Operations/Files.h"
#include "Operations/Find.h"
#include "Operations/Leftovers.h"
#include "Platform/RawPdf.h"
#include "support/Fixtures.h"
#include "support/Tools.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using rawpdf::ref;

namespace {

// Two pages as pdfLaTeX with hyperref makes them: a title page "Gizli" and a
// section "1 Gizli proje"; bookmarks for the section, for a conclusion and
// its sub-item; the title in the document information and in XMP.
QByteArray secretReport()
{
    // Objects point at each other both ways (page to tree, bookmark to parent), so these numbers
    // are reserved first and their bodies set once the objects they name have numbers.
    rawpdf::Builder b;
    const int catalog = b.reserve();
    const int pages = b.reserve();
    const int outlines = b.reserve();
    const int font = b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    const int c1 =
        b.stream("", "BT /F1 36 Tf 200 700 Td (Gizli) Tj ET\nBT /F1 12 Tf 72 600 Td (Rapor metni burada.) Tj ET\n");
    // Both headings hold the word once and the body lines do not, which gives the two hits, one
    // per page, that the test counts on.
    const int c2 = b.stream("", "BT /F1 18 Tf 72 760 Td (1 Gizli proje) Tj ET\n"
                                "BT /F1 12 Tf 72 700 Td (Projenin ayrintilari herkese aciktir.) Tj ET\n");
    const QByteArray res = " /Resources << /Font << /F1 " + ref(font) + " >> >> ";
    const int p1 = b.add("<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 595 842]" + res + "/Contents " +
                         ref(c1) + " >>");
    const int p2 = b.add("<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 595 842]" + res + "/Contents " +
                         ref(c2) + " >>");
    b.set(pages, "<< /Type /Pages /Kids [" + ref(p1) + " " + ref(p2) + "] /Count 2 >>");
    const int section = b.reserve();
    const int conclusion = b.reserve();
    const int sub = b.reserve();
    b.set(section, "<< /Title (Gizli proje) /Parent " + ref(outlines) + " /Next " + ref(conclusion) + " /Dest [" +
                       ref(p2) + " /XYZ 72 780 null] >>");
    // This title is UTF-16 in hex, so the outline is tested with a non-ASCII title that must come
    // through unchanged. /Count 1 marks the item as open with one visible child. That child is
    // part of the root's /Count 3 below: section, conclusion and sub-item.
    b.set(conclusion, "<< /Title <FEFF0053006F006E007500E7> /Parent " + ref(outlines) + " /Prev " + ref(section) +
                          " /First " + ref(sub) + " /Last " + ref(sub) + " /Count 1 /Dest [" + ref(p1) + " /Fit] >>");
    // The sub-item leads to page 2 while its parent leads to page 1, so a bookmark that took over
    // its parent's target would show up in the comparison of targets.
    b.set(sub, "<< /Title (Ek: gizli belgeler) /Parent " + ref(conclusion) + " /Dest [" + ref(p2) + " /Fit] >>");
    b.set(outlines, "<< /Type /Outlines /First " + ref(section) + " /Last " + ref(conclusion) + " /Count 3 >>");
    // The packet holds the word in both shapes XMP allows: as element text (dc:title) and as an
    // attribute (pdf:Keywords). The creator has a letter written as a character reference, which
    // must still read as that letter after the packet is rewritten.
    const QByteArray xmp =
        "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "  <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
        "    xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" pdf:Keywords=\"gizli, proje\" pdf:Producer=\"pdfTeX\">\n"
        "   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Gizli</rdf:li></rdf:Alt></dc:title>\n"
        "   <dc:creator><rdf:Seq><rdf:li>Ay&#x15F;e</rdf:li></rdf:Seq></dc:creator>\n"
        "  </rdf:Description>\n"
        " </rdf:RDF>\n"
        "</x:xmpmeta>\n"
        "<?xpacket end=\"w\"?>";
    const int metadata = b.stream("/Type /Metadata /Subtype /XML", xmp);
    b.set(catalog, "<< /Type /Catalog /Pages " + ref(pages) + " /Outlines " + ref(outlines) + " /Metadata " +
                       ref(metadata) + " /PageMode /UseOutlines >>");
    const int info = b.add("<< /Title (Gizli) /Keywords (gizli, proje) /Author (Ayse) /Producer (pdfTeX-1.40) >>");
    // The information dictionary is reached through the trailer rather than the catalog, so its
    // reference goes in as an extra trailer entry.
    return b.build(catalog, "/Info " + ref(info));
}

// A report as an office suite writes it: the title, author and dates in the
// document information and in XMP (dates, ids and the format as XMP has
// them), and two bookmarks.
QByteArray qualityReport()
{
    rawpdf::Builder b;
    const int catalog = b.reserve();
    const int pages = b.reserve();
    const int outlines = b.reserve();
    const int font = b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    const int c1 = b.stream("", "BT /F1 12 Tf 72 700 Td (Hazirlayan: Ali Veli, 2024) Tj ET\n");
    const QByteArray res = " /Resources << /Font << /F1 " + ref(font) + " >> >> ";
    const int p1 = b.add("<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 595 842]" + res + "/Contents " +
                         ref(c1) + " >>");
    b.set(pages, "<< /Type /Pages /Kids [" + ref(p1) + "] /Count 1 >>");
    const int first = b.reserve();
    const int second = b.reserve();
    // "Kalite" has the letters "ali" inside it. Removing "Ali" must leave this title alone, which
    // a plain substring search would not do.
    b.set(first, "<< /Title (Kalite ve Malzeme) /Parent " + ref(outlines) + " /Next " + ref(second) + " /Dest [" +
                     ref(p1) + " /XYZ 72 720 null] >>");
    // Here both words stand at the ends of the title, so the blanks next to them have to go as
    // well: "Ali Bey ile 2024" becomes "Bey ile".
    b.set(second, "<< /Title (Ali Bey ile 2024) /Parent " + ref(outlines) + " /Prev " + ref(first) + " /Dest [" +
                      ref(p1) + " /Fit] >>");
    b.set(outlines, "<< /Type /Outlines /First " + ref(first) + " /Last " + ref(second) + " /Count 2 >>");
    // "Ali" and "2024" are put both in values that are text (title, creator, producer) and in
    // values that are not (format, dates, ids, rdf:about). Several of the latter hold them as
    // separate words, as in "ali-2024", so the word rule alone would not spare them; the kind of
    // value has to.
    const QByteArray xmp =
        "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "  <rdf:Description rdf:about=\"uuid:2024-ali\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
        "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmlns:xmpMM=\"http://ns.adobe.com/xap/1.0/mm/\"\n"
        "    xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" pdf:Producer=\"Ali 2024\"\n"
        "    xmp:ModifyDate=\"2024-05-21T09:30:00+03:00\" xmpMM:InstanceID=\"xmp.iid:2024-Ali\">\n"
        "   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Kalite raporu 2024</rdf:li></rdf:Alt></dc:title>\n"
        "   <dc:creator><rdf:Seq><rdf:li>Ali Veli</rdf:li></rdf:Seq></dc:creator>\n"
        "   <dc:format>application/ali</dc:format>\n"
        "   <dc:date><rdf:Seq><rdf:li>2024</rdf:li></rdf:Seq></dc:date>\n"
        "   <xmp:CreateDate>2024-05-20T12:00:00+03:00</xmp:CreateDate>\n"
        "   <xmpMM:DocumentID>ali-2024</xmpMM:DocumentID>\n"
        "  </rdf:Description>\n"
        " </rdf:RDF>\n"
        "</x:xmpmeta>\n"
        "<?xpacket end=\"w\"?>";
    const int metadata = b.stream("/Type /Metadata /Subtype /XML", xmp);
    b.set(catalog, "<< /Type /Catalog /Pages " + ref(pages) + " /Outlines " + ref(outlines) + " /Metadata " +
                       ref(metadata) + " >>");
    // /Kaynak is not one of the standard date keys, yet its value has the form of a date. It must
    // stay as it is although "2024" stands in it as a word of its own.
    const int info = b.add("<< /Title (Kalite raporu 2024) /Author (Ali Veli) /Subject (Ali'nin 2024 raporu)"
                           " /CreationDate (D:20240520120000+03'00') /ModDate (D:20240521093000+03'00')"
                           " /Kaynak (2024-05-20) >>");
    return b.build(catalog, "/Info " + ref(info));
}

// One line of Helvetica whose ToUnicode map makes "abc" the Arabic letters
// ي ل ع: "علي" drawn letter by letter as it looks, right to left, the way
// shaping engines write it; digits and "()*+,-" are themselves. `line` is drawn at 24 pt from (72, 700).
QByteArray arabicLine(const QByteArray& line, const QByteArray& title)
{
    rawpdf::Builder b;
    const int catalog = b.reserve();
    const int pages = b.reserve();
    // The ranges map each code to itself but leave out 61 to 63 (a, b, c), which the three single
    // entries turn into Arabic letters. Latin words in a test line must therefore avoid small a, b
    // and c; "Ali" and "Numero" do. The counts before "beginbfchar" and "beginbfrange" must match
    // the entries that follow.
    QByteArray map = "/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
                     "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                     "/CMapName /Kivora-Test def /CMapType 2 def\n"
                     "1 begincodespacerange <00> <FF> endcodespacerange\n"
                     "3 beginbfchar <61> <064A> <62> <0644> <63> <0639> endbfchar\n"
                     "5 beginbfrange <20> <20> <0020> <28> <2D> <0028> <30> <39> <0030> <41> <5A> <0041> <64> <7A> "
                     "<0064> endbfrange\n"
                     "endcmap CMapName currentdict /CMap defineresource pop end end\n";
    const int cmap = b.stream("", map);
    const int font = b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding"
                           " /ToUnicode " +
                           ref(cmap) + " >>");
    // The line goes into a PDF literal string without escaping. Balanced parentheses, as in
    // "(12-34)", are allowed there; a single one or a backslash would change or break the string.
    const int c1 = b.stream("", "BT /F1 24 Tf 72 700 Td (" + line + ") Tj ET\n");
    const int p1 =
        b.add("<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 595 842] /Resources << /Font << /F1 " +
              ref(font) + " >> >> /Contents " + ref(c1) + " >>");
    b.set(pages, "<< /Type /Pages /Kids [" + ref(p1) + "] /Count 1 >>");
    b.set(catalog, "<< /Type /Catalog /Pages " + ref(pages) + " >>");
    // The title is inserted as it stands, so the caller must pass a complete PDF string object,
    // delimiters included, such as textString() returns.
    const int info = b.add("<< /Title " + title + " >>");
    return b.build(catalog, "/Info " + ref(info));
}

// A PDF text string of `s` (UTF-16 with its mark, in hex).
QByteArray textString(const QString& s)
{
    // Each UTF-16 unit becomes four hex digits, padded with zeros: "Ali" gives <FEFF0041006C0069>.
    // A character outside the basic plane is two units in a QString and comes out as its surrogate
    // pair, which is what UTF-16 asks for.
    QByteArray hex = "<FEFF";
    for (const QChar c : s)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + ">";
}

// `mutool show <pdf> outline`: one entry per item, "depth page title".
QStringList outline(const QString& pdf)
{
    const tools::Result r = tools::run("mutool", {"show", pdf, "outline"});
    QStringList out;
    // An item line is a marker, one tab more than its depth, the quoted title, a tab and the
    // target. With two tabs, the title "Ek: gizli belgeler" and page 2 the entry is "1 2 Ek: gizli
    // belgeler". The title match is greedy, so quotes inside a title are kept. A line without a
    // page target does not match and yields no entry, so a bookmark that lost its page is missing
    // from the list.
    static const QRegularExpression line(R"re(^[|+-](\t+)"(.*)"\t#page=(\d+))re");
    for (const QString& l : QString::fromUtf8(r.out).split('\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = line.match(l);
        if (m.hasMatch())
            out << QStringLiteral("%1 %2 %3")
                       .arg(QString::number(m.captured(1).size() - 1), m.captured(3), m.captured(2));
    }
    return out;
}

// The targets of the outline without the titles.
QStringList targets(const QStringList& items)
{
    // Depth and page come first in an entry and hold no blanks, so the first two fields are the
    // target whatever the title contains: "0 2 Gizli proje" gives "0 2".
    QStringList out;
    for (const QString& item : items)
        out << item.section(QLatin1Char(' '), 0, 1);
    return out;
}

// What saving does with the marks of `hits`: each marked page becomes its
// black-out picture, and what it covered leaves the metadata.
void blackOut(PdfDocument& doc, const QList<PDFOps::Hit>& hits)
{
    // Collected over all pages and used once at the end, because the metadata and outline belong
    // to the whole document: a word covered on page 2 may stand in the title as well.
    QStringList removed;
    for (int i = 0; i < doc.pageCount(); ++i) {
        QList<QRectF> rects;
        for (const PDFOps::Hit& h : hits)
            if (h.page == i)
                rects << h.rect;
        // A page without marks is left as it is, so it keeps its real text.
        if (rects.isEmpty())
            continue;
        const PdfPagePtr page = doc.page(i);
        // The covered words must be read before the page is replaced; afterwards the page is a
        // picture and has no text to read them from.
        const QStringList covered = PDFOps::coveredTexts(*page, rects);
        // Words are added to the list only when the page has really been replaced. If no black-out
        // page is made, the page keeps its text and its words are not taken out of the metadata on
        // its account.
        if (const PdfPagePtr black = PDFOps::redact(page, rects, 200)) {
            QVERIFY(doc.replacePage(i, black));
            removed << covered;
        }
    }
    PDFOps::removeFromMetadata(doc, removed);
}

QString xmpOf(const QString& pdf)
{
    // qpdf writes the file with its streams uncompressed and without object streams, so the packet
    // can be found as plain bytes in the output.
    const tools::Result r = tools::run("qpdf", {"--qdf", "--object-streams=disable", pdf, "-"});
    const qsizetype a = r.out.indexOf("<?xpacket begin");
    const qsizetype b = r.out.indexOf("<?xpacket end", a);
    // Without a complete packet the result is an empty string, which wellFormed() rejects. A test
    // that checks the packet this way thus also fails when there is none.
    if (a < 0 || b < 0)
        return {};
    // The slice runs from the opening instruction through the closing one; the 2 adds the length
    // of "?>", so that the end marker itself can be tested.
    return QString::fromUtf8(r.out.mid(a, r.out.indexOf("?>", b) + 2 - a));
}

bool wellFormed(const QString& xml)
{
    // The reader stops at the first error or at the end of the document, and hasError() tells the
    // two apart. It resolves namespaces too, so an undeclared prefix counts as an error. Empty
    // input ends too early and is an error as well.
    QXmlStreamReader r(xml);
    while (!r.atEnd())
        r.readNext();
    return !r.hasError();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a function with a "_data"
// twin once for each of its rows. The tests share nothing but the temporary folder; each builds or
// loads its own document, so one can be changed or run alone.
class TestLeftovers : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Files of different tests need different names, since they all land in one folder. The folder
    // is removed together with the test object.
    QString path(const QString& name) { return m_dir.filePath(name); }

private slots:
    // A failure in initTestCase() keeps the other tests from running, so none of them has to check
    // the folder again.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Find "Gizli", black out every hit, write: no trace of the word is
    // left in the file, and every bookmark still leads where it did.
    void bakedWordsLeaveTheMetadata()
    {
        const QString in = rawpdf::save(secretReport(), path("gizli.pdf"));
        QVERIFY(tools::qpdfCheck(in));
        const QStringList before = outline(in);
        // The exact list is checked before the black-out too. It shows that outline() reads this
        // file properly, so that the later comparison does not pass on two empty lists.
        QCOMPARE(before, (QStringList{"0 2 Gizli proje", "0 1 Sonuç", "1 2 Ek: gizli belgeler"}));

        auto doc = PDFOps::load(in);
        const QList<PDFOps::Hit> hits = PDFOps::find(*doc, QStringLiteral("Gizli"), {});
        // One hit on each page. The occurrences in bookmarks and metadata are not hits; they have
        // to go as a result of what the marks cover.
        QCOMPARE(hits.size(), 2);
        blackOut(*doc, hits);
        const QString out = path("gizli-karartildi.pdf");
        PDFOps::write(*doc, out);

        QString message;
        QVERIFY2(tools::qpdfCheck(out, &message), qPrintable(message));
        QCOMPARE(tools::grepCount(out, "Gizli"), 0);
        // The page text has the word with a capital, while the keywords and the sub-item have it
        // in small letters, so both spellings have to be gone.
        QCOMPARE(tools::grepCount(out, "gizli"), 0);
        const QStringList after = outline(out);
        QCOMPARE(after, (QStringList{"0 2 proje", "0 1 Sonuç", "1 2 Ek: belgeler"}));
        QCOMPARE(targets(after), targets(before));
        const QString info = tools::pdfinfo(out);
        // The title was nothing but the covered word, so its line must be there with no value
        // after it.
        QVERIFY2(info.contains(QRegularExpression("Title:\\s*\\n")), qPrintable(info));
        // The word goes but the punctuation around it stays: "gizli, proje" becomes ", proje".
        QVERIFY2(info.contains(QRegularExpression("Keywords:\\s+, proje\\n")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Author:\\s+Ayse\\n")), qPrintable(info));
        const QString xmp = xmpOf(out);
        QVERIFY(wellFormed(xmp));
        QVERIFY(xmp.contains("pdf:Keywords=\", proje\""));
        QVERIFY(xmp.contains("Ayşe"));
        QVERIFY(xmp.contains("<?xpacket end=\"w\"?>"));
        // The pages themselves: the words are gone, the rest of the text
        // is a picture now.
        QVERIFY(!tools::pdftotext(out).contains("izli"));
    }

    // The texts a black-out covers, line by line; single characters and
    // runs without letters or digits stay out.
    void coveredTexts_data()
    {
        QTest::addColumn<QStringList>("marked"); // texts whose boxes are marked
        QTest::addColumn<QStringList>("covered");
        QTest::newRow("a word") << QStringList{"KIMLIK"} << QStringList{"KIMLIK"};
        // Marks on two lines give two entries. "7890" follows on the same line but lies outside
        // the mark, so it is not part of the first entry.
        QTest::newRow("words on two lines")
            << QStringList{"TR12 3456", "ali@ornek.com"} << QStringList{"TR12 3456", "ali@ornek.com"};
        // The result is what lies under the mark and is not widened to the whole word: the last
        // four letters of "KIMLIK" give "MLIK".
        QTest::newRow("part of a word") << QStringList{"MLIK"} << QStringList{"MLIK"};
        QTest::newRow("one letter") << QStringList{"K"} << QStringList{};
        QTest::newRow("punctuation") << QStringList{":"} << QStringList{};
    }
    void coveredTexts()
    {
        QFETCH(QStringList, marked);
        QFETCH(QStringList, covered);
        fixtures::Document fixture = fixtures::labelled({"A"});
        fixture.pages[0].text = "Numara: KIMLIK 12345\nIBAN TR12 3456 7890\nE-posta ali@ornek.com";
        auto doc = PdfDocument::open(fixtures::build(fixture));
        const PdfPagePtr page = doc->page(0);
        const PdfTextPage text = page->textPage();
        QList<QRectF> rects;
        for (const QString& m : marked) {
            // The first occurrence in the page text is the one marked. For "K" that is the start
            // of "KIMLIK", for ":" the colon after "Numara".
            const qsizetype at = text.text().indexOf(m);
            QVERIFY2(at >= 0, qPrintable(m));
            // A run of characters can yield several boxes, so they are appended to one list, and
            // coveredTexts() gets the boxes of all marks in a single call.
            rects << text.lineRects(int(at), int(m.size()));
        }
        QCOMPARE(PDFOps::coveredTexts(*page, rects), covered);
    }

    // What is taken out of a text, and what is left.
    void removal_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QString>("left");
        // The blank that followed the word goes with it, so the rest does not begin with a space.
        QTest::newRow("a word") << "Gizli proje" << QStringList{"Gizli"} << "proje";
        // Each occurrence is taken out, in either case, and the blanks left around a gap become
        // one: "Proje: GIZLI ve gizli" ends as "Proje: ve".
        QTest::newRow("letter case") << "Proje: GIZLI ve gizli" << QStringList{"Gizli"} << "Proje: ve";
        // A blank in the covered text stands for any run of white space in the title, here two
        // spaces and a tab. Page text and metadata often differ in just that.
        QTest::newRow("blanks of any kind") << "IBAN TR12  3456\t7890" << QStringList{"TR12 3456 7890"} << "IBAN";
        QTest::newRow("literal, not a pattern") << "a.b ve axb" << QStringList{"a.b"} << "ve axb";
        // The opening parenthesis would do as a word boundary, but a letter follows "Gizli", so
        // this is a longer word and stays whole.
        QTest::newRow("inside a longer word") << "(Gizlilik)" << QStringList{"Gizli"} << "(Gizlilik)";
        QTest::newRow("a word and the same letters in a word")
            << "Gizli: gizlilik" << QStringList{"Gizli"} << ": gizlilik";
        // An apostrophe ends a word. The name is taken out and the Turkish suffix stays behind,
        // apostrophe included.
        QTest::newRow("a suffix after an apostrophe") << "Ali'nin raporu" << QStringList{"Ali"} << "'nin raporu";
        // The dotted and dotless forms of i count as the same letter, large or small, so "alı"
        // takes out both "ALİ" and "Ali". Ordinary case folding would miss such pairs.
        QTest::newRow("dotted and dotless i") << "ALİ VELİ, Ali" << QStringList{"alı"} << "VELİ,";
        // The entries are looked for independently of each other; their order in the list need not
        // be that of the title.
        QTest::newRow("several texts") << "Ali Veli 5551234567" << QStringList{"5551234567", "Veli"} << "Ali";
        QTest::newRow("nothing to take") << "Yıllık rapor" << QStringList{"Gizli"} << "Yıllık rapor";
    }
    void removal()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, removed);
        QFETCH(QString, left);
        auto doc = PdfDocument::open(fixtures::build(fixtures::labelled({"A"})));
        PdfAttributes a;
        a.entries["Title"] = title;
        // The subject has none of the words and acts as a control: it must come back unchanged and
        // must not add to the count below.
        a.entries["Subject"] = "Yıllık rapor";
        doc->setAttributes(a);
        // The return value counts what was changed. It is 0 in the rows where the title stays as
        // it was ("inside a longer word", "nothing to take") and 1 otherwise.
        QCOMPARE(PDFOps::removeFromMetadata(*doc, removed), left == title ? 0 : 1);
        QCOMPARE(doc->attributes().entries.value("Title"), left);
        QCOMPARE(doc->attributes().entries.value("Subject"), QString("Yıllık rapor"));
    }

    // A black-out of "Ali" and "2024": both leave the texts where they stand
    // as words, and nowhere else; dates, ids and other values that are not
    // text keep them, and the bookmarks keep their targets.
    void wholeWords_data()
    {
        // A place is "info:" and a key, "outline", "xmp:" and an element name, or "xmp@" and an
        // attribute name. The test function picks its way of reading the value from this prefix.
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("after");
        QTest::newRow("title") << "info:Title"
                               << "Kalite raporu";
        QTest::newRow("author") << "info:Author"
                                << "Veli";
        QTest::newRow("a suffix") << "info:Subject"
                                  << "'nin raporu";
        QTest::newRow("creation date") << "info:CreationDate"
                                       << "D:20240520120000+03'00'";
        // The file is written again before the value is read, so the row also requires that
        // writing leaves the stored modification date alone.
        QTest::newRow("modification date") << "info:ModDate"
                                           << "D:20240521093000+03'00'";
        QTest::newRow("a date under another key") << "info:Kaynak"
                                                  << "2024-05-20";
        QTest::newRow("bookmarks") << "outline"
                                   << "0 1 Kalite ve Malzeme|0 1 Bey ile";
        QTest::newRow("XMP title") << "xmp:dc:title"
                                   << "Kalite raporu";
        QTest::newRow("XMP creator") << "xmp:dc:creator"
                                     << "Veli";
        // Both words make up the whole value, so the attribute must still be present, but empty.
        QTest::newRow("XMP producer") << "xmp@pdf:Producer"
                                      << "";
        QTest::newRow("XMP format") << "xmp:dc:format"
                                    << "application/ali";
        // The value is exactly one of the removed words and still has to stay, because the
        // property is a date and not text.
        QTest::newRow("XMP date") << "xmp:dc:date"
                                  << "2024";
        QTest::newRow("XMP creation date") << "xmp:xmp:CreateDate"
                                           << "2024-05-20T12:00:00+03:00";
        QTest::newRow("XMP modification date") << "xmp@xmp:ModifyDate"
                                               << "2024-05-21T09:30:00+03:00";
        QTest::newRow("XMP document id") << "xmp:xmpMM:DocumentID"
                                         << "ali-2024";
        QTest::newRow("XMP instance id") << "xmp@xmpMM:InstanceID"
                                         << "xmp.iid:2024-Ali";
        QTest::newRow("XMP about") << "xmp@rdf:about"
                                   << "uuid:2024-ali";
    }
    void wholeWords()
    {
        QFETCH(QString, place);
        QFETCH(QString, after);
        const QString in = rawpdf::save(qualityReport(), path("kalite.pdf"));
        QVERIFY(tools::qpdfCheck(in));
        auto doc = PDFOps::load(in);
        // No page is blacked out here. The words are handed over directly, as if a mark had
        // covered them, so each row tests the metadata step by itself.
        PDFOps::removeFromMetadata(*doc, {"Ali", "2024"});
        const QString out = path("kalite-karartildi.pdf");
        PDFOps::write(*doc, out);
        QVERIFY(tools::qpdfCheck(out));
        QString value;
        if (place.startsWith("info:")) {
            // The value is read from the written file, loaded afresh, and not from the document in
            // memory.
            value = PDFOps::load(out)->attributes().entries.value(place.mid(5));
        } else if (place == "outline") {
            const QStringList items = outline(out);
            QCOMPARE(targets(items), targets(outline(in)));
            value = items.join('|');
        } else {
            const QString xmp = xmpOf(out);
            QVERIFY(wellFormed(xmp));
            // Both prefixes, "xmp:" and "xmp@", are four characters long: "xmp:dc:title" gives
            // "dc:title" and "xmp:xmp:CreateDate" gives "xmp:CreateDate".
            const QString name = place.mid(4);
            // An attribute is read between its double quotes. An element may hold its text
            // directly or in the first item of an Alt, Seq or Bag, which the optional group skips:
            // from <dc:creator><rdf:Seq><rdf:li>Veli the capture is "Veli". The search goes by
            // prefixed name, so a rewritten packet has to keep its prefixes.
            const QRegularExpression re =
                place.startsWith("xmp@")
                    ? QRegularExpression(QRegularExpression::escape(name) + "=\"([^\"]*)\"")
                    : QRegularExpression("<" + QRegularExpression::escape(name) +
                                             ">(?:\\s*<rdf:(?:Alt|Seq|Bag)>\\s*<rdf:li[^>]*>)?([^<]*)<",
                                         QRegularExpression::DotMatchesEverythingOption);
            const QRegularExpressionMatch m = re.match(xmp);
            QVERIFY2(m.hasMatch(), qPrintable(xmp));
            value = m.captured(1);
        }
        QCOMPARE(value, after);
    }

    // On a line that mixes directions, the covered words of each direction
    // are found in the texts that hold them.
    void mixedDirections_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("marked"); // as the page text has it
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("covered");
        QTest::addColumn<QString>("left");
        // This is the word in reading order, as a title stores it. The page has it in drawing
        // order, with the letters reversed, so a covered word copied straight from the page text
        // would not be found in the title.
        const QString ali = QString::fromUtf8("علي");
        QTest::newRow("a right-to-left word drawn as it looks")
            << QByteArray("abc") << QString::fromUtf8("يلع") << ali << QStringList{ali} << "";
        // The mark is one stretch on the page but gives one entry per direction. A single entry
        // holding both words would not match the title, where "ve" stands between them.
        QTest::newRow("both directions under the mark") << QByteArray("Ali abc") << QString::fromUtf8("Ali يلع")
                                                        << QString("Ali ve ") + ali << QStringList{"Ali", ali} << "ve";
        QTest::newRow("the Latin word only") << QByteArray("Ali abc") << QString("Ali") << QString("Ali ve ") + ali
                                             << QStringList{"Ali"} << QString("ve ") + ali;
        // The number between the two directions is covered as well.
        QTest::newRow("a number between a Latin and an Arabic word")
            << QByteArray("Numero 1234 abc") << QString::fromUtf8("Numero 1234 يلع") << QString("Numero 1234 ") + ali
            << QStringList{"Numero", "1234", ali} << "";
        // The entries follow the line as drawn, left to right, and the number is one of its own
        // rather than joined to either neighbour.
        QTest::newRow("a number between an Arabic and a Latin word")
            << QByteArray("abc 1234 Numero") << QString::fromUtf8("يلع 1234 Numero") << ali + QString(" 1234 Numero")
            << QStringList{ali, "1234", "Numero"} << "";
        // Parentheses and hyphen stay with their digits as one entry, "(12-34)", so no stray signs
        // are left in the title.
        QTest::newRow("a number and signs between them")
            << QByteArray("Numero (12-34) abc") << QString::fromUtf8("Numero (12-34) يلع")
            << QString("Numero (12-34) ") + ali << QStringList{"Numero", "(12-34)", ali} << "";
        // The mark ends at the Arabic word. The number after it lies on the same line but outside
        // the boxes, so it must be neither reported nor taken out of the title.
        QTest::newRow("the uncovered number after them stays")
            << QByteArray("Numero 1234 abc 5678") << QString::fromUtf8("Numero 1234 يلع")
            << QString("Numero 1234 ") + ali + " 5678" << QStringList{"Numero", "1234", ali} << "5678";
    }
    void mixedDirections()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, marked);
        QFETCH(QString, title);
        QFETCH(QStringList, covered);
        QFETCH(QString, left);
        auto doc = PdfDocument::open(arabicLine(line, textString(title)));
        QVERIFY(doc);
        const PdfPagePtr page = doc->page(0);
        const PdfTextPage text = page->textPage();
        // The marked text is searched for in drawing order. If the page text came in another order
        // the row would stop here, with that text as the message.
        const qsizetype at = text.text().indexOf(marked);
        QVERIFY2(at >= 0, qPrintable(text.text()));
        const QList<QRectF> rects = text.lineRects(int(at), int(marked.size()));
        QCOMPARE(PDFOps::coveredTexts(*page, rects), covered);
        // The covered texts were compared above, while the page still had its text; only now is it
        // replaced.
        QVERIFY(doc->replacePage(0, PDFOps::redact(page, rects, 100)));
        PDFOps::removeFromMetadata(*doc, covered);
        QCOMPARE(doc->attributes().entries.value("Title"), left);
    }

    // The real file: "habibi" beside an Arabic word on one line. Blacking
    // out the Latin word takes the title "habibi" out.
    void mixedDirectionsInARealFile()
    {
        KIVORA_CORPUS_FILE(in, "015-arabic/habibi.pdf");
        auto doc = PDFOps::load(in);
        // Checked beforehand, so that the empty title at the end can only be the work of the
        // black-out.
        QCOMPARE(doc->attributes().entries.value("Title"), QString("habibi"));
        const QList<PDFOps::Hit> hits = PDFOps::find(*doc, QStringLiteral("habibi"), {});
        QCOMPARE(hits.size(), 1);
        QVERIFY(PDFOps::coveredTexts(*doc->page(0), {hits[0].rect}).contains("habibi"));
        blackOut(*doc, hits);
        // Qt treats a null and an empty string as equal here, so it does not matter whether the
        // entry was dropped or merely emptied.
        QCOMPARE(doc->attributes().entries.value("Title"), QString());
    }

    // The texts of notes, free text and markup comments lose the covered
    // words as the metadata does; a formatted copy that holds one goes, and
    // free text is drawn again without them.
    void annotationTexts()
    {
        rawpdf::Builder b;
        const int catalog = b.reserve();
        const int pages = b.reserve();
        const int page = b.reserve();
        // The word stands in three places of this note: the plain text, the formatted copy (/RC)
        // and the author (/T). The first two must lose it; the author is not a text of the note
        // and keeps it.
        const int note = b.add("<< /Type /Annot /Subtype /Text /Rect [20 800 42 822] /P " + ref(page) +
                               " /Contents (Ali Veli ile gorusme) /T (Ali)"
                               " /RC (<?xml version=\"1.0\"?><body xmlns=\"http://www.w3.org/1999/xhtml\">"
                               "<p>Ali Veli ile gorusme</p></body>) >>");
        const int mark = b.add("<< /Type /Annot /Subtype /Highlight /Rect [72 690 200 712] /P " + ref(page) +
                               " /QuadPoints [72 712 200 712 72 690 200 690] /Contents (Kalite: ALI) >>");
        // Free text carries its own drawn appearance, in which the word is painted. Changing
        // /Contents alone would leave it visible on the page, so the appearance has to be made
        // again.
        const int ap = b.stream("/Type /XObject /Subtype /Form /BBox [0 0 200 30] /Resources << /Font << /Helv << "
                                "/Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >>",
                                "BT /Helv 12 Tf 4 10 Td (Not: Ali) Tj ET");
        const int free = b.add("<< /Type /Annot /Subtype /FreeText /Rect [72 600 272 630] /P " + ref(page) +
                               " /DA (/Helv 12 Tf 0 g) /Contents (Not: Ali) /AP << /N " + ref(ap) + " >> >>");
        // "Kalite" has the letters inside a longer word, so this note must stay unchanged and
        // uncounted.
        const int other = b.add("<< /Type /Annot /Subtype /Text /Rect [60 800 82 822] /P " + ref(page) +
                                " /Contents (Kalite raporu) >>");
        const int content = b.stream("", "");
        b.set(page, "<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 595 842] /Contents " + ref(content) +
                        " /Annots [" + ref(note) + " " + ref(mark) + " " + ref(free) + " " + ref(other) + "] >>");
        b.set(pages, "<< /Type /Pages /Kids [" + ref(page) + "] /Count 1 >>");
        b.set(catalog, "<< /Type /Catalog /Pages " + ref(pages) + " >>");
        const QString in = rawpdf::save(b.build(catalog), path("notlar.pdf"));
        auto doc = PDFOps::load(in);
        // Three annotations change: the note, the highlight and the free text. The note counts
        // once although both its plain text and its formatted copy are affected.
        QCOMPARE(PDFOps::removeFromAnnotations(*doc, {"Ali"}), 3);
        const QString out = path("notlar-karartildi.pdf");
        PDFOps::write(*doc, out);
        QVERIFY(tools::qpdfCheck(out));
        QStringList texts;
        for (const PdfAnnotationPtr& a : PDFOps::load(out)->page(0)->annotations())
            texts << a->contents();
        // The order is that of the /Annots array. "Kalite: ALI" becomes "Kalite:", which shows
        // both the case-blind match and the trimmed blank.
        QCOMPARE(texts, (QStringList{"Veli ile gorusme", "Kalite:", "Not:", "Kalite raporu"}));
        QVERIFY(PDFOps::load(out)->page(0)->annotations().first()->richContents().isNull());
        // Only the author's name (not a text of the note) says Ali still.
        QCOMPARE(tools::grepCount(out, "Ali"), 1);
        // Together with the count before it, this ties the one remaining occurrence to the author
        // entry.
        QCOMPARE(tools::grepCount(out, "/T (Ali)"), 1);
    }

    // A metadata packet that is not XML, yet holds a covered word, goes.
    void brokenMetadataGoes()
    {
        rawpdf::Builder b;
        const int catalog = b.reserve();
        const int pages = b.add("<< /Type /Pages /Kids [] /Count 0 >>");
        // dc:title is still open when the outer element closes, so no XML parser accepts the
        // packet and its values cannot be edited one by one.
        const int metadata = b.stream("/Type /Metadata /Subtype /XML", "<x:xmpmeta><dc:title>Gizli</x:xmpmeta>");
        b.set(catalog, "<< /Type /Catalog /Pages " + ref(pages) + " /Metadata " + ref(metadata) + " >>");
        const QString in = rawpdf::save(b.build(catalog), path("bozuk-xmp.pdf"));
        auto doc = PDFOps::load(in);
        // A word the packet does not hold changes nothing, even though the packet is broken. This
        // call has to come first, as the next one takes the packet away.
        QCOMPARE(PDFOps::removeFromMetadata(*doc, {"Proje"}), 0);
        QCOMPARE(PDFOps::removeFromMetadata(*doc, {"Gizli"}), 1);
        const QString out = path("bozuk-xmp-temiz.pdf");
        PDFOps::write(*doc, out);
        QCOMPARE(tools::grepCount(out, "Gizli"), 0);
        // The broken packet had no xpacket markers, and an empty string does not pass as
        // well-formed, so the written file must contain a proper packet in its place.
        QVERIFY(wellFormed(xmpOf(out)));
    }

    // A real pdfLaTeX file with bookmarks: the blacked-out heading leaves
    // the bookmarks, which still lead to their pages.
    void corpusOutline()
    {
        KIVORA_CORPUS_FILE(in, "006-pdflatex-outline/pdflatex-outline.pdf");
        const QStringList before = outline(in);
        // Makes sure that the word is in the bookmarks to begin with; otherwise its absence later
        // would prove nothing.
        QVERIFY(before.join('\n').contains("Foo"));
        auto doc = PDFOps::load(in);
        blackOut(*doc, PDFOps::find(*doc, QStringLiteral("Foo"), {}));
        const QString out = path("foo-karartildi.pdf");
        PDFOps::write(*doc, out);
        QVERIFY(tools::qpdfCheck(out));
        const QStringList after = outline(out);
        QVERIFY2(!after.join('\n').contains("Foo"), qPrintable(after.join('\n')));
        // Another bookmark title must survive, which rules out an outline that was simply dropped
        // or emptied.
        QVERIFY(after.join('\n').contains("Bar"));
        QCOMPARE(targets(after), targets(before));
    }
};

QTEST_MAIN(TestLeftovers)
#include "tst_leftovers.moc"

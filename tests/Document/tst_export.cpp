// Taking the document out of the window: extracting pages, sharing the
// file, printing and saving under a new name.

#include "DocTestSupport.h"

#include "Operations/Files.h"

#include "support/Isolation.h"
#include "support/Screens.h"
#include "support/Tools.h"

#include <QMainWindow>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace docsupport;

namespace {

// A page of the printed file, rendered by poppler (grey, 20 dpi).
QImage printedPage(const QString& pdf, int page, const QString& dir)
{
    const QString base = dir + QStringLiteral("/printed-%1").arg(page);
    tools::run("pdftoppm", {"-r", "20", "-gray", "-png", "-f", QString::number(page), "-l", QString::number(page),
                            "-singlefile", pdf, base});
    return QImage(base + QStringLiteral(".png"));
}

// The rows (or columns) of a picture that are mostly dark: where a black
// band crosses it from edge to edge.
QList<int> darkLines(const QImage& img, bool rows)
{
    QList<int> out;
    const int n = rows ? img.height() : img.width(), len = rows ? img.width() : img.height();
    for (int i = 0; i < n; ++i) {
        int dark = 0;
        for (int j = 0; j < len; ++j)
            dark += qGray(rows ? img.pixel(j, i) : img.pixel(i, j)) < 100;
        if (dark > len * 0.7)
            out << i;
    }
    return out;
}

} // namespace

class TestExport : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void extract_data();
    void extract();
    void extractWithPendingMarks();
    void share_data();
    void share();
    void saveAs_data();
    void saveAs();
    void print();
};

void TestExport::extract_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("two pages, unsorted") << "/tmp/x/Rapor.pdf" << QList<int>{4, 1} << "Rapor (2-5).pdf"
                                         << "BE";
    QTest::newRow("one page, no file") << "" << QList<int>{2} << "Adsız (3).pdf"
                                       << "C";
    QTest::newRow("listed twice") << "/tmp/x/Plan.2024.pdf" << QList<int>{3, 3} << "Plan.2024 (4).pdf"
                                  << "D";
    QTest::newRow("an index without a page counts for the label")
        << "/tmp/x/Rapor.pdf" << QList<int>{0, 9} << "Rapor (1-10).pdf"
        << "A";
}

void TestExport::extract()
{
    QFETCH(QString, url);
    QFETCH(QList<int>, pages);
    QFETCH(QString, name);
    QFETCH(QString, text);
    Setup s({"A", "B", "C", "D", "E"}, url);
    DocModel& m = *s.model;
    const QList<PdfPagePtr> before = m.doc()->pages();
    ScriptedPrompts prompts;
    ScopedPrompts installed(&prompts);
    const QString out =
        path(QStringLiteral("cikti-%1.pdf").arg(QTest::currentDataTag()).replace(' ', '-').replace(',', ""));
    prompts.saveAnswer = out;
    m.extract(pages);
    QCOMPARE(prompts.savedNames, QStringList{name});
    // The panel opens in the document's folder, not where Kivora started.
    QCOMPARE(prompts.savedFolders, QStringList{url.isEmpty() ? QString() : QFileInfo(url).absolutePath()});
    QVERIFY(tools::qpdfCheck(out));
    QCOMPARE(tools::pdftotext(out).remove(QRegularExpression("\\s")), text);
    QCOMPARE(m.message(), std::optional<QString>(QStringLiteral("Kaydedildi: ") + QFileInfo(out).fileName()));
    // The document itself is not changed.
    QCOMPARE(m.doc()->pages(), before);
    QVERIFY(!m.isDirty());
    QVERIFY(!s.undo().canUndo());

    // Cancelled: nothing written, nothing said.
    m.setMessage(std::nullopt);
    prompts.saveAnswer.reset();
    QFile::remove(out);
    m.extract(pages);
    QVERIFY(!QFileInfo::exists(out));
    QVERIFY(!m.message());
}

// Pending marks go along unbaked (they are final only on saving), and the
// toast says so; a failed write says why.
void TestExport::extractWithPendingMarks()
{
    Setup s({"A", "B", "C"}, "/tmp/x/Rapor.pdf");
    DocModel& m = *s.model;
    ScriptedPrompts prompts;
    ScopedPrompts installed(&prompts);
    m.add(RedactionMark::create(QRectF(10, 10, 30, 20)), m.doc()->page(1));
    QStringList toasts;
    connect(&m, &DocModel::messageChanged, this, [&] {
        if (m.message())
            toasts << *m.message();
    });
    const QString out = path(QStringLiteral("isaretli.pdf"));
    prompts.saveAnswer = out;
    m.extract({1, 2});
    QCOMPARE(toasts, (QStringList{DocModel::pendingMarksNotice(), QStringLiteral("Kaydedildi: isaretli.pdf")}));
    QCOMPARE(m.redactionCount(), 1);
    auto back = PDFOps::load(out);
    QCOMPARE(back->page(0)->annotations().size(), 1);
    QVERIFY(std::dynamic_pointer_cast<RedactionMark>(back->page(0)->annotations().first()));

    toasts.clear();
    prompts.saveAnswer = path(QStringLiteral("yok/olmayan.pdf"));
    m.extract({0});
    QCOMPARE(toasts, QStringList{PDFOps::OpError::write(QStringLiteral("olmayan.pdf")).description()});
}

void TestExport::share_data()
{
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<bool>("dirty");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("anchored");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("toast");
    QTest::newRow("no file") << false << false << true << true << false << "Paylaşmadan önce kaydet.";
    QTest::newRow("clean") << true << false << true << true << true << "";
    QTest::newRow("clean, from the menu bar") << true << false << true << false << true << "";
    QTest::newRow("dirty, saved first") << true << true << true << true << true << "Kaydedildi";
    QTest::newRow("dirty, the save fails") << true << true << false << true << false << "";
}

void TestExport::share()
{
    QFETCH(bool, hasFile);
    QFETCH(bool, dirty);
    QFETCH(bool, writable);
    QFETCH(bool, anchored);
    QFETCH(bool, offered);
    QFETCH(QString, toast);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-').replace(',', "");
    QString file;
    if (hasFile && writable) {
        QDir(m_dir.path()).mkpath(tag);
        file = writeLabelled(QDir(path(tag)), QStringLiteral("Paylas.pdf"), {"A", "B"});
    } else if (hasFile) {
        file = path(tag + QStringLiteral("/yok/Paylas.pdf")); // a folder that is not there
    }
    Setup s({"A", "B"}, file);
    DocModel& m = *s.model;
    QMainWindow window;
    QPushButton button(&window);
    s.window.parent = &window;
    ScriptedPrompts prompts;
    ScopedPrompts installed(&prompts);
    if (dirty) {
        m.add(RedactionMark::create(QRectF(10, 10, 30, 20)), m.doc()->page(1));
        prompts.answers = {0};
    }
    m.share(anchored ? &button : nullptr);
    QVERIFY(saved(m));
    if (offered) {
        QCOMPARE(prompts.sharedPaths, QStringList{file});
        QCOMPARE(prompts.shareAnchors.value(0), anchored ? static_cast<QWidget*>(&button) : &window);
    } else {
        QVERIFY(prompts.sharedPaths.isEmpty());
    }
    if (toast.isEmpty())
        QVERIFY(m.message() != std::optional<QString>(QStringLiteral("Kaydedildi")));
    else
        QCOMPARE(m.message(), std::optional<QString>(toast));
    if (dirty && writable) {
        // What is offered is the baked file.
        QVERIFY(!m.isDirty());
        QCOMPARE(tools::listImages(file).size(), 1);
    }
    if (dirty && !writable) {
        QCOMPARE(prompts.alerts.size(), 1);
        QVERIFY(m.isDirty());
    }
}

void TestExport::saveAs_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("suggested");
    QTest::newRow("with a file") << "/tmp/x/Rapor.pdf" << true << "Rapor.pdf";
    QTest::newRow("without a file") << "" << true << "Adsız.pdf";
    QTest::newRow("cancelled") << "/tmp/x/Rapor.pdf" << false << "Rapor.pdf";
}

void TestExport::saveAs()
{
    QFETCH(QString, url);
    QFETCH(bool, confirm);
    QFETCH(QString, suggested);
    Setup s({"A", "B"}, url);
    DocModel& m = *s.model;
    m.rotate({0}, 90);
    ScriptedPrompts prompts;
    ScopedPrompts installed(&prompts);
    const QString out = path(QStringLiteral("farkli-%1.pdf").arg(QTest::currentDataTag()).replace(' ', '-'));
    if (confirm)
        prompts.saveAnswer = out;
    QList<bool> results;
    m.saveAs([&](bool ok) { results << ok; });
    QVERIFY(saved(m));
    QCOMPARE(prompts.savedNames, QStringList{suggested});
    QCOMPARE(prompts.savedFolders, QStringList{url.isEmpty() ? QString() : QFileInfo(url).absolutePath()});
    QCOMPARE(results, QList<bool>{confirm});
    if (confirm) {
        QCOMPARE(m.url(), out);
        QVERIFY(!m.isDirty());
        QVERIFY(tools::qpdfCheck(out));
        QCOMPARE(s.window.titles, QStringList{QFileInfo(out).completeBaseName()});
    } else {
        QCOMPARE(m.url(), url);
        QVERIFY(m.isDirty());
        QVERIFY(!QFileInfo::exists(out));
    }
}

// Printed through Qt's PDF output: every page of the range, scaled to fit
// the paper, a page lying the other way turned, a page turned by its
// rotation printed as it is shown, annotations drawn.
void TestExport::print()
{
    fixtures::Document d = fixtures::labelled({"A", "B", "C", "D"});
    d.pages[1].mediaBox = QRectF(0, 0, 842, 595); // landscape
    d.pages[2].rotation = 180;
    Setup s;
    s.model = std::make_unique<DocModel>(PdfDocument::open(fixtures::build(d)));
    s.model->setWindow(&s.window);
    DocModel& m = *s.model;
    // A black band across the top of pages 2 and 3, as the page is stored.
    for (int i : {1, 2}) {
        const QRectF box = m.doc()->page(i)->mediaBox();
        auto band = PdfAnnotation::create(PdfAnnotation::Kind::Square,
                                          QRectF(box.left(), box.bottom() - 120, box.width(), 120));
        band->setColor(Qt::black);
        band->setInteriorColor(Qt::black);
        m.doc()->page(i)->addAnnotation(band);
    }
    ScriptedPrompts prompts;
    ScopedPrompts installed(&prompts);
    const QString out = path(QStringLiteral("baski.pdf"));
    prompts.printSetup = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(out);
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageOrientation(QPageLayout::Portrait);
        p.setPrintRange(QPrinter::PageRange);
        p.setPageRanges(QPageRanges::fromString(QStringLiteral("1-3")));
    };
    m.print();
    QCOMPARE(prompts.printPageCounts, QList<int>{4});
    QVERIFY(tools::qpdfCheck(out));
    QCOMPARE(tools::pdfinfo(out).contains(QRegularExpression("Pages: +3\\n")), true);

    // The landscape page lies across the portrait paper, filling its width
    // when turned: the band along a long edge of the paper.
    const QImage turned = printedPage(out, 2, m_dir.path());
    QVERIFY(!turned.isNull());
    QVERIFY(turned.height() > turned.width());
    const QList<int> columns = darkLines(turned, false);
    QVERIFY(darkLines(turned, true).isEmpty());
    QVERIFY(!columns.isEmpty());
    // 120 of the page's 595 points, along the paper's width.
    QVERIFY(columns.size() > turned.width() * 0.15 && columns.size() < turned.width() * 0.25);
    // Turned by 180: the band, at the top of the page as stored, prints at
    // the bottom, as the page shows.
    const QImage upside = printedPage(out, 3, m_dir.path());
    const QList<int> rows = darkLines(upside, true);
    QVERIFY(darkLines(upside, false).isEmpty());
    QVERIFY(!rows.isEmpty());
    QVERIFY(rows.first() > upside.height() * 0.8);
    screens::save(turned, QStringLiteral("print-turned"));
    screens::save(upside, QStringLiteral("print-rotated"));
    // The first page has no band at all.
    QVERIFY(darkLines(printedPage(out, 1, m_dir.path()), true).isEmpty());

    // Without pages nothing is asked.
    prompts.printPageCounts.clear();
    DocModel empty(PdfDocument::create());
    empty.print();
    QVERIFY(prompts.printPageCounts.isEmpty());
}

KIVORA_TEST_MAIN(TestExport)
#include "tst_export.moc"

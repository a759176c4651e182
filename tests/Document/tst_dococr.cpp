// Text recognition of the open document in the background, and the
// watermark.

#include "DocTestSupport.h"

#include "Operations/Watermark.h"

#include "support/Isolation.h"
#include "support/Tools.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace docsupport;

namespace {

constexpr int kScanDpi = 150;
constexpr int kWaitMs = 120000;

// Five pages; the second and fourth are scans (pictures without text).
PdfDocumentPtr mixedDocument()
{
    const QString filler = QStringLiteral("Bu sayfada yeterince metin var, tanima gerekmez.");
    fixtures::Document text;
    for (const char* label : {"Bir", "Uc", "Bes"}) {
        fixtures::Page p;
        p.mediaBox = QRectF(0, 0, 420, 300);
        p.label = QLatin1String(label);
        p.text = filler;
        text.pages.append(p);
    }
    auto doc = PdfDocument::open(fixtures::build(text));
    const QImage second = fixtures::textImage({QStringLiteral("Taranmış ikinci sayfa")}, kScanDpi, {420, 300});
    const QImage fourth = fixtures::textImage({QStringLiteral("Dördüncü sayfa taraması")}, kScanDpi, {420, 300});
    auto scans = PdfDocument::open(fixtures::imagePdf({second, fourth}, kScanDpi));
    doc->insertCopies(*scans, {0}, 1);
    doc->insertCopies(*scans, {1}, 3);
    return doc;
}

struct Run {
    FakeWindow window;
    FakeView view;
    std::unique_ptr<DocModel> model;
    explicit Run(PdfDocumentPtr doc) : model(std::make_unique<DocModel>(std::move(doc)))
    {
        model->setWindow(&window);
        model->setPdfView(&view);
    }
};

} // namespace

class TestDocOCR : public QObject {
    Q_OBJECT

private slots:
    void scannedPagesGetText();
    void allPagesHaveText();
    void editsWhileRecognising();
    void cancelled();
    void modelGoesMidRun();
    void watermark();
    void watermarkKeepsTheHistory_data();
    void watermarkKeepsTheHistory();
};

void TestDocOCR::scannedPagesGetText()
{
    Run r(mixedDocument());
    DocModel& m = *r.model;
    const QList<PdfPagePtr> before = m.doc()->pages();
    QCOMPARE(before.size(), 5);
    QVERIFY(before[1]->text().trimmed().isEmpty());
    auto mark = RedactionMark::create(QRectF(20, 20, 60, 20));
    m.add(mark, before[3]);
    QVERIFY(r.window.undo.canUndo());
    QList<std::optional<double>> progress;
    connect(&m, &DocModel::progressChanged, this, [&] { progress << m.progress(); });
    QSignalSpy busy(&m, &DocModel::busyChanged);

    m.runOCR();
    QCOMPARE(m.busy(), std::optional<QString>(QStringLiteral("Metin tanınıyor…")));
    m.runOCR(); // ignored: it would end the busy state of the first too early
    QTRY_VERIFY_WITH_TIMEOUT(!m.busy(), kWaitMs);
    QCOMPARE(busy.count(), 2); // set once, cleared once

    QCOMPARE(m.message(), std::optional<QString>(
                              QStringLiteral("2 sayfaya metin katmanı eklendi. Artık aranabilir ve kopyalanabilir.")));
    QVERIFY(m.isDirty());
    QVERIFY(r.view.layouts > 0);
    const QList<PdfPagePtr> after = m.doc()->pages();
    QCOMPARE(after.size(), 5);
    for (int i : {0, 2, 4})
        QCOMPARE(after[i], before[i]);
    for (int i : {1, 3})
        QVERIFY(after[i] != before[i]);
    QVERIFY2(after[1]->text().contains(QStringLiteral("ikinci")), qPrintable(after[1]->text()));
    QVERIFY2(after[3]->text().contains(QStringLiteral("sayfa")), qPrintable(after[3]->text()));
    // The mark went along as itself, still a mark to be baked.
    QCOMPARE(after[3]->annotations(), QList<PdfAnnotationPtr>{mark});
    QCOMPARE(mark->bounds(), QRectF(20, 20, 60, 20));
    QCOMPARE(m.redactionCount(), 1);
    // The history stays: the mark's step is undone on the recognised page,
    // which keeps its text layer, and redone.
    QCOMPARE(r.window.undo.undoCount(), 1);
    r.window.undo.undo();
    QVERIFY(after[3]->annotations().isEmpty());
    QCOMPARE(m.doc()->pages(), after);
    QVERIFY(after[3]->text().contains(QStringLiteral("sayfa")));
    QVERIFY(r.window.undo.canRedo());
    r.window.undo.redo();
    QCOMPARE(after[3]->annotations(), QList<PdfAnnotationPtr>{mark});

    // 0 … 1, page by page in order, then none.
    QVERIFY(progress.size() >= 3);
    QCOMPARE(progress.first(), std::optional<double>(0.0));
    QCOMPARE(progress.last(), std::optional<double>());
    QList<double> values;
    for (qsizetype i = 0; i + 1 < progress.size(); ++i) {
        QVERIFY(progress[i].has_value());
        values << *progress[i];
    }
    QVERIFY(std::is_sorted(values.begin(), values.end()));
    QCOMPARE(values.last(), 1.0);
}

void TestDocOCR::allPagesHaveText()
{
    fixtures::Document d = fixtures::labelled({"A", "B"});
    for (auto& p : d.pages)
        p.text = QStringLiteral("Bu sayfada otuz karakterden uzun bir metin var.");
    Run r(PdfDocument::open(fixtures::build(d)));
    DocModel& m = *r.model;
    const QList<PdfPagePtr> before = m.doc()->pages();
    m.rotate({0}, 90);
    m.setDirty(false);
    const int version = m.version();
    m.runOCR();
    QTRY_VERIFY_WITH_TIMEOUT(!m.busy(), kWaitMs);
    QCOMPARE(m.message(), std::optional<QString>(QStringLiteral("Bütün sayfalarda zaten metin var.")));
    QCOMPARE(m.doc()->pages(), before);
    QVERIFY(!m.isDirty());
    QVERIFY(r.window.undo.canUndo());
    QCOMPARE(m.version(), version);
}

// Pages are swapped by identity: a page deleted meanwhile is skipped, and a
// note added meanwhile goes onto the recognised page.
void TestDocOCR::editsWhileRecognising()
{
    Run r(mixedDocument());
    DocModel& m = *r.model;
    const QList<PdfPagePtr> before = m.doc()->pages();
    auto early = PdfAnnotation::create(PdfAnnotation::Kind::Highlight, QRectF(30, 200, 100, 14));
    m.add(early, before[1]);
    m.runOCR();
    QVERIFY(m.busy());
    m.deletePages({3});
    auto note = PdfAnnotation::create(PdfAnnotation::Kind::Text, QRectF(300, 250, 22, 22));
    note->setContents(QStringLiteral("sonradan"));
    m.add(note, before[1]);
    m.move({1}, 0); // the scanned page moves to the front meanwhile
    QTRY_VERIFY_WITH_TIMEOUT(!m.busy(), kWaitMs);

    QCOMPARE(m.doc()->pageCount(), 4);
    QCOMPARE(m.message(), std::optional<QString>(
                              QStringLiteral("1 sayfaya metin katmanı eklendi. Artık aranabilir ve kopyalanabilir.")));
    const PdfPagePtr swapped = m.doc()->page(0);
    QVERIFY(swapped != before[1]);
    QVERIFY(swapped->text().contains(QStringLiteral("ikinci")));
    // The page's annotations as they are now, once each.
    QCOMPARE(swapped->annotations(), (QList<PdfAnnotationPtr>{early, note}));
    QCOMPARE(note->contents(), QStringLiteral("sonradan"));
    QCOMPARE(m.doc()->indexOf(before[3].get()), -1);
    for (int i : {0, 2, 4})
        QVERIFY(m.doc()->indexOf(before[i].get()) >= 0);
}

void TestDocOCR::cancelled()
{
    Run r(mixedDocument());
    DocModel& m = *r.model;
    const QList<PdfPagePtr> before = m.doc()->pages();
    m.runOCR();
    m.cancelOCR();
    QTRY_VERIFY_WITH_TIMEOUT(!m.busy(), kWaitMs);
    QVERIFY(!m.progress());
    QCOMPARE(m.doc()->pages(), before);
    QVERIFY(!m.isDirty());
    QVERIFY(!m.message());
    // A new run may start.
    m.runOCR();
    QVERIFY(m.busy());
    QTRY_VERIFY_WITH_TIMEOUT(!m.busy(), kWaitMs);
    QVERIFY(m.isDirty());
}

void TestDocOCR::modelGoesMidRun()
{
    QPointer<DocModel> gone;
    {
        Run r(mixedDocument());
        gone = r.model.get();
        r.model->runOCR();
        QTest::qWait(50);
    }
    QVERIFY(!gone);
    // Whatever the worker still posts is dropped.
    QTest::qWait(300);
}

void TestDocOCR::watermark()
{
    Run r(PdfDocument::open(fixtures::build(fixtures::labelled({"A", "B", "C"}))));
    DocModel& m = *r.model;
    m.move({2}, 0);
    const QList<PdfPagePtr> before = m.doc()->pages();
    auto note = PdfAnnotation::create(PdfAnnotation::Kind::Text, QRectF(20, 20, 22, 22));
    m.add(note, before[0]);
    m.setDirty(false);
    PDFOps::Watermark mark;
    mark.text = QStringLiteral("TASLAK");
    mark.opacity = 0.5;
    mark.fontSize = 120;
    m.applyWatermark(mark);
    QVERIFY(m.isDirty());
    QCOMPARE(m.message(), std::optional<QString>(QStringLiteral("Filigran eklendi")));
    // No step of its own; the earlier ones stay (see below).
    QCOMPARE(r.window.undo.undoCount(), 2);
    QCOMPARE(m.doc()->pageCount(), 3);
    QCOMPARE(m.doc()->page(0)->annotations(), QList<PdfAnnotationPtr>{note});
    auto reddish = [](const PdfPage& page) {
        PdfRenderOptions o;
        o.scale = 0.5;
        const QImage img = page.render(o);
        // Some of the middle third is red, tinted through.
        int red = 0;
        for (int y = img.height() / 3; y < 2 * img.height() / 3; ++y)
            for (int x = img.width() / 3; x < 2 * img.width() / 3; ++x) {
                const QColor c = img.pixelColor(x, y);
                red += c.red() > 200 && c.green() < 190 && c.blue() < 190;
            }
        return red > img.width() * img.height() / 200;
    };
    for (int i = 0; i < 3; ++i)
        QVERIFY2(reddish(*m.doc()->page(i)), qPrintable(QString::number(i)));
}

// The state the table below compares: per page its label, turn, and
// annotations (bounds from the media box's corner).
struct PageState {
    QString label;
    int rotation;
    QList<QRectF> annotations;
    bool operator==(const PageState&) const = default;
};

QList<PageState> stateOf(const PdfDocument& doc, const QStringList& labels)
{
    QList<PageState> out;
    for (const PdfPagePtr& p : doc.pages()) {
        PageState s{QString(), p->rotation(), {}};
        const QString text = p->text();
        for (const QString& l : labels)
            if (text.contains(l))
                s.label = l;
        const QPointF origin = p->mediaBox().topLeft();
        for (const PdfAnnotationPtr& a : p->annotations())
            s.annotations << a->bounds().translated(-origin);
        out << s;
    }
    return out;
}

void TestDocOCR::watermarkKeepsTheHistory_data()
{
    QTest::addColumn<QString>("step");
    for (const char* step : {"move", "deletion", "rotation", "annotation added", "annotation removed",
                             "annotation resized", "free text edited"})
        QTest::newRow(step) << QString::fromLatin1(step);
}

// An edit, then the watermark, then Undo: the edit is undone on the
// stamped pages (pages whose media box does not start at the origin, so
// that their space moves when they are redrawn), and the stamp stays.
void TestDocOCR::watermarkKeepsTheHistory()
{
    QFETCH(QString, step);
    const QStringList labels{"Birinci", "Ikinci", "Ucuncu"};
    fixtures::Document d = fixtures::labelled(labels);
    for (fixtures::Page& p : d.pages)
        p.mediaBox = QRectF(30, 40, 420, 300);
    Run r(PdfDocument::open(fixtures::build(d)));
    DocModel& m = *r.model;
    auto note = PdfAnnotation::create(PdfAnnotation::Kind::Text, QRectF(60, 60, 22, 22));
    m.add(note, m.doc()->page(1));
    auto box = PdfAnnotation::create(PdfAnnotation::Kind::FreeText, QRectF(80, 150, 200, 24));
    m.add(box, m.doc()->page(2));
    m.setContents(box, QStringLiteral("Kisa not"));
    r.window.undo.removeAllActions();
    const QList<PageState> before = stateOf(*m.doc(), labels);

    if (step == "move") {
        m.move({2}, 0);
    } else if (step == "deletion") {
        m.deletePages({0});
    } else if (step == "rotation") {
        m.rotate({1, 2}, 90);
    } else if (step == "annotation added") {
        m.add(PdfAnnotation::create(PdfAnnotation::Kind::Square, QRectF(100, 100, 50, 40)), m.doc()->page(2));
    } else if (step == "annotation removed") {
        m.remove(note);
    } else if (step == "annotation resized") {
        m.setSelectedAnnotation(note);
        m.resizeSelected(2);
    } else {
        // A longer text: the box is measured again.
        m.setContents(box, QStringLiteral("Cok daha uzun bir not; kutusu bu metne gore yeniden olculur ve buyur."));
    }
    QVERIFY(stateOf(*m.doc(), labels) != before);
    QCOMPARE(r.window.undo.undoCount(), 1);

    PDFOps::Watermark mark;
    mark.text = QStringLiteral("TASLAK");
    mark.opacity = 0.5;
    mark.fontSize = 60;
    m.applyWatermark(mark);
    const QList<PdfPagePtr> stamped = m.doc()->pages();
    for (const PdfPagePtr& p : stamped)
        QVERIFY(p->text().contains("TASLAK"));
    QCOMPARE(r.window.undo.undoCount(), 1);

    r.window.undo.undo();
    QCOMPARE(m.doc()->pageCount(), int(before.size()));
    QCOMPARE(stateOf(*m.doc(), labels), before);
    // Every page that was stamped is still there, stamped; a page deleted
    // before the stamp comes back as it was.
    for (const PdfPagePtr& p : stamped)
        QVERIFY(m.doc()->indexOf(p.get()) >= 0);
    for (const PdfPagePtr& p : m.doc()->pages())
        QCOMPARE(p->text().contains("TASLAK"), stamped.contains(p));
    // And redone (a resize and a text edit have no redo).
    if (step == "annotation resized" || step == "free text edited")
        return;
    QVERIFY(r.window.undo.canRedo());
    r.window.undo.redo();
    QCOMPARE(m.doc()->pageCount(), int(stamped.size()));
    QCOMPARE(r.window.undo.undoCount(), 1);
}

KIVORA_TEST_MAIN(TestDocOCR)
#include "tst_dococr.moc"

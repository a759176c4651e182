// Find in the document: the matching rule (case and accents ignored,
// dotless ı kept apart), counts and order, stepping with wrap-around, the
// prompt's cancel and empty answers, and results that go stale when the
// document changes.

#include "AppTestSupport.h"

#include "App/FindInDocument.h"
#include "Document/DocModel.h"
#include "Document/TextMatch.h"
#include "Session/PageView.h"

#include "support/Fixtures.h"
#include "support/Isolation.h"
#include "support/Tools.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(QList<TextMatch::Span>)

namespace {

// Records what the finder shows.
class RecordingView : public QObject, public PageView {
public:
    QList<PdfSelection> highlights;
    QList<PdfSelection> current;
    QObject* viewObject() override { return this; }
    void goTo(int) override {}
    void layoutDocumentView() override {}
    void setNeedsDisplay() override {}
    void clearSelection() override {}
    void setOutlined(const PdfAnnotationPtr&) override {}
    void setHighlights(const QList<PdfSelection>& m) override { highlights = m; }
    void setCurrentSelection(const PdfSelection& s, bool) override { current.append(s); }
};

// Pages of real text in DejaVu Sans (Turkish letters included), one line
// per string, written by Qt's own PDF writer.
QString writePdf(const QString& path, const QList<QStringList>& pages)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(72);
    QPainter p(&writer);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(14);
    p.setFont(f);
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        int y = 60;
        for (const QString& line : pages[i]) {
            p.drawText(50, y, line);
            y += 24;
        }
    }
    p.end();
    return path;
}

// Waits for a search to come back from its worker; false when it took too
// long.
bool searched(const DocModel& m)
{
    return QTest::qWaitFor([&] { return !m.isHeld(); }, 30000);
}

// A document shown in a recording view, with scripted prompts.
struct Search {
    fakes::ScriptedPrompts prompts;
    ScopedPrompts scoped{&prompts};
    DocModel model;
    RecordingView view;

    explicit Search(const QString& path) : model(PdfDocument::open(path), path) { model.setPdfView(&view); }
};

} // namespace

class TestFinder : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_pdf;

private slots:
    void initTestCase()
    {
        m_pdf = writePdf(m_dir.filePath("ozet.pdf"),
                         {{"Özet bölümü", "İSTANBUL ve istanbul"}, {"ÖZET yine", "ısıtma ve ISITMA"}, {"son özet"}});
        // Independent judge: poppler reads the same words.
        QVERIFY(tools::pdftotext(m_pdf).contains(QStringLiteral("İSTANBUL")));
    }

    void init() { Finder::reset(); }

    void matching_data()
    {
        QTest::addColumn<QString>("haystack");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QList<TextMatch::Span>>("spans");
        using S = QList<TextMatch::Span>;
        QTest::newRow("accents and case ignored") << "Özet ÖZET özet"
                                                  << "ozet" << S{{0, 4}, {5, 4}, {10, 4}};
        QTest::newRow("dotted capital I is i") << "İSTANBUL"
                                               << "istanbul" << S{{0, 8}};
        QTest::newRow("dotless ı is i") << "ısıtma"
                                        << "isitma" << S{{0, 6}};
        QTest::newRow("ı finds I, i and İ") << "Işık IŞIK ışık İŞİK"
                                            << "ışık" << S{{0, 4}, {5, 4}, {10, 4}, {15, 4}};
        QTest::newRow("i finds ı and the accents go") << "Çağrı"
                                                      << "cagri" << S{{0, 5}};
        QTest::newRow("ı finds İ") << "DİYARBAKIR"
                                   << "diyarbakır" << S{{0, 10}};
        QTest::newRow("İ written with a combining dot") << QString("I\u0307STANBUL") << "ıstanbul" << S{{0, 9}};
        QTest::newRow("other letters stay apart") << "Kırık"
                                                  << "kurık" << S{};
        QTest::newRow("across the end of a line") << "kısa\nözet"
                                                  << "kisa özet" << S{{0, 9}};
        QTest::newRow("across the end of a line, same letters") << "kısa\nözet"
                                                                << "kısa ozet" << S{{0, 9}};
        QTest::newRow("decomposed text in the page") << QString("O\u0308zet") << "özet" << S{{0, 5}};
        QTest::newRow("matches do not overlap") << "aaaa"
                                                << "aa" << S{{0, 2}, {2, 2}};
        QTest::newRow("blanks are searched as typed") << "a  b a b"
                                                      << "  " << S{{1, 2}};
        QTest::newRow("empty finds nothing") << "abc"
                                             << "" << S{};
        QTest::newRow("letters outside the basic plane") << QString::fromUtf8("x😀Özet") << "ozet" << S{{3, 4}};
    }

    void matching()
    {
        QFETCH(QString, haystack);
        QFETCH(QString, needle);
        QFETCH(QList<TextMatch::Span>, spans);
        QCOMPARE(TextMatch::findAll(haystack, needle), spans);
    }

    void findStepsAndWraps()
    {
        Search s(m_pdf);

        s.prompts.texts = {QStringLiteral("ozet")};
        Finder::ask(&s.model);
        QVERIFY(searched(s.model));
        QCOMPARE(Finder::resultCount(), 3);
        QCOMPARE(s.view.highlights.size(), 3);
        // In page order, the first selected at once.
        QCOMPARE(s.view.highlights[0].pages().first(), s.model.doc()->page(0));
        QCOMPARE(s.view.highlights[1].pages().first(), s.model.doc()->page(1));
        QCOMPARE(s.view.highlights[2].pages().first(), s.model.doc()->page(2));
        QCOMPARE(s.view.highlights[1].string(), QStringLiteral("ÖZET"));
        QCOMPARE(s.model.message(), std::optional<QString>(QStringLiteral("1 / 3")));

        Finder::next(&s.model, 1);
        QVERIFY(searched(s.model));
        Finder::next(&s.model, 1);
        QVERIFY(searched(s.model));
        QCOMPARE(s.model.message(), std::optional<QString>(QStringLiteral("3 / 3")));
        Finder::next(&s.model, 1);
        QVERIFY(searched(s.model));
        QCOMPARE(s.model.message(), std::optional<QString>(QStringLiteral("1 / 3")));
        Finder::next(&s.model, -1);
        QVERIFY(searched(s.model));
        QCOMPARE(s.model.message(), std::optional<QString>(QStringLiteral("3 / 3")));
        QCOMPARE(s.view.current.last().string(), QStringLiteral("özet"));

        // Cancel and an empty answer keep everything; the prompt offers the
        // last text.
        s.prompts.texts = {std::nullopt, QString()};
        Finder::ask(&s.model);
        QVERIFY(searched(s.model));
        Finder::ask(&s.model);
        QVERIFY(searched(s.model));
        QCOMPARE(s.prompts.textsAsked.last().initial, QStringLiteral("ozet"));
        QCOMPARE(Finder::resultCount(), 3);
        Finder::next(&s.model, 1);
        QVERIFY(searched(s.model));
        QCOMPARE(s.model.message(), std::optional<QString>(QStringLiteral("1 / 3")));

        // The same text again starts at the first match.
        s.prompts.texts = {QStringLiteral("istanbul")};
        Finder::ask(&s.model);
        QVERIFY(searched(s.model));
        QCOMPARE(Finder::resultCount(), 2);
        QCOMPARE(s.model.message(), std::optional<QString>(QStringLiteral("1 / 2")));
    }

    // The pages are read on a worker: ask() comes back at once (no event
    // is handled inside it) with the document held, taking no command,
    // and the matches arrive through the event loop.
    void searchRunsOnAWorker()
    {
        Search s(m_pdf);
        s.prompts.texts = {QStringLiteral("ozet")};
        bool inside = false;
        std::optional<bool> probeSawAsk;
        QMetaObject::invokeMethod(
            &s.model, [&] { probeSawAsk = inside; }, Qt::QueuedConnection);
        inside = true;
        Finder::ask(&s.model);
        inside = false;
        QVERIFY(s.model.isHeld());
        QCOMPARE(Finder::resultCount(), 0);
        s.model.rotate({0}, 90);
        QVERIFY(searched(s.model));
        // The document is the search's until it ends: look only now.
        QCOMPARE(s.model.doc()->page(0)->rotation(), 0);
        QCOMPARE(probeSawAsk, std::optional<bool>(false));
        QCOMPARE(Finder::resultCount(), 3);
        QCOMPARE(s.model.message(), std::optional<QString>(QStringLiteral("1 / 3")));
    }

    void notFound()
    {
        Search s(m_pdf);
        s.prompts.texts = {QStringLiteral("ozet"), QStringLiteral("yok"), QStringLiteral("hiç")};
        Finder::ask(&s.model);
        QVERIFY(searched(s.model));
        Finder::ask(&s.model);
        QVERIFY(searched(s.model));
        QVERIFY(s.view.highlights.isEmpty());
        QCOMPARE(s.model.message(),
                 std::optional<QString>(QStringLiteral("“yok” bulunamadı. Taranmış belgede önce OCR yap.")));
        QCOMPARE(Finder::term(), QStringLiteral("yok"));
        // A step after a failed search asks again, offering the failed text.
        Finder::next(&s.model, 1);
        QVERIFY(searched(s.model));
        QCOMPARE(s.prompts.textsAsked.last().initial, QStringLiteral("yok"));
        QCOMPARE(Finder::resultCount(), 0);
    }

    void resultsGoStaleWhenTheDocumentChanges()
    {
        Search s(m_pdf);
        s.prompts.texts = {QStringLiteral("ozet")};
        Finder::ask(&s.model);
        QVERIFY(searched(s.model));
        QCOMPARE(Finder::resultCount(), 3);
        // Page 2 (with "ÖZET") goes; the next step finds afresh, without
        // asking, and never selects a match of the deleted page.
        s.model.deletePages({1});
        QCoreApplication::processEvents();
        Finder::next(&s.model, 1);
        QVERIFY(searched(s.model));
        QCOMPARE(s.prompts.textsAsked.size(), 1);
        QCOMPARE(Finder::resultCount(), 2);
        for (const PdfSelection& sel : s.view.highlights)
            QVERIFY(s.model.doc()->indexOf(sel.pages().first().get()) >= 0);
        QCOMPARE(s.model.message(), std::optional<QString>(QStringLiteral("1 / 2")));

        // Another document: its own matches, never the first one's.
        DocModel other(PdfDocument::open(m_pdf), m_pdf);
        RecordingView otherView;
        other.setPdfView(&otherView);
        Finder::next(&other, 1);
        QVERIFY(searched(other));
        QCOMPARE(Finder::resultCount(), 3);
        QCOMPARE(otherView.current.last().pages().first(), other.doc()->page(0));
    }

    void imageOnlyPagesFindNothing()
    {
        QImage scan(400, 300, QImage::Format_RGB32);
        scan.fill(Qt::white);
        QPainter p(&scan);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 30));
        p.drawText(20, 100, QStringLiteral("Özet"));
        p.end();
        const QString path = m_dir.filePath("scan.pdf");
        QVERIFY(tools::writeFile(path, fixtures::imagePdf({scan}, 100)));
        QVERIFY(!tools::pdftotext(path).contains(QStringLiteral("zet")));
        DocModel model(PdfDocument::open(path), path);
        QVERIFY(Finder::findAll(&model, QStringLiteral("ozet")).isEmpty());
    }
};

KIVORA_TEST_MAIN(TestFinder)
#include "tst_findindocument.moc"

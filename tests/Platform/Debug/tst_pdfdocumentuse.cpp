// A document used by a second thread while one is inside it is stopped in
// builds without NDEBUG; use from one thread at a time, nested calls on one
// thread and other documents meanwhile are fine. This test and the
// document's sources are compiled without NDEBUG (see CMakeLists.txt).

#ifdef NDEBUG
#error "this test needs the check compiled in"
#endif

#include "Platform/Pdf/PdfDocument.h"
#include "Platform/Pdf/PdfPage.h"

#include <QTest>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

std::mutex g_mutex;
QList<QByteArray> g_reports;

void record(const char* where)
{
    std::lock_guard lock(g_mutex);
    g_reports.append(QByteArray(where));
}

QList<QByteArray> takeReports()
{
    std::lock_guard lock(g_mutex);
    return std::exchange(g_reports, {});
}

PdfDocumentPtr titled()
{
    PdfDocumentPtr doc = PdfDocument::create();
    doc->insertPage(PdfPage::blank(QRectF(0, 0, 200, 300)), 0);
    PdfAttributes a;
    a.entries.insert(QStringLiteral("Title"), QStringLiteral("Başlık"));
    doc->setAttributes(a);
    return doc;
}

// Runs `inside` on a thread of its own while that thread is inside `doc`
// (in the middle of editMetadataTexts), then lets it out.
void whileInside(const PdfDocumentPtr& doc, const std::function<void()>& meanwhile)
{
    std::mutex m;
    std::condition_variable cv;
    bool in = false, out = false;
    std::thread t([&] {
        doc->editMetadataTexts([&](const QString& s) {
            std::unique_lock lock(m);
            in = true;
            cv.notify_all();
            cv.wait(lock, [&] { return out; });
            return s;
        });
    });
    {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return in; });
    }
    meanwhile();
    {
        std::lock_guard lock(m);
        out = true;
    }
    cv.notify_all();
    t.join();
}

} // namespace

class TestPdfDocumentUse : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { OneThreadAtATime::setHandler(&record); }
    void init() { takeReports(); }

    void secondThreadIsStopped_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("pageCount") << QByteArray("pageCount");
        QTest::newRow("page") << QByteArray("page");
        QTest::newRow("copy") << QByteArray("copy");
        QTest::newRow("data") << QByteArray("data");
        QTest::newRow("insertCopies from it") << QByteArray("insertCopies");
    }
    void secondThreadIsStopped()
    {
        QFETCH(QByteArray, entry);
        const PdfDocumentPtr doc = titled();
        const PdfDocumentPtr other = PdfDocument::create();
        whileInside(doc, [&] {
            if (entry == "pageCount")
                (void)doc->pageCount();
            else if (entry == "page")
                (void)doc->page(0);
            else if (entry == "copy")
                (void)doc->copy();
            else if (entry == "data")
                (void)doc->data();
            else
                (void)other->insertCopies(*doc, {0});
        });
        const QList<QByteArray> reports = takeReports();
        QVERIFY2(!reports.isEmpty(), entry.constData());
        QVERIFY2(reports.first().contains("PdfDocument::" + entry), reports.first().constData());
    }

    void oneThreadAtATimeIsFine()
    {
        const PdfDocumentPtr doc = titled();
        const PdfDocumentPtr other = titled();
        // Nested calls on the thread inside, and another document meanwhile.
        std::thread t([&] {
            doc->editMetadataTexts([&](const QString& s) {
                (void)doc->pageCount();
                (void)doc->attributes();
                return s;
            });
        });
        t.join();
        whileInside(doc, [&] { (void)other->pageCount(); });
        // Handed from thread to thread, one after the other.
        for (int i = 0; i < 3; ++i) {
            std::thread([&] { (void)doc->page(0); }).join();
            (void)doc->pageCount();
        }
        QVERIFY(doc->data().has_value());
        QCOMPARE(takeReports(), QList<QByteArray>());
    }
};

QTEST_GUILESS_MAIN(TestPdfDocumentUse)

#include "tst_pdfdocumentuse.moc"

// Job requests: how a request URL is read (scheme as written, the files
// kept and their order), what it asks of the window registry, the real
// merge, compression and recognition jobs on generated files (judged by
// qpdf, pdftotext and pdfimages), and "kivora --job" building the request.
#include "AppTestSupport.h"

#include "App/Application.h"
#include "App/QuickActions.h"
#include "Platform/Defaults/Defaults.h"
#include "Tools/Core/CompressSettings.h"
#include "Tools/Core/JobList.h"

#include "support/Fixtures.h"
#include "support/Isolation.h"
#include "support/Tools.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Keeps the works handed to showJobs, so a test can run them.
class JobRegistry : public apptest::RecordingRegistry {
public:
    // One entry per showJobs call. works[i] belongs to calls[i] as long as a test's requests lead
    // to no other kind of call, which the job tests below rely on.
    QList<JobWork> works;
    void showJobs(const QString& title, const QStringList& items, JobWork work) override
    {
        // The base class gets the work first; after the move below it would be handed an empty
        // one.
        apptest::RecordingRegistry::showJobs(title, items, work);
        works.append(std::move(work));
    }
};

using Outcome = std::pair<QString, std::optional<QString>>;

// Runs one work on the calling thread and drops its progress reports. The pair holds the message
// for the row and the path of the result, if there is one.
Outcome runWork(const JobWork& work, const QString& item)
{
    return work(item, [](double) {});
}

// Makes the parent folder first, so a name such as "sub/x.pdf" works, and writes one page per
// label: {"B1", "B2"} gives two pages that pageTexts can tell apart.
QString labelledPdf(const QString& path, const QStringList& labels)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return fixtures::write(fixtures::labelled(labels), path);
}

// A 300-dpi page that is one photo-like picture: something compression
// shrinks.
QString photoScan(const QString& path)
{
    // A fixed seed gives the same picture in every run.
    QRandomGenerator rng(7);
    QImage img(900, 900, QImage::Format_RGB888);
    for (int y = 0; y < img.height(); ++y) {
        uchar* row = img.scanLine(y);
        for (int x = 0; x < img.width(); ++x) {
            // bounded(21) gives 0 to 20, so the noise is -10 to 10 and is shared by the three
            // channels of a pixel.
            const int n = int(rng.bounded(21)) - 10;
            // Red rises from left to right, while green rises and blue falls from top to bottom.
            // In the middle column, x = 450, red is 60 + 75 = 135 before the noise.
            row[3 * x] = uchar(std::clamp(60 + 150 * x / img.width() + n, 0, 255));
            row[3 * x + 1] = uchar(std::clamp(120 + 80 * y / img.height() + n, 0, 255));
            row[3 * x + 2] = uchar(std::clamp(200 - 120 * y / img.height() + n, 0, 255));
        }
    }
    // 900 pixels at 300 dpi make a page three inches wide and high.
    tools::writeFile(path, fixtures::imagePdf({img}, 300));
    return path;
}

// The page holds a picture of the lines and no text layer, so words found in a result must come
// from recognition.
QString textScan(const QString& path, const QStringList& lines)
{
    tools::writeFile(path, fixtures::imagePdf({fixtures::textImage(lines, 200, QSize(320, 110))}, 200));
    return path;
}

// Leaves "/" and "+" as they are and escapes the other reserved characters, so a blank in the
// folder's path becomes %20. The escaped text is plain ASCII, which fromLatin1 keeps whole.
QString encode(const QString& p) { return QString::fromLatin1(QUrl::toPercentEncoding(p, "/+")); }

} // namespace

// The folder in m_dir is filled once by initTestCase() and then read by the rows of handle(),
// which run no job and so leave it unchanged. The tests that do run jobs write results next to
// their sources and therefore make a temporary folder of their own.
class TestQuickActions : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        // "not.txt" gets the bytes of a real PDF too, so a request that drops it does so for its
        // name and not for its contents.
        for (const char* name : {"a.pdf", "b.pdf", "a10.pdf", "a2.pdf", "X.PDF", "not.txt", "a+b c.pdf", "ç #1.pdf"})
            labelledPdf(path(QString::fromUtf8(name)), {QString::fromUtf8(name)});
        QVERIFY(QDir(m_dir.path()).mkdir("klasor.pdf"));
        // A relative name would find a file here.
        QDir::setCurrent(m_dir.path());
        // Takes the name a merge starting with a2.pdf would get, which pushes the merge row of
        // handle() to "a2-birlesik 2.pdf".
        labelledPdf(path("a2-birlesik.pdf"), {"eski"});
        labelledPdf(path("sub/x-birlesik.pdf"), {"eski"});
        labelledPdf(path("sub/x.pdf"), {"x"});
        labelledPdf(path("sub/y.pdf"), {"y"});
    }

    void titles()
    {
        QCOMPARE(QuickActions::all().size(), 3);
        QCOMPARE(QuickActions::rawValue(QuickActions::Action::birlestir), QStringLiteral("birlestir"));
        QCOMPARE(QuickActions::title(QuickActions::Action::birlestir), QStringLiteral("Kivora ile Birleştir"));
        QCOMPARE(QuickActions::title(QuickActions::Action::sikistir), QStringLiteral("Kivora ile Sıkıştır"));
        QCOMPARE(QuickActions::title(QuickActions::Action::ocr), QStringLiteral("Kivora ile Metni Tanı (OCR)"));
        QCOMPARE(QuickActions::fromRaw("ocr"), std::optional(QuickActions::Action::ocr));
        // Raw values are matched with their case: "ocr" is known, "OCR" is not.
        QVERIFY(!QuickActions::fromRaw("OCR"));
    }

    void handle_data()
    {
        // The folder's name differs in each run, so the rows carry marks that handle() fills in.
        // "{d}" ends with a slash and "{dir}" does not.
        QTest::addColumn<QString>("url");       // "{d}" = the fixture folder, percent-encoded
        QTest::addColumn<QStringList>("calls"); // "what|title|file,file" with "{dir}" = the folder
        const QString d = QStringLiteral("{d}");
        // A URL that is turned down as a whole leads to no call at all. One that is read but ends
        // with no usable file still asks for the start window, as the rows further down show.
        QTest::newRow("scheme in capitals: nothing") << "KIVORA://islem?tur=ocr&dosya=" + d + "a.pdf" << QStringList{};
        QTest::newRow("another scheme: nothing") << "kivorax://islem?tur=ocr&dosya=" + d + "a.pdf" << QStringList{};
        QTest::newRow("not a valid URL: nothing") << "kivora://islem?tur=ocr&dosya=%zz" << QStringList{};
        QTest::newRow("no files: the start window") << "kivora://islem?tur=ocr" << QStringList{"ensureHome||"};
        QTest::newRow("missing files only: the start window")
            << "kivora://islem?tur=ocr&dosya=" + d + "yok.pdf" << QStringList{"ensureHome||"};
        QTest::newRow("a folder named .pdf and a text file are dropped")
            << "kivora://islem?tur=sikistir&dosya=" + d + "klasor.pdf&dosya=" + d + "not.txt"
            << QStringList{"ensureHome||"};
        QTest::newRow("a relative path is dropped") << "kivora://islem?tur=sikistir&dosya=a.pdf&dosya=" + d + "b.pdf"
                                                    << QStringList{"showJobs|Sıkıştırılıyor|{dir}/b.pdf"};
        QTest::newRow("an empty value and one without = are skipped")
            << "kivora://islem?tur=sikistir&dosya=&dosya&dosya=" + d + "b.pdf"
            << QStringList{"showJobs|Sıkıştırılıyor|{dir}/b.pdf"};
        QTest::newRow("PDF in capitals is kept")
            << "kivora://islem?tur=ocr&dosya=" + d + "X.PDF" << QStringList{"showJobs|Metin tanınıyor|{dir}/X.PDF"};
        // Numbers in names count as numbers: a2 comes before a10, where a plain text comparison
        // would put a10 first. The file given twice stays in the list twice.
        QTest::newRow("file manager order, the same file twice")
            << "kivora://islem?tur=ocr&dosya=" + d + "b.pdf&dosya=" + d + "a10.pdf&dosya=" + d + "a2.pdf&dosya=" + d +
                   "b.pdf"
            << QStringList{"showJobs|Metin tanınıyor|{dir}/a2.pdf,{dir}/a10.pdf,{dir}/b.pdf,{dir}/b.pdf"};
        // The escapes matter here: a bare "#" would start the URL's fragment and cut the name off,
        // and %2B must come back as a plus and not as a blank.
        QTest::newRow("names with + blank ç #")
            << "kivora://islem?tur=sikistir&dosya=" + d + "a%2Bb%20c.pdf&dosya=" + d + "%C3%A7%20%231.pdf"
            << QStringList{"showJobs|Sıkıştırılıyor|{dir}/a+b c.pdf,{dir}/ç #1.pdf"};
        // For a merge the row is the result's path, not the sources. The name comes from the first
        // file after sorting, a2.pdf, although b.pdf is first in the URL.
        QTest::newRow("merge: one result beside the first file, under a free name")
            << "kivora://islem?tur=birlestir&dosya=" + d + "b.pdf&dosya=" + d + "a2.pdf"
            << QStringList{"showJobs|Birleştiriliyor|{dir}/a2-birlesik 2.pdf"};
        // The missing file is dropped before the files are counted, so one is left and there is
        // nothing to merge.
        QTest::newRow("merge of one file opens it")
            << "kivora://islem?tur=birlestir&dosya=" + d + "b.pdf&dosya=" + d + "yok.pdf"
            << QStringList{"open||{dir}/b.pdf"};
        QTest::newRow("no action: the files open") << "kivora://islem?dosya=" + d + "b.pdf&dosya=" + d + "a.pdf"
                                                   << QStringList{"open||{dir}/a.pdf,{dir}/b.pdf"};
        // The capital B makes the action unknown, and the request is then treated like one with no
        // action.
        QTest::newRow("an unknown action: the files open")
            << "kivora://islem?tur=Birlestir&dosya=" + d + "b.pdf&dosya=" + d + "a.pdf"
            << QStringList{"open||{dir}/a.pdf,{dir}/b.pdf"};
        QTest::newRow("the first action counts; the host is not read")
            << "kivora://baska?tur=ocr&tur=sikistir&dosya=" + d + "a.pdf"
            << QStringList{"showJobs|Metin tanınıyor|{dir}/a.pdf"};
    }

    void handle()
    {
        QFETCH(QString, url);
        QFETCH(QStringList, calls);
        url.replace("{d}", encode(m_dir.path() + "/"));
        JobRegistry registry;
        // Declared after the registry so that it is destroyed first and the registry outlives its
        // use.
        ScopedWindowRegistry scoped(&registry);
        QuickActions::handle(url);
        QStringList got;
        // A call without a title and files still gives both separators, hence "ensureHome||" in
        // the rows.
        for (const apptest::Call& c : registry.calls)
            got << QStringList{c.what, c.kind, c.files.join(QLatin1Char(','))}.join(QLatin1Char('|'));
        for (QString& c : calls)
            c.replace("{dir}", m_dir.path());
        // Whole lists are compared, so an extra call fails the row as surely as a missing one.
        QCOMPARE(got, calls);
    }

    // b, a10 and a2 give "a2-birlesik.pdf" (the first in the file manager's
    // order) with the pages a2, a10, b; a file that appears under that name
    // while the job waits is left alone and the result takes the next free
    // name.
    void mergeJob()
    {
        QTemporaryDir dir;
        const QString b = labelledPdf(dir.filePath("b.pdf"), {"B1", "B2"});
        const QString a10 = labelledPdf(dir.filePath("a10.pdf"), {"A10"});
        const QString a2 = labelledPdf(dir.filePath("a2.pdf"), {"A2"});
        JobRegistry registry;
        ScopedWindowRegistry scoped(&registry);
        QuickActions::handle(QuickActions::requestUrl("birlestir", {b, a10, a2}));
        QCOMPARE(registry.calls.size(), 1);
        QCOMPARE(registry.calls[0].files, QStringList{dir.filePath("a2-birlesik.pdf")});

        // The item is just the target's path; the three sources and their order travel inside the
        // work.
        const Outcome out = runWork(registry.works[0], registry.calls[0].files[0]);
        QCOMPARE(out.second, std::optional<QString>(dir.filePath("a2-birlesik.pdf")));
        // One page each from a2 and a10 and two from b make four.
        QCOMPARE(out.first, QStringLiteral("3 dosya, 4 sayfa"));
        QVERIFY(tools::qpdfCheck(*out.second));
        QCOMPARE(tools::pageTexts(*out.second), (QStringList{"A2", "A10", "B1", "B2"}));

        // The same request again, and meanwhile someone else writes the name
        // the request saw as free.
        QuickActions::handle(QuickActions::requestUrl("birlestir", {b, a10, a2}));
        // The first result now holds "a2-birlesik.pdf", so the second request plans the next name.
        QCOMPARE(registry.calls[1].files, QStringList{dir.filePath("a2-birlesik 2.pdf")});
        const QByteArray theirs("%PDF-1.4 someone else's file\n");
        QVERIFY(tools::writeFile(dir.filePath("a2-birlesik 2.pdf"), theirs));
        const Outcome again = runWork(registry.works[1], registry.calls[1].files[0]);
        // The name is settled a second time when the work runs: the request planned "2", that file
        // now exists, and the result goes to "3". The path to trust is therefore the one in the
        // outcome, not the one in the row.
        QCOMPARE(again.second, std::optional<QString>(dir.filePath("a2-birlesik 3.pdf")));
        QCOMPARE(tools::readFile(dir.filePath("a2-birlesik 2.pdf")), theirs);
        QCOMPARE(tools::pageTexts(*again.second), (QStringList{"A2", "A10", "B1", "B2"}));
        // The sources are as they were.
        QCOMPARE(tools::pageTexts(b), (QStringList{"B1", "B2"}));
        // Nothing half-written is left in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 6);
    }

    // The level is read when the request comes, and a level the settings
    // do not know compresses as "balanced".
    void compressJob_data()
    {
        QTest::addColumn<QVariant>("stored"); // invalid: none stored
        QTest::addColumn<QString>("level");
        QTest::newRow("none stored: balanced") << QVariant() << "balanced";
        QTest::newRow("garbage: balanced") << QVariant("enKucuk") << "balanced";
        QTest::newRow("smallest") << QVariant("smallest") << "smallest";
    }

    void compressJob()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, level);
        // The settings are shared by the whole process, so each row first stores or removes the
        // level itself and does not depend on what an earlier row left behind.
        Defaults& d = Defaults::shared();
        if (stored.isValid())
            d.setValue(CompressSettings::levelKey, stored);
        else
            d.remove(CompressSettings::levelKey);
        QTemporaryDir dir;
        const QString scan = photoScan(dir.filePath("tarama.pdf"));
        JobRegistry registry;
        ScopedWindowRegistry scoped(&registry);
        QuickActions::handle(QuickActions::requestUrl("sikistir", {scan}));
        QCOMPARE(registry.calls.size(), 1);
        QCOMPARE(registry.calls[0].kind, QStringLiteral("Sıkıştırılıyor"));
        // Changed after the request: the job keeps the level it was given.
        d.setValue(CompressSettings::levelKey, QStringLiteral("high"));

        // For compression the item is the source file, unlike the merge, and the result's name is
        // derived from it.
        const Outcome out = runWork(registry.works[0], scan);
        QCOMPARE(out.second, std::optional<QString>(dir.filePath("tarama-kucuk.pdf")));
        QVERIFY(tools::qpdfCheck(*out.second));
        QVERIFY2(out.first.contains(QStringLiteral("küçüldü")), qPrintable(out.first));
        const QList<tools::ListedImage> images = tools::listImages(*out.second);
        QCOMPARE(images.size(), 1);
        // The resolution of the picture in the result shows which level was used. The expected
        // value is asked from PDFOps, so it follows a change to the levels; on this three-inch
        // page the slack of 2 ppi is about six pixels.
        const int ppi = int(PDFOps::imageResolution(*PDFOps::compressLevel(level)));
        QVERIFY2(std::abs(images[0].xppi - ppi) <= 2, qPrintable(QString::number(images[0].xppi)));
        d.remove(CompressSettings::levelKey);
    }

    // Each file its own row: a locked one fails with its message and the
    // next one is recognised.
    void recognitionJob()
    {
        QTemporaryDir dir;
        fixtures::Document locked = fixtures::labelled({"A"});
        // With a user password the file cannot be opened without it, which makes the job fail on
        // this row.
        locked.userPassword = QStringLiteral("gizli");
        const QString a = fixtures::write(locked, dir.filePath("a-kilitli.pdf"));
        const QString b = textScan(dir.filePath("b-tarama.pdf"), {"Merhaba Kivora", "Taranmış dilekçe"});
        JobRegistry registry;
        ScopedWindowRegistry scoped(&registry);
        // Given as b, a but sorted to a, b, so the locked file is row 0 and the good one has to
        // succeed after a failure.
        QuickActions::handle(QuickActions::requestUrl("ocr", {b, a}));
        QCOMPARE(registry.calls.size(), 1);
        QCOMPARE(registry.calls[0].files, (QStringList{a, b}));

        JobList jobs;
        // Here the work goes through the real JobList instead of runWork. run() does not wait for
        // the rows, so the line below keeps the event loop turning until they are finished, for up
        // to a minute.
        jobs.run(registry.calls[0].files, registry.works[0]);
        QTRY_VERIFY_WITH_TIMEOUT(!jobs.running(), 60000);
        // get_if gives null when the row ended in another state, so the pointer is checked before
        // its message is read.
        const auto* failed = std::get_if<JobList::Failed>(&jobs.rows()[0].status);
        QVERIFY(failed);
        QVERIFY2(failed->message.contains(QStringLiteral("a-kilitli.pdf")), qPrintable(failed->message));
        QVERIFY(!jobs.rows()[0].output);
        const auto* done = std::get_if<JobList::Done>(&jobs.rows()[1].status);
        QVERIFY(done);
        QCOMPARE(done->message, QStringLiteral("1 sayfa tanındı, 0 sayfada zaten metin vardı"));
        QCOMPARE(jobs.rows()[1].output, std::optional<QString>(dir.filePath("b-tarama-ocr.pdf")));
        QVERIFY(tools::qpdfCheck(*jobs.rows()[1].output));
        const QString words = tools::pdftotext(*jobs.rows()[1].output);
        // Looks for two words without Turkish letters and not for the whole text, which leaves
        // room for small recognition errors elsewhere.
        QVERIFY2(words.contains("Merhaba") && words.contains("Kivora"), qPrintable(words));
        // The failed row leaves no result file behind either.
        QVERIFY(!QFileInfo::exists(dir.filePath("a-kilitli-ocr.pdf")));
    }

    void jobArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("items");
        // Slashes inside a file's path are escaped as %2F, and a blank becomes %20 and not a plus.
        QTest::newRow("the example, byte for byte")
            << QStringList{"--job", "birlestir", "/Users/a/x y.pdf", "/Users/a/z.pdf"}
            << QStringList{"kivora://islem?tur=birlestir&dosya=%2FUsers%2Fa%2Fx%20y.pdf&dosya=%2FUsers%2Fa%2Fz.pdf"};
        // After "--" a word that looks like an option is a file name: "--open-panel" is placed in
        // the working folder and becomes /wd/--open-panel.
        QTest::newRow("after --, as the file managers pass them")
            << QStringList{"--job", "ocr", "--", "/t/a.pdf", "--open-panel"}
            << QStringList{"kivora://islem?tur=ocr&dosya=%2Ft%2Fa.pdf&dosya=%2Fwd%2F--open-panel"};
        // The marks ! * ' ( ) - _ . ~ stay as they are and the others are escaped byte by byte in
        // UTF-8, so the single letter ç becomes %C3%A7.
        QTest::newRow("what encodeURIComponent keeps and escapes")
            << QStringList{"--job", "sikistir", "/t/!*'()-_.~ &=#%+ç:;,?@$[].pdf"}
            << QStringList{
                   "kivora://"
                   "islem?tur=sikistir&dosya=%2Ft%2F!*'()-_.~%20%26%3D%23%25%2B%C3%A7%3A%3B%2C%3F%40%24%5B%5D.pdf"};
        // The path is tidied as text: "./sub/../a2.pdf" becomes /wd/a2.pdf, though the test
        // creates neither folder.
        QTest::newRow("relative names against the working folder")
            << QStringList{"--job", "birlestir", "b.pdf", "./sub/../a2.pdf"}
            << QStringList{"kivora://islem?tur=birlestir&dosya=%2Fwd%2Fb.pdf&dosya=%2Fwd%2Fa2.pdf"};
        QTest::newRow("no files") << QStringList{"--job", "ocr"} << QStringList{"kivora://islem?tur=ocr"};
        // Without an action no request is built and the word stays in the list as an ordinary
        // item.
        QTest::newRow("no action: nothing asked") << QStringList{"--job"} << QStringList{"--job"};
    }

    void jobArguments()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, items);
        // The list starts with the program's name, as a real command line does, and "/wd" stands
        // for the working folder.
        const Kivora::Launch launch = Kivora::parseArguments(QStringList{"kivora"} + args, "/wd");
        QCOMPARE(launch.items, items);
    }

    // What the launcher builds is what the reader reads: every file of the
    // request comes back, whatever its name.
    void requestRoundTrip()
    {
        QTemporaryDir dir;
        QStringList files;
        // Each name breaks a different shortcut: an unescaped "&" would split the value, "%41"
        // decoded twice would turn into "A", a plus read as a blank would change "1+1", and "#"
        // would end the query.
        for (const QString& name :
             {QStringLiteral("x y.pdf"), QStringLiteral("a&b=c.pdf"), QStringLiteral("%41.pdf"),
              QStringLiteral("1+1.pdf"), QStringLiteral("ş#ı:ğ.pdf"), QStringLiteral("it's (1).pdf")})
            files << labelledPdf(dir.filePath(name), {"x"});
        const Kivora::Launch launch = Kivora::parseArguments(QStringList{"kivora", "--job", "sikistir"} + files, "/");
        // However many files there are, they travel in one request.
        QCOMPARE(launch.items.size(), 1);
        const std::optional<QuickActions::Request> r = QuickActions::read(launch.items[0]);
        QVERIFY(r);
        QCOMPARE(r->tur, QStringLiteral("sikistir"));
        // Compared as sets because this test asks which files come back; their order is covered by
        // the rows of handle().
        QCOMPARE(QSet<QString>(r->files.begin(), r->files.end()), QSet<QString>(files.begin(), files.end()));
    }
};

KIVORA_TEST_MAIN(TestQuickActions)
#include "tst_quickactions.moc"

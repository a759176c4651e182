// The work of every tool over generated files, each result judged by the
// PDF tools (pdfinfo, pdftotext, pdfimages, pdftoppm, qpdf): names and
// folders, row texts, outputs, failures, the document copy taken when the
// work is made, the batch tree, and quitting in the middle of a recognition
// (in a child process).
#include "Tools/Core/JobList.h"
#include "Tools/Core/Naming.h"
#include "Tools/Core/Sources.h"
#include "Tools/Core/ToolWorks.h"
#include "support/Fixtures.h"
#include "support/Tools.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace ToolWorks;
using Outcome = std::pair<QString, std::optional<QString>>;

namespace {

using fixtures::photo;

// A 300-dpi image-only page, 192 x 192 points.
QString scanOfPhoto(const QString& path, quint32 seed = 1)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A failed write gives an empty path, which the caller's next check then trips over.
    if (!tools::writeFile(path, fixtures::imagePdf({photo(800, 800, seed)}, 300)))
        return {};
    return path;
}

// A scanned text page: no text layer, words only in the picture.
QString scanOfText(const QString& path, const QStringList& lines, int pages = 1)
{
    QList<QImage> images;
    // Each page shows the same lines; `pages` just makes the recognition longer.
    for (int i = 0; i < pages; ++i)
        images << fixtures::textImage(lines, 200, QSize(320, 110));
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!tools::writeFile(path, fixtures::imagePdf(images, 200)))
        return {};
    return path;
}

// One page per label, with the label as its text, so a test can tell from pdftotext which page
// ended up where.
QString textPdf(const QString& path, const QStringList& labels, const QString& title = {})
{
    fixtures::Document d = fixtures::labelled(labels);
    d.title = title;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return fixtures::write(d, path);
}

// The owner password is derived from the user password ("gizli" gives "gizli-sahip"), so the two
// differ. The title is there for unlock() to find again in its result.
QString lockedPdf(const QString& path, const QString& password = QStringLiteral("gizli"))
{
    fixtures::Document d = fixtures::labelled({"A", "B"});
    d.userPassword = password;
    d.ownerPassword = password + QStringLiteral("-sahip");
    d.title = QStringLiteral("Rapor");
    return fixtures::write(d, path);
}

// Runs the work directly on the calling thread, without a job list. Reported progress is appended
// in order of arrival, or dropped when `progress` is null.
Outcome call(const JobWork& work, const QString& item, QList<double>* progress = nullptr)
{
    return work(item, [progress](double p) {
        if (progress)
            progress->append(p);
    });
}

// Gives the error text of a work that should fail. Exceptions outside PDFOps::Error pass through
// to the caller. main() compares with the same "(no error)" text to choose the child's exit code,
// so the two must stay equal.
QString failure(const JobWork& work, const QString& item)
{
    try {
        call(work, item);
    } catch (const PDFOps::Error& e) {
        return e.description();
    }
    return QStringLiteral("(no error)");
}

int pages(const QString& pdf) { return int(tools::pageSizes(pdf).size()); }

// Files below `root`, relative, sorted; hidden ones included.
QStringList tree(const QString& root)
{
    // Lists files but not folders, so an empty folder goes unnoticed. The sort is needed because
    // QDirIterator promises no order; it is case-sensitive, which puts "Y.PDF" before "a/b/x.pdf"
    // in expected lists.
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    out.sort();
    return out;
}

// What the tests need from one row of "pdfimages -list": the encoding, the width in pixels and the
// horizontal resolution.
struct ImageLine {
    QString enc;
    int width = 0;
    int xppi = 0;
};

QList<ImageLine> pdfimages(const QString& pdf)
{
    const tools::Result r = tools::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QList<ImageLine> out;
    const QStringList lines = QString::fromUtf8(r.out).split(QLatin1Char('\n'));
    // The first two lines are the column titles and a rule of dashes.
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Also drops the empty string that the split leaves after the last newline.
        if (f.size() < 14)
            continue;
        // Columns counted from 0: 3 is the width, 8 the encoding. The object ID takes two fields
        // (10 and 11), which moves the horizontal resolution to 12.
        out.append({f[8], f[3].toInt(), f[12].toInt()});
    }
    return out;
}

QImage renderFirstPage(const QString& pdf, int dpi, const QString& folder)
{
    // With -singlefile pdftoppm adds no page number, so the picture is exactly "render.png".
    const QString prefix = QDir(folder).filePath(QStringLiteral("render"));
    tools::run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                            QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                            QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, prefix});
    QImage image(prefix + QStringLiteral(".png"));
    // The pixels are in memory by now. Removing the file keeps a later call from reading an old
    // picture if its own rendering fails, and keeps it out of tree().
    QFile::remove(prefix + QStringLiteral(".png"));
    // Null when pdftoppm wrote nothing; callers have to check.
    return image;
}

} // namespace

class TestToolWorks : public QObject {
    Q_OBJECT

private slots:
    // Runs before the other slots. Numbers formatted through the default QLocale then look Turkish
    // (1,5 and not 1.5) whatever the system is set to.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    void merge();
    void split();
    void compressScan();
    void compressKeepsATextOnlySource();
    void compressNamesBesideTheirSources();
    void imagesToPDF();
    void pdfToImagesOfFiles_data();
    void pdfToImagesOfFiles();
    void pdfToImagesOfTheDocument();
    void recognize();
    void protect_data();
    void protect();
    void madeUpOwnerPasswordFits_data();
    void madeUpOwnerPasswordFits();
    void unlock();
    void watermark();
    void failures_data();
    void failures();
    void unwritableFolder_data();
    void unwritableFolder();
    void batchCompressMirrorsTheTree();
    void batchWithoutSubfolders();
    void batchRecognize();
    void quittingDuringRecognitionWritesNothing();
};

void TestToolWorks::merge()
{
    QTemporaryDir dir;
    const QString a = textPdf(dir.filePath("a.pdf"), {"A", "B", "C"});
    const QString b = textPdf(dir.filePath("b.pdf"), {"D", "E"});
    const QString png = dir.filePath("c.png");
    QVERIFY(photo(200, 100).save(png));
    // Results get a folder without any inputs in it, so tree() can show exactly what the merges
    // wrote.
    QDir().mkpath(dir.filePath("cikti"));
    const QString out = dir.filePath("cikti/Rapor-birlesik.pdf");

    // For merge the item is the file to write; the inputs were fixed when the work was made.
    const auto [text, output] = call(ToolWorks::merge({a, b, png}), out);
    QCOMPARE(output, std::optional<QString>(out));
    QCOMPARE(text, QStringLiteral("3 dosya, 6 sayfa · ") + sizeText(QFileInfo(out).size()));
    QVERIFY(tools::qpdfCheck(out));
    // 3 pages from a.pdf, 2 from b.pdf and 1 for the picture.
    QVERIFY(tools::pdfinfo(out).contains(QRegularExpression("Pages: +6\\n")));
    QCOMPARE(tools::pdftotext(out, 1, 1).trimmed(), QStringLiteral("A"));
    // Pages 1 to 3 come from a.pdf, so the first page of b.pdf is the fourth.
    QCOMPARE(tools::pdftotext(out, 4, 4).trimmed(), QStringLiteral("D"));

    // A locked input fails the row and nothing is written.
    const QString locked = lockedPdf(dir.filePath("kilitli.pdf"));
    const QString out2 = dir.filePath("cikti/ikinci.pdf");
    // The message names the file without its folder. The readable a.pdf comes first in the list,
    // yet no half-finished result may remain.
    QCOMPARE(failure(ToolWorks::merge({a, locked}), out2), PDFOps::OpError::locked("kilitli.pdf").description());
    QVERIFY(!QFileInfo::exists(out2));
    // tree() includes hidden files, so a leftover temporary file would be seen too.
    QCOMPARE(tree(dir.filePath("cikti")), QStringList{"Rapor-birlesik.pdf"});
}

void TestToolWorks::split()
{
    QTemporaryDir dir;
    const QString src = textPdf(dir.filePath("Belge.pdf"), {"S1", "S2", "S3", "S4", "S5"});
    PdfDocumentPtr doc = PDFOps::load(src);
    // Two groups, pages 1 to 3 and page 4. Page 5 is in neither and must not turn up in a part.
    const auto groups = PDFOps::parseRanges(QStringLiteral("1-3, 4"), doc->pageCount());
    const JobWork work = ToolWorks::split(doc, QStringLiteral("Belge"), groups);
    // Edits after the press do not reach the job: it has its own copy.
    doc->removePage(0);
    // The document now starts at S3. Had the job shared it, the first part would not begin with S1
    // as checked below.
    doc->removePage(0);

    const QString folder = dir.filePath(Naming::partsFolder("Belge"));
    const auto [text, output] = call(work, folder);
    QCOMPARE(text, QStringLiteral("2 dosya oluşturuldu"));
    // The work returns the folder it really used, which need not be the one asked for; the second
    // run below shows the difference.
    QCOMPARE(output, std::optional<QString>(folder));
    QCOMPARE(tree(folder), QStringList({"Belge (1-3).pdf", "Belge (4).pdf"}));
    QCOMPARE(pages(folder + "/Belge (1-3).pdf"), 3);
    QCOMPARE(tools::pdftotext(folder + "/Belge (1-3).pdf", 1, 1).trimmed(), QStringLiteral("S1"));
    QCOMPARE(tools::pdftotext(folder + "/Belge (4).pdf").trimmed(), QStringLiteral("S4"));

    // The folder exists by the time the same work runs again: a new one.
    const auto again = call(work, folder);
    QCOMPARE(again.second, std::optional<QString>(folder + QStringLiteral(" 2")));
    // The parts went into the new folder; the first one still holds its two files.
    QCOMPARE(tree(folder).size(), 2);
}

void TestToolWorks::compressScan()
{
    QTemporaryDir dir;
    const QString src = scanOfPhoto(dir.filePath("tarama.pdf"));
    // Kept to prove at the end that the source was not touched.
    const QByteArray original = tools::readFile(src);
    // Without a document path (nullopt) the result is named after the item itself and lies beside
    // it.
    const auto [text, output] = call(ToolWorks::compress(std::nullopt, PDFOps::CompressLevel::balanced, false), src);
    const QString out = dir.filePath("tarama-kucuk.pdf");
    QCOMPARE(output, std::optional<QString>(out));
    QVERIFY(tools::qpdfCheck(out));
    const qint64 before = original.size(), after = QFileInfo(out).size();
    QVERIFY(after < before);
    // Built from the sizes on disk, so the row text is checked against the real files and not
    // against what the work reports.
    PDFOps::CompressResult expected{before, after, out, false};
    QCOMPARE(text, compressText(expected));
    const auto images = pdfimages(out);
    QCOMPARE(images.size(), 1);
    QCOMPARE(images[0].enc, QStringLiteral("jpeg"));
    // The picture went in at 300 dpi and must come out at 150. The tolerance of 2 allows for
    // rounding to whole pixels.
    QVERIFY2(std::abs(images[0].xppi - 150) <= 2, qPrintable(QString::number(images[0].xppi)));
    QCOMPARE(tools::readFile(src), original);
    QCOMPARE(tree(dir.path()), QStringList({"tarama-kucuk.pdf", "tarama.pdf"}));
}

void TestToolWorks::compressKeepsATextOnlySource()
{
    QTemporaryDir dir;
    // Text only, its objects already packed as tightly as qpdf can: there
    // is nothing left to gain.
    const QString plain = textPdf(dir.filePath("metin-duz.pdf"), {"A", "B"});
    const QString src = dir.filePath("metin.pdf");
    // If qpdf failed here there would be no source, and the checks below would say nothing about
    // compression.
    QCOMPARE(
        tools::run("qpdf", {"--object-streams=generate", "--compression-level=9", "--recompress-flate", plain, src})
            .exitCode,
        0);
    const auto [text, output] = call(ToolWorks::compress(std::nullopt, PDFOps::CompressLevel::smallest, true), src);
    QCOMPARE(output, std::optional<QString>(dir.filePath("metin-kucuk.pdf")));
    // A result file is still written when nothing can be gained, and it is the source byte for
    // byte.
    QCOMPARE(tools::readFile(*output), tools::readFile(src));
    QCOMPARE(text, QStringLiteral("Zaten küçük (") + sizeText(QFileInfo(src).size()) +
                       QStringLiteral("); özgün hali korundu"));
}

void TestToolWorks::compressNamesBesideTheirSources()
{
    QTemporaryDir dir;
    const QString one = scanOfPhoto(dir.filePath("bir/x.pdf"), 1);
    const QString two = scanOfPhoto(dir.filePath("iki/x.pdf"), 2);
    const QString copy = scanOfPhoto(dir.filePath("gecici/Adsız.pdf"), 3);
    // One work serves all rows of the list and the copy further down; what differs from run to run
    // is the item.
    const JobWork work = ToolWorks::compress(std::nullopt, PDFOps::CompressLevel::small, false);

    // Through a job list, as a tool window runs it; the same file twice
    // gets a second, numbered result.
    JobList list;
    // The rows are worked on while the event loop runs, so the next line keeps processing events,
    // for up to a minute, until the list is finished.
    list.run({one, two, one}, work);
    QTRY_VERIFY_WITH_TIMEOUT(list.finished(), 60000);
    // The third row repeats the first source. "x-kucuk.pdf" is taken by then, so it gets " 2"; the
    // file in "iki" needs no number because names clash only within a folder.
    const QStringList expected{dir.filePath("bir/x-kucuk.pdf"), dir.filePath("iki/x-kucuk.pdf"),
                               dir.filePath("bir/x-kucuk 2.pdf")};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(list.rows()[i].name, QStringLiteral("x.pdf"));
        // On failure this prints the row's own status text, which says more than a wrong variant
        // type would.
        QVERIFY2(std::holds_alternative<JobList::Done>(list.rows()[i].status),
                 qPrintable(describe(list.rows()[i].status)));
        QCOMPARE(list.rows()[i].output, std::optional<QString>(expected[i]));
        QVERIFY(tools::qpdfCheck(expected[i]));
    }

    // A document's copy is compressed under the name of the document's file.
    const QString saved = dir.filePath("belgeler/Rapor.pdf");
    QDir().mkpath(dir.filePath("belgeler"));
    // The content comes from `copy`, the name and folder from `saved`. Rapor.pdf itself is never
    // written here; its folder is enough.
    const auto named = call(ToolWorks::compress(saved, PDFOps::CompressLevel::balanced, false), copy);
    QCOMPARE(named.second, std::optional<QString>(dir.filePath("belgeler/Rapor-kucuk.pdf")));
    // A never-saved document: beside its copy, under the title.
    const auto untitled = call(work, copy);
    QCOMPARE(untitled.second, std::optional<QString>(dir.filePath("gecici/Adsız-kucuk.pdf")));
}

void TestToolWorks::imagesToPDF()
{
    QTemporaryDir dir;
    const QString wide = dir.filePath("genis.png");
    QImage landscape(3000, 2000, QImage::Format_RGB32);
    landscape.fill(QColor(40, 120, 200));
    QVERIFY(landscape.save(wide));
    const QString pdf = textPdf(dir.filePath("ek.pdf"), {"EK1", "EK2"});

    const QString a4 = dir.filePath("a4.pdf");
    // The picture is wider than tall, so fitting it to A4 gives a landscape page: 842 by 595
    // points, not 595 by 842.
    const auto [text, output] = call(ToolWorks::imagesToPDF({wide}, true), a4);
    QCOMPARE(output, std::optional<QString>(a4));
    QCOMPARE(text, QStringLiteral("1 resim · ") + sizeText(QFileInfo(a4).size()));
    QCOMPARE(tools::pageSizes(a4), QList<QSizeF>{QSizeF(842, 595)});
    QVERIFY(tools::qpdfCheck(a4));

    // Unfitted: 150 dpi. A PDF in the list brings its pages in at its place.
    const QString mixed = dir.filePath("karisik.pdf");
    // The row text counts list entries, not pages: two pictures and a PDF make "3 resim" although
    // the result has four pages.
    const auto m = call(ToolWorks::imagesToPDF({wide, pdf, wide}, false), mixed);
    QCOMPARE(m.first, QStringLiteral("3 resim · ") + sizeText(QFileInfo(mixed).size()));
    // 3000 pixels at 150 dpi are 20 inches, or 1440 points; 2000 pixels are 960. The two A4 pages
    // of the PDF keep their size.
    QCOMPARE(tools::pageSizes(mixed),
             QList<QSizeF>({QSizeF(1440, 960), QSizeF(595, 842), QSizeF(595, 842), QSizeF(1440, 960)}));
    // Page 1 is the picture and page 2 is EK1, so EK2 must be the third.
    QCOMPARE(tools::pdftotext(mixed, 3, 3).trimmed(), QStringLiteral("EK2"));
    QVERIFY(tools::qpdfCheck(mixed));
}

void TestToolWorks::pdfToImagesOfFiles_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<PDFOps::ImageFormat>("format");
    QTest::addColumn<QStringList>("names");
    // Numbers are padded to the width of the page count, two digits for 12 pages and one for 2, so
    // that the files sort in page order.
    QTest::newRow("twelve pages as PNG") << 12 << PDFOps::ImageFormat::png
                                         << QStringList{"Belge-01.png", "Belge-02.png", "Belge-03.png", "Belge-04.png",
                                                        "Belge-05.png", "Belge-06.png", "Belge-07.png", "Belge-08.png",
                                                        "Belge-09.png", "Belge-10.png", "Belge-11.png", "Belge-12.png"};
    QTest::newRow("two pages as JPEG") << 2 << PDFOps::ImageFormat::jpeg << QStringList{"Belge-1.jpg", "Belge-2.jpg"};
}

void TestToolWorks::pdfToImagesOfFiles()
{
    QFETCH(int, count);
    QFETCH(PDFOps::ImageFormat, format);
    QFETCH(QStringList, names);
    QTemporaryDir dir;
    QStringList labels;
    for (int i = 0; i < count; ++i)
        labels << QString::number(i + 1);
    const QString src = textPdf(dir.filePath("Belge.pdf"), labels);
    QVERIFY(QDir().mkpath(dir.filePath("Belge resimleri"))); // taken: the next free name

    QList<double> progress;
    const auto [text, output] = call(ToolWorks::pdfToImagesOfFile(format, 36), src, &progress);
    const QString folder = dir.filePath("Belge resimleri 2");
    QCOMPARE(output, std::optional<QString>(folder));
    QCOMPARE(text, QStringLiteral("%1 resim").arg(count));
    QCOMPARE(tree(folder), names);
    // Loads the first picture back to check its real size, not just its name.
    const QImage first(folder + QLatin1Char('/') + names.first());
    // 595 points at 36 dpi are 297.5 pixels, rounded up to 298; 842 points give 421.
    QCOMPARE(first.size(), QSize(298, 421)); // A4 at 36 dpi
    // One report per page, never going back and ending at exactly 1.
    QCOMPARE(progress.size(), count);
    QCOMPARE(progress.last(), 1.0);
    QVERIFY(std::is_sorted(progress.begin(), progress.end()));
}

void TestToolWorks::pdfToImagesOfTheDocument()
{
    QTemporaryDir dir;
    const QString src = textPdf(dir.filePath("kaynak.pdf"), {"A", "B", "C"});
    PdfDocumentPtr doc = PDFOps::load(src);
    // 72 dpi makes one pixel per point, so an A4 page comes out as 595 by 842. Unlike
    // pdfToImagesOfFile, this work is given the document and a title, and the item is the folder
    // to write to.
    const JobWork work = ToolWorks::pdfToImages(doc, QStringLiteral("Rapor"), PDFOps::ImageFormat::png, 72);
    doc->removePage(2); // after the press: not in the job's copy
    const QString folder = dir.filePath(Naming::imagesFolder("Rapor"));
    QList<double> progress;
    const auto [text, output] = call(work, folder, &progress);
    QCOMPARE(text, QStringLiteral("3 resim"));
    QCOMPARE(output, std::optional<QString>(folder));
    QCOMPARE(tree(folder), QStringList({"Rapor-1.png", "Rapor-2.png", "Rapor-3.png"}));
    // With three pages a single digit is enough in the names.
    QCOMPARE(QImage(folder + "/Rapor-1.png").size(), QSize(595, 842));
    QCOMPARE(progress.last(), 1.0);
}

void TestToolWorks::recognize()
{
    QTemporaryDir dir;
    // The words exist only as pixels here, so whatever pdftotext finds later must come from the
    // recognition.
    const QString scan = scanOfText(dir.filePath("tarama.pdf"), {"Merhaba Kivora", "Taranmış dilekçe"});
    QList<double> progress;
    const auto [text, output] = call(ToolWorks::recognize(), scan, &progress);
    QCOMPARE(text, QStringLiteral("1 sayfa tanındı, 0 sayfada zaten metin vardı"));
    QCOMPARE(output, std::optional<QString>(dir.filePath("tarama-ocr.pdf")));
    QVERIFY(tools::qpdfCheck(*output));
    const QString words = tools::pdftotext(*output);
    // Checks two plain words and not the full text, which recognition may not read letter for
    // letter.
    QVERIFY2(words.contains("Merhaba") && words.contains("Kivora"), qPrintable(words));
    QCOMPARE(progress.last(), 1.0);

    // Pages that have text are left alone, and the copy is still written.
    fixtures::Document d = fixtures::labelled({"1", "2"});
    // The one-character labels are replaced by a whole sentence, so that these pages clearly count
    // as having text.
    for (auto& p : d.pages)
        p.text = QStringLiteral("Bu sayfada okunacak kadar uzun bir metin var.");
    const QString typed = fixtures::write(d, dir.filePath("metin.pdf"));
    const auto t = call(ToolWorks::recognize(), typed);
    QCOMPARE(t.first, QStringLiteral("0 sayfa tanındı, 2 sayfada zaten metin vardı"));
    QCOMPARE(t.second, std::optional<QString>(dir.filePath("metin-ocr.pdf")));
    // No page was recognised, yet both have to be in the copy.
    QCOMPARE(pages(*t.second), 2);
}

void TestToolWorks::protect_data()
{
    QTest::addColumn<bool>("print");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<QString>("owner");
    // An empty owner password asks the work to make one up; the third row brings its own.
    QTest::newRow("nothing allowed, owner password made up") << false << false << "";
    QTest::newRow("printing") << true << false << "";
    QTest::newRow("copying, own owner password") << false << true << "Sahip Şifresi";
    QTest::newRow("both") << true << true << "";
}

void TestToolWorks::protect()
{
    QFETCH(bool, print);
    QFETCH(bool, copy);
    QFETCH(QString, owner);
    QTemporaryDir dir;
    const QString src = textPdf(dir.filePath("Rapor.pdf"), {"GIZLI", "BELGE"}, QStringLiteral("Yıllık"));
    PdfDocumentPtr doc = PDFOps::load(src);
    // Letters outside ASCII and a space at the end: the password has to reach the file as typed,
    // neither trimmed nor re-encoded.
    const QString password = QStringLiteral("çok gizli ");
    // The order is user password, owner password, printing, copying. The two flags are both bool,
    // so swapping them would compile.
    const JobWork work = ToolWorks::protect(doc, {password, owner, print, copy});
    // Takes out the "BELGE" page after the work was made; the last check of this test looks for it
    // in the result.
    doc->removePage(1);
    const QString out = dir.filePath("Rapor-sifreli.pdf");
    const auto [text, output] = call(work, out);
    QCOMPARE(text, QStringLiteral("Parola kondu"));
    QCOMPARE(output, std::optional<QString>(out));

    // qpdf ends with 0 here when the file cannot be opened without a password.
    QCOMPARE(tools::run("qpdf", {"--requires-password", out}).exitCode, 0);
    const QString info =
        QString::fromUtf8(tools::run("qpdf", {"--show-encryption", "--password=" + password, out}).out);
    const auto allowed = [](bool yes) { return yes ? QStringLiteral("allowed") : QStringLiteral("not allowed"); };
    // Copying and printing follow the options. Reading for accessibility, page assembly, forms and
    // annotations stay allowed in each row of the table, and other changes stay forbidden.
    for (const QString& line :
         {QStringLiteral("R = 6"), QStringLiteral("Supplied password is user password"),
          QStringLiteral("file encryption method: AESv3"), QStringLiteral("extract for accessibility: allowed"),
          QStringLiteral("extract for any purpose: ") + allowed(copy),
          QStringLiteral("print low resolution: ") + allowed(print),
          QStringLiteral("print high resolution: ") + allowed(print),
          QStringLiteral("modify document assembly: allowed"), QStringLiteral("modify forms: allowed"),
          QStringLiteral("modify annotations: allowed"), QStringLiteral("modify other: not allowed")})
        QVERIFY2(info.contains(line + QLatin1Char('\n')), qPrintable(line + QStringLiteral("\n---\n") + info));
    // A made-up owner password is not known to the test, so this is checked just for the row that
    // sets one.
    if (!owner.isEmpty()) {
        const QString asOwner =
            QString::fromUtf8(tools::run("qpdf", {"--show-encryption", "--password=" + owner, out}).out);
        QVERIFY2(asOwner.contains("Supplied password is owner password"), qPrintable(asOwner));
    }
    // Opens the result with the user password, as a reader would.
    const tools::Result text2 = tools::run("pdftotext", {"-upw", password, out, "-"});
    QVERIFY(QString::fromUtf8(text2.out).contains("BELGE")); // the copy taken when the work was made
}

void TestToolWorks::madeUpOwnerPasswordFits_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("short") << QStringLiteral("gizli");
    // U+015F takes two bytes in UTF-8: 63 times 2 plus 1 is 127, the full length allowed. Nothing
    // can be appended to such a password.
    QTest::newRow("127 bytes of two-byte letters and one a") << QString(63, QChar(0x015F)) + QLatin1Char('a');
    // Leaves 9 bytes up to 127, one of them for the dash.
    QTest::newRow("118 bytes") << QString(118, QLatin1Char('x'));
}

void TestToolWorks::madeUpOwnerPasswordFits()
{
    QFETCH(QString, password);
    ToolWorks::ProtectOptions o;
    o.password = password;
    const PDFOps::WriteOptions w = ToolWorks::protectWriteOptions(o);
    QCOMPARE(w.userPassword, std::optional<QString>(password));
    // The optional has to hold a value before the lines below look into it.
    QVERIFY(w.ownerPassword);
    // Within what the file can hold, and never the user password itself.
    QVERIFY(w.ownerPassword->toUtf8().size() <= 127);
    QVERIFY(*w.ownerPassword != password);
    // Two forms are accepted: a password of at least 32 characters, or the user password with a
    // dash and something after it. This counts characters, while the limit above counts bytes.
    QVERIFY(w.ownerPassword->size() >= 32 || w.ownerPassword->startsWith(password + QLatin1Char('-')));
}

void TestToolWorks::unlock()
{
    QTemporaryDir dir;
    const QString src = lockedPdf(dir.filePath("kilitli.pdf"), QStringLiteral("şifre"));
    const QByteArray original = tools::readFile(src);
    // The password is fixed when the work is made; the item is the locked file, and the result
    // goes beside it.
    const auto [text, output] = call(ToolWorks::unlock(QStringLiteral("şifre")), src);
    QCOMPARE(text, QStringLiteral("Parola kaldırıldı"));
    QCOMPARE(output, std::optional<QString>(dir.filePath("kilitli-sifresiz.pdf")));
    QCOMPARE(tools::run("qpdf", {"--requires-password", *output}).exitCode, 2); // not encrypted
    QVERIFY(tools::qpdfCheck(*output));
    // lockedPdf set this title; unlocking must carry it over.
    QVERIFY(tools::pdfinfo(*output).contains(QRegularExpression("Title: +Rapor\\n")));
    QCOMPARE(pages(*output), 2);
    QCOMPARE(tools::readFile(src), original);

    // A wrong password and a file without any password give different messages, so the user knows
    // which it was.
    QCOMPARE(failure(ToolWorks::unlock(QStringLiteral("yanlis")), src), QStringLiteral("Parola yanlış."));
    const QString plain = textPdf(dir.filePath("acik.pdf"), {"A"});
    QCOMPARE(failure(ToolWorks::unlock(QStringLiteral("x")), plain), QStringLiteral("Bu belgede parola yok."));
    // Neither failed attempt left a file, and the first result is still there.
    QCOMPARE(tree(dir.path()), QStringList({"acik.pdf", "kilitli-sifresiz.pdf", "kilitli.pdf"}));
}

void TestToolWorks::watermark()
{
    QTemporaryDir dir;
    // Empty labels make blank pages, so colour found later can only come from the watermark.
    const QString src = textPdf(dir.filePath("sozlesme.pdf"), {"", ""});
    PDFOps::Watermark mark;
    mark.text = QStringLiteral("ASLI GİBİDİR");
    mark.opacity = 0.6;
    mark.fontSize = 90;
    mark.color = QColor(220, 20, 20);
    mark.diagonal = true;
    // The mark is fixed when the work is made and goes on each page of the item.
    const auto [text, output] = call(ToolWorks::watermark(mark), src);
    QCOMPARE(text, QStringLiteral("2 sayfaya eklendi"));
    QCOMPARE(output, std::optional<QString>(dir.filePath("sozlesme-filigranli.pdf")));
    QCOMPARE(pages(*output), 2);
    QVERIFY(tools::qpdfCheck(*output));

    // At 30 dpi an A4 page is about 248 by 351 pixels: quick to look through and still enough to
    // show large letters.
    const QImage page = renderFirstPage(*output, 30, dir.path());
    QVERIFY(!page.isNull());
    int reddish = 0;
    // A square of 40 by 40 pixels around the middle, which a diagonal text of this size has to
    // cross.
    const QRect centre(page.width() / 2 - 20, page.height() / 2 - 20, 40, 40);
    for (int y = centre.top(); y <= centre.bottom(); ++y)
        for (int x = centre.left(); x <= centre.right(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // At 60 percent over white the colour becomes about (234, 114, 114), so red leads by
            // 120. Asking for 60 also accepts softened letter edges.
            if (c.red() > c.green() + 60 && c.red() > c.blue() + 60)
                ++reddish;
        }
    // More than 40 of the 1600 pixels is plenty for letters and too many for a stray dot.
    QVERIFY2(reddish > 40, qPrintable(QString::number(reddish)));
    // The source page has no red at all.
    const QImage before = renderFirstPage(src, 30, dir.path());
    const QColor c = before.pixelColor(before.width() / 2, before.height() / 2);
    QCOMPARE(c, QColor(Qt::white));
}

void TestToolWorks::failures_data()
{
    QTest::addColumn<QString>("work");
    QTest::addColumn<QString>("source"); // locked | text | empty
    QTest::addColumn<QString>("text");

    // Has to be the same file name that failures() writes, as the messages contain it.
    const QString locked = PDFOps::OpError::locked(QStringLiteral("girdi.pdf")).description();
    const QString open = PDFOps::OpError::open(QStringLiteral("girdi.pdf")).description();
    // Two rows for each of these. Unlock and merge get the text-file row alone; their behaviour
    // with a locked file is checked in unlock() and merge().
    for (const char* work : {"compress", "pdfToImages", "ocr", "watermark", "batch"}) {
        QTest::addRow("%s, locked", work) << work << "locked" << locked;
        QTest::addRow("%s, text file named .pdf", work) << work << "text" << open;
    }
    QTest::newRow("unlock, text file named .pdf") << "unlock"
                                                  << "text" << open;
    QTest::newRow("merge, text file named .pdf") << "merge"
                                                 << "text" << open;
}

void TestToolWorks::failures()
{
    // Names instead of works in the table: failures() makes the work itself, because the batch
    // needs the temporary folder, which does not exist yet when the rows are filled.
    QFETCH(QString, work);
    QFETCH(QString, source);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = dir.filePath("girdi.pdf");
    if (source == QLatin1String("locked"))
        lockedPdf(path);
    else
        QVERIFY(tools::writeFile(path, "Bu bir PDF değil.\n"));
    const QByteArray original = tools::readFile(path);

    JobWork w;
    // Most works take the source as their item; merge below replaces it with the file to write.
    QString item = path;
    if (work == "compress")
        w = ToolWorks::compress(std::nullopt, PDFOps::CompressLevel::balanced, false);
    else if (work == "pdfToImages")
        w = ToolWorks::pdfToImagesOfFile(PDFOps::ImageFormat::png, 72);
    else if (work == "ocr")
        w = ToolWorks::recognize();
    else if (work == "watermark")
        w = ToolWorks::watermark({});
    else if (work == "batch")
        w = ToolWorks::batch(dir.path(), ToolSources::resultsRoot(dir.path()), BatchOp::recognize,
                             PDFOps::CompressLevel::balanced);
    else if (work == "unlock")
        w = ToolWorks::unlock(QStringLiteral("x"));
    else {
        // Reached for "merge", the one name not tested for above.
        w = ToolWorks::merge({path});
        item = dir.filePath("birlesik.pdf");
    }
    QCOMPARE(failure(w, item), text);
    QCOMPARE(tools::readFile(path), original);
    // Nothing but the source is left (the batch keeps its results folder).
    QStringList left = tree(dir.path());
    // An empty results folder does not show, since tree() lists files only.
    QCOMPARE(left, QStringList{"girdi.pdf"});
}

namespace {

// Every tool's work on `source` (its folder: where the results go), as
// the tool window runs it; the result's item for `work`.
std::pair<JobWork, QString> workFor(const QString& work, const QString& source)
{
    // Works that write to a given path put it beside the source, so that each of them meets the
    // folder's permissions.
    const QString folder = QFileInfo(source).absolutePath();
    if (work == "compress")
        return {ToolWorks::compress(std::nullopt, PDFOps::CompressLevel::balanced, false), source};
    if (work == "pdfToImages")
        return {ToolWorks::pdfToImagesOfFile(PDFOps::ImageFormat::png, 72), source};
    if (work == "ocr")
        return {ToolWorks::recognize(), source};
    if (work == "watermark")
        return {ToolWorks::watermark({}), source};
    // The default password of lockedPdf, which unwritableFolder uses for this source.
    if (work == "unlock")
        return {ToolWorks::unlock(QStringLiteral("gizli")), source};
    // From here on the works need an open document. Their sources are not locked; the one for
    // unlock has already been dealt with above.
    PdfDocumentPtr doc = PDFOps::load(source);
    // Two single-page groups, matching the two pages of the source.
    if (work == "split")
        return {ToolWorks::split(doc, QStringLiteral("Belge"), PDFOps::parseRanges(QStringLiteral("1, 2"), 2)),
                folder + "/" + Naming::partsFolder("Belge")};
    if (work == "protect")
        return {ToolWorks::protect(doc, {QStringLiteral("gizli"), {}, true, false}), folder + "/Belge-sifreli.pdf"};
    // Any name not handled above ends up here, so a new tool needs its own branch before this
    // line.
    return {ToolWorks::merge({source, source}), folder + "/Belge-birlesik.pdf"};
}

// Shared by unwritableFolder, which passes it to the child, and main(), which looks for it.
const char* unwritableFlag = "--unwritable-work";

} // namespace

void TestToolWorks::unwritableFolder_data()
{
    QTest::addColumn<QString>("work");
    // These names go to workFor in the child process and have to match its branches.
    for (const char* work : {"merge", "split", "compress", "pdfToImages", "ocr", "protect", "unlock", "watermark"})
        QTest::newRow(work) << work;
}

// A source in a folder the user may read but not write: every tool says
// the same, naming what it could not save; nothing is left behind.
void TestToolWorks::unwritableFolder()
{
    QFETCH(QString, work);
    QTemporaryDir dir;
    // A temporary folder is open to its owner alone. The child may run as another user, who has to
    // get through it to reach the source.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFileDevice::ExeOther |
                                                  QFileDevice::ReadOther | QFileDevice::ExeGroup));
    const QString folder = dir.filePath("salt-okunur");
    QVERIFY(QDir().mkpath(folder));
    const QString source = folder + "/Belge.pdf";
    // Unlock has to get as far as saving, so it needs a source with a password; the others need
    // one without.
    if (work == "unlock")
        lockedPdf(source);
    else
        textPdf(source, {"A", "B"});
    ::chmod(QFile::encodeName(source).constData(), 0644);
    ::chmod(QFile::encodeName(folder).constData(), 0555);
    const QString self = QCoreApplication::applicationFilePath();
    tools::Result r;
    // Permissions do not stop root from writing, so under root the work has to run as an ordinary
    // user.
    if (::geteuid() == 0) {
        if (QStandardPaths::findExecutable("setpriv").isEmpty())
            QSKIP("needs setpriv to run the work as a user without write access");
        r = tools::run("setpriv",
                       {"--reuid=65534", "--regid=65534", "--clear-groups", self, unwritableFlag, work, source});
    } else {
        // Not root: the read-only folder already stops this user, so the program can start itself
        // directly.
        r = tools::run(self, {unwritableFlag, work, source});
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    // The folder is writable again before the checks begin. A failed check returns at once, and
    // QTemporaryDir must still be able to delete what is inside.
    const QString said = QString::fromUtf8(r.out).trimmed();
    // Exit code 0 means that the work failed as expected and its message was printed; see main().
    QVERIFY2(r.exitCode == 0, qPrintable(said + QString::fromUtf8(r.err)));
    // The quoted name differs from tool to tool, so the test compares just the opening quote and
    // the fixed ending.
    QVERIFY2(said.startsWith(QStringLiteral("“")) &&
                 said.endsWith(QStringLiteral("” kaydedilemedi. Klasöre yazma iznin olduğundan emin ol.")),
             qPrintable(said));
    QCOMPARE(tree(folder), QStringList{"Belge.pdf"});
}

void TestToolWorks::batchCompressMirrorsTheTree()
{
    QTemporaryDir dir;
    const QString root = dir.filePath("toplu");
    scanOfPhoto(root + "/z.pdf", 1);
    scanOfPhoto(root + "/a/b/x.pdf", 2);
    // The suffix in capitals has to be found as a source and kept in the result's name.
    textPdf(root + "/Y.PDF", {"Y"});
    // Stands for a result of an earlier run: it is not taken as input, but it has to survive in
    // the results folder.
    textPdf(root + "/Kivora/eski.pdf", {"ESKI"});
    QVERIFY(tools::writeFile(root + "/not.txt", "x"));

    const QString results = ToolSources::resultsRoot(root);
    const JobWork work = ToolWorks::batch(root, results, BatchOp::compress, PDFOps::CompressLevel::balanced);
    // The second round meets the results of the first and has to number its own instead of
    // replacing them.
    for (int round = 0; round < 2; ++round) {
        const QStringList sources = ToolSources::pdfs(root, true);
        QCOMPARE(sources.size(), 3); // earlier results are never taken again
        // A fresh list for each round, while the work is used again.
        JobList list;
        list.run(sources, work);
        QTRY_VERIFY_WITH_TIMEOUT(list.finished(), 60000);
        for (const auto& row : list.rows()) {
            QVERIFY2(std::holds_alternative<JobList::Done>(row.status), qPrintable(describe(row.status)));
            QVERIFY(tools::qpdfCheck(*row.output));
        }
        // Sources come sorted as a/b/x.pdf, Y.PDF, z.pdf: row 0 is a scan that shrinks, row 1 the
        // text file that cannot.
        QCOMPARE(std::get<JobList::Done>(list.rows()[0].status).message.contains(QStringLiteral(" küçüldü)")), true);
        QVERIFY(std::get<JobList::Done>(list.rows()[1].status).message.startsWith(QStringLiteral("Zaten küçük")));
    }
    // Three sources in two rounds plus eski.pdf make seven. A space sorts before a dot, so "Y
    // 2.PDF" is listed ahead of "Y.PDF".
    QCOMPARE(tree(results),
             QStringList({"Y 2.PDF", "Y.PDF", "a/b/x 2.pdf", "a/b/x.pdf", "eski.pdf", "z 2.pdf", "z.pdf"}));
    // Compressed results are smaller; the text-only one is the source itself.
    QVERIFY(QFileInfo(results + "/z.pdf").size() < QFileInfo(root + "/z.pdf").size());
    // The unnumbered file, from the first round.
    QCOMPARE(tools::readFile(results + "/Y.PDF"), tools::readFile(root + "/Y.PDF"));
}

void TestToolWorks::batchWithoutSubfolders()
{
    QTemporaryDir dir;
    const QString root = dir.filePath("toplu");
    textPdf(root + "/bir.pdf", {"1"});
    textPdf(root + "/alt/iki.pdf", {"2"});
    const QString results = ToolSources::resultsRoot(root);
    const JobWork work = ToolWorks::batch(root, results, BatchOp::compress, PDFOps::CompressLevel::high);
    // The list of sources decides about sub-folders; the work itself just gets one path after
    // another.
    for (const QString& src : ToolSources::pdfs(root, false))
        call(work, src);
    // Results keep the plain name, without a suffix such as "-kucuk", because they have a folder
    // of their own.
    QCOMPARE(tree(results), QStringList{"bir.pdf"});
}

void TestToolWorks::batchRecognize()
{
    QTemporaryDir dir;
    const QString root = dir.filePath("toplu");
    scanOfText(root + "/alt/tarama.pdf", {"Toplu tanima denemesi"});
    QList<double> progress;
    // The path below the root is repeated below the results folder, so "alt/tarama.pdf" becomes
    // "Kivora/alt/tarama.pdf". The row text is shorter than that of recognize(), without the count
    // of pages that had text.
    const auto [text, output] = call(
        ToolWorks::batch(root, ToolSources::resultsRoot(root), BatchOp::recognize, PDFOps::CompressLevel::balanced),
        root + "/alt/tarama.pdf", &progress);
    QCOMPARE(text, QStringLiteral("1 sayfa tanındı"));
    QCOMPARE(output, std::optional<QString>(root + "/Kivora/alt/tarama.pdf"));
    QVERIFY(tools::pdftotext(*output).contains(QStringLiteral("Toplu")));
    QCOMPARE(progress.last(), 1.0);
}

// Child process: a recognition of several pages through a job list; the
// application quits once the first page is done.
static int quitChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The variable is both the switch that main() looks for and the path of the scan.
    const QString scan = qEnvironmentVariable("TOOLWORKS_QUIT_CHILD");
    JobList list;
    QObject::connect(&list, &JobList::rowChanged, &app, [&](int i) {
        // Null when the row is not running, for example while it waits or once it is done.
        const auto* r = std::get_if<JobList::Running>(&list.rows()[i].status);
        // Progress above 0 means that part of the scan is done, and with 12 pages most of the work
        // is still ahead.
        if (r && r->progress > 0)
            QCoreApplication::exit(0);
    });
    list.run({scan}, ToolWorks::recognize());
    const int rc = app.exec();
    // Code 0 needs both a normal quit and no worker left once the event loop has ended. Anything
    // else gives 3, which cannot be mistaken for the 1 of a leak check.
    return rc == 0 && JobList::activeWorkers() == 0 ? 0 : 3;
}

void TestToolWorks::quittingDuringRecognitionWritesNothing()
{
    QTemporaryDir dir;
    // Enough pages for the quit to arrive long before the recognition could finish by itself.
    const QString scan = scanOfText(dir.filePath("uzun.pdf"), {"Uzun bir tarama", "Sayfa sayfa"}, 12);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TOOLWORKS_QUIT_CHILD"), scan);
    // The child quits in the middle of recognising on purpose; in a
    // sanitizer build the leak check at its exit sometimes counts what the
    // recognition engine still held then (and ends with 1). What it leaves
    // on disk is what this test is about, so that check stays off here.
    const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    // Options already set are kept: the new one is added after a colon, where it also overrides an
    // earlier detect_leaks.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               asan.isEmpty() ? QStringLiteral("detect_leaks=0") : asan + QStringLiteral(":detect_leaks=0"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(300000));
    // Checked first, because the exit code means nothing after a crash.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // Neither a result nor a temporary file is left beside the source.
    QCOMPARE(tree(dir.path()), QStringList{"uzun.pdf"});
}

int main(int argc, char** argv)
{
    // The child modes are settled before the tests' QApplication is made, as each of them makes
    // its own application object.
    if (qEnvironmentVariableIsSet("TOOLWORKS_QUIT_CHILD"))
        return quitChild(argc, argv);
    // "--unwritable-work <work> <source>": runs the work and prints what
    // it failed with (exit 0), or exits 1 when it did not fail.
    if (argc == 4 && QByteArray(argv[1]) == unwritableFlag) {
        // No window is needed for this, so the child gets by without a display.
        QCoreApplication app(argc, argv);
        const auto [work, item] = workFor(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        const QString said = failure(work, item);
        // UTF-8 whatever the child's locale is, as the parent decodes it that way.
        std::printf("%s\n", said.toUtf8().constData());
        // Turned round on purpose: a work that succeeds in a read-only folder is the failure here.
        return said == QStringLiteral("(no error)") ? 1 : 0;
    }
    QApplication app(argc, argv);
    TestToolWorks test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_toolworks.moc"

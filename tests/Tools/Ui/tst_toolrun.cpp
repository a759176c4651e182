// Running every tool from its window with scripted panels and prompts: the
// rows handed to the job list, the names offered and used, the results as
// the PDF tools read them (pdfinfo, pdftotext, pdfimages, pdftoppm, qpdf),
// the errors shown in the window, the tools that act on the open document
// (recognition, watermark, find and black-out), and the notice that pending
// black-out marks are not in an export.
#include "ToolWindowSupport.h"

#include "Tools/Ui/Controls.h"

#include "Tools/Core/CompressSettings.h"
#include "Tools/Core/JobList.h"
#include "Tools/Core/ToolWorks.h"

#include "Document/DocModel.h"
#include "Operations/PDFOps.h"
#include "Platform/Defaults/Defaults.h"

#include "support/Fixtures.h"
#include "support/Isolation.h"
#include "support/Screens.h"
#include "support/Tools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QSpinBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace toolwin;

namespace {

// In milliseconds, so two minutes. It is only a ceiling: the QTRY macros poll and go on as soon as
// their condition holds, so a passing test does not wait this long.
constexpr int jobTimeout = 120000;

// The photo-like pictures of these tests.
QImage photo(int w, int h) { return fixtures::photo(w, h, 7); }

// Creates the parent folder first, so a caller may name a path in a folder that does not exist
// yet, as compressTheDocument() does with "Kayitli". Returns the path when the file was written
// and an empty string when it was not.
QString scanPdf(const QString& path, const QList<QImage>& pages, int dpi)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return tools::writeFile(path, fixtures::imagePdf(pages, dpi)) ? path : QString();
}

int pageCount(const QString& pdf) { return int(tools::pageSizes(pdf).size()); }

// Walks the folder recursively and takes in hidden files, so a leftover of any name would show up
// when a test compares the whole list. Paths are relative to the folder, for example
// "2024/Ocak/b.PDF".
QStringList filesIn(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    // The directory iterator promises no order. Sorting is case-sensitive by character code, and
    // expected lists have to be written the same way: digits before letters, "2024/..." before
    // "a.pdf".
    out.sort();
    return out;
}

// For a row that is not Done, the current status comes back as text instead of a failed variant
// access, so the comparison in the test fails with the real status, including a job's error, in
// its output.
QString doneText(const JobList::Row& row)
{
    if (const auto* d = std::get_if<JobList::Done>(&row.status))
        return d->message;
    return QStringLiteral("(not done: %1)").arg(describe(row.status));
}

// The counterpart of doneText() for rows that are expected to fail; a row that succeeded by
// mistake is described in the comparison's output.
QString failedText(const JobList::Row& row)
{
    if (const auto* f = std::get_if<JobList::Failed>(&row.status))
        return f->message;
    return QStringLiteral("(not failed: %1)").arg(describe(row.status));
}

// Draws the first page only and returns it as an image held in memory. The picture goes through a
// file with a fixed name in the given folder, so two renders in the same folder have to run one
// after the other.
QImage render(const QString& pdf, int dpi, const QString& folder, const QString& password = {})
{
    const QString prefix = QDir(folder).filePath(QStringLiteral("render"));
    // With -singlefile pdftoppm adds no page number to the name, which is why the result can be
    // opened as the prefix plus ".png".
    QStringList args{"-r", QString::number(dpi), "-png", "-f", "1", "-l", "1", "-singlefile"};
    if (!password.isEmpty())
        args << "-upw" << password;
    tools::run(QStringLiteral("pdftoppm"), args << pdf << prefix);
    QImage image(prefix + QStringLiteral(".png"));
    // Removed at once, so that the next render cannot load this picture by mistake and the folder
    // holds no extra file.
    QFile::remove(prefix + QStringLiteral(".png"));
    return image;
}

// Counts the reddish pixels in the 40 by 40 block at the middle of the page, so the result lies
// between 0 and 1600. The page must be larger than the block: A4 at 30 dpi is about 248 by 351
// pixels, which leaves room.
int reddishCentre(const QImage& page)
{
    int reddish = 0;
    const QRect centre(page.width() / 2 - 20, page.height() / 2 - 20, 40, 40);
    // QRect's bottom() and right() are the last row and column inside the rectangle, top + 39 and
    // left + 39 here, so "<=" visits exactly 40 of each.
    for (int y = centre.top(); y <= centre.bottom(); ++y)
        for (int x = centre.left(); x <= centre.right(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // Red has to lead both other channels by more than 40. (200, 150, 150) counts, (200,
            // 170, 150) does not, and white, grey and black never do because their channels are
            // equal.
            if (c.red() > c.green() + 40 && c.red() > c.blue() + 40)
                ++reddish;
        }
    return reddish;
}

// Records a widget's enabled state each time it changes.
struct EnabledChanges : QObject {
    // Neither pointer is owned. The widget and the list must both outlive this object, since the
    // destructor still calls the widget; merge() declares it after both, so it is destroyed before
    // them.
    QWidget* widget;
    QList<bool>* states;
    EnabledChanges(QWidget* w, QList<bool>* out) : widget(w), states(out) { w->installEventFilter(this); }
    ~EnabledChanges() override { widget->removeEventFilter(this); }
    // Qt sends EnabledChange after the state has changed, so isEnabled() already gives the new
    // value. Returning false lets the event go on to the widget, which still needs it to repaint.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == widget && e->type() == QEvent::EnabledChange)
            states->append(widget->isEnabled());
        return false;
    }
};

// The first page's text of a file that may need a password.
QString firstPageText(const QString& pdf, const QString& password)
{
    // The "-" makes pdftotext write to standard output, so no file is left in the test's folder.
    // The password is passed as the user password.
    return QString::fromUtf8(tools::run("pdftotext", {"-upw", password, "-f", "1", "-l", "1", pdf, "-"}).out);
}

// Runs the tool as a press of its run button would.
void press(ToolPanel* p)
{
    // The click runs the panel's handler before it returns. Prompts shown, errors set and rows
    // added by the press can therefore be checked on the very next line; only the job's result has
    // to be waited for.
    auto* run = part<QPushButton>(p, "run");
    // A click on a disabled button does nothing, so this check reports the cause rather than a
    // later timeout. A failed check inside a helper marks the test as failed but returns from the
    // helper only; the calling test goes on.
    QVERIFY2(run->isEnabled(), qPrintable(p->runTitle()));
    run->click();
}

} // namespace

// Qt Test runs each private slot as a test, with init() and cleanup() around every one and around
// every data row. Slots ending in _data supply the rows for the slot of the same name. The
// temporary folder lives as long as the object, so files of one test are still there for the next;
// tests with several rows give each row a folder of its own.
class TestToolRun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void merge();
    void mergeWithTheDocument();
    void split();
    void splitErrors_data();
    void splitErrors();
    void splitTheDocumentAsItWasAtThePress();
    void compress();
    void compressTheDocument();
    void imagesToPDF();
    void pdfToImages();
    void recognize();
    void protect_data();
    void protect();
    void protectPasswordLimits_data();
    void protectPasswordLimits();
    void protectLockedSource();
    void unlock();
    void watermark();
    void documentTools();
    void lockedOpenDocument_data();
    void lockedOpenDocument();
    void findAndBlackOut();
    void pendingMarksNotice_data();
    void pendingMarksNotice();
    void batch();

private:
    QDir dir() const { return QDir(m_dir.path()); }
    QTemporaryDir m_dir;
    // m_scoped is built on a raw pointer to m_prompts and must never outlive it. Members are
    // destroyed in reverse order, so keep m_prompts declared first.
    std::unique_ptr<ToolPrompts> m_prompts;
    std::unique_ptr<ScopedPrompts> m_scoped;
};

// Code that formats with a default-constructed QLocale gives the same text on every machine. It is
// set once, before the first window is created.
void TestToolRun::initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

void TestToolRun::init()
{
    // The stored compression settings outlive a window, and compress() changes both of them.
    // Without this reset the other tests would depend on which ones ran before them.
    Defaults::shared().remove(CompressSettings::levelKey);
    Defaults::shared().remove(CompressSettings::grayKey);
    // A new prompt script for each test and each data row: the recorded names, folders and
    // password requests start out empty, and no answer is set. A save panel without an answer
    // counts as cancelled, which several tests use for their first press.
    m_prompts = std::make_unique<ToolPrompts>();
    m_scoped = std::make_unique<ScopedPrompts>(m_prompts.get());
}

void TestToolRun::cleanup()
{
    // The scope goes first, because it still refers to the prompts released on the next line.
    m_scoped.reset();
    m_prompts.reset();
}

void TestToolRun::merge()
{
    // Three, two and one page: the picture becomes a page of its own, which gives the 6 pages
    // expected below.
    const QString a = pagesPdf(dir(), "Rapor.pdf", 3);
    const QString b = docsupport::writeLabelled(dir(), "Ek.pdf", {"EK1", "EK2"});
    QVERIFY(photo(300, 200).save(dir().filePath("foto.png")));
    const QString png = dir().filePath("foto.png");
    ToolWindow w(ToolKind::merge, nullptr, {a, b, png}, {});
    w.show();
    ToolPanel* p = w.panel();

    // A cancelled panel changes nothing.
    press(p);
    // The name offered comes from the first file in the list, not from the picture or the number
    // of files.
    QCOMPARE(m_prompts->savedNames, QStringList{"Rapor-birlesik.pdf"});
    // The panel opens beside the first file, not where Kivora was started.
    QCOMPARE(m_prompts->savedFolders, QStringList{QFileInfo(a).absolutePath()});
    // Cancelling is not a failure, so there is neither a row nor an error text, and the job list
    // stays hidden.
    QVERIFY(p->jobs().rows().isEmpty());
    QVERIFY(!p->state().error);
    QVERIFY(!shows(p, "jobs"));

    const QString out = dir().filePath("cikti/Birlesik belge.pdf");
    QDir().mkpath(dir().filePath("cikti"));
    m_prompts->saveAnswer = out;
    // The run button's states from the press on: off while the job runs
    // (the view's refresh comes before the worker's result), on after it.
    QList<bool> runStates;
    auto* run = part<QPushButton>(p, "run");
    EnabledChanges watch(run, &runStates);
    press(p);
    // The row is there as soon as the press returns, before the worker has reported anything. Its
    // name is that of the file chosen in the panel, not of a source.
    QCOMPARE(p->jobs().rows().size(), 1);
    QCOMPARE(p->jobs().rows().first().name, QStringLiteral("Birlesik belge.pdf"));
    QTRY_VERIFY_WITH_TIMEOUT(p->jobs().finished(), jobTimeout);
    // A second wait, because the list can report finished before the view has been refreshed and
    // the button switched on again.
    QTRY_VERIFY(run->isEnabled());
    QVERIFY(!runStates.isEmpty());
    // Only the first recorded change is compared. It must be the switch to disabled, whatever
    // further refreshes follow.
    QCOMPARE(runStates.first(), false);
    const JobList::Row row = p->jobs().rows().first();
    // The size in the row is compared with the file on disk, so the text has to tell the size of
    // what was really written.
    QCOMPARE(doneText(row), QStringLiteral("3 dosya, 6 sayfa · ") + ToolWorks::sizeText(QFileInfo(out).size()));
    QCOMPARE(row.output, std::optional<QString>(out));
    QVERIFY(tools::qpdfCheck(out));
    QCOMPARE(pageCount(out), 6);
    QCOMPARE(tools::pdftotext(out, 1, 1).trimmed(), QStringLiteral("Sayfa 1"));
    // The first file fills pages 1 to 3, so page 4 has to be the first page of the second file.
    // This checks the order of the sources, which the page count alone would not.
    QCOMPARE(tools::pdftotext(out, 4, 4).trimmed(), QStringLiteral("EK1"));
    // The window stays open with its rows; the secondary button closes now.
    QVERIFY(shows(p, "jobs"));
    QCOMPARE(part<QPushButton>(p, "secondary")->text(), QStringLiteral("Kapat"));
    QVERIFY(part<QPushButton>(p, "run")->isEnabled());
    screens::save(&w, QStringLiteral("tool-merge-done"));
}

void TestToolRun::mergeWithTheDocument()
{
    // An untitled document with an edit: its copy comes first.
    docsupport::Setup doc({"BELGE1", "BELGE2"});
    // Without a path and with unsaved changes there is no file on disk that holds the document, so
    // the merge has to take its content from the model.
    doc.model->markDirty();
    const QString extra = docsupport::writeLabelled(dir(), "Ek.pdf", {"EK"});
    ToolWindow w(ToolKind::merge, doc.model.get(), {extra}, {});
    w.show();
    ToolPanel* p = w.panel();
    const QString out = dir().filePath("Adsız-birlesik.pdf");
    m_prompts->saveAnswer = out;
    press(p);
    QCOMPARE(m_prompts->savedNames, QStringList{"Adsız-birlesik.pdf"});
    QTRY_VERIFY_WITH_TIMEOUT(p->jobs().finished(), jobTimeout);
    // The first 17 characters are exactly "2 dosya, 3 sayfa " with the trailing blank; the rest of
    // the text is left out of the comparison.
    QCOMPARE(doneText(p->jobs().rows().first()).left(17), QStringLiteral("2 dosya, 3 sayfa "));
    QCOMPARE(tools::pdftotext(out, 1, 1).trimmed(), QStringLiteral("BELGE1"));
    QCOMPARE(tools::pdftotext(out, 3, 3).trimmed(), QStringLiteral("EK"));
}

void TestToolRun::split()
{
    const QString src = pagesPdf(dir(), "Belge.pdf", 5);
    ToolWindow w(ToolKind::split, nullptr, {src}, {});
    w.show();
    ToolPanel* p = w.panel();
    // Each part between commas becomes one file. Page 5 is in neither part and is simply not
    // written; that is not an error.
    type(p, "ranges", QStringLiteral("1-3, 4"));
    press(p);
    QVERIFY(m_prompts->passwordPaths.isEmpty());
    QCOMPARE(p->jobs().rows().size(), 1);
    QCOMPARE(p->jobs().rows().first().name, QStringLiteral("Belge parçaları"));
    QTRY_VERIFY_WITH_TIMEOUT(p->jobs().finished(), jobTimeout);
    const QString folder = dir().filePath("Belge parçaları");
    QCOMPARE(doneText(p->jobs().rows().first()), QStringLiteral("2 dosya oluşturuldu"));
    // For a split the row's output is the folder, not one of the pieces.
    QCOMPARE(p->jobs().rows().first().output, std::optional<QString>(folder));
    QCOMPARE(filesIn(folder), (QStringList{"Belge (1-3).pdf", "Belge (4).pdf"}));
    QCOMPARE(pageCount(QDir(folder).filePath("Belge (1-3).pdf")), 3);
    QCOMPARE(tools::pdftotext(QDir(folder).filePath("Belge (4).pdf")).trimmed(), QStringLiteral("Sayfa 4"));

    // Every two pages; the folder name taken, the next one is free.
    part<ToolControls::Segmented>(p, "splitMode")->button(1)->click();
    // Five pages by twos give 1-2, 3-4 and a last piece with page 5 alone, whose name then carries
    // one number instead of a range.
    p->findChild<QSpinBox*>()->setValue(2);
    press(p);
    // The first row now belongs to the second run. The folder of the first run is neither reused
    // nor overwritten.
    QCOMPARE(p->jobs().rows().first().name, QStringLiteral("Belge parçaları 2"));
    QTRY_VERIFY_WITH_TIMEOUT(p->jobs().finished(), jobTimeout);
    QCOMPARE(filesIn(dir().filePath("Belge parçaları 2")),
             (QStringList{"Belge (1-2).pdf", "Belge (3-4).pdf", "Belge (5).pdf"}));
}

void TestToolRun::splitErrors_data()
{
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<bool>("locked");
    // One entry for each password prompt, in order; std::nullopt stands for a prompt that was
    // cancelled.
    QTest::addColumn<QList<std::optional<QString>>>("answers");
    QTest::addColumn<QString>("error"); // empty: it runs
    using Answers = QList<std::optional<QString>>;
    QTest::newRow("a bad range") << "1-x" << false << Answers{}
                                 << PDFOps::OpError::badRange(QStringLiteral("1-x")).description();
    // The file has three pages. A well-formed range past the end gives the same kind of error as a
    // malformed one, with the range's own text in it.
    QTest::newRow("a range past the end")
        << "9" << false << Answers{} << PDFOps::OpError::badRange(QStringLiteral("9")).description();
    QTest::newRow("locked, prompt cancelled")
        << "1" << true << Answers{std::nullopt} << PDFOps::OpError::locked(QStringLiteral("Gizli.pdf")).description();
    QTest::newRow("locked, wrong password")
        << "1" << true << Answers{QStringLiteral("yanlış")} << PDFOps::OpError::wrongPassword().description();
    QTest::newRow("locked, right password") << "1-2" << true << Answers{QStringLiteral("açıl susam")} << QString();
}

void TestToolRun::splitErrors()
{
    QFETCH(QString, ranges);
    QFETCH(bool, locked);
    QFETCH(QList<std::optional<QString>>, answers);
    QFETCH(QString, error);
    // The row's name becomes its folder, "a bad range" giving "a_bad_range". Each row writes a
    // file with the same name and later compares the whole folder, so a shared one would mix their
    // results.
    const QDir here(dir().filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_')));
    QDir().mkpath(here.path());
    const QString src = pagesPdf(here, "Gizli.pdf", 3, locked ? QStringLiteral("açıl susam") : QString());
    m_prompts->passwords = answers;
    ToolWindow w(ToolKind::split, nullptr, {src}, {});
    w.show();
    ToolPanel* p = w.panel();
    type(p, "ranges", ranges);
    press(p);
    // A locked file: asked once, never again.
    QCOMPARE(m_prompts->passwordPaths, locked ? QStringList{src} : QStringList{});
    // The single request is marked as a first try, not as a repeat after a wrong password. A wrong
    // answer ends the run with an error in the window instead of opening the prompt again.
    QCOMPARE(m_prompts->passwordWrong, locked ? QList<bool>{false} : QList<bool>{});
    if (error.isEmpty()) {
        QVERIFY(!p->state().error);
        QTRY_VERIFY_WITH_TIMEOUT(p->jobs().finished(), jobTimeout);
        // Pages 1 and 2 form one range and so one file; page 3 is left out.
        QCOMPARE(filesIn(here.filePath("Gizli parçaları")), QStringList{"Gizli (1-2).pdf"});
        // The pieces carry no password.
        QCOMPARE(tools::run("qpdf", {"--requires-password", here.filePath("Gizli parçaları/Gizli (1-2).pdf")}).exitCode,
                 2);
        return;
    }
    QCOMPARE(p->state().error, std::optional<QString>(error));
    QVERIFY(shows(p, "error"));
    QCOMPARE(part<QLabel>(p, "error")->text(), error);
    // These errors are found before a job is made, so they appear in the window's error line and
    // never as a failed row.
    QVERIFY(p->jobs().rows().isEmpty());
    // Only the source is in the folder: a refused run has written no piece.
    QCOMPARE(filesIn(here.path()), QStringList{"Gizli.pdf"});
    // The next press starts from a cleared error line.
    m_prompts->passwords = {QStringLiteral("açıl susam")};
    // Range and password are both valid now, so whichever of the two stopped the first press, this
    // one has to run. For the rows without a lock the password is not needed.
    type(p, "ranges", QStringLiteral("1"));
    press(p);
    QVERIFY(!p->state().error);
    QVERIFY(!shows(p, "error"));
    QTRY_VERIFY_WITH_TIMEOUT(p->jobs().finished(), jobTimeout);
}

void TestToolRun::splitTheDocumentAsItWasAtThePress()
{
    docsupport::Setup doc({"A", "B", "C", "D"}, dir().filePath("Sunum.pdf"));
    ToolWindow w(ToolKind::split, doc.model.get(), {}, {});
    w.show();
    ToolPanel* p = w.panel();
    // Sets the state directly instead of going through the controls. Mode 1 is the "every N pages"
    // choice, the same as button 1 of the segmented control in split().
    p->edit([](ToolState& s) {
        s.splitMode = 1;
        s.everyN = 2;
    });
    press(p);
    // Edits after the press do not reach the job.
    doc.model->deletePages({0, 1});
    QTRY_VERIFY_WITH_TIMEOUT(p->jobs().finished(), jobTimeout);
    const QString folder = dir().filePath("Sunum parçaları");
    QCOMPARE(filesIn(folder), (QStringList{"Sunum (1-2).pdf", "Sunum (3-4).pdf"}));
    // Pages A and B were deleted right after the press. A job that read the live document would
    // have only C and D left, giving a single piece that begins with C; finding "A" shows that it
    // worked on the content taken at the press.
    QCOMPARE(tools::pdftotext(QDir(folder).filePath("Sunum (1-2).pdf"), 1, 1).trimmed(), QStringLiteral("A"));
}

void TestToolRun::compress()
{
    const QString scan = scanPdf(dir().filePath("Tarama.pdf"), {photo(1200, 1200)}, 300);
    const QString text = pagesPdf(dir(), "Metin.pdf", 2);
    // Written before the window exists and with no control touched, so the run can only get this
    // level from the stored settings.
    Defaults::shared().setValue(CompressSettings::levelKey, QStringLiteral("small"));
    ToolWindow w(ToolKind::compress, nullptr, {scan, text}, {});
    w.show();
    ToolPanel* p = w.panel();
    press(p);
    // Compression makes one row for each file, in the order of the sources, unlike merge, which
    // makes a single row for all of them.
    QCOMPARE(p->jobs().rows().size(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(p->jobs().finished(), jobTimeout);
    const QString small = dir().filePath("Tarama-kucuk.pdf");
    const QString kept = dir().filePath("Metin-kucuk.pdf");
    QCOMPARE(p->jobs().rows().at(0).output, std::optional<QString>(small));
    QCOMPARE(p->jobs().rows().at(1).output, std::optional<QString>(kept));
    QVERIFY(QFileInfo(small).size() < QFileInfo(scan).size());
    // The expected text is built by the same function as the row's, from sizes measured on disk.
    // This checks the numbers and the choice of text, not the wording itself.
    PDFOps::CompressResult r{QFileInfo(scan).size(), QFileInfo(small).size(), small, false};
    QCOMPARE(doneText(p->jobs().rows().at(0)), ToolWorks::compressText(r));
    // The level stored ("small"): pictures at about 120 ppi, as JPEG.
    const QList<tools::ListedImage> images = tools::listImages(small);
    QCOMPARE(images.size(), 1);
    QCOMPARE(images.first().enc, QStringLiteral("jpeg"));
    // Pictures have whole pixels and the scaled size is rounded, so the resolution is allowed to
    // be 3 ppi off.
    QVERIFY2(std::abs(images.first().xppi - 120) <= 3, qPrintable(QString::number(images.first().xppi)));
    QVERIFY(tools::qpdfCheck(small));
    // The text file's row tells what became of it: kept as it was, or
    // smaller.
    QVERIFY(tools::qpdfCheck(kept));
    // Whether a small text file can be made smaller is not fixed here. Comparing the bytes tells
    // which case happened, and the flag passed on then selects the text that the row must show.
    const bool same = tools::readFile(kept) == tools::readFile(text);
    const PDFOps::CompressResult r2{QFileInfo(text).size(), QFileInfo(kept).size(), kept, same};
    QCOMPARE(doneText(p->jobs().rows().at(1)), ToolWorks::compressText(r2));
    QCOMPARE(tools::pdftotext(kept, 2, 2).trimmed(), QStringLiteral("Sayfa 2"));
    // The grey switch, stored, reaches the next run.
    part<QCheckBox>(p, "gray")->click();
    press(p);
    QTRY_VERIFY_WITH_TIMEOUT(p->jobs().finished(), jobTimeout);
    // "Tarama-kucuk.pdf" exists from the first run, so the second result gets a number instead of
    // replacing it.
    const QString grey = dir().filePath("Tarama-kucuk 2.pdf");
    QCOMPARE(p->jobs().rows().at(0).output, std::optional<QString>(grey));
    // value(0) gives a default entry when no image is listed, so an empty list fails the
    // comparison instead of reading out of range.
    QCOMPARE(tools::listImages(grey).value(0).color, QStringLiteral("gray"));
}

void TestToolRun::compressTheDocument()
{
    // Saved and unchanged: its own file, the result beside it.
    const QString path = scanPdf(dir().filePath("Kayitli/Dilekçe.pdf"), {photo(900, 900)}, 300);
    docsupport::Setup saved({"X"}, path);
    // Puts the scan loaded from the path in place of the setup's one-page document, so that the
    // model and the file at its path have the same content.
    saved.model->setDoc(PDFOps::load(path));
    {
        ToolWindow w(ToolKind::compress, saved.model.get(), {}, {});
        w.show();
        press(w.panel());
        QCOMPARE(w.panel()->jobs().rows().first().name, QStringLiteral("Dilekçe.pdf"));
        QTRY_VERIFY_WITH_TIMEOUT(w.panel()->jobs().finished(), jobTimeout);
        QCOMPARE(w.panel()->jobs().rows().first().output,
                 std::optional<QString>(dir().filePath("Kayitli/Dilekçe-kucuk.pdf")));
    }
    // Never saved: a copy in a private folder, the result beside the copy.
    docsupport::Setup untitled({"Y"});
    // The same content as before, but in a model without a path. The only difference left is where
    // the result goes.
    untitled.model->setDoc(PDFOps::load(path));
    untitled.model->markDirty();
    ToolWindow w(ToolKind::compress, untitled.model.get(), {}, {});
    w.show();
    press(w.panel());
    QTRY_VERIFY_WITH_TIMEOUT(w.panel()->jobs().finished(), jobTimeout);
    const std::optional<QString> out = w.panel()->jobs().rows().first().output;
    // Checked before the value is used below, since a failed job has no output path.
    QVERIFY(out);
    QCOMPARE(QFileInfo(*out).fileName(), QStringLiteral("Adsız-kucuk.pdf"));
    // The test folder would be the wrong place: the document has never been saved, so there is no
    // folder "beside" it, even though its pages came from a file in here.
    QVERIFY(!out->startsWith(dir().path()));
    QVERIFY(tools::qpdfCheck(*out));
}

void TestToolRun::imagesToPDF()
{
    const QString wide = dir().filePath("Manzara.png");
    // One picture wider than tall and one taller than wide, so that both page orientations are
    // covered below.
    QVERIFY(photo(600, 400).save(wide));
    const QString tall = dir().filePath("Portre.jpg");
    QVERIFY(photo(300, 450).save(tall));
    ToolWindow w(ToolKind::imagesToPDF, nullptr, {wide, tall}, {});
    w.show();
    ToolPanel* p = w.panel();
    press(p); // cancelled
    QCOMPARE(m_prompts->savedNames, QStringList{"Manzara.pdf"});
    QCOMPARE(m_prompts->savedFolders, QStringList{QFileInfo(wide).absolutePath()});
    QVERIFY(p->jobs().rows().isEmpty());
    const QString out = dir().filePath("Albüm.pdf");
    m_prompts->saveAnswer = out;
    press(p);
    QTRY_VERIFY_WITH_TIMEOUT(p->jobs().finished(), jobTimeout);
    QCOMPARE(doneText(p->jobs().rows().first()),
             QStringLiteral("2 resim · ") + ToolWorks::sizeText(QFileInfo(out).size()));
    const QList<QSizeF> sizes = tools::pageSizes(out);
    QCOMPARE(sizes.size(), 2);
    // A4 is about 595.28 by 841.89 points, compared here after rounding. The page is turned to
    // suit its picture: 600 by 400 gets the wide form, 300 by 450 the tall one.
    QCOMPARE(sizes[0].toSize(), QSize(842, 595));
    QCOMPARE(sizes[1].toSize(), QSize(595, 842));
    // Without A4 each page takes its picture's own size.
    part<QCheckBox>(p, "a4")->click();
    const QString own = dir().filePath("Albüm kendi.pdf");
    m_prompts->saveAnswer = own;
    press(p);
    QTRY_VERIFY_WITH_TIMEOUT(p->jobs().finished(), jobTimeout);
    QVERIFY(tools::pageSizes(own).value(0).toSize() != QSize(842, 595));
    // No picture chosen: the name offered is "Resimler.pdf".
    ToolPanel empty(ToolKind::imagesToPDF, nullptr, {}, {});
    docsupport::Setup doc;
    ToolPanel onDoc(ToolKind::imagesToPDF, doc.model.get(), {}, {});
    // Without an answer the panel is cancelled again, as only the offered name matters here. The
    // list still holds the names from the earlier presses, hence the look at the last one.
    m_prompts->saveAnswer.reset();
    press(&onDoc);
    QCOMPARE(m_prompts->savedNames.last(), QStringLiteral("Resimler.pdf"));
}

void TestToolRun::pdfToImages()
{
    const QString src = pagesPdf(dir(), "Broşür.pdf", 3);
    ToolWindow w(ToolKind::pdfToImages, nullptr, {src}, {});
    w.show();
    ToolPanel* p = w.panel();
    auto* dpi = part<QComboBox>(p, "dpi");
    dpi->setCurrentIndex(0);
    // Changing the index from code does not emit activated(), which Qt sends only for a choice
    // made by the user. The signal is sent by hand so that the panel's handler runs.
    emit dpi->activated(0);
    QCOMPARE(p->state().dpi, 72.0);
    press(p);
    QTRY_VERIFY_WITH_TIMEOUT(p->jobs().finished(), jobTimeout);
    const QString folder = dir().filePath("Broşür resimleri");
    QCOMPARE(doneText(p->jobs().rows().first()), QStringLiteral("3 resim"));
    QCOMPARE(p->jobs().rows().first().output, std::optional<QString>(folder));
    QCOMPARE(filesIn(folder), (QStringList{"Broşür-1.png", "Broşür-2.png", "Broşür-3.png"}));
    // At 72 dpi one pixel is one point, so the picture is as large as the A4 page in points.
    QCOMPARE(QImage(QDir(folder).filePath("Broşür-1.png")).size(), QSize(595, 842));

    // On the document: one folder named after it, in the document's folder.
    docsupport::Setup doc({"A", "B"}, dir().filePath("Kılavuz.pdf"));
    ToolWindow w2(ToolKind::pdfToImages, doc.model.get(), {}, {});
    w2.show();
    ToolPanel* p2 = w2.panel();
    part<ToolControls::Segmented>(p2, "imgFormat")->button(1)->click();
    press(p2);
    QCOMPARE(p2->jobs().rows().first().name, QStringLiteral("Kılavuz resimleri"));
    QTRY_VERIFY_WITH_TIMEOUT(p2->jobs().finished(), jobTimeout);
    QCOMPARE(filesIn(dir().filePath("Kılavuz resimleri")), (QStringList{"Kılavuz-1.jpg", "Kılavuz-2.jpg"}));
    // The resolution was not touched in this second window. A4 at 150 dpi is 595.28 / 72 * 150,
    // about 1240, by 1754 pixels, so the 72 chosen in the first window has not carried over.
    QCOMPARE(QImage(dir().filePath("Kılavuz resimleri/Kılavuz-1.jpg")).size(), QSize(1240, 1754));
}

void TestToolRun::recognize()
{
    const QImage page = fixtures::textImage({"Merhaba dünya", "Kivora belgesi"}, 200, QSize(320, 110));
    // The page is nothing but a picture, so any text read from the result must have come from
    // recognition.
    const QString scan = scanPdf(dir().filePath("Tarama.pdf"), {page}, 200);
    const QString locked = pagesPdf(dir(), "Kilitli.pdf", 1, QStringLiteral("x"));
    ToolWindow w(ToolKind::ocr, nullptr, {scan, locked}, {});
    w.show();
    ToolPanel* p = w.panel();
    press(p);
    QTRY_VERIFY_WITH_TIMEOUT(p->jobs().finished(), jobTimeout);
    const QString out = dir().filePath("Tarama-ocr.pdf");
    QCOMPARE(p->jobs().rows().at(0).output, std::optional<QString>(out));
    QCOMPARE(doneText(p->jobs().rows().at(0)), QStringLiteral("1 sayfa tanındı, 0 sayfada zaten metin vardı"));
    const QString text = tools::pdftotext(out);
    // Looks for one word from each line instead of the full lines, which leaves room for small
    // differences in how the recognition spaces or reads the rest.
    QVERIFY2(text.contains(QStringLiteral("Merhaba")) && text.contains(QStringLiteral("Kivora")), qPrintable(text));
    // A locked file fails its row; no password is asked.
    QCOMPARE(failedText(p->jobs().rows().at(1)), PDFOps::OpError::locked(QStringLiteral("Kilitli.pdf")).description());
    QVERIFY(m_prompts->passwordPaths.isEmpty());
}

void TestToolRun::protect_data()
{
    QTest::addColumn<QString>("pw1");
    QTest::addColumn<QString>("pw2");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<bool>("print");
    QTest::addColumn<bool>("copy");
    // The blank at the end is part of the password. The last check in protect() relies on it to
    // show that the text is not trimmed.
    QTest::newRow("print, no copy") << "çok gizli "
                                    << "çok gizli "
                                    << "" << true << false;
    QTest::newRow("copy, an owner") << "şifre"
                                    << "şifre"
                                    << "sahip" << false << true;
    // Typed composed once and decomposed once: the same password, kept as
    // it was typed first.
    QTest::newRow("decomposed and composed")
        << QStringLiteral("c\u0327ay") << QStringLiteral("\u00E7ay") << "" << true << true;
}

void TestToolRun::protect()
{
    QFETCH(QString, pw1);
    QFETCH(QString, pw2);
    QFETCH(QString, owner);
    QFETCH(bool, print);
    QFETCH(bool, copy);
    const QDir here(dir().filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_')));
    QDir().mkpath(here.path());
    const QString src = pagesPdf(here, "Sözleşme.pdf", 2);
    ToolWindow w(ToolKind::protect, nullptr, {src}, {});
    w.show();
    ToolPanel* p = w.panel();
    type(p, "pw1", pw1);
    type(p, "pw2", pw2);
    if (!owner.isEmpty())
        type(p, "ownerPw", owner);
    // A click toggles the box, so it is made only when the state differs from the wanted one. The
    // test then works whatever the boxes' starting state is.
    if (part<QCheckBox>(p, "allowPrint")->isChecked() != print)
        part<QCheckBox>(p, "allowPrint")->click();
    if (part<QCheckBox>(p, "allowCopy")->isChecked() != copy)
        part<QCheckBox>(p, "allowCopy")->click();
    press(p);
    QCOMPARE(m_prompts->savedNames, QStringList{"Sözleşme-sifreli.pdf"});
    QCOMPARE(m_prompts->savedFolders.size(), 1);
    QVERIFY(!m_prompts->savedFolders.first().isEmpty()); // beside the source
    QVERIFY(p->jobs().rows().isEmpty());                 // cancelled
    const QString out = here.filePath("Sözleşme-sifreli.pdf");
    m_prompts->saveAnswer = out;
    press(p);
    QTRY_VERIFY_WITH_TIMEOUT(p->jobs().finished(), jobTimeout);
    QCOMPARE(doneText(p->jobs().rows().first()), QStringLiteral("Parola kondu"));
    // With --requires-password qpdf exits with 0 when a password is needed to open the file and
    // with 2 when the file is not encrypted at all, which is the value the split and unlock tests
    // expect.
    QCOMPARE(tools::run("qpdf", {"--requires-password", out}).exitCode, 0);
    // Opened with the first of the two typed passwords, because that is the form the file has to
    // keep when the second was typed in another composition.
    const QString info = QString::fromUtf8(tools::run("qpdf", {"--show-encryption", "--password=" + pw1, out}).out);
    // Turns a row's flag into qpdf's own wording, so one list of expected lines serves every
    // combination of the two permissions.
    const auto allowed = [](bool yes) { return yes ? QStringLiteral("allowed") : QStringLiteral("not allowed"); };
    for (const QString& line :
         {QStringLiteral("R = 6"), QStringLiteral("Supplied password is user password"),
          QStringLiteral("file encryption method: AESv3"), QStringLiteral("extract for any purpose: ") + allowed(copy),
          QStringLiteral("print high resolution: ") + allowed(print), QStringLiteral("modify other: not allowed")})
        QVERIFY2(info.contains(line + QLatin1Char('\n')), qPrintable(line + QStringLiteral("\n---\n") + info));
    if (!owner.isEmpty())
        QVERIFY(QString::fromUtf8(tools::run("qpdf", {"--show-encryption", "--password=" + owner, out}).out)
                    .contains("Supplied password is owner password"));
    // As typed first: the composed form of a decomposed password is
    // another password to the file.
    const QString composed = pw1.normalized(QString::NormalizationForm_C);
    // Runs only when composing changes the password. "c" followed by U+0327 is three bytes in
    // UTF-8 and U+00E7 is two, so the file sees two different passwords although they look alike
    // on screen.
    if (composed != pw1)
        QVERIFY(!QString::fromUtf8(tools::run("qpdf", {"--show-encryption", "--password=" + composed, out}).out)
                     .contains("Supplied password"));
    // Not trimmed: without the trailing blank it does not open.
    if (pw1.endsWith(QLatin1Char(' ')))
        QVERIFY(!QString::fromUtf8(tools::run("qpdf", {"--show-encryption", "--password=" + pw1.trimmed(), out}).out)
                     .contains("Supplied password"));
}

void TestToolRun::protectPasswordLimits_data()
{
    QTest::addColumn<int>("bytes"); // of the password, in UTF-8
    QTest::addColumn<bool>("ownerGiven");
    QTest::addColumn<QString>("error"); // empty: it runs
    // The %1 takes the limit. PDF's AES-256 encryption uses at most 127 bytes of the UTF-8
    // password; the rows sit right at that edge, 127 running and 128 refused, with and without an
    // owner password.
    const QString tooLong = QStringLiteral("Parola çok uzun: en çok %1 bayt olabilir (ç, ğ, ş gibi harfler ikişer bayt "
                                           "sayılır).");
    QTest::newRow("127 with an owner") << 127 << true << QString();
    QTest::newRow("128 with an owner") << 128 << true << tooLong.arg(127);
    QTest::newRow("127 without an owner") << 127 << false << QString();
    QTest::newRow("128 without an owner") << 128 << false << tooLong.arg(127);
}

void TestToolRun::protectPasswordLimits()
{
    QFETCH(int, bytes);
    QFETCH(bool, ownerGiven);
    QFETCH(QString, error);
    // Two-byte letters count twice: "ş" × n, and "a" for an odd count.
    QString password = QString(bytes / 2, QChar(0x015F));
    // "ş" takes two bytes. 127 / 2 gives 63 letters, 126 bytes, and the "a" makes 127; for 128 the
    // 64 letters are enough. Counted in characters, both would be far below the limit.
    if (bytes % 2)
        password += QLatin1Char('a');
    QCOMPARE(password.toUtf8().size(), bytes);
    // The flag is put in as a number, for example "limit-127-1", so the four rows get four
    // folders.
    const QDir here(dir().filePath(QStringLiteral("limit-%1-%2").arg(bytes).arg(ownerGiven)));
    QDir().mkpath(here.path());
    const QString src = pagesPdf(here, "Uzun.pdf", 1);
    ToolPanel p(ToolKind::protect, nullptr, {src}, {});
    p.edit([&](ToolState& s) {
        s.pw1 = s.pw2 = password;
        s.ownerPw = ownerGiven ? QStringLiteral("sahip") : QString();
    });
    const QString out = here.filePath("Uzun-sifreli.pdf");
    m_prompts->saveAnswer = out;
    press(&p);
    if (!error.isEmpty()) {
        QCOMPARE(p.state().error, std::optional<QString>(error));
        QVERIFY(p.jobs().rows().isEmpty());
        // An answer was ready, yet no name was offered: the length is checked before the save
        // panel opens, so nobody picks a file for a run that cannot start.
        QVERIFY(m_prompts->savedNames.isEmpty());
        return;
    }
    QVERIFY(!p.state().error);
    QTRY_VERIFY_WITH_TIMEOUT(p.jobs().finished(), jobTimeout);
    QCOMPARE(doneText(p.jobs().rows().first()), QStringLiteral("Parola kondu"));
    // The whole password opens it, a shorter one does not.
    QVERIFY(QString::fromUtf8(tools::run("qpdf", {"--show-encryption", "--password=" + password, out}).out)
                .contains("Supplied password is user password"));
    // Dropping the last character leaves 126 bytes. If that still opened the file, the password
    // would have been cut short on its way in.
    QVERIFY(!QString::fromUtf8(tools::run("qpdf", {"--show-encryption", "--password=" + password.chopped(1), out}).out)
                 .contains("Supplied password is user password"));
}

void TestToolRun::protectLockedSource()
{
    const QString src = pagesPdf(dir(), "Kasa.pdf", 2, QStringLiteral("eski"));
    ToolPanel p(ToolKind::protect, nullptr, {src}, {});
    // These are the new passwords only. The one that opens the source has to come from the prompt.
    p.edit([](ToolState& s) { s.pw1 = s.pw2 = QStringLiteral("yeni"); });
    // Cancelled prompt: the locked text.
    press(&p);
    QCOMPARE(m_prompts->passwordPaths, QStringList{src});
    QCOMPARE(p.state().error,
             std::optional<QString>(PDFOps::OpError::locked(QStringLiteral("Kasa.pdf")).description()));
    // The source's password is asked for before the save panel, so cancelling the prompt ends the
    // press with no name offered.
    QVERIFY(m_prompts->savedNames.isEmpty());
    // The right one: the new password replaces the old.
    m_prompts->passwords = {QStringLiteral("eski")};
    const QString out = dir().filePath("Kasa-sifreli.pdf");
    m_prompts->saveAnswer = out;
    press(&p);
    QVERIFY(!p.state().error);
    QTRY_VERIFY_WITH_TIMEOUT(p.jobs().finished(), jobTimeout);
    QVERIFY(QString::fromUtf8(tools::run("qpdf", {"--show-encryption", "--password=yeni", out}).out)
                .contains("Supplied password is user password"));
    // The text must be readable with the new password alone; the first seven bytes are the label
    // of the first page.
    QCOMPARE(tools::run("pdftotext", {"-upw", "yeni", out, "-"}).out.trimmed().left(7), QByteArray("Sayfa 1"));
}

void TestToolRun::unlock()
{
    fixtures::Document d = fixtures::labelled({"A", "B"});
    d.userPassword = QStringLiteral("şifre");
    d.title = QStringLiteral("Yıllık");
    const QString src = fixtures::write(d, dir().filePath("Kilitli.pdf"));
    const QString plain = pagesPdf(dir(), "Açık.pdf", 1);
    {
        ToolPanel p(ToolKind::unlock, nullptr, {src}, {});
        // In this tool pw1 holds the password that opens the file, not a new one as in protect().
        type(&p, "pw1", QStringLiteral("şifre"));
        press(&p);
        QTRY_VERIFY_WITH_TIMEOUT(p.jobs().finished(), jobTimeout);
        const QString out = dir().filePath("Kilitli-sifresiz.pdf");
        QCOMPARE(p.jobs().rows().first().output, std::optional<QString>(out));
        QCOMPARE(doneText(p.jobs().rows().first()), QStringLiteral("Parola kaldırıldı"));
        QCOMPARE(tools::run("qpdf", {"--requires-password", out}).exitCode, 2);
        // The title was set before the file was locked, so finding it shows that the document's
        // information survives the removal of the password.
        QVERIFY(tools::pdfinfo(out).contains(QStringLiteral("Yıllık")));
    }
    // A wrong password and a file without one fail their rows.
    for (const auto& [file, password, text] :
         {std::tuple{src, QStringLiteral("sifre"), PDFOps::OpError::wrongPassword().description()},
          std::tuple{plain, QStringLiteral("x"), PDFOps::OpError::notLocked().description()}}) {
        ToolPanel p(ToolKind::unlock, nullptr, {file}, {});
        // The binding is copied under a new name because capturing a structured binding directly
        // in a lambda is not allowed before C++20.
        p.edit([pw = password](ToolState& s) { s.pw1 = pw; });
        press(&p);
        QTRY_VERIFY_WITH_TIMEOUT(p.jobs().finished(), jobTimeout);
        // The password is typed in the panel, so a wrong one comes to light only in the job. It
        // therefore ends up in the row, unlike the errors that stop split or protect before they
        // start.
        QCOMPARE(failedText(p.jobs().rows().first()), text);
        QVERIFY(!p.jobs().rows().first().output);
    }
}

void TestToolRun::watermark()
{
    const QString src = docsupport::writeLabelled(dir(), "Sözleşme.pdf", {"", ""});
    ToolWindow w(ToolKind::watermark, nullptr, {src}, {});
    w.show();
    ToolPanel* p = w.panel();
    // Taken by position: opacity first, size second. A slider added in front of these in the panel
    // would shift the indexes.
    auto sliders = p->findChildren<ToolControls::Slider*>();
    sliders[0]->setValue(sliders[0]->maximum()); // opacity 0.6
    sliders[1]->setValue(sliders[1]->maximum()); // 140 points
    press(p);
    QTRY_VERIFY_WITH_TIMEOUT(p->jobs().finished(), jobTimeout);
    const QString out = dir().filePath("Sözleşme-filigranli.pdf");
    QCOMPARE(p->jobs().rows().first().output, std::optional<QString>(out));
    QCOMPARE(doneText(p->jobs().rows().first()), QStringLiteral("2 sayfaya eklendi"));
    QCOMPARE(pageCount(out), 2);
    QVERIFY(tools::qpdfCheck(out));
    // At 30 dpi the block of 40 pixels covers 96 points of the page, and a mark of 140 points
    // across the centre has to colour more than 40 of its pixels.
    QVERIFY(reddishCentre(render(out, 30, dir().path())) > 40);
    // The source is rendered in the same way and shows no red, so the colour comes from the tool,
    // and the tool has not written into its source.
    QCOMPARE(reddishCentre(render(src, 30, dir().path())), 0);
}

void TestToolRun::documentTools()
{
    // Recognition and watermark on the open document: handed to the
    // document, and the window closes.
    {
        docsupport::Setup doc({"A"});
        int closes = 0;
        // The last argument is the callback for closing the window. Counting the calls shows that
        // it closes once, not merely that it closes.
        ToolWindow w(ToolKind::watermark, doc.model.get(), {}, [&] { ++closes; });
        w.show();
        // Kept for the comparison after the press: the watermarked page has to be a different page
        // object with a new id, not the old one drawn over.
        const quint64 before = doc.model->doc()->page(0)->id();
        w.panel()->edit([](ToolState& s) {
            s.wmOpacity = 0.6;
            s.wmSize = 120;
        });
        press(w.panel());
        QCOMPARE(closes, 1);
        QVERIFY(w.panel()->jobs().rows().isEmpty());
        QVERIFY(doc.model->isDirty());
        QCOMPARE(doc.model->message(), std::optional<QString>(QStringLiteral("Filigran eklendi")));
        QVERIFY(doc.model->doc()->page(0)->id() != before);
        const QString saved = dir().filePath("filigranli-belge.pdf");
        // The model exists only in memory, so its document is written out for pdftoppm to render.
        PDFOps::write(*doc.model->doc(), saved);
        QVERIFY(reddishCentre(render(saved, 30, dir().path())) > 10);
    }
    {
        const QImage page = fixtures::textImage({"Taranmış sayfa"}, 200, QSize(320, 110));
        docsupport::Setup doc({"A"});
        doc.model->setDoc(PdfDocument::open(fixtures::imagePdf({page}, 200)));
        int closes = 0;
        ToolWindow w(ToolKind::ocr, doc.model.get(), {}, [&] { ++closes; });
        w.show();
        press(w.panel());
        QCOMPARE(closes, 1);
        QVERIFY(w.panel()->jobs().rows().isEmpty());
        // The window has already closed while recognition still runs on the document. The model
        // carries the busy state from here on, and the text may be read only once that has ended.
        QVERIFY(doc.model->busy());
        QTRY_VERIFY_WITH_TIMEOUT(!doc.model->busy(), jobTimeout);
        QVERIFY(doc.model->doc()->page(0)->text().contains(QStringLiteral("sayfa")));
    }
    // Unlock never takes the open document; a file dropped on its window does.
    {
        docsupport::Setup doc({"A"});
        ToolPanel p(ToolKind::unlock, doc.model.get(), {}, {});
        p.edit([](ToolState& s) { s.pw1 = QStringLiteral("x"); });
        // A password is given and a document is open, yet there is nothing to run on. So the
        // missing file is what holds the button back, and adding one is enough to free it.
        QVERIFY(!p.canRun());
        p.addFiles({pagesPdf(dir(), "Bırakılan.pdf", 1, QStringLiteral("x"))});
        QVERIFY(p.canRun());
        press(&p);
        QTRY_VERIFY_WITH_TIMEOUT(p.jobs().finished(), jobTimeout);
        QCOMPARE(p.jobs().rows().first().name, QStringLiteral("Bırakılan.pdf"));
        QCOMPARE(doneText(p.jobs().rows().first()), QStringLiteral("Parola kaldırıldı"));
    }
}

// A document opened with its password (AES-256, as qpdf writes it), left
// unchanged: the tools that take the open document work on it without
// asking for the password again.
void TestToolRun::lockedOpenDocument_data()
{
    QTest::addColumn<ToolKind>("kind");
    QTest::addColumn<QString>("done");
    // The texts are compared as beginnings, so merge can leave out the size that follows. Two
    // pages of the document and one of the added file make three.
    QTest::newRow("merge") << ToolKind::merge << "2 dosya, 3 sayfa";
    QTest::newRow("compress") << ToolKind::compress << "";
    QTest::newRow("split") << ToolKind::split << "2 dosya oluşturuldu";
    QTest::newRow("protect") << ToolKind::protect << "Parola kondu";
    QTest::newRow("pdf to images") << ToolKind::pdfToImages << "2 resim";
}

void TestToolRun::lockedOpenDocument()
{
    QFETCH(ToolKind, kind);
    QFETCH(QString, done);
    const QDir here(dir().filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_')));
    QDir().mkpath(here.path());
    const QString plain = docsupport::writeLabelled(here, "acik.pdf", {"GIZ1", "GIZ2"});
    const QString locked = here.filePath("Kilitli.pdf");
    // The same password as user and owner password, with a 256-bit key.
    QCOMPARE(tools::run("qpdf", {"--encrypt", "parola", "parola", "256", "--", plain, locked}).exitCode, 0);
    // With the open copy gone, the locked file is the only source of these pages on disk.
    QVERIFY(QFile::remove(plain));
    QCOMPARE(tools::run("qpdf", {"--requires-password", locked}).exitCode, 0);
    const QString password = QStringLiteral("parola");
    docsupport::Setup doc({"X"}, locked);
    doc.model->setDoc(PDFOps::load(locked, password));
    // Loading with a password gives only the document; the model is told the password separately.
    // The tools need it there, because the file at the document's path is still locked.
    doc.model->setPassword(password);
    // Neither call may count as an edit. A changed document would be a different case from the one
    // meant here, an unchanged one whose file on disk is locked.
    QVERIFY(!doc.model->isDirty());

    const QString extra = docsupport::writeLabelled(here, "Ek.pdf", {"EK"});
    // Merge is given a second file to join to the document; the other tools work on the document
    // alone.
    ToolWindow w(kind, doc.model.get(), kind == ToolKind::merge ? QStringList{extra} : QStringList{}, {});
    w.show();
    ToolPanel* p = w.panel();
    const QString out = here.filePath("sonuc.pdf");
    m_prompts->saveAnswer = out;
    if (kind == ToolKind::split)
        type(p, "ranges", QStringLiteral("1, 2"));
    if (kind == ToolKind::protect) {
        type(p, "pw1", QStringLiteral("yeni"));
        type(p, "pw2", QStringLiteral("yeni"));
    }
    press(p);
    // The prompts record every request, so an empty list proves that the password held by the
    // model was enough.
    QVERIFY(m_prompts->passwordPaths.isEmpty());
    QCOMPARE(p->jobs().rows().size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(p->jobs().finished(), jobTimeout);
    const JobList::Row row = p->jobs().rows().first();
    QVERIFY2(std::holds_alternative<JobList::Done>(row.status), qPrintable(describe(row.status)));
    QVERIFY(doneText(row).startsWith(done));
    QVERIFY(row.output);
    // What came out reads as the document did.
    QString first;
    if (kind == ToolKind::merge) {
        first = tools::pdftotext(out, 1, 1);
        QCOMPARE(tools::pdftotext(out, 3, 3).trimmed(), QStringLiteral("EK"));
    } else if (kind == ToolKind::compress) {
        // Read with the document's password, whereas the results of merge and split above and
        // below are read without one.
        first = firstPageText(*row.output, password);
    } else if (kind == ToolKind::split) {
        QCOMPARE(filesIn(*row.output), (QStringList{"Kilitli (1).pdf", "Kilitli (2).pdf"}));
        first = tools::pdftotext(QDir(*row.output).filePath("Kilitli (1).pdf"), 1, 1);
    } else if (kind == ToolKind::protect) {
        first = firstPageText(out, QStringLiteral("yeni"));
    } else {
        QCOMPARE(filesIn(*row.output), (QStringList{"Kilitli-1.png", "Kilitli-2.png"}));
        // Pictures have no text to extract, so the names checked above are the test for this tool,
        // and the common comparison below is given the value it expects.
        first = QStringLiteral("GIZ1");
    }
    QCOMPARE(first.trimmed(), QStringLiteral("GIZ1"));
}

void TestToolRun::findAndBlackOut()
{
    fixtures::Document d = fixtures::labelled({"Kapak", "Bilgiler"});
    // One match for each of the four patterns, all on the second page; the first page has only its
    // label and is used for the text search further down.
    d.pages[1].text = QStringLiteral(
        "Kimlik: 10000000146\nIBAN: TR330006100519786457841326\nTel: 0532 123 45 67\nPosta: ali.veli@example.com");
    const QString path = fixtures::write(d, dir().filePath("Kişisel.pdf"));
    docsupport::Setup doc({"X"}, path);
    doc.model->setDoc(PDFOps::load(path));
    ToolWindow w(ToolKind::redactFind, doc.model.get(), {}, {});
    w.show();
    ToolPanel* p = w.panel();
    // Two clicks are enough to reach all four patterns, so the other two are already on when the
    // panel opens.
    click(p, "pattern.phone");
    click(p, "pattern.email");
    press(p);
    // The same search made directly, as the reference for the marks: it gives the expected
    // rectangles and their order.
    const QList<PDFOps::Hit> hits = PDFOps::find(*doc.model->doc(), QString(), PDFOps::allPatterns());
    QCOMPARE(hits.size(), 4);
    QCOMPARE(p->state().found, std::optional<int>(4));
    QCOMPARE(doc.model->redactionCount(), 4);
    // The marks in the order the patterns are declared: kimlik, IBAN,
    // telefon, e-posta.
    QList<QRectF> marks;
    for (const PdfAnnotationPtr& a : doc.model->doc()->page(1)->annotations())
        marks << a->bounds();
    QCOMPARE(marks.size(), 4);
    // Centres are compared with a tolerance of one point, so a mark may be a little larger than
    // the hit it covers.
    for (int i = 0; i < 4; ++i)
        QVERIFY2((marks[i].center() - hits[i].rect.center()).manhattanLength() < 1.0, qPrintable(QString::number(i)));
    // The view shows the first hit's page; the window stays open.
    QCOMPARE(doc.model->currentPage(), 1);
    QVERIFY(w.isVisible());
    QCOMPARE(part<QLabel>(p, "foundLine")->text(),
             QStringLiteral("4 yer işaretlendi. Sayfada kontrol et, sonra Kaydet."));
    screens::save(&w, QStringLiteral("tool-redactFind-found"));
    // Each mark is undone on its own.
    doc.undo().undo();
    QCOMPARE(doc.model->redactionCount(), 3);
    doc.undo().redo();
    QCOMPARE(doc.model->redactionCount(), 4);
    // A text to find as well, alone.
    p->edit([](ToolState& s) {
        s.patterns.clear();
        s.findText = QStringLiteral("  kapak ");
    });
    press(p);
    // The count is that of this search alone, while the document keeps the four earlier marks and
    // now has five. "  kapak " finds "Kapak", so blanks around the text and letter case do not
    // matter.
    QCOMPARE(p->state().found, std::optional<int>(1));
    QCOMPARE(doc.model->redactionCount(), 5);
    QCOMPARE(doc.model->currentPage(), 0);
    // Saved: the number is gone from the text.
    m_prompts->answers = {0};
    const QString out = dir().filePath("Kişisel-karartilmis.pdf");
    bool ok = false;
    // The callback may come after write() has returned. It stores its result in a local variable
    // by reference, so the wait has to stay in this function.
    doc.model->write(out, [&](bool done) { ok = done; });
    QTRY_VERIFY_WITH_TIMEOUT(ok, jobTimeout);
    const QString text = tools::pdftotext(out);
    QVERIFY2(!text.contains(QStringLiteral("10000000146")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("ali.veli")));
    // Also looks for the digits in the file itself, not only in the text that pdftotext extracts
    // from it.
    QCOMPARE(tools::grepCount(out, "10000000146"), 0);
    // A search with no hit.
    p->edit([](ToolState& s) { s.findText = QStringLiteral("bulunmaz"); });
    press(p);
    // A search without a hit stores 0, which differs from an empty value, so the window has a line
    // to show for it.
    QCOMPARE(p->state().found, std::optional<int>(0));
    QCOMPARE(part<QLabel>(p, "foundLine")->text(),
             QStringLiteral("Hiçbir şey bulunamadı. Taranmış belgede önce OCR yap."));
}

void TestToolRun::pendingMarksNotice_data()
{
    QTest::addColumn<ToolKind>("kind");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("notice");
    // Five tools, each with and without a mark, make ten rows. The rows without one show that the
    // notice is tied to the marks and not to the export.
    for (ToolKind k :
         {ToolKind::split, ToolKind::compress, ToolKind::pdfToImages, ToolKind::protect, ToolKind::merge}) {
        QTest::newRow(qPrintable(ToolKinds::rawValue(k) + QStringLiteral(" with marks"))) << k << true << true;
        QTest::newRow(qPrintable(ToolKinds::rawValue(k) + QStringLiteral(" without"))) << k << false << false;
    }
}

void TestToolRun::pendingMarksNotice()
{
    QFETCH(ToolKind, kind);
    QFETCH(bool, marked);
    QFETCH(bool, notice);
    const QDir here(dir().filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_')));
    QDir().mkpath(here.path());
    const QString path = pagesPdf(here, "İşaretli.pdf", 2);
    docsupport::Setup doc({"X"}, path);
    doc.model->setDoc(PDFOps::load(path));
    if (marked)
        doc.model->add(RedactionMark::create(QRectF(50, 700, 200, 40)), doc.model->doc()->page(0));
    const QString extra = pagesPdf(here, "Ek.pdf", 1);
    ToolPanel p(kind, doc.model.get(), kind == ToolKind::merge ? QStringList{extra} : QStringList{}, {});
    // Filled in for all tools alike: the passwords are needed by protect and the range by split.
    p.edit([](ToolState& s) {
        s.pw1 = s.pw2 = QStringLiteral("p");
        s.ranges = QStringLiteral("1");
    });
    m_prompts->saveAnswer = here.filePath("çıktı.pdf");
    // Cleared last, after the mark has been added, so a notice found below can only have come from
    // the press.
    doc.model->setMessage(std::nullopt);
    press(&p);
    QVERIFY(!p.state().error);
    QCOMPARE(p.jobs().rows().size(), 1);
    // Checked before the job has finished: the notice belongs to the moment of the press and does
    // not wait for the result.
    QCOMPARE(doc.model->message() == std::optional<QString>(DocModel::pendingMarksNotice()), notice);
    QTRY_VERIFY_WITH_TIMEOUT(p.jobs().finished(), jobTimeout);
    QVERIFY2(std::holds_alternative<JobList::Done>(p.jobs().rows().first().status),
             qPrintable(describe(p.jobs().rows().first().status)));
    // The marks stay pending on the document.
    QCOMPARE(doc.model->redactionCount(), marked ? 1 : 0);
}

void TestToolRun::batch()
{
    const QDir root(dir().filePath("Arşiv"));
    QDir().mkpath(root.filePath("2024/Ocak"));
    // The result folder already exists inside the chosen folder and holds a file, as it would
    // after an earlier run.
    QDir().mkpath(root.filePath("Kivora"));
    scanPdf(root.filePath("a.pdf"), {photo(600, 600)}, 300);
    scanPdf(root.filePath("2024/Ocak/b.PDF"), {photo(600, 600)}, 300);
    pagesPdf(root, "c.pdf", 1);
    pagesPdf(QDir(root.filePath("Kivora")), "eski.pdf", 1);
    m_prompts->folderAnswer = root.path();
    ToolWindow w(ToolKind::batch, nullptr, {}, {});
    w.show();
    ToolPanel* p = w.panel();
    click(p, "folderButton");
    // "a.pdf", "c.pdf" and "b.PDF" two levels down: the extension is matched in either case.
    // "eski.pdf" is not counted, otherwise each run would take in the results of the one before.
    QCOMPARE(p->batchCount(), 3);
    press(p);
    QCOMPARE(p->jobs().rows().size(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(p->jobs().finished(), jobTimeout);
    // The results repeat the sub-folders of the sources and keep their names, including the
    // upper-case extension. The older file is still there next to them.
    QCOMPARE(filesIn(root.filePath("Kivora")), (QStringList{"2024/Ocak/b.PDF", "a.pdf", "c.pdf", "eski.pdf"}));
    for (const char* f : {"Kivora/a.pdf", "Kivora/2024/Ocak/b.PDF", "Kivora/c.pdf"})
        QVERIFY2(tools::qpdfCheck(root.filePath(f)), f);
    QVERIFY(QFileInfo(root.filePath("Kivora/a.pdf")).size() < QFileInfo(root.filePath("a.pdf")).size());
    for (const JobList::Row& row : p->jobs().rows())
        QVERIFY2(std::holds_alternative<JobList::Done>(row.status), qPrintable(describe(row.status)));
    // Without sub-folders, a second run: results numbered, straight in "Kivora".
    part<QCheckBox>(p, "subfolders")->click();
    // Only "a.pdf" and "c.pdf" lie directly in the chosen folder.
    QCOMPARE(p->batchCount(), 2);
    press(p);
    QTRY_VERIFY_WITH_TIMEOUT(p->jobs().finished(), jobTimeout);
    QCOMPARE(p->jobs().rows().first().output, std::optional<QString>(root.filePath("Kivora/a 2.pdf")));
    screens::save(&w, QStringLiteral("tool-batch-done"));
}

// The class is declared in a source file, so the code moc generates for its Q_OBJECT macro has to
// be included here, after the class; without it the test slots could not be found or linked.
KIVORA_TEST_MAIN(TestToolRun)
#include "tst_toolrun.moc"

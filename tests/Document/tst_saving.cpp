// Saving the open document: the black-out confirmation (scripted and real),
// baking marks and stamps, what the file keeps of covered text, passwords,
// failed writes and the saved state.

#include "DocTestSupport.h"

#include "Document/RecentDocuments.h"
#include "Operations/BlackOut.h"
#include "Operations/Files.h"
#include "Operations/Watermark.h"
#include "Platform/Defaults/Defaults.h"
#include "Platform/Pdf/PdfCanvas.h"
#include "Platform/Pdf/PdfText.h"
#include "Platform/RawPdf.h"

#include "support/Isolation.h"
#include "support/PageText.h"
#include "support/Screens.h"
#include "support/Tools.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace docsupport;

namespace {

const char* const kHelperFlag = "--kivora-readonly-save";
constexpr int kHelperOk = 0;

// A small page: a word the recogniser reads back, and a line of secret text.
fixtures::Page secretPage()
{
    fixtures::Page p;
    p.mediaBox = QRectF(0, 0, 420, 300);
    p.label = QStringLiteral("Merhaba");
    p.text = QStringLiteral("GIZLI-1234");
    return p;
}

fixtures::Page plainPage(const QString& label)
{
    fixtures::Page p;
    p.mediaBox = QRectF(0, 0, 420, 300);
    p.label = label;
    return p;
}

// Where `needle` stands on the page (page space), grown by two points.
QRectF textRect(const PdfPage& page, const QString& needle) { return pagetext::rectOf(page, needle, 2); }

// Images per page (1-based) as pdfimages lists them.
QMap<int, int> imagesPerPage(const QString& pdf)
{
    QMap<int, int> out;
    for (const tools::ListedImage& i : tools::listImages(pdf))
        if (i.type == QLatin1String("image"))
            ++out[i.page];
    return out;
}

QImage signaturePicture()
{
    QImage img(60, 30, QImage::Format_RGB32);
    img.fill(QColor(0, 0, 200));
    return img;
}

// A model over the file at `path` with a window and a view, its prompts
// answered from a script.
struct Saved {
    ScriptedPrompts prompts;
    ScopedPrompts installed{&prompts};
    FakeWindow window;
    FakeView view;
    std::unique_ptr<DocModel> model;
    Saved(const QString& path, std::optional<QString> password = std::nullopt)
    {
        model = std::make_unique<DocModel>(PDFOps::load(path, password), path, password);
        model->setWindow(&window);
        model->setPdfView(&view);
    }
};

int run(const QString& program, const QStringList& args) { return tools::run(program, args).exitCode; }

// The child process of readOnlyFolder(): saves a marked document into a
// folder it may not write to, then elsewhere, and prints what it saw.
int readOnlyHelper(const QString& source, const QString& blocked, const QString& open)
{
    Saved s(source);
    s.prompts.answers = {0};
    DocModel& m = *s.model;
    const PdfPagePtr page = m.doc()->page(0);
    m.add(RedactionMark::create(textRect(*page, QStringLiteral("GIZLI-1234"))), page);
    m.move({1}, 0);
    QTextStream out(stdout);
    QList<bool> results;
    m.write(blocked, [&](bool ok) { results << ok; });
    saved(m);
    out << "first=" << (results.value(0) ? "true" : "false") << "\n";
    out << "alerts=" << s.prompts.alerts.join(QLatin1Char('|')) << "\n";
    out << "dirty=" << m.isDirty() << "\n";
    out << "marks=" << m.redactionCount() << "\n";
    out << "canUndo=" << s.window.undo.canUndo() << "\n";
    out << "url=" << m.url() << "\n";
    m.write(open, [&](bool ok) { results << ok; });
    saved(m);
    out << "second=" << (results.value(1) ? "true" : "false") << "\n";
    out << "questions=" << s.prompts.questions.size() << "\n";
    out.flush();
    return kHelperOk;
}

} // namespace

class TestSaving : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString fixture(const QString& name, const fixtures::Document& d) { return fixtures::write(d, path(name)); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void leavesNoTrace();
    void confirmationCountsMarks();
    void declined_data();
    void declined();
    void realDialogReturnDoesNotConfirm();
    void withoutMarksNothingIsAsked();
    void passwords_data();
    void passwords();
    void failedWriteAfterBake();
    void readOnlyFolder();
    void stamps_data();
    void stamps();
    void failedBlackOutReplacesNothing();
    void marksKeepTheirKindInCopies();
    void bakedPageKeepsItsText_data();
    void bakedPageKeepsItsText();
    void bakedPageKeepsLigaturesWhole();
    void coveredNumberBetweenDirections();
    void saveRunsOnAWorker_data();
    void saveRunsOnAWorker();
    void heldDocumentTakesNoCommand();
    void modelGoneDuringASave();
};

// The marked text is gone from the file: from the page (a picture now,
// with a recognised text layer), from unreachable objects and from the
// document information.
void TestSaving::leavesNoTrace()
{
    fixtures::Document d;
    d.pages = {secretPage(), plainPage(QStringLiteral("Ikinci"))};
    d.title = QStringLiteral("GIZLI-1234 raporu");
    const QString in = fixture(QStringLiteral("gizli.pdf"), d);
    Saved s(in);
    s.prompts.answers = {0};
    DocModel& m = *s.model;
    const PdfPagePtr first = m.doc()->page(0), second = m.doc()->page(1);
    const QRectF secret = textRect(*first, QStringLiteral("GIZLI-1234"));
    QVERIFY(!secret.isEmpty());
    auto mark = RedactionMark::create(secret);
    m.add(mark, first);
    // A note and a free text elsewhere that hold the covered text.
    auto note = PdfAnnotation::create(PdfAnnotation::Kind::Text, QRectF(20, 20, 22, 22));
    note->setContents(QStringLiteral("GIZLI-1234 notu"));
    m.add(note, second);
    auto box = PdfAnnotation::create(PdfAnnotation::Kind::FreeText, QRectF(40, 200, 240, 30));
    m.add(box, second);
    m.setContents(box, QStringLiteral("Ek: GIZLI-1234"));
    m.setSelectedAnnotation(mark);
    m.thumbnail(1);
    const int version = m.version();

    const QString out = path(QStringLiteral("gizli-kayit.pdf"));
    QList<bool> results;
    m.write(out, [&](bool ok) { results << ok; });
    QVERIFY(saved(m));
    QCOMPARE(results, QList<bool>{true});
    QCOMPARE(s.prompts.questions.size(), 1);

    QVERIFY(tools::qpdfCheck(out));
    QCOMPARE(tools::grepCount(out, "GIZLI"), 0);
    const QMap<int, int> images = imagesPerPage(out);
    QCOMPARE(images.value(1), 1);
    QCOMPARE(images.value(2), 0);
    const QString text1 = tools::pdftotext(out, 1, 1);
    QVERIFY2(!text1.contains(QLatin1String("GIZLI")), qPrintable(text1));
    QVERIFY2(text1.contains(QLatin1String("Merhaba")), qPrintable(text1));  // recognised
    QVERIFY(tools::pdftotext(out, 2, 2).contains(QLatin1String("Ikinci"))); // untouched, still text
    QVERIFY(tools::pdfinfo(out).contains(QLatin1String("raporu")));
    QStringList notes;
    for (const PdfAnnotationPtr& a : PDFOps::load(out)->page(1)->annotations())
        notes << a->contents();
    QCOMPARE(notes, (QStringList{"notu", "Ek:"}));

    // The saved state.
    QCOMPARE(m.url(), out);
    QVERIFY(!m.isDirty());
    QVERIFY(!s.window.edited);
    QVERIFY(!s.window.undo.canUndo() && !s.window.undo.canRedo());
    QCOMPARE(s.window.representedFiles, QStringList{out});
    QCOMPARE(s.window.titles, QStringList{QStringLiteral("gizli-kayit")});
    QCOMPARE(RecentDocuments::urls().value(0), out);
    QCOMPARE(m.message(), std::optional<QString>(QStringLiteral("Kaydedildi")));
    QCOMPARE(m.redactionCount(), 0);
    QVERIFY(m.version() > version);
    QVERIFY(!m.selectedAnnotation());
    QCOMPARE(m.cachedThumbnailCount(), 0);
    QVERIFY(m.doc()->page(0) != first); // replaced
    QCOMPARE(m.doc()->page(1), second); // kept
    QVERIFY(!m.busy() && !m.progress());
}

void TestSaving::confirmationCountsMarks()
{
    fixtures::Document d;
    d.pages = {plainPage(QStringLiteral("Bir")), plainPage(QStringLiteral("Iki")), plainPage(QStringLiteral("Uc"))};
    const QString in = fixture(QStringLiteral("uc.pdf"), d);
    Saved s(in);
    s.prompts.answers = {0};
    DocModel& m = *s.model;
    const QList<PdfPagePtr> before = m.doc()->pages();
    m.add(RedactionMark::create(QRectF(10, 10, 30, 20)), before[0]);
    m.add(RedactionMark::create(QRectF(60, 10, 30, 20)), before[0]);
    m.add(RedactionMark::create(QRectF(10, 10, 30, 20)), before[2]);
    QSignalSpy busy(&m, &DocModel::busyChanged);
    QList<double> progress;
    connect(&m, &DocModel::progressChanged, this, [&] {
        if (m.progress())
            progress << *m.progress();
    });
    bool ok = false;
    m.write(in, [&](bool r) { ok = r; });
    QVERIFY(saved(m));
    QVERIFY(ok);
    QCOMPARE(s.prompts.questions.size(), 1);
    const ConfirmSpec& q = s.prompts.questions.first();
    QCOMPARE(q.message, QStringLiteral("Karartmalar kalıcı olarak uygulansın mı?"));
    QCOMPARE(q.info,
             QStringLiteral("İşaretli 3 alanın altındaki metin ve görüntü silinir; o sayfalar resme dönüşür. Bu "
                            "geri alınamaz. İstersen önce “Farklı Kaydet” ile kopya oluştur."));
    QCOMPARE(q.buttons.size(), 2);
    QCOMPARE(q.buttons[0].title, QStringLiteral("Karart ve Kaydet"));
    QCOMPARE(q.buttons[0].role, ConfirmSpec::Plain); // Return does not press it
    QCOMPARE(q.buttons[1].title, QStringLiteral("Vazgeç"));
    QCOMPARE(q.buttons[1].role, ConfirmSpec::Escape);

    QVERIFY(m.doc()->page(0) != before[0]);
    QCOMPARE(m.doc()->page(1), before[1]);
    QVERIFY(m.doc()->page(2) != before[2]);
    QCOMPARE(imagesPerPage(in), (QMap<int, int>{{1, 1}, {3, 1}}));
    QVERIFY(tools::pdftotext(in, 2, 2).contains(QLatin1String("Iki")));
    // The busy overlay showed the progress, page by page, rising to 1.
    QVERIFY(busy.count() >= 2);
    QVERIFY(!m.busy());
    QVERIFY(progress.size() >= 4);
    QVERIFY(std::is_sorted(progress.begin(), progress.end()));
    QCOMPARE(progress.last(), 1.0);
}

void TestSaving::declined_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::newRow("Vazgeç") << QList<int>{1};
    QTest::newRow("Escape or closed") << QList<int>{};
}

void TestSaving::declined()
{
    QFETCH(QList<int>, answers);
    const QString in = fixture(QStringLiteral("vazgec.pdf"), fixtures::labelled({"A", "B"}));
    const QByteArray bytes = tools::readFile(in);
    Saved s(in);
    s.prompts.answers = answers;
    DocModel& m = *s.model;
    const QList<PdfPagePtr> pages = m.doc()->pages();
    auto mark = RedactionMark::create(QRectF(10, 10, 30, 20));
    m.add(mark, pages[1]);
    const int undoSteps = s.window.undo.undoCount();
    QList<bool> results;
    m.write(in, [&](bool ok) { results << ok; });
    QVERIFY(saved(m));
    QCOMPARE(results, QList<bool>{false});
    QCOMPARE(m.redactionCount(), 1);
    QCOMPARE(mark->page(), pages[1]);
    QCOMPARE(m.doc()->pages(), pages);
    QCOMPARE(s.window.undo.undoCount(), undoSteps);
    QVERIFY(m.isDirty());
    QVERIFY(!m.message());
    QCOMPARE(tools::readFile(in), bytes);
}

// The real dialog: Return does not confirm, and the buttons answer.
void TestSaving::realDialogReturnDoesNotConfirm()
{
    Setup s({"A", "B", "C"});
    DocModel& m = *s.model;
    m.add(RedactionMark::create(QRectF(10, 10, 30, 20)), m.doc()->page(0));
    m.add(RedactionMark::create(QRectF(10, 50, 30, 20)), m.doc()->page(0));
    m.add(RedactionMark::create(QRectF(10, 10, 30, 20)), m.doc()->page(2));
    bool openAfterReturn = false, isDefault = true, autoDefault = true;
    QString info;
    whenModal([&](QWidget* w) {
        screens::save(w, QStringLiteral("blackout-confirm"));
        info = w->findChild<QLabel*>(QStringLiteral("informative"))->text();
        for (auto* b : w->findChildren<QPushButton*>()) {
            if (b->text() == QLatin1String("Karart ve Kaydet")) {
                isDefault = b->isDefault();
                autoDefault = b->autoDefault();
                b->setFocus();
            }
        }
        QTest::keyClick(w, Qt::Key_Return);
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        openAfterReturn = w->isVisible();
        for (auto* b : w->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("Vazgeç"))
                b->click();
    });
    QList<bool> results;
    m.write(path(QStringLiteral("hic.pdf")), [&](bool ok) { results << ok; });
    QVERIFY(saved(m));
    QTRY_COMPARE(results.size(), 1);
    QVERIFY(openAfterReturn);
    QVERIFY(!isDefault && !autoDefault);
    QVERIFY(info.startsWith(QStringLiteral("İşaretli 3 alanın")));
    QCOMPARE(results, QList<bool>{false});
    QCOMPARE(m.redactionCount(), 3);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("hic.pdf"))));

    // Escape declines as well.
    whenModal([&](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    m.write(path(QStringLiteral("hic.pdf")), [&](bool ok) { results << ok; });
    QVERIFY(saved(m));
    QTRY_COMPARE(results.size(), 2);
    QCOMPARE(results.last(), false);
    QCOMPARE(m.redactionCount(), 3);
}

void TestSaving::withoutMarksNothingIsAsked()
{
    const QString in = fixture(QStringLiteral("duz.pdf"), fixtures::labelled({"A", "B"}));
    Saved s(in);
    DocModel& m = *s.model;
    const QList<PdfPagePtr> pages = m.doc()->pages();
    m.rotate({0}, 90);
    QVERIFY(s.window.undo.canUndo());
    // The Save command passes no callback: the file is written all the same.
    m.write(in);
    QVERIFY(saved(m));
    QVERIFY(s.prompts.questions.isEmpty());
    QVERIFY(s.prompts.alerts.isEmpty());
    QCOMPARE(m.doc()->pages(), pages);
    QVERIFY(!m.isDirty());
    QVERIFY(!s.window.undo.canUndo());
    QCOMPARE(m.message(), std::optional<QString>(QStringLiteral("Kaydedildi")));
    QVERIFY(tools::pdfinfo(in, {"-f", "1", "-l", "1"}).contains(QRegularExpression("Page +1 rot: +90")));
}

void TestSaving::passwords_data()
{
    QTest::addColumn<QString>("userPassword");
    QTest::addColumn<QString>("ownerPassword");
    QTest::addColumn<bool>("encrypted");
    QTest::newRow("opened with its password") << "P-şifre"
                                              << "" << true;
    QTest::newRow("opened without a prompt") << ""
                                             << "sahip" << false;
}

void TestSaving::passwords()
{
    QFETCH(QString, userPassword);
    QFETCH(QString, ownerPassword);
    QFETCH(bool, encrypted);
    fixtures::Document d = fixtures::labelled({"A", "B"});
    d.userPassword = userPassword;
    d.ownerPassword = ownerPassword;
    const QString in = fixture(QStringLiteral("parolali-%1.pdf").arg(encrypted), d);
    std::optional<QString> password;
    if (!userPassword.isEmpty())
        password = userPassword;
    Saved s(in, password);
    QVERIFY(s.model->doc()->isEncrypted());
    const QString out = path(QStringLiteral("parola-cikti-%1.pdf").arg(encrypted));
    bool ok = false;
    s.model->write(out, [&](bool r) { ok = r; });
    QVERIFY(saved(*s.model));
    QVERIFY(ok);
    if (encrypted) {
        QCOMPARE(run("qpdf", {"--requires-password", out}), 0);
        const QString plain = path(QStringLiteral("acik.pdf"));
        QCOMPARE(run("qpdf", {"--password=" + userPassword, "--decrypt", out, plain}), 0);
        QVERIFY(tools::qpdfCheck(plain));
        QCOMPARE(tools::pdftotext(plain).simplified(), QStringLiteral("A B"));
        // The owner password is the same one.
        QVERIFY(tools::run("qpdf", {"--show-encryption", "--password=" + userPassword, out}).out.contains("R = 6"));
    } else {
        QCOMPARE(run("qpdf", {"--is-encrypted", out}), 2);
        QVERIFY(tools::qpdfCheck(out));
    }
}

// A write that fails after the bake: the marks are gone, the document is
// still dirty and has no undo history (undoing the earlier move would bring
// back the unredacted pages), and the next save asks nothing.
void TestSaving::failedWriteAfterBake()
{
    fixtures::Document d;
    d.pages = {secretPage(), plainPage(QStringLiteral("Iki"))};
    const QString in = fixture(QStringLiteral("yazilamaz.pdf"), d);
    Saved s(in);
    s.prompts.answers = {0};
    DocModel& m = *s.model;
    m.move({1}, 0);
    const PdfPagePtr page = m.doc()->page(1);
    m.add(RedactionMark::create(textRect(*page, QStringLiteral("GIZLI-1234"))), page);
    const QString nowhere = path(QStringLiteral("yok/klasor/cikti.pdf"));
    QList<bool> results;
    m.write(nowhere, [&](bool ok) { results << ok; });
    QVERIFY(saved(m));
    QCOMPARE(results, QList<bool>{false});
    QCOMPARE(s.prompts.alerts, QStringList{PDFOps::OpError::write(QStringLiteral("cikti.pdf")).description()});
    QVERIFY(m.message() != std::optional<QString>(QStringLiteral("Kaydedildi")));
    QVERIFY(m.isDirty());
    QCOMPARE(m.url(), in);
    QCOMPARE(m.redactionCount(), 0);
    QVERIFY(!s.window.undo.canUndo());

    const QString out = path(QStringLiteral("sonra.pdf"));
    m.write(out, [&](bool ok) { results << ok; });
    QVERIFY(saved(m));
    QCOMPARE(results, (QList<bool>{false, true}));
    QCOMPARE(s.prompts.questions.size(), 1);
    QCOMPARE(tools::grepCount(out, "GIZLI"), 0);
    QCOMPARE(tools::pdftotext(out, 1, 1).simplified(), QStringLiteral("Iki"));
}

// The same through a folder the user may not write to. Root writes
// anywhere, so the save runs in a child process as "nobody".
void TestSaving::readOnlyFolder()
{
    QTemporaryDir shared(QDir::tempPath() + QStringLiteral("/kivora-ro-XXXXXX"));
    QVERIFY(shared.isValid());
    const QString base = shared.path();
    for (const char* sub : {"blocked", "open", "home", "config", "data", "runtime"})
        QVERIFY(QDir(base).mkpath(QLatin1String(sub)));
    fixtures::Document d;
    d.pages = {secretPage(), plainPage(QStringLiteral("Iki"))};
    const QString source = fixtures::write(d, base + QStringLiteral("/kaynak.pdf"));
    for (const QString& p : {base, base + "/open", base + "/home", base + "/config", base + "/data"})
        ::chmod(QFile::encodeName(p).constData(), 0777);
    ::chmod(QFile::encodeName(base + "/runtime").constData(), 0700);
    ::chmod(QFile::encodeName(source).constData(), 0644);
    ::chmod(QFile::encodeName(base + "/blocked").constData(), 0555);
    const QString blocked = base + QStringLiteral("/blocked/cikti.pdf");
    const QString open = base + QStringLiteral("/open/cikti.pdf");

    // The child gets folders of its own.
    const QByteArray keep[] = {qgetenv("HOME"), qgetenv("XDG_CONFIG_HOME"), qgetenv("XDG_DATA_HOME"),
                               qgetenv("XDG_RUNTIME_DIR")};
    qputenv("HOME", QFile::encodeName(base + "/home"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(base + "/config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(base + "/data"));
    qunsetenv("XDG_RUNTIME_DIR");
    const QString self = QCoreApplication::applicationFilePath();
    tools::Result r;
    if (::geteuid() == 0) {
        r = tools::run("setpriv",
                       {"--reuid=65534", "--regid=65534", "--clear-groups", self, kHelperFlag, source, blocked, open});
    } else {
        r = tools::run(self, {kHelperFlag, source, blocked, open});
    }
    qputenv("HOME", keep[0]);
    qputenv("XDG_CONFIG_HOME", keep[1]);
    qputenv("XDG_DATA_HOME", keep[2]);
    qputenv("XDG_RUNTIME_DIR", keep[3]);
    ::chmod(QFile::encodeName(base + "/blocked").constData(), 0755);
    if (r.exitCode != kHelperOk)
        QSKIP(qPrintable("the save helper did not run as an unprivileged user: " + QString::fromUtf8(r.err)));

    QMap<QString, QString> seen;
    for (const QString& line : QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            seen[line.left(eq)] = line.mid(eq + 1);
    }
    QCOMPARE(seen.value("first"), QStringLiteral("false"));
    QCOMPARE(seen.value("alerts"), PDFOps::OpError::write(QStringLiteral("cikti.pdf")).description());
    QCOMPARE(seen.value("dirty"), QStringLiteral("1"));
    QCOMPARE(seen.value("marks"), QStringLiteral("0"));
    QCOMPARE(seen.value("canUndo"), QStringLiteral("0"));
    QCOMPARE(seen.value("url"), source);
    QCOMPARE(seen.value("second"), QStringLiteral("true"));
    QCOMPARE(seen.value("questions"), QStringLiteral("1")); // the second save asked nothing
    QVERIFY(!QFileInfo::exists(blocked));
    QCOMPARE(QDir(base + "/blocked").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(tools::grepCount(open, "GIZLI"), 0);
}

// A page with a stamp only gets it burnt in; on a page with marks a stamp
// clear of them stays an annotation of the black-out page.
void TestSaving::stamps_data()
{
    QTest::addColumn<bool>("withMark");
    QTest::newRow("stamp only") << false;
    QTest::newRow("mark and stamp") << true;
}

void TestSaving::stamps()
{
    QFETCH(bool, withMark);
    fixtures::Document d;
    d.pages = {plainPage(QStringLiteral("Imza")), plainPage(QStringLiteral("Bos"))};
    const QString in = fixture(QStringLiteral("imza-%1.pdf").arg(withMark), d);
    Saved s(in);
    s.prompts.answers = {0};
    DocModel& m = *s.model;
    const PdfPagePtr page = m.doc()->page(0), other = m.doc()->page(1);
    auto stamp = StampAnnotation::create(signaturePicture(), QRectF(300, 20, 90, 45));
    m.add(stamp, page);
    auto note = PdfAnnotation::create(PdfAnnotation::Kind::Text, QRectF(20, 250, 22, 22));
    m.add(note, page);
    if (withMark)
        m.add(RedactionMark::create(QRectF(20, 20, 60, 20)), page);
    const QString out = path(QStringLiteral("imza-cikti-%1.pdf").arg(withMark));
    bool ok = false;
    m.write(out, [&](bool r) { ok = r; });
    QVERIFY(saved(m));
    QVERIFY(ok);
    QCOMPARE(s.prompts.questions.size(), withMark ? 1 : 0);
    QVERIFY(m.doc()->page(0) != page);
    QCOMPARE(m.doc()->page(1), other);
    const QList<PdfAnnotationPtr> annots = m.doc()->page(0)->annotations();
    QVERIFY(annots.contains(note));
    QCOMPARE(annots.contains(stamp), withMark);
    if (withMark)
        QVERIFY(std::dynamic_pointer_cast<StampAnnotation>(stamp));

    QVERIFY(tools::qpdfCheck(out));
    auto back = PDFOps::load(out);
    QStringList kinds;
    for (const auto& a : back->page(0)->annotations())
        kinds << a->subtype() + (std::dynamic_pointer_cast<StampAnnotation>(a) ? "*" : "");
    QCOMPARE(kinds, withMark ? (QStringList{"Stamp*", "Text"}) : QStringList{"Text"});
    // Burnt in: the signature picture is part of the page; with a mark the
    // page is one picture and the stamp's stays its own.
    const QMap<int, int> images = imagesPerPage(out);
    QCOMPARE(images.value(1), withMark ? 2 : 1);
    if (!withMark)
        QVERIFY(tools::pdftotext(out, 1, 1).contains(QLatin1String("Imza"))); // still text
}

// A black-out that cannot be made fails the save: no page is replaced, the
// marks stay, an alert says so and no "Kaydedildi" shows.
void TestSaving::failedBlackOutReplacesNothing()
{
    fixtures::Document d;
    fixtures::Page huge = plainPage(QStringLiteral("Dev"));
    huge.mediaBox = QRectF(0, 0, 14400, 14400); // too large a picture at 200 dpi
    d.pages = {plainPage(QStringLiteral("Bir")), huge};
    d.pages[0].note = true;
    const QString in = fixture(QStringLiteral("dev.pdf"), d);
    const QByteArray bytes = tools::readFile(in);
    Saved s(in);
    s.prompts.answers = {0};
    DocModel& m = *s.model;
    const QList<PdfPagePtr> pages = m.doc()->pages();
    auto first = RedactionMark::create(QRectF(10, 10, 30, 20));
    auto second = RedactionMark::create(QRectF(10, 10, 30, 20));
    m.add(first, pages[0]);
    m.add(second, pages[1]);
    const QList<PdfAnnotationPtr> annots0 = pages[0]->annotations();
    const QRectF noteBounds = annots0.first()->bounds();
    const int undoSteps = s.window.undo.undoCount();
    QList<bool> results;
    m.write(in, [&](bool ok) { results << ok; });
    QVERIFY(saved(m));
    QCOMPARE(results, QList<bool>{false});
    QCOMPARE(s.prompts.alerts, QStringList{QStringLiteral("Karartma uygulanamadı; belge kaydedilmedi.")});
    QVERIFY(m.message() != std::optional<QString>(QStringLiteral("Kaydedildi")));
    QCOMPARE(m.doc()->pages(), pages);
    QCOMPARE(pages[0]->annotations(), annots0); // back in their order, in place
    QCOMPARE(annots0.first()->bounds(), noteBounds);
    QCOMPARE(m.redactionCount(), 2);
    QCOMPARE(s.window.undo.undoCount(), undoSteps);
    QCOMPARE(tools::readFile(in), bytes);
    QVERIFY(!m.busy());
}

// Marks and stamps stay what they are through every copy of their page,
// or a copy's marks would never be baked.
void TestSaving::marksKeepTheirKindInCopies()
{
    Setup s({"A", "B"});
    const PdfPagePtr page = s.doc().page(0);
    page->addAnnotation(RedactionMark::create(QRectF(10, 10, 30, 20)));
    page->addAnnotation(StampAnnotation::create(signaturePicture(), QRectF(100, 100, 60, 30)));
    auto kinds = [](const PdfPagePtr& p) {
        QStringList out;
        for (const auto& a : p->annotations())
            out << (std::dynamic_pointer_cast<RedactionMark>(a)     ? "mark"
                    : std::dynamic_pointer_cast<StampAnnotation>(a) ? "stamp"
                                                                    : "other");
        return out;
    };
    const QStringList expected{"mark", "stamp"};
    QCOMPARE(kinds(page->copy()), expected);
    QCOMPARE(kinds(s.doc().copy()->page(0)), expected);
    QCOMPARE(kinds(PdfDocument::copyPages(s.doc(), {0}).first()), expected);
    auto other = PdfDocument::create();
    other->insertCopies(s.doc(), {0});
    QCOMPARE(kinds(other->page(0)), expected);
    const QString file = path(QStringLiteral("kopya.pdf"));
    PDFOps::write(s.doc(), file);
    QCOMPARE(kinds(PDFOps::load(file)->page(0)), expected);
}

int main(int argc, char** argv)
{
    if (argc == 5 && qstrcmp(argv[1], kHelperFlag) == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return readOnlyHelper(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                              QString::fromLocal8Bit(argv[4]));
    }
    isolation::setUp();
    QApplication app(argc, argv);
    TestSaving t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

// The save runs on a worker: write() comes back at once with the window
// held (no event is handled inside it: no loop runs there), and the outcome
// arrives through the event loop.
void TestSaving::saveRunsOnAWorker_data()
{
    QTest::addColumn<bool>("marked");
    QTest::newRow("plain write") << false;
    QTest::newRow("with a bake") << true;
}

void TestSaving::saveRunsOnAWorker()
{
    QFETCH(bool, marked);
    fixtures::Document d;
    d.pages = {secretPage(), plainPage(QStringLiteral("Iki"))};
    const QString in = fixture(QStringLiteral("isci.pdf"), d);
    Saved s(in);
    s.prompts.answers = {0};
    DocModel& m = *s.model;
    const PdfPagePtr first = m.doc()->page(0);
    if (marked)
        m.add(RedactionMark::create(textRect(*first, QStringLiteral("GIZLI-1234"))), first);
    else
        m.rotate({1}, 90);
    QSignalSpy held(&m, &DocModel::heldChanged);
    QStringList busyTexts;
    connect(&m, &DocModel::busyChanged, &m, [&] { busyTexts << m.busy().value_or(QStringLiteral("-")); });

    // Posted before the save: handled only once write() is back.
    bool insideWrite = false;
    std::optional<bool> probeSawWrite;
    QMetaObject::invokeMethod(
        &m, [&] { probeSawWrite = insideWrite; }, Qt::QueuedConnection);
    QList<bool> results;
    const QString out = path(QStringLiteral("isci-cikti.pdf"));
    insideWrite = true;
    m.write(out, [&](bool ok) { results << ok; });
    insideWrite = false;
    QVERIFY(results.isEmpty());
    QVERIFY(m.isSaving());
    QVERIFY(m.isHeld());
    QCOMPARE(held.count(), 1);

    QVERIFY(saved(m));
    QCOMPARE(probeSawWrite, std::optional<bool>(false));
    QCOMPARE(results, QList<bool>{true});
    QVERIFY(!m.isHeld());
    QCOMPARE(held.count(), 2);
    QVERIFY(!m.isDirty());
    QCOMPARE(m.url(), out);
    QVERIFY(tools::qpdfCheck(out));
    QCOMPARE(tools::grepCount(out, "GIZLI"), marked ? 0 : 1);
    // The bake's progress shows on the busy overlay, and goes with it.
    if (marked)
        QCOMPARE(busyTexts, (QStringList{QStringLiteral("Karartmalar uygulanıyor…"), QStringLiteral("-")}));
    else
        QVERIFY(busyTexts.isEmpty());
    QCOMPARE(m.busy(), std::nullopt);
}

// While a save holds the document nothing touches it: every command does
// nothing, a second save is refused, and the file is the document as it was
// when the save began.
void TestSaving::heldDocumentTakesNoCommand()
{
    const QString in = fixture(QStringLiteral("tutulan.pdf"), fixtures::labelled({"A", "B", "C"}));
    Saved s(in);
    DocModel& m = *s.model;
    // The views read the document when told of a change: no notice may
    // reach them while a worker has it, not even one noted before the hold.
    QList<bool> heldAtNotice;
    QObject::connect(&m, &DocSession::pagesChanged, &m, [&] { heldAtNotice << m.isHeld(); });
    m.rotate({0}, 90);
    const QList<PdfPagePtr> pages = m.doc()->pages();
    const int version = m.version();
    QList<bool> results;
    m.write(in, [&](bool ok) { results << ok; });
    QVERIFY(m.isHeld());

    m.rotate({1}, 90);
    m.deletePages({2});
    m.move({2}, 0);
    m.insert({in}, 0);
    const auto note = PdfAnnotation::create(PdfAnnotation::Kind::Text, QRectF(20, 20, 22, 22));
    m.add(note, pages[1]);
    m.applyWatermark(PDFOps::Watermark{QStringLiteral("TASLAK")});
    QVERIFY(m.thumbnail(0).isNull());
    m.write(in, [&](bool ok) { results << ok; });
    QCOMPARE(results, QList<bool>{false});
    QCOMPARE(m.version(), version);

    QVERIFY(saved(m));
    QTRY_VERIFY(!heldAtNotice.isEmpty());
    QVERIFY(!heldAtNotice.contains(true));
    // The document is the save's until it ends: look at it only now.
    QCOMPARE(m.doc()->pages(), pages);
    QCOMPARE(pages[1]->rotation(), 0);
    QVERIFY(pages[1]->annotations().isEmpty());
    QCOMPARE(results, (QList<bool>{false, true}));
    QVERIFY(!m.isDirty());
    QVERIFY(tools::pdfinfo(in, {"-f", "1", "-l", "3"}).contains(QRegularExpression("Page +1 rot: +90")));
    QCOMPARE(tools::pageSizes(in).size(), 3);
    QCOMPARE(tools::pdftotext(in, 1, 3).simplified(), QStringLiteral("A B C"));
    // Free again: commands act.
    m.rotate({1}, 90);
    QCOMPARE(pages[1]->rotation(), 90);
}

// The model goes while its save runs (its window forced shut): the save
// reports false once, and the file on disk is whole, either as it was or
// as saved.
void TestSaving::modelGoneDuringASave()
{
    fixtures::Document d;
    d.pages = {secretPage(), plainPage(QStringLiteral("Iki"))};
    const QString in = fixture(QStringLiteral("giden.pdf"), d);
    const QByteArray before = [&] {
        QFile f(in);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QList<bool> results;
    {
        Saved s(in);
        s.prompts.answers = {0};
        DocModel& m = *s.model;
        const PdfPagePtr first = m.doc()->page(0);
        m.add(RedactionMark::create(textRect(*first, QStringLiteral("GIZLI-1234"))), first);
        m.write(in, [&](bool ok) { results << ok; });
        QVERIFY(m.isSaving());
    }
    QTRY_COMPARE_WITH_TIMEOUT(results, QList<bool>{false}, 30000);
    QVERIFY(tools::qpdfCheck(in));
    QFile f(in);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray after = f.readAll();
    QVERIFY(after == before || tools::grepCount(in, "GIZLI") == 0);
}

#include "tst_saving.moc"

namespace {

// The words of `page`'s own text that a black-out of `mark` leaves: a
// character whose box touches the painted area is gone and parts the word
// it was in.
QStringList wordsOutside(const PdfPage& page, const QRectF& mark)
{
    const PdfTextPage tp = page.textPage();
    const QRectF area = PDFOps::blackedOutArea(mark);
    QStringList words;
    QString word;
    auto flush = [&] {
        if (!word.isEmpty())
            words << word;
        word.clear();
    };
    for (qsizetype i = 0; i < tp.text().size(); ++i) {
        const QChar c = tp.text()[i];
        const QRectF box = tp.chars()[size_t(i)].box;
        if (c.isSpace() || box.isNull() || PDFOps::touches(box, area))
            flush();
        else
            word += c;
    }
    flush();
    return words;
}

QStringList wordsOf(const QString& text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

} // namespace

// A blacked-out page's text layer is its own text outside the marks, exactly
// as it stood (not a recognition guess of the black-out picture), and only
// its scans are read; nothing under a mark survives.
void TestSaving::bakedPageKeepsItsText_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("marked"); // marked from `from` to `to` of its width
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<bool>("scan"); // the line is drawn over a scan of three lines
    QTest::newRow("a word") << QStringLiteral("Ek: kimlik 12345 tekrar yazildi.") << QStringLiteral("12345") << 0.0
                            << 1.0 << false;
    QTest::newRow("hyphenated number") << QStringLiteral("Dosya 2024-0042 GIZLI kaldi.") << QStringLiteral("GIZLI")
                                       << 0.0 << 1.0 << false;
    QTest::newRow("half under a mark") << QStringLiteral("Sozlesme numarasi 98765 tarihli belge")
                                       << QStringLiteral("numarasi 98765 tarihli") << 0.4 << 0.7 << false;
    QTest::newRow("over a scan") << QStringLiteral("Ek: kimlik 12345 tekrar yazildi.") << QStringLiteral("12345") << 0.0
                                 << 1.0 << true;
}

void TestSaving::bakedPageKeepsItsText()
{
    QFETCH(QString, line);
    QFETCH(QString, marked);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(bool, scan);
    const QSize pagePoints(420, 300);
    // The scan's second line is blacked out as a whole.
    const QStringList scanLines = {QStringLiteral("Merhaba dünya, bu bir taramadır."),
                                   QStringLiteral("Gizli sözcükler burada duruyor."),
                                   QStringLiteral("Öğrenciler ılık çay içtiler.")};
    QString in =
        path(QStringLiteral("metin-%1.pdf").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    if (scan) {
        PdfDocumentPtr doc =
            PdfDocument::open(fixtures::imagePdf({fixtures::textImage(scanLines, 250, pagePoints)}, 250));
        QVERIFY(doc);
        const PdfPagePtr page = doc->page(0);
        PdfPagePtr drawn = page->redrawn(nullptr, [&](PdfCanvas& c) {
            c.showText(line, PdfCanvas::Font::Regular, 12, QTransform(1, 0, 0, 1, 50, 60));
        });
        QVERIFY(drawn && doc->replacePage(0, drawn));
        QVERIFY(doc->write(in));
    } else {
        fixtures::Document d;
        fixtures::Page p = plainPage(QString());
        p.text = line;
        d.pages = {p};
        in = fixture(in.section(QLatin1Char('/'), -1), d);
    }
    Saved s(in);
    s.prompts.answers = {0};
    DocModel& m = *s.model;
    const PdfPagePtr page = m.doc()->page(0);
    const QRectF whole = textRect(*page, marked).adjusted(2, 2, -2, -2);
    QVERIFY(!whole.isEmpty());
    const QRectF mark(whole.left() + from * whole.width(), whole.top(), (to - from) * whole.width(), whole.height());
    const QStringList expected = wordsOutside(*page, mark);
    m.add(RedactionMark::create(mark), page);
    const double lineHeight = 16.3; // the scan's lines, from one inch below the top
    const QRectF scanSecret(60, pagePoints.height() - 72 - 2 * lineHeight + 1, 320, lineHeight - 2);
    if (scan)
        m.add(RedactionMark::create(scanSecret), page);

    const QString out = path(QStringLiteral("karartilmis.pdf"));
    QList<bool> results;
    m.write(out, [&](bool ok) { results << ok; });
    QVERIFY(saved(m));
    QCOMPARE(results, QList<bool>{true});
    QVERIFY(tools::qpdfCheck(out));
    QCOMPARE(imagesPerPage(out).value(1), 1);
    const QStringList words = wordsOf(tools::pdftotext(out, 1, 1));
    if (!scan) {
        QCOMPARE(words, expected);
    } else {
        // The page's own words once each, in their order, among the scan's.
        QStringList own;
        for (const QString& w : words)
            if (expected.contains(w))
                own << w;
        QCOMPARE(own, expected);
        const QString all = words.join(QLatin1Char(' '));
        for (const QString& w : wordsOf(scanLines[0] + QLatin1Char(' ') + scanLines[2]))
            QVERIFY2(words.contains(w), qPrintable(w + QStringLiteral(" in ") + all));
        for (const QString& w : {QStringLiteral("Gizli"), QStringLiteral("sözcükler"), QStringLiteral("burada")})
            QVERIFY2(!all.contains(w), qPrintable(all));
    }
    QVERIFY(!words.join(QString()).contains(QLatin1String("12345")));
    QVERIFY(!words.join(QString()).contains(QLatin1String("GIZLI")));
    QVERIFY(!words.join(QString()).contains(QLatin1String("98765")));
    QCOMPARE(tools::grepCount(out, "12345"), 0);
    // The application's own search finds the words again.
    const PdfDocumentPtr saved = PdfDocument::open(tools::readFile(out));
    QVERIFY(saved);
    QVERIFY(saved->page(0)->text().contains(expected.last()));
}

// A glyph that stands for several letters ("ff" in a TeX font) keeps
// every letter in the baked page's text.
void TestSaving::bakedPageKeepsLigaturesWhole()
{
    KIVORA_CORPUS_FILE(source, "004-pdflatex-4-pages/pdflatex-4-pages.pdf");
    const QString in = path(QStringLiteral("tex.pdf"));
    QFile::remove(in);
    QVERIFY(QFile::copy(source, in));
    QFile::setPermissions(in, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const int before = tools::pdftotext(in, 1, 1).count(QLatin1String("difference"));
    QVERIFY(before > 0);
    Saved s(in);
    s.prompts.answers = {0};
    DocModel& m = *s.model;
    const PdfPagePtr page = m.doc()->page(0);
    // A mark in the top corner, away from the text.
    m.add(RedactionMark::create(QRectF(page->mediaBox().left() + 5, page->mediaBox().bottom() - 25, 20, 20)), page);
    const QString out = path(QStringLiteral("tex-karartilmis.pdf"));
    QList<bool> results;
    m.write(out, [&](bool ok) { results << ok; });
    QVERIFY(saved(m));
    QCOMPARE(results, QList<bool>{true});
    QCOMPARE(imagesPerPage(out).value(1), 1);
    const QString text = tools::pdftotext(out, 1, 1);
    QCOMPARE(text.count(QLatin1String("difference")), before);
    QVERIFY2(!text.contains(QLatin1String("diference")), qPrintable(text.left(400)));
}

// A line that mixes directions, with a number between a Latin and an
// Arabic word: blacked out, the number leaves the page's text and the
// document information with the words around it; what the mark did not
// cover stays searchable.
void TestSaving::coveredNumberBetweenDirections()
{
    // Helvetica whose ToUnicode map makes "abc" the Arabic letters ي ل ع
    // ("علي" drawn as it looks); every other code is itself.
    rawpdf::Builder b;
    const int catalog = b.reserve();
    const int pages = b.reserve();
    const int cmap = b.stream("", "/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
                                  "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                                  "/CMapName /Kivora-Test def /CMapType 2 def\n"
                                  "1 begincodespacerange <00> <FF> endcodespacerange\n"
                                  "3 beginbfchar <61> <064A> <62> <0644> <63> <0639> endbfchar\n"
                                  "2 beginbfrange <20> <60> <0020> <64> <7A> <0064> endbfrange\n"
                                  "endcmap CMapName currentdict /CMap defineresource pop end end\n");
    const int font =
        b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding /ToUnicode " +
              rawpdf::ref(cmap) + " >>");
    const int content = b.stream("", "BT /F1 14 Tf 40 200 Td (Numero 1234 abc serie 5678) Tj ET\n");
    const int page =
        b.add("<< /Type /Page /Parent " + rawpdf::ref(pages) + " /MediaBox [0 0 420 300] /Resources << /Font << /F1 " +
              rawpdf::ref(font) + " >> >> /Contents " + rawpdf::ref(content) + " >>");
    b.set(pages, "<< /Type /Pages /Kids [" + rawpdf::ref(page) + "] /Count 1 >>");
    b.set(catalog, "<< /Type /Catalog /Pages " + rawpdf::ref(pages) + " >>");
    // "Numero 1234 علي" and "1234 numarali fatura".
    const int info = b.add("<< /Title <FEFF004E0075006D00650072006F00200031003200330034002006390644064A>"
                           " /Subject (1234 numarali fatura) >>");
    const QString in = rawpdf::save(b.build(catalog, "/Info " + rawpdf::ref(info)), path(QStringLiteral("fatura.pdf")));
    QVERIFY(tools::pdftotext(in, 1, 1).contains(QLatin1String("1234")));

    Saved s(in);
    s.prompts.answers = {0};
    DocModel& m = *s.model;
    const PdfPagePtr first = m.doc()->page(0);
    const QRectF covered = textRect(*first, QString::fromUtf8("Numero 1234 يلع")).adjusted(2, 2, -2, -2);
    QVERIFY(!covered.isEmpty());
    m.add(RedactionMark::create(covered), first);
    const QString out = path(QStringLiteral("fatura-karartilmis.pdf"));
    QList<bool> results;
    m.write(out, [&](bool ok) { results << ok; });
    QVERIFY(saved(m));
    QCOMPARE(results, QList<bool>{true});
    QVERIFY(tools::qpdfCheck(out));

    const QString text = tools::pdftotext(out, 1, 1);
    QVERIFY2(!text.contains(QLatin1String("1234")) && !text.contains(QLatin1String("Numero")), qPrintable(text));
    QCOMPARE(wordsOf(text), (QStringList{QStringLiteral("serie"), QStringLiteral("5678")}));
    const QString described = tools::pdfinfo(out);
    QVERIFY2(!described.contains(QLatin1String("1234")), qPrintable(described));
    QVERIFY2(described.contains(QRegularExpression(QStringLiteral("Subject:\\s+numarali fatura\\n"))),
             qPrintable(described));
}

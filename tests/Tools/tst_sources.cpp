// Where the tools find their input: the PDFs of a batch folder, the open
// document as a file, and the folder new result folders go into.
#include "Operations/Files.h"
#include "Session/DocSession.h"
#include "Tools/Core/Sources.h"
#include "support/Fixtures.h"
#include "support/Tools.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Makes the parent folders first, so callers can name nested paths at once. A failed QVERIFY
// returns from this helper alone: the test is marked failed, but its caller runs on.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(tools::writeFile(path, "%PDF-1.4\n"));
}

// Keeps the order of `paths`, so comparing the result checks sorting as well as content.
QStringList relative(const QString& root, const QStringList& paths)
{
    QStringList out;
    for (const QString& p : paths)
        out << QDir(root).relativeFilePath(p);
    return out;
}

} // namespace

class TestSources : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void pdfsOfAFolder_data();
    void pdfsOfAFolder();
    void pdfsSortedByNumberAndIgnoringCase();
    void modelFileOfASavedDocument();
    void modelFileCopiesAnEditedDocument();
    void modelFileOfTwoUntitledDocuments();
    void modelFileWithoutDocument();
    void copiesGoWhenTheApplicationEnds();
    void outputFolderHint();
};

void TestSources::pdfsOfAFolder_data()
{
    QTest::addColumn<bool>("deep");
    QTest::addColumn<QStringList>("expected");
    // The order ignores case: a plain byte sort would put "Y.PDF" ahead of "a/b/x.pdf", since
    // capitals come before small letters.
    QTest::newRow("with sub-folders") << true << QStringList{"a/b/x.pdf", "Y.PDF", "z.pdf"};
    QTest::newRow("without") << false << QStringList{"Y.PDF", "z.pdf"};
}

void TestSources::pdfsOfAFolder()
{
    QFETCH(bool, deep);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.filePath(QStringLiteral("toplu"));
    touch(root + "/a/b/x.pdf");
    touch(root + "/Y.PDF");
    touch(root + "/z.pdf");
    // Hidden files, and files inside hidden folders, are left out even when they end in .pdf.
    touch(root + "/.gizli.pdf");
    touch(root + "/.gizli/w.pdf");
    touch(root + "/not.txt");
    touch(root + "/noext");
    // Earlier results must not become input again, whether the results folder lies in the root or
    // deeper down.
    touch(root + "/Kivora/eski.pdf");
    touch(root + "/a/Kivora/eski.pdf");
    // The last suffix decides: this one counts as .txt.
    touch(root + "/a/kivora/kucuk.pdf.txt");
    // A folder with a .pdf name must not be listed as a document.
    QVERIFY(QDir().mkpath(root + "/klasor.pdf"));
    // A link to a folder outside and one that leads back round.
    touch(dir.filePath(QStringLiteral("disarida/d.pdf")));
    // If links were followed, the deep run would also list "disari/d.pdf".
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("disarida")), root + "/disari"));
    // Following this one would find the same files again under a/geri, and again below that.
    QVERIFY(QFile::link(root, root + "/a/geri"));

    QCOMPARE(relative(root, ToolSources::pdfs(root, deep)), expected);
    // A missing folder gives an empty list, not an error.
    QVERIFY(ToolSources::pdfs(dir.filePath(QStringLiteral("yok")), deep).isEmpty());
    QCOMPARE(ToolSources::resultsRoot(root), root + QStringLiteral("/Kivora"));
}

void TestSources::pdfsSortedByNumberAndIgnoringCase()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char* name : {"sayfa10.pdf", "Sayfa2.pdf", "sayfa1.pdf", "b/a.pdf", "A.pdf"})
        touch(dir.filePath(QString::fromLatin1(name)));
    // Digits compare as numbers, so 2 comes before 10; compared letter by letter, "sayfa10" would
    // come before "sayfa2". The folder is part of the key, which puts "b/a.pdf" after "A.pdf".
    QCOMPARE(relative(dir.path(), ToolSources::pdfs(dir.path(), true)),
             QStringList({"A.pdf", "b/a.pdf", "sayfa1.pdf", "Sayfa2.pdf", "sayfa10.pdf"}));
}

void TestSources::modelFileOfASavedDocument()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = fixtures::write(fixtures::labelled({"A", "B"}), dir.filePath(QStringLiteral("Rapor.pdf")));
    DocSession model(PDFOps::load(path), path);
    // With no unsaved changes the saved file itself is handed out. The count below includes hidden
    // files, so a copy left beside it would show.
    QCOMPARE(ToolSources::modelFile(&model), path);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestSources::modelFileCopiesAnEditedDocument()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path =
        fixtures::write(fixtures::labelled({"A", "B", "C"}), dir.filePath(QStringLiteral("Rapor.pdf")));
    const QByteArray original = tools::readFile(path);
    DocSession model(PDFOps::load(path), path);
    // Page indexes start at 0, so this drops "B" and leaves "A" and "C". The change goes straight
    // to the document, so the test marks the session dirty itself.
    model.doc()->removePage(1);
    model.setDirty(true);

    const QString copy = ToolSources::modelFile(&model);
    QCOMPARE(QFileInfo(copy).fileName(), QStringLiteral("Rapor.pdf"));
    QVERIFY(copy != path);
    QVERIFY(tools::qpdfCheck(copy));
    QCOMPARE(tools::pageSizes(copy).size(), 2);
    const QString text = tools::pdftotext(copy);
    QVERIFY(text.contains(QLatin1Char('A')) && text.contains(QLatin1Char('C')) && !text.contains(QLatin1Char('B')));
    QCOMPARE(tools::readFile(path), original); // the source stays as it was
    // A folder of its own that only the user can read.
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(QFileInfo(copy).absolutePath()).constData(), &st), 0);
    // The mask drops the file type bits and keeps the permissions: 0700 gives group and others
    // nothing.
    QCOMPARE(int(st.st_mode & 0777), 0700);
    QVERIFY(!QFileInfo(copy).absolutePath().startsWith(dir.path()));
    QDir(QFileInfo(copy).absolutePath()).removeRecursively();
}

void TestSources::modelFileOfTwoUntitledDocuments()
{
    PdfDocumentPtr one = PdfDocument::open(fixtures::build(fixtures::labelled({"BIR"})));
    // The page counts differ (1 and 2), so a copy overwritten by the other one would be noticed
    // below.
    PdfDocumentPtr two = PdfDocument::open(fixtures::build(fixtures::labelled({"IKI", "IKI"})));
    QVERIFY(one && two);
    DocSession a(one), b(two);
    QCOMPARE(a.title(), QStringLiteral("Adsız"));
    const QString pa = ToolSources::modelFile(&a);
    const QString pb = ToolSources::modelFile(&b);
    // The title, and so the file name, is the same for both; the folders have to differ.
    QVERIFY(pa != pb);
    QCOMPARE(QFileInfo(pa).fileName(), QStringLiteral("Adsız.pdf"));
    QCOMPARE(QFileInfo(pb).fileName(), QStringLiteral("Adsız.pdf"));
    // Each copy still holds its own document when both have been made.
    QVERIFY(tools::pdftotext(pa).contains(QStringLiteral("BIR")));
    QCOMPARE(tools::pageSizes(pb).size(), 2);
    QDir(QFileInfo(pa).absolutePath()).removeRecursively();
    QDir(QFileInfo(pb).absolutePath()).removeRecursively();
}

void TestSources::modelFileWithoutDocument()
{
    try {
        ToolSources::modelFile(nullptr);
        // Reached when nothing was thrown.
        QFAIL("no error");
    } catch (const PDFOps::OpError& e) {
        QCOMPARE(e.description(), QStringLiteral("İşlenecek sayfa yok."));
    }
}

void TestSources::outputFolderHint()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString saved = fixtures::write(fixtures::labelled({"A"}), dir.filePath(QStringLiteral("kayitli.pdf")));
    DocSession withFile(PDFOps::load(saved), saved);
    // Loaded from the same file but given no path, so this session counts as untitled.
    DocSession untitled(PDFOps::load(saved));
    const QStringList files{QStringLiteral("/belgeler/alt/x.pdf"), QStringLiteral("/baska/y.pdf")};

    QCOMPARE(ToolSources::outputFolderHint(&withFile, files), dir.path());
    // The folder of the first file wins over that of the second. Neither exists on disk; the hint
    // comes from the path alone.
    QCOMPARE(ToolSources::outputFolderHint(&untitled, files), QStringLiteral("/belgeler/alt"));
    QCOMPARE(ToolSources::outputFolderHint(nullptr, files), QStringLiteral("/belgeler/alt"));
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    QVERIFY(!downloads.isEmpty());
    // With neither a saved document nor files, the downloads folder is the last resort.
    QCOMPARE(ToolSources::outputFolderHint(&untitled, {}), downloads);
    QCOMPARE(ToolSources::outputFolderHint(nullptr, {}), downloads);
}

// Child process: writes a copy of an untitled document and a result beside
// it, prints the copy's path and ends.
static int copyChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    DocSession model(PdfDocument::open(fixtures::build(fixtures::labelled({"A"}))));
    const QString copy = ToolSources::modelFile(&model);
    // This result keeps the first copy's folder from being empty at exit; the folder of the second
    // copy, made next, holds nothing else.
    tools::writeFile(QFileInfo(copy).absolutePath() + QStringLiteral("/Adsız-kucuk.pdf"), "x");
    const QString alone = ToolSources::modelFile(&model);
    std::printf("%s\n%s\n", QFile::encodeName(copy).constData(), QFile::encodeName(alone).constData());
    return 0;
}

void TestSources::copiesGoWhenTheApplicationEnds()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The variable makes main() run copyChild instead of the tests, so the child does not start
    // children of its own.
    env.insert(QStringLiteral("SOURCES_COPY_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    // Trimming drops the final newline; without it the split would give a third, empty entry.
    const QStringList paths = QFile::decodeName(child.readAllStandardOutput().trimmed()).split(QLatin1Char('\n'));
    QCOMPARE(paths.size(), 2);
    const QString copy = paths[0];
    QVERIFY(copy.endsWith(QStringLiteral("/Adsız.pdf")));
    // A folder left empty goes too.
    QVERIFY(!QFileInfo::exists(QFileInfo(paths[1]).absolutePath()));
    const QString folder = QFileInfo(copy).absolutePath();
    // The copy is gone, but its folder stays because the user's result lies in it.
    QVERIFY(!QFileInfo::exists(copy));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/Adsız-kucuk.pdf")));
    QDir(folder).removeRecursively();
}

int main(int argc, char** argv)
{
    // Decided before a QApplication is made, since a process may hold one at a time and copyChild
    // makes its own.
    if (qEnvironmentVariableIsSet("SOURCES_COPY_CHILD"))
        return copyChild(argc, argv);
    QApplication app(argc, argv);
    TestSources test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_sources.moc"

// The recent-documents store as a new process reads it back from whatever
// the settings file holds.

#include "Document/RecentDocuments.h"
#include "Platform/Defaults/Defaults.h"

#include "support/Isolation.h"
#include "support/Tools.h"

#include <QFile>
#include <QTest>

namespace {

// As the first argument, this makes main() run helper() instead of the tests; child() passes it
// when it starts this same executable again.
const char* const kHelperFlag = "--kivora-recent";

// The child: notes each argument ("-" clears), then prints the list and
// the settings file, one line each.
int helper(const QStringList& args)
{
    for (const QString& a : args) {
        if (a == QLatin1String("-"))
            RecentDocuments::clear();
        else
            RecentDocuments::note(a);
    }
    Defaults::shared().sync();
    QTextStream out(stdout);
    out << "file=" << Defaults::shared().settings().fileName() << "\n";
    for (const QString& p : RecentDocuments::urls())
        out << p << "\n";
    out.flush();
    return 0;
}

struct Child {
    QString file;
    QStringList urls;
};

// Each call is a fresh process, so the list it returns comes from the settings file and not from
// memory left by an earlier call. Without arguments it only reads.
Child child(const QStringList& args = {})
{
    const tools::Result r = tools::run(QCoreApplication::applicationFilePath(), QStringList{kHelperFlag} + args);
    Child c;
    for (const QString& line : QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("file=")))
            c.file = line.mid(5);
        else
            c.urls << line;
    }
    return c;
}

} // namespace

class TestRecentDocuments : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after every data row, so no row starts with paths noted by the one before.
    void cleanup() { child({"-"}); }

    // Whatever stands in the file: only absolute paths, once each.
    void readsTolerantly_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("a plain string") << QByteArray("sonBelgeler=/a/x.pdf") << QStringList{"/a/x.pdf"};
        QTest::newRow("empty") << QByteArray("sonBelgeler=") << QStringList{};
        QTest::newRow("not a list") << QByteArray("sonBelgeler=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)") << QStringList{};
        // Five entries leave two: the relative name and the blank are dropped, and /a/../b.pdf
        // reduces to /b.pdf, which makes the later /b.pdf a duplicate.
        QTest::newRow("junk among paths")
            << QByteArray("sonBelgeler=goreli.pdf, /a/../b.pdf, , /b.pdf, /c.pdf") << QStringList{"/b.pdf", "/c.pdf"};
    }
    void readsTolerantly()
    {
        QFETCH(QByteArray, line);
        QFETCH(QStringList, listed);
        const QString file = child().file;
        // The name is empty when the child printed no "file=" line; stopping here avoids writing
        // to an empty path.
        QVERIFY(!file.isEmpty());
        QVERIFY(tools::writeFile(file, "[General]\n" + line + "\n"));
        QCOMPARE(child().urls, listed);
        // Noting a file over it starts a sound list.
        QCOMPARE(child({"/z.pdf"}).urls, QStringList{"/z.pdf"} + listed);
    }
};

int main(int argc, char** argv)
{
    // This branch returns before isolation::setUp(), so a child keeps the environment inherited
    // from the test process and successive children share one settings file.
    if (argc >= 2 && qstrcmp(argv[1], kHelperFlag) == 0) {
        QCoreApplication app(argc, argv);
        // Skips the program name and the flag.
        QStringList args = app.arguments().mid(2);
        return helper(args);
    }
    isolation::setUp();
    QCoreApplication app(argc, argv);
    TestRecentDocuments t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_recentdocuments.moc"

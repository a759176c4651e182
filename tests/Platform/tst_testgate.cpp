// The test drivers' gate: on only with test mode and an opt-in folder, and
// output paths only inside that folder, never through a link.

#include "Platform/Defaults/Defaults.h"
#include "Platform/TestGate/TestGate.h"

#include "support/Isolation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Builds one temporary tree of files and links, then points the gate at it and checks which
// folders and output paths it takes. The gate's folder and the test mode setting are static or
// shared state that outlives a test function, so each test sets the folder it needs first. Qt Test
// runs the slots in declared order, and activeNeedsBoth leaves test mode off; in a full run the
// accepted rows of outputPaths therefore show that outputPath does not depend on test mode.
class TestTestGate : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    // Siblings under m_root, so m_out is real and writable yet outside the opt-in folder m_in.
    QString m_in, m_out;

private slots:
    void initTestCase()
    {
        m_in = m_root.filePath(QStringLiteral("in dir"));
        m_out = m_root.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(m_in + QStringLiteral("/sub")));
        QVERIFY(QDir().mkpath(m_out));
        QFile f(m_in + QStringLiteral("/old.json"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // QFile::link takes the target first. x.json is never created, so this link dangles, and a
        // plain existence check that follows links would report nothing there.
        QVERIFY(QFile::link(m_out + QStringLiteral("/x.json"), m_in + QStringLiteral("/link.json")));
        QVERIFY(QFile::link(m_out, m_in + QStringLiteral("/away")));
        QVERIFY(QFile::link(m_in + QStringLiteral("/sub"), m_in + QStringLiteral("/here")));
    }

    void activeNeedsBoth()
    {
        Defaults& d = Defaults::shared();
        TestGate::setFolder(QString());
        d.setValue(QStringLiteral("testModu"), true);
        QVERIFY(TestGate::folder().isEmpty()); // this process was given none
        QVERIFY(!TestGate::active());
        TestGate::setFolder(m_in);
        QVERIFY(TestGate::active());
        // The folder stays set here, so the switch alone must turn the gate off.
        d.setValue(QStringLiteral("testModu"), false);
        QVERIFY(!TestGate::active());
        // A folder that is not there, a file, a relative path: none.
        for (const QString& bad : {m_root.filePath(QStringLiteral("missing")), m_in + QStringLiteral("/old.json"),
                                   QStringLiteral("in dir")}) {
            // m_in was in force before the first round, so an empty folder afterwards shows that a
            // bad value clears the old one instead of leaving it.
            TestGate::setFolder(bad);
            QVERIFY2(TestGate::folder().isEmpty(), qPrintable(bad));
        }
    }

    void outputPaths_data()
    {
        QTest::addColumn<QString>("path");   // relative to the opt-in folder unless absolute
        QTest::addColumn<QString>("result"); // "" for refused
        QTest::newRow("new file") << "d.json"
                                  << "d.json";
        QTest::newRow("name with a colon") << "x:y.pdf"
                                           << "x:y.pdf";
        QTest::newRow("existing file") << "old.json"
                                       << "old.json";
        QTest::newRow("sub folder") << "sub/a.png"
                                    << "sub/a.png";
        // The answer is the resolved path: "here" leads to "sub", so here/a.png comes back as
        // sub/a.png.
        QTest::newRow("link to a folder inside") << "here/a.png"
                                                 << "sub/a.png";
        // The out folder exists, so the refusal comes from where it lies, not from a missing
        // parent.
        QTest::newRow("dot dot out") << "../out/a.json"
                                     << "";
        QTest::newRow("dot dot back in") << "sub/../b.json"
                                         << "b.json";
        QTest::newRow("last part a link") << "link.json"
                                          << "";
        QTest::newRow("through a link out") << "away/a.json"
                                            << "";
        QTest::newRow("a folder") << "sub"
                                  << "";
        QTest::newRow("missing folder") << "nope/a.json"
                                        << "";
        QTest::newRow("elsewhere") << "/tmp/a.json"
                                   << "";
        // outputPaths strips the "@" and passes plain "d.json", with no folder in front.
        QTest::newRow("relative") << "@d.json"
                                  << "";
        QTest::newRow("trailing slash") << "e.json/"
                                        << "";
    }

    void outputPaths()
    {
        QFETCH(QString, path);
        QFETCH(QString, result);
        TestGate::setFolder(m_in);
        QString full = path.startsWith(QLatin1Char('/')) ? path : m_in + QLatin1Char('/') + path;
        if (path.startsWith(QLatin1Char('@')))
            full = path.mid(1);
        const std::optional<QString> out = TestGate::outputPath(full);
        if (result.isEmpty()) {
            QVERIFY2(!out, qPrintable(out.value_or(QString())));
        } else {
            QVERIFY(out);
            // The expected prefix is canonical because the temporary folder may itself be reached
            // through a link, as on macOS.
            QCOMPARE(*out, QFileInfo(m_in).canonicalFilePath() + QLatin1Char('/') + result);
        }
    }

    void withoutFolderNothingIsWritable()
    {
        // A missing folder leaves the gate with none, so the path accepted in the "new file" row
        // is now refused.
        TestGate::setFolder(m_root.filePath(QStringLiteral("missing")));
        QVERIFY(!TestGate::outputPath(m_in + QStringLiteral("/d.json")));
    }
};

KIVORA_TEST_MAIN(TestTestGate)
#include "tst_testgate.moc"

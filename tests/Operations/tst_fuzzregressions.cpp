// The inputs on which a fuzz target once found a fault, each through the
// steps of every target: opened and drawn as a window shows it, edited and
// written as the application does (compression's passes included), and
// read as a font program. Each must come through without a fault, a crash,
// or a read outside its buffers.
#include "../../fuzz/Edit.h"
#include "../../fuzz/Fonts.h"
#include "../../fuzz/Load.h"

#include "support/Tools.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <exception>

class TestFuzzRegressions : public QObject {
    Q_OBJECT

private slots:
    void replay_data();
    void replay();
};

void TestFuzzRegressions::replay_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("target");
    // The shared inputs (beside the corpus) and those kept with the sources.
    const QString shared = tools::fuzzRegressionsDir();
    if (shared.isEmpty())
        QTest::newRow("no inputs") << QString() << QString();
    const QString kept =
        QDir::cleanPath(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../fuzz/regressions"));
    for (const QString& dir : {shared, kept}) {
        if (dir.isEmpty())
            continue;
        const QStringList files = QDir(dir).entryList(QDir::Files, QDir::Name);
        for (const QString& file : files) {
            if (file.endsWith(QLatin1String(".md"), Qt::CaseInsensitive))
                continue;
            for (const char* target : {"load", "edit", "fonts"})
                QTest::newRow(qPrintable(file + QLatin1Char('/') + QLatin1String(target)))
                    << QDir(dir).filePath(file) << QString::fromLatin1(target);
        }
    }
}

void TestFuzzRegressions::replay()
{
    QFETCH(QString, file);
    QFETCH(QString, target);
    if (file.isEmpty())
        QSKIP("fuzz regressions folder not found (it lies next to the corpus)");
    const QByteArray bytes = tools::readFile(file);
    QVERIFY(!bytes.isEmpty());
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    const size_t size = size_t(bytes.size());
    try {
        if (target == QLatin1String("load"))
            fuzzsupport::load(data, size);
        else if (target == QLatin1String("edit"))
            fuzzsupport::edit(data, size);
        else
            fuzzsupport::fonts(data, size);
    } catch (const fuzzsupport::Fault& f) {
        QFAIL(f.what);
    } catch (const std::exception& e) {
        // The targets let through what the application would not catch.
        QFAIL(e.what());
    }
}

QTEST_GUILESS_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"

// Modules loaded on first use: found beside the program or on its run path,
// refused with a reason when missing or built for another interface.

#include "Platform/Modules/Module.h"
#include "Platform/Modules/Tesseract/Interface.h"
#include "Platform/TextRecognizer/TextRecognizer.h"

#include <QtTest>

// Asks Module::calls for modules it must refuse and for one it must load, and checks the returned
// pointer and the error text. Qt Test runs the slots in declaration order, so in a full run the
// Tesseract module is refused for a wrong version before it is requested with the right one, and
// that refusal must not stick.
class TestModules : public QObject {
    Q_OBJECT

private slots:
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray("absent") << 1 << QStringLiteral("libkivora-absent.so is not in");
        // One above the real version, so the name is valid and only the interface number can cause
        // the refusal.
        QTest::newRow("other version") << QByteArray(TesseractModule::kName) << TesseractModule::kVersion + 1
                                       << QStringLiteral("does not belong to this version");
    }
    void refusals()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, version);
        QFETCH(QString, reason);
        for (int round = 0; round < 2; ++round) { // the same answer the second time
            QString error;
            QVERIFY(!Module::calls(name.constData(), version, &error));
            QVERIFY2(error.contains(reason), qPrintable(error));
            // Matters for the version row; "libkivora-absent.so" already contains "absent".
            QVERIFY2(error.contains(QString::fromLatin1(name)), qPrintable(error));
        }
    }

    void tesseractLoadsOnFirstEngine()
    {
        QString error;
        const void* calls = Module::calls(TesseractModule::kName, TesseractModule::kVersion, &error);
        QVERIFY2(calls, qPrintable(error));
        // A repeated request must give the identical pointer; the error argument may be omitted.
        QCOMPARE(Module::calls(TesseractModule::kName, TesseractModule::kVersion), calls);
        TextRecognizer engine({QStringLiteral("en-US")});
        // The language tag "en-US" must come out as the model name "eng".
        QCOMPARE(engine.models(), QStringLiteral("eng"));
    }
};

QTEST_GUILESS_MAIN(TestModules)
#include "tst_modules.moc"

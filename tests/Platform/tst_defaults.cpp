// Settings written to disk shortly after a change, or held back while the
// start's windows come up.

#include "Platform/Defaults/Defaults.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file that doesn't exist yet reads as empty, so "not written" and "no file" look the same to
// the callers' contains() checks.
QByteArray onDisk(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestDefaults : public QObject {
    Q_OBJECT

private slots:
    void writesAfterChangeOrWhenReleased_data()
    {
        QTest::addColumn<bool>("hold");
        QTest::newRow("written shortly after") << false;
        QTest::newRow("held, then written") << true;
    }
    void writesAfterChangeOrWhenReleased()
    {
        QFETCH(bool, hold);
        QTemporaryDir dir;
        // Each data row gets its own folder, so a key found here can't come from the other row.
        const QString path = dir.filePath("ayarlar.conf");
        Defaults d(std::make_unique<QSettings>(path, QSettings::IniFormat));
        if (hold)
            d.holdWrites();
        d.setValue("anahtar", QStringLiteral("değer"));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(d.string("anahtar"), QStringLiteral("değer")); // seen in the process at once
        QCOMPARE(onDisk(path).contains("anahtar"), !hold);
        d.setValue("ikinci", true);
        // Only posted events are delivered this time, with no processEvents(), so an unheld change
        // must reach the disk without waiting for a timer.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(onDisk(path).contains("ikinci"), !hold);
        d.releaseWrites();
        // No events run between the release and this check: releaseWrites() itself must write both
        // held keys before it returns. In the row without a hold they're already there and must
        // survive the call.
        QVERIFY(onDisk(path).contains("anahtar"));
        QVERIFY(onDisk(path).contains("ikinci"));
        // Released: later changes are written as usual.
        d.setValue("sonra", 3);
        QCoreApplication::sendPostedEvents();
        QVERIFY(onDisk(path).contains("sonra"));
    }

    void heldChangesWrittenAtTheEnd()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("ayarlar.conf");
        {
            // The inner scope destroys d while dir still exists, with no releaseWrites() call, so
            // the file can be read afterwards.
            Defaults d(std::make_unique<QSettings>(path, QSettings::IniFormat));
            d.holdWrites();
            d.setValue("anahtar", 1);
            QCoreApplication::sendPostedEvents();
            QVERIFY(!onDisk(path).contains("anahtar"));
        }
        QVERIFY(onDisk(path).contains("anahtar"));
    }
};

QTEST_GUILESS_MAIN(TestDefaults)
#include "tst_defaults.moc"

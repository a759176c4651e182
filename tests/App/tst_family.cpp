// The family in the running application: a sibling's request reaching the
// running instance through a second launch, and what the shell keeps of a
// request's files.

#include "ProcessSupport.h"

#include "App/AppServices.h"
#include "Platform/Defaults/Defaults.h"

#include "support/Fixtures.h"
#include "support/Isolation.h"

#include <QJsonDocument>
#include <QTest>
#include <QUrl>

class TestFamily : public QObject {
    Q_OBJECT

private slots:
    void requestFilesTheShellKeeps()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath("a b+&.pdf");
        QFile f(a);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QDir(dir.path()).mkdir("klasor");
        QString url = QStringLiteral("kivora://ocr?kaynak");
        const QString item = QStringLiteral("&dosya=") + QString::fromLatin1(QUrl::toPercentEncoding(a));
        url += QStringLiteral("&dosya=") + dir.filePath("klasor") + QStringLiteral("&dosya=") + dir.filePath("yok.pdf");
        for (int i = 0; i < 1005; ++i)
            url += item;
        const auto r = parseFamilyUrl(url, QStringLiteral("kivora"));
        QVERIFY(r);
        QCOMPARE(r->yol, QStringLiteral("ocr"));
        QVERIFY(!r->kaynak);
        // Regular files only (the folder and the missing file go), at most
        // a thousand.
        QCOMPARE(r->dosyalar.size(), 1000);
        QCOMPARE(r->dosyalar.first(), a);
        QVERIFY(!parseFamilyUrl(QStringLiteral("ostrel://ac?dosya=") + a, QStringLiteral("kivora")));
    }

    void siblingRequestReachesTheRunningInstance()
    {
        proc::Home home;
        const QString pdf = fixtures::write(fixtures::labelled({"A"}), home.dir.filePath("kardeş & b.pdf"));
        const QString channel = home.channel(Defaults::appId());
        QProcess* a = proc::start(this, home, {});
        QVERIFY(a->waitForStarted());
        QCOMPARE(proc::kinds(proc::waitForAnswer(channel)), QStringList{"home"});

        const QString request = QStringLiteral("kivora://ac?dosya=") +
                                QString::fromLatin1(QUrl::toPercentEncoding(pdf)) + QStringLiteral("&kaynak=ostrel");
        QProcess* second = proc::start(this, home, {request});
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(proc::kinds(proc::waitForAnswer(channel)), QStringList{"document"}, 5000);
        QCOMPARE(proc::waitForAnswer(channel).value("windows").toArray().at(0).toObject().value("file").toString(),
                 pdf);
        proc::stop(a);
    }

    // A script drives the running instance through a second launch: in test
    // mode and with the folder given to that instance, the state lands in
    // the folder; without the folder, nothing is written.
    void testCommandThroughTheChannel_data()
    {
        QTest::addColumn<bool>("optIn");
        QTest::newRow("test mode and test folder") << true;
        QTest::newRow("test mode only") << false;
    }

    void testCommandThroughTheChannel()
    {
        QFETCH(bool, optIn);
        proc::Home home;
        QFile settings(home.dir.filePath("config/" + Defaults::appId() + ".conf"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[General]\nguncellemeOtomatik=false\ntestModu=true\n");
        settings.close();
        // A sibling file manager on this desktop.
        QDir().mkpath(home.dir.filePath("data/applications"));
        QFile entry(home.dir.filePath("data/applications/" ZMT_OSTREL_ID_FOR_TESTS ".desktop"));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Ostrel\nExec=/bin/true %u\nX-ZMT-Version=1.10.0\n");
        entry.close();
        QDir().mkpath(home.dir.filePath("T"));
        const QString T = QFileInfo(home.dir.filePath("T")).canonicalFilePath();
        const QString channel = home.channel(Defaults::appId());

        QProcess* a = proc::start(this, home, optIn ? QStringList{"--test-dir", T} : QStringList{});
        QVERIFY(a->waitForStarted());
        QVERIFY(proc::waitForAnswer(channel).value("ok").toBool());
        QProcess* script = proc::start(this, home, {"kivora://zmt-durum?cikti=" + T + "/d.json"});
        QVERIFY(script->waitForFinished(10000));
        QCOMPARE(script->exitCode(), 0);
        const QString out = T + "/d.json";
        if (optIn) {
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 5000);
            QFile f(out);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QJsonObject state = QJsonDocument::fromJson(f.readAll()).object();
            QCOMPARE(state.value("soran").toString(), QStringLiteral("kivora"));
            const QJsonObject apps = state.value("uygulamalar").toObject();
            QCOMPARE(apps.size(), 10);
            QCOMPARE(apps.value("kivora").toObject(),
                     (QJsonObject{{"kurulu", true}, {"surum", QStringLiteral(KIVORA_VERSION)}}));
            QCOMPARE(apps.value("ostrel").toObject(), (QJsonObject{{"kurulu", true}, {"surum", "1.10.0"}}));
            QCOMPARE(apps.value("hoxen").toObject(), (QJsonObject{{"kurulu", false}, {"surum", QJsonValue()}}));
        } else {
            // Answered by the instance (it shows nothing new), no file.
            QVERIFY(proc::waitForAnswer(channel).value("ok").toBool());
            QTest::qWait(300);
            QVERIFY(!QFile::exists(out));
        }
        // The command is not routed further: no document or tool opened.
        QCOMPARE(proc::kinds(proc::waitForAnswer(channel)), QStringList{"home"});
        proc::stop(a);
    }
};

KIVORA_TEST_MAIN(TestFamily)
#include "tst_family.moc"

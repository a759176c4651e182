// The family in the running application: a sibling's request reaching the
// running instance through a second launch, and what the shell keeps of a
// request's files.

#include "ProcessSupport.h"

#include "App/AppServices.h"
#include "Platform/Defaults/Defaults.h"

#include "support/Fixtures.h"
#include "support/Isolation.h"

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
};

KIVORA_TEST_MAIN(TestFamily)
#include "tst_family.moc"

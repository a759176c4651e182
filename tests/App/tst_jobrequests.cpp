// The whole application on job requests: started with a request URL it
// writes the result beside the source; a running instance takes the
// requests "kivora --job …" hands it and runs each in a jobs window. The
// real test build runs offscreen in a home of its own; results are judged
// by qpdf and pdftotext.
#include "ProcessSupport.h"

#include "App/QuickActions.h"
#include "Platform/Defaults/Defaults.h"

#include "support/Fixtures.h"
#include "support/Isolation.h"
#include "support/Tools.h"

#include <QFileInfo>
#include <QTest>
#include <QUrl>

namespace {

QString labelledPdf(const QString& path, const QStringList& labels)
{
    return fixtures::write(fixtures::labelled(labels), path);
}

// The titles of the visible windows of one kind.
QStringList titles(const QJsonObject& answer, const QString& kind)
{
    QStringList out;
    for (const QJsonValue& v : answer.value("windows").toArray())
        if (v.toObject().value("kind").toString() == kind)
            out << v.toObject().value("title").toString();
    return out;
}

} // namespace

class TestJobRequests : public QObject {
    Q_OBJECT

    // Settings every launch of the application gets: no update checks.
    static void prepare(const proc::Home& home)
    {
        tools::writeFile(home.dir.filePath("config/" + Defaults::appId() + ".conf"),
                         "[General]\nguncellemeOtomatik=false\n");
    }

    // The application, its errors in the test's log.
    QProcess* start(const proc::Home& home, const QStringList& args, const QString& folder = {})
    {
        return proc::start(this, home, args, folder, QProcess::ForwardedErrorChannel);
    }

private slots:
    // Started by a request URL: the compressed file appears beside the
    // source (renamed into place whole, so its existence means it is done).
    void launchedWithARequest()
    {
        proc::Home home;
        prepare(home);
        const QString x = labelledPdf(home.dir.filePath("home/x.pdf"), {"Bir", "Üç"});
        const QString url =
            "kivora://islem?tur=sikistir&dosya=" + QString::fromLatin1(QUrl::toPercentEncoding(x, "/+"));
        QProcess* app = start(home, {url});
        QVERIFY(app->waitForStarted());
        const QString result = home.dir.filePath("home/x-kucuk.pdf");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(result), 30000);
        QVERIFY(tools::qpdfCheck(result));
        QCOMPARE(tools::pageTexts(result), (QStringList{"Bir", "Üç"}));
        const QJsonObject answer = proc::waitForAnswer(home.channel(Defaults::appId()));
        QCOMPARE(titles(answer, "jobs"), QStringList{"Kivora · Sıkıştırılıyor"});
        // A job request is no reason for the start window.
        QVERIFY2(!proc::kinds(answer).contains("home"), qPrintable(proc::kinds(answer).join(",")));
        proc::stop(app);
    }

    // Every request gets its own jobs window, on the screen, whatever the
    // instance is doing when it comes: several launchers at once, and one
    // while a question of an earlier request is still up.
    void everyRequestShowsItsJobsWindow()
    {
        proc::Home home;
        prepare(home);
        const QString dir = home.dir.filePath("home");
        QStringList sources;
        for (const char* name : {"a", "b", "c", "d"})
            sources << labelledPdf(dir + "/" + name + ".pdf", {QString::fromLatin1(name).toUpper()});
        tools::writeFile(dir + "/bozuk.pdf", "%PDF-1.4 bozuk");
        const QString channel = home.channel(Defaults::appId());
        QProcessEnvironment env = home.environment();
        env.insert("KIVORA_TEST_PROMPT_MS", "1500");
        auto launch = [&](const QStringList& args) {
            auto* p = new QProcess(this);
            p->setProcessEnvironment(env);
            p->setWorkingDirectory(dir);
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QStringLiteral(KIVORA_TESTING_BINARY), args);
            p->waitForStarted();
            return p;
        };
        QProcess* app = launch({});
        QCOMPARE(proc::kinds(proc::waitForAnswer(channel)), QStringList{"home"});

        // Three at once.
        QList<QProcess*> launchers;
        for (int i = 0; i < 3; ++i)
            launchers << launch({"--job", "sikistir", sources[i]});
        for (QProcess* l : launchers) {
            QVERIFY(l->waitForFinished(10000));
            QCOMPARE(l->exitCode(), 0);
        }
        // One while the open alert of an unreadable file is still up.
        QProcess* broken = launch({"bozuk.pdf"});
        QVERIFY(broken->waitForFinished(10000));
        QProcess* late = launch({"--job", "sikistir", sources[3]});
        QVERIFY(late->waitForFinished(10000));
        QCOMPARE(late->exitCode(), 0);

        for (const char* name : {"a", "b", "c", "d"})
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(dir + "/" + name + "-kucuk.pdf"), 20000);
        QJsonObject answer;
        QTRY_VERIFY_WITH_TIMEOUT((answer = proc::waitForAnswer(channel), titles(answer, "jobs").size() == 4), 5000);
        QCOMPARE(titles(answer, "jobs"), QStringList(4, "Kivora · Sıkıştırılıyor"));
        const QJsonArray area = answer.value("screen").toArray();
        const QRect screen(area.at(0).toInt(), area.at(1).toInt(), area.at(2).toInt(), area.at(3).toInt());
        QVERIFY(!screen.isEmpty());
        for (const QJsonValue& v : answer.value("windows").toArray()) {
            const QJsonObject w = v.toObject();
            if (w.value("kind").toString() != "jobs")
                continue;
            const QJsonArray f = w.value("frame").toArray();
            const QRect frame(f.at(0).toInt(), f.at(1).toInt(), f.at(2).toInt(), f.at(3).toInt());
            QVERIFY2(screen.contains(frame), qPrintable(w.value("title").toString()));
        }
        proc::stop(app);
    }

    // Started with a document: its window, and no start window behind it.
    void launchedWithADocument()
    {
        proc::Home home;
        prepare(home);
        const QString a = labelledPdf(home.dir.filePath("home/a.pdf"), {"A"});
        QProcess* app = start(home, {a});
        QVERIFY(app->waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(proc::kinds(proc::waitForAnswer(home.channel(Defaults::appId()))),
                                  QStringList{"document"}, 10000);
        proc::stop(app);
    }

    // "kivora --job" from the file managers, handed to the running
    // instance: relative names are resolved in the launcher's folder; a text
    // file and a missing file are dropped.
    void jobsHandedToTheRunningInstance()
    {
        proc::Home home;
        prepare(home);
        const QString dir = home.dir.filePath("home/Belgeler");
        QDir().mkpath(dir);
        labelledPdf(dir + "/b.pdf", {"B"});
        labelledPdf(dir + "/a10.pdf", {"A10"});
        labelledPdf(dir + "/a2.pdf", {"A2"});
        tools::writeFile(dir + "/notlar.txt", "metin");
        tools::writeFile(dir + "/tarama.pdf",
                         fixtures::imagePdf(
                             {fixtures::textImage({"Merhaba Kivora", "Taranmış dilekçe"}, 200, QSize(320, 110))}, 200));
        const QString channel = home.channel(Defaults::appId());

        QProcess* app = start(home, {});
        QVERIFY(app->waitForStarted());
        QCOMPARE(proc::kinds(proc::waitForAnswer(channel)), QStringList{"home"});

        QProcess* merge =
            start(home, {"--job", "birlestir", "--", "b.pdf", "a10.pdf", "notlar.txt", "yok.pdf", "a2.pdf"}, dir);
        QVERIFY(merge->waitForFinished(10000));
        QCOMPARE(merge->exitCode(), 0);
        const QString merged = dir + "/a2-birlesik.pdf";
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(merged), 30000);
        QVERIFY(tools::qpdfCheck(merged));
        QCOMPARE(tools::pageTexts(merged), (QStringList{"A2", "A10", "B"}));

        QProcess* ocr = start(home, {"--job", "ocr", "--", dir + "/tarama.pdf"});
        QVERIFY(ocr->waitForFinished(10000));
        QCOMPARE(ocr->exitCode(), 0);
        const QString recognised = dir + "/tarama-ocr.pdf";
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(recognised), 60000);
        QVERIFY(tools::qpdfCheck(recognised));
        const QString words = tools::pdftotext(recognised);
        QVERIFY2(words.contains("Merhaba") && words.contains("Kivora"), qPrintable(words));

        QProcess* compress = start(home, {"--job", "sikistir", "--", dir + "/b.pdf"});
        QVERIFY(compress->waitForFinished(10000));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(dir + "/b-kucuk.pdf"), 30000);
        QVERIFY(tools::qpdfCheck(dir + "/b-kucuk.pdf"));

        const QJsonObject answer = proc::waitForAnswer(channel);
        QCOMPARE(titles(answer, "jobs"),
                 (QStringList{"Kivora · Birleştiriliyor", "Kivora · Metin tanınıyor", "Kivora · Sıkıştırılıyor"}));
        // Nothing else was written beside the sources.
        QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden).size(), 8);
        proc::stop(app);
    }
};

int main(int argc, char** argv)
{
    isolation::setUp();
    QApplication app(argc, argv);
    TestJobRequests tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_jobrequests.moc"

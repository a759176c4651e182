// The default program for PDF files through GIO, each case in a child
// process of its own (GLib reads the XDG folders once per process) with a
// desktop of two entries: Kivora's and a viewer's. `gio mime` must agree
// with what DefaultPDF reports.

#include "App/DefaultPDF.h"
#include "App/GeneralSettings.h"
#include "Platform/Defaults/Defaults.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// The child: runs one step and prints what it saw, one "key=value" a line.
int child(const QString& step)
{
    // One stream serves the whole step, callback included, so the lines keep their order; it is
    // flushed when it goes out of scope on return.
    QTextStream out(stdout);
    if (step == QLatin1String("state")) {
        out << "isDefault=" << (DefaultPDF::isDefault() ? "1" : "0") << "\n"
            << "current=" << DefaultPDF::currentName() << "\n"
            << "viewer=" << DefaultPDF::viewerId() << "\n";
        return 0;
    }
    if (step == QLatin1String("tab")) {
        // The General tab with the real desktop: its button, then what it shows.
        GeneralSettings tab;
        // Widgets are found by object name, so renaming them in GeneralSettings breaks this step.
        auto* button = tab.findChild<QPushButton*>(QStringLiteral("defaultPdfButton"));
        out << "before=" << button->text() << "\n";
        button->click();
        // The click's answer may need the event loop, so the loop runs for 200 ms before the
        // labels are read.
        QTimer::singleShot(200, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        auto* note = tab.findChild<QLabel*>(QStringLiteral("defaultPdfNote"));
        // The tab is never shown, so isVisible() would be false for its labels whatever their
        // state; isHidden() on a child tells whether it was itself hidden.
        out << "note=" << (note->isHidden() ? QStringLiteral("<hidden>") : note->text()) << "\n"
            << "after=" << button->text() << "\n"
            << "current=" << tab.findChild<QLabel*>(QStringLiteral("defaultPdfCurrent"))->text() << "\n";
        return 0;
    }
    // Tells an answer given inside set() from one given later: it turns true only once set() has
    // returned, so a callback that still finds it false is early.
    bool returned = false;
    bool early = false;
    int calls = 0;
    // Only "viewer" asks for the viewer; another name that reaches this point, such as "us", asks
    // for Kivora.
    DefaultPDF::set(step == QLatin1String("viewer"), [&](std::optional<QString> message) {
        ++calls;
        early = !returned;
        out << "message=" << message.value_or(QStringLiteral("<none>")) << "\n";
    });
    returned = true;
    // The loop runs its full 200 ms even after an answer, so a second callback would show up in
    // calls.
    QTimer::singleShot(200, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    out << "early=" << (early ? "1" : "0") << "\n"
        << "calls=" << calls << "\n"
        << "isDefault=" << (DefaultPDF::isDefault() ? "1" : "0") << "\n";
    return 0;
}

} // namespace

// Each test builds a desktop in its own folder under m_dir and looks at it from new processes, so
// what one step stored reaches the next only through the files on disk.
class TestDefaultPdf : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    struct Desktop {
        // Differs from test to test, so that no stored default carries over.
        QString root;
        bool viewer = true;
        // Puts a plain file where the config folder belongs, so that GIO cannot store a choice
        // there.
        bool configIsAFile = false;
    };

    // A desktop in `d.root`: the data folder with the entries and their
    // cache, system data reduced to the MIME database.
    static QProcessEnvironment prepare(const Desktop& d)
    {
        const QString apps = d.root + "/data/applications";
        QDir().mkpath(apps);
        QDir().mkpath(d.root + "/home");
        QDir().mkpath(d.root + "/system");
        QFile::link(QStringLiteral("/usr/share/mime"), d.root + "/system/mime");
        const QString ours = Defaults::appId() + QStringLiteral(".desktop");
        auto write = [](const QString& path, const QByteArray& text) {
            QFile f(path);
            f.open(QIODevice::WriteOnly | QIODevice::Truncate);
            f.write(text);
        };
        // Exec has to name a program that exists, because GIO ignores an entry whose program it
        // cannot find; /bin/true does nothing if started.
        write(apps + "/" + ours, "[Desktop Entry]\nType=Application\nName=Kivora\nExec=/bin/true %U\n"
                                 "MimeType=application/pdf;\n");
        // Written by hand to fix the order: with a viewer the line is
        // "application/pdf=org.gnome.Evince.desktop;" followed by our id, so the viewer wins while
        // nothing is stored.
        QByteArray cache = "[MIME Cache]\napplication/pdf=";
        if (d.viewer) {
            write(apps + "/org.gnome.Evince.desktop", "[Desktop Entry]\nType=Application\nName=Belge Görüntüleyici\n"
                                                      "Exec=/bin/true %U\nMimeType=application/pdf;\n");
            cache += "org.gnome.Evince.desktop;";
        }
        cache += ours.toUtf8() + ";\n";
        write(apps + "/mimeinfo.cache", cache);
        if (d.configIsAFile)
            write(d.root + "/config", "not a folder");
        else
            QDir().mkpath(d.root + "/config");

        // The rest of the environment is inherited, PATH among it, which is how gio is found.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", d.root + "/home");
        env.insert("XDG_DATA_HOME", d.root + "/data");
        env.insert("XDG_CONFIG_HOME", d.root + "/config");
        // Both system lists point at the reduced folder, so programs and defaults installed on the
        // host stay out of the results.
        env.insert("XDG_DATA_DIRS", d.root + "/system");
        env.insert("XDG_CONFIG_DIRS", d.root + "/system");
        // With a desktop name set, GIO would also read that desktop's own mimeapps.list.
        env.insert("XDG_CURRENT_DESKTOP", "");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // gioDefault() matches gio's English wording; LANGUAGE is removed because it could still
        // choose a translation.
        env.insert("LANG", "C.UTF-8");
        env.remove("LANGUAGE");
        return env;
    }

    static QMap<QString, QString> run(const QProcessEnvironment& env, const QString& step)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        // Starts this same executable again; main() sees the "child:" prefix and runs the step
        // instead of the tests.
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("child:") + step});
        p.waitForFinished(20000);
        QMap<QString, QString> out;
        for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            // Splits at the first '=', so a value may contain more of them: "message=a=b" gives
            // the key "message" and the value "a=b". Lines without a key are skipped.
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq > 0)
                out.insert(line.left(eq), line.mid(eq + 1));
        }
        return out;
    }

    // The default `gio mime` names; empty when it names none.
    static QString gioDefault(const QProcessEnvironment& env)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("gio"), {QStringLiteral("mime"), QStringLiteral("application/pdf")});
        p.waitForFinished(10000);
        const QString first = QString::fromUtf8(p.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
        if (!first.startsWith(QLatin1String("Default application")))
            return {};
        // Takes what follows the last ": ", so "Default application for “application/pdf”:
        // x.desktop" gives "x.desktop".
        return first.section(QStringLiteral(": "), -1).trimmed();
    }

private slots:
    void initTestCase()
    {
        // A skip here skips every test of the class.
        if (QStandardPaths::findExecutable(QStringLiteral("gio")).isEmpty())
            QSKIP("gio is not installed");
    }

    void bothWays()
    {
        Desktop d{m_dir.filePath("both")};
        const QProcessEnvironment env = prepare(d);
        const QString ours = Defaults::appId() + QStringLiteral(".desktop");
        // Nothing stored: GIO names the first registered program.
        QMap<QString, QString> s = run(env, "state");
        QCOMPARE(s.value("isDefault"), QStringLiteral("0"));
        QCOMPARE(s.value("current"), QStringLiteral("Belge Görüntüleyici"));
        QCOMPARE(s.value("viewer"), QStringLiteral("org.gnome.Evince.desktop"));

        s = run(env, "us");
        QCOMPARE(s.value("message"), QStringLiteral("<none>"));
        QCOMPARE(s.value("early"), QStringLiteral("0")); // after set() returned
        QCOMPARE(s.value("calls"), QStringLiteral("1"));
        QCOMPARE(s.value("isDefault"), QStringLiteral("1"));
        QCOMPARE(gioDefault(env), ours);
        // A new process reads the choice back, which shows that it was stored and not just
        // remembered by the child that made it.
        QCOMPARE(run(env, "state").value("current"), QStringLiteral("Kivora"));
        // Asking again for what already is the default still asks.
        QVERIFY(QFile::remove(d.root + "/config/mimeapps.list"));
        s = run(env, "us");
        QCOMPARE(s.value("message"), QStringLiteral("<none>"));
        QVERIFY(QFileInfo::exists(d.root + "/config/mimeapps.list"));

        s = run(env, "viewer");
        QCOMPARE(s.value("message"), QStringLiteral("<none>"));
        QCOMPARE(s.value("isDefault"), QStringLiteral("0"));
        QCOMPARE(gioDefault(env), QStringLiteral("org.gnome.Evince.desktop"));
    }

    void noViewer()
    {
        Desktop d{m_dir.filePath("alone")};
        d.viewer = false;
        const QProcessEnvironment env = prepare(d);
        QCOMPARE(run(env, "state").value("viewer"), QString());
        // With no viewer to hand to GIO, the answer comes from inside set().
        const QMap<QString, QString> s = run(env, "viewer");
        QCOMPARE(s.value("message"), QStringLiteral("PDF görüntüleyici bulunamadı."));
        QCOMPARE(s.value("early"), QStringLiteral("1")); // at once, nothing asked
        QCOMPARE(s.value("calls"), QStringLiteral("1"));
        QVERIFY(!QFileInfo::exists(d.root + "/config/mimeapps.list"));
    }

    void configFolderIsAFile()
    {
        Desktop d{m_dir.filePath("broken")};
        d.configIsAFile = true;
        const QProcessEnvironment env = prepare(d);
        const QMap<QString, QString> s = run(env, "us");
        QVERIFY2(s.value("message").startsWith(QStringLiteral("Ayarlanamadı: ")), qPrintable(s.value("message")));
        // The message must go on after the prefix, with the reason for the failure.
        QVERIFY(s.value("message").size() > QStringLiteral("Ayarlanamadı: ").size());
        QCOMPARE(s.value("early"), QStringLiteral("0"));
        // Nothing could be stored, so the cache order still decides and the viewer stays first.
        QCOMPARE(s.value("isDefault"), QStringLiteral("0"));
        // "not a folder" is 12 bytes long.
        QCOMPARE(QFile(d.root + "/config").size(), qint64(12)); // left as it was

        // The General tab shows GIO's message in its note, and re-reads
        // the rest: the viewer is still the default.
        const QMap<QString, QString> tab = run(env, "tab");
        QCOMPARE(tab.value("before"), QStringLiteral("Kivora olsun"));
        QVERIFY2(tab.value("note").startsWith(QStringLiteral("Ayarlanamadı: ")), qPrintable(tab.value("note")));
        QCOMPARE(tab.value("after"), QStringLiteral("Kivora olsun"));
        QCOMPARE(tab.value("current"), QStringLiteral("Şu an: Belge Görüntüleyici"));
    }

    void nothingHandlesPdf()
    {
        const QString root = m_dir.filePath("empty");
        QDir().mkpath(root + "/data");
        QDir().mkpath(root + "/system");
        QFile::link(QStringLiteral("/usr/share/mime"), root + "/system/mime");
        // Used here for its environment; the entries and the cache it writes are removed right
        // after.
        QProcessEnvironment env = prepare(Desktop{root});
        QFile::remove(root + "/data/applications/mimeinfo.cache");
        QDir(root + "/data/applications").removeRecursively();
        const QMap<QString, QString> s = run(env, "state");
        QCOMPARE(s.value("isDefault"), QStringLiteral("0"));
        QCOMPARE(s.value("current"), QString());
        QCOMPARE(gioDefault(env), QString());
    }
};

// Serves as both test runner and child: a first argument starting with "child:" runs one step and
// exits with its result, anything else goes to QTest.
int main(int argc, char** argv)
{
    // Tested before the general prefix, which would match it too: this step creates widgets and
    // needs a QApplication, while the others manage with a QCoreApplication.
    if (argc > 1 && QByteArray(argv[1]) == "child:tab") {
        QApplication app(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral(ZMT_BUNDLE_PREFIX));
        return child(QStringLiteral("tab"));
    }
    if (argc > 1 && QByteArray(argv[1]).startsWith("child:")) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral(ZMT_BUNDLE_PREFIX));
        // Skips the six characters of "child:", so "child:us" runs the step "us".
        return child(QString::fromUtf8(argv[1] + 6));
    }
    QCoreApplication app(argc, argv);
    TestDefaultPdf tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_defaultpdf.moc"

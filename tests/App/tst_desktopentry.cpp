// The desktop entry that `make install` writes for the user: valid for
// desktop-file-validate, with our id, the PDF and picture types, the
// kivora: scheme and the "Aç…" action, and seen by the MIME cache.

#include "Platform/Defaults/Defaults.h"

#include "support/Isolation.h"

#include <QProcess>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestDesktopEntry : public QObject {
    Q_OBJECT

private slots:
    void installedEntry()
    {
        QTemporaryDir data;
        QProcess install;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", data.path());
        install.setProcessEnvironment(env);
        install.start("bash", {QStringLiteral(KIVORA_SOURCE_DIR "/scripts/install-desktop"), QStringLiteral(KIVORA_BUILD_DIR)});
        QVERIFY(install.waitForFinished(60000));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());

        const QString entry = data.filePath("applications/" + Defaults::appId() + ".desktop");
        QVERIFY(QFile::exists(entry));
        QVERIFY(QFile::exists(data.filePath("icons/hicolor/scalable/apps/" + Defaults::appId() + ".svg")));
        if (!QStandardPaths::findExecutable("desktop-file-validate").isEmpty()) {
            QProcess validate;
            validate.start("desktop-file-validate", {entry});
            QVERIFY(validate.waitForFinished(30000));
            QCOMPARE(QString::fromUtf8(validate.readAllStandardOutput() + validate.readAllStandardError()), QString());
            QCOMPARE(validate.exitCode(), 0);
        }

        // The key file, read as the desktop reads it: groups of key=value.
        QMap<QString, QMap<QString, QString>> groups;
        {
            QFile f(entry);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QString group;
            for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
                if (line.startsWith(QLatin1Char('[')))
                    group = line.mid(1, line.size() - 2);
                else if (const qsizetype eq = line.indexOf(QLatin1Char('=')); eq > 0)
                    groups[group][line.left(eq)] = line.mid(eq + 1);
            }
        }
        const auto& main = groups.value("Desktop Entry");
        QCOMPARE(main.value("Exec"), QStringLiteral("\"" KIVORA_BUILD_DIR "/Kivora.app/Contents/Linux/kivora\" %U"));
        const QStringList types = main.value("MimeType").split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const char* t : {"application/pdf", "image/jpeg", "image/png", "image/heic", "image/tiff", "image/webp",
                              "x-scheme-handler/kivora"})
            QVERIFY2(types.contains(QString::fromLatin1(t)), t);
        QCOMPARE(main.value("X-ZMT-Version"), QStringLiteral(KIVORA_VERSION));
        QCOMPARE(main.value("Actions"), QStringLiteral("open;"));
        const auto& action = groups.value("Desktop Action open");
        QCOMPARE(action.value("Name"), QStringLiteral("Aç…"));
        QCOMPARE(action.value("Exec"), QStringLiteral("\"" KIVORA_BUILD_DIR "/Kivora.app/Contents/Linux/kivora\" --open-panel"));

        // The MIME cache knows us as a PDF handler.
        const QString cache = data.filePath("applications/mimeinfo.cache");
        if (QFile::exists(cache)) {
            QFile f(cache);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            QVERIFY(text.contains(QStringLiteral("application/pdf=") + Defaults::appId() + ".desktop"));
        }
    }
};

KIVORA_TEST_MAIN(TestDesktopEntry)
#include "tst_desktopentry.moc"

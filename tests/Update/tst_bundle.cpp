// The bundle every build makes (Kivora.app/Contents/{Info.plist, Linux/kivora,
// lib, Resources}) and its per-user install under ~/.local/opt, with the
// desktop entry pointing into it.

#include "UpdateTestSupport.h"

#include "Platform/Bundle/MainBundle.h"
#include "Update/Core/Archive.h"
#include "Update/Core/Seal.h"

#include "support/Isolation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kBundle = QStringLiteral(KIVORA_BUILD_DIR "/Kivora.app");

QString readAll(const QString& path)
{
    // A file that cannot be opened reads as empty text, so it shows up as a failed comparison in
    // the caller.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The string value after <key>name</key> in a plist text.
QString plistString(const QString& text, const QString& key)
{
    // Blanks and line ends may stand between the two elements, and the value ends at the next tag.
    // The key goes into the pattern as it is, so it must hold no characters special to regular
    // expressions. Without a match the result is empty.
    const QRegularExpression re(QStringLiteral("<key>%1</key>\\s*<string>([^<]*)</string>").arg(key));
    return re.match(text).captured(1);
}

} // namespace

// The slots do not depend on each other. infoNumbers() writes its own lists, layout() reads the
// bundle in the build folder, and the others run the project's scripts on temporary folders.
class TestBundle : public QObject {
    Q_OBJECT

private slots:
    // Numbers in Info.plist are read strictly: a value of another form
    // makes the whole list unreadable.
    void infoNumbers_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QVariant>("value"); // invalid: the list is refused
        QTest::newRow("integer") << "<integer>42</integer>" << QVariant(qlonglong(42));
        // Blanks around the digits are allowed, while the plus sign of the next row is not.
        QTest::newRow("negative, blanks around") << "<integer> -7 </integer>" << QVariant(qlonglong(-7));
        QTest::newRow("integer with a plus") << "<integer>+5</integer>" << QVariant();
        // This is 2^63, one more than 9223372036854775807, the largest value a qlonglong holds. It
        // must be refused, not wrapped or clipped.
        QTest::newRow("integer too large") << "<integer>9223372036854775808</integer>" << QVariant();
        QTest::newRow("integer with a fraction") << "<integer>1.5</integer>" << QVariant();
        QTest::newRow("real") << "<real>2.5e3</real>" << QVariant(2500.0);
        // nan, inf and hexadecimal are forms the C library's strtod() takes; these three rows
        // require that the reader does not.
        QTest::newRow("real nan") << "<real>nan</real>" << QVariant();
        QTest::newRow("real inf") << "<real>inf</real>" << QVariant();
        QTest::newRow("real hexadecimal") << "<real>0x10</real>" << QVariant();
    }
    void infoNumbers()
    {
        QFETCH(QString, element);
        QFETCH(QVariant, value);
        QTemporaryDir dir;
        const QString bundle = dir.filePath("Kivora.app");
        // The string after the number tells two results apart: with a good number both keys are
        // read, with a bad one the intact string is lost as well.
        QVERIFY(upd::writeFile(bundle + "/Contents/Info.plist",
                               ("<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict>\n<key>n</key>" + element +
                                "\n<key>s</key><string>x</string>\n</dict>\n</plist>\n")
                                   .toUtf8()));
        const std::optional<QVariantMap> info = MainBundle::readInfo(bundle);
        // An invalid QVariant in the row stands for a refused list, so there are no values to
        // compare.
        if (!value.isValid()) {
            QVERIFY(!info);
            return;
        }
        QVERIFY(info);
        QCOMPARE(info->value("n"), value);
        QCOMPARE(info->value("s"), QVariant(QStringLiteral("x")));
    }

    void layout()
    {
        const QFileInfo exe(kBundle + "/Contents/Linux/kivora");
        QVERIFY(exe.isFile());
        QVERIFY(exe.isExecutable());
        QVERIFY(QFileInfo(kBundle + "/Contents/lib").isDir());
        QVERIFY(QFileInfo(kBundle + "/Contents/Resources/kivora.svg").isFile());
        QVERIFY(QFileInfo(kBundle + "/Contents/Resources/entry.desktop").isFile());
        const QString plist = readAll(kBundle + "/Contents/Info.plist");
        QCOMPARE(plistString(plist, "CFBundleIdentifier"), QStringLiteral(KIVORA_APP_ID));
        QCOMPARE(plistString(plist, "CFBundleShortVersionString"), QStringLiteral(KIVORA_VERSION));
        QCOMPARE(plistString(plist, "CFBundleExecutable"), QStringLiteral("kivora"));

        // Private libraries are looked for inside the bundle.
        if (QStandardPaths::findExecutable("readelf").isEmpty())
            QSKIP("readelf is not installed");
        QProcess elf;
        elf.start("readelf", {"-d", exe.filePath()});
        QVERIFY(elf.waitForFinished(30000));
        const QString dynamic = QString::fromUtf8(elf.readAllStandardOutput());
        // $ORIGIN is the folder of the executable, Contents/Linux, so the path leads to
        // Contents/lib wherever the bundle lies. The brackets are readelf's own and enclose the
        // whole value, so this must be the only folder listed.
        QVERIFY(dynamic.contains(QStringLiteral("[$ORIGIN/../lib]")));

        // What only some work needs is a module in lib/, loaded on first
        // use: the program itself does not link it.
        for (const char* name : {"tesseract", "heif", "qpdf", "archive"}) {
            const QString module = kBundle + "/Contents/lib/libkivora-" + name + ".so";
            QVERIFY2(QFileInfo(module).isFile(), qPrintable(module));
            // The second bundle, under testing/, has to carry the same modules.
            const QString testing =
                QStringLiteral(KIVORA_BUILD_DIR "/testing/Kivora.app/Contents/lib/libkivora-") + name + ".so";
            QVERIFY2(QFileInfo(testing).isFile(), qPrintable(testing));
        }
        // readelf prints a linked library as [libheif.so.1]. With the bracket and the dot, only
        // the exact name matches, not a longer one that begins the same way.
        for (const char* library : {"libtesseract", "liblept", "libheif", "libqpdf", "libarchive"})
            QVERIFY2(!dynamic.contains(QStringLiteral("[%1.").arg(QLatin1String(library))), library);
    }

    // make install: the bundle under ~/.local/opt, the entry's Exec inside
    // it; a second install replaces the first whole.
    void installPerUser()
    {
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Both places the script installs to are moved into the temporary folder, and KIVORA_APPS
        // from the surrounding environment is taken out, so the account running the tests is left
        // alone.
        env.insert("HOME", home.path());
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.remove("KIVORA_APPS");
        const QString target = home.filePath(".local/opt/Kivora.app");
        // The first round ends by putting a file into the installed bundle. The second must come
        // out without it, which fails if the new bundle is copied over the old one instead of
        // replacing it.
        for (int round = 0; round < 2; ++round) {
            QProcess install;
            install.setProcessEnvironment(env);
            install.start("bash", {QStringLiteral(KIVORA_SOURCE_DIR "/scripts/install-bundle"),
                                   QStringLiteral(KIVORA_BUILD_DIR)});
            QVERIFY(install.waitForFinished(60000));
            QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
            QVERIFY(QFileInfo(target + "/Contents/Linux/kivora").isExecutable());
            QVERIFY(QFileInfo(target + "/Contents/lib/libkivora-tesseract.so").isFile());
            QVERIFY(!QFile::exists(target + "/Contents/leftover"));
            QVERIFY(!QFile::exists(target + ".eski"));
            QFile mark(target + "/Contents/leftover");
            QVERIFY(mark.open(QIODevice::WriteOnly));
        }
        // Looked for under XDG_DATA_HOME, which was set to a folder other than the usual one below
        // HOME.
        const QString entry = readAll(home.filePath("data/applications/" KIVORA_APP_ID ".desktop"));
        // (A temporary folder's path needs no quotes in Exec.)
        QVERIFY(entry.contains(QStringLiteral("Exec=") + target + "/Contents/Linux/kivora %U"));
    }

    // make bundle: refused for a build that trusts no key or the tests' key.
    void releaseRefusedWithTestKey_data()
    {
        QTest::addColumn<QString>("feedKey");
        QTest::newRow("no key") << QString();
        QFile f(QStringLiteral(KIVORA_SOURCE_DIR "/tests/Update/keys/test-public.b64"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QTest::newRow("test key") << QString::fromLatin1(f.readAll().trimmed());
    }
    void releaseRefusedWithTestKey()
    {
        QFETCH(QString, feedKey);
        QTemporaryDir build;
        QFile cache(build.filePath("CMakeCache.txt"));
        QVERIFY(cache.open(QIODevice::WriteOnly));
        // A cache of one line is enough to reach the key check. The file is closed before the
        // script starts, so the line is on disk by then.
        cache.write("KIVORA_FEED_PUBKEY:STRING=" + feedKey.toLatin1() + "\n");
        cache.close();
        QProcess make;
        // The signing key is the partner of the key in the "test key" row, so a mismatch of the
        // pair cannot be what refuses that row.
        make.start("bash", {QStringLiteral(KIVORA_SOURCE_DIR "/scripts/make-release"), build.path(),
                            QStringLiteral(KIVORA_SOURCE_DIR "/tests/Update/keys/test-private.pem")});
        QVERIFY(make.waitForFinished(30000));
        QVERIFY(make.exitCode() != 0);
        // The message has to name the setting; a script that failed for another reason would not
        // pass.
        QVERIFY(make.readAllStandardError().contains("KIVORA_FEED_PUBKEY"));
        QVERIFY(!QFile::exists(build.filePath("release")));
    }

    // make bundle with the build's own key: a sealed archive the updater
    // accepts; a signing key that is not the build's is refused.
    void releaseArchive()
    {
        QTemporaryDir build;
        const QString key = build.filePath("key.pem");
        const QString other = build.filePath("other.pem");
        QCOMPARE(upd::run("openssl", {"genpkey", "-algorithm", "ed25519", "-out", key}), 0);
        QCOMPARE(upd::run("openssl", {"genpkey", "-algorithm", "ed25519", "-out", other}), 0);
        QByteArray der;
        QCOMPARE(upd::run("openssl", {"pkey", "-in", key, "-pubout", "-outform", "DER"}, &der), 0);
        // In DER an Ed25519 public key is a fixed 12-byte header and the 32 bytes of the key, 44
        // in all. The last 32 in Base64 are the form the cache holds.
        const QByteArray pub = der.right(32).toBase64();
        QVERIFY(upd::writeFile(build.filePath("CMakeCache.txt"), "KIVORA_FEED_PUBKEY:STRING=" + pub + "\n"));
        QVERIFY(upd::makeBundle(build.filePath("Kivora.app"), "3.0.0"));
        QVERIFY(QDir().mkpath(build.filePath("src/Update")));
        // Together with the cache and the bundle, this link gives the temporary folder the parts
        // of a build folder that the script works from.
        QVERIFY(QFile::link(upd::releaseTool(), build.filePath("src/Update/kivora-release")));
        const QString script = QStringLiteral(KIVORA_SOURCE_DIR "/scripts/make-release");
        // The wrong key goes first: the next line can then show that no archive was made, before
        // the right key makes one.
        QVERIFY(upd::run("bash", {script, build.path(), other}) != 0);
        QVERIFY(!QFile::exists(build.filePath("release/Kivora-3.0.0.zip")));
        QCOMPARE(upd::run("bash", {script, build.path(), key}), 0);
        const QString zip = build.filePath("release/Kivora-3.0.0.zip");
        QVERIFY(QFile::exists(zip));
        QVERIFY(QDir().mkpath(build.filePath("out")));
        QVERIFY(Archive::extractZip(zip, build.filePath("out")));
        QVERIFY(Seal::verify(build.filePath("out/Kivora.app"), pub));
        // The bundle is sealed under the build's key alone, so the tests' key must not verify it.
        QVERIFY(!Seal::verify(build.filePath("out/Kivora.app"), upd::testPublicKey()));
        // The build's own bundle is left unsealed.
        QVERIFY(!QFile::exists(build.filePath("Kivora.app/Contents/SEAL")));
    }
};

KIVORA_TEST_MAIN(TestBundle)
#include "tst_bundle.moc"

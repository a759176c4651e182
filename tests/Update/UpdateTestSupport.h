/*
 * Makes the material of the update tests with real programs and real files. A bundle passes
 * through makeBundle(), seal() and zipUp() in that order, because the seal has to be in the folder
 * before it is archived. sha256Hex() of the archive then goes into the release that
 * signedRelease() signs and feedJson() writes out. Server starts feed_server.py and hands out
 * addresses on it, while waitFor() keeps events running until asynchronous work has ended.
 * Failures come back as false, -1 or an empty value and not as a failed test, so the caller has to
 * check.
 */
#pragma once

// What the update tests share: the test key pair, feeds signed with the
// openssl tool, bundles sealed and zipped as a release is, and the TLS
// server of feed_server.py on 127.0.0.1 with a certificate made here.

#include "Update/Core/Release.h"
#include "support/Tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSslCertificate>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace upd {

inline QString testKey() { return QStringLiteral(KIVORA_SOURCE_DIR "/tests/Update/keys/test-private.pem"); }

// The key stays Base64 text; the line end is trimmed so that it does not become part of the key.
inline QByteArray testPublicKey()
{
    QFile f(QStringLiteral(KIVORA_SOURCE_DIR "/tests/Update/keys/test-public.b64"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
}

// Runs a program to its end; its exit code (-1 when it did not run, crashed
// or took more than a minute).
inline int run(const QString& program, const QStringList& args, QByteArray* out = nullptr,
               const QString& workingDir = {}, const QByteArray& input = {})
{
    const tools::Result r = tools::run(program, args, input, 60000, workingDir);
    // The output is handed over before the exit code is looked at, so a caller also gets what a
    // failing program printed.
    if (out)
        *out = r.out;
    return r.exitCode < 0 ? -1 : r.exitCode;
}

// The Base64 signature of `message` by `openssl pkeyutl -sign -rawin`.
inline QString opensslSign(const QByteArray& message, const QString& key = testKey())
{
    QTemporaryDir dir;
    QFile msg(dir.filePath("msg"));
    if (!msg.open(QIODevice::WriteOnly))
        return {};
    msg.write(message);
    // Closing writes the buffered message out; openssl is another process and reads the file
    // itself.
    msg.close();
    QByteArray sig;
    if (run("openssl", {"pkeyutl", "-sign", "-rawin", "-inkey", key, "-in", msg.fileName()}, &sig) != 0)
        return {};
    return QString::fromLatin1(sig.toBase64());
}

inline UpdateFeed::Release signedRelease(const QString& surum, const QString& adres, const QString& sha256)
{
    UpdateFeed::Release r;
    r.surum = surum;
    r.adres = adres;
    r.sha256 = sha256;
    // Filled last, since the message is computed from the other fields. boyut, tarih and notlar
    // are unset at this point.
    r.imza = opensslSign(UpdateFeed::signedMessage(r));
    return r;
}

inline QByteArray feedJson(const UpdateFeed::Release& r)
{
    QJsonObject o{{"surum", r.surum}, {"adres", r.adres}, {"sha256", r.sha256}, {"imza", r.imza}};
    // Tests for presence, not value: a boyut of 0 is still written, and an unset one leaves the
    // key out.
    if (r.boyut)
        o.insert("boyut", *r.boyut);
    if (r.tarih)
        o.insert("tarih", *r.tarih);
    if (!r.notlar.isEmpty())
        o.insert("notlar", QJsonArray::fromStringList(r.notlar));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// tools::writeFile() with the folders above made first.
inline bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return tools::writeFile(path, data);
}

using tools::readFile;

inline QByteArray sha256Hex(const QString& path)
{
    QByteArray out;
    run("sha256sum", {path}, &out);
    // sha256sum prints 64 hex digits and then the file name; only the digits are kept.
    return out.left(64);
}

inline QByteArray infoPlist(const QString& id, const QString& version)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                          "\t<key>CFBundleIdentifier</key>\n\t<string>%1</string>\n"
                          "\t<key>CFBundleShortVersionString</key>\n\t<string>%2</string>\n"
                          "\t<key>CFBundleExecutable</key>\n\t<string>kivora</string>\n</dict>\n</plist>\n")
        .arg(id, version)
        .toUtf8();
}

// A small bundle: Info.plist, a stub executable, a resource and a link.
inline bool makeBundle(const QString& bundle, const QString& version, const QString& id = QStringLiteral(KIVORA_APP_ID))
{
    // Stops at the first failure. The link's target is relative, so it stays inside the bundle
    // when that is moved or unpacked elsewhere. A second call on the same folder returns false, as
    // the link exists already.
    return writeFile(bundle + "/Contents/Info.plist", infoPlist(id, version)) &&
           writeFile(bundle + "/Contents/Linux/kivora", "#!/bin/sh\nexit 0\n") &&
           QFile::setPermissions(bundle + "/Contents/Linux/kivora",
                                 QFile::permissions(bundle + "/Contents/Linux/kivora") | QFile::ExeOwner |
                                     QFile::ExeGroup | QFile::ExeOther) &&
           writeFile(bundle + "/Contents/Resources/notes.txt", "sürüm " + version.toUtf8() + "\n") &&
           QFile::link("notes.txt", bundle + "/Contents/Resources/current.txt");
}

inline QString releaseTool() { return QStringLiteral(KIVORA_BUILD_DIR "/src/Update/kivora-release"); }

inline bool seal(const QString& bundle, const QString& key = testKey())
{
    return run(releaseTool(), {"seal", bundle, key}) == 0;
}

// `zip -qry <zip> <names>` run in `folder`.
inline bool zipUp(const QString& folder, const QString& zip, const QStringList& names = {"Kivora.app"})
{
    // Run inside `folder`, so entries are named Kivora.app/... without the path above; -y stores
    // links as links.
    return run("zip", QStringList{"-qry", zip} + names, nullptr, folder) == 0;
}

// The test server, TLS with a certificate for 127.0.0.1 made for this run.
class Server {
public:
    // Each early return leaves m_port at 0, which ok() reports; a test has to check ok() before it
    // uses url().
    explicit Server(bool tls = true)
    {
        root = dir.filePath("www");
        QDir().mkpath(root);
        logPath = dir.filePath("requests.log");
        QStringList args{QStringLiteral(KIVORA_SOURCE_DIR "/tests/Update/feed_server.py"), "--root", root, "--log",
                         logPath};
        if (tls) {
            certPath = dir.filePath("cert.pem");
            const QString key = dir.filePath("key.pem");
            if (run("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                                "-keyout", key, "-out", certPath, "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                                "subjectAltName=IP:127.0.0.1"}) != 0)
                return;
            args << "--cert" << certPath << "--key" << key;
        }
        m_process.start("python3", args);
        if (!m_process.waitForStarted(10000) || !m_process.waitForReadyRead(10000))
            return;
        // The server's first line is its port. Text that is no number gives 0, the same as not
        // started.
        m_port = m_process.readLine().trimmed().toInt();
        m_scheme = tls ? QStringLiteral("https") : QStringLiteral("http");
    }
    ~Server()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool ok() const { return m_port > 0; }
    QString url(const QString& path) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3").arg(m_scheme).arg(m_port).arg(path);
    }
    QList<QSslCertificate> certificates() const { return QSslCertificate::fromPath(certPath); }
    bool put(const QString& path, const QByteArray& data) const { return writeFile(root + path, data); }
    QStringList log() const
    {
        return QString::fromUtf8(readFile(logPath)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Declared before m_process and so destroyed after it: the folder outlives the server that
    // uses it.
    QTemporaryDir dir;
    QString root;
    QString logPath;
    QString certPath;

private:
    QProcess m_process;
    int m_port = 0;
    QString m_scheme;
};

// Spins the event loop until `done` holds or the time is up.
template <typename F>
bool waitFor(F done, int ms = 15000)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tried before the clock, so one that already holds returns true without
    // running events.
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents() returns at once when nothing is pending; the pause keeps the loop from
        // taking a whole processor.
        QTest::qSleep(5);
    }
    return true;
}

}

// Download and install: every step of install() against the loopback TLS
// server, with the unpacking and seal real and the swap and quit recorded;
// the unpacking, seal and swap-script tables on temporary folders; the
// release tool; and the not-writable case as another user.

#include "FakeUpdate.h"
#include "UpdateTestSupport.h"

#include "Platform/Bundle/MainBundle.h"
#include "Platform/Defaults/Defaults.h"
#include "UiKit/Brand.h"

#include "support/Fakes.h"
#include "support/Isolation.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QSettings>
#include <QTimer>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace upd;
using UpdateFeed::Release;

namespace {

// These texts are compared whole, after "failed ", with what describe() gives for the end state. A
// change of wording in the updater has to be made here too.
const QString kServer = QStringLiteral("Güncelleme sunucusuna ulaşılamadı.");
const QString kChecksum = QStringLiteral("İndirilen dosya bozuk; güncelleme yapılmadı.");
const QString kBundle = QStringLiteral("İndirilen paket beklenen Kivora sürümü değil.");
const QString kUnpack = QStringLiteral("Kurulum adımı başarısız (arşiv açma).");
const QString kSeal = QStringLiteral("Kurulum adımı başarısız (mühür denetimi).");
const QString kAdres = QStringLiteral("Geçersiz indirme adresi.");
const QString kNetwork = QStringLiteral("İnternet bağlantısı yok ya da sunucu yanıt vermedi.");

// The folder is the one that holds the bundle, not the bundle itself.
QString notWritable(const QString& folder)
{
    return QStringLiteral("Bu hesapla %1 klasörüne yazılamıyor; yeni sürüm indirme sayfasında.").arg(folder);
}

// A zip of the entries (see make_zip.py).
bool craftZip(const QString& zip, const QJsonArray& entries)
{
    // The entries go to the script as JSON on standard input. This way an archive can hold names
    // such as "../x", which zipping a real folder would not give.
    return run("python3", {QStringLiteral(KIVORA_SOURCE_DIR "/tests/Update/make_zip.py"), zip}, nullptr, {},
               QJsonDocument(entries).toJson()) == 0;
}

// What `extra` means depends on the type: the target of a link, or the contents of a file, with
// "x" when none are given. For "dir" it is ignored.
QJsonObject entry(const QString& name, const QString& type = "file", const QString& extra = {})
{
    QJsonObject o{{"name", name}, {"type", type}};
    if (type == "link")
        o.insert("target", extra);
    else if (type == "file")
        o.insert("data", extra.isEmpty() ? QStringLiteral("x") : extra);
    return o;
}

QStringList tree(const QString& root)
{
    QStringList out;
    // Hidden and System bring in dot files and links whose target is missing; without them such
    // leftovers would go unnoticed.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(it.next().mid(root.size() + 1));
    // QDirIterator promises no order, so the list is sorted to make two snapshots comparable. It
    // holds names only; contents have to be compared separately.
    out.sort();
    return out;
}

QStringList workFolders(const QString& tmp)
{
    return QDir(tmp).entryList({Updater::workFolderPrefix() + "*"}, QDir::Dirs | QDir::NoDotAndDotDot);
}

// Flips the lowest bit of the first byte, so "yeni" becomes "xeni": the size stays the same and
// only the contents differ. An empty file has no byte to change and gives false.
bool replaceByte(const QString& path)
{
    QByteArray data = readFile(path);
    if (data.isEmpty())
        return false;
    data[0] = char(data[0] ^ 1);
    return writeFile(path, data);
}

} // namespace

// The running bundle and the server are made once and shared by the rows, while the archive, the
// settings and the recorded steps are new for each. The slots seal() and releaseTool() hide the
// helpers of the same names, so calls to those need upd:: in front.
class TestInstall : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_apps; // holds the "running" bundle
    QString m_tmp;  // TMPDIR of the installs
    std::unique_ptr<Server> m_server;
    QMap<QString, QString> m_zips; // extract rows: name -> archive

private slots:
    void initTestCase()
    {
        // Seals and feeds in these tests are made with the private half of this key, so it has to
        // be in place before something is verified.
        UpdateFeed::setBuiltInKey(testPublicKey());
        m_apps = m_dir.filePath("apps");
        QVERIFY(makeBundle(m_apps + "/Kivora.app", "2.4.0"));
        m_tmp = m_dir.filePath("tmp");
        QVERIFY(QDir().mkpath(m_tmp));
        // Work folders are made under TMPDIR. With a folder of its own, workFolders() can tell
        // exactly what an install left behind.
        qputenv("TMPDIR", QFile::encodeName(m_tmp));
        m_server = std::make_unique<Server>();
        QVERIFY(m_server->ok());
    }
    // Runs before each row and so undoes the "nobundle" row, which takes the root away.
    void init() { MainBundle::setRootForTesting(m_apps + "/Kivora.app"); }

    // Each row: what the release and the archive are, and where it ends.
    void steps_data()
    {
        // The name of the setup also serves as the folder on the server and as the tag in the
        // request, so it has to be unique.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("text");   // "" = the swap started
        QTest::addColumn<bool>("requested"); // the archive was asked for
        QTest::newRow("good") << "good"
                              << "" << true;
        QTest::newRow("upper-case sha accepted") << "upper"
                                                 << "" << true;
        QTest::newRow("quarantine failure ignored") << "quarantine"
                                                    << "" << true;
        // In this row and the three after it the install must end before a request goes out, hence
        // the false in the last column.
        QTest::newRow("not writable") << "nobundle"
                                      << "notwritable" << false;
        QTest::newRow("http elsewhere") << "http" << kAdres << false;
        QTest::newRow("HTTPS capitals") << "HTTPS" << kAdres << false;
        QTest::newRow("unparsable adres") << "unparsable" << kAdres << false;
        QTest::newRow("404") << "404" << kServer << true;
        // 203 is a success code in HTTP, yet it must end like the 404.
        QTest::newRow("203") << "203" << kServer << true;
        QTest::newRow("hash mismatch") << "hash" << kChecksum << true;
        QTest::newRow("past boyut") << "boyut" << kChecksum << true;
        QTest::newRow("past the limit") << "limit" << kChecksum << true;
        QTest::newRow("stalled") << "slow" << kNetwork << true;
        QTest::newRow("not a zip") << "garbage" << kUnpack << true;
        QTest::newRow("traversal") << "traversal" << kUnpack << true;
        QTest::newRow("wrong bundle name") << "name" << kBundle << true;
        QTest::newRow("wrong identifier") << "id" << kBundle << true;
        // Versions are matched as text here: a bundle that says 2.4 is refused for release 2.4.0,
        // although the numbers mean the same.
        QTest::newRow("2.4 against 2.4.0") << "version" << kBundle << true;
        QTest::newRow("missing seal") << "noseal" << kSeal << true;
        QTest::newRow("changed byte") << "changed" << kSeal << true;
        QTest::newRow("foreign seal key") << "foreign" << kSeal << true;
    }
    void steps()
    {
        QFETCH(QString, setup);
        QFETCH(QString, text);
        QFETCH(bool, requested);
        // One server for all rows; each row's requests carry its own tag.
        Server& server = *m_server;
        const QString tag = QStringLiteral("?row=") + setup;
        QTemporaryDir work;
        const QString stage = work.filePath("stage");
        QString surum = "2.4.0";
        const QString bundleName = setup == "name" ? "Kivora2.app" : "Kivora.app";
        QVERIFY(makeBundle(stage + "/" + bundleName, setup == "version" ? "2.4" : surum,
                           setup == "id" ? "app.zmt.baska" : KIVORA_APP_ID));
        // Read again at the end to show that the unpacked bundle is this one; "changed" alters its
        // first byte.
        QVERIFY(writeFile(stage + "/" + bundleName + "/Contents/Resources/marker", "yeni"));
        if (setup == "foreign") {
            QVERIFY(run("openssl", {"genpkey", "-algorithm", "ed25519", "-out", work.filePath("other.pem")}) == 0);
            // The seal is sound in itself but made with a fresh key, while the steps verify with
            // the test key.
            QVERIFY(upd::seal(stage + "/" + bundleName, work.filePath("other.pem")));
        } else if (setup != "noseal" && setup != "name") {
            // The "name" row is left without a seal as well: it has to end at the check of the
            // bundle, before a seal matters.
            QVERIFY(upd::seal(stage + "/" + bundleName));
        }
        // Changed after sealing and before zipping, so the checksum of the archive still fits and
        // only the seal can refuse it.
        if (setup == "changed")
            QVERIFY(replaceByte(stage + "/Kivora.app/Contents/Resources/marker"));
        const QString zip = work.filePath("Kivora.zip");
        // These bytes get a correct checksum below, so the row passes the download and ends at the
        // unpacking.
        if (setup == "garbage")
            QVERIFY(writeFile(zip, QByteArray(4096, 'z')));
        else if (setup == "traversal")
            QVERIFY(craftZip(zip, {entry("Kivora.app/Contents/Info.plist"), entry("../kacak")}));
        else
            QVERIFY(zipUp(stage, zip, {bundleName}));
        QVERIFY(server.put("/" + setup + "/Kivora.zip", readFile(zip)));

        Release r;
        r.surum = surum;
        r.adres = server.url("/" + setup + "/Kivora.zip" + tag);
        // Taken from the finished archive, whatever is in it, so the checksum fits unless a row
        // spoils it on purpose.
        r.sha256 = QString::fromLatin1(sha256Hex(zip));
        if (setup == "upper")
            r.sha256 = r.sha256.toUpper();
        // Swaps the first digit for another: "3f..." becomes "0f..." and "0f..." becomes "1f...".
        // The value keeps its 64 hex digits, so it is wrong but not malformed.
        if (setup == "hash")
            r.sha256 = QString::fromLatin1(
                QByteArray(r.sha256.toLatin1()).replace(0, 1, r.sha256.startsWith('0') ? "1" : "0"));
        if (setup == "http")
            r.adres = "http://example.org/Kivora.zip";
        // Only the scheme's spelling differs and the address still leads to the server, so the
        // spelling alone must cause the refusal.
        if (setup == "HTTPS")
            r.adres = server.url("/" + setup + "/Kivora.zip" + tag).replace("https", "HTTPS");
        if (setup == "unparsable")
            r.adres = "https://exa mple.org/%zz";
        if (setup == "404")
            r.adres = server.url("/status/404" + tag);
        if (setup == "203")
            r.adres = server.url("/status/203" + tag);
        if (setup == "slow")
            r.adres = server.url("/slow" + tag);
        // One byte too small: an archive of 5000 bytes is announced as 4999, and the download must
        // not be accepted.
        if (setup == "boyut")
            r.boyut = QFileInfo(zip).size() - 1;
        // Without a bundle root there is nothing to replace, which has to end like a folder that
        // cannot be written.
        if (setup == "nobundle")
            MainBundle::setRootForTesting(std::nullopt);

        // Shared with the updater, so the test can still read the recorded calls after the
        // install.
        auto steps = std::make_shared<RecordingSteps>();
        steps->key = testPublicKey();
        steps->quarantineOk = setup != "quarantine";
        fakes::RecordingWorkspace workspace;
        QTemporaryDir settingsDir;
        // The settings live in a temporary file, so neither the user's settings nor those of
        // another row take part.
        Defaults defaults(std::make_unique<QSettings>(settingsDir.filePath("s.conf"), QSettings::IniFormat));
        Updater::Options o;
        // The certificate signs itself, so the client has to be given it to accept the server.
        o.feed = new FeedClient(server.certificates());
        o.steps = steps;
        o.defaults = &defaults;
        o.workspace = &workspace;
        // Short, so that the "slow" row ends quickly, and far below the 20 seconds that waitFor()
        // allows further down.
        o.downloadTimeoutMs = 400;
        // Even this small archive is longer than 100 bytes, so the limit is passed.
        if (setup == "limit")
            o.downloadLimit = 100;
        upd::TestUpdater u(o);
        const QStringList runningBefore = tree(m_apps);
        const QByteArray sealBefore = readFile(m_apps + "/Kivora.app/Contents/Info.plist");
        QList<double> fractions;
        // Connected before install() so that the first Downloading state, with fraction 0.0, is
        // recorded too.
        connect(&u, &Updater::stateChanged, this, [&u, &fractions] {
            if (const auto* d = std::get_if<Updater::Downloading>(&u.state()))
                fractions.append(d->fraction);
        });

        // The state is set directly, without a feed or check(), so the release needs no imza here.
        u.setState(Updater::Available{r});
        u.install();
        // An install ends in one of two ways: the state is Failed, or the quit was asked for after
        // the swap had started. The recorded quit does not end this process.
        QVERIFY(
            waitFor([&] { return std::holds_alternative<Updater::Failed>(u.state()) || steps->calls.contains("quit"); },
                    20000));

        // With no bundle the message names the folder of the running program, which is the test
        // itself.
        const QString expected = text == "notwritable" ? notWritable(QCoreApplication::applicationDirPath()) : text;
        // The log keeps the requests of earlier rows, so only a line with this row's tag counts.
        const bool archiveAsked = server.log().join('\n').contains(tag);
        QCOMPARE(archiveAsked, requested);
        // The product page is opened in the not-writable case alone; the other failures only show
        // their text.
        QCOMPARE(workspace.calls,
                 text == "notwritable" ? QStringList{"url " + Brand::page().toString()} : QStringList{});
        // The running bundle is never touched by install() itself.
        QCOMPARE(tree(m_apps), runningBefore);
        QCOMPARE(readFile(m_apps + "/Kivora.app/Contents/Info.plist"), sealBefore);
        if (!expected.isEmpty()) {
            // A failed install must not have reached the swap and has to remove its work folder.
            QCOMPARE(describe(u.state()), "failed " + expected);
            QVERIFY(!steps->calls.contains("swap"));
            QCOMPARE(workFolders(m_tmp), QStringList());
            return;
        }
        // The swap started with the script, our pid, the new and the old
        // bundle and the work folder; then the quit was asked for.
        QVERIFY(std::holds_alternative<Updater::Installing>(u.state()));
        // The order is part of the check: the seal is verified before the quarantine is cleared,
        // and the quit comes only after the swap has started. In the "quarantine" row the third
        // step returns false and the list is still the same.
        QCOMPARE(steps->calls, QStringList({"extract", "seal", "quarantine", "swap", "quit"}));
        QCOMPARE(steps->swapArgs.size(), 5);
        // The arguments are recorded as script, pid, yeni, hedef, is; the last one is the work
        // folder.
        const QString is = steps->swapArgs[4];
        QCOMPARE(QFileInfo(is).absolutePath(), m_tmp);
        QVERIFY(QFileInfo(is).fileName().startsWith(Updater::workFolderPrefix()));
        // What follows the prefix is a UUID without braces: 32 hex digits and 4 hyphens make 36
        // characters. Being equal to its own upper-case form means that it holds no small letters.
        const QString uuid = QFileInfo(is).fileName().mid(Updater::workFolderPrefix().size());
        QCOMPARE(uuid, uuid.toUpper());
        QCOMPARE(uuid.size(), 36);
        // Qt keeps one hex digit for each class, from owner 0x7000 down to others 0x0007. A folder
        // of mode 0700 reads as 0x7700, and masked with 0x0077 that leaves 0.
        QCOMPARE(QFileInfo(is).permissions() & 0x0077, QFileDevice::Permissions()); // no group, no others
        QCOMPARE(steps->swapArgs[0], is + "/degistir.sh");
        QCOMPARE(readFile(is + "/degistir.sh"), ::swapScript());
        QCOMPARE(steps->swapArgs[1], QString::number(QCoreApplication::applicationPid()));
        QCOMPARE(steps->swapArgs[2], is + "/acilan/Kivora.app");
        QCOMPARE(steps->swapArgs[3], m_apps + "/Kivora.app");
        QCOMPARE(readFile(is + "/acilan/Kivora.app/Contents/Resources/marker"), QByteArray("yeni"));
        // The finished archive lies under its own name, and the temporary name of the download
        // must be gone.
        QVERIFY(QFile::exists(is + "/Kivora.zip"));
        QVERIFY(!QFile::exists(is + "/indirilen.tmp"));
        QVERIFY(!fractions.isEmpty());
        // Progress starts at 0, never goes back and stays at or below 1. The loop starts at the
        // second value because it compares neighbours.
        QCOMPARE(fractions.first(), 0.0);
        for (qsizetype i = 1; i < fractions.size(); ++i)
            QVERIFY(fractions[i] >= fractions[i - 1] && fractions[i] <= 1.0);

        // The quit was cancelled: still installing; checks and installs do nothing.
        u.check(true);
        QVERIFY(std::holds_alternative<Updater::Installing>(u.state()));
        u.install();
        // The second install() must not start another swap while the first is waiting for the
        // quit.
        QCOMPARE(steps->calls.count("swap"), 1);
        // After a started swap the script removes the work folder. No script runs here, so the
        // test does it; otherwise the next failing row would find the folder and fail.
        QDir(is).removeRecursively();
    }

    void extract_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ok");
        // In most rows a good Info.plist comes first, so the refusal is due to the entry after it
        // and not to an archive without usable content.
        QMap<QString, QJsonArray> cases;
        const QJsonObject plist = entry("Kivora.app/Contents/Info.plist");
        cases.insert("plain", QJsonArray{entry("Kivora.app/", "dir"), plist,
                                         entry("Kivora.app/Contents/l", "link", "Info.plist")});
        QTest::newRow("plain") << "plain" << true;
        cases.insert("dot-dot", QJsonArray{plist, entry("../x")});
        QTest::newRow("dot-dot") << "dot-dot" << false;
        // Goes into Kivora.app, back out of it and one step further, so it ends beside the
        // destination just as "../x" does.
        cases.insert("inner dot-dot", QJsonArray{plist, entry("Kivora.app/../../x")});
        QTest::newRow("inner dot-dot") << "inner dot-dot" << false;
        cases.insert("absolute", QJsonArray{plist, entry("/tmp/kivora-absolute-entry")});
        QTest::newRow("absolute") << "absolute" << false;
        cases.insert("link absolute", QJsonArray{plist, entry("Kivora.app/l", "link", "/etc/passwd")});
        QTest::newRow("link absolute") << "link absolute" << false;
        // Seen from Kivora.app, the first ".." is the destination and the second is the folder
        // above it.
        cases.insert("link climbing", QJsonArray{plist, entry("Kivora.app/l", "link", "../../x")});
        QTest::newRow("link climbing") << "link climbing" << false;
        // Read as plain text, "a/../.." is one step up from Kivora.app, which is the destination
        // and still inside. But a is a link to Kivora.app itself, so following it makes both ".."
        // count and b ends above the destination. The text of a target alone does not show this.
        cases.insert("link via link",
                     QJsonArray{plist, entry("Kivora.app/a", "link", "."), entry("Kivora.app/b", "link", "a/../..")});
        QTest::newRow("link via link") << "link via link" << false;
        // The link points to its own folder, so x would even land inside the bundle. An entry that
        // passes through a link is refused all the same.
        cases.insert("write through link", QJsonArray{entry("Kivora.app/l", "link", "."), entry("Kivora.app/l/x")});
        QTest::newRow("write through link") << "write through link" << false;
        // Once the "./" is taken away, no name is left to create.
        cases.insert("empty name", QJsonArray{plist, entry("./", "dir")});
        QTest::newRow("empty name") << "empty name" << false;
        cases.insert("twice", QJsonArray{plist, plist});
        QTest::newRow("twice") << "twice" << false;
        // All archives in one run of the script.
        if (m_zips.isEmpty()) {
            // Maps each archive's path to its entries, so Python starts once and not ten times.
            QJsonObject many;
            for (auto it = cases.cbegin(); it != cases.cend(); ++it) {
                // Numbered in the order of the map, 0.zip, 1.zip and so on; the row names never
                // become file names.
                const QString zip = m_dir.filePath("zips/" + QString::number(m_zips.size()) + ".zip");
                m_zips.insert(it.key(), zip);
                many.insert(zip, it.value());
            }
            QDir().mkpath(m_dir.filePath("zips"));
            // The result is not looked at here. A missing archive is noticed by extract(), which
            // requires the file of its row to exist.
            run("python3", {QStringLiteral(KIVORA_SOURCE_DIR "/tests/Update/make_zip.py"), "--many"}, nullptr, {},
                QJsonDocument(many).toJson());
        }
    }
    void extract()
    {
        QFETCH(QString, name);
        QFETCH(bool, ok);
        QTemporaryDir dir;
        const QString zip = m_zips.value(name);
        QVERIFY(QFile::exists(zip));
        // The destination lies one level down, in a folder that holds nothing else, so a file
        // written as "../x" would show up in box.
        const QString dest = dir.filePath("box/acilan");
        QVERIFY(QDir().mkpath(dest));
        QString error;
        QCOMPARE(Archive::extractZip(zip, dest, &error), ok);
        // Nothing beside the destination, whatever the outcome.
        QCOMPARE(QDir(dir.filePath("box")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList({"acilan"}));
        QVERIFY(!QFile::exists("/tmp/kivora-absolute-entry"));
        // symLinkTarget() gives a full path, so the stored "Info.plist" is compared as seen from
        // the link's own folder.
        if (ok)
            QCOMPARE(QFileInfo(dest + "/Kivora.app/Contents/l").symLinkTarget(),
                     dest + "/Kivora.app/Contents/Info.plist");
    }

    // What zip -qry keeps: modes, links; owners are not restored.
    void extractKeepsModesAndLinks()
    {
        QTemporaryDir dir;
        const QString b = dir.filePath("stage/Kivora.app");
        QVERIFY(makeBundle(b, "2.4.0"));
        // An unusual mode, 0750, set before sealing so that the seal is taken from the folder in
        // this state.
        QVERIFY(QFile::setPermissions(b + "/Contents/Resources", QFile::ReadOwner | QFile::ExeOwner |
                                                                     QFile::WriteOwner | QFile::ReadGroup |
                                                                     QFile::ExeGroup));
        QVERIFY(upd::seal(b));
        QVERIFY(zipUp(dir.filePath("stage"), dir.filePath("k.zip")));
        QVERIFY(QDir().mkpath(dir.filePath("out")));
        QVERIFY(Archive::extractZip(dir.filePath("k.zip"), dir.filePath("out")));
        // The seal was made on the original, so this compares the unpacked copy with it, not just
        // the files named below.
        QVERIFY(Seal::verify(dir.filePath("out/Kivora.app"), testPublicKey()));
        QVERIFY(QFileInfo(dir.filePath("out/Kivora.app/Contents/Linux/kivora")).isExecutable());
        QVERIFY(QFileInfo(dir.filePath("out/Kivora.app/Contents/Resources/current.txt")).isSymLink());
    }

    void seal_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("ok");
        QTest::newRow("as sealed") << "" << true;
        QTest::newRow("changed byte") << "byte" << false;
        QTest::newRow("extra file") << "extra" << false;
        QTest::newRow("extra folder") << "folder" << false;
        QTest::newRow("missing file") << "missing" << false;
        // Only the owner's execute bit is added; the contents stay the same.
        QTest::newRow("mode") << "mode" << false;
        QTest::newRow("link target") << "link" << false;
        // The new file has the same contents as the link's target, so a check that merely reads
        // through links would see no difference.
        QTest::newRow("link made a file") << "linkfile" << false;
        QTest::newRow("bad signature") << "sig" << false;
        // The file must hold the Base64 text exactly, without even a line end after it.
        QTest::newRow("signature with a line feed") << "siglf" << false;
        QTest::newRow("seal edited") << "edited" << false;
        QTest::newRow("no seal") << "noseal" << false;
        QTest::newRow("seal a link") << "seallink" << false;
    }
    void seal()
    {
        QFETCH(QString, change);
        QFETCH(bool, ok);
        QTemporaryDir dir;
        const QString b = dir.filePath("Kivora.app");
        QVERIFY(makeBundle(b, "2.4.0"));
        QVERIFY(upd::seal(b));
        QVERIFY(readFile(b + "/Contents/SEAL").startsWith("kivora-seal-1\n"));
        const QString res = b + "/Contents/Resources";
        // The changes are made after sealing and nothing is sealed again, so SEAL describes the
        // bundle as it was before.
        if (change == "byte")
            QVERIFY(replaceByte(res + "/notes.txt"));
        else if (change == "extra")
            QVERIFY(writeFile(res + "/extra", "x"));
        else if (change == "folder")
            QVERIFY(QDir().mkdir(res + "/more"));
        else if (change == "missing")
            QVERIFY(QFile::remove(res + "/notes.txt"));
        else if (change == "mode")
            QVERIFY(
                QFile::setPermissions(res + "/notes.txt", QFile::permissions(res + "/notes.txt") | QFile::ExeOwner));
        else if (change == "link")
            QVERIFY(QFile::remove(res + "/current.txt") && QFile::link("extra.txt", res + "/current.txt"));
        else if (change == "linkfile")
            QVERIFY(QFile::remove(res + "/current.txt") && QFile::copy(res + "/notes.txt", res + "/current.txt"));
        else if (change == "sig") {
            QByteArray sig = QByteArray::fromBase64(readFile(b + "/Contents/SEAL.sig"));
            // One bit is flipped in the decoded signature and the result is encoded again: it is
            // still proper Base64 of the same length, but the wrong signature.
            sig[10] = char(sig[10] ^ 1);
            QVERIFY(writeFile(b + "/Contents/SEAL.sig", sig.toBase64()));
        } else if (change == "siglf") {
            QVERIFY(writeFile(b + "/Contents/SEAL.sig", readFile(b + "/Contents/SEAL.sig") + "\n"));
        } else if (change == "edited") {
            QByteArray s = readFile(b + "/Contents/SEAL");
            // SEAL now states another mode while SEAL.sig still belongs to the old text.
            s.replace("0644", "0755");
            QVERIFY(writeFile(b + "/Contents/SEAL", s));
        } else if (change == "noseal") {
            QVERIFY(QFile::remove(b + "/Contents/SEAL"));
        } else if (change == "seallink") {
            // The same bytes can still be read at the same path, but through a link that leads out
            // of the bundle.
            QVERIFY(QFile::rename(b + "/Contents/SEAL", dir.filePath("SEAL")));
            QVERIFY(QFile::link(dir.filePath("SEAL"), b + "/Contents/SEAL"));
        }
        QString error;
        QCOMPARE(Seal::verify(b, testPublicKey(), &error), ok);
    }

    // The swap script on temporary folders, with a stub program that
    // records which bundle started.
    void script_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("shim");    // a failing tool
        QTest::addColumn<QString>("started"); // the version that starts
        QTest::newRow("swap") << "apps"
                              << ""
                              << "9.9.9";
        // Blanks, quotes, a dollar sign and backquotes: a variable left unquoted in the script
        // would be split or expanded here.
        QTest::newRow("odd path") << "a p $HOME 'x' \"y\" `z`"
                                  << ""
                                  << "9.9.9";
        // When a step fails, the old bundle has to be in place and started again, so the expected
        // version is 1.0.0.
        QTest::newRow("copy fails") << "apps"
                                    << "cp"
                                    << "1.0.0";
        QTest::newRow("move aside fails") << "apps"
                                          << "mv"
                                          << "1.0.0";
    }
    void script()
    {
        QFETCH(QString, folder);
        QFETCH(QString, shim);
        QFETCH(QString, started);
        QTemporaryDir dir;
        const QString hedef = dir.filePath(folder + "/Kivora.app");
        const QString is = dir.filePath("work dir");
        const QString yeni = is + "/acilan/Kivora.app";
        const QString log = dir.filePath("started.log");
        // Finds the version file from its own path, so the log tells which bundle was started. It
        // appends, so a second start would add a line and fail the comparison below.
        const QByteArray stub = "#!/bin/sh\ncat \"$(dirname \"$0\")/../version\" >> \"$KIVORA_STUB_LOG\"\n";
        for (const auto& [b, v] : {std::pair{hedef, QByteArray("1.0.0")}, std::pair{yeni, QByteArray("9.9.9")}}) {
            QVERIFY(writeFile(b + "/Contents/version", v + "\n"));
            QVERIFY(writeFile(b + "/Contents/Linux/kivora", stub));
            QVERIFY(QFile::setPermissions(b + "/Contents/Linux/kivora",
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        QVERIFY(writeFile(is + "/degistir.sh", ::swapScript()));
        const QString shims = dir.filePath("shims");
        QVERIFY(QDir().mkpath(shims));
        if (!shim.isEmpty()) {
            // Takes the place of the real tool and fails at each call.
            QVERIFY(writeFile(shims + "/" + shim, "#!/bin/sh\nexit 1\n"));
            QVERIFY(QFile::setPermissions(shims + "/" + shim, QFile::ReadOwner | QFile::ExeOwner));
        }
        QProcess sleeper;
        // Stands for the application whose end the script has to wait for.
        sleeper.start("sleep", {"0.3"});
        QVERIFY(sleeper.waitForStarted());
        QProcess script;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The shims come first and so hide the real tool. Without a shim the folder is empty and
        // the search goes on to the usual places.
        env.insert("PATH", shims + ":" + env.value("PATH"));
        env.insert("KIVORA_STUB_LOG", log);
        env.insert("XDG_DATA_HOME", dir.filePath("data"));
        script.setProcessEnvironment(env);
        // Started from a folder that has nothing to do with the bundles, so relative paths in the
        // script would not work.
        script.setWorkingDirectory("/");
        script.start("/bin/sh", {is + "/degistir.sh", QString::number(sleeper.processId()), yeni, hedef, is});
        QVERIFY(script.waitForStarted());
        // Has to stay well below the 0.3 seconds of the sleeper, or the check that nothing has
        // moved would come too late.
        QTest::qWait(100);
        // Nothing moves while the process lives.
        QCOMPARE(readFile(hedef + "/Contents/version"), QByteArray("1.0.0\n"));
        QVERIFY(script.state() == QProcess::Running);
        QVERIFY(sleeper.waitForFinished(5000)); // reaped, so kill -0 fails
        QVERIFY(script.waitForFinished(10000));
        // The program runs on its own and may write its line after the script has ended, so the
        // log is waited for separately.
        QVERIFY(waitFor([&] { return QFile::exists(log); }, 5000));
        QTest::qWait(50);
        QCOMPARE(readFile(log), started.toUtf8() + "\n");
        QCOMPARE(readFile(hedef + "/Contents/version"), started.toUtf8() + "\n");
        // This holds for the failing rows too: neither the old bundle set aside nor the work
        // folder may stay behind.
        QVERIFY(!QFile::exists(hedef + ".eski"));
        QVERIFY(!QFile::exists(is));
    }

    // The release tool: a feed it writes verifies and names the archive.
    void releaseTool()
    {
        QTemporaryDir dir;
        QVERIFY(makeBundle(dir.filePath("Kivora.app"), "9.9.9"));
        QVERIFY(upd::seal(dir.filePath("Kivora.app")));
        QVERIFY(Seal::verify(dir.filePath("Kivora.app"), testPublicKey()));
        QVERIFY(zipUp(dir.path(), dir.filePath("Kivora-9.9.9.zip")));
        QCOMPARE(run(upd::releaseTool(),
                     {"feed", dir.filePath("Kivora-9.9.9.zip"), "9.9.9", "https://example.org/kivora/Kivora-9.9.9.zip",
                      testKey(), "Yeni: imza", "<b>x</b>"}),
                 0);
        // The tool writes surum.json beside the archive. Reading it with the application's own
        // decoder shows that the two agree on the format.
        const auto r = UpdateFeed::decodeRelease(readFile(dir.filePath("surum.json")));
        QVERIFY(r);
        QCOMPARE(r->surum, QStringLiteral("9.9.9"));
        QCOMPARE(r->sha256.toLatin1(), sha256Hex(dir.filePath("Kivora-9.9.9.zip")));
        QCOMPARE(r->boyut, std::optional<qint64>(QFileInfo(dir.filePath("Kivora-9.9.9.zip")).size()));
        // The arguments after the key are the notes, and they have to come through unchanged,
        // markup included.
        QCOMPARE(r->notlar, QStringList({"Yeni: imza", "<b>x</b>"}));
        QVERIFY(UpdateFeed::verify(*r));
        // Refused: an address the application would not fetch, a folder
        // that is not a bundle.
        QVERIFY(run(upd::releaseTool(),
                    {"feed", dir.filePath("Kivora-9.9.9.zip"), "9.9.9", "http://example.org/k.zip", testKey()}) != 0);
        // This folder contains a bundle but is not one itself.
        QVERIFY(run(upd::releaseTool(), {"seal", dir.path(), testKey()}) != 0);
    }

    // A bundle folder this account cannot write: the product page opens, the
    // state names the folder, nothing is asked of the server. Root ignores
    // modes, so the case runs as another user.
    void notWritableAsAnotherUser()
    {
        // Only root may change to another user, so the test is skipped for ordinary accounts.
        if (::getuid() != 0)
            QSKIP("needs root to change user with setpriv");
        if (QStandardPaths::findExecutable("setpriv").isEmpty())
            QSKIP("setpriv is not installed");
        // Made directly in /tmp, because TMPDIR now lies in a folder that QTemporaryDir opened to
        // its owner alone; the other user could not get through it.
        QTemporaryDir dir(QStringLiteral("/tmp/kivora-notwritable-XXXXXX"));
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7755)));
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        const QString apps = dir.filePath("apps");
        QVERIFY(makeBundle(apps + "/Kivora.app", "2.4.0"));
        const QString scratch = dir.filePath("scratch");
        QVERIFY(QDir().mkpath(scratch));
        ::chmod(QFile::encodeName(scratch).constData(), 0777);
        Server server;
        QVERIFY(server.ok());
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The child needs a place it can write to. With one, a missing work folder means that none
        // was left, not that none could be made.
        env.insert("HOME", scratch);
        env.insert("TMPDIR", scratch);
        env.insert("XDG_CONFIG_HOME", scratch);
        env.insert("XDG_RUNTIME_DIR", scratch);
        child.setProcessEnvironment(env);
        // Runs this same program again as user 65534. The option, the bundle and the address make
        // argc 4, which main() looks for.
        child.start("setpriv",
                    {"--reuid=65534", "--regid=65534", "--clear-groups", QCoreApplication::applicationFilePath(),
                     "--not-writable-child", apps + "/Kivora.app", server.url("/Kivora.zip")});
        QVERIFY(child.waitForFinished(30000));
        const QStringList out = QString::fromUtf8(child.readAllStandardOutput()).split('\n');
        QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
        // The first line is the end state, the second the page that was opened; notWritableChild()
        // prints them in this order.
        QCOMPARE(out.value(0), "failed " + notWritable(apps));
        QCOMPARE(out.value(1), Brand::page().toString());
        QCOMPARE(server.log(), QStringList());
        QCOMPARE(workFolders(scratch), QStringList());
    }
};

// The child of notWritableAsAnotherUser: installs from `bundle` and prints
// the state and the pages it opened.
static int notWritableChild(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    MainBundle::setRootForTesting(QString::fromLocal8Bit(argv[2]));
    fakes::RecordingWorkspace workspace;
    Updater::Options o;
    o.workspace = &workspace;
    QTemporaryDir settings;
    Defaults defaults(std::make_unique<QSettings>(settings.filePath("s.conf"), QSettings::IniFormat));
    o.defaults = &defaults;
    upd::TestUpdater u(o);
    Release r;
    r.surum = "9.9.9";
    r.adres = QString::fromLocal8Bit(argv[3]);
    // The right length and form for a checksum, so that it is not the reason for a refusal.
    r.sha256 = QString(64, QLatin1Char('a'));
    u.setState(Updater::Available{r});
    u.install();
    // Printed straight after install(), with no event loop in between, so this failure has to be
    // set before install() returns.
    std::printf("%s\n", qPrintable(describe(u.state())));
    // Of the recorded calls only the opened addresses are printed, without the four characters of
    // "url ".
    for (const QString& call : workspace.calls)
        if (call.startsWith(QLatin1String("url ")))
            std::printf("%s\n", qPrintable(call.mid(4)));
    return 0;
}

int main(int argc, char** argv)
{
    // Decided before isolation::setUp() and the QApplication, so the child runs with neither and
    // keeps the environment its parent gave it.
    if (argc == 4 && qstrcmp(argv[1], "--not-writable-child") == 0)
        return notWritableChild(argc, argv);
    isolation::setUp();
    QApplication app(argc, argv);
    TestInstall tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_install.moc"

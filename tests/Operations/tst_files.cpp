// Loading, safe writing, free names, sizes and password removal.

#include "Operations/Files.h"
#include "OpsTestSupport.h"
#include "support/Fixtures.h"
#include "support/Tools.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using PDFOps::OpError;

namespace {

// The exit codes of the helper mode below.
enum HelperExit { HelperOk = 0, HelperWriteError = 2, HelperOtherError = 3 };
// main() compares argv[1] with this flag and writeReadOnlyFolder passes it, so both sides share
// the one constant.
const char* const kHelperFlag = "--kivora-write-helper";

// Helper mode: tst_files --kivora-write-helper <source.pdf> <target> loads the
// source and writes it to the target, printing the error's payload. Used to
// run a write as an unprivileged user.
int runHelper(const QString& source, const QString& target)
{
    // Nothing may escape this try, since an exception leaving main would end the process by a
    // signal instead of one of the exit codes. A failed load also ends as HelperOtherError, so
    // code 2 means that the source was read and the write itself was refused.
    try {
        auto doc = PDFOps::load(source);
        PDFOps::write(*doc, target);
        return HelperOk;
    } catch (const OpError& e) {
        // The payload goes to stdout because the parent test reads it from there and compares it,
        // trimmed, with the target's file name.
        fprintf(stdout, "%s\n", qPrintable(e.payload()));
        return e.code() == OpError::Code::Write ? HelperWriteError : HelperOtherError;
    } catch (...) {
        return HelperOtherError;
    }
}

// Lists the names that begin with a dot. The write and unlock tests use it to show that no hidden
// temporary file stays behind.
QStringList hiddenFiles(const QString& folder)
{
    // QDir::Hidden adds hidden entries to the normal ones rather than selecting them, so the
    // visible files come back too and the pattern has to drop them.
    return QDir(folder).entryList(QDir::Hidden | QDir::Files | QDir::NoDotAndDotDot).filter(QRegularExpression("^\\."));
}

// Returns what qpdf prints about a file's encryption. The callers search this text for "File is
// not encrypted" or for the R and P values.
QString showEncryption(const QString& pdf, const QString& password = {})
{
    // An empty password leaves the option out, so qpdf then opens the file as a reader without a
    // password would.
    QStringList args{"--show-encryption"};
    if (!password.isEmpty())
        args << "--password=" + password;
    args << pdf;
    const auto r = tools::run("qpdf", args);
    // Both streams are joined, so a qpdf error also shows up in the message of a failed QVERIFY2.
    return QString::fromUtf8(r.out + r.err);
}

} // namespace

// Qt Test runs initTestCase once before the other slots and calls each X once per row that X_data
// adds. The three fixture files made there are shared by the tests, which read them and write
// their results elsewhere; a test that changed one would alter the input of those after it. The
// temporary folder goes away with the object.
class TestCore : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_plain;     // five labelled pages, title and author
    QString m_user;      // user password "açık-şifre", owner "sahip"
    QString m_ownerOnly; // owner password only
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // A fresh folder under the temporary one.
    QString folder(const QString& name)
    {
        // Calling this twice with one name gives the same folder, since mkpath accepts an existing
        // one. Tests that check a folder's whole contents therefore need a name of their own.
        const QString f = path(name);
        QDir().mkpath(f);
        return f;
    }

private slots:
    // Qt Test skips the test functions when a check in here fails, so none of them runs against a
    // fixture path that was not set.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        fixtures::Document plain = fixtures::labelled({"A", "B", "C", "D", "E"});
        plain.title = "Rapor başlığı";
        plain.author = "Ayşe Yılmaz";
        plain.bookmarkToLastPage = true;
        m_plain = fixtures::write(plain, path("plain.pdf"));

        // Two different passwords let the load and unlock tests try either one on the same file.
        // Title, author and bookmark are what unlockSuccess later looks for in the copy.
        fixtures::Document user = fixtures::labelled({"Gizli", "Sayfa"});
        user.userPassword = "açık-şifre";
        user.ownerPassword = "sahip";
        user.title = "Şifreli";
        user.author = "Kemal";
        user.bookmarkToLastPage = true;
        m_user = fixtures::write(user, path("user.pdf"));

        // With no user password the file opens freely yet counts as encrypted. That is why load
        // and unlock are expected to answer differently for it.
        fixtures::Document owner = fixtures::labelled({"Sahip"});
        owner.ownerPassword = "yalnız-sahip";
        // The reserved bits of /P must be set, which gives 0xFFFFF0C0, and bit 3 (value 4) allows
        // printing. The sum 0xFFFFF0C4 is -3900 as the signed number a PDF stores.
        owner.permissions = int(0xFFFFF0C0u | (1u << 2)); // print only
        owner.title = "Sahipli";
        owner.author = "Deniz";
        m_ownerOnly = fixtures::write(owner, path("owner.pdf"));
    }

    // --- load ---------------------------------------------------------------

    void loadBadInput_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");

        // A valid file is built first, so the cut rows below fail because of the cut and not
        // because of their content.
        const QByteArray pdf = fixtures::build(fixtures::labelled({"A", "B"}));
        QImage png(32, 32, QImage::Format_RGB32);
        png.fill(Qt::red);
        QByteArray pngBytes;
        {
            // The inner block ends the buffer before the rows copy pngBytes.
            QBuffer b(&pngBytes);
            b.open(QIODevice::WriteOnly);
            png.save(&b, "PNG");
        }
        QByteArray random(8192, '\0');
        // The fixed seed yields the same 8192 bytes on every run, so a failure can be repeated.
        QRandomGenerator gen(20240601);
        for (auto& ch : random)
            ch = char(gen.bounded(256));

        QTest::newRow("empty file") << "boş.pdf" << QByteArray();
        QTest::newRow("text named .pdf") << "metin.pdf" << QByteArray("Bu bir PDF değil.\nSadece metin.\n");
        QTest::newRow("PNG named .pdf") << "resim.pdf" << pngBytes;
        QTest::newRow("PDF cut after the header") << "kesik.pdf" << pdf.left(40);
        // A PDF keeps its startxref pointer at the end, so this cut removes it while leaving the
        // start of the file intact.
        QTest::newRow("PDF cut in the first quarter") << "yarım.pdf" << pdf.left(pdf.size() / 4);
        QTest::newRow("random bytes") << "rastgele.pdf" << random;
        // The header alone must not be enough: this input passes for a PDF by its first bytes and
        // has no usable structure behind them.
        QTest::newRow("header then random bytes") << "bozuk.pdf" << (QByteArray("%PDF-1.7\n") + random);
    }

    void loadBadInput()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString file = path(name);
        QVERIFY(tools::writeFile(file, bytes));
        // codeOf runs the call and reports the error's code, with the payload and the message
        // through the two pointers. The payload is the bare file name: loading ".../boş.pdf" gives
        // "boş.pdf", and that name also stands in the message.
        QString payload, text;
        QCOMPARE(codeOf([&] { PDFOps::load(file); }, &payload, &text), OpError::Code::Open);
        QCOMPARE(payload, name);
        QCOMPARE(text, QString("“%1” açılamadı; PDF bozuk ya da desteklenmiyor olabilir.").arg(name));
        // With a password it is the same error.
        QCOMPARE(codeOf([&] { PDFOps::load(file, QString("x")); }), OpError::Code::Open);
    }

    void loadMissingFile()
    {
        QString payload;
        // The folder "yok" does not exist either. The error is still Open, and the payload is the
        // last part of the path.
        QCOMPARE(codeOf([&] { PDFOps::load(path("yok/olmayan.pdf")); }, &payload), OpError::Code::Open);
        QCOMPARE(payload, QString("olmayan.pdf"));
    }

    void loadPasswords_data()
    {
        QTest::addColumn<QString>("file");
        // A QVariant keeps "no password" apart from "empty password". The two differ for a locked
        // file: none gives Locked, an empty one gives WrongPassword.
        QTest::addColumn<QVariant>("password"); // invalid: none given
        QTest::addColumn<int>("error");         // -1: loads
        QTest::addColumn<QString>("firstLabel");

        QTest::newRow("user password, none given") << "user" << QVariant() << int(OpError::Code::Locked) << "";
        QTest::newRow("user password, wrong")
            << "user" << QVariant("yanlış") << int(OpError::Code::WrongPassword) << "";
        QTest::newRow("user password, empty") << "user" << QVariant("") << int(OpError::Code::WrongPassword) << "";
        QTest::newRow("user password, right") << "user" << QVariant("açık-şifre") << -1 << "Gizli";
        QTest::newRow("user password, owner's") << "user" << QVariant("sahip") << -1 << "Gizli";
        QTest::newRow("owner only, none given") << "owner" << QVariant() << -1 << "Sahip";
        // The file opens without a password, so one that matches nothing is no obstacle to loading
        // it. unlock is stricter with the same file, see unlockErrors.
        QTest::newRow("owner only, any password") << "owner" << QVariant("ne olursa") << -1 << "Sahip";
        QTest::newRow("unencrypted, password ignored") << "plain" << QVariant("gereksiz") << -1 << "A";
    }

    void loadPasswords()
    {
        QFETCH(QString, file);
        QFETCH(QVariant, password);
        QFETCH(int, error);
        QFETCH(QString, firstLabel);
        const QString f = file == "user" ? m_user : file == "owner" ? m_ownerOnly : m_plain;
        // The optional stays without a value for an invalid QVariant, while QVariant("") turns
        // into an optional holding an empty string.
        std::optional<QString> pw;
        if (password.isValid())
            pw = password.toString();
        // Rows that expect an error end inside this branch. The marker -1 works because the error
        // codes compared here are not negative.
        if (error >= 0) {
            QString payload, text;
            QCOMPARE(int(codeOf([&] { PDFOps::load(f, pw); }, &payload, &text)), error);
            // The Locked message names the file and the WrongPassword message does not, hence the
            // two separate comparisons.
            if (error == int(OpError::Code::Locked)) {
                QCOMPARE(payload, QFileInfo(f).fileName());
                QCOMPARE(text, QString("“%1” parolalı. Önce parolasını kaldır ya da belgeyi açıp parolayı gir.")
                                   .arg(QFileInfo(f).fileName()));
            } else {
                QCOMPARE(text, QString("Parola yanlış."));
            }
            return;
        }
        PdfDocumentPtr doc = PDFOps::load(f, pw);
        QVERIFY(doc);
        QVERIFY(!doc->isLocked());
        QVERIFY(doc->pageCount() > 0);
        // Finding the label on the first page shows that the content was really decrypted, which a
        // page count alone would not prove.
        QVERIFY2(doc->page(0)->text().contains(firstLabel), qPrintable(doc->page(0)->text()));
    }

    // The same password cases as above, on a document that the fixtures did not make. Here the
    // open password and the permission password must both load it.
    void loadCorpusEncrypted_data()
    {
        QTest::addColumn<QVariant>("password");
        QTest::addColumn<int>("error");
        QTest::newRow("none") << QVariant() << int(OpError::Code::Locked);
        QTest::newRow("wrong") << QVariant("password") << int(OpError::Code::WrongPassword);
        QTest::newRow("open password") << QVariant("openpassword") << -1;
        QTest::newRow("permission password") << QVariant("permissionpassword") << -1;
    }

    void loadCorpusEncrypted()
    {
        KIVORA_REQUIRE_CORPUS();
        QFETCH(QVariant, password);
        QFETCH(int, error);
        const QString f = tools::corpusDir() + "/005-libreoffice-writer-password/libreoffice-writer-password.pdf";
        // A missing sample skips the test instead of failing it, since its absence says nothing
        // about load.
        if (!QFileInfo::exists(f))
            QSKIP("the encrypted corpus file is missing");
        std::optional<QString> pw;
        if (password.isValid())
            pw = password.toString();
        if (error >= 0) {
            QCOMPARE(int(codeOf([&] { PDFOps::load(f, pw); })), error);
            return;
        }
        // Rows without an expected error go on to write the document with default options, to see
        // that the source's encryption is not carried over.
        auto doc = PDFOps::load(f, pw);
        QCOMPARE(doc->pageCount(), 1);
        QVERIFY(!doc->page(0)->text().trimmed().isEmpty());
        // Written without a password it is plain.
        const QString out = path("corpus-plain.pdf");
        PDFOps::write(*doc, out);
        QVERIFY(tools::qpdfCheck(out));
        QVERIFY2(showEncryption(out).contains("File is not encrypted"), qPrintable(showEncryption(out)));
    }

    // --- write --------------------------------------------------------------

    void writeNewFile()
    {
        // The folder holds nothing else, so the listing below can demand exactly one file. It
        // would also catch a leftover whose name has no leading dot.
        const QString dir = folder("new");
        auto doc = PDFOps::load(m_plain);
        const QString target = dir + "/Yeni rapor.pdf";
        PDFOps::write(*doc, target);
        QVERIFY(tools::qpdfCheck(target));
        // The result is reopened from disk, so the count comes from the written bytes and not from
        // the document in memory.
        QCOMPARE(PdfDocument::open(target)->pageCount(), 5);
        QCOMPARE(hiddenFiles(dir), QStringList());
        QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{"Yeni rapor.pdf"});
    }

    void writeReplacesInOneStep()
    {
        const QString dir = folder("replace");
        const QString target = dir + "/hedef.pdf";
        fixtures::write(fixtures::labelled({"Eski"}), target);
        // The new file must take over this mode. 0640 is set explicitly so that the comparison
        // below does not depend on the umask.
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
        const QByteArray old = tools::readFile(target);

        // A reader that has the old file open keeps reading the whole old
        // file: the new one takes its place by a rename, never by rewriting.
        const int fd = ::open(QFile::encodeName(target).constData(), O_RDONLY);
        // The descriptor must be opened before the write. It stays tied to the old inode even
        // after another file has taken over the name.
        QVERIFY(fd >= 0);
        struct stat before;
        QVERIFY(::stat(QFile::encodeName(target).constData(), &before) == 0);

        auto doc = PDFOps::load(m_plain);
        PDFOps::write(*doc, target);

        // The 16 spare bytes let pread return more than the old length if the open file had grown.
        // A result of exactly old.size() therefore shows that the length is unchanged too.
        QByteArray seen(old.size() + 16, '\0');
        const ssize_t n = ::pread(fd, seen.data(), size_t(seen.size()), 0);
        ::close(fd);
        QCOMPARE(n, ssize_t(old.size()));
        seen.truncate(n);
        QCOMPARE(seen, old);

        struct stat after;
        QVERIFY(::stat(QFile::encodeName(target).constData(), &after) == 0);
        // A different inode number means that another file now has the name. Writing into the old
        // file would have kept the number.
        QVERIFY(after.st_ino != before.st_ino);
        // The mask 07777 drops the file type bits from st_mode and leaves the permission bits with
        // setuid, setgid and sticky.
        QCOMPARE(after.st_mode & 07777, mode_t(0640));
        QVERIFY(tools::qpdfCheck(target));
        QCOMPARE(PdfDocument::open(target)->pageCount(), 5);
        QCOMPARE(hiddenFiles(dir), QStringList());
    }

    // Writing to a symbolic link must replace the file it points to. Renaming over the link itself
    // would leave the real file old and turn the link into a regular file.
    void writeThroughLink()
    {
        const QString dir = folder("link");
        const QString real = dir + "/gerçek.pdf";
        fixtures::write(fixtures::labelled({"Eski"}), real);
        QVERIFY(QFile::link(real, dir + "/bağ.pdf"));
        PDFOps::write(*PDFOps::load(m_plain), dir + "/bağ.pdf");
        QVERIFY(QFileInfo(dir + "/bağ.pdf").isSymLink());
        QCOMPARE(PdfDocument::open(real)->pageCount(), 5);
        QCOMPARE(hiddenFiles(dir), QStringList());
    }

    void writeFailures_data()
    {
        // Each kind stops the write at a different obstacle, and all of them must end in the same
        // error code and message.
        QTest::addColumn<QString>("kind");
        QTest::newRow("target is a folder (replace fails)") << "folder";
        QTest::newRow("parent is a file") << "parentFile";
        QTest::newRow("parent missing") << "parentMissing";
        QTest::newRow("a write filter fails") << "filter";
    }

    void writeFailures()
    {
        QFETCH(QString, kind);
        const QString dir = folder("fail-" + kind);
        QString target;
        // A file cannot be renamed over a folder, so the final replacement is what fails here. The
        // file inside shows that the folder was not cleared to make room.
        if (kind == "folder") {
            target = dir + "/klasör.pdf";
            QDir().mkpath(target);
            QVERIFY(tools::writeFile(target + "/içerik.txt", "kalsın"));
        } else if (kind == "parentFile") {
            // A path that runs through a regular file cannot be resolved, so nothing can be
            // created at the target.
            QVERIFY(tools::writeFile(dir + "/dosya", "ben bir dosyayım"));
            target = dir + "/dosya/çıktı.pdf";
        } else if (kind == "filter") {
            // The old content need not be a PDF, because it is only compared byte for byte after
            // the failure.
            target = dir + "/süzgeç.pdf";
            QVERIFY(tools::writeFile(target, "eski içerik"));
        } else {
            target = dir + "/yok/çıktı.pdf";
        }
        // A pass over the outgoing copy that gives up (an image that cannot
        // be re-encoded consistently, for one).
        struct Failing : PdfWriteFilter {
            // Returning false reports that the pass failed. write must then throw and leave the
            // target as it was, instead of saving the document unfiltered.
            bool apply(PdfDocument&) override { return false; }
        };
        PDFOps::WriteOptions options;
        if (kind == "filter")
            options.filters.push_back(std::make_shared<Failing>());
        auto doc = PDFOps::load(m_plain);
        QString payload, text;
        QCOMPARE(codeOf([&] { PDFOps::write(*doc, target, options); }, &payload, &text), OpError::Code::Write);
        // The payload names the target and not the source, so for "parentFile" it is "çıktı.pdf".
        QCOMPARE(payload, QFileInfo(target).fileName());
        QCOMPARE(text, QString("“%1” kaydedilemedi. Klasöre yazma iznin olduğundan emin ol.").arg(payload));
        QCOMPARE(hiddenFiles(dir), QStringList());
        if (kind == "folder")
            QCOMPARE(tools::readFile(target + "/içerik.txt"), QByteArray("kalsın"));
        if (kind == "parentFile")
            QCOMPARE(tools::readFile(dir + "/dosya"), QByteArray("ben bir dosyayım"));
        if (kind == "filter")
            QCOMPARE(tools::readFile(target), QByteArray("eski içerik"));
    }

    // A disk that fills up while the new file is written: the old file stays
    // whole and no temporary file is left; nothing is written straight over
    // the target.
    void writeFullDiskKeepsOldFile_data()
    {
        // With an existing target the old bytes must survive; without one, no file may appear at
        // all.
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("existing target") << true;
        QTest::newRow("no target") << false;
    }

    void writeFullDiskKeepsOldFile()
    {
        QFETCH(bool, targetExists);
        const QString dir = folder(targetExists ? "full-existing" : "full-new");
        const QString target = dir + "/dolu.pdf";
        QByteArray old;
        if (targetExists) {
            fixtures::write(fixtures::labelled({"Eski"}), target);
            old = tools::readFile(target);
        }
        auto doc = PDFOps::load(m_plain);
        // Saving to memory first gives the size to expect. It has to be well above the 1024-byte
        // limit set below, or the write would fit and there would be no failure to test.
        const qint64 size = doc->data({})->size();
        QVERIFY(size > 2048);
        QString payload;
        OpError::Code code;
        {
            // The limit object lives just for this block, which holds nothing but the write. The
            // code and payload are kept in outer variables, so the comparisons and the qpdf run
            // come after the limit's scope has ended.
            FileSizeLimit limit(1024);
            QVERIFY(limit.ok());
            code = codeOf([&] { PDFOps::write(*doc, target); }, &payload);
        }
        QCOMPARE(code, OpError::Code::Write);
        QCOMPARE(payload, QString("dolu.pdf"));
        QCOMPARE(hiddenFiles(dir), QStringList());
        if (targetExists) {
            QCOMPARE(tools::readFile(target), old);
            QVERIFY(tools::qpdfCheck(target));
        } else {
            QVERIFY(!QFileInfo::exists(target)); // no half-written file either
        }
    }

    // A folder the user may not write to. Root writes anywhere, so the
    // write runs in a helper process as the unprivileged "nobody".
    void writeReadOnlyFolder_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("new file") << false;
        QTest::newRow("existing writable file") << true;
    }

    void writeReadOnlyFolder()
    {
        QFETCH(bool, targetExists);
        const QString dir = folder(targetExists ? "ro-existing" : "ro-new");
        const QString target = dir + "/salt-okunur.pdf";
        const QString source = dir + "/kaynak.pdf";
        // The helper cannot rely on reaching the shared fixture, so it gets a copy in the folder
        // under test. The copy must be made before the folder loses its write permission.
        QVERIFY(QFile::copy(m_plain, source));
        QByteArray old;
        if (targetExists) {
            fixtures::write(fixtures::labelled({"Eski"}), target);
            old = tools::readFile(target);
            // The file itself is writable for everyone, so the refusal can come from the folder
            // alone. It also shows that write does not fall back to overwriting the file in place
            // when it cannot create a new one beside it.
            QVERIFY(::chmod(QFile::encodeName(target).constData(), 0666) == 0);
        }
        // Mode 0644 lets another user read the source. If the load failed, the helper would exit
        // with 3 and the write would never be tried.
        QVERIFY(::chmod(QFile::encodeName(source).constData(), 0644) == 0);
        // 0555 still allows listing and entering the folder but not creating, renaming or deleting
        // entries in it. This has to come after the files are in place.
        QVERIFY(::chmod(QFile::encodeName(dir).constData(), 0555) == 0);
        // Every folder above must let the helper through.
        for (QString up = dir; up.startsWith(m_dir.path()) && up != "/"; up = QFileInfo(up).path())
            if (up != dir)
                ::chmod(QFile::encodeName(up).constData(), 0755);

        tools::Result r;
        const QString self = QCoreApplication::applicationFilePath();
        // Permission bits do not hold root back, so root has to hand the write to uid 65534.
        // Clearing the supplementary groups keeps root's groups from granting access. An ordinary
        // user can start the helper directly.
        if (::geteuid() == 0) {
            r = tools::run("setpriv",
                           {"--reuid=65534", "--regid=65534", "--clear-groups", self, kHelperFlag, source, target});
            // Codes 0 and 2 show that the helper got as far as the write. Any other code means
            // that setpriv or the load did not work, so the test is skipped. A write that succeeds
            // is not skipped and fails the comparison below.
            if (r.exitCode != HelperOk && r.exitCode != HelperWriteError)
                QSKIP(qPrintable("cannot run the write helper as an unprivileged user (setpriv): " +
                                 QString::fromUtf8(r.err)));
        } else {
            r = tools::run(self, {kHelperFlag, source, target});
        }
        ::chmod(QFile::encodeName(dir).constData(), 0755);
        // The folder is made writable again before the first check, because a failed check returns
        // at once and QTemporaryDir could then not delete the files inside.
        QCOMPARE(r.exitCode, int(HelperWriteError));
        QCOMPARE(QString::fromUtf8(r.out).trimmed(), QString("salt-okunur.pdf"));
        QCOMPARE(hiddenFiles(dir), QStringList());
        if (targetExists)
            QCOMPARE(tools::readFile(target), old);
        else
            QVERIFY(!QFileInfo::exists(target));
    }

    // Permissions map onto the PDF /P value; passwords are AES-256 and may be
    // Turkish; no password means no encryption, whatever the source had.
    void writeEncryption_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("userPassword");
        QTest::addColumn<QString>("ownerPassword");
        QTest::addColumn<int>("access"); // -1: not given
        // The /P value as qpdf prints it, a signed 32-bit number. An empty string means that the
        // output must not be encrypted.
        QTest::addColumn<QString>("expectedP");

        // Four access bits are set in 0xE8, and four rights appear in /P: 0x20 comments, 0x100
        // forms, 0x200 accessibility and 0x400 assembly. With the reserved bits 0xFFFFF0C0 that
        // makes 0xFFFFF7E0, which is -2080.
        QTest::newRow("assembly, accessibility, comments, forms") << "plain"
                                                                  << "ğüşıöç İĞ"
                                                                  << "sahip-şifre" << 0xE8 << "-2080";
        // 0xFB lacks just the bit 0x04, and /P lacks just the bit for changing the content, 0x08.
        // So 0xFFFFFFFC becomes 0xFFFFFFF4, which is -12.
        QTest::newRow("everything but changes") << "plain"
                                                << "kullanıcı"
                                                << "" << 0xFB << "-12";
        // 0xFFFFFFFC has each right set, with the two lowest bits zero as the format demands, and
        // reads as -4.
        QTest::newRow("all rights when not given") << "plain"
                                                   << "kullanıcı"
                                                   << "" << -1 << "-4";
        // 0x03 gives the two printing rights, 0x04 and 0x800. With the reserved bits this is
        // 0xFFFFF8C4, or -1852.
        QTest::newRow("owner only") << "plain"
                                    << ""
                                    << "yalnız-sahip" << 0x03 << "-1852";
        QTest::newRow("encrypted source, no password") << "user"
                                                       << ""
                                                       << "" << -1 << "";
        QTest::newRow("owner-only source, no password") << "owner"
                                                        << ""
                                                        << "" << -1 << "";
    }

    void writeEncryption()
    {
        QFETCH(QString, source);
        QFETCH(QString, userPassword);
        QFETCH(QString, ownerPassword);
        QFETCH(int, access);
        QFETCH(QString, expectedP);
        // Only the "user" source needs a password to load. The "owner" one opens without, though
        // it is encrypted as well.
        auto doc = source == "user"    ? PDFOps::load(m_user, QString("açık-şifre"))
                   : source == "owner" ? PDFOps::load(m_ownerOnly)
                                       : PDFOps::load(m_plain);
        PDFOps::WriteOptions o;
        // Empty columns leave the option untouched, so these rows test the defaults of
        // WriteOptions and not an explicitly empty password.
        if (!userPassword.isEmpty())
            o.userPassword = userPassword;
        if (!ownerPassword.isEmpty())
            o.ownerPassword = ownerPassword;
        if (access >= 0)
            o.access = unsigned(access);
        const QString out = path("enc-" + QString(QTest::currentDataTag()).replace(' ', '-') + ".pdf");
        PDFOps::write(*doc, out, o);

        // The user password is preferred, and the owner password serves when there is no other.
        // With both empty, showEncryption passes no password.
        const QString pw = !userPassword.isEmpty() ? userPassword : ownerPassword;
        const QString info = showEncryption(out, pw);
        if (expectedP.isEmpty()) {
            QVERIFY2(info.contains("File is not encrypted"), qPrintable(info));
            QVERIFY(!PdfDocument::open(out)->isEncrypted());
            QVERIFY(tools::qpdfCheck(out));
            return;
        }
        // Revision 6 is the AES-256 scheme of PDF 2.0, which takes passwords as UTF-8. qpdf calls
        // its cipher AESv3.
        QVERIFY2(info.contains("R = 6"), qPrintable(info));
        // The line break ends the match, so that an expected "-12" is not found inside a longer
        // number such as "-1234".
        QVERIFY2(info.contains("P = " + expectedP + "\n"), qPrintable(info));
        QVERIFY2(info.contains("file encryption method: AESv3"), qPrintable(info));
        const auto r = tools::run("qpdf", {"--check", "--password=" + pw, out});
        QVERIFY2(r.exitCode == 0, r.out.constData());
        // Back through the engine with the Turkish password.
        if (!userPassword.isEmpty()) {
            // Without its password the new file must count as locked, and with it all five pages
            // of the plain source must be there.
            QCOMPARE(codeOf([&] { PDFOps::load(out); }), OpError::Code::Locked);
            QCOMPARE(PDFOps::load(out, userPassword)->pageCount(), 5);
        } else {
            QVERIFY(!PDFOps::load(out)->isLocked());
        }
    }

    // --- unique and fileSize -------------------------------------------------

    void unique_data()
    {
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << QStringList() << "Rapor.pdf"
                              << "Rapor.pdf";
        QTest::newRow("taken once") << QStringList{"Rapor.pdf"} << "Rapor.pdf"
                                    << "Rapor 2.pdf";
        QTest::newRow("a and a 2 taken") << QStringList{"a.pdf", "a 2.pdf"} << "a.pdf"
                                         << "a 3.pdf";
        // The search starts at 2 and takes the first free number: "a 2.pdf" is free, so the
        // existing "a 3.pdf" plays no part.
        QTest::newRow("gap is not filled backwards") << QStringList{"a.pdf", "a 3.pdf"} << "a.pdf"
                                                     << "a 2.pdf";
        QTest::newRow("no extension") << QStringList{"notes"} << "notes"
                                      << "notes 2";
        // The number goes before the last dot alone, so "arşiv.tar" counts as the base name and
        // "gz" as the extension.
        QTest::newRow("two extensions") << QStringList{"arşiv.tar.gz"} << "arşiv.tar.gz"
                                        << "arşiv.tar 2.gz";
        // The slash at the end tells the test to create a folder instead of a file.
        QTest::newRow("folder counts as taken") << QStringList{"klasör.pdf/"} << "klasör.pdf"
                                                << "klasör 2.pdf";
        // A leading dot does not start an extension. Splitting there would give " 2.profile",
        // which is no longer a hidden name.
        QTest::newRow("hidden name") << QStringList{".profile"} << ".profile"
                                     << ".profile 2";
    }

    void unique()
    {
        QFETCH(QStringList, taken);
        QFETCH(QString, asked);
        QFETCH(QString, expected);
        const QString dir = folder("unique-" + QString(QTest::currentDataTag()).replace(' ', '-'));
        for (const QString& t : taken) {
            if (t.endsWith('/'))
                QDir().mkpath(dir + "/" + t);
            else
                QVERIFY(tools::writeFile(dir + "/" + t, "x"));
        }
        // Hidden entries are listed too, so a placeholder file with a dot name would show up as a
        // difference afterwards.
        const QStringList before = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(PDFOps::unique(dir + "/" + asked), dir + "/" + expected);
        // Nothing is created or reserved.
        QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    }

    void fileSize()
    {
        // A missing file counts as 0 bytes and raises no error.
        QCOMPARE(PDFOps::fileSize(path("yok.pdf")), qint64(0));
        QVERIFY(tools::writeFile(path("boyut.bin"), QByteArray(12345, 'k')));
        QCOMPARE(PDFOps::fileSize(path("boyut.bin")), qint64(12345));
        QCOMPARE(PDFOps::fileSize(m_plain), QFileInfo(m_plain).size());
        // The path does not exist, so the name has to come from the text of the path alone.
        QCOMPARE(PDFOps::fileName("/a/b/Çıktı dosyası.pdf"), QString("Çıktı dosyası.pdf"));
    }

    // --- unlock -------------------------------------------------------------

    void unlockErrors_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("error");
        // A file without encryption gives NotLocked whatever the password is, and never
        // WrongPassword.
        QTest::newRow("not encrypted") << "plain"
                                       << "her neyse" << int(OpError::Code::NotLocked);
        QTest::newRow("wrong password") << "user"
                                        << "yanlış" << int(OpError::Code::WrongPassword);
        QTest::newRow("owner only, wrong password") << "owner"
                                                    << "yanlış" << int(OpError::Code::WrongPassword);
        // An empty password is enough to read this file, but removing its protection takes the
        // real owner password.
        QTest::newRow("owner only, empty password") << "owner"
                                                    << "" << int(OpError::Code::WrongPassword);
        QTest::newRow("not a PDF") << "text"
                                   << "x" << int(OpError::Code::Open);
    }

    void unlockErrors()
    {
        QFETCH(QString, file);
        QFETCH(QString, password);
        QFETCH(int, error);
        QString f = file == "user" ? m_user : file == "owner" ? m_ownerOnly : m_plain;
        // The "text" row first falls through to m_plain above and gets its own file here.
        if (file == "text") {
            f = path("düz-metin.pdf");
            QVERIFY(tools::writeFile(f, "merhaba"));
        }
        const QString out = path("unlock-error.pdf");
        // The rows share one output path, so a file left by an earlier row would spoil the check
        // at the end.
        QFile::remove(out);
        QString text;
        QCOMPARE(int(codeOf([&] { PDFOps::unlock(f, password, out); }, nullptr, &text)), error);
        if (error == int(OpError::Code::NotLocked))
            QCOMPARE(text, QString("Bu belgede parola yok."));
        QVERIFY(!QFileInfo::exists(out)); // nothing written before the checks passed
    }

    void unlockSuccess_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("author");
        QTest::addColumn<int>("pages");
        QTest::newRow("user password") << "user"
                                       << "açık-şifre"
                                       << "Şifreli"
                                       << "Kemal" << 2;
        // Either password may remove the encryption. The owner password is not required when the
        // user password is known.
        QTest::newRow("owner password of a locked file") << "user"
                                                         << "sahip"
                                                         << "Şifreli"
                                                         << "Kemal" << 2;
        QTest::newRow("owner only") << "owner"
                                    << "yalnız-sahip"
                                    << "Sahipli"
                                    << "Deniz" << 1;
    }

    void unlockSuccess()
    {
        QFETCH(QString, file);
        QFETCH(QString, password);
        QFETCH(QString, title);
        QFETCH(QString, author);
        QFETCH(int, pages);
        const QString src = file == "user" ? m_user : m_ownerOnly;
        // Read before unlock runs, so that the comparison afterwards covers the source byte for
        // byte.
        const QByteArray sourceBytes = tools::readFile(src);
        const QString out = path("unlocked-" + QString(QTest::currentDataTag()).replace(' ', '-') + ".pdf");
        PDFOps::unlock(src, password, out);
        QCOMPARE(tools::readFile(src), sourceBytes); // the source is never changed
        QVERIFY(tools::qpdfCheck(out));
        QVERIFY(showEncryption(out).contains("File is not encrypted"));
        auto doc = PDFOps::load(out);
        QVERIFY(!doc->isEncrypted());
        QCOMPARE(doc->pageCount(), pages);
        const QString info = tools::pdfinfo(out);
        // pdfinfo pads its labels with spaces, hence the " +". The title and author go into the
        // pattern unescaped, so the rows must use values without regular expression characters.
        QVERIFY2(info.contains(QRegularExpression("Title: +" + title + "\n")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Author: +" + author + "\n")), qPrintable(info));
        // Of the two sources used here, only the "user" fixture has a bookmark. Its title is
        // expected to be "Son".
        if (file == "user") {
            // Bookmarks come along too.
            const auto r = tools::run("qpdf", {"--json=2", "--json-key=outlines", out});
            QVERIFY2(r.out.contains("\"title\": \"Son\""), r.out.constData());
        }
        // The output lies directly in the temporary root, so this check also sees leftovers of
        // earlier tests that wrote there.
        QCOMPARE(hiddenFiles(QFileInfo(out).path()), QStringList());
    }

    void unlockCorpus()
    {
        KIVORA_REQUIRE_CORPUS();
        const QString f = tools::corpusDir() + "/005-libreoffice-writer-password/libreoffice-writer-password.pdf";
        if (!QFileInfo::exists(f))
            QSKIP("the encrypted corpus file is missing");
        const QString out = path("corpus-unlocked.pdf");
        // The wrong password is tried first on the same output path. The call after it must then
        // succeed as if nothing had happened.
        QCOMPARE(codeOf([&] { PDFOps::unlock(f, "yanlış", out); }), OpError::Code::WrongPassword);
        PDFOps::unlock(f, "openpassword", out);
        QVERIFY(tools::qpdfCheck(out));
        QVERIFY(showEncryption(out).contains("File is not encrypted"));
        const QString text = tools::pdftotext(out).trimmed();
        QVERIFY(!text.isEmpty());
        // The unlocked copy must hold the same text as the source opened with its password.
        // simplified() evens out differences in white space.
        QCOMPARE(PDFOps::load(out)->text().simplified(), PDFOps::load(f, QString("openpassword"))->text().simplified());
    }
};

int main(int argc, char** argv)
{
    // This has to come before qExec, which would take the flag for one of its own arguments. Four
    // arguments are the program, the flag, the source and the target; any other count runs the
    // tests.
    if (argc == 4 && qstrcmp(argv[1], kHelperFlag) == 0) {
        QCoreApplication app(argc, argv);
        return runHelper(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    // The application object must exist before the tests run, since writeReadOnlyFolder asks it
    // for the program's path to start this binary again as the helper.
    QCoreApplication app(argc, argv);
    TestCore t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_files.moc"

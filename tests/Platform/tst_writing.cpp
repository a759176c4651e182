// Opening, unlocking and writing documents: encryption as qpdf and poppler
// read it, passwords (Turkish ones too), what a write leaves out, and that
// writing never changes the document being written.

#include "LayerSupport.h"
#include "Platform/Pdf/MuPdf.h"
#include "Platform/Pdf/Pdf.h"
#include "support/Fixtures.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Splits on runs of white space, so comparisons don't depend on the line breaks and form feeds
// that text extraction puts between pages: "A\n\n\fB\n" gives {"A", "B"}. Empty text gives an
// empty list.
QStringList words(const QString& s) { return s.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts); }

// Returns what qpdf prints about the encryption, with standard output and errors joined. The exit
// code isn't looked at: a refused password shows up as text without the expected phrase, and that
// text is what the failing check prints.
QString showEncryption(const QString& pdf, const QString& password)
{
    QStringList args{"--show-encryption"};
    // The option is left out for an empty password, so qpdf opens the file as a reader without any
    // password would.
    if (!password.isEmpty())
        args << "--password=" + password;
    args << pdf;
    const tools::Result r = tools::run("qpdf", args);
    return QString::fromUtf8(r.out + r.err);
}

// A filter that marks the outgoing copy and remembers what it was given.
class MarkingFilter : public PdfWriteFilter {
public:
    // Kept for comparing addresses after the write. The outgoing copy belongs to the writer and
    // may be gone by then, so this pointer must not be followed.
    const PdfDocument* seen = nullptr;
    int calls = 0;
    // What apply() hands back. A test sets it to false to make the write fail at this filter,
    // after the filter has already changed the outgoing copy.
    bool result = true;
    bool apply(PdfDocument& outgoing) override
    {
        ++calls;
        seen = &outgoing;
        // Starts from the entries the outgoing copy already has and adds one, so a title or author
        // is passed on together with the new subject.
        PdfAttributes a = outgoing.attributes();
        a.entries["Subject"] = QStringLiteral("Süzgeçten geçti");
        outgoing.setAttributes(a);
        return result;
    }
};

// The word goes into a PDF string as it stands, without escaping, so it must not hold backslashes
// or unbalanced parentheses. The page that uses the stream needs a font named F1 in its resources,
// which the raw documents below supply as object 8.
QByteArray contentStream(const QByteArray& word)
{
    return layer::stream("BT /F1 24 Tf 72 700 Td (" + word + ") Tj ET");
}

} // namespace

// Each test builds a small document in memory or on disk, changes it through the layer, writes it
// with writeChecked() and then asks outside tools, and often the layer itself, what the result
// holds. The tests share one temporary directory, so a file name used by two tests or rows names
// the same file; tests that look for a file's absence need a name of their own.
class TestWriting : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Adds the extension itself, so names are passed without it. Data tags with spaces, commas and
    // Turkish letters end up in file names this way, and the tools receive them as single
    // arguments.
    QString path(const QString& name) const { return m_dir.filePath(name + ".pdf"); }

    // Writes the document and has qpdf check the result. Returns the path, or an empty string if
    // either step fails, so callers must test for emptiness before using it. The password serves
    // qpdf's reading alone; what encrypts the file is in the options, and the two have to agree.
    QString writeChecked(const PdfDocument& doc, const QString& name, const PdfWriteOptions& o = {},
                         const QString& password = {})
    {
        const QString file = path(name);
        QString error;
        if (!doc.write(file, o, &error)) {
            qWarning("write failed: %s", qPrintable(error));
            return {};
        }
        QStringList args{"--check"};
        if (!password.isEmpty())
            args << "--password=" + password;
        const tools::Result r = tools::run("qpdf", args << file);
        // qpdf also exits with a non-zero code when it can read a file but has warnings about it,
        // so a file that merely needs repair counts as a failure here.
        if (r.exitCode != 0) {
            qWarning("qpdf --check: %s", r.out.constData());
            return {};
        }
        return file;
    }

private slots:
    // When this fails, Qt Test runs none of the test functions, which spares them a string of
    // misleading errors about files that could not be written.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void permissionValues_data()
    {
        QTest::addColumn<unsigned>("access");
        QTest::addColumn<int>("p");
        // P is a signed 32-bit number whose set bits grant rights, hence the negative values:
        // -2080 is 0xFFFFF7E0.
        QTest::newRow("assembly, accessibility, comments, forms") << 0xE8u << -2080;
        // -12 is 0xFFFFFFF4, which differs from the value for all rights, 0xFFFFFFFC, in a single
        // bit: the one for changing the contents.
        QTest::newRow("all but changes") << 0xFBu << -12;
        QTest::newRow("all") << unsigned(PdfAccess::All) << -4;
        // Without any right the value still isn't 0: -3904 is 0xFFFFF0C0, since the PDF standard
        // wants certain reserved bits set.
        QTest::newRow("none") << 0u << -3904;
        // One more bit than the row above: -3904 + 4 = -3900.
        QTest::newRow("low-quality printing only") << unsigned(PdfAccess::LowQualityPrinting) << -3900;
    }
    void permissionValues()
    {
        QFETCH(unsigned, access);
        QFETCH(int, p);
        QCOMPARE(PdfAccess::toPdfPermissions(access), p);
    }

    // A copy of a document reads the bytes the document was read from,
    // shared rather than written out again, with what changed since made
    // again in it: it is the document as it is now, and independent of it.
    void copySharesTheBytes_data()
    {
        // The value picks the branch in the test that changes the document before it is copied. An
        // empty value matches no branch and leaves the document as it was opened.
        QTest::addColumn<QString>("change");
        QTest::newRow("nothing") << "";
        QTest::newRow("a page turned") << "rotate";
        QTest::newRow("a note added") << "note";
        QTest::newRow("a note added and removed") << "note gone";
        QTest::newRow("a page removed") << "remove";
        QTest::newRow("a page of another document") << "insert";
        QTest::newRow("a title") << "title";
    }
    void copySharesTheBytes()
    {
        QFETCH(QString, change);
        // The two scans have their sides swapped, so the pages differ in media box and a copy with
        // its pages missing or out of order shows up in the comparison below.
        const QList<QImage> scans{fixtures::photo(400, 300), fixtures::photo(300, 400, 2)};
        const QString source = path("copy-source");
        QVERIFY(tools::writeFile(source, fixtures::imagePdf(scans, 72)));
        PdfDocumentPtr doc = PdfDocument::open(source);
        QVERIFY(doc);
        if (change == "rotate")
            doc->page(1)->setRotation(90);
        else if (change == "note")
            doc->page(0)->addAnnotation(PdfAnnotation::create(PdfAnnotation::Kind::Text, QRectF(20, 20, 22, 22)));
        else if (change == "note gone") {
            doc->page(0)->addAnnotation(PdfAnnotation::create(PdfAnnotation::Kind::Text, QRectF(20, 20, 22, 22)));
            // The note is taken off again before the copy is made, so the copy has to reflect both
            // steps and not bring the note back.
            doc->page(0)->removeAnnotation(doc->page(0)->annotations().first());
        } else if (change == "remove")
            doc->removePage(0);
        else if (change == "insert") {
            // Opened a second time, so the page comes from another document object even though the
            // file is the same. The copy has to carry a page that was not part of its own document
            // when that was read.
            PdfDocumentPtr other = PdfDocument::open(source);
            QVERIFY(other);
            doc->insertCopies(*other, {0});
        } else if (change == "title") {
            PdfAttributes a = doc->attributes();
            a.entries["Title"] = QStringLiteral("Başlık");
            doc->setAttributes(a);
        }

        PdfDocumentPtr copy = doc->copy();
        QVERIFY(copy);
        QCOMPARE(copy->store()->bytes.constData(), doc->store()->bytes.constData());
        QCOMPARE(copy->pageCount(), doc->pageCount());
        // Goes page by page over what the rows change. A turned page shows in the rotation, a note
        // in the number of annotations, a removed or inserted page in the count and the media
        // boxes.
        for (int i = 0; i < doc->pageCount(); ++i) {
            QCOMPARE(copy->page(i)->rotation(), doc->page(i)->rotation());
            QCOMPARE(copy->page(i)->annotations().size(), doc->page(i)->annotations().size());
            QCOMPARE(copy->page(i)->mediaBox(), doc->page(i)->mediaBox());
        }
        QCOMPARE(copy->attributes().entries.value("Title"), doc->attributes().entries.value("Title"));

        // From here on the copy is changed and the document must not follow. The first page's
        // rotation is remembered first, then the copy's page is turned by a further 180 degrees,
        // which differs from the old value whatever that was.
        const int turned = doc->page(0)->rotation();
        copy->page(0)->setRotation(turned + 180);
        // In the row "a page removed" the document has one page left, so this leaves the copy with
        // none, and the write below then covers a copy without pages.
        copy->removePage(copy->pageCount() - 1);
        QCOMPARE(doc->page(0)->rotation(), turned);
        QCOMPARE(copy->pageCount() + 1, doc->pageCount());
        const QString tag = QString(QTest::currentDataTag()).replace(' ', '-');
        // Both are written, the copy first, so a write that disturbed the shared bytes would show
        // in the document's own file after it.
        const QString copied = writeChecked(*copy, "copy-" + tag), original = writeChecked(*doc, "copied-" + tag);
        QVERIFY(!copied.isEmpty());
        QVERIFY(!original.isEmpty());
        QCOMPARE(int(tools::pageSizes(original).size()), doc->pageCount());
        // Every page's scan is there, a page brought in included.
        const tools::Result images = tools::run("pdfimages", {"-list", copied});
        // pdfimages prints one line per image with the word "image" in its type column, and its
        // heading lacks that word. With a page inserted the document has three pages, the copy has
        // lost one, and two lines are expected.
        QCOMPARE(QString::fromUtf8(images.out).split('\n').filter("image").size(), copy->pageCount());
    }

    // AES-256 (R6) with the given passwords and rights, as qpdf and poppler
    // read it; the layer opens it again with either password.
    void encryption_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<int>("access"); // -1: not given
        QTest::addColumn<int>("p");
        // With no access given the file grants all rights: the expected -4 is the same value
        // permissionValues() has for PdfAccess::All.
        QTest::newRow("user and owner, all rights") << "kullanici"
                                                    << "sahip" << -1 << -4;
        QTest::newRow("assembly, accessibility, comments, forms") << "okur"
                                                                  << "yonetici" << 0xE8 << -2080;
        QTest::newRow("all but changes") << "okur"
                                         << "yonetici" << 0xFB << -12;
        // The null owner password means that the option stays unset, so a user password must be
        // enough to encrypt a file.
        QTest::newRow("Turkish user password") << QString("şifreĞİ") << QString() << -1 << -4;
        QTest::newRow("Turkish both") << QString("şifreĞİ") << QString("yönetİcİ ığüşöç") << 0xE8 << -2080;
        // Without a user password anyone can open the file, but it is still encrypted and its
        // rights are still recorded.
        QTest::newRow("owner password only") << QString() << QString("sahip") << 0x30 << -3376;
        // The longest password that is taken: 63 letters of two UTF-8 bytes each make 126 bytes,
        // and the x brings it to 127. overlongPassword() starts one byte further on.
        QTest::newRow("127 bytes") << QString(63, QChar(0x015f)) + 'x' << QString() << -1 << -4;
    }
    void encryption()
    {
        QFETCH(QString, user);
        QFETCH(QString, owner);
        QFETCH(int, access);
        QFETCH(int, p);
        fixtures::Document fixture = fixtures::labelled({"A", "B"});
        fixture.title = "Şifreli belge";
        auto doc = PdfDocument::open(fixtures::build(fixture));
        QVERIFY(doc);
        PdfWriteOptions o;
        // The options are set only for values that are given, so that a row without a password
        // tests an unset option and not an empty string.
        if (!user.isEmpty())
            o.userPassword = user;
        if (!owner.isEmpty())
            o.ownerPassword = owner;
        if (access >= 0)
            o.access = unsigned(access);
        // The password that opens the file in the checks below. A file with just an owner password
        // has no user password to offer, so the owner's is used.
        const QString opener = user.isEmpty() ? owner : user;
        const QString file = writeChecked(*doc, QTest::currentDataTag(), o, opener);
        QVERIFY(!file.isEmpty());

        const QString report = showEncryption(file, opener);
        QVERIFY2(report.contains("R = 6\n"), qPrintable(report));
        // The line break in the search text ends the number. Without it, "P = -12" would also be
        // found in a longer number such as -1234.
        QVERIFY2(report.contains("P = " + QString::number(p) + "\n"), qPrintable(report));
        // AESv3 is the PDF name for AES with 256-bit keys, so this settles the cipher, while R = 6
        // above settles the way keys are derived from passwords.
        QVERIFY2(report.contains("file encryption method: AESv3"), qPrintable(report));
        // qpdf says which of the two passwords it was given, so this shows that the owner password
        // was stored as such and not as a second user password.
        if (!owner.isEmpty()) {
            const QString asOwner = showEncryption(file, owner);
            QVERIFY2(asOwner.contains("Supplied password is owner password"), qPrintable(asOwner));
        }

        // poppler: locked without the user password, open with it.
        const tools::Result bare = tools::run("pdftotext", {file, "-"});
        // Compares two truth values: extraction without a password has to succeed exactly when
        // there is no user password.
        QCOMPARE(bare.exitCode == 0, user.isEmpty());
        // poppler's tools take passwords of up to 32 bytes.
        if (opener.toUtf8().size() <= 32) {
            // poppler has separate options for the two kinds of password, so the option has to
            // follow the same choice that was made for the opener.
            const tools::Result opened = tools::run("pdftotext", {user.isEmpty() ? "-opw" : "-upw", opener, file, "-"});
            QCOMPARE(words(QString::fromUtf8(opened.out)), QStringList({"A", "B"}));
            // For a file without a user password pdfinfo is run with no password at all, which
            // shows that the title can be read by anyone who can open the file.
            const QStringList pw = user.isEmpty() ? QStringList() : QStringList{"-upw", user};
            const tools::Result info = tools::run("pdfinfo", pw + QStringList{file});
            QVERIFY2(QString::fromUtf8(info.out).contains("Title:           Şifreli belge"), info.out.constData());
        }
        // qpdf takes the longest password too, so the 127-byte row, left out of the poppler checks
        // above, still has its text compared. Each row overwrites the same decrypted file.
        const tools::Result qpdfText =
            tools::run("qpdf", {"--password=" + opener, "--decrypt", file, path("decrypted")});
        QCOMPARE(qpdfText.exitCode, 0);
        QCOMPARE(words(tools::pdftotext(path("decrypted"))), QStringList({"A", "B"}));

        // The layer, from the file and from memory.
        for (const auto& reopened : {PdfDocument::open(file), PdfDocument::open(layer::load(file))}) {
            QVERIFY(reopened);
            QVERIFY(reopened->isEncrypted());
            // Encrypted and locked are separate states. With an owner password alone the document
            // is encrypted yet open from the start.
            QCOMPARE(reopened->isLocked(), !user.isEmpty());
            if (!user.isEmpty()) {
                // A locked document reports no pages and hands out no page object, so callers must
                // check for null or unlock first.
                QCOMPARE(reopened->pageCount(), 0);
                QVERIFY(!reopened->page(0));
                QVERIFY(!reopened->unlock("yanlış"));
                QVERIFY(reopened->isLocked());
                // A null password is refused like a wrong one when a user password is set.
                QVERIFY(!reopened->unlock(QString()));
            }
            // For the row with an owner password alone the document is already open, and unlocking
            // it succeeds all the same.
            QVERIFY(reopened->unlock(opener));
            QVERIFY(!reopened->isLocked());
            QCOMPARE(reopened->pageCount(), 2);
            QCOMPARE(words(reopened->text()), QStringList({"A", "B"}));
            QCOMPARE(reopened->attributes().entries.value("Title"), QStringLiteral("Şifreli belge"));
        }
        // With both passwords set the opener above was the user's, so the owner's needs a fresh
        // document that is still locked.
        if (!owner.isEmpty() && !user.isEmpty()) {
            auto byOwner = PdfDocument::open(file);
            QVERIFY(byOwner->unlock(owner));
            QCOMPARE(byOwner->pageCount(), 2);
        }
    }

    // A wrong password spoils nothing: the right one still opens.
    void wrongThenRight()
    {
        fixtures::Document fixture = fixtures::labelled({"A"});
        fixture.userPassword = "açılış";
        fixture.ownerPassword = "sahip";
        auto doc = PdfDocument::open(fixtures::build(fixture));
        QVERIFY(doc && doc->isLocked());
        // Near misses of the right password: without the Turkish letters, in upper case, empty,
        // and with a blank at the end. Passwords are compared exactly, without folding case or
        // trimming. The attempts are all made on the same document, so a failed one must leave
        // nothing behind.
        for (const char* wrong : {"acilis", "AÇILIŞ", "", "açılış "})
            QVERIFY(!doc->unlock(wrong));
        QVERIFY(doc->unlock("açılış"));
        // The password that opened the document is kept with it, not one of those that failed
        // before.
        QCOMPARE(doc->password(), QStringLiteral("açılış"));
        QCOMPARE(words(doc->text()), QStringList{"A"});
        // Unlocking again is a no-op.
        QVERIFY(doc->unlock("whatever"));
        QCOMPARE(doc->pageCount(), 1);
    }

    // Unlocked, a document from an encrypted source is written without
    // encryption unless a password is given.
    void encryptedSourceWrittenPlain_data()
    {
        QTest::addColumn<QString>("unlockWith");
        QTest::newRow("user password") << "açılış";
        QTest::newRow("owner password") << "sahip";
    }
    void encryptedSourceWrittenPlain()
    {
        QFETCH(QString, unlockWith);
        fixtures::Document fixture = fixtures::labelled({"A", "B"});
        fixture.userPassword = "açılış";
        fixture.ownerPassword = "sahip";
        // The same value as -3900, which permissionValues() expects for low-quality printing
        // alone. The rows for both passwords run with these narrow rights and have to give the
        // same result.
        fixture.permissions = int(0xFFFFF0C0u | (1u << 2));
        // The note gives the plain file something besides page text to lose: the check on the
        // annotations below expects to find exactly one on the first page.
        fixture.pages[0].note = true;
        const QString source = fixtures::write(fixture, path("encrypted-source"));
        auto doc = PdfDocument::open(source);
        QVERIFY(doc->unlock(unlockWith));
        const QString plain = writeChecked(*doc, "plain-" + unlockWith);
        QVERIFY(!plain.isEmpty());
        QVERIFY2(showEncryption(plain, {}).contains("File is not encrypted"), qPrintable(showEncryption(plain, {})));
        QCOMPARE(words(tools::pdftotext(plain)), QStringList({"A", "B"}));
        auto again = PdfDocument::open(plain);
        QVERIFY(!again->isEncrypted() && !again->isLocked());
        QCOMPARE(again->page(0)->annotations().size(), 1);

        // A copy keeps the unlock state and is independent.
        auto copy = doc->copy();
        QVERIFY(copy);
        QVERIFY(!copy->isLocked());
        QCOMPARE(copy->pageCount(), 2);
        copy->removePage(0);
        QCOMPARE(doc->pageCount(), 2);
        QVERIFY(!writeChecked(*copy, "copy-" + unlockWith).isEmpty());

        // Re-encrypting works from it too.
        PdfWriteOptions o;
        o.userPassword = "yeni";
        // The new password is passed twice: in the options to encrypt the file, and as the last
        // argument so that qpdf can open it for its check.
        const QString re = writeChecked(*doc, "reencrypted-" + unlockWith, o, "yeni");
        QVERIFY(!re.isEmpty());
        QVERIFY(showEncryption(re, "yeni").contains("R = 6"));
    }

    // A locked document cannot be written (its content cannot be read); a
    // copy of it is locked too and can be unlocked.
    void lockedDocument()
    {
        fixtures::Document fixture = fixtures::labelled({"A"});
        fixture.userPassword = "gizli";
        auto doc = PdfDocument::open(fixtures::build(fixture));
        QVERIFY(doc->isLocked());
        // Reading a locked document is no error: the text is empty and the list of pages too, so
        // callers have to ask isLocked() to tell it from a blank document.
        QCOMPARE(doc->text(), QString());
        QVERIFY(doc->pages().isEmpty());
        QString error;
        // data() gives no value on failure and explains it in the error text. write() is tried as
        // well, since it has a target that must not come into being.
        QVERIFY(!doc->data({}, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!doc->write(path("locked"), {}, &error));
        QVERIFY(!QFile::exists(path("locked")));
        auto copy = doc->copy();
        QVERIFY(copy);
        QVERIFY(copy->isLocked());
        QVERIFY(copy->unlock("gizli"));
        QCOMPARE(words(copy->text()), QStringList{"A"});
        // The copy was unlocked above. The two keep their own lock state, so the original is still
        // closed.
        QVERIFY(doc->isLocked());
    }

    // Passwords longer than the 127 bytes AES-256 takes are refused rather
    // than cut; the target file is left alone.
    void overlongPassword_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("owner");
        // 64 letters of two UTF-8 bytes each make 128, one more than allowed. The limit counts
        // bytes, not characters: the string is only 64 characters long.
        QTest::newRow("user, 128 bytes") << QString(64, QChar(0x015f)) << QString("sahip");
        // The user password is short enough here, so the refusal has to come from the owner
        // password.
        QTest::newRow("owner, 128 bytes") << QString("okur") << QString(64, QChar(0x011f));
        QTest::newRow("user, 200 ASCII") << QString(200, 'a') << QString();
    }
    void overlongPassword()
    {
        QFETCH(QString, user);
        QFETCH(QString, owner);
        auto doc = PdfDocument::open(fixtures::build(fixtures::labelled({"A"})));
        const QString target = path("overlong");
        // The target exists beforehand with contents of its own, so a write that empties or
        // replaces the file before checking the password is caught by the comparison at the end.
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("önceki içerik");
        f.close();
        PdfWriteOptions o;
        o.userPassword = user;
        if (!owner.isEmpty())
            o.ownerPassword = owner;
        QString error;
        QVERIFY(!doc->write(target, o, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!doc->data(o));
        QCOMPARE(layer::load(target), QByteArray("önceki içerik"));
    }

    // Writing leaves the document as it was and ready for more work.
    void writeLeavesDocumentAlone()
    {
        // The field is on the page that gets removed, while the link and the bookmark tie the
        // remaining pages together, so the writes have references to clean up in their own copy
        // and none to touch in the document.
        fixtures::Document fixture = fixtures::labelled({"A", "B", "C"});
        fixture.pages[1].formField = true;
        fixture.pages[2].linkToFirstPage = true;
        fixture.bookmarkToLastPage = true;
        auto doc = PdfDocument::open(fixtures::build(fixture));
        // Holding the page keeps it usable outside the document; it is put back further down.
        auto removed = doc->removePage(1);
        auto note = PdfAnnotation::create(PdfAnnotation::Kind::Text, QRectF(10, 10, 20, 20));
        doc->page(0)->addAnnotation(note);
        // Taken before the writes. Comparing them afterwards shows that callers' page and
        // annotation handles still belong to the document once it has been written.
        const auto pages = doc->pages();
        const auto annots = doc->page(0)->annotations();

        QString first, second;
        // Written twice because a first write that changed the document would make the second one
        // differ.
        for (QString* out : {&first, &second}) {
            *out = writeChecked(*doc, out == &first ? "twice-1" : "twice-2");
            QVERIFY(!out->isEmpty());
        }
        QCOMPARE(tools::pdftotext(first), tools::pdftotext(second));
        QCOMPARE(layer::QpdfJson::load(first).pages().size(), 2);
        QCOMPARE(layer::QpdfJson::load(second).pages().size(), 2);
        QCOMPARE(doc->pages(), pages);
        QCOMPARE(doc->page(0)->annotations(), annots);
        QCOMPARE(note->page(), doc->page(0));
        // Drawing a page after the writes shows that its contents can still be reached, beyond the
        // lists being unchanged.
        QVERIFY(!doc->page(1)->render({}).isNull());

        // Still editable; the removed page goes back with its field.
        doc->insertPage(removed, 1);
        const QString third = writeChecked(*doc, "twice-3");
        QVERIFY(!third.isEmpty());
        const layer::QpdfJson j = layer::QpdfJson::load(third);
        QCOMPARE(j.pages().size(), 3);
        QCOMPARE(j.acroform()["fields"].toArray().size(), 1);
        // Counted from 1. With the middle page back the bookmark leads to page 3; had it been
        // fixed to its place in the earlier files, it would still say 2.
        QCOMPARE(j.outlines().at(0).toObject()["destpageposfrom1"].toInt(), 3);
    }

    // Nothing of a deleted page is in the file: not its text, not its form
    // field, whatever pointed at it.
    void deletedPagesLeaveNoTrace_data()
    {
        QTest::addColumn<QString>("pointer");
        QTest::newRow("nothing") << QString();
        QTest::newRow("bookmark") << QString("bookmark");
        QTest::newRow("link") << QString("link");
        QTest::newRow("form field") << QString("field");
        // The removed page is drawn before the document is written, since using a held page must
        // not tie it back to the document.
        QTest::newRow("drawn while out") << QString("render");
        QTest::newRow("named destinations and open action") << QString("names");
    }
    void deletedPagesLeaveNoTrace()
    {
        QFETCH(QString, pointer);
        PdfDocumentPtr doc;
        int victim = 0;
        if (pointer == "names") {
            // Catalogue with a name tree, an old-style /Dests dictionary and
            // an open action, all leading to the second page.
            const QByteArray font = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
            // References follow the order of the list, counted from 1: the catalogue is 1, the
            // page tree 2, the pages 3 and 4, their contents 5 and 6, the old-style destinations 7
            // and the font 8. Adding an object in the middle means renumbering them all.
            doc = PdfDocument::open(layer::rawPdf({"<< /Type /Catalog /Pages 2 0 R /Names << /Dests << /Names [(hedef) "
                                                   "[4 0 R /Fit] (kalan) [3 0 R /Fit]] >> >> "
                                                   "/Dests 7 0 R /OpenAction [4 0 R /Fit] >>",
                                                   "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
                                                   "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Resources << "
                                                   "/Font << /F1 8 0 R >> >> /Contents 5 0 R >>",
                                                   "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Resources << "
                                                   "/Font << /F1 8 0 R >> >> /Contents 6 0 R >>",
                                                   contentStream("KalanSayfa"), contentStream("GizliKelime"),
                                                   "<< /eski [4 0 R /Fit] >>", font}));
            // Page index 1 is object 4, the one to which "hedef", "eski" and the open action lead.
            // "kalan" leads to object 3, which stays.
            victim = 1;
        } else {
            fixtures::Document fixture = fixtures::labelled({"A", "B", "C"});
            fixture.pages[0].text = "Birinci";
            fixture.pages[1].text = "Ikinci";
            fixture.pages[2].text = "Ucuncu";
            QByteArray word;
            if (pointer == "bookmark") {
                fixture.bookmarkToLastPage = true;
                // The bookmark leads to the last page, so that is the page to remove; any other
                // choice would leave the bookmark valid and test nothing.
                victim = 2;
            } else if (pointer == "link") {
                fixture.pages[2].linkToFirstPage = true;
                // The link sits on the third page and leads to the first, so removing the first
                // leaves a kept page pointing at a deleted one.
                victim = 0;
            } else if (pointer == "field") {
                fixture.pages[1].formField = true;
                victim = 1;
            } else {
                victim = 1;
            }
            // Set after the branches, so the marker word lands on whichever page they chose. It
            // replaces that page's text and appears on no other page.
            fixture.pages[victim].text = "GizliKelime";
            // The note gives the page an annotation, which the count of text annotations in the
            // written file then has to miss.
            fixture.pages[victim].note = true;
            doc = PdfDocument::open(fixtures::build(fixture));
        }
        QVERIFY(doc);
        const int count = doc->pageCount();
        // The page is held until the end of the test, both to draw it in one row and to show that
        // cleaning the file took nothing from it.
        auto removed = doc->removePage(victim);
        QVERIFY(removed);
        if (pointer == "render")
            QVERIFY(!removed->render({}).isNull());
        const QString file = writeChecked(*doc, "deleted-" + pointer);
        QVERIFY(!file.isEmpty());
        // Searches the file itself as well as its extracted text: an object left behind without a
        // page would be missed by pdftotext but is still found here.
        QCOMPARE(tools::grepCount(file, "GizliKelime"), 0);
        QVERIFY(!tools::pdftotext(file).contains("GizliKelime"));
        const layer::QpdfJson j = layer::QpdfJson::load(file);
        QCOMPARE(j.pages().size(), count - 1);
        // No annotation or field is left over from it.
        QCOMPARE(tools::grepCount(file, "/Subtype /Text"), 0);
        QCOMPARE(j.acroform()["fields"].toArray().size(), 0);
        QCOMPARE(tools::grepCount(file, "(alan"), 0);
        // A bookmark may stay in the file, but it must not lead to a page. A file without
        // bookmarks passes, as there is nothing to go through.
        for (const auto& o : j.outlines())
            QVERIFY(o.toObject()["destpageposfrom1"].isNull());
        if (pointer == "names") {
            QCOMPARE(tools::grepCount(file, "hedef"), 0);
            // The name for the kept page has to survive, so the clean-up can't simply drop the
            // whole name tree. The kept page's own text starts with a capital K and isn't counted.
            QCOMPARE(tools::grepCount(file, "kalan"), 1);
            QCOMPARE(tools::grepCount(file, "/OpenAction"), 0);
            QCOMPARE(tools::grepCount(file, "/eski"), 0);
        }
        // The held page still has everything for an undo.
        QVERIFY(removed->text().contains("GizliKelime"));
    }

    // References the clean-up has no special pass for still do not bring a
    // deleted page (and its content) into the file.
    void deletedPageUnusualReferences_data()
    {
        QTest::addColumn<QByteArray>("catalog");      // extra catalogue entries
        QTest::addColumn<QByteArray>("kept");         // extra entries of the kept page (object 3)
        QTest::addColumn<QByteArray>("victim");       // extra entries of the deleted page (object 4)
        QTest::addColumn<QList<QByteArray>>("extra"); // objects 9, 10, ...
        // The beads form a ring, so there are two ways to the deleted page: from the catalogue
        // through the thread, 1 to 9 to 10 to 4, and from the kept page through its own bead, 3 to
        // 11 to 10 to 4. Cutting one of them isn't enough.
        QTest::newRow("article thread") << QByteArray("/Threads [9 0 R]") << QByteArray("/B [11 0 R]")
                                        << QByteArray("/B [10 0 R]")
                                        << QList<QByteArray>{
                                               "<< /F 10 0 R >>",
                                               "<< /T 9 0 R /P 4 0 R /R [0 0 10 10] /N 11 0 R /V 11 0 R >>",
                                               "<< /T 9 0 R /P 3 0 R /R [0 0 10 10] /N 10 0 R /V 10 0 R >>"};
        // The link's own action is a harmless web address, and the jump to the deleted page hangs
        // behind it under /Next. Looking at the first action alone would miss it.
        QTest::newRow("chained action")
            << QByteArray() << QByteArray("/Annots [9 0 R]") << QByteArray()
            << QList<QByteArray>{
                   "<< /Type /Annot /Subtype /Link /Rect [0 0 50 50] /A << /S /URI /URI (http://example.org) "
                   "/Next << /S /GoTo /D [4 0 R /Fit] >> >> >>"};
        // The jump is in the kept page's own dictionary, to run when the page is opened, with no
        // annotation or further object involved.
        QTest::newRow("additional action") << QByteArray() << QByteArray("/AA << /O << /S /GoTo /D [4 0 R /Fit] >> >>")
                                           << QByteArray() << QList<QByteArray>{};
        // A key the PDF standard doesn't define, pointing straight from the catalogue to the page.
        // No list of known keys would cover it.
        QTest::newRow("private key") << QByteArray("/Ozel 4 0 R") << QByteArray() << QByteArray()
                                     << QList<QByteArray>{};
    }
    void deletedPageUnusualReferences()
    {
        QFETCH(QByteArray, catalog);
        QFETCH(QByteArray, kept);
        QFETCH(QByteArray, victim);
        QFETCH(QList<QByteArray>, extra);
        const QByteArray res = "/MediaBox [0 0 300 300] /Resources << /Font << /F1 8 0 R >> >>";
        // Eight objects are fixed here, so the extra ones of each row start at number 9, which the
        // rows rely on. The "null" holds place 7 so that the font stays number 8, the number both
        // pages use.
        QList<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R " + catalog + " >>",
                                  "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
                                  "<< /Type /Page /Parent 2 0 R " + res + " /Contents 5 0 R " + kept + " >>",
                                  "<< /Type /Page /Parent 2 0 R " + res + " /Contents 6 0 R " + victim + " >>",
                                  contentStream("KalanSayfa"),
                                  contentStream("GizliKelime"),
                                  "null",
                                  "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
        objects += extra;
        auto doc = PdfDocument::open(layer::rawPdf(objects));
        QVERIFY(doc);
        // Makes sure the hand-made file was read as intended; with a page missing from the start,
        // the checks below could pass without testing the removal.
        QCOMPARE(doc->pageCount(), 2);
        QVERIFY(doc->removePage(1));
        const QString file = writeChecked(*doc, QStringLiteral("unusual-%1").arg(QTest::currentDataTag()));
        QVERIFY(!file.isEmpty());
        QCOMPARE(tools::grepCount(file, "GizliKelime"), 0);
        // The other half of the check: the kept page's text is still in the file, so the
        // references weren't cut by throwing away too much.
        QCOMPARE(tools::grepCount(file, "KalanSayfa"), 1);
        QCOMPARE(layer::QpdfJson::load(file).pages().size(), 1);
    }

    // Damaged structures nested deep or referring to their parts many times
    // over are cleaned in time in proportion to their size.
    void deepStructures_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("outline nested 20000 deep") << "outline";
        QTest::newRow("form fields sharing their kids") << "fields";
        QTest::newRow("structure elements sharing their kids") << "structure";
    }
    void deepStructures()
    {
        QFETCH(QString, what);
        const QByteArray res = "/MediaBox [0 0 300 300] /Resources << /Font << /F1 8 0 R >> >>";
        // The first entry is left empty because the catalogue depends on the row. It has to be
        // filled in before the file is built, as its place in the list makes it object 1.
        QList<QByteArray> objects{"",
                                  "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
                                  "<< /Type /Page /Parent 2 0 R " + res + " /Contents 5 0 R >>",
                                  "<< /Type /Page /Parent 2 0 R " + res + " /Contents 6 0 R >>",
                                  contentStream("KalanSayfa"),
                                  contentStream("GizliKelime"),
                                  "null",
                                  "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
        QByteArray catalog = "<< /Type /Catalog /Pages 2 0 R ";
        // The number of the first object added by the rows, following the eight above. Item i of a
        // row becomes object 9 + i.
        const int first = 9;
        if (what == "outline") {
            const int n = 20000;
            catalog += "/Outlines << /First 9 0 R /Last 9 0 R >> ";
            for (int i = 0; i < n; ++i) {
                // Each bookmark leads to the page that gets removed and has the next one as its
                // child. Object 9 names 10 as its child, and so on to object 20008, which has
                // none. A clean-up that calls itself once per level risks running out of stack.
                QByteArray item = "<< /Title (b" + QByteArray::number(i) + ") /Dest [4 0 R /Fit]";
                if (i + 1 < n)
                    item += " /First " + QByteArray::number(first + i + 1) + " 0 R";
                objects << item + " >>";
            }
        } else if (what == "fields") {
            // Each level lists the next one twice: 2^40 paths, 40 objects.
            const int n = 40;
            catalog += "/AcroForm << /Fields [9 0 R] >> ";
            for (int i = 0; i < n; ++i) {
                const QByteArray next = QByteArray::number(first + i + 1) + " 0 R";
                // Object 9 names object 10 twice, 10 names 11 twice, down to object 48, a lone
                // text field. A walk that doesn't remember which objects it has seen doubles its
                // work at each level and would not finish in any useful time.
                objects << (i + 1 < n ? "<< /T (f) /Kids [" + next + ' ' + next + "] >>"
                                      : QByteArray("<< /T (w) /FT /Tx >>"));
            }
        } else {
            const int n = 40;
            catalog += "/StructTreeRoot << /K 9 0 R >> ";
            for (int i = 0; i < n; ++i) {
                const QByteArray next = QByteArray::number(first + i + 1) + " 0 R";
                // The same shape in the structure tree. The elements name the kept page, so they
                // can't be dropped early for belonging to the deleted one and the walk has to go
                // all the way down.
                objects << (i + 1 < n ? "<< /S /Div /Pg 3 0 R /K [" + next + ' ' + next + "] >>"
                                      : QByteArray("<< /S /P /Pg 3 0 R >>"));
            }
        }
        objects[0] = catalog + ">>";
        auto doc = PdfDocument::open(layer::rawPdf(objects));
        QVERIFY(doc);
        QVERIFY(doc->removePage(1));
        const QString file = writeChecked(*doc, QStringLiteral("deep-%1").arg(what));
        QVERIFY(!file.isEmpty());
        // Finishing isn't enough: the deleted page's text has to be gone too, so the clean-up
        // can't just give up on such a structure.
        QCOMPARE(tools::grepCount(file, "GizliKelime"), 0);
    }

    void attributes()
    {
        fixtures::Document fixture = fixtures::labelled({"A"});
        fixture.title = "Eski başlık";
        fixture.author = "Ayşe";
        auto doc = PdfDocument::open(fixtures::build(fixture));
        QCOMPARE(doc->attributes().entries.value("Title"), QStringLiteral("Eski başlık"));
        QCOMPARE(doc->attributes().entries.value("Author"), QStringLiteral("Ayşe"));
        PdfAttributes a;
        // Letters such as ğ, ş and İ are missing from PDF's own single-byte text encoding, so
        // these values survive only if they are written as Unicode.
        a.entries["Title"] = "Yıllık Rapor — ğüşıöç İĞÜŞÖÇ";
        a.entries["Author"] = "Şükrü Öztürk";
        a.entries["Keywords"] = "rapor, yıl";
        doc->setAttributes(a);
        // Read back before any write: the new values replace the old title and author at once, and
        // the keywords are added.
        QCOMPARE(doc->attributes().entries, a.entries);
        const QString file = writeChecked(*doc, "attributes");
        const QString info = tools::pdfinfo(file);
        QVERIFY2(info.contains("Title:           Yıllık Rapor — ğüşıöç İĞÜŞÖÇ"), qPrintable(info));
        QVERIFY2(info.contains("Author:          Şükrü Öztürk"), qPrintable(info));
        QVERIFY(info.contains("Keywords:        rapor, yıl"));
        // Compares the whole set of entries, so a write that lost one, or added one that
        // attributes() reports, would fail.
        QCOMPARE(PdfDocument::open(file)->attributes().entries, a.entries);
        QVERIFY(PdfDocument::create()->attributes().isEmpty());
    }

    // Filters work on the outgoing copy only; a failing one fails the write.
    void filters()
    {
        auto doc = PdfDocument::open(fixtures::build(fixtures::labelled({"A"})));
        auto mark = std::make_shared<MarkingFilter>();
        auto second = std::make_shared<MarkingFilter>();
        PdfWriteOptions o;
        // The options share the filters with the test, so the counters can be read after the write
        // and a result changed later takes effect with the same options.
        o.filters = {mark, second};
        const QString file = writeChecked(*doc, "filtered", o);
        QVERIFY(!file.isEmpty());
        QCOMPARE(mark->calls, 1);
        QCOMPARE(second->calls, 1);
        // The filter must have been given another object than the document being written;
        // otherwise its change of subject would stay in the caller's document.
        QVERIFY(mark->seen != doc.get());
        QVERIFY(tools::pdfinfo(file).contains("Subject:         Süzgeçten geçti"));
        QVERIFY(!doc->attributes().entries.contains("Subject"));

        // The first filter still succeeds and the second refuses, so one failure is enough to stop
        // the write, even after others have done their work.
        second->result = false;
        const QString target = path("filter-fails");
        QString error;
        QVERIFY(!doc->write(target, o, &error));
        QVERIFY(!error.isEmpty());
        // A refused write leaves no file behind, not even an empty or partial one.
        QVERIFY(!QFile::exists(target));
    }

    void openFailures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QImage img(10, 10, QImage::Format_RGB32);
        // A real image, encoded in memory, so that bytes valid in another format are refused and
        // not opened as a one-page document.
        img.fill(Qt::red);
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        QTest::newRow("text") << QByteArray("Merhaba dünya, bu bir PDF değil.\n");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("png") << png;
        QTest::newRow("header only") << QByteArray("%PDF-1.7\n");
        // Has a catalogue and a trailer, but the catalogue names no page tree, so there is nothing
        // to show as a document.
        QTest::newRow("no pages") << QByteArray(
            "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n");
    }
    void openFailures()
    {
        QFETCH(QByteArray, bytes);
        // Failure is a null pointer, so callers must test the result before using it. The same
        // bytes are then tried from a file, since that is the other way in.
        QVERIFY(!PdfDocument::open(bytes));
        const QString file = layer::save(m_dir, QStringLiteral("bad-%1.pdf").arg(QTest::currentDataTag()), bytes);
        QVERIFY(!PdfDocument::open(file));
    }

    void openFromFileAndMemory()
    {
        QVERIFY(!PdfDocument::open(path("does-not-exist")));
        // A directory exists but can't be read as a file, so testing for existence alone wouldn't
        // be enough.
        QVERIFY(!PdfDocument::open(m_dir.path()));
        const QString file = fixtures::write(fixtures::labelled({"A", "B"}), path("plain"));
        auto fromFile = PdfDocument::open(file);
        auto fromMemory = PdfDocument::open(layer::load(file));
        QVERIFY(fromFile && fromMemory);
        QCOMPARE(fromFile->path(), file);
        // A document opened from memory has no path, so code that uses path() has to expect an
        // empty string.
        QCOMPARE(fromMemory->path(), QString());
        QVERIFY(!fromFile->isEncrypted() && !fromFile->isLocked());
        // A document that was never encrypted accepts any password, so callers can unlock without
        // first asking whether it is needed.
        QVERIFY(fromFile->unlock("ignored"));
        // The document is read once: the file may change under it.
        QFile::remove(file);
        // The file is gone by now, so the text has to come from the bytes taken in when it was
        // opened. The write below needs them as well.
        QCOMPARE(words(fromFile->text()), QStringList({"A", "B"}));
        QVERIFY(!writeChecked(*fromFile, "after-removal").isEmpty());
        // A truncated file is repaired or refused, never half-open.
        const QByteArray whole = fixtures::build(fixtures::labelled({"A", "B", "C"}));
        // Cuts the file at 30, 60 and 90 percent. Either outcome is accepted, but a document that
        // does open must have at least one page and be writable.
        for (double share : {0.3, 0.6, 0.9}) {
            auto cut = PdfDocument::open(whole.left(qsizetype(whole.size() * share)));
            if (cut) {
                QVERIFY(cut->pageCount() > 0);
                QVERIFY(cut->data().has_value());
            }
        }
        // A new document writes as a valid (empty) PDF.
        QVERIFY(!writeChecked(*PdfDocument::create(), "empty").isEmpty());
    }

    void unwritableTarget()
    {
        auto doc = PdfDocument::open(fixtures::build(fixtures::labelled({"A"})));
        QString error;
        // The folders in the path don't exist, and the write isn't expected to create them: it
        // fails with an error text.
        QVERIFY(!doc->write(m_dir.filePath("no/such/folder/x.pdf"), {}, &error));
        QVERIFY(!error.isEmpty());
        // The target is the directory itself, which exists but can't be replaced by a file.
        QVERIFY(!doc->write(m_dir.path(), {}, &error));
    }
};

QTEST_MAIN(TestWriting)
#include "tst_writing.moc"

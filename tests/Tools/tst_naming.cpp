// Result names and texts: sizes, compression results, protect rights,
// names beside a source, putting results under a free name without ever
// replacing a file, free folders, and where a batch result goes.
#include "Tools/Core/Naming.h"
#include "Tools/Core/ToolWorks.h"
#include "support/Tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>

using namespace ToolWorks;

namespace {

// Hidden entries are listed too, because writeFree's temporary files start with a dot and a
// forgotten one has to show up in the comparisons.
QStringList listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestNaming : public QObject {
    Q_OBJECT

private slots:
    // compressText takes no locale, so its expected "1,5 MB" with a comma rests on this default.
    // sizeTexts passes a locale of its own for each row.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    void sizeTexts_data();
    void sizeTexts();
    void compressTexts_data();
    void compressTexts();
    void protectRights_data();
    void protectRights();
    void ownerPasswordMadeUp();

    void namesBesideTheSource_data();
    void namesBesideTheSource();
    void writeFreeNeverReplaces();
    void writeFreeFailureLeavesNothing_data();
    void writeFreeFailureLeavesNothing();
    void writeFreeFromManyThreads();
    void freeFolders();

    void batchDestination_data();
    void batchDestination();
};

void TestNaming::sizeTexts_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "tr_TR"
                          << "0 bayt";
    QTest::newRow("one") << qint64(1) << "tr_TR"
                         << "1 bayt";
    QTest::newRow("999") << qint64(999) << "tr_TR"
                         << "999 bayt";
    // A KB is 1000 bytes and is shown without a fraction, rounded to the nearest: 1499 gives 1 KB
    // and 1500 gives 2 KB.
    QTest::newRow("1000") << qint64(1000) << "tr_TR"
                          << "1 KB";
    QTest::newRow("1499") << qint64(1499) << "tr_TR"
                          << "1 KB";
    QTest::newRow("1500") << qint64(1500) << "tr_TR"
                          << "2 KB";
    QTest::newRow("999 499") << qint64(999'499) << "tr_TR"
                             << "999 KB";
    // The unit is settled after rounding. 999 500 bytes are 999.5 KB, which would round to "1000
    // KB", so the text moves on to 1 MB; one byte less stays at 999 KB.
    QTest::newRow("999 500 rounds up to MB") << qint64(999'500) << "tr_TR"
                                             << "1 MB";
    QTest::newRow("1.5 MB") << qint64(1'500'000) << "tr_TR"
                            << "1,5 MB";
    QTest::newRow("2 MB without a fraction") << qint64(2'000'000) << "tr_TR"
                                             << "2 MB";
    // MB keeps at most one decimal, so 1.234567 becomes 1,2, while the GB row below keeps two. A
    // fraction of zero is dropped, as in "2 MB".
    QTest::newRow("1.23 MB") << qint64(1'234'567) << "tr_TR"
                             << "1,2 MB";
    QTest::newRow("1.25 GB") << qint64(1'250'000'000) << "tr_TR"
                             << "1,25 GB";
    QTest::newRow("3 TB") << qint64(3'000'000'000'000) << "tr_TR"
                          << "3 TB";
    QTest::newRow("English point") << qint64(1'500'000) << "en_US"
                                   << "1.5 MB";
}

void TestNaming::sizeTexts()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QCOMPARE(sizeText(bytes, QLocale(locale)), text);
}

void TestNaming::compressTexts_data()
{
    QTest::addColumn<qint64>("before");
    QTest::addColumn<qint64>("after");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("text");
    // The share saved is measured against the size before: 500 000 of 2 000 000 is 25. The sign
    // stands before the number, as Turkish writes it.
    QTest::newRow("a quarter saved") << qint64(2'000'000) << qint64(1'500'000) << false
                                     << "2 MB → 1,5 MB (%25 küçüldü)";
    QTest::newRow("one byte saved is no per cent")
        << qint64(1000) << qint64(999) << false << "1 KB → 999 bayt (%0 küçüldü)";
    // 2 000 000 of 3 000 000 is 66.67 per cent; the fraction is cut off, so the text says 66 and
    // not 67.
    QTest::newRow("cut toward zero") << qint64(3'000'000) << qint64(1'000'000) << false << "3 MB → 1 MB (%66 küçüldü)";
    // Taking the size before as at least 1 avoids dividing by zero: (1 - 0) / 1 gives 100 per
    // cent, while the sizes shown stay 0.
    QTest::newRow("empty source counts as one byte")
        << qint64(0) << qint64(0) << false << "0 bayt → 0 bayt (%100 küçüldü)";
    QTest::newRow("kept original") << qint64(52'000) << qint64(52'000) << true
                                   << "Zaten küçük (52 KB); özgün hali korundu";
}

void TestNaming::compressTexts()
{
    QFETCH(qint64, before);
    QFETCH(qint64, after);
    QFETCH(bool, kept);
    QFETCH(QString, text);
    PDFOps::CompressResult r;
    r.before = before;
    r.after = after;
    r.keptOriginal = kept;
    // No expected text contains the path, and the "%1" in it must not upset the filling in of the
    // other values.
    r.output = QStringLiteral("/x/%1-kucuk.pdf");
    QCOMPARE(compressText(r), text);
}

void TestNaming::protectRights_data()
{
    QTest::addColumn<bool>("print");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<unsigned>("bits");
    // With neither right 0xE8 remains. Print adds 0x03 and copy adds 0x10, so both together give
    // 0xE8 + 0x13 = 0xFB.
    QTest::newRow("neither") << false << false << 0xE8u;
    QTest::newRow("print") << true << false << 0xEBu;
    QTest::newRow("copy") << false << true << 0xF8u;
    QTest::newRow("both") << true << true << 0xFBu;
}

void TestNaming::protectRights()
{
    QFETCH(bool, print);
    QFETCH(bool, copy);
    QFETCH(unsigned, bits);
    QCOMPARE(protectAccess(print, copy), bits);
    // Checked for all four combinations: neither right may bring along a bit that allows changes
    // to the document.
    QVERIFY(!(protectAccess(print, copy) & PdfAccess::DocumentChanges));
    // An owner password that was typed is passed on unchanged; only an empty one is made up, as
    // ownerPasswordMadeUp shows.
    const auto options = protectWriteOptions({QStringLiteral("gizli"), QStringLiteral("sahip"), print, copy});
    QCOMPARE(options.userPassword, std::optional<QString>(QStringLiteral("gizli")));
    QCOMPARE(options.ownerPassword, std::optional<QString>(QStringLiteral("sahip")));
    QCOMPARE(options.access, std::optional<unsigned>(bits));
}

void TestNaming::ownerPasswordMadeUp()
{
    // Passwords are used as typed, blanks and all.
    const QString pw = QStringLiteral(" şifre ");
    // Two calls with the same input, so that the last check can tell a random ending from one
    // derived from the password.
    const auto a = protectWriteOptions({pw, QString(), false, false});
    const auto b = protectWriteOptions({pw, QString(), false, false});
    QCOMPARE(a.userPassword, std::optional<QString>(pw));
    QVERIFY(a.ownerPassword);
    // The made-up password is the user password, a hyphen and eight hex digits. The blank before
    // the hyphen is part of the pattern, so trimming the typed text would fail here.
    QVERIFY(QRegularExpression(QStringLiteral("^ şifre -[0-9a-f]{8}$")).match(*a.ownerPassword).hasMatch());
    QVERIFY(*a.ownerPassword != *b.ownerPassword); // a new one every time
}

void TestNaming::namesBesideTheSource_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free") << "rapor.pdf"
                          << "-kucuk" << QStringList{} << "rapor-kucuk.pdf";
    // Both the plain name and number 2 are taken, so the count goes on to 3. Numbering starts at
    // 2, after a space.
    QTest::newRow("taken twice") << "rapor.pdf"
                                 << "-ocr" << QStringList{"rapor-ocr.pdf", "rapor-ocr 2.pdf"} << "rapor-ocr 3.pdf";
    // Only the last extension is removed, whatever its case, so the dot in "v1.2" survives. The
    // result gets a lower-case ".pdf".
    QTest::newRow("capital extension, dotted name") << "v1.2.PDF"
                                                    << "-sifresiz" << QStringList{} << "v1.2-sifresiz.pdf";
    // With QString::arg, a "%1" or "%25" inside a file name could be mistaken for a place marker
    // and replaced by a later value.
    QTest::newRow("percent signs kept") << "x%1 %25.pdf"
                                        << "-filigranli" << QStringList{} << "x%1 %25-filigranli.pdf";
}

void TestNaming::namesBesideTheSource()
{
    QFETCH(QString, source);
    QFETCH(QString, suffix);
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString& e : existing)
        QVERIFY(tools::writeFile(dir.filePath(e), "x"));
    const QString src = dir.filePath(source);
    QCOMPARE(Naming::besideSource(src, suffix), dir.filePath(expected));
    // besidePath only builds the name and does not look at the disk: in the "taken twice" row it
    // still gives "rapor-ocr.pdf", where besideSource gives "rapor-ocr 3.pdf".
    QCOMPARE(Naming::besidePath(src, suffix), dir.filePath(Naming::baseName(src) + suffix + ".pdf"));
    QCOMPARE(listing(dir.path()).size(), existing.size()); // nothing created
    // The names with values keep percent signs of the value as they are.
    QCOMPARE(Naming::partsFolder(QStringLiteral("x%1 %25")), QStringLiteral("x%1 %25 parçaları"));
    QCOMPARE(Naming::imagesFolder(QStringLiteral("%2")), QStringLiteral("%2 resimleri"));
}

void TestNaming::writeFreeNeverReplaces()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString wanted = dir.filePath(QStringLiteral("a-kucuk.pdf"));
    // The name was free when the work began; another job takes it while
    // this one works.
    const QString placed = Naming::writeFree(wanted, [&](const QString& temp) {
        // The callback writes to a hidden temporary path, not to the wanted one, so a half-made
        // result never shows under a real name.
        QVERIFY(QFileInfo(temp).fileName().startsWith(QLatin1Char('.')));
        // Being in the same folder, the temporary file can be put in place by a rename, without
        // copying between file systems.
        QCOMPARE(QFileInfo(temp).absolutePath(), QFileInfo(wanted).absolutePath());
        QVERIFY(tools::writeFile(wanted, "other"));
        QVERIFY(tools::writeFile(temp, "mine"));
    });
    // The free name is chosen after the callback returns, so the file that appeared meanwhile
    // pushes the result to number 2.
    QCOMPARE(placed, dir.filePath(QStringLiteral("a-kucuk 2.pdf")));
    QCOMPARE(tools::readFile(wanted), QByteArray("other"));
    QCOMPARE(tools::readFile(placed), QByteArray("mine"));
    // Exactly two entries: the temporary file is gone once its content has been placed.
    QCOMPARE(listing(dir.path()), QStringList({"a-kucuk 2.pdf", "a-kucuk.pdf"}));
}

void TestNaming::writeFreeFailureLeavesNothing_data()
{
    // kind picks what the callback does: 0 throws a write error naming the temporary file, 1
    // throws an error about the source, 2 returns without writing, 3 throws a file error with its
    // own text.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("write error names the wanted file")
        << 0 << PDFOps::OpError::write(QStringLiteral("b.pdf")).description();
    // This error speaks of the source a.pdf, not of the result, so rewording it would hide the
    // real cause.
    QTest::newRow("other engine error unchanged")
        << 1 << PDFOps::OpError::locked(QStringLiteral("a.pdf")).description();
    QTest::newRow("nothing written") << 2 << PDFOps::OpError::write(QStringLiteral("b.pdf")).description();
    // The system's words (in whatever language) give way to the message
    // every tool shows when its result cannot be written.
    QTest::newRow("file error names the wanted file")
        << 3 << PDFOps::OpError::write(QStringLiteral("b.pdf")).description();
}

void TestNaming::writeFreeFailureLeavesNothing()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString message;
    try {
        Naming::writeFree(dir.filePath(QStringLiteral("b.pdf")), [&](const QString& temp) {
            if (kind == 2)
                return;
            // Something is on disk before each throw, so the empty listing at the end proves that
            // writeFree removes the temporary file when the callback fails.
            tools::writeFile(temp, "half");
            if (kind == 0)
                throw PDFOps::OpError::write(QFileInfo(temp).fileName());
            if (kind == 1)
                throw PDFOps::OpError::locked(QStringLiteral("a.pdf"));
            throw PDFOps::FileError(QStringLiteral("Disk dolu"), temp);
        });
        QFAIL("no error");
    } catch (const PDFOps::Error& e) {
        // Caught through the common base, since the rows throw both OpError and FileError.
        message = e.description();
    }
    QCOMPARE(message, text);
    QCOMPARE(listing(dir.path()), QStringList());
}

void TestNaming::writeFreeFromManyThreads()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString wanted = dir.filePath(QStringLiteral("x-kucuk.pdf"));
    constexpr int n = 12;
    // Sized before the threads start, so each one fills only its own slot; appending from several
    // threads would need a lock.
    QStringList placed(n);
    std::atomic<int> ready{0};
    QList<QThread*> threads;
    for (int i = 0; i < n; ++i) {
        // i is captured by value because the loop goes on changing it. The rest is captured by
        // reference and has to outlive the threads, hence the waits below.
        threads << QThread::create([&, i] {
            placed[i] = Naming::writeFree(wanted, [&](const QString& temp) {
                tools::writeFile(temp, QByteArray::number(i));
                // All finish their work together and race for the name.
                ++ready;
                // No callback returns before all twelve have written. This needs n threads running
                // at once; a pool with fewer would wait here forever.
                while (ready.load() < n)
                    QThread::yieldCurrentThread();
            });
        });
        threads.last()->start();
    }
    for (QThread* t : threads) {
        QVERIFY(t->wait(60000));
        delete t;
    }
    // Twelve different names and twelve files mean that no result replaced another and no
    // temporary file stayed behind.
    QCOMPARE(QSet<QString>(placed.begin(), placed.end()).size(), n);
    QCOMPARE(listing(dir.path()).size(), n);
    for (int i = 0; i < n; ++i)
        QCOMPARE(tools::readFile(placed[i]), QByteArray::number(i));
}

void TestNaming::freeFolders()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Neither "yeni" nor "alt" exists yet; the missing parents are made along with the folder.
    const QString wanted = dir.filePath(QStringLiteral("yeni/alt/Belge parçaları"));
    QCOMPARE(Naming::makeFreeFolder(wanted), wanted);
    QVERIFY(QFileInfo(wanted).isDir());
    // The folder made a moment ago is taken even though it is empty: an existing folder is never
    // handed out again.
    QCOMPARE(Naming::makeFreeFolder(wanted), wanted + QStringLiteral(" 2"));
    // A file of that name counts as taken.
    QVERIFY(tools::writeFile(wanted + QStringLiteral(" 3"), "x"));
    QCOMPARE(Naming::makeFreeFolder(wanted), wanted + QStringLiteral(" 4"));

    QVERIFY(tools::writeFile(dir.filePath(QStringLiteral("dosya")), "x"));
    try {
        Naming::makeFreeFolder(dir.filePath(QStringLiteral("dosya/alt")));
        QFAIL("a folder inside a file");
    } catch (const PDFOps::OpError& e) {
        // The message names "dosya", the place that could not be written into, and not the wanted
        // folder "alt".
        QCOMPARE(e.description(), PDFOps::OpError::write(QStringLiteral("dosya")).description());
    }
}

void TestNaming::batchDestination_data()
{
    QTest::addColumn<QString>("source");      // relative to the test folder
    QTest::addColumn<QString>("destination"); // relative; "" = refused
    QTest::newRow("top level") << "toplu/x.pdf"
                               << "toplu/Kivora";
    // The source's folders below the batch folder are rebuilt under the result root: "a/b" in
    // "toplu" becomes "a/b" in "toplu/Kivora".
    QTest::newRow("two levels down") << "toplu/a/b/x.pdf"
                                     << "toplu/Kivora/a/b";
    // "toplu-eski" begins with the text "toplu" but lies beside it, so a plain comparison of
    // beginnings would wrongly accept it.
    QTest::newRow("folder name starting like the batch folder") << "toplu-eski/x.pdf"
                                                                << "";
    QTest::newRow("parent folder") << "x.pdf"
                                   << "";
    // "..a" is an ordinary folder name. Only a whole ".." part leads out of the batch folder, so
    // testing for two leading dots would refuse too much.
    QTest::newRow("folder named with dots") << "toplu/..a/x.pdf"
                                            << "toplu/Kivora/..a";
}

void TestNaming::batchDestination()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("toplu"));
    const QString root = dir.filePath(QStringLiteral("toplu/Kivora"));
    try {
        // The batch folder is passed with a trailing slash, which must not change the result. The
        // source file is never created; only its path counts.
        const QString made = ToolWorks::batchDestination(folder + QLatin1Char('/'), root, dir.filePath(source));
        QVERIFY2(!destination.isEmpty(), qPrintable(made));
        QCOMPARE(made, dir.filePath(destination));
        QVERIFY(QFileInfo(made).isDir());
    } catch (const PDFOps::FileError& e) {
        QVERIFY2(destination.isEmpty(), qPrintable(e.description()));
        // A refusal has to come before any folder is made, so not even the result root may exist.
        QVERIFY(!QFileInfo::exists(root));
    }
}

QTEST_GUILESS_MAIN(TestNaming)
#include "tst_naming.moc"

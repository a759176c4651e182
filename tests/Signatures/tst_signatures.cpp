// The signature store: which files of the folder it lists and in what order,
// the selected signature and its fallback, saving (also twice within one
// second and into a folder it may not write), deleting into the Trash, and
// when it tells its observers.

#include "Signatures/Signatures.h"
#include "Platform/Defaults/Defaults.h"
#include "support/Tools.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Passing this flag makes the test program start itself again as the save helper. main() looks for
// it before any test object exists, and saveIntoReadOnlyFolder() puts folder and settings file
// after it, in the order main() hands them on.
const char* const kHelperFlag = "--kivora-signature-save-helper";
// The exit codes are how runHelper() reports to saveIntoReadOnlyFolder(). When that test runs as
// root it takes any other code as a failed launch and skips, so a new code has to be added to its
// comparison too.
enum HelperExit { HelperSaved = 0, HelperRefused = 3, HelperBroken = 4 };

// Draws a one-pixel-high line at row h / 2 from column 2 to column w - 3 on a clear background.
// The default 20 × 10 picture has ink in row 5, columns 2 to 17. Callers vary the size to tell
// saved pictures apart.
QImage ink(int w = 20, int h = 10, QColor colour = QColor(20, 40, 140))
{
    QImage img(w, h, QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory, so the clear background has to be filled in before
    // the line is drawn.
    img.fill(Qt::transparent);
    for (int x = 2; x < w - 2; ++x)
        img.setPixelColor(x, h / 2, colour);
    return img;
}

// The helper: saves one signature into `folder` with settings in `ini`;
// prints the error text when refused.
int runHelper(const QString& folder, const QString& ini)
{
    Defaults defaults(std::make_unique<QSettings>(ini, QSettings::IniFormat));
    // The store gets a plain pointer to `defaults`, which is declared first and so is destroyed
    // after it.
    Signatures store(folder, &defaults);
    const auto id = store.save(ink());
    // The parent process reads `ini` once the helper has ended, so the settings are flushed on
    // both the saved and the refused path.
    defaults.sync();
    if (id)
        return HelperSaved;
    // A refusal counts only if it comes with a reason and leaves the selection alone. The id is
    // the one the parent wrote into `ini`; changing it there means changing it here.
    if (store.errorString().isEmpty() || store.currentID() != std::optional<QString>("imza-1.png"))
        return HelperBroken;
    // The parent checks this text on standard output, both its opening words and that something
    // follows them before the line break.
    printf("%s\n", store.errorString().toUtf8().constData());
    return HelperRefused;
}

// Keeps the store's order, so comparing with an expected list checks the sorting as well as the
// contents.
QStringList ids(const QList<Signatures::Item>& items)
{
    QStringList out;
    for (const auto& i : items)
        out << i.id;
    return out;
}

} // namespace

// Cases that need a store of their own call fresh(), put files into m_folder and only then
// construct a Signatures, which reads the folder and the stored selection. The temporary root, the
// environment set in initTestCase() and the Trash under m_data are shared by all cases, so checks
// on the Trash compare with a count taken beforehand.
class TestSignatures : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    // Goes up with each fresh() and is not reset, so every data row also gets its own folder and
    // settings file, such as Imzalar-1 with ayarlar-1.ini.
    int m_case = 0;
    // m_data is what XDG_DATA_HOME points to; m_folder is the current case's folder below it.
    QString m_data, m_folder;
    // Stores hold a plain pointer to this object. They are locals of the test methods, so they are
    // gone before the next fresh() replaces it.
    std::unique_ptr<Defaults> m_defaults;

    // A fresh folder and settings file for each case.
    void fresh()
    {
        ++m_case;
        // Only the path is worked out here. The folder does not exist until put(), putImage() or a
        // store makes it, which folderMadeAndPipesIgnored() relies on.
        m_folder = m_data + QStringLiteral("/Kivora/Imzalar-%1").arg(m_case);
        m_defaults = std::make_unique<Defaults>(std::make_unique<QSettings>(
            m_root.path() + QStringLiteral("/ayarlar-%1.ini").arg(m_case), QSettings::IniFormat));
    }

    // A failing QVERIFY in here marks the test as failed but returns only from this helper; the
    // calling test runs on.
    void put(const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(m_folder);
        QVERIFY(tools::writeFile(m_folder + '/' + name, bytes));
    }
    void putImage(const QString& name, const QImage& image = ink())
    {
        QDir().mkpath(m_folder);
        // The format is named outright, so the contents are PNG whatever the file name looks like,
        // as with "C.PNG" or ".png".
        QVERIFY(image.save(m_folder + '/' + name, "PNG"));
    }

private slots:
    // Runs once before the other tests and points home, data, configuration and runtime folders
    // into the temporary root. This has to come before the first store is made, or the shared
    // store and the Trash would be those of the real user.
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        m_data = m_root.path() + "/data";
        qputenv("HOME", m_root.path().toUtf8());
        qputenv("XDG_DATA_HOME", m_data.toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_root.path() + "/config").toUtf8());
        const QString runtime = m_root.path() + "/run";
        QDir().mkpath(runtime);
        // Qt expects the runtime directory to be accessible to its owner alone and warns about
        // other permissions.
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
        QDir().mkpath(m_data);
    }

    void listing_data()
    {
        QTest::addColumn<QStringList>("pictures"); // valid PNG files
        QTest::addColumn<QStringList>("others");   // files holding text
        QTest::addColumn<QStringList>("expected");

        // "C.PNG" holds a valid picture, so only its extension can keep it out of the list.
        // "b.png" is written before "a.png" to show that the order does not come from creation.
        QTest::newRow("extension compared exactly, other files left out")
            << QStringList{"b.png", "a.png", "C.PNG"} << QStringList{"t.txt"} << QStringList{"a.png", "b.png"};
        QTest::newRow("hidden files listed, a bare .png has no extension, broken picture skipped")
            << QStringList{".x.png", ".png", "z.png"} << QStringList{"bad.png"} << QStringList{".x.png", "z.png"};
        // Plain code-point order: capitals before small letters, digits as
        // text, Turkish letters after ASCII (İ is U+0130, ı U+0131).
        QTest::newRow("code-point order, not locale or numeric order")
            << QStringList{"imza-9.png",
                           "imza-10.png",
                           "a.png",
                           "Z.png",
                           QString::fromUtf8("İ.png"),
                           QString::fromUtf8("ı.png")}
            << QStringList{} << QStringList{"Z.png",
                                            "a.png",
                                            "imza-10.png",
                                            "imza-9.png",
                                            QString::fromUtf8("İ.png"),
                                            QString::fromUtf8("ı.png")};
        // With both lists empty neither put() nor putImage() runs, so the store starts without a
        // folder on disk.
        QTest::newRow("empty folder") << QStringList{} << QStringList{} << QStringList{};
    }

    void listing()
    {
        QFETCH(QStringList, pictures);
        QFETCH(QStringList, others);
        QFETCH(QStringList, expected);
        fresh();
        for (const QString& p : pictures)
            putImage(p);
        for (const QString& o : others)
            put(o, "bu bir resim değil\n");
        // The files have to be in place by now, since the list is checked without a reload().
        Signatures store(m_folder, m_defaults.get());
        QCOMPARE(ids(store.items()), expected);
        for (const auto& item : store.items()) {
            QCOMPARE(item.path, m_folder + '/' + item.id);
            QCOMPARE(item.image.size(), QSize(20, 10));
        }
        // The fresh settings hold no selection, so current() falls back to the first item and is
        // empty only when the list is.
        QCOMPARE(store.current().has_value(), !expected.isEmpty());
    }

    // The folder is made on first use, readable by the user alone; a pipe
    // named like a picture is neither listed nor waited on.
    void folderMadeAndPipesIgnored()
    {
        fresh();
        QVERIFY(!QFileInfo::exists(m_folder));
        {
            // Nothing has been put into the folder, so its existence and mode checked below are
            // the work of this store alone.
            Signatures store(m_folder, m_defaults.get());
            QVERIFY(store.items().isEmpty());
            QVERIFY(!store.current());
        }
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(m_folder).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(int(st.st_mode & 0777), 0700);

        putImage("a.png");
        // Opening a pipe for reading blocks until someone opens it for writing, and no one does
        // here. A store that tried to read it as a picture would hang this test.
        QCOMPARE(::mkfifo(QFile::encodeName(m_folder + "/boru.png").constData(), 0600), 0);
        Signatures store(m_folder, m_defaults.get());
        QCOMPARE(ids(store.items()), QStringList{"a.png"});
    }

    // The user's store lives in $XDG_DATA_HOME/Kivora/Imzalar.
    void sharedStoreUsesDataHome()
    {
        // Shared objects made earlier would keep their old state; dropping them makes shared()
        // build the store anew under the environment of initTestCase().
        Signatures::resetShared();
        Defaults::resetShared();
        QCOMPARE(Signatures::userFolder(), m_data + "/Kivora/Imzalar");
        Signatures& store = Signatures::shared();
        QCOMPARE(store.folder(), m_data + "/Kivora/Imzalar");
        QVERIFY(QFileInfo(m_data + "/Kivora/Imzalar").isDir());
        QCOMPARE(&Signatures::shared(), &store);
        Signatures::resetShared();
    }

    void currentFallback_data()
    {
        // An invalid QVariant leaves the key out altogether, which is a different case from a
        // stored id that matches no file.
        QTest::addColumn<QVariant>("stored"); // invalid: no key
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("currentID"); // "-": none

        QTest::newRow("no selection stored: the oldest") << QVariant() << "imza-100.png"
                                                         << "-";
        QTest::newRow("stored selection") << QVariant("imza-200.png") << "imza-200.png"
                                          << "imza-200.png";
        QTest::newRow("stale selection kept, first shown") << QVariant("imza-999.png") << "imza-100.png"
                                                           << "imza-999.png";
        // The stored text is compared with the listed ids and not resolved against the folder. It
        // matches none, so the first item is shown while the value itself stays stored.
        QTest::newRow("a path is only an id") << QVariant("../imza-200.png") << "imza-100.png"
                                              << "../imza-200.png";
    }

    void currentFallback()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, current);
        QFETCH(QString, currentID);
        fresh();
        // Written in reverse order of name, so that falling back to imza-100.png follows from the
        // sorting and not from which file came first.
        putImage("imza-200.png");
        putImage("imza-100.png");
        if (stored.isValid())
            m_defaults->setValue(Signatures::currentKey, stored);
        Signatures store(m_folder, m_defaults.get());
        // current() is dereferenced unchecked; the two pictures above make sure that there is an
        // item to fall back to.
        QCOMPARE(store.current()->id, current);
        QCOMPARE(store.currentID().value_or("-"), currentID);
        // Construction writes the value back, so it stays as it was.
        QCOMPARE(m_defaults->contains(Signatures::currentKey), stored.isValid());
    }

    // Saving writes a PNG named after the clock, selects it and stores the
    // selection; an unchanged reload tells no one.
    void saveSelects()
    {
        fresh();
        putImage("imza-50.png");
        Signatures store(m_folder, m_defaults.get());
        // A fixed clock makes the file name predictable: 1700000000 gives imza-1700000000.png.
        store.setClock([] { return qint64(1700000000); });
        QSignalSpy items(&store, &Signatures::itemsChanged);
        QSignalSpy current(&store, &Signatures::currentIDChanged);

        const QImage picture = ink(40, 12, QColor(10, 20, 200));
        const auto id = store.save(picture);
        QCOMPARE(id.value_or(""), QString("imza-1700000000.png"));
        QCOMPARE(items.count(), 1);
        QCOMPARE(current.count(), 1);
        QCOMPARE(store.current()->id, *id);
        // The new file sorts before the older imza-50.png because names are compared as text and
        // "1" comes before "5".
        QCOMPARE(ids(store.items()), (QStringList{"imza-1700000000.png", "imza-50.png"}));
        QCOMPARE(m_defaults->string(Signatures::currentKey), *id);

        // A real PNG with the transparency kept.
        QImage back(m_folder + '/' + *id, "PNG");
        QCOMPARE(back.size(), picture.size());
        QVERIFY(back.hasAlphaChannel());
        QCOMPARE(back.pixelColor(0, 0).alpha(), 0);
        // The line of a 40 × 12 picture lies in row 6, so (5, 6) is ink. The colour has to survive
        // the PNG unchanged.
        QCOMPARE(back.pixelColor(5, 6), QColor(10, 20, 200));

        store.reload();
        QCOMPARE(items.count(), 1);
        store.setCurrentID(*id);
        QCOMPARE(current.count(), 1);

        // A new store (a new run of the application) finds the selection.
        m_defaults->sync();
        // A second settings object on the same file stands for the next run. It can find the
        // selection only because of the sync() before it.
        Defaults again(std::make_unique<QSettings>(m_defaults->settings().fileName(), QSettings::IniFormat));
        Signatures next(m_folder, &again);
        QCOMPARE(next.current()->id, *id);
    }

    // Saves within the same second keep every earlier signature: each takes
    // the next free second.
    void savesWithinOneSecond()
    {
        fresh();
        putImage("imza-101.png", ink(7, 5));
        Signatures store(m_folder, m_defaults.get());
        store.setClock([] { return qint64(100); });
        QCOMPARE(store.save(ink(30, 10)).value_or(""), QString("imza-100.png"));
        // Second 100 was taken by the first save and 101 by the file put there beforehand, so this
        // one moves on to 102 and the next to 103.
        QCOMPARE(store.save(ink(31, 10)).value_or(""), QString("imza-102.png"));
        QCOMPARE(store.save(ink(32, 10)).value_or(""), QString("imza-103.png"));
        QCOMPARE(ids(store.items()), (QStringList{"imza-100.png", "imza-101.png", "imza-102.png", "imza-103.png"}));
        // The widths 30, 7 and 31 show which picture each file holds, so an overwritten one would
        // be noticed even with all the names present.
        QCOMPARE(QImage(m_folder + "/imza-100.png").width(), 30);
        QCOMPARE(QImage(m_folder + "/imza-101.png").width(), 7);
        QCOMPARE(QImage(m_folder + "/imza-102.png").width(), 31);
        QCOMPARE(store.current()->id, QString("imza-103.png"));
    }

    // Nothing to save: none, and the selection stays.
    void saveNullImage()
    {
        fresh();
        putImage("imza-5.png");
        Signatures store(m_folder, m_defaults.get());
        store.setCurrentID("imza-5.png");
        QVERIFY(!store.save(QImage()));
        QVERIFY(!store.errorString().isEmpty());
        QCOMPARE(store.currentID().value_or(""), QString("imza-5.png"));
        QCOMPARE(ids(store.items()), QStringList{"imza-5.png"});
    }

    // A folder the user may not write to: the save is refused with a reason
    // and the selection stays. Root writes anywhere, so the save runs in a
    // helper process as "nobody".
    void saveIntoReadOnlyFolder()
    {
        fresh();
        putImage("imza-1.png");
        const QString ini = m_root.path() + "/salt-okunur.ini";
        {
            // The block ends before the helper starts, so that the destructor of QSettings has
            // written the file by then.
            QSettings s(ini, QSettings::IniFormat);
            s.setValue(Signatures::currentKey, "imza-1.png");
        }
        ::chmod(QFile::encodeName(ini).constData(), 0666);
        ::chmod(QFile::encodeName(m_folder + "/imza-1.png").constData(), 0644);
        // 0555 still lets the helper list and read the pictures but not create files. The whole
        // test rests on this mode, so its result is checked.
        QVERIFY(::chmod(QFile::encodeName(m_folder).constData(), 0555) == 0);
        // Opens the folders above the store to the other user, since a temporary directory is
        // private to its owner. For data/Kivora/Imzalar-N that is Kivora, data and the root
        // itself; the loop stops once the path no longer starts with the root.
        for (QString up = QFileInfo(m_folder).path(); up.startsWith(m_root.path()); up = QFileInfo(up).path())
            ::chmod(QFile::encodeName(up).constData(), 0777);

        tools::Result r;
        const QString self = QCoreApplication::applicationFilePath();
        if (::geteuid() == 0) {
            // 65534 is the customary id of "nobody". The supplementary groups are dropped as well,
            // so that no group membership of root grants access.
            r = tools::run("setpriv",
                           {"--reuid=65534", "--regid=65534", "--clear-groups", self, kHelperFlag, m_folder, ini});
            if (r.exitCode != HelperSaved && r.exitCode != HelperRefused && r.exitCode != HelperBroken)
                QSKIP(qPrintable("cannot run the save helper as an unprivileged user (setpriv): " +
                                 QString::fromUtf8(r.err)));
        } else {
            // For an ordinary user mode 0555 denies writing even to the owner, so the helper can
            // run under the same account.
            r = tools::run(self, {kHelperFlag, m_folder, ini});
        }
        ::chmod(QFile::encodeName(m_folder).constData(), 0700);
        QVERIFY2(r.exitCode == HelperRefused, r.err.constData());
        QVERIFY2(r.out.startsWith("İmza kaydedilemedi: "), r.out.constData());
        // The prefix and the line break alone do not pass: a reason has to stand between them.
        QVERIFY2(r.out.size() > QByteArray("İmza kaydedilemedi: \n").size(), r.out.constData());
        // Hidden files are included so that a half-written or temporary file left by the refused
        // save would show up.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden), QStringList{"imza-1.png"});
        QSettings s(ini, QSettings::IniFormat);
        QCOMPARE(s.value(Signatures::currentKey).toString(), QString("imza-1.png"));
    }

    void remove_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("selectedAfter"); // "-": none and no key

        // Removing imza-2.png selects imza-1.png, the first of what is left, and not the following
        // imza-3.png.
        QTest::newRow("selected: the first remaining is selected")
            << QStringList{"imza-1.png", "imza-2.png", "imza-3.png"} << "imza-2.png"
            << "imza-2.png" << QStringList{"imza-1.png", "imza-3.png"} << "imza-1.png";
        QTest::newRow("not selected: the selection stays") << QStringList{"imza-1.png", "imza-2.png"} << "imza-2.png"
                                                           << "imza-1.png" << QStringList{"imza-2.png"} << "imza-2.png";
        QTest::newRow("the last one: nothing selected") << QStringList{"imza-1.png"} << "imza-1.png"
                                                        << "imza-1.png" << QStringList{} << "-";
    }

    void remove()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, selected);
        QFETCH(QString, removed);
        QFETCH(QStringList, left);
        QFETCH(QString, selectedAfter);
        fresh();
        for (const QString& f : files)
            putImage(f);
        Signatures store(m_folder, m_defaults.get());
        store.setCurrentID(selected);
        QSignalSpy items(&store, &Signatures::itemsChanged);

        const QString trash = m_data + "/Trash";
        // All rows share one Trash, so only the increase by one is checked further down.
        const int trashedBefore = QDir(trash + "/files").entryList(QDir::Files).size();
        // The list is held in a variable so that begin() and end() belong to the same object. The
        // search result is dereferenced unchecked, so `removed` has to be one of `files`.
        const QList<Signatures::Item> before = store.items();
        const Signatures::Item item =
            *std::find_if(before.begin(), before.end(), [&](const auto& i) { return i.id == removed; });
        store.remove(item);
        QCOMPARE(items.count(), 1);
        QCOMPARE(ids(store.items()), left);
        QCOMPARE(store.currentID().value_or("-"), selectedAfter);
        // With nothing left to select the key itself is gone, not merely set to an empty value.
        QCOMPARE(m_defaults->contains(Signatures::currentKey), selectedAfter != "-");
        QVERIFY(!QFileInfo::exists(m_folder + '/' + removed));

        // In the Trash, with the record of where it came from.
        const QStringList trashed = QDir(trash + "/files").entryList(QDir::Files);
        QCOMPARE(trashed.size(), trashedBefore + 1);
        bool found = false;
        QDirIterator it(trash + "/info", {"*.trashinfo"}, QDir::Files);
        while (it.hasNext()) {
            const QByteArray info = tools::readFile(it.next());
            // Trash records hold the original path percent-encoded with the slashes kept. The
            // folder name is unique to the row, so records of earlier rows do not match.
            if (info.contains("Path=" + QUrl::toPercentEncoding(m_folder + '/' + removed, "/"))) {
                found = true;
                // Dropping only the last suffix gives the name of the trashed file:
                // imza-1.png.trashinfo leads to files/imza-1.png.
                const QString inTrash = trash + "/files/" + it.fileInfo().completeBaseName();
                QVERIFY2(!QImage(inTrash).isNull(), qPrintable(inTrash));
            }
        }
        QVERIFY(found);
    }

    // Only an item the store listed is deleted, through its own path.
    void removeUsesListedPath()
    {
        fresh();
        putImage("imza-1.png");
        const QString outside = m_root.path() + "/baska.png";
        QVERIFY(ink().save(outside));
        Signatures store(m_folder, m_defaults.get());
        // The path names a real file but the id is not in the list, so nothing is deleted.
        store.remove(Signatures::Item{"imza-9.png", outside, {}});
        QVERIFY(QFileInfo::exists(outside));
        // Here the id is listed but the path is foreign. The store deletes the file it listed
        // under that id, which empties the list and leaves `outside` alone.
        store.remove(Signatures::Item{"imza-1.png", outside, {}});
        QVERIFY(QFileInfo::exists(outside));
        QVERIFY(store.items().isEmpty());
    }

    // Observers hear of a new list only when its length or an id changed,
    // and of the selection only when it differs.
    void changeSignals()
    {
        fresh();
        Signatures store(m_folder, m_defaults.get());
        QSignalSpy items(&store, &Signatures::itemsChanged);
        QSignalSpy current(&store, &Signatures::currentIDChanged);
        const Signatures::Item a{"a.png", "/x/a.png", ink()}, b{"b.png", "/x/b.png", ink()};
        store.setItems({a, b});
        QCOMPARE(items.count(), 1);
        // Same ids in the same order with another path and no picture: this does not count as a
        // change.
        store.setItems({Signatures::Item{"a.png", "/y/a.png", {}}, b});
        QCOMPARE(items.count(), 1);
        // The length is the same, but each position now holds another id, so swapping two items is
        // announced.
        store.setItems({b, a});
        QCOMPARE(items.count(), 2);
        store.setItems({b});
        QCOMPARE(items.count(), 3);
        // Nothing was selected to begin with, so clearing the selection is no change.
        store.setCurrentID(std::nullopt);
        QCOMPARE(current.count(), 0);
        store.setCurrentID("b.png");
        store.setCurrentID("b.png");
        QCOMPARE(current.count(), 1);
        store.setCurrentID(std::nullopt);
        QCOMPARE(current.count(), 2);
        QVERIFY(!m_defaults->contains(Signatures::currentKey));
    }

    void extension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::newRow("plain") << "imza-1.png"
                               << "png";
        QTest::newRow("capitals") << "A.PNG"
                                  << "PNG";
        QTest::newRow("hidden with extension") << ".x.png"
                                               << "png";
        // A leading dot only hides the file and does not begin an extension, which is why
        // listing() leaves ".png" out.
        QTest::newRow("hidden without") << ".png"
                                        << "";
        QTest::newRow("none") << "png"
                              << "";
        QTest::newRow("trailing dot") << "a."
                                      << "";
        QTest::newRow("two extensions") << "a.png.txt"
                                        << "txt";
    }

    // The case of the extension is kept, so "PNG" and "png" stay different, and listing() depends
    // on that for "C.PNG".
    void extension()
    {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QCOMPARE(Signatures::extension(name), extension);
    }
};

int main(int argc, char** argv)
{
    // The helper branch comes before QGuiApplication, so the child process needs no display
    // platform, which the unprivileged user might not be able to reach.
    if (argc == 4 && qstrcmp(argv[1], kHelperFlag) == 0) {
        QCoreApplication app(argc, argv);
        return runHelper(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QGuiApplication app(argc, argv);
    TestSignatures t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_signatures.moc"

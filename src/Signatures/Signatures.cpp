/*
 * Keeps signatures as PNG files in a folder and the selected id in the settings. The folder
 * decides what exists: save and remove change a file first, then reload rebuilds the list from
 * disk, and the selection is settled last. The list and the selected id change through setItems
 * and setCurrentID, which hold back their signals when nothing differs. The selected id may name
 * no listed file, so current() falls back to the first item.
 */
#include "Signatures.h"

#include "Platform/Defaults/Defaults.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QStandardPaths>

#include <algorithm>
#include <memory>

namespace {

// The slot holds a pointer so that the store can be destroyed and made again. References taken
// from shared() before a reset are dangling afterwards.
std::unique_ptr<Signatures>& sharedSlot()
{
    static std::unique_ptr<Signatures> slot;
    return slot;
}

// Creates the missing folders of `path`, each readable only by the user.
void makeFolder(const QString& path)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        return;
    QStringList missing;
    QString p = QDir::cleanPath(path);
    // Climbs to the nearest existing folder, putting parents in front: if just /a exists, /a/b/c
    // yields /a/b, then /a/b/c, the order mkdir needs.
    while (!QFileInfo::exists(p)) {
        missing.prepend(p);
        const QString parent = QFileInfo(p).path();
        // A root is its own parent; without this stop the climb would not end.
        if (parent == p)
            break;
        p = parent;
    }
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    for (const QString& dir : missing)
        if (!QDir().mkdir(dir, owner))
            return;
}

// Saved signatures are small, but a photographed one keeps the photo's
// resolution; Qt's default of 256 MB refuses a 48-megapixel one.
void raiseAllocationLimit()
{
    // The limit is in megabytes and holds for the whole process, not just this store.
    if (QImageReader::allocationLimit() < 1024)
        QImageReader::setAllocationLimit(1024);
}

QImage load(const QString& path)
{
    QImageReader reader(path);
    // The content picks the decoder, so a JPEG named .png can load as well.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

// Order counts: the same ids in another order are a difference.
bool sameIds(const QList<Signatures::Item>& a, const QList<Signatures::Item>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].id != b[i].id)
            return false;
    return true;
}

QString failure(const QString& reason)
{
    return QCoreApplication::translate("Signatures", "İmza kaydedilemedi: %1").arg(reason);
}

} // namespace

Signatures& Signatures::shared()
{
    auto& slot = sharedSlot();
    if (!slot)
        slot = std::make_unique<Signatures>(QString(), nullptr);
    return *slot;
}

void Signatures::resetShared() { sharedSlot().reset(); }

Signatures::Signatures(const QString& folder, Defaults* defaults, QObject* parent)
    : QObject(parent), m_folder(folder), m_defaults(defaults)
{
    // The parameter hides the method of the same name, hence this->.
    Defaults& d = this->defaults();
    std::optional<QString> stored;
    if (d.contains(QLatin1String(currentKey))) {
        const QVariant v = d.value(QLatin1String(currentKey));
        // A stored value of another type counts as no selection, and the call below then removes
        // the key.
        if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray)
            stored = v.toString();
    }
    // The id is taken over before the files are read and is not checked against them.
    setCurrentID(stored);
    reload();
}

Signatures::~Signatures() = default;

Defaults& Signatures::defaults() const { return m_defaults ? *m_defaults : Defaults::shared(); }

QString Signatures::userFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return {};
    return base + QLatin1String("/Kivora/Imzalar");
}

QString Signatures::folder() const
{
    const QString dir = m_folder.isEmpty() ? userFolder() : m_folder;
    // An empty path passes through untouched, so callers must check for an empty result.
    makeFolder(dir);
    return dir;
}

void Signatures::setItems(const QList<Item>& items)
{
    const bool differs = !sameIds(m_items, items);
    // Replaced even when the ids match, so freshly loaded pictures take effect without a signal.
    m_items = items;
    if (differs)
        emit itemsChanged();
}

void Signatures::setCurrentID(const std::optional<QString>& id)
{
    if (id)
        defaults().setValue(QLatin1String(currentKey), *id);
    else
        defaults().remove(QLatin1String(currentKey));
    if (id == m_currentID)
        return;
    m_currentID = id;
    emit currentIDChanged();
}

std::optional<Signatures::Item> Signatures::current() const
{
    if (m_items.isEmpty())
        return std::nullopt;
    if (m_currentID)
        for (const Item& item : m_items)
            if (item.id == *m_currentID)
                return item;
    // The fallback leaves the stored id as it is.
    return m_items.first();
}

QString Signatures::extension(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Covers both no dot (-1) and a leading dot (0). "a.b.png" gives "png", and "imza." gives an
    // empty text.
    if (dot <= 0)
        return {};
    return fileName.mid(dot + 1);
}

void Signatures::reload()
{
    const QString dir = folder();
    QList<Item> items;
    if (!dir.isEmpty()) {
        // Regular files only (and links to them), hidden ones included: a
        // pipe or device named like a picture would block the read below.
        QStringList names = QDir(dir, QString(), QDir::NoSort, QDir::Files | QDir::Hidden).entryList();
        // The comparison is case-sensitive: "a.PNG" is not listed.
        names.erase(std::remove_if(names.begin(), names.end(),
                                   [](const QString& n) { return extension(n) != QLatin1String("png"); }),
                    names.end());
        // Code-point order of the composed form: no locale, no numbers.
        std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
            // UTF-8 bytes sort like code points. Digits compare as text, so "imza-10.png" comes
            // before "imza-9.png"; names follow time while their numbers have equally many digits.
            return a.normalized(QString::NormalizationForm_C).toUtf8() <
                   b.normalized(QString::NormalizationForm_C).toUtf8();
        });
        raiseAllocationLimit();
        for (const QString& name : names) {
            const QString path = dir + QLatin1Char('/') + name;
            QImage image = load(path);
            // A file that cannot be decoded is left on disk but not listed.
            if (image.isNull())
                continue;
            items.append(Item{name, path, image});
        }
    }
    setItems(items);
}

std::optional<QString> Signatures::save(const QImage& image)
{
    m_error.clear();
    if (image.isNull()) {
        m_error = failure(QCoreApplication::translate("Signatures", "resim boş."));
        return std::nullopt;
    }
    QByteArray png;
    {
        // Encoding into memory first means a failed encoding leaves no file behind.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        if (!writer.write(image)) {
            m_error = failure(writer.errorString());
            return std::nullopt;
        }
    }

    const QString dir = folder();
    if (dir.isEmpty()) {
        m_error = failure(QCoreApplication::translate("Signatures", "kullanıcı klasörü bulunamadı."));
        return std::nullopt;
    }
    const qint64 now = m_clock ? m_clock() : QDateTime::currentSecsSinceEpoch();
    // Two saves within one second: the later one takes the next free second,
    // which keeps the name pattern and the oldest-first order.
    QString name;
    QFile file;
    for (qint64 seconds = std::max<qint64>(now, 0);; ++seconds) {
        name = QStringLiteral("imza-%1.png").arg(seconds);
        const QString path = dir + QLatin1Char('/') + name;
        file.setFileName(path);
        // NewOnly makes the check and the creation one step, so an existing signature is not
        // overwritten.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        const QFileInfo taken(path);
        // Goes on just when the name is taken: with 1000 and 1001 in use, a save at 1000 becomes
        // imza-1002.png. A dangling link also takes a name, though exists() is false for it. Other
        // failures, such as an unwritable folder, end the search at once, and the distance limit
        // keeps it finite.
        if (!(taken.exists() || taken.isSymLink()) || seconds - now > 100000) {
            m_error = failure(file.errorString());
            return std::nullopt;
        }
    }
    // Flushing brings out errors, such as a full disk, that buffered writing hides. The reason is
    // read before close and remove, which can reset it, and the partial file is deleted.
    if (file.write(png) != png.size() || !file.flush()) {
        m_error = failure(file.errorString());
        file.close();
        file.remove();
        return std::nullopt;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        m_error = failure(file.errorString());
        file.remove();
        return std::nullopt;
    }

    // The list is rebuilt before the selection, so listeners to currentIDChanged look the new id
    // up in a fresh list.
    reload();
    setCurrentID(name);
    return name;
}

void Signatures::remove(const Item& item)
{
    // The file is the one the store listed under that id, never a path from
    // elsewhere.
    const auto it = std::find(m_items.cbegin(), m_items.cend(), item);
    if (it != m_items.cend())
        QFile::moveToTrash(it->path);
    reload();
    // Removing the selected b from a, b, c selects a; removing an unselected one leaves the
    // selection alone. If the file could not be moved, the reload can list it again.
    if (m_currentID == item.id) {
        if (m_items.isEmpty())
            setCurrentID(std::nullopt);
        else
            setCurrentID(m_items.first().id);
    }
}

// An empty function brings back the system clock.
void Signatures::setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

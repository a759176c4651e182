/*
 * Finds the application bundle around the running executable and reads its property list. root()
 * walks up from the executable's path and accepts only the expected folder layout; info() passes
 * that root to readInfo() and caches the outcome for identifier() and other callers. An override
 * set by tests takes the place of the lookup, and changing it also drops the cache.
 */
#include "MainBundle.h"

#include "Platform/Defaults/Defaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <mutex>

namespace MainBundle {

namespace {

// A flag apart from the path, because an override of nullopt is meaningful too: it stands for
// running without a bundle.
bool g_overridden = false;
std::optional<QString> g_override;

// The running bundle's information, read on first use.
struct RunningInfo {
    // Guards `info`, which stays disengaged until the first read and after a reset.
    std::mutex lock;
    std::optional<QVariantMap> info;
};

RunningInfo& running()
{
    // A local static is built on first use, and C++ makes that initialisation thread-safe.
    static RunningInfo r;
    return r;
}

void forgetRunningInfo()
{
    RunningInfo& r = running();
    const std::lock_guard<std::mutex> hold(r.lock);
    r.info.reset();
}

// 1 MiB; readInfo() refuses larger files before parsing.
constexpr qint64 kMaxInfoSize = 1 << 20;

// Skips the element the reader stands on, with everything inside it.
void skipValue(QXmlStreamReader& xml) { xml.skipCurrentElement(); }

// Expects the reader on a value's start element and leaves it on the matching end element, so that
// readInfo() can step to the next key. An unknown element or a malformed number gives none, which
// makes readInfo() reject the whole list.
std::optional<QVariant> readValue(QXmlStreamReader& xml)
{
    const QStringView name = xml.name();
    if (name == QLatin1String("string"))
        return QVariant(xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement));
    if (name == QLatin1String("integer")) {
        const auto v = Strict::integer(xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed());
        return v ? std::optional<QVariant>(QVariant(qlonglong(*v))) : std::nullopt;
    }
    if (name == QLatin1String("real")) {
        const auto v = Strict::number(xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed());
        return v ? std::optional<QVariant>(QVariant(*v)) : std::nullopt;
    }
    if (name == QLatin1String("true") || name == QLatin1String("false")) {
        // Compared before skipValue() moves the reader, since `name` is only a view of its current
        // element.
        const bool v = name == QLatin1String("true");
        skipValue(xml);
        return QVariant(v);
    }
    if (name == QLatin1String("array") || name == QLatin1String("dict") || name == QLatin1String("data") ||
        name == QLatin1String("date")) {
        skipValue(xml);
        return QVariant(QVariantList());
    }
    return std::nullopt;
}

} // namespace

bool isBundle(const QString& path)
{
    // fileName() is what follows the last slash, so a path ending in "/" is not recognised.
    const QFileInfo dir(path);
    return dir.fileName() == QLatin1String("Kivora.app") && dir.isDir() &&
           QFileInfo(path + QStringLiteral("/Contents/Info.plist")).isFile();
}

std::optional<QString> bundleOfExecutable(const QString& executable)
{
    // Each absolutePath() drops one component: /opt/Kivora.app/Contents/Linux/app gives
    // .../Contents/Linux, then .../Contents, then /opt/Kivora.app, which isBundle() checks on
    // disk.
    const QFileInfo exe(executable);
    const QString linuxDir = exe.absolutePath();
    if (QFileInfo(linuxDir).fileName() != QLatin1String("Linux"))
        return std::nullopt;
    const QString contents = QFileInfo(linuxDir).absolutePath();
    if (QFileInfo(contents).fileName() != QLatin1String("Contents"))
        return std::nullopt;
    const QString root = QFileInfo(contents).absolutePath();
    if (!isBundle(root))
        return std::nullopt;
    return root;
}

std::optional<QString> root()
{
    if (g_overridden)
        return g_override;
    // applicationFilePath() comes from /proc/self/exe: links are resolved.
    const QString exe = QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                                     : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return bundleOfExecutable(QFileInfo(exe).canonicalFilePath());
}

std::optional<QVariantMap> readInfo(const QString& bundle)
{
    QFile f(bundle + QStringLiteral("/Contents/Info.plist"));
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxInfoSize)
        return std::nullopt;
    QXmlStreamReader xml(f.read(kMaxInfoSize));
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("plist"))
        return std::nullopt;
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("dict"))
        return std::nullopt;
    QVariantMap out;
    // Keys and values are siblings in the dictionary, so each round consumes two elements. A
    // repeated key keeps its last value.
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("key"))
            return std::nullopt;
        const QString key = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (!xml.readNextStartElement())
            return std::nullopt;
        const auto value = readValue(xml);
        if (!value)
            return std::nullopt;
        out.insert(key, *value);
    }
    // The loop also ends on malformed XML, and a string holding a child element raises an error
    // here too; without this check a partial map would pass for a complete one.
    if (xml.hasError())
        return std::nullopt;
    return out;
}

QVariantMap info()
{
    // Read once: it describes the program that runs, also after an update
    // has put the next version's bundle in its place.
    RunningInfo& running = MainBundle::running();
    const std::lock_guard<std::mutex> hold(running.lock);
    // The lock is held during the read, so simultaneous first callers cause a single one. A
    // missing bundle or unreadable list is cached as an empty map and not tried again.
    if (!running.info) {
        const auto r = root();
        running.info = r ? readInfo(*r).value_or(QVariantMap()) : QVariantMap();
    }
    return *running.info;
}

QString identifier()
{
    // An absent key gives an invalid variant and a non-string value another type; both fall back
    // to the built-in id.
    const QVariant id = info().value(QStringLiteral("CFBundleIdentifier"));
    if (id.typeId() == QMetaType::QString)
        return id.toString();
    return QStringLiteral(KIVORA_APP_ID);
}

void setRootForTesting(std::optional<QString> path)
{
    g_overridden = true;
    g_override = std::move(path);
    // Without this, info() would go on describing the former root.
    forgetRunningInfo();
}

void resetForTesting()
{
    g_overridden = false;
    g_override.reset();
    forgetRunningInfo();
}

}

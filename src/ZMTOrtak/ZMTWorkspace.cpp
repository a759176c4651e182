/*
 * Finds an application's desktop entry by id, reads what it declares, and starts programs or
 * passes on URLs through AppLaunch. konum() runs the chain: list the folders, find the file, read
 * its keys, decide whether it can be started. It leaves the path and keys it read in the object,
 * and surum() and ikon() answer from them when given that same path, reading the file anew for any
 * other.
 */
#include "ZMTWorkspace.h"

#include "Platform/Workspace/AppLaunch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

using Installed = Replaceable<ZMTWorkspace, ZMTMasaustu>;

// Works in one pass, so an escaped backslash followed by "n" stays a backslash and an "n" and does
// not become a line break. An unknown escape loses its backslash ("\;" gives ";"), while a lone
// backslash at the very end is kept.
QString unescape(const QString& v)
{
    QString out;
    out.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] != QLatin1Char('\\') || i + 1 == v.size()) {
            out += v[i];
            continue;
        }
        const QChar c = v[++i];
        switch (c.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        default: out += c; break;
        }
    }
    return out;
}

// The program of an Exec line: its first word, quotes removed.
QString program(const QString& exec)
{
    const QString s = exec.trimmed();
    // Inside quotes a backslash takes the next character literally, and spaces belong to the path:
    // "/opt/My App/run" %U gives /opt/My App/run. Without a closing quote the result is empty,
    // which programExists() refuses.
    if (s.startsWith(QLatin1Char('"'))) {
        QString out;
        for (qsizetype i = 1; i < s.size(); ++i) {
            if (s[i] == QLatin1Char('\\') && i + 1 < s.size()) {
                out += s[++i];
            } else if (s[i] == QLatin1Char('"')) {
                return out;
            } else {
                out += s[i];
            }
        }
        return {};
    }
    const qsizetype space = s.indexOf(QRegularExpression(QStringLiteral("\\s")));
    return space < 0 ? s : s.left(space);
}

bool programExists(const QString& name)
{
    if (name.isEmpty())
        return false;
    // A name with a slash has to be absolute, since a relative one would depend on the current
    // folder. A bare name is looked up in the executable search path.
    if (name.contains(QLatin1Char('/'))) {
        const QFileInfo info(name);
        return info.isAbsolute() && info.isFile() && info.isExecutable();
    }
    return !QStandardPaths::findExecutable(name).isEmpty();
}

} // namespace

ZMTWorkspace& ZMTWorkspace::instance() { return Installed::instance(); }

void ZMTWorkspace::setInstance(ZMTWorkspace* workspace) { Installed::install(workspace); }

namespace DesktopEntry {

QHash<QString, QString> read(const QString& path)
{
    QHash<QString, QString> keys;
    QFile f(path);
    // An entry is a small text file; anything large is not one.
    if (!f.open(QIODevice::ReadOnly) || f.size() > 1024 * 1024)
        return keys;
    bool inGroup = false;
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray& raw : lines) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Any other group header switches reading off again, so an Exec or Name in a later
            // group cannot be taken for the application's own.
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inGroup)
            continue;
        // Only the first "=" separates, so a value may hold more: "Exec=env A=1 foo" gives the
        // value "env A=1 foo". The value is trimmed before it is unescaped, which keeps spaces
        // written as "\s" at its ends.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        // The first occurrence of a key counts.
        if (!keys.contains(key))
            keys.insert(key, unescape(line.mid(eq + 1).trimmed()));
    }
    return keys;
}

QStringList folders()
{
    QStringList out = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    // Qt takes a relative $XDG_DATA_HOME as given; the standard says to
    // ignore it.
    if (!out.isEmpty() && !QDir::isAbsolutePath(out.first()))
        out.first() = QDir::homePath() + QStringLiteral("/.local/share/applications");
    return out;
}

namespace {
// Tries the name as a file first, then takes each dash in turn as a folder boundary. For
// "a-b-c.desktop" that means a/ with "b-c.desktop" (and from there a/b/ with "c.desktop"), then
// a-b/ with "c.desktop". A sub-folder without a hit does not end the search.
std::optional<QString> findIn(const QString& folder, const QString& name, int depth)
{
    const QString direct = folder + QLatin1Char('/') + name;
    if (QFileInfo(direct).isFile())
        return direct;
    if (depth > 8)
        return std::nullopt;
    // Starting above 0 skips a leading dash, which would give an empty folder name.
    for (qsizetype dash = name.indexOf(QLatin1Char('-')); dash > 0; dash = name.indexOf(QLatin1Char('-'), dash + 1)) {
        const QString sub = folder + QLatin1Char('/') + name.left(dash);
        if (QFileInfo(sub).isDir())
            if (auto hit = findIn(sub, name.mid(dash + 1), depth + 1))
                return hit;
    }
    return std::nullopt;
}
} // namespace

std::optional<QString> find(const QString& id, const QStringList& folders)
{
    // A slash would turn the id into a path, as in "../x", and lead the lookup out of the given
    // folders.
    if (id.isEmpty() || id.contains(QLatin1Char('/')))
        return std::nullopt;
    const QString name = id + QStringLiteral(".desktop");
    // Folder order outweighs depth: a hit in a sub-folder of an earlier folder wins over a direct
    // file in a later one.
    for (const QString& folder : folders)
        if (auto hit = findIn(folder, name, 0))
            return hit;
    return std::nullopt;
}

bool launchable(const QHash<QString, QString>& entry)
{
    if (entry.value(QStringLiteral("Type")) != QLatin1String("Application"))
        return false;
    if (entry.value(QStringLiteral("Hidden")) == QLatin1String("true"))
        return false;
    // An absent TryExec sets no condition, but one that is present and empty fails, because
    // programExists() refuses an empty name.
    const auto tryExec = entry.constFind(QStringLiteral("TryExec"));
    if (tryExec != entry.constEnd() && !programExists(*tryExec))
        return false;
    return programExists(program(entry.value(QStringLiteral("Exec"))));
}

} // namespace DesktopEntry

std::optional<QString> ZMTMasaustu::konum(const QString& id)
{
    // The first entry for the id decides, also when it cannot be started:
    // an entry in the user's folder hides the system's of the same id.
    m_lastPath.clear();
    m_lastEntry.clear();
    const auto path = DesktopEntry::find(id, DesktopEntry::folders());
    if (!path)
        return std::nullopt;
    // Kept before the launch check, so the pair describes the entry found even when konum()
    // returns nothing.
    m_lastEntry = DesktopEntry::read(*path);
    m_lastPath = *path;
    if (!DesktopEntry::launchable(m_lastEntry))
        return std::nullopt;
    return path;
}

QHash<QString, QString> ZMTMasaustu::entry(const QString& path) const
{
    // The kept keys are as old as the last konum(); a later change to the file shows only after
    // the next one.
    return path == m_lastPath ? m_lastEntry : DesktopEntry::read(path);
}

std::optional<QString> ZMTMasaustu::surum(const QString& path)
{
    const QHash<QString, QString> keys = entry(path);
    // A missing key gives nullopt, while a key with nothing after "=" gives an empty string.
    const auto v = keys.constFind(QStringLiteral("X-ZMT-Version"));
    if (v == keys.constEnd())
        return std::nullopt;
    return *v;
}

bool ZMTMasaustu::acUygulamaIle(const QString& path, const QUrl& url)
{
    return AppLaunch::withEntry(path, url.toEncoded());
}

bool ZMTMasaustu::acVarsayilan(const QUrl& url) { return AppLaunch::withDefault(url.toEncoded()); }

bool ZMTMasaustu::uygulamaAc(const QString& path) { return AppLaunch::withEntry(path); }

QIcon ZMTMasaustu::ikon(const QString& path)
{
    const QString name = entry(path).value(QStringLiteral("Icon"));
    if (name.isEmpty())
        return {};
    if (QDir::isAbsolutePath(name))
        return QFileInfo(name).isFile() ? QIcon(name) : QIcon();
    return QIcon::fromTheme(name);
}

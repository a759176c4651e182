#include "QuickActions.h"

#include "Platform/Defaults/Defaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace QuickActions {

namespace {

const QString namesKey = QStringLiteral("hizliEylemAdlari");
const QString suffix = QStringLiteral(".workflow");

QString dataHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

QString kioFolder() { return dataHome() + QStringLiteral("/kio/servicemenus"); }
QString nautilusFolder() { return dataHome() + QStringLiteral("/nautilus/scripts"); }
QString nemoFolder() { return dataHome() + QStringLiteral("/nemo/actions"); }

QString recordName(Action action)
{
    QString t = title(action);
    t.replace(QLatin1Char('/'), QLatin1Char('-'));
    return t + suffix;
}

// A value of a desktop-entry key: backslashes doubled, line breaks as
// escapes (the key-file layer).
QString keyValue(const QString& v)
{
    QString out;
    for (QChar c : v) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else
            out += c;
    }
    return out;
}

// The program as the first word of an Exec line: in double quotes with
// " ` $ \ escaped, and % doubled (the field codes' layer); then the
// key-file layer.
QString execArgument(const QString& text)
{
    QString quoted = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return keyValue(quoted);
}

QString shellWord(const QString& s)
{
    QString q = s;
    q.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

QString execLine(const QString& program, Action action)
{
    const QString tail = QStringLiteral(" --job ") + rawValue(action) + QStringLiteral(" -- ");
    // GIO looks the program up as written, before it turns "%%" back into
    // "%", and refuses the entry when that name does not exist: a program
    // whose path holds "%" is started by the shell, as its first argument.
    if (program.contains(QLatin1Char('%')))
        return QStringLiteral("/bin/sh -c ") +
               execArgument(QStringLiteral("exec \"$0\"") + tail + QStringLiteral("\"$@\"")) + QLatin1Char(' ') +
               execArgument(program) + QStringLiteral(" %F");
    return execArgument(program) + tail + QStringLiteral("%F");
}

bool writeFile(const QString& path, const QString& text, bool executable)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // A link is replaced, never followed; a folder (or anything but a
    // file) of that name is left alone.
    if (QFileInfo(path).isSymLink() && !QFile::remove(path))
        return false;
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toUtf8();
    if (f.write(bytes) != bytes.size())
        return false;
    QFileDevice::Permissions mode =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (executable)
        mode |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    if (!f.setPermissions(mode))
        return false;
    return f.commit();
}

bool usable(const QString& program)
{
    // Line breaks and other control characters cannot be carried by either
    // launcher form.
    for (QChar c : program)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return !program.isEmpty();
}

} // namespace

QString serviceMenu(const QString& program, Action action)
{
    const QString raw = rawValue(action);
    // Action names of letters, digits and "-" only, as the desktop-entry
    // rules want them.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Service\n"
                          "Name=%2\n"
                          "MimeType=application/pdf;\n"
                          "Actions=kivora-%1;\n"
                          "\n"
                          "[Desktop Action kivora-%1]\n"
                          "Name=%2\n"
                          "Exec=%3\n")
        .arg(raw, keyValue(title(action)), execLine(program, action));
}

QString nautilusScript(const QString& program, Action action)
{
    return QStringLiteral("#!/bin/sh\nexec %1 --job %2 -- \"$@\"\n").arg(shellWord(program), rawValue(action));
}

QString nemoAction(const QString& program, Action action)
{
    return QStringLiteral("[Nemo Action]\n"
                          "Name=%1\n"
                          "Exec=%2\n"
                          "Selection=notnone\n"
                          "Extensions=pdf;\n")
        .arg(keyValue(title(action)), execLine(program, action));
}

std::optional<QStringList> launcherFiles(const QString& name)
{
    if (!name.endsWith(suffix) || name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
        return std::nullopt;
    const QString stem = name.chopped(suffix.size());
    if (stem.isEmpty() || stem == QLatin1String(".") || stem == QLatin1String(".."))
        return std::nullopt;
    return QStringList{kioFolder() + QLatin1Char('/') + stem + QStringLiteral(".desktop"),
                       nautilusFolder() + QLatin1Char('/') + stem,
                       nemoFolder() + QLatin1Char('/') + stem + QStringLiteral(".nemo_action")};
}

namespace {

// Deletes the launchers of every recorded name: files and links only, a
// folder of that name is not ours.
void removeRecordedFiles()
{
    for (const QString& name : Defaults::shared().stringList(namesKey)) {
        const std::optional<QStringList> files = launcherFiles(name);
        if (!files)
            continue;
        for (const QString& f : *files) {
            const QFileInfo info(f);
            if (info.isSymLink() || info.isFile())
                QFile::remove(f);
        }
    }
}

} // namespace

bool install(const QString& programArg)
{
    const QString program = programArg.isEmpty() ? QCoreApplication::applicationFilePath() : programArg;
    // The old launchers go first. What the settings hold reaches the disk
    // before any launcher does; the desktop's caches are refreshed once, at
    // the end.
    removeRecordedFiles();
    Defaults& d = Defaults::shared();
    d.setValue(namesKey, QStringList());
    d.sync();
    QStringList written;
    if (usable(program)) {
        for (Action a : all()) {
            const QString name = recordName(a);
            const std::optional<QStringList> files = launcherFiles(name);
            if (!files)
                continue;
            const bool ok = writeFile(files->at(0), serviceMenu(program, a), true) &&
                            writeFile(files->at(1), nautilusScript(program, a), true) &&
                            writeFile(files->at(2), nemoAction(program, a), false);
            if (ok)
                written.append(name);
        }
    }
    d.setValue(namesKey, written);
    d.sync();
    flushServices();
    return written.size() == all().size();
}

void remove()
{
    removeRecordedFiles();
    Defaults& d = Defaults::shared();
    // An empty record, not none: "nothing installed, and that is known".
    d.setValue(namesKey, QStringList());
    d.sync();
    flushServices();
}

bool isInstalled()
{
    const QStringList names = Defaults::shared().stringList(namesKey);
    if (names.isEmpty())
        return false;
    for (const QString& name : names) {
        const std::optional<QStringList> files = launcherFiles(name);
        if (!files)
            return false;
        for (const QString& f : *files)
            if (!QFileInfo(f).isFile())
                return false;
    }
    return true;
}

void flushServices()
{
    for (const char* tool : {"kbuildsycoca6", "kbuildsycoca5"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(tool));
        if (!path.isEmpty()) {
            QProcess::startDetached(path, {});
            return;
        }
    }
}

} // namespace QuickActions

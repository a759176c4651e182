/*
 * Resolves one opt-in folder per process, from the arguments or the environment, and confines
 * output paths to it. The result is cached on first use, and both the on/off check and the path
 * check go through that cached value.
 */
#include "TestGate.h"

#include "Platform/Defaults/Defaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

namespace TestGate {

namespace {

// Unset means not read yet; a set but empty string means read and refused, so a refusal is
// remembered too.
std::optional<QString>& chosen()
{
    static std::optional<QString> f;
    return f;
}

QString given()
{
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--"))
            break;
        // As the last argument, the option yields an empty path and the environment is not
        // consulted.
        if (args[i] == QLatin1String("--test-dir"))
            return i + 1 < args.size() ? args[i + 1] : QString();
    }
    return qEnvironmentVariable("KIVORA_TEST_DIR");
}

QString checked(const QString& path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return {};
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return {};
    struct stat st;
    if (::stat(QFile::encodeName(canonical).constData(), &st) != 0)
        return {};
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return {};
    return canonical;
}

} // namespace

QString folder()
{
    if (!chosen())
        chosen() = checked(given());
    return *chosen();
}

void setFolder(const QString& path)
{
    if (path.isEmpty())
        chosen().reset();
    else
        chosen() = checked(path);
}

bool active() { return !folder().isEmpty() && Defaults::shared().boolean(QStringLiteral("testModu")); }

std::optional<QString> outputPath(const QString& path)
{
    const QString root = folder();
    if (root.isEmpty() || !QDir::isAbsolutePath(path) || path.endsWith(QLatin1Char('/')))
        return std::nullopt;
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return std::nullopt;
    // Only the parent is resolved, since the file itself may not exist yet; a missing parent gives
    // an empty path.
    const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (parent.isEmpty())
        return std::nullopt;
    // The added slash keeps siblings out: with root /tmp/t, /tmp/t/a passes and /tmp/t2 does not.
    if (parent != root && !parent.startsWith(root + QLatin1Char('/')))
        return std::nullopt;
    const QString target = parent + QLatin1Char('/') + name;
    struct stat st;
    // lstat does not follow a link, so a link as the last part is refused.
    if (::lstat(QFile::encodeName(target).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return std::nullopt;
    return target;
}

bool sameUser(unsigned uid) { return uid == ::getuid(); }

} // namespace TestGate

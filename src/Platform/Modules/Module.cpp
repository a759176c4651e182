/*
 * Opens a module's library and asks its entry point for the call table. calls() looks in a shared
 * map under one mutex and goes to load() only for a name and version not seen before. Failures are
 * kept like successes, so a module that failed once is not tried again in this process.
 */
#include "Module.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <dlfcn.h>
#include <unistd.h>

#include <mutex>

namespace Module {

namespace {

struct Loaded {
    const void* calls = nullptr;
    QString error;
};

// Held through load() as well, so two threads cannot load one module at once; load() must not call
// calls(), which would lock it again.
std::mutex g_mutex;

QHash<QByteArray, Loaded>& loaded()
{
    static QHash<QByteArray, Loaded> modules;
    return modules;
}

QString programFolder()
{
    char path[4096];
    // readlink writes no terminating zero, so the string is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return {};
    return QFileInfo(QString::fromLocal8Bit(path, int(n))).absolutePath();
}

Loaded load(const QByteArray& name, int version)
{
    const QByteArray file = "libkivora-" + name + ".so";
    // The bundle's own copy first; then the program's library search path
    // (its run path, for programs outside a bundle such as the tests).
    const QString beside = folder() + QLatin1Char('/') + QString::fromLatin1(file);
    void* handle = nullptr;
    QString why;
    // A copy that exists but does not open is an error; the search path is tried only when there
    // is none.
    if (QFileInfo::exists(beside)) {
        handle = dlopen(QFile::encodeName(beside).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            why = QString::fromLocal8Bit(dlerror());
    } else {
        handle = dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            why = QStringLiteral("%1 is not in %2 (%3)")
                      .arg(QString::fromLatin1(file), folder(), QString::fromLocal8Bit(dlerror()));
    }
    Loaded out;
    if (!handle) {
        out.error = QStringLiteral("cannot load the module %1: %2").arg(QString::fromLatin1(name), why);
        return out;
    }
    const auto entry = reinterpret_cast<KivoraModuleEntry>(dlsym(handle, KIVORA_MODULE_ENTRY));
    // A missing entry point and a null table end in the same error.
    out.calls = entry ? entry(version) : nullptr;
    if (!out.calls) {
        // Kept loaded: a library that was once loaded is not unloaded.
        out.error = QStringLiteral("the module %1 does not belong to this version of the program")
                        .arg(QString::fromLatin1(name));
    }
    return out;
}

} // namespace

QString folder()
{
    static const QString f = QDir::cleanPath(programFolder() + QStringLiteral("/../lib"));
    return f;
}

const void* calls(const char* name, int version, QString* error)
{
    std::lock_guard lock(g_mutex);
    // For example "heif/1": another version of the same module gets its own entry.
    const QByteArray key = QByteArray(name) + '/' + QByteArray::number(version);
    auto it = loaded().find(key);
    if (it == loaded().end())
        it = loaded().insert(key, load(name, version));
    if (!it->calls && error)
        *error = it->error;
    return it->calls;
}

} // namespace Module

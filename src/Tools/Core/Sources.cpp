#include "Sources.h"

#include "JobList.h"

#include "Operations/Convert.h"
#include "Operations/Files.h"
#include "Session/DocSession.h"

#include <QCoreApplication>

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace ToolSources {

namespace {

const QString resultsFolderName = QStringLiteral("Kivora");

void walk(const QDir& dir, bool deep, QStringList& out)
{
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& info : entries) {
        if (info.isDir()) {
            // Links to folders could lead out of the folder or round in a
            // circle; results of earlier runs are not taken again.
            if (!deep || info.isSymLink() || info.fileName() == resultsFolderName)
                continue;
            walk(QDir(info.filePath()), deep, out);
        } else if (PDFOps::isPdfFile(info.fileName())) {
            out.append(info.filePath());
        }
    }
}

// The copies modelFile() wrote, removed when the application ends (after
// the jobs that may read them). Results written beside a copy stay.
struct Copies {
    std::mutex mutex;
    QStringList paths;
    bool hooked = false;
};

Copies& copies()
{
    static Copies* c = new Copies;
    return *c;
}

void removeCopies()
{
    JobList::stopAll(JobList::quitWaitMilliseconds());
    Copies& c = copies();
    std::lock_guard lock(c.mutex);
    for (const QString& path : std::as_const(c.paths)) {
        QFile::remove(path);
        ::rmdir(QFile::encodeName(QFileInfo(path).absolutePath()).constData()); // only when empty
    }
    c.paths.clear();
}

void remember(const QString& path)
{
    Copies& c = copies();
    std::lock_guard lock(c.mutex);
    c.paths.append(path);
    if (!c.hooked && QCoreApplication::instance()) {
        c.hooked = true;
        qAddPostRoutine(removeCopies);
    }
}

} // namespace

QStringList pdfs(const QString& folder, bool deep)
{
    QStringList found;
    const QFileInfo root(folder);
    if (!root.isDir())
        return found;
    walk(QDir(root.absoluteFilePath()), deep, found);
    const QCollator collator = nameCollator();
    std::stable_sort(found.begin(), found.end(),
                     [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return found;
}

QCollator nameCollator()
{
    QLocale locale;
    // The C locale compares code units, numbers and all.
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

QString resultsRoot(const QString& folder) { return QDir(folder).filePath(resultsFolderName); }

QString modelFile(const DocSession* model)
{
    if (!model || !model->doc())
        throw PDFOps::OpError::empty();
    // A file that opens only with a password is no input for the works,
    // which ask for none: the copy is written without it (the document is
    // open, so its password was given).
    const bool needsPassword = model->password().has_value() && model->doc()->isEncrypted();
    if (!model->url().isEmpty() && !model->isDirty() && !needsPassword)
        return model->url();

    const QString name = model->title() + QStringLiteral(".pdf");
    // A folder of our own in the temporary folder (on disk: the runtime
    // folder is a small memory file system), created exclusively with
    // owner-only rights.
    QTemporaryDir dir(QDir(QDir::tempPath()).filePath(QStringLiteral("kivora-XXXXXX")));
    if (!dir.isValid())
        throw PDFOps::OpError::write(name);
    dir.setAutoRemove(false);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    const QString path = QDir(dir.path()).filePath(name);
    try {
        PDFOps::write(*model->doc(), path);
    } catch (...) {
        dir.remove();
        throw;
    }
    remember(path);
    return path;
}

QString outputSource(const DocSession* model, const QStringList& files)
{
    if (model && !model->url().isEmpty())
        return model->url();
    return files.isEmpty() ? QString() : files.first();
}

QString outputFolderHint(const DocSession* model, const QStringList& files)
{
    const QString source = outputSource(model, files);
    if (!source.isEmpty())
        return QFileInfo(source).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

} // namespace ToolSources

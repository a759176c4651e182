#include "QuickActions.h"

#include "Operations/Assembly.h"
#include "Operations/Convert.h"
#include "Operations/Files.h"
#include "Platform/Defaults/Defaults.h"
#include "Tools/Core/CompressSettings.h"
#include "Tools/Core/Naming.h"
#include "Tools/Core/Sources.h"
#include "Tools/Core/ToolWorks.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace QuickActions {

namespace {

// The catalogue's text under this namespace's context (lupdate reads the
// calls of tr() here as "QuickActions").
QString tr(const char* source) { return QCoreApplication::translate("QuickActions", source); }

} // namespace

QList<Action> all() { return {Action::birlestir, Action::sikistir, Action::ocr}; }

QString rawValue(Action action)
{
    switch (action) {
    case Action::birlestir: return QStringLiteral("birlestir");
    case Action::sikistir: return QStringLiteral("sikistir");
    case Action::ocr: return QStringLiteral("ocr");
    }
    return {};
}

std::optional<Action> fromRaw(const QString& raw)
{
    for (Action a : all())
        if (rawValue(a) == raw)
            return a;
    return std::nullopt;
}

QString title(Action action)
{
    switch (action) {
    case Action::birlestir: return tr("Kivora ile Birleştir");
    case Action::sikistir: return tr("Kivora ile Sıkıştır");
    case Action::ocr: return tr("Kivora ile Metni Tanı (OCR)");
    }
    return {};
}

QString requestUrl(const QString& tur, const QStringList& paths)
{
    // Exactly what encodeURIComponent leaves alone.
    static const QByteArray kept = "!*'()";
    QString url = QStringLiteral("kivora://islem?tur=") + QString::fromLatin1(QUrl::toPercentEncoding(tur, kept));
    for (const QString& p : paths)
        url += QStringLiteral("&dosya=") + QString::fromLatin1(QUrl::toPercentEncoding(p, kept));
    return url;
}

std::optional<Request> read(const QString& rawUrl)
{
    // Compared as written: QUrl would read "KIVORA:" as "kivora".
    if (!rawUrl.startsWith(QLatin1String("kivora:")))
        return std::nullopt;
    const QUrl url(rawUrl, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QUrlQuery query(url);
    Request r;
    const QStringList turs = query.allQueryItemValues(QStringLiteral("tur"), QUrl::FullyDecoded);
    if (!turs.isEmpty())
        r.tur = turs.first();
    for (const QString& path : query.allQueryItemValues(QStringLiteral("dosya"), QUrl::FullyDecoded)) {
        if (path.isEmpty())
            continue;
        const QFileInfo info(path);
        // Absolute only: a relative path means nothing to this process,
        // whose working folder is not the sender's.
        if (!info.isAbsolute() || !info.isFile())
            continue;
        if (!PDFOps::isPdfFile(path))
            continue;
        r.files.append(path);
    }
    const QCollator order = ToolSources::nameCollator();
    std::stable_sort(r.files.begin(), r.files.end(), [&order](const QString& a, const QString& b) {
        return order.compare(QFileInfo(a).fileName(), QFileInfo(b).fileName()) < 0;
    });
    return r;
}

JobWork merge(const QStringList& sources, const QString& desired)
{
    return
        [sources, desired](const QString&, std::function<void(double)>) -> std::pair<QString, std::optional<QString>> {
            // The free name is picked when the result is there, under the lock
            // every job shares: a file that appeared since the request is never
            // replaced.
            const QString placed =
                Naming::writeFree(desired, [&](const QString& temp) { PDFOps::merge(sources, temp, {}); });
            int pages = 0;
            if (PdfDocumentPtr written = PdfDocument::open(placed))
                pages = written->pageCount();
            return {tr("%1 dosya, %2 sayfa").arg(QString::number(sources.size()), QString::number(pages)), placed};
        };
}

void handle(const QString& rawUrl)
{
    const std::optional<Request> request = read(rawUrl);
    if (!request)
        return;
    WindowRegistry* windows = WindowRegistry::instance();
    if (!windows)
        return;
    const QStringList& files = request->files;
    if (files.isEmpty()) {
        windows->ensureHome();
        return;
    }
    const std::optional<Action> action = fromRaw(request->tur);
    if (action == Action::ocr) {
        windows->showJobs(tr("Metin tanınıyor"), files, ToolWorks::recognize());
    } else if (action == Action::sikistir) {
        // Read once, now: a level changed while the job runs does not
        // change the job.
        const PDFOps::CompressLevel level = CompressSettings::level(Defaults::shared());
        windows->showJobs(tr("Sıkıştırılıyor"), files, ToolWorks::compress(std::nullopt, level, false));
    } else if (action == Action::birlestir && files.size() >= 2) {
        const QString desired = Naming::besidePath(files.first(), Naming::mergedSuffix());
        windows->showJobs(tr("Birleştiriliyor"), {PDFOps::unique(desired)}, merge(files, desired));
    } else {
        windows->open(files);
    }
}

} // namespace QuickActions

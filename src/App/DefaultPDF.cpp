/*
 * Reads and changes which program the desktop opens PDF files with. viewer() picks the program
 * that gets the default back, and viewerId(), viewerName() and set() all go through it, so they
 * follow the same choice. Nothing is cached: each call asks DefaultHandlers again.
 */
#include "DefaultPDF.h"

#include "Platform/Defaults/Defaults.h"
#include "Platform/Workspace/DefaultHandlers.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace DefaultPDF {

namespace {

const QString pdf = QStringLiteral("application/pdf");

QString ourId() { return Defaults::appId() + QStringLiteral(".desktop"); }

QString text(const char* source) { return QCoreApplication::translate("DefaultPDF", source); }

// List order decides: with both org.kde.okular and atril installed, org.kde.okular is returned
// because it stands earlier.
std::optional<DefaultHandlers::Entry> viewer()
{
    static const char* const known[] = {
        "org.gnome.Evince", "okularApplication_pdf", "org.kde.okular", "xreader", "atril", "mupdf"};
    for (const char* k : known)
        if (auto e = DefaultHandlers::entry(QString::fromLatin1(k) + QStringLiteral(".desktop")))
            return e;
    // Our own entry is skipped, since giving the default back would otherwise choose this program
    // again.
    for (const DefaultHandlers::Entry& e : DefaultHandlers::allFor(pdf))
        if (e.id != ourId())
            return e;
    return std::nullopt;
}

} // namespace

QString viewerId()
{
    const auto v = viewer();
    return v ? v->id : QString();
}

QString viewerName()
{
    const auto v = viewer();
    return v ? v->name : QString();
}

bool isDefault()
{
    const auto def = DefaultHandlers::defaultFor(pdf);
    // With no default at all this is false, not an error.
    return def && def->id == ourId();
}

QString currentName()
{
    const auto def = DefaultHandlers::defaultFor(pdf);
    return def ? def->name : QString();
}

void set(bool toViewer, std::function<void(std::optional<QString>)> done)
{
    QString target = ourId();
    if (toViewer) {
        const auto v = viewer();
        if (!v) {
            done(text("PDF görüntüleyici bulunamadı."));
            return;
        }
        target = v->id;
    }
    // Asked even when it already is the default.
    const std::optional<QString> error = DefaultHandlers::setDefault(target, pdf);
    std::optional<QString> message;
    if (error)
        message = text("Ayarlanamadı: %1").arg(*error);
    // Queued on the application object, so done runs from the event loop; it and the message are
    // captured by value because set()'s locals are gone by then.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [done = std::move(done), message] { done(message); }, Qt::QueuedConnection);
}

} // namespace DefaultPDF

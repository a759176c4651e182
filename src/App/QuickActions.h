#pragma once

#include "Workbench/WindowRegistry.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The file-manager actions (merge, compress, recognise text) and the job
// requests they send: "kivora://islem?tur=<action>&dosya=<path>&dosya=…".
// A request keeps its existing PDF files and runs them in a jobs window;
// results go beside the sources under free names, the sources are never
// changed.
namespace QuickActions {

enum class Action { birlestir, sikistir, ocr };

// In the order the file managers list them.
QList<Action> all();
QString rawValue(Action action);
std::optional<Action> fromRaw(const QString& raw);
// "Kivora ile Birleştir", "Kivora ile Sıkıştır", "Kivora ile Metni Tanı (OCR)".
QString title(Action action);

// The request for `tur` over `paths`, each value percent-encoded as
// encodeURIComponent does (everything but letters, digits and - _ . ! ~ * ' ( )).
QString requestUrl(const QString& tur, const QStringList& paths);

// A request as handle() reads it.
struct Request {
    QString tur;       // the first "tur" value, "" when there is none
    QStringList files; // the existing PDFs, in the file manager's order
};
// None when the text is not a request of ours (scheme other than exactly
// "kivora", or not a valid URL). "dosya" values are kept only when they are
// absolute paths of existing regular files whose extension is "pdf" in any
// case; they are sorted by file name as the file manager sorts (digits by
// value, case ignored), equal names keeping their order.
std::optional<Request> read(const QString& rawUrl);

// Runs a request: no file left → the start window; "ocr" → a recognition
// job per file; "sikistir" → a compression per file at the stored level
// (read now); "birlestir" with two or more files → one merge; anything
// else → the files open as documents.
void handle(const QString& rawUrl);

// The file-manager actions: for each action a KDE service menu, a GNOME
// Files script and a Nemo action in the user's data folder
// ($XDG_DATA_HOME), each running `kivora --job <action> -- FILES`. What was
// written is recorded under "hizliEylemAdlari" (one name per action, the
// title with "/" as "-" and ".workflow" after it); removal and the
// installed check go by that record alone.
//
// Writes all three actions afresh (the previous ones removed first) for
// the program at `program` (default: this one); true when all were written.
bool install(const QString& program = {});
// Deletes the recorded actions' files (only those files, never a folder)
// and leaves an empty record.
void remove();
// Whether every file of every recorded action exists.
bool isInstalled();
// Asks the desktop to read the service menus again (KDE's cache).
void flushServices();

// The three files of the action recorded as `name` ("<stem>.workflow"):
// none when the name is not one we write (empty, a path, "." or "..",
// without the suffix).
std::optional<QStringList> launcherFiles(const QString& name);
// The launcher texts for `program` and `action`.
QString serviceMenu(const QString& program, Action action);
QString nautilusScript(const QString& program, Action action);
QString nemoAction(const QString& program, Action action);

// The merge job: the item is the result's name as first chosen; the name
// is chosen again, free, when the result is written, beside `desired`.
JobWork merge(const QStringList& sources, const QString& desired);

} // namespace QuickActions

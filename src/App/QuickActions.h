#pragma once

#include "Document/WindowRegistry.h"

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
    QString tur;          // the first "tur" value, "" when there is none
    QStringList files;    // the existing PDFs, in the file manager's order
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

// The merge job: the item is the result's name as first chosen; the name
// is chosen again, free, when the result is written, beside `desired`.
JobWork merge(const QStringList& sources, const QString& desired);

} // namespace QuickActions

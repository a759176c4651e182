#pragma once

#include <QCollator>
#include <QString>
#include <QStringList>

class DocSession;

// Where the tools find their input and place their results.
namespace ToolSources {

// The PDF files of a batch folder, sorted by path as the file manager sorts
// names (digits by value, case ignored). Hidden files are skipped and
// links to folders are not followed; with `deep` the sub-folders are
// walked too, except every folder named "Kivora" (earlier results) with
// everything inside it. A folder that cannot be listed gives nothing.
QStringList pdfs(const QString& folder, bool deep);

// The order of file names the file manager uses: digits by value, case
// ignored, in the interface language's order.
QCollator nameCollator();

// The "Kivora" folder of a batch folder, where its results go.
QString resultsRoot(const QString& folder);

// A file that holds the open document as it is now: its own file when it is
// saved, unchanged and opens without a password, else a copy (without a
// password) written now as "<title>.pdf" in a new private folder (readable
// by the user alone) made for this call, so that two documents of the same
// title never share a copy. The copies go when the application ends
// (results written beside them stay). Throws PDFOps::OpError::empty without
// a document, ::write when the copy fails.
QString modelFile(const DocSession* model);

// The folder in which a new results folder goes: the document's folder,
// else the first file's, else the Downloads folder.
// The file outputs are placed beside: the document's file, else the first
// chosen file; "" for neither.
QString outputSource(const DocSession* model, const QStringList& files);
QString outputFolderHint(const DocSession* model, const QStringList& files);

} // namespace ToolSources

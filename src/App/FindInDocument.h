#pragma once

#include "Platform/Pdf/PdfText.h"

#include <QList>
#include <QPointer>
#include <QString>

class DocModel;

// Find in the key document: asks for a text, finds every match (letter case
// and accents ignored), highlights them and steps through them.
//
// The matches belong to the document and the version they were found in:
// once the document changes (pages edited, another document asked) they are
// dropped, and the next step searches the last text again in the document
// it is given.
namespace Finder {

// Asks for a text and searches it in `doc`, on a worker that holds the
// document meanwhile (the results arrive later, through the event loop).
void ask(DocModel* doc);
// The match `step` places on (wrapping), or a new search when there is none.
void next(DocModel* doc, int step);

// What the last search left (tests).
QString term();
int resultCount();
int index();
// Every match of `text` in the document, page by page, on the calling
// thread; none while the document is held.
QList<PdfSelection> findAll(DocModel* doc, const QString& text);
void reset();

}

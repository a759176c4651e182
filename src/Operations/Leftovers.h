#pragma once

// What a black-out leaves outside the pages: the covered words may also
// stand in bookmark titles, the document information and XMP metadata.
#include "Platform/Pdf/Pdf.h"

#include <QList>
#include <QRectF>
#include <QStringList>

namespace PDFOps {

// The texts a black-out of `rects` (page space) takes off `page`: every run
// of characters whose middle lies under a rectangle (as redact() paints it,
// one point larger all round), line by line, trimmed. Runs of a single
// character, or without a letter or digit, are left out: taken out of other
// texts they would only mangle them. Call it before the page is replaced.
QStringList coveredTexts(const PdfPage& page, const QList<QRectF>& rects);

// Takes every occurrence of `texts` out of what `doc` says about itself:
// its outline titles (the items still lead to their pages), its document
// information entries and its XMP metadata. Letter case does not matter,
// and a blank in a text stands for any run of white space. Blanks left
// doubled by a removal become one, and the changed texts are trimmed.
// Returns how many texts changed.
int removeFromMetadata(PdfDocument& doc, const QStringList& texts);

} // namespace PDFOps

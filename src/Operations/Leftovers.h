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
// one point larger all round), line by line, trimmed. On a line that mixes
// directions, the words of each direction make runs of their own, so do
// the digits and signs between two runs of opposite direction, and
// right-to-left words drawn letter by letter as they look are read back in
// their order. Runs of a single character, or without a letter or digit,
// are left out: taken out of other texts they would only mangle them. Call
// it before the page is replaced.
QStringList coveredTexts(const PdfPage& page, const QList<QRectF>& rects);

// Takes `texts` out of what `doc` says about itself wherever one stands as
// whole words (word boundaries as ICU finds them; an apostrophe ends a
// word too): its outline titles (the items still lead to their pages), its
// document information entries and the text properties of its XMP
// metadata; never dates, identifiers or XMP values that are not text.
// Letter case does not matter, ı, I, i and İ are one letter, and a blank in
// a text stands for any run of white space. Blanks left doubled by a
// removal become one, and the changed texts are trimmed. Returns how many
// texts changed.
int removeFromMetadata(PdfDocument& doc, const QStringList& texts);

// The same removal in the texts of the annotations of every page: notes,
// free text (drawn again), comments of markup and every other annotation's
// text. A formatted copy of a text (/RC) that holds a covered word goes,
// the plain text standing for it. Returns how many annotations changed.
int removeFromAnnotations(PdfDocument& doc, const QStringList& texts);

} // namespace PDFOps

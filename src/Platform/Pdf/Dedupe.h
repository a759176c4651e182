// Internal: writing identical objects once.
#pragma once

#include "MuPdf.h"

namespace mu {

// Points every reference to an object at the first object of the document
// with the same content, repeating until nothing more merges; the copies
// become unreachable and go when the document is written with garbage
// collection. Streams are merged only when they are pictures, embedded
// fonts, colour profiles or embedded files (with the same dictionary and
// the same stored bytes); page contents and form drawings stay apart.
// Objects that have an identity of their own are never merged: pages and
// the page tree, annotations, form fields, outline and structure nodes,
// optional-content groups, signatures, and whatever the trailer names.
//
// Runs in time proportional to the document's size (MuPDF's own pass,
// garbage level 3, compares every pair of objects). Returns how many
// objects were merged; a damaged object is simply left alone.
int deduplicate(pdf_document* doc);

} // namespace mu

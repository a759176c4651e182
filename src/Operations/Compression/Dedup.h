#pragma once

extern "C" {
typedef struct pdf_document pdf_document;
}

namespace PDFOps::compression {

// Makes objects that are byte-for-byte the same one object: streams (font
// programs, images, ICC profiles, appearance and content streams) and the
// font-related dictionaries and arrays that point at them. Documents put
// together page by page often carry one copy of a font per page. Everything
// that pointed at a copy points at the one kept; the writer then leaves the
// copies out.
void mergeDuplicates(pdf_document* doc);

} // namespace PDFOps::compression

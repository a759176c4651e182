#pragma once

extern "C" {
typedef struct pdf_document pdf_document;
}

namespace PDFOps::compression {

// Rewrites the colours of every content stream of the document (pages,
// forms and annotation appearances, coloured tiling patterns) as grey
// tones, every shading as a DeviceGray shading, and the colours readers
// draw annotations and fields with as greys. Text stays text and paths stay
// paths. Returns false only when the document could not be changed
// consistently.
bool greyContent(pdf_document* doc);

// Gives every indexed picture a grey palette; the samples are not touched.
void greyPalettes(pdf_document* doc);

} // namespace PDFOps::compression

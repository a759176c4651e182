// What the passes of this folder share. Speaks MuPDF: not for use outside
// src/Platform/Pdf.
#pragma once

#include "Platform/Pdf/MuPdf.h"
#include "Platform/Pdf/PdfDocument.h"

namespace PDFOps::compression {

// A pass over the MuPDF document of the outgoing document. A document
// without one (never opened) fails the write.
class DocumentFilter : public PdfWriteFilter {
public:
    bool apply(PdfDocument& outgoing) final
    {
        pdf_document* doc = outgoing.store()->doc;
        return doc && run(doc);
    }

protected:
    virtual bool run(pdf_document* doc) = 0;
};

// Reads past the data of an inline picture, whose ID has just been read:
// up to the EI that ends it. Throws through MuPDF.
void skipInlineImage(fz_context* ctx, fz_stream* stm);

// Whether the document claims to be PDF/A (its metadata names a part).
bool claimsPdfA(pdf_document* doc);

} // namespace PDFOps::compression

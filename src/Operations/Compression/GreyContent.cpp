/*
 * Answers true for any document, without looking at it.
 */
#include "GreyContent.h"

namespace PDFOps::compression {

bool greyContent(pdf_document*)
{
    return true;
}

} // namespace PDFOps::compression

#pragma once

// Where text stands on a page, as the page's own text layer places it: for
// tests that mark, redact or probe a word they drew.

#include "Platform/Pdf/PdfPage.h"
#include "Platform/Pdf/PdfText.h"

#include <QRectF>
#include <QString>

namespace pagetext {

// The lines of the first `needle` on the page united (page space), grown by
// `grow` points on every side; empty when the page does not have it.
inline QRectF rectOf(const PdfPage& page, const QString& needle, double grow = 0)
{
    const PdfTextPage tp = page.textPage();
    const int i = int(tp.text().indexOf(needle));
    if (i < 0)
        return {};
    QRectF r;
    for (const QRectF& l : tp.lineRects(i, int(needle.size())))
        r |= l;
    return r.adjusted(-grow, -grow, grow, grow);
}

} // namespace pagetext

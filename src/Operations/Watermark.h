#pragma once

#include "Platform/Pdf/Pdf.h"

#include <QColor>
#include <QRectF>
#include <QString>

namespace PDFOps {

struct Watermark {
    QString text;
    double opacity = 0.15; // replaces the colour's own alpha
    double fontSize = 72;  // points
    QColor color = Qt::red;
    bool diagonal = true;
};

// Stamps every page of `doc` in place (each page is redrawn with the text
// over its content, annotations kept as annotations).
void watermark(PdfDocument& doc, const Watermark& mark);

// Draws one watermark centred on `rect` (page space).
void drawWatermark(const Watermark& mark, const QRectF& rect, PdfCanvas& canvas);

} // namespace PDFOps

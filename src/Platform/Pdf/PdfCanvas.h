#pragma once

#include "PdfTypes.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>

extern "C" {
typedef struct pdf_obj pdf_obj;
typedef struct pdf_document pdf_document;
}

// Draws extra content onto a page being redrawn (the stand-in for a PDF
// graphics context). Coordinates are those of the new page: PDF user space
// with the origin at the lower left.
class PdfCanvas {
public:
    enum class Font { Regular, Bold }; // metric-compatible with Arial / Helvetica, with Turkish glyphs
    enum class TextMode { Fill = 0, Invisible = 3 };

    void save();
    void restore();
    void concat(const QTransform& t);
    void setFillColor(const QColor& color); // alpha becomes the fill opacity
    void setStrokeColor(const QColor& color);
    void setLineWidth(double w);
    void fillRect(const QRectF& r);
    void strokeRect(const QRectF& r);
    // Draws `image` stretched into `target`. Opaque pictures are stored as
    // JPEG at `quality` (grey ones in grey), pictures of only black and
    // white pixels losslessly in one bit per pixel when that is smaller,
    // pictures with transparency losslessly with a soft mask. `interpolate`
    // asks viewers to smooth the picture when they enlarge it.
    void drawImage(const QImage& image, const QRectF& target, double quality = 0.9, bool interpolate = false);

    // Text: one run with the given text matrix (which includes the position),
    // at `size` points.
    void showText(const QString& text, Font font, double size, const QTransform& textMatrix,
                  TextMode mode = TextMode::Fill);
    // Several runs in one text object, each with its own text matrix, which
    // holds the run's place and its size too (the font is set at 1 point).
    struct Run {
        QString text;
        QTransform matrix;
    };
    void showTexts(const QList<Run>& runs, Font font, TextMode mode = TextMode::Fill);
    static double textWidth(const QString& text, Font font, double size);
    // Whether the font has a glyph for every character of `text`.
    static bool covers(const QString& text, Font font);
    static double ascender(Font font);  // per point of size
    static double descender(Font font); // per point of size, negative
    // `text` in lines no wider than `width` at `size`: line breaks kept,
    // words wrapped at blanks, a word wider than a line broken between its
    // characters.
    static QStringList wrapText(const QString& text, Font font, double size, double width);

    // Appends raw content-stream operators.
    void raw(const QByteArray& ops);

    // --- for the layer's own use ---
    PdfCanvas(pdf_document* doc, mu::Store* store);
    ~PdfCanvas();
    PdfCanvas(const PdfCanvas&) = delete;
    PdfCanvas& operator=(const PdfCanvas&) = delete;
    QByteArray content() const { return m_ops; }
    pdf_obj* resources();                // owned by the canvas' document
    QByteArray addXObject(pdf_obj* ref); // returns the resource name
    QByteArray addExtGState(double fillAlpha, double strokeAlpha);
    QByteArray fontName(Font font);

private:
    pdf_document* m_doc;
    mu::Store* m_store;
    QByteArray m_ops;
    pdf_obj* m_res = nullptr;
    QMap<QString, QByteArray> m_gs;
    int m_xobjects = 0;
};

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

class QPainter;

// A miniature page with grey bars for lines of text and the watermark over
// it, as the watermark options stand: the text at a fifth of its size
// (size × 0.22), heavy, in the colour with the opacity applied, turned
// across the page when diagonal, on one line and cut off at the page's
// edges. The page sits in the middle of the width it is given.
class WatermarkPreview : public QWidget {
    Q_OBJECT
public:
    struct Look {
        QString text;       // as typed
        double opacity = 0; // 0..1, times the colour's own alpha
        double size = 64;   // the text's size on the real page, points
        QColor color;
        bool diagonal = true;
        bool operator==(const Look&) const = default;
    };

    static constexpr int pageWidth = 106;
    static constexpr int pageHeight = 150;
    // The turn of a diagonal text (counter-clockwise on screen).
    static constexpr double angle = -54.7;

    explicit WatermarkPreview(QWidget* parent = nullptr);
    Look look() const { return m_look; }
    void setLook(const Look& look);

    // The page's place in the widget.
    QRectF pageRect() const;
    // The font of the text for a watermark of `size` points.
    static QFont textFont(double size);
    // Paints the page, its bars and the text into `page`.
    static void paintPage(QPainter& painter, const QRectF& page, const Look& look);
    // The page alone, pageWidth × pageHeight pixels.
    static QImage pageImage(const Look& look);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Look m_look;
};

/*
 * Supplies fixed accent colours, colours derived from a palette, and fonts sized in
 * device-independent pixels. The derived colours are computed at each call, so a caller that
 * stores one does not follow a later palette change. apply() installs the style and palette for
 * the whole application.
 */
#include "Theme.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace Theme {

QColor blue() { return QColor::fromRgbF(0.17f, 0.47f, 0.98f); }
QColor navy() { return QColor::fromRgbF(0.07f, 0.15f, 0.34f); }
QColor turquoise() { return QColor::fromRgbF(0.09f, 0.78f, 0.80f); }
QColor teal() { return QColor::fromRgbF(0.02f, 0.56f, 0.66f); }
QColor green() { return QColor::fromRgbF(0.19f, 0.78f, 0.46f); }
QColor orange() { return QColor::fromRgbF(1.0f, 0.58f, 0.19f); }
QColor red() { return QColor::fromRgbF(0.95f, 0.29f, 0.33f); }

QColor withAlpha(const QColor& c, double alpha)
{
    QColor out = c;
    out.setAlphaF(float(alpha));
    return out;
}

QColor primary(double alpha, const QPalette& palette) { return withAlpha(palette.color(QPalette::WindowText), alpha); }

// Mixes the two colours instead of using alpha, so the result is opaque: black text on a white
// window gives 0.45 in each channel.
QColor secondary(const QPalette& palette)
{
    const QColor t = palette.color(QPalette::WindowText);
    const QColor w = palette.color(QPalette::Window);
    const double a = 0.55;
    return QColor::fromRgbF(float(t.redF() * a + w.redF() * (1 - a)), float(t.greenF() * a + w.greenF() * (1 - a)),
                            float(t.blueF() * a + w.blueF() * (1 - a)));
}

void setTextColor(QWidget* w, const QColor& color)
{
    // Works on a copy of the widget's palette, so its other colour roles stay as they are.
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    w->setPalette(p);
}

namespace {
double logicalDpi()
{
    if (QScreen* s = QGuiApplication::primaryScreen())
        return s->logicalDotsPerInchY();
    return 96.0;
}
}

// At 96 DPI, 16 design points become 16 * 72 / 96 = 12 Qt points, which Qt draws as 16 pixels
// again.
void setSize(QFont& f, double points)
{
    // Qt's point sizes follow the screen's logical DPI; the design's points
    // are device-independent pixels.
    f.setPointSizeF(points * 72.0 / logicalDpi());
}

QFont font(double points, QFont::Weight weight)
{
    QFont f = QGuiApplication::font();
    setSize(f, points);
    f.setWeight(weight);
    return f;
}

void apply()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Read after setStyle, so that the colours are those of the new style.
    QPalette p = QApplication::style()->standardPalette();
    p.setColor(QPalette::Highlight, blue());
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, blue());
    QApplication::setPalette(p);
}

} // namespace Theme

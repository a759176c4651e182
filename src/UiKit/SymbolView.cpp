/*
 * Keeps a symbol's name, size, colour and weight and paints them in the middle of the widget. The
 * setters skip unchanged values and otherwise only schedule a repaint; paintEvent reads the state
 * when it runs.
 */
#include "SymbolView.h"

#include <QPainter>

SymbolView::SymbolView(const QString& symbol, int px, const QColor& color, QWidget* parent)
    : QWidget(parent), m_symbol(symbol), m_px(std::max(1, px)), m_color(color)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TranslucentBackground);
}

void SymbolView::setSymbol(const QString& symbol)
{
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    update();
}

void SymbolView::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void SymbolView::setPixelSize(int px)
{
    px = std::max(1, px);
    if (px == m_px)
        return;
    m_px = px;
    // The size hint comes from m_px, so the layout has to ask for it again.
    updateGeometry();
    update();
}

void SymbolView::setWeight(Symbol::Weight weight)
{
    if (weight == m_weight)
        return;
    m_weight = weight;
    update();
}

void SymbolView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor c = m_color.isValid() ? m_color : palette().color(QPalette::WindowText);
    // A widget smaller than m_px shrinks the symbol: 24 in a 30 × 16 widget gives a 16 square at
    // (7, 0).
    const double side = std::min({double(m_px), double(width()), double(height())});
    const QRectF box((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    Symbol::paint(p, m_symbol, box, c, m_weight);
}

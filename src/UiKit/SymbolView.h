#pragma once

#include "Symbol.h"

#include <QColor>
#include <QString>
#include <QWidget>

// One symbol as a widget, for rows that show "the symbol X in colour Y"
// beside texts and buttons (chips, job rows, banners, option rows). It is
// `px` × `px`, drawn sharp on any screen; an invalid colour draws in the
// palette's window text colour.
class SymbolView : public QWidget {
    Q_OBJECT
public:
    explicit SymbolView(const QString& symbol, int px = 16, const QColor& color = {}, QWidget* parent = nullptr);

    QString symbol() const { return m_symbol; }
    QColor color() const { return m_color; }
    int pixelSize() const { return m_px; }
    Symbol::Weight weight() const { return m_weight; }
    void setSymbol(const QString& symbol);
    void setColor(const QColor& color);
    void setPixelSize(int px);
    void setWeight(Symbol::Weight weight);

    QSize sizeHint() const override { return {m_px, m_px}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_symbol;
    int m_px;
    QColor m_color;
    Symbol::Weight m_weight = Symbol::Weight::Regular;
};

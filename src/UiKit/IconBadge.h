#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// A symbol in white on a rounded square filled with a gradient of a colour:
// the badge of tool tiles, window headers and settings rows.
class IconBadge : public QWidget {
    Q_OBJECT
public:
    IconBadge(const QString& symbol, const QColor& color, double size, QWidget* parent = nullptr);

    QString symbol() const { return m_symbol; }
    QColor color() const { return m_color; }
    double badgeSize() const { return m_size; }
    void setSymbol(const QString& symbol);
    void setColor(const QColor& color);

    // Geometry of the drawing, for tests and neighbours.
    double cornerRadius() const { return m_size * 0.28; }
    double glyphSize() const { return m_size * 0.5; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Paints a badge into `rect` (for delegates that have no widget).
    static void paint(QPainter& painter, const QRectF& rect, const QString& symbol, const QColor& color);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_symbol;
    QColor m_color;
    double m_size;
};

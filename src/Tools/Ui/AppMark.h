#pragma once

#include <QWidget>

// The application's mark: a rounded square (corner 0.26 of its side) with a
// gradient from navy at the top leading corner to blue at the bottom
// trailing one, and a white document glyph at half its side.
class AppMark : public QWidget {
    Q_OBJECT
public:
    explicit AppMark(double size, QWidget* parent = nullptr);

    double markSize() const { return m_size; }
    double cornerRadius() const { return m_size * 0.26; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static void paint(QPainter& painter, const QRectF& rect, Qt::LayoutDirection direction = Qt::LeftToRight);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double m_size;
};

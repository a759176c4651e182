#pragma once

#include <QAbstractButton>
#include <QString>

// The icon button of the document window's bars: a symbol centred in a
// frame of at least 28 × 26 with a rounded background (radius 7). Active:
// the accent fill with a white symbol; pressed: the window text at 12 %;
// otherwise no visible background. No hover effect; the whole frame takes
// clicks.
class BarButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive WRITE setActive)
public:
    explicit BarButton(const QString& symbol, QWidget* parent = nullptr);

    QString symbol() const { return m_symbol; }
    void setSymbol(const QString& symbol);
    bool isActive() const { return m_active; }
    void setActive(bool active);
    // The width given to the symbol (the frame grows with it); 0: the
    // symbol's own size.
    void setLabelWidth(int width);
    // Draws the symbol mirrored when the layout runs right to left (for
    // symbols that point at a side of the window).
    void setMirroredRightToLeft(bool mirrored);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The drawing, shared with buttons that are not BarButtons (the tools
    // menu): background and symbol of a bar button in `rect`.
    static void paintBar(QPainter& painter, const QWidget& widget, const QRectF& rect, const QString& symbol,
                         bool active, bool pressed, bool mirrored = false);

    static constexpr int minWidth = 28;
    static constexpr int minHeight = 26;
    static constexpr double radius = 7;
    // The symbol's box: 13.5-point symbols.
    static constexpr double glyphSize = 17;

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;

private:
    QString m_symbol;
    bool m_active = false;
    int m_labelWidth = 0;
    bool m_mirrorRtl = false;
};

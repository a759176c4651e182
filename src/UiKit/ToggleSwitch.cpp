/*
 * Turns a checkable QAbstractButton into a switch. The base class keeps the state and handles
 * clicks and keys; the code here sets the button up, makes its whole rectangle clickable and
 * paints it from the current state.
 */
#include "ToggleSwitch.h"

#include "Theme.h"

#include <QPainter>
#include <QPainterPath>

ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ToggleSwitch::sizeHint() const { return {38, 22}; }

bool ToggleSwitch::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double r = track.height() / 2;
    QColor fill = isChecked() ? Theme::blue() : Theme::primary(0.18, palette());
    // Scales the alpha already there, so on and off stay distinct when disabled: 0.45 and 0.18 *
    // 0.45 = 0.081.
    if (!isEnabled())
        fill = Theme::withAlpha(fill, fill.alphaF() * 0.45);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(track, r, r);

    // The knob stands at the trailing end when on, mirrored right to left.
    const bool atEnd = isChecked() != (layoutDirection() == Qt::RightToLeft);
    // At 38 × 22 the track is 36 × 20 and the knob 16 wide, standing at x = 19 at the right end
    // and x = 3 at the left.
    const double d = track.height() - 4;
    const double x = atEnd ? track.right() - 2 - d : track.left() + 2;
    const QRectF knob(x, track.top() + 2, d, d);
    p.setBrush(QColor(0, 0, 0, 40));
    // The shadow goes first; the white knob then covers all but its lower rim.
    p.drawEllipse(knob.translated(0, 0.6));
    p.setBrush(Qt::white);
    p.drawEllipse(knob);
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Theme::withAlpha(Theme::blue(), 0.5), 1.5));
        p.drawRoundedRect(track.adjusted(-0.5, -0.5, 0.5, 0.5), r, r);
    }
}

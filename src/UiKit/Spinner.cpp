/*
 * Turns a figure by stepping an angle on a timer and repainting. Showing the widget can start the
 * timer and hiding it stops it; the angle is kept, so the turn resumes where it stood. The look
 * fixes the step and interval in the constructor and picks the drawing in the paint event.
 */
#include "Spinner.h"

#include "Anim.h"
#include "Symbol.h"
#include "Theme.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {

struct Turn {
    int milliseconds; // between two steps
    int degrees;      // of one step
};

// Each step divides 360 evenly, so every turn repeats the same positions: Ring takes 15 steps or
// 600 ms, Arc 12 or 480 ms, Ticks 8 or 800 ms.
Turn turnOf(Spinner::Look look)
{
    switch (look) {
    case Spinner::Look::Ring: return {40, 24};
    case Spinner::Look::Arc: return {40, 30};
    case Spinner::Look::Ticks: break;
    }
    return {100, 45};
}

} // namespace

Spinner::Spinner(Look look, int px, QWidget* parent)
    : QWidget(parent), m_look(look), m_px(px), m_timer(new QTimer(this))
{
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_TranslucentBackground);
    const Turn turn = turnOf(look);
    m_timer->setInterval(turn.milliseconds);
    connect(m_timer, &QTimer::timeout, this, [this, turn] {
        m_angle = (m_angle + turn.degrees) % 360;
        update();
    });
}

bool Spinner::isSpinning() const { return m_timer->isActive(); }

void Spinner::showEvent(QShowEvent*)
{
    if (m_look == Look::Ring || Anim::enabled())
        m_timer->start();
}

void Spinner::hideEvent(QHideEvent*) { m_timer->stop(); }

void Spinner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    switch (m_look) {
    case Look::Ring: {
        const double w = 3.0;
        // Inset by the full pen width, so the stroke, which reaches 1.5 to either side of its
        // path, stays inside the widget.
        const QRectF r = QRectF(rect()).adjusted(w, w, -w, -w);
        p.setPen(QPen(Theme::primary(0.12, palette()), w, Qt::SolidLine, Qt::RoundCap));
        p.drawEllipse(r);
        p.setPen(QPen(Theme::primary(0.6, palette()), w, Qt::SolidLine, Qt::RoundCap));
        // Qt's angles run counter-clockwise in sixteenths of a degree.
        p.drawArc(r, -m_angle * 16, 100 * 16);
        break;
    }
    case Look::Arc: {
        const double w = 2.0;
        p.setPen(QPen(palette().color(QPalette::WindowText), w, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(rect()).adjusted(w, w, -w, -w), -m_angle * 16, 270 * 16);
        break;
    }
    case Look::Ticks: {
        const double side = std::min(width(), height());
        p.translate(width() / 2.0, height() / 2.0);
        // Positive, unlike the negated angle of the arcs: QPainter rotates clockwise, so all three
        // looks turn the same way.
        p.rotate(m_angle);
        Symbol::paint(p, QStringLiteral("progress.indicator"), QRectF(-side / 2, -side / 2, side, side),
                      palette().color(QPalette::WindowText));
        break;
    }
    }
}

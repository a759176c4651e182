/*
 * Shows that work is going on by turning a tick symbol 45 degrees every 100 ms; the show and hide
 * events start and stop the one timer, and the paint event turns its step count into an angle.
 */
#include "ActivityIndicator.h"

#include "UiKit/Anim.h"
#include "UiKit/Symbol.h"

#include <QPainter>
#include <QTimer>

ActivityIndicator::ActivityIndicator(int px, QWidget* parent) : QWidget(parent), m_px(px), m_timer(new QTimer(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TranslucentBackground);
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % 8;
        update();
    });
}

bool ActivityIndicator::isSpinning() const
{
    return m_timer->isActive();
}

void ActivityIndicator::showEvent(QShowEvent*)
{
    if (Anim::enabled())
        m_timer->start();
}

void ActivityIndicator::hideEvent(QHideEvent*)
{
    m_timer->stop();
}

void ActivityIndicator::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    p.translate(width() / 2.0, height() / 2.0);
    // The origin already sits at the widget's centre, so the symbol spins in place: step 3 gives
    // 135 degrees.
    p.rotate(45.0 * m_step);
    Symbol::paint(p, QStringLiteral("progress.indicator"), QRectF(-side / 2, -side / 2, side, side),
                  palette().color(QPalette::WindowText));
}

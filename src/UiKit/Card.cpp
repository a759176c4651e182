#include "Card.h"

#include "Theme.h"

#include <QPainter>
#include <QVBoxLayout>

Card::Card(QWidget* parent) : QFrame(parent), m_layout(new QVBoxLayout(this))
{
    m_layout->setSpacing(8);
    m_layout->setContentsMargins(12, 12, 12, 12);
    m_layout->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setFrameShape(QFrame::NoFrame);
}

void Card::addWidget(QWidget* w)
{
    m_layout->addWidget(w, 0, Qt::AlignLeading);
}

void Card::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Theme::primary(0.05, palette()));
    p.drawRoundedRect(QRectF(rect()), 12, 12);
}

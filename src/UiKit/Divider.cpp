/*
 * Draws a one-pixel line on a widget whose thickness is fixed in the constructor and whose length
 * is left to the layout.
 */
#include "Divider.h"

#include "Theme.h"

#include <QPainter>

Divider::Divider(Qt::Orientation orientation, QWidget* parent, double alpha, int inset)
    : QWidget(parent), m_orientation(orientation), m_alpha(alpha), m_inset(inset)
{
    if (orientation == Qt::Horizontal) {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
}

void Divider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The inset shortens only the length: a divider 100 wide with inset 8 fills x from 8 to 92.
    const QRect line = m_orientation == Qt::Horizontal ? rect().adjusted(m_inset, 0, -m_inset, 0)
                                                       : rect().adjusted(0, m_inset, 0, -m_inset);
    p.fillRect(line, Theme::primary(m_alpha, palette()));
}

#include "Card.h"

#include "Theme.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Whether `w` makes use of more width than it asks for.
bool usesWidth(const QWidget* w)
{
    if (w->hasHeightForWidth())
        return true;
    const QSizePolicy sp = w->sizePolicy();
    if (sp.horizontalPolicy() & QSizePolicy::ExpandFlag)
        return true;
    return w->layout() && (sp.horizontalPolicy() & QSizePolicy::GrowFlag) &&
           (w->layout()->expandingDirections() & Qt::Horizontal);
}

} // namespace

Card::Card(QWidget* parent) : QFrame(parent), m_layout(new QVBoxLayout(this))
{
    m_layout->setSpacing(8);
    m_layout->setContentsMargins(12, 12, 12, 12);
    // Only a vertical alignment: a horizontal one would shrink the whole
    // content to its preferred width, and a wrapping text would then wrap
    // far inside the card's edge.
    m_layout->setAlignment(Qt::AlignTop);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setFrameShape(QFrame::NoFrame);
}

void Card::addWidget(QWidget* w)
{
    m_layout->addWidget(w, 0, usesWidth(w) ? Qt::Alignment() : Qt::Alignment(Qt::AlignLeading));
    m_added.append(w);
}

// A child may start or stop wrapping after it was added (QLabel::setWordWrap):
// its alignment follows.
void Card::alignItems()
{
    m_added.removeAll(nullptr);
    for (const QPointer<QWidget>& w : std::as_const(m_added)) {
        const Qt::Alignment want = usesWidth(w) ? Qt::Alignment() : Qt::Alignment(Qt::AlignLeading);
        const int i = m_layout->indexOf(w.data());
        if (i >= 0 && m_layout->itemAt(i)->alignment() != want)
            m_layout->setAlignment(w.data(), want);
    }
}

bool Card::event(QEvent* e)
{
    if (e->type() == QEvent::LayoutRequest)
        alignItems();
    return QFrame::event(e);
}

void Card::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Theme::primary(0.05, palette()));
    p.drawRoundedRect(QRectF(rect()), 12, 12);
}

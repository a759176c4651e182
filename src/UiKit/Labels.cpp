/*
 * Two labels that place their text by the widget's layout direction, not the text's own. The first
 * cuts its text to the current width at each repaint and draws it itself; its setters ask for a
 * new layout only where a size hint depends on the value. The second leaves drawing to QLabel and
 * keeps the alignment in step with the direction.
 */
#include "Labels.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QTextOption>

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QWidget(parent), m_text(text)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

void ElidedLabel::setElideMode(Qt::TextElideMode mode)
{
    m_mode = mode;
    update();
}

void ElidedLabel::setShortest(const QString& shortest)
{
    m_shortest = shortest;
    updateGeometry();
}

void ElidedLabel::setAlignment(Qt::Alignment alignment)
{
    // Drops vertical flags, since painting adds its own vertical centring.
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void ElidedLabel::setColor(const QColor& color)
{
    m_color = color;
    update();
}

QString ElidedLabel::shownText() const { return fontMetrics().elidedText(m_text, m_mode, width()); }

QSize ElidedLabel::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    return {fm.horizontalAdvance(m_text) + 1, fm.height()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    // A 30-pixel text with a 40-pixel shortest form asks for 31, so a short text claims no spare
    // room.
    return {std::min(fm.horizontalAdvance(m_text) + 1, fm.horizontalAdvance(m_shortest)), fm.height()};
}

void ElidedLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(m_color.isValid() ? m_color : palette().color(QPalette::WindowText));
    // Resolves leading or trailing to an absolute side from the widget's direction; otherwise the
    // text direction set below would decide the side.
    QTextOption option(QStyle::visualAlignment(layoutDirection(), m_alignment | Qt::AlignVCenter));
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(m_text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    p.drawText(QRectF(rect()), shownText(), option);
}

LeadingLabel::LeadingLabel(const QString& text, QWidget* parent, bool wrap) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(wrap);
    align();
}

void LeadingLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        align();
    QLabel::changeEvent(event);
}

void LeadingLabel::align()
{
    const Qt::Alignment side = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    // AlignAbsolute stops QLabel from mirroring the side again. The vertical part reads the wrap
    // setting, so the constructor sets that before it calls this.
    setAlignment(side | Qt::AlignAbsolute | (wordWrap() ? Qt::AlignTop : Qt::AlignVCenter));
}

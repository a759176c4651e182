/*
 * Two text widgets for narrow rows. The first paints its string itself and cuts it to the current
 * width at each paint, so it keeps the full text and a resize needs no extra call; its setters
 * store a value and ask for a repaint. The second is a plain-text QLabel that works out its side
 * from the layout direction, once when built and again when that direction changes.
 */
#include "FileNameLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QTextOption>

FileNameLabel::FileNameLabel(const QString& text, QWidget* parent) : QWidget(parent), m_text(text)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void FileNameLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

void FileNameLabel::setElideMode(Qt::TextElideMode mode)
{
    m_mode = mode;
    update();
}

void FileNameLabel::setAlignment(Qt::Alignment alignment)
{
    // Only the horizontal part is kept, since paintEvent adds its own vertical centring.
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void FileNameLabel::setColor(const QColor& color)
{
    m_color = color;
    update();
}

QString FileNameLabel::shownText() const
{
    return fontMetrics().elidedText(m_text, m_mode, width());
}

QSize FileNameLabel::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    return {fm.horizontalAdvance(m_text) + 1, fm.height()};
}

QSize FileNameLabel::minimumSizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    // A short name asks for no more than itself: with a text of 30 and a probe string of 36 the
    // minimum is 31.
    return {std::min(fm.horizontalAdvance(m_text) + 1, fm.horizontalAdvance(QStringLiteral("W…W"))), fm.height()};
}

void FileNameLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

void FileNameLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(m_color.isValid() ? m_color : palette().color(QPalette::WindowText));
    // visualAlignment turns leading or trailing into an absolute side by the widget's direction,
    // so the text direction set below cannot flip it.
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
    // Without AlignAbsolute Qt would mirror the side a second time in a right-to-left layout.
    setAlignment(side | Qt::AlignAbsolute | (wordWrap() ? Qt::AlignTop : Qt::AlignVCenter));
}

#include "Chip.h"

#include "Symbol.h"
#include "Theme.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace ChipParts {

// --- WrapText ---

WrapText::WrapText(QWidget* parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrapText::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

int WrapText::flags() const
{
    return int(Qt::TextWordWrap | QStyle::visualAlignment(layoutDirection(), Qt::AlignLeading | Qt::AlignVCenter));
}

QSize WrapText::sizeHint() const
{
    const QRect r = fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), flags(), m_text);
    return {r.width() + 1, std::max(r.height(), fontMetrics().height())};
}

QSize WrapText::minimumSizeHint() const
{
    // Narrow enough to wrap in a small window; one line high.
    return {std::min(sizeHint().width(), 60), fontMetrics().height()};
}

int WrapText::heightForWidth(int width) const
{
    const QRect r = fontMetrics().boundingRect(QRect(0, 0, std::max(width, 1), 100000), flags(), m_text);
    return std::max(r.height(), fontMetrics().height());
}

void WrapText::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    // Drawn as plain text: messages may quote file names.
    p.drawText(rect(), flags(), m_text);
}

// --- ChipButton ---

ChipButton::ChipButton(const QString& text, const QString& symbol, bool destructive, QWidget* parent)
    : QPushButton(symbol.isEmpty() ? text : QString(), parent), m_symbol(symbol), m_destructive(destructive)
{
    setAutoDefault(false);
    setDefault(false);
    // Never takes the keyboard focus from the canvas (its keys edit the
    // selected annotation).
    setFocusPolicy(Qt::NoFocus);
    setFont(Theme::font(11));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (!symbol.isEmpty()) {
        setToolTip(text);
        setAccessibleName(text);
    }
}

QSize ChipButton::sizeHint() const
{
    if (!m_symbol.isEmpty())
        return {26, 20};
    return {std::max(fontMetrics().horizontalAdvance(text()) + 2 * 8, 36), 20};
}

void ChipButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(r, 5, 5);
    p.fillPath(shape, palette().color(QPalette::Base));
    if (isDown())
        p.fillPath(shape, Theme::primary(0.12, palette()));
    p.setPen(QPen(Theme::primary(0.18, palette()), 1.0));
    p.drawPath(shape);
    QColor ink = m_destructive ? Theme::red() : palette().color(QPalette::ButtonText);
    if (!isEnabled())
        ink = Theme::primary(0.3, palette());
    if (!m_symbol.isEmpty()) {
        const double g = 13;
        Symbol::paint(p, m_symbol, QRectF(r.center().x() - g / 2, r.center().y() - g / 2, g, g), ink,
                      Symbol::Weight::Medium);
        return;
    }
    p.setPen(ink);
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

} // namespace ChipParts

using namespace ChipParts;

// --- ChipShadow ---

namespace ChipParts {

ChipShadow::ChipShadow(Chip& chip, const Shadow::Style& style)
    : QWidget(chip.parentWidget()), m_chip(chip), m_style(style)
{
    setObjectName(chip.objectName() + QStringLiteral("Shadow"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    // The blurred picture reaches twice the radius past its shape, which
    // sits `offset` away from the capsule.
    const double blur = style.radius * 2;
    const int dx = int(std::ceil(blur + std::abs(style.offset.x())));
    m_reach = QMargins(dx, int(std::ceil(std::max(0.0, blur - style.offset.y()))), dx,
                       int(std::ceil(blur + std::max(0.0, style.offset.y()))));
    m_fade = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(m_fade);
    connect(chip.fade(), &QGraphicsOpacityEffect::opacityChanged, this, [this](qreal o) { m_fade->setOpacity(o); });
    follow();
}

void ChipShadow::follow()
{
    if (parentWidget() != m_chip.parentWidget())
        setParent(m_chip.parentWidget());
    setGeometry(m_chip.geometry().marginsAdded(m_reach));
    m_fade->setOpacity(m_chip.fade()->opacity());
    // Shown exactly while its chip is not hidden (also before the window
    // itself shows).
    setVisible(!m_chip.isHidden() && m_chip.parentWidget());
    stackUnder(&m_chip);
    update();
}

void ChipShadow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    Shadow::paint(p, QRectF(rect().marginsRemoved(m_reach)), m_chip.cornerRadius(), m_style);
}

} // namespace ChipParts

// --- Chip ---

Chip::Chip(std::optional<Shadow::Style> shadow, int padH, int padV, QWidget* parent)
    : QWidget(parent), m_shadowStyle(shadow)
{
    m_row = new QHBoxLayout(this);
    m_row->setSpacing(8);
    m_row->setContentsMargins(padH, padV, padH, padV);
    m_row->setSizeConstraint(QLayout::SetNoConstraint);
    m_fade = new QGraphicsOpacityEffect(this);
    m_fade->setOpacity(1.0);
    setGraphicsEffect(m_fade);
    setAttribute(Qt::WA_TranslucentBackground);
    makeShadow();
}

Chip::~Chip() { delete m_shadow.data(); }

QWidget* Chip::shadow() const { return m_shadow; }

void Chip::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (m_shadow)
        m_shadow->follow();
}

void Chip::makeShadow()
{
    if (m_shadowStyle && !m_shadow && parentWidget())
        m_shadow = new ChipShadow(*this, *m_shadowStyle);
}

bool Chip::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::ParentChange: makeShadow(); [[fallthrough]];
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ZOrderChange:
        if (m_shadow)
            m_shadow->follow();
        break;
    default: break;
    }
    return handled;
}

QSize Chip::sizeForWidth(int maxWidth) const
{
    const QSize hint = m_row->sizeHint();
    const int least = m_row->minimumSize().width();
    const int w = std::max(std::min(hint.width(), maxWidth), least);
    const int h = m_row->hasHeightForWidth() ? m_row->heightForWidth(w) : hint.height();
    return {w, std::max(h, hint.height())};
}

double Chip::cornerRadius() const { return std::min(height(), m_row->sizeHint().height()) / 2.0; }

void Chip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double radius = cornerRadius();
    // A light, slightly see-through material with a hairline edge.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.4, 0.4, -0.4, -0.4), radius, radius);
    p.fillPath(shape, Theme::withAlpha(palette().color(QPalette::Window).lighter(104), 0.975));
    p.setPen(QPen(Theme::primary(0.10, palette()), 0.8));
    p.drawPath(shape);
}

// --- Toast ---

Toast::Toast(QWidget* parent) : Chip(Shadow::Style{0.15, 6, {0, 2}}, 14, 8, parent)
{
    setObjectName(QStringLiteral("toast"));
    m_text = new WrapText(this);
    m_text->setObjectName(QStringLiteral("toastText"));
    m_text->setFont(Theme::font(12.5, QFont::Medium));
    row()->addWidget(m_text, 1);
}

QString Toast::text() const { return m_text->text(); }

void Toast::setText(const QString& text) { m_text->setText(text); }

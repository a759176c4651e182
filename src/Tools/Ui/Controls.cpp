/*
 * Builds the option controls and keeps showing a value apart from the user changing it. User input
 * leaves through signals, while the setters either block the control's signals or go through calls
 * that the connected signal does not report, so a window can refresh its controls without hearing
 * its own changes back. The factory functions return widgets owned by the parent they are given.
 * Segmented and Slider translate between a Qt control's integer state and the value the window
 * works with; LevelRow and ColorWell only show their state and leave its change to whoever handles
 * the click.
 */
#include "Controls.h"

#include "UiKit/SymbolView.h"
#include "UiKit/Theme.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace ToolControls {

// --- Text ---

Text::Text(const QString& text, double points, QWidget* parent) : LeadingLabel(text, parent, false)
{
    setFont(Theme::font(points));
}

QLabel* wrapping(const QString& text, double points, QWidget* parent)
{
    auto* label = new LeadingLabel(text, parent, true);
    label->setFont(Theme::font(points));
    return label;
}

// --- option helpers ---

QLabel* note(const QString& text, QWidget* parent, double points)
{
    QLabel* t = wrapping(text, points, parent);
    Theme::setTextColor(t, Theme::secondary());
    return t;
}

QLineEdit* field(const QString& placeholder, QWidget* parent, bool secure)
{
    auto* f = new QLineEdit(parent);
    f->setPlaceholderText(placeholder);
    f->setFont(Theme::font(13));
    f->setMinimumHeight(26);
    // Files dropped anywhere on the window join its sources, also over a field.
    f->setAcceptDrops(false);
    if (secure) {
        // A password field offers neither copying nor cutting.
        f->setEchoMode(QLineEdit::Password);
        // Qt's password mode already ignores the copy and cut shortcuts; this takes away the menu
        // as well. Pasting with the keyboard still works.
        f->setContextMenuPolicy(Qt::NoContextMenu);
    }
    return f;
}

QCheckBox* toggle(const QString& title, QWidget* parent)
{
    auto* c = new QCheckBox(title, parent);
    c->setFont(Theme::font(13));
    return c;
}

QWidget* labelled(const QString& title, QWidget* control, QWidget* parent, bool stretch)
{
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(10);
    auto* label = new Text(title, 13, row);
    label->setObjectName(QStringLiteral("label"));
    h->addWidget(label);
    // The row becomes the control's owner, so a control made with another parent is deleted with
    // the row from here on.
    control->setParent(row);
    h->addWidget(control, stretch ? 1 : 0);
    // Without stretch the spare width goes behind the control, which keeps it next to its title.
    if (!stretch)
        h->addStretch(1);
    return row;
}

QWidget* addNamed(QVBoxLayout* column, QWidget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    column->addWidget(widget);
    return widget;
}

void setChecked(QAbstractButton* button, bool on)
{
    // A null button is accepted. The blocker silences every listener of the button, not just one,
    // for the length of the call.
    if (button && button->isChecked() != on) {
        const QSignalBlocker block(button);
        button->setChecked(on);
    }
}

void setText(QLineEdit* field, const QString& text)
{
    // Leaving an equal text alone matters while the user types: QLineEdit::setText would move the
    // cursor to the end and drop the selection and the undo history.
    if (field && field->text() != text) {
        const QSignalBlocker block(field);
        field->setText(text);
    }
}

// --- Segmented ---

Segmented::Segmented(const QStringList& titles, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_group.setExclusive(true);
    for (int i = 0; i < titles.size(); ++i) {
        auto* b = new QToolButton(this);
        b->setText(titles[i]);
        b->setCheckable(true);
        b->setAutoRaise(false);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setFont(Theme::font(12));
        b->setMinimumHeight(24);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The id is the position in `titles`, so value(), setValue() and changed() all speak of
        // the same index.
        m_group.addButton(b, i);
        row->addWidget(b);
    }
    row->addStretch(1);
    // An exclusive group starts with nothing chosen, so the first segment is checked here. With no
    // titles there is no button 0, and value() stays at -1.
    if (!titles.isEmpty())
        m_group.button(0)->setChecked(true);
    restyle();
    // idClicked comes from clicks and not from setChecked(), which is why setValue() stays silent
    // without a signal blocker.
    connect(&m_group, &QButtonGroup::idClicked, this, [this](int id) { emit changed(id); });
}

void Segmented::restyle()
{
    // Joined segments, the chosen one in the accent colour; the outer
    // corners rounded on the side each end stands on.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QString lead = rtl ? QStringLiteral("right") : QStringLiteral("left");
    const QString trail = rtl ? QStringLiteral("left") : QStringLiteral("right");
    const QList<QAbstractButton*> buttons = m_group.buttons();
    for (int i = 0; i < buttons.size(); ++i) {
        // Three segments get "lead", "" and "trail"; a single one is both ends and gets
        // "leadtrail", which both corner rules match.
        QString edge = i == 0 ? QStringLiteral("lead") : QString();
        if (i == buttons.size() - 1)
            edge += QStringLiteral("trail");
        // Set before the style sheet is applied, because its selectors read this property.
        buttons[i]->setProperty("edge", edge);
    }
    setStyleSheet(
        QStringLiteral("QToolButton { border: 1px solid palette(mid); background: palette(button); padding: 2px 12px; }"
                       "QToolButton:checked { background: %1; color: white; border-color: %1; }"
                       "QToolButton[edge=\"lead\"], QToolButton[edge=\"leadtrail\"] {"
                       " border-top-%2-radius: 5px; border-bottom-%2-radius: 5px; }"
                       "QToolButton[edge=\"trail\"], QToolButton[edge=\"leadtrail\"] {"
                       " border-top-%3-radius: 5px; border-bottom-%3-radius: 5px; }")
            .arg(Theme::blue().name(), lead, trail));
}

void Segmented::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Restyling on this event alone avoids a loop: setStyleSheet() sends a style change to this
    // same handler.
    if (event->type() == QEvent::LayoutDirectionChange)
        restyle();
}

int Segmented::value() const { return m_group.checkedId(); }

void Segmented::setValue(int value)
{
    // An index without a button leaves the current choice as it is.
    if (QAbstractButton* b = m_group.button(value))
        b->setChecked(true);
}

// --- Slider ---

Slider::Slider(double minimum, double maximum, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), m_min(minimum), m_max(maximum)
{
    setRange(0, steps);
    // An arrow key moves by 1% of the range and a page step by 10%.
    setSingleStep(10);
    setPageStep(100);
    connect(this, &QSlider::valueChanged, this, [this] { emit moved(number()); });
}

double Slider::number() const
{
    // Maps the integer position linearly onto the range: 250 over [0, 2] gives 0.5. The end
    // positions return the stored bounds themselves, so floating-point rounding cannot miss them.
    const int v = value();
    if (v <= 0)
        return m_min;
    if (v >= steps)
        return m_max;
    return m_min + (m_max - m_min) * double(v) / steps;
}

void Slider::setNumber(double value)
{
    // An empty or reversed range would divide by zero or turn the scale round; it puts the handle
    // at the start instead.
    const double f = m_max > m_min ? (value - m_min) / (m_max - m_min) : 0;
    // Clamped before scaling: over [0, 2], 0.5 lands on 250 and 3 lands on 1000.
    const int pos = int(std::lround(std::clamp(f, 0.0, 1.0) * steps));
    // Silences valueChanged, and with it the connection that emits moved().
    const QSignalBlocker block(this);
    setValue(pos);
}

// --- LevelRow ---

LevelRow::LevelRow(const QString& title, const QString& detail, QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    // The row never paints this text, since paintEvent() is its own; the label made below shows
    // the title.
    setText(title);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(8);
    m_mark = new SymbolView(QStringLiteral("circle"), 16, Theme::secondary(), this);
    row->addWidget(m_mark, 0, Qt::AlignVCenter);
    auto* name = new Text(title, 12.5, this);
    name->setFont(Theme::font(12.5, QFont::DemiBold));
    // A fixed width keeps the title whole and leaves the wrapping to the explanation.
    name->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row->addWidget(name, 0, Qt::AlignVCenter);
    QLabel* explanation = wrapping(detail, 11.5, this);
    Theme::setTextColor(explanation, Theme::secondary());
    row->addWidget(explanation, 1, Qt::AlignVCenter);
}

void LevelRow::setCurrent(bool current)
{
    // Changes the look of this row alone. The rows do not know each other, so the caller must also
    // clear the one chosen before.
    m_current = current;
    m_mark->setSymbol(current ? QStringLiteral("largecircle.fill.circle") : QStringLiteral("circle"));
    m_mark->setColor(current ? Theme::blue() : Theme::secondary());
}

void LevelRow::paintEvent(QPaintEvent*)
{
    // The children draw the row; only keyboard focus is shown here.
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Theme::withAlpha(Theme::blue(), 0.6), 1.5));
    p.setBrush(Qt::NoBrush);
    // The inset is half the pen's width, which keeps the whole outline inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 5, 5);
}

// --- ColorWell ---

ColorWell::ColorWell(QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void ColorWell::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void ColorWell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inward puts the one-pixel outline on pixel centres, so it is drawn sharp.
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(Theme::primary(hasFocus() ? 0.5 : 0.25, palette()), 1));
    p.setBrush(palette().color(QPalette::Button));
    p.drawRoundedRect(outer, 5, 5);
    const QRectF inner = outer.adjusted(4, 4, -4, -4);
    QPainterPath clip;
    clip.addRoundedRect(inner, 3, 3);
    p.save();
    p.setClipPath(clip);
    // A chequer under the colour shows how transparent it is.
    p.fillRect(inner, Qt::white);
    const int cell = 4;
    // Cells that run past the edge are trimmed by the clip. At the hinted 44 by 24 the inner box
    // is 35 by 15, which takes 9 columns and 4 rows.
    for (int y = 0; y * cell < inner.height(); ++y)
        for (int x = 0; x * cell < inner.width(); ++x)
            if ((x + y) % 2)
                p.fillRect(QRectF(inner.left() + x * cell, inner.top() + y * cell, cell, cell), QColor(204, 204, 204));
    p.fillRect(inner, m_color);
    p.restore();
}

QAbstractButton* smallButton(const QString& title, QWidget* parent)
{
    auto* b = new QPushButton(title, parent);
    b->setFont(Theme::font(11.5));
    // Room on both sides of the title.
    b->setMinimumWidth(QFontMetrics(b->font()).horizontalAdvance(title) + 24);
    // In a dialog, Qt makes push buttons auto-default, and Return could then press this one.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QString shortFolder(const QString& folder)
{
    // Both paths are cleaned first, so that a trailing slash or a ".." does not spoil the text
    // comparison.
    const QString clean = QDir::cleanPath(folder);
    const QString home = QDir::cleanPath(QDir::homePath());
    // With "/" as the home folder the root itself would be shown as "~".
    if (home.isEmpty() || home == QLatin1String("/"))
        return clean;
    if (clean == home)
        return QStringLiteral("~");
    if (clean.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + clean.mid(home.size());
    return clean;
}

} // namespace ToolControls

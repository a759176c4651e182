#pragma once

#include "UiKit/Labels.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QColor>
#include <QLabel>
#include <QSlider>
#include <QString>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QToolButton;
class QVBoxLayout;
class SymbolView;

// The small controls of the tool window's options.
namespace ToolControls {

// One line of the window's text, in `points`, at the leading edge of its
// line in either direction.
class Text : public LeadingLabel {
    Q_OBJECT
public:
    Text(const QString& text, double points, QWidget* parent = nullptr);
};

// A text that wraps onto as many lines as it needs, in `points`.
QLabel* wrapping(const QString& text, double points, QWidget* parent);

// A row of buttons of which one is chosen: values 0..n-1.
class Segmented : public QWidget {
    Q_OBJECT
public:
    Segmented(const QStringList& titles, QWidget* parent = nullptr);
    int value() const;
    // Chooses without emitting changed().
    void setValue(int value);
    QAbstractButton* button(int index) const { return m_group.button(index); }
    int count() const { return int(m_group.buttons().size()); }

signals:
    void changed(int value);

protected:
    void changeEvent(QEvent* event) override;

private:
    void restyle();
    QButtonGroup m_group;
};

// A continuous slider over [minimum, maximum]: 1001 steps, the two ends
// landing exactly on the bounds.
class Slider : public QSlider {
    Q_OBJECT
public:
    Slider(double minimum, double maximum, QWidget* parent = nullptr);
    double minimumValue() const { return m_min; }
    double maximumValue() const { return m_max; }
    double number() const;
    // Sets the position nearest to `value` (clamped), without emitting moved().
    void setNumber(double value);
    static constexpr int steps = 1000;

signals:
    void moved(double value);

private:
    double m_min, m_max;
};

// One compression level: a round mark (filled while it is the chosen
// level), the level's title and its explanation; the whole row is the
// button.
class LevelRow : public QAbstractButton {
    Q_OBJECT
public:
    LevelRow(const QString& title, const QString& detail, QWidget* parent = nullptr);
    void setCurrent(bool current);
    bool isCurrent() const { return m_current; }
    SymbolView* mark() const { return m_mark; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    SymbolView* m_mark;
    bool m_current = false;
};

// A colour well: the colour (its opacity shown over a chequer) in a rounded
// frame; a click asks for a new one.
class ColorWell : public QAbstractButton {
    Q_OBJECT
public:
    explicit ColorWell(QWidget* parent = nullptr);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QSize sizeHint() const override { return {44, 24}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_color;
};

// An explanation under the options: wrapping, in the secondary colour.
QLabel* note(const QString& text, QWidget* parent, double points = 11);

// A one-line field with `placeholder`. Files dropped on it go to the
// window. A `secure` field hides its text and offers neither copying nor
// cutting.
QLineEdit* field(const QString& placeholder, QWidget* parent, bool secure = false);

// A switch with its title.
QCheckBox* toggle(const QString& title, QWidget* parent);

// A titled row: the title (named "label"), then the control, which takes
// the rest of the row when `stretch` is set.
QWidget* labelled(const QString& title, QWidget* control, QWidget* parent, bool stretch = false);

// Puts `widget`, named `name`, at the end of `column`; returns it.
QWidget* addNamed(QVBoxLayout* column, QWidget* widget, const char* name);

// Show a value without emitting the control's change signals.
void setChecked(QAbstractButton* button, bool on);
void setText(QLineEdit* field, const QString& text);

// A push button in the small size of secondary controls.
QAbstractButton* smallButton(const QString& title, QWidget* parent);

// A folder as shown to the user: the home folder and what lies below it
// begin with "~"; a neighbour such as "/home/ada2" of "/home/ada" does not.
QString shortFolder(const QString& folder);

} // namespace ToolControls

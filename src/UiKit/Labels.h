#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>

// One line of plain text (a file name, a title, a folder), shortened with
// "…" (in the middle by default) when it does not fit: QLabel never
// elides. It sits at the leading edge of its space in either direction; its
// own direction follows the text, so a Latin file name reads left to right,
// with its "…" where the cut is, inside a right-to-left window.
class ElidedLabel : public QWidget {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text = {}, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    Qt::TextElideMode elideMode() const { return m_mode; }
    void setElideMode(Qt::TextElideMode mode);
    // The narrowest the label asks to be: the width of `shortest` (by
    // default "W…W"), or of the whole text where that is narrower.
    void setShortest(const QString& shortest);
    // Where the text stands in a wider space: Qt::AlignLeading (the
    // default) or Qt::AlignTrailing, mirrored right to left.
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return m_alignment; }
    // The colour of the text; an invalid colour uses the palette's text.
    void setColor(const QColor& color);
    QColor color() const { return m_color; }

    // The text as it is drawn at the current width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_text;
    QString m_shortest = QStringLiteral("W…W");
    Qt::TextElideMode m_mode = Qt::ElideMiddle;
    Qt::Alignment m_alignment = Qt::AlignLeading;
    QColor m_color;
};

// Plain text that starts at the leading edge in either direction: a Latin
// text in a right-to-left window stands at the right, as the rest of the
// window's content does (a label would otherwise follow its text's own
// direction; a right-to-left mark instead would move a closing full stop
// to the front). It wraps onto as many lines as it needs unless told not
// to.
class LeadingLabel : public QLabel {
    Q_OBJECT
public:
    explicit LeadingLabel(const QString& text = {}, QWidget* parent = nullptr, bool wrap = true);

protected:
    void changeEvent(QEvent* event) override;

private:
    void align();
};

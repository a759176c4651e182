#pragma once

#include "UiKit/Shadow.h"

#include <QMargins>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <optional>

class QGraphicsOpacityEffect;
class QHBoxLayout;

namespace ChipParts {

// A text that wraps inside the width it is given (no line limit); its
// natural width is that of its longest line.
class WrapText : public QWidget {
    Q_OBJECT
public:
    explicit WrapText(QWidget* parent = nullptr);
    QString text() const { return m_text; }
    void setText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int flags() const;
    QString m_text;
};

// The small push button of the chips: a title or a symbol on a light
// rounded bezel; destructive ones draw in red.
class ChipButton : public QPushButton {
    Q_OBJECT
public:
    // With a symbol the button shows only it (and `text` is its tooltip).
    ChipButton(const QString& text, const QString& symbol = {}, bool destructive = false, QWidget* parent = nullptr);
    QString symbol() const { return m_symbol; }
    bool isDestructive() const { return m_destructive; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_symbol;
    bool m_destructive;
};

} // namespace ChipParts

class Chip;

namespace ChipParts {

// The shadow of a chip: a sibling just below it that lets every click
// through to whatever lies beneath (the page canvas), moving, showing and
// fading with its chip.
class ChipShadow : public QWidget {
    Q_OBJECT
public:
    ChipShadow(Chip& chip, const Shadow::Style& style);
    // How far it reaches past the chip on each side.
    QMargins reach() const { return m_reach; }
    void follow();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Chip& m_chip;
    Shadow::Style m_style;
    QMargins m_reach;
    QGraphicsOpacityEffect* m_fade;
};

} // namespace ChipParts

// A floating capsule over a window's content (the page canvas): a row of
// items inside its own padding, on a light translucent capsule, with an
// optional painted shadow (a sibling widget, so that the shadow takes no
// clicks). The widget is the
// capsule; its one graphics effect is the opacity used for fading.
class Chip : public QWidget {
    Q_OBJECT
public:
    ~Chip() override;
    // The chip's size when it may be at most `maxWidth` wide (texts wrap
    // to fit).
    QSize sizeForWidth(int maxWidth) const;
    QGraphicsOpacityEffect* fade() const { return m_fade; }
    // The corner radius for the current height: half the height of a
    // one-line chip, so a wrapped text never runs out of the shape.
    double cornerRadius() const;
    // The shadow beneath the chip; nullptr for a chip without one.
    QWidget* shadow() const;
    void setVisible(bool visible) override;

protected:
    Chip(std::optional<Shadow::Style> shadow, int padH, int padV, QWidget* parent);
    QHBoxLayout* row() const { return m_row; }
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;

private:
    void makeShadow();

    std::optional<Shadow::Style> m_shadowStyle;
    QPointer<ChipParts::ChipShadow> m_shadow;
    QHBoxLayout* m_row;
    QGraphicsOpacityEffect* m_fade;
};

// A short message over a window: the document's own, a tool window's.
class Toast : public Chip {
    Q_OBJECT
public:
    explicit Toast(QWidget* parent = nullptr);
    QString text() const;
    void setText(const QString& text);

private:
    ChipParts::WrapText* m_text;
};

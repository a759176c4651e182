#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>

class QVBoxLayout;

// A rounded panel (radius 12, the window text at 5 %) that stacks its
// content 8 apart inside a 12-point padding and fills its column's width.
// Content stays at the top when the card is taller than it.
class Card : public QFrame {
    Q_OBJECT
public:
    explicit Card(QWidget* parent = nullptr);
    QVBoxLayout* content() const { return m_layout; }
    // Adds `w` at the bottom. What can use the width (a wrapping text, a
    // field, a row with room to grow) gets the card's whole width; anything
    // else keeps its own width at the leading edge.
    void addWidget(QWidget* w);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    void alignItems();

    QVBoxLayout* m_layout;
    QList<QPointer<QWidget>> m_added;
};

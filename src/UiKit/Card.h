#pragma once

#include <QFrame>

class QVBoxLayout;

// A rounded panel (radius 12, the window text at 5 %) that stacks its
// content 8 apart inside a 12-point padding and fills its column's width.
class Card : public QFrame {
    Q_OBJECT
public:
    explicit Card(QWidget* parent = nullptr);
    QVBoxLayout* content() const { return m_layout; }
    void addWidget(QWidget* w);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QVBoxLayout* m_layout;
};

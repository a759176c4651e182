#pragma once

#include <QWidget>

// A hairline separator one point across, filled with the window text at
// `alpha` and kept `inset` points clear of both of its ends (so that a line
// inside a rounded panel stays off its corners).
class Divider : public QWidget {
    Q_OBJECT
public:
    explicit Divider(Qt::Orientation orientation, QWidget* parent = nullptr, double alpha = 0.14, int inset = 0);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Qt::Orientation m_orientation;
    double m_alpha;
    int m_inset;
};

#pragma once

#include <QWidget>

// A plain rounded panel: the window text at `tint` fills the whole widget,
// with corners of `radius` points. Its children stand on it.
class Tray : public QWidget {
    Q_OBJECT
public:
    Tray(double radius, double tint, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double m_radius;
    double m_tint;
};

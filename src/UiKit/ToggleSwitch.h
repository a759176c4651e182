#pragma once

#include <QAbstractButton>

// An on/off switch: a rounded track with a round knob, the accent colour
// when on. Checkable; toggled() reports a change, whether by click, key or
// setChecked().
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToggleSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    bool hitButton(const QPoint& pos) const override;
};

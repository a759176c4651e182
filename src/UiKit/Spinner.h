#pragma once

#include <QWidget>

class QTimer;

// The indeterminate progress sign: a figure turning on a timer while the
// widget is shown, in one of three looks.
class Spinner : public QWidget {
    Q_OBJECT
public:
    enum class Look {
        // An arc of 100° going round a faint ring, three points thick. It
        // turns even when animations are switched off: it is what says a
        // held window is still at work.
        Ring,
        // A three-quarter arc two points thick in the text colour.
        Arc,
        // The eight ticks of "progress.indicator" turning one step at a
        // time.
        Ticks,
    };

    // A square of `px` pixels. Arc and Ticks stay still when animations
    // are switched off.
    explicit Spinner(Look look, int px, QWidget* parent = nullptr);

    Look look() const { return m_look; }
    bool isSpinning() const;
    QSize sizeHint() const override { return {m_px, m_px}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    Look m_look;
    int m_px;
    QTimer* m_timer;
    int m_angle = 0;
};

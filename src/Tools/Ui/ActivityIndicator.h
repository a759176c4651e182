#pragma once

#include <QWidget>

class QTimer;

// A small indeterminate spinner: the eight ticks of "progress.indicator"
// turning one step at a time while the widget is shown. Still when
// animations are switched off.
class ActivityIndicator : public QWidget {
    Q_OBJECT
public:
    explicit ActivityIndicator(int px = 16, QWidget* parent = nullptr);

    bool isSpinning() const;
    QSize sizeHint() const override { return {m_px, m_px}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    int m_px;
    int m_step = 0;
    QTimer* m_timer;
};

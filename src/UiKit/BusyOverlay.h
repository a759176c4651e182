#pragma once

#include "Spinner.h"

#include <QWidget>

#include <optional>

class QLabel;
class QProgressBar;

// Dims what lies beneath (the page canvas) while a long operation runs and
// takes every pointer event meant for it; a card in the middle shows a spinner or a progress
// bar and what is being done.
class BusyOverlay : public QWidget {
    Q_OBJECT
public:
    explicit BusyOverlay(QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const;
    // None: indeterminate (the spinner); else 0..1 on the bar.
    void setProgress(std::optional<double> progress);

    QProgressBar* progressBar() const { return m_bar; }
    Spinner* spinner() const { return m_spinner; }
    QWidget* card() const { return m_card; }

    static constexpr int barSteps = 1000;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool event(QEvent* event) override;

private:
    void placeCard();

    QWidget* m_card;
    Spinner* m_spinner;
    QProgressBar* m_bar;
    QLabel* m_text;
};

#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;
class ToggleSwitch;
class Updater;

// The settings window's "Güncelleme" tab: the running version and what the
// updater is doing, "Şimdi Denetle", the notes of an available release with
// "Şimdi Güncelle", and the switch for automatic checks. Everything shown is
// read from the updater; nothing is kept between showings.
class UpdateSettings : public QWidget {
    Q_OBJECT
public:
    explicit UpdateSettings(Updater& updater, QWidget* parent = nullptr);

    // The status line for the updater's state in `locale` (percentages and
    // dates through ICU).
    static QString statusText(const Updater& updater, const QString& locale);

    QLabel* versionLabel() const { return m_version; }
    QLabel* statusLabel() const { return m_status; }
    QPushButton* checkButton() const { return m_check; }
    QWidget* releasePanel() const { return m_panel; }
    QLabel* releaseTitle() const { return m_releaseTitle; }
    QList<QLabel*> noteLabels() const { return m_notes; }
    QPushButton* installButton() const { return m_install; }
    ToggleSwitch* autoSwitch() const { return m_switch; }
    QLabel* autoLabel() const { return m_switchLabel; }
    QLabel* explanation() const { return m_explanation; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void alignTexts();
    void retranslate();

    QPointer<Updater> m_updater;
    QWidget* m_statusRow;
    QLabel* m_version;
    QLabel* m_status;
    QPushButton* m_check;
    QWidget* m_panel;
    QLabel* m_releaseTitle;
    QVBoxLayout* m_notesLayout;
    QList<QLabel*> m_notes;
    QPushButton* m_install;
    ToggleSwitch* m_switch;
    QLabel* m_switchLabel;
    QLabel* m_explanation;
};

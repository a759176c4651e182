#pragma once

#include <QFrame>
#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class Updater;

// The start window's strip for a new release: "Yeni sürüm … hazır" with
// "Sonra" and "Güncelle" while a release is available and not dismissed,
// the download's progress, then the install's spinner; nothing (and no
// background) in every other state. It keeps no state of its own.
class UpdateBanner : public QFrame {
    Q_OBJECT
public:
    enum Face { None, AvailableFace, DownloadingFace, InstallingFace };

    explicit UpdateBanner(Updater& updater, QWidget* parent = nullptr);

    Face face() const { return m_face; }
    QLabel* announcement() const { return m_announcement; }
    QPushButton* laterButton() const { return m_later; }
    QPushButton* updateButton() const { return m_update; }
    QProgressBar* progress() const { return m_progress; }
    QLabel* installingText() const { return m_installing; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void retranslate();

    QPointer<Updater> m_updater;
    Face m_face = None;
    QStackedWidget* m_stack;
    QLabel* m_announcement;
    QPushButton* m_later;
    QPushButton* m_update;
    QLabel* m_downloading;
    QProgressBar* m_progress;
    QLabel* m_installing;
};

#pragma once

#include "FeedClient.h"
#include "InstallSteps.h"
#include "Release.h"
#include "UpdateError.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <memory>
#include <variant>

class Defaults;
class QTimer;
class Workspace;

// The application's one update checker: the observable state the banner
// and the settings tab show, the check of the signed feed (at launch, every
// six hours while automatic checks are on, and on demand) and the install
// of an available release.
class Updater : public QObject {
    Q_OBJECT
public:
    using Release = UpdateFeed::Release;
    using Error = UpdateFeed::Error;

    struct Idle {
        bool operator==(const Idle&) const = default;
    };
    struct Checking {
        bool operator==(const Checking&) const = default;
    };
    struct UpToDate {
        bool operator==(const UpToDate&) const = default;
    };
    struct Available {
        Release release;
        bool operator==(const Available&) const = default;
    };
    struct Downloading {
        double fraction = 0;
        bool operator==(const Downloading&) const = default;
    };
    struct Installing {
        bool operator==(const Installing&) const = default;
    };
    struct Failed {
        QString message;
        bool operator==(const Failed&) const = default;
    };
    using State = std::variant<Idle, Checking, UpToDate, Available, Downloading, Installing, Failed>;

    // What an updater is made of; null members take the real ones.
    struct Options {
        FeedClient* feed = nullptr; // owned by the updater when given
        std::shared_ptr<InstallSteps> steps;
        Defaults* defaults = nullptr;   // not owned
        Workspace* workspace = nullptr; // not owned
        int firstCheckDelayMs = 4000;
        int checkIntervalMs = 21600000;
        int downloadTimeoutMs = 60000;          // a download stalled this long fails
        qint64 downloadLimit = qint64(2) << 30; // without boyut
    };

    explicit Updater(QObject* parent = nullptr);
    explicit Updater(Options options, QObject* parent = nullptr);
    ~Updater() override;

    // The application's updater, parented to the application object.
    static Updater& shared();
    // Options for shared() (the test variant, before first use).
    static void setSharedOptions(Options options);

    const State& state() const { return m_state; }
    std::optional<QDateTime> lastCheck() const { return m_lastCheck; }
    bool bannerDismissed() const { return m_bannerDismissed; }
    void setBannerDismissed(bool dismissed);
    // "guncellemeOtomatik" when it is a Boolean, else true.
    bool autoCheck() const;
    // Stores "guncellemeOtomatik" (the settings tab's switch).
    void setAutoCheck(bool on);

    // One check of the feed; does nothing while downloading or installing.
    virtual void check(bool userInitiated);
    // When automatic checks are on: the six-hour timer anew and a first
    // check after the delay.
    virtual void scheduleChecks();
    // Installs the available release; does nothing in any other state.
    virtual void install();

    // The user's sentence for an error.
    static QString message(const Error& error);

    // The work folders of installs start with this name.
    static QString workFolderPrefix() { return QStringLiteral("kivora-guncelleme-"); }

signals:
    void stateChanged();
    void lastCheckChanged();
    void bannerDismissedChanged();

protected:
    void setState(State state);

private:
    struct Install;
    void finishCheck(bool userInitiated, const FeedClient::Result& result);
    void download(std::shared_ptr<Install> job);
    void verifyAndSwap(std::shared_ptr<Install> job);
    void swap(std::shared_ptr<Install> job);
    void fail(std::shared_ptr<Install> job, const QString& text);
    Defaults& defaults() const;
    Workspace& workspace() const;

    Options m_options;
    FeedClient* m_feed;
    std::shared_ptr<InstallSteps> m_steps;
    State m_state = Idle{};
    std::optional<QDateTime> m_lastCheck;
    bool m_bannerDismissed = false;
    QTimer* m_timer = nullptr;
};

// A readable name of a state (logs, the test probe).
QString describe(const Updater::State& state);

#pragma once

#include "UpdateError.h"

#include <QString>

#include <functional>
#include <optional>

// The steps of an install that touch the system, behind one interface so
// that tests replace them. extract() and verifySeal() run on a worker
// thread; the others on the GUI thread.
class InstallSteps {
public:
    virtual ~InstallSteps() = default;
    // Unpacks the archive into `destination` (an empty folder).
    virtual std::optional<UpdateFeed::Error> extract(const QString& archive, const QString& destination) = 0;
    // Checks the unpacked bundle against its seal.
    virtual std::optional<UpdateFeed::Error> verifySeal(const QString& bundle) = 0;
    // Removes a download mark from the bundle; a failure is ignored.
    virtual bool clearQuarantine(const QString& bundle) = 0;
    // Starts `/bin/sh script pid yeni hedef is`, detached from us.
    virtual std::optional<UpdateFeed::Error> startSwap(const QString& script, qint64 pid, const QString& yeni,
                                                       const QString& hedef, const QString& is) = 0;
    // Asks the application to quit through its one quit path.
    virtual void requestQuit() = 0;
};

// The real steps: libarchive, the seal under the built-in key, no
// quarantine on Linux, QProcess::startDetached from "/", and the quit
// function the application installs.
class SystemInstallSteps : public InstallSteps {
public:
    std::optional<UpdateFeed::Error> extract(const QString& archive, const QString& destination) override;
    std::optional<UpdateFeed::Error> verifySeal(const QString& bundle) override;
    bool clearQuarantine(const QString& bundle) override;
    std::optional<UpdateFeed::Error> startSwap(const QString& script, qint64 pid, const QString& yeni,
                                               const QString& hedef, const QString& is) override;
    void requestQuit() override;

    // The application's quit path (set once at launch).
    static void setQuitFunction(std::function<void()> quit);
};

// The swap script: waits for `PID` to end, moves the old bundle aside,
// copies the new one in (putting the old one back when the copy fails),
// refreshes the desktop database, starts the bundle now in place and
// removes the work folder. Every value comes as an argument.
QByteArray swapScript();

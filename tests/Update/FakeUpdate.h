#pragma once

// Fakes for the updater's tests: a feed client whose answers the test
// gives, install steps that record their calls, and an updater whose state
// the test sets. (The desktop that records the pages it was asked to open
// is fakes::RecordingWorkspace.)

#include "Update/Core/Archive.h"
#include "Update/Core/Seal.h"
#include "Update/Core/Updater.h"

#include <QStringList>

#include <functional>

namespace upd {

class FakeFeed : public FeedClient {
public:
    using FeedClient::FeedClient;
    void fetch(const QUrl& url, std::function<void(Result)> done) override
    {
        urls.append(url);
        pending.append(std::move(done));
    }
    // Answers the i-th request still waiting.
    void answer(qsizetype i, Result r)
    {
        auto done = pending.takeAt(i);
        done(std::move(r));
    }
    QList<QUrl> urls;
    QList<std::function<void(Result)>> pending;
};

// Real unpacking and seal under the test key; the rest recorded.
class RecordingSteps : public InstallSteps {
public:
    std::optional<UpdateFeed::Error> extract(const QString& archive, const QString& destination) override
    {
        calls.append("extract");
        if (!Archive::extractZip(archive, destination))
            return UpdateFeed::Error(
                UpdateFeed::UpdateError{UpdateFeed::UpdateError::tool, UpdateFeed::unpackStepName()});
        return std::nullopt;
    }
    std::optional<UpdateFeed::Error> verifySeal(const QString& bundle) override
    {
        calls.append("seal");
        if (!Seal::verify(bundle, key))
            return UpdateFeed::Error(
                UpdateFeed::UpdateError{UpdateFeed::UpdateError::tool, UpdateFeed::sealStepName()});
        return std::nullopt;
    }
    bool clearQuarantine(const QString&) override
    {
        calls.append("quarantine");
        return quarantineOk;
    }
    std::optional<UpdateFeed::Error> startSwap(const QString& script, qint64 pid, const QString& yeni,
                                               const QString& hedef, const QString& is) override
    {
        calls.append("swap");
        swapArgs = {script, QString::number(pid), yeni, hedef, is};
        return std::nullopt;
    }
    void requestQuit() override
    {
        calls.append("quit");
        if (onQuit)
            onQuit();
    }
    QByteArray key;
    bool quarantineOk = true;
    QStringList calls;
    QStringList swapArgs;
    std::function<void()> onQuit;
};

class TestUpdater : public Updater {
public:
    using Updater::setState;
    using Updater::Updater;
    void check(bool userInitiated) override
    {
        checks.append(userInitiated);
        if (realCheck)
            Updater::check(userInitiated);
    }
    void scheduleChecks() override
    {
        ++schedules;
        Updater::scheduleChecks();
    }
    void install() override
    {
        ++installs;
        if (realInstall)
            Updater::install();
    }
    QList<bool> checks;
    int schedules = 0;
    int installs = 0;
    bool realCheck = true;
    bool realInstall = true;
};

}

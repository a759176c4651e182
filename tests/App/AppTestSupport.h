#pragma once

// A recording stand-in for the application services and a window fixture
// for the shell's tests (the recording window registry and the scripted
// prompts are the shared ones).

#include "App/AppServices.h"
#include "App/Menus.h"
#include "App/WindowManager.h"
#include "Document/DocModel.h"
#include "Document/Prompts.h"
#include "Workbench/WindowRegistry.h"

#include "support/Fakes.h"
#include "support/Opening.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace apptest {

using Call = fakes::RegistryCall;
using fakes::RecordingRegistry;

class RecordingServices : public AppServices {
public:
    QStringList log; // every call, in order
    QStringList jobUrls;
    QStringList testHookConsumes; // URLs the family test hook takes
    int installs = 0;

    void setFamilySlug(const QString& slug) override { log.append(QStringLiteral("slug:") + slug); }
    bool familyTestHook(const QString& raw) override
    {
        log.append(QStringLiteral("hook:") + raw);
        return testHookConsumes.contains(raw);
    }
    std::optional<FamilyRequest> parseFamilyRequest(const QString& raw, const QString& scheme) override
    {
        return parseFamilyUrl(raw, scheme);
    }
    bool installQuickActions() override
    {
        ++installs;
        log.append(QStringLiteral("install"));
        return true;
    }
    void handleJobUrl(const QString& raw) override
    {
        jobUrls.append(raw);
        log.append(QStringLiteral("job"));
    }
    void scheduleUpdateChecks() override { log.append(QStringLiteral("updates")); }
    void checkForUpdates() override { log.append(QStringLiteral("check")); }
    void installTestHook() override { log.append(QStringLiteral("testhook")); }
};

using fakes::ScriptedPrompts;

// Lets posted events run, deferred deletions included.
inline void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A fresh window registry with scripted prompts; every window it made is
// gone afterwards (changed documents closed without asking).
struct Windows {
    ScriptedPrompts prompts;
    ScopedPrompts scopedPrompts{&prompts};
    std::unique_ptr<WindowManager> wm = std::make_unique<WindowManager>();
    Windows() { WindowRegistry::setInstance(wm.get()); }
    ~Windows()
    {
        for (DocWindow* w : wm->documentWindows()) {
            w->model()->setDirty(false);
            delete w;
        }
        for (QWidget* w : wm->auxWindows())
            delete w;
        delete wm->home();
        settle();
        WindowRegistry::setInstance(nullptr);
    }
};

// The registry with the menu bar's controller and a recording desktop.
struct WindowsWithMenus : Windows {
    fakes::RecordingWorkspace workspace;
    ScopedWorkspace scopedWorkspace{&workspace};
    std::unique_ptr<MenuController> menus = std::make_unique<MenuController>(*wm);
    WindowsWithMenus() { wm->setMenus(menus.get()); }
    ~WindowsWithMenus()
    {
        wm->setMenus(nullptr);
        menus.reset();
    }
};

} // namespace apptest

#pragma once

// Recording stand-ins for the window registry and the desktop, for the
// tests of the tools' windows.

#include "Document/WindowRegistry.h"
#include "Platform/Workspace/Workspace.h"

#include <QList>
#include <QStringList>

namespace uitest {

// Every registry call as one line: "open a|b", "showTool imagesToPDF a|b",
// "openPanel", "ensureHome", "showJobs <title> a|b", "showSignaturePad".
class RecordingRegistry : public WindowRegistry {
public:
    QStringList calls;

    DocModel* key() const override { return nullptr; }
    void ensureHome() override { calls << QStringLiteral("ensureHome"); }
    void openPanel() override { calls << QStringLiteral("openPanel"); }
    void open(const QStringList& paths) override { calls << QStringLiteral("open ") + paths.join(QLatin1Char('|')); }
    void showTool(ToolKind kind, DocModel*, const QStringList& files) override
    {
        calls << QStringLiteral("showTool %1 %2").arg(ToolKinds::rawValue(kind), files.join(QLatin1Char('|')));
    }
    void showJobs(const QString& title, const QStringList& items, JobWork) override
    {
        calls << QStringLiteral("showJobs %1 %2").arg(title, items.join(QLatin1Char('|')));
    }
    void showSignaturePad(DocModel*) override { calls << QStringLiteral("showSignaturePad"); }
};

// "file <path>", "reveal <a|b>", "url <url>".
class RecordingWorkspace : public Workspace {
public:
    QStringList calls;

    bool openUrl(const QUrl& url) override
    {
        calls << QStringLiteral("url ") + url.toString();
        return true;
    }
    bool openFile(const QString& path) override
    {
        calls << QStringLiteral("file ") + path;
        return true;
    }
    bool reveal(const QStringList& paths) override
    {
        calls << QStringLiteral("reveal ") + paths.join(QLatin1Char('|'));
        return true;
    }
    QList<App> appsFor(const QString&) override { return {}; }
    bool openWith(const QString&, const QStringList&) override { return false; }
    bool mailAttachment(const QString&) override { return false; }
    bool canMail() override { return false; }
};

} // namespace uitest

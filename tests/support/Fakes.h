#pragma once

// Stand-ins the window tests share: a desktop and a window registry that
// record what they are asked instead of doing it, prompts answered from
// scripts, and a short run of the event loop.

#include "Document/Prompts.h"
#include "Platform/Workspace/Workspace.h"
#include "Workbench/ToolKind.h"
#include "Workbench/WindowRegistry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QList>
#include <QPrinter>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace fakes {

// Records what is asked of the desktop instead of starting programs, one
// line a call: "url <url>", "file <path>", "reveal <a|b>",
// "openWith <id> <a|b>", "mail <path>".
class RecordingWorkspace : public Workspace {
public:
    QList<App> apps;   // what appsFor offers
    bool mail = true;  // what canMail answers
    bool shows = true; // what reveal answers (false: no file manager, no folder program)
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
        return shows;
    }
    QList<App> appsFor(const QString&) override { return apps; }
    bool openWith(const QString& appId, const QStringList& paths) override
    {
        calls << QStringLiteral("openWith %1 %2").arg(appId, paths.join(QLatin1Char('|')));
        return true;
    }
    bool mailAttachment(const QString& path) override
    {
        calls << QStringLiteral("mail ") + path;
        return true;
    }
    bool canMail() override { return mail; }
};

// One call on the window registry.
struct RegistryCall {
    QString what;      // "ensureHome", "openPanel", "open", "showTool", "showJobs", "showSignaturePad"
    QStringList files; // the paths opened or handed over, the items of a job
    QString kind;      // showTool: the tool kind's raw value; showJobs: the title
    DocModel* model = nullptr;
    bool operator==(const RegistryCall&) const = default;
};

// Records every call on the window registry and opens nothing.
class RecordingRegistry : public WindowRegistry {
public:
    QList<RegistryCall> calls;
    DocModel* keyModel = nullptr; // what key() answers

    DocModel* key() const override { return keyModel; }
    void ensureHome() override { calls.append({QStringLiteral("ensureHome"), {}, {}, nullptr}); }
    void openPanel() override { calls.append({QStringLiteral("openPanel"), {}, {}, nullptr}); }
    void open(const QStringList& paths) override { calls.append({QStringLiteral("open"), paths, {}, nullptr}); }
    void showTool(ToolKind kind, DocModel* model, const QStringList& files) override
    {
        calls.append({QStringLiteral("showTool"), files, ToolKinds::rawValue(kind), model});
    }
    void showJobs(const QString& title, const QStringList& items, JobWork) override
    {
        calls.append({QStringLiteral("showJobs"), items, title, nullptr});
    }
    void showSignaturePad(DocModel* model) override
    {
        calls.append({QStringLiteral("showSignaturePad"), {}, {}, model});
    }

    // Each call with its kind or title: "showTool split", "showSignaturePad".
    QStringList names() const
    {
        QStringList out;
        for (const RegistryCall& c : calls)
            out << (c.kind.isEmpty() ? c.what : c.what + QLatin1Char(' ') + c.kind);
        return out;
    }
    // Each call on one line with its files: "open a|b",
    // "showTool imagesToPDF a|b", "showJobs <title> a|b", "openPanel".
    QStringList lines() const
    {
        QStringList out;
        for (const RegistryCall& c : calls) {
            const QString files = c.files.join(QLatin1Char('|'));
            if (c.what == QLatin1String("open"))
                out << c.what + QLatin1Char(' ') + files;
            else if (c.what == QLatin1String("showTool") || c.what == QLatin1String("showJobs"))
                out << QStringLiteral("%1 %2 %3").arg(c.what, c.kind, files);
            else
                out << c.what;
        }
        return out;
    }
};

// Answers the prompts from scripts and records what was asked.
class ScriptedPrompts : public Prompts {
public:
    QList<std::optional<QString>> passwords; // answers, in order; none left: cancel
    QStringList passwordPaths;
    QList<bool> passwordWrong;
    std::optional<QStringList> openAnswer; // none: cancel
    QStringList openTypes;
    QString openMessage, openPrompt;
    int openCalls = 0;

    std::optional<QString> password(const QString& path, bool wrong) override
    {
        passwordPaths.append(path);
        passwordWrong.append(wrong);
        return passwords.isEmpty() ? std::nullopt : passwords.takeFirst();
    }
    // Questions and alerts: what was asked, and the answers by button index
    // in order (none left: the Escape button).
    QList<ConfirmSpec> questions;
    QList<int> answers;
    QStringList alerts;
    // The save panel: the names it offered; its answer (none: cancel).
    QStringList savedNames;
    // ... and the folders they were suggested in ("" for a bare name).
    QStringList savedFolders;
    std::optional<QString> saveAnswer;
    // Print: set up the printer the dialog would hand over; none: cancel.
    std::function<void(QPrinter&)> printSetup;
    QList<int> printPageCounts;
    // Share: the paths offered and where.
    QStringList sharedPaths;
    QList<QWidget*> shareAnchors;

    QStringList questionMessages() const
    {
        QStringList out;
        for (const ConfirmSpec& q : questions)
            out << q.message;
        return out;
    }
    void confirm(const ConfirmSpec& spec, QWidget*, std::function<void(int)> done) override
    {
        questions << spec;
        const int answer = answers.isEmpty() ? spec.escapeIndex() : answers.takeFirst();
        if (done)
            done(answer);
    }
    void alert(const QString& message, const QString&, QWidget*) override { alerts << message; }
    void savePdf(const QString& name, QWidget* w, std::function<void(const QString&)> done) override
    {
        savePdfOrCancel(name, w, [done](std::optional<QString> p) {
            if (p && done)
                done(*p);
        });
    }
    void savePdfOrCancel(const QString& name, QWidget*, std::function<void(std::optional<QString>)> done) override
    {
        // The name as the panel shows it; the folder it opens in apart.
        savedNames << QFileInfo(name).fileName();
        savedFolders << (QFileInfo(name).isAbsolute() ? QFileInfo(name).absolutePath() : QString());
        if (done)
            done(saveAnswer);
    }
    void print(int pageCount, QWidget*, std::function<void(QPrinter&)> done) override
    {
        printPageCounts << pageCount;
        if (!printSetup || !done)
            return;
        QPrinter printer(QPrinter::HighResolution);
        printSetup(printer);
        done(printer);
    }
    void share(const QString& path, QWidget* anchor) override
    {
        sharedPaths << path;
        shareAnchors << anchor;
    }

    // Text prompts: what was asked, and the answers in order (none left:
    // cancel).
    struct TextAsked {
        QString title, info, initial;
    };
    QList<TextAsked> textsAsked;
    QList<std::optional<QString>> texts;
    std::optional<QString> text(const QString& title, const QString& info, const QString& initial, bool) override
    {
        textsAsked.append({title, info, initial});
        return texts.isEmpty() ? std::nullopt : texts.takeFirst();
    }
    void folder(const QString&, QWidget*, std::function<void(const QString&)>) override {}
    void openFiles(const QString& message, const QString& prompt, const QStringList& types, QWidget*,
                   std::function<void(const QStringList&)> done) override
    {
        ++openCalls;
        openMessage = message;
        openPrompt = prompt;
        openTypes = types;
        if (openAnswer && done)
            done(*openAnswer);
    }
};

// Lets the coalesced refreshes and the layouts run.
inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace fakes

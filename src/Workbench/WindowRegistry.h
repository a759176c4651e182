#pragma once

#include "JobWork.h"
#include "ToolKind.h"

#include <QStringList>

#include <functional>

class DocModel;
class QObject;

// What views and models need of the application's window registry. The
// registry implements it; tests install a recording fake. GUI thread only.
class WindowRegistry {
public:
    virtual ~WindowRegistry() = default;

    // The installed registry; nullptr when there is none (a model used
    // without windows).
    static WindowRegistry* instance();
    // Installs `registry` (not owned); nullptr removes it.
    static void setInstance(WindowRegistry* registry);

    // The document of the document window that became active last; nullptr
    // when there is none.
    virtual DocModel* key() const = 0;
    // Shows the start window, making it once.
    virtual void ensureHome() = 0;
    // Asks for PDFs or pictures and opens them (pictures in the
    // images-to-PDF tool).
    virtual void openPanel() = 0;
    // Opens each file as a document (raising its window when already open).
    // The files may be read after the call returns.
    virtual void open(const QStringList& paths) = 0;
    // Runs `then` once every open asked for so far has ended (its window is
    // shown, its failure reported or its password prompt cancelled); at once
    // when none is under way. Dropped when `context` goes first (without
    // one, when the registry goes). By default at once.
    virtual void afterOpening(QObject* context, std::function<void()> then);
    // A tool window: a sheet on the model's window when it has one, else a
    // window of its own.
    virtual void showTool(ToolKind kind, DocModel* model, const QStringList& files) = 0;
    // A jobs window running `work` on each item.
    virtual void showJobs(const QString& title, const QStringList& items, JobWork work) = 0;
    // The signature pad, for a document (a sheet on its window) or alone.
    virtual void showSignaturePad(DocModel* model) = 0;

    // Opens the files chosen or handed over: the pictures together in the
    // images-to-PDF tool, every other file as a document. With `always`,
    // open() runs also when no document is among them (the open panel: it
    // still closes the start window when documents are open).
    void openOrConvert(const QStringList& paths, bool always = false);
};

// Keeps `registry` installed for its lifetime (tests).
class ScopedWindowRegistry {
public:
    explicit ScopedWindowRegistry(WindowRegistry* r) { WindowRegistry::setInstance(r); }
    ~ScopedWindowRegistry() { WindowRegistry::setInstance(nullptr); }
    ScopedWindowRegistry(const ScopedWindowRegistry&) = delete;
    ScopedWindowRegistry& operator=(const ScopedWindowRegistry&) = delete;
};

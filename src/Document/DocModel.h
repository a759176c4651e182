#pragma once

#include "Tool.h"

#include "Session/DocSession.h"

#include <functional>
#include <memory>
#include <optional>

class DocFlows;
class QPrinter;
class QWidget;

namespace PDFOps {
struct Watermark;
}

// The model of one open document and of the window that shows it. It owns
// two parts: the document session it is (Session/DocSession.h: the
// document, its commands and undo steps, the change notices; no window),
// and the flows that ask the user (DocFlows.h: saving with its question,
// extracting, printing, sharing, recognition, the watermark). Besides, it
// holds what only the window shows: the active tool, the sidebar, the busy
// state and its progress. Main thread only.
class DocModel final : public DocSession {
    Q_OBJECT
    Q_PROPERTY(Tool tool READ tool WRITE setTool NOTIFY toolChanged)
    Q_PROPERTY(bool showSidebar READ showSidebar WRITE setShowSidebar NOTIFY showSidebarChanged)
    Q_PROPERTY(std::optional<QString> busy READ busy WRITE setBusy NOTIFY busyChanged)
    Q_PROPERTY(std::optional<double> progress READ progress WRITE setProgress NOTIFY progressChanged)

public:
    // `url`: the file the document came from (empty: none); `password`: the
    // one that unlocked it (none when it was not locked).
    DocModel(PdfDocumentPtr doc, const QString& url = {}, std::optional<QString> password = std::nullopt,
             QObject* parent = nullptr);
    ~DocModel() override;

    // --- what the window shows ---
    Tool tool() const { return m_tool; }
    // Choosing any tool but `select` drops the selected annotation (also when
    // the tool does not change).
    void setTool(Tool tool);
    bool showSidebar() const { return m_showSidebar; }
    void setShowSidebar(bool show);
    std::optional<QString> busy() const { return m_busy; }
    void setBusy(const std::optional<QString>& busy);
    std::optional<double> progress() const { return m_progress; }
    void setProgress(const std::optional<double>& progress);

    // --- page commands that ask ---
    // Asks for files and inserts them after the last target page.
    void insertFromPanel();

    // --- saving ---
    // Saves the document to `path`: with pending black-out marks only after
    // the user confirms (a sheet on the window), then bakes and writes.
    // `done`, when given, runs exactly once with the outcome (false when the
    // user declined); the file is written whether or not it is given.
    void write(const QString& path, std::function<void(bool)> done = {});
    // Bakes pending marks (each marked page becomes a black-out picture
    // with a recognised text layer; signature stamps are burnt into the
    // pages without marks), then writes, on a worker: the window is held
    // busy meanwhile (no input, no command; the busy overlay shows the
    // bake's progress) and the GUI thread's event loop goes on. On success
    // the document is clean, has `path` as its file and no undo history.
    // `done` gets the outcome, false after an alert: a black-out that fails
    // replaces nothing and leaves the marks pending.
    void commit(const QString& path, std::function<void(bool)> done = {});
    // A save (bake and write) is under way.
    bool isSaving() const;
    // Runs `f` once no save is under way (now, when none is).
    void whenSaved(std::function<void()> f);
    // Asks for a file and saves there; `done` gets false on a cancel.
    void saveAs(std::function<void(bool)> done = {});
    // The toast shown when pages with pending marks leave the document
    // unbaked (extracted, exported): the marks become final only on saving.
    static QString pendingMarksNotice();

    // --- taking the document out ---
    // Writes the listed pages (sorted, each once) to a new file the user
    // names; the document itself is not changed.
    void extract(const QList<int>& pages);
    // Offers the document's file to other programs (saving it first when it
    // has changes), in a menu below `anchor` or on the window.
    void share(QWidget* anchor = nullptr);
    // The print dialog; each page scaled to fit the paper, turned to suit
    // it, with its annotations.
    void print();
    // Draws the pages `printer` asks for (its range, copies and order).
    static void printPages(const PdfDocument& doc, QPrinter& printer);

    // --- text recognition and watermark ---
    // Recognises the text of the scanned pages in the background (on a
    // copy) and swaps the recognised pages in; ignored while busy.
    void runOCR();
    // Stops a running recognition; the document stays as it is.
    void cancelOCR();
    // Stamps a watermark on every page (no undo step). The undo history
    // stays: its steps act on the stamped pages in the places of the pages
    // they knew.
    void applyWatermark(const PDFOps::Watermark& mark);

signals:
    void toolChanged();
    void showSidebarChanged();
    void busyChanged();
    void progressChanged();

protected:
    std::optional<QString> askPassword(const QString& path) override;

private:
    friend class DocFlows;

    Tool m_tool = Tool::select;
    bool m_showSidebar = true;
    std::optional<QString> m_busy;
    std::optional<double> m_progress;
    std::unique_ptr<DocFlows> m_flows;
};

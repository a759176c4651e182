#pragma once

#include "ToolState.h"

#include "Workbench/ToolKind.h"
#include "Workbench/WindowRegistry.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class Coalescer;
class Defaults;
class DocModel;
class JobList;
class ToolUnit;

// The content of a tool window: one tool, free-standing or bound to an open
// document. From top to bottom: the tool's badge, title and description;
// what it works on (the open document, the batch folder or a list of
// files); its options; the error line; its jobs; and the buttons to close
// (stopping the jobs) and to run.
//
// Every control writes its field of the state at once; the run reads them
// when the run button is pressed, so later edits never reach jobs already
// started. The compression level and the grey switch are the stored
// settings every window shares: a level chosen here shows in every other
// tool window at once.
class ToolPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int panelWidth = 540;
    static constexpr int padding = 22;
    static constexpr int jobsMaxHeight = 220;

    // `close` ends the sheet or closes the window. `defaults`: where the
    // stored settings live (the application's when none is given).
    ToolPanel(ToolKind kind, DocModel* model, const QStringList& files, std::function<void()> close,
              QWidget* parent = nullptr, Defaults* defaults = nullptr);
    ~ToolPanel() override;

    ToolKind kind() const { return m_kind; }
    // The tool's own part: its options, when it can run, what it runs.
    const ToolUnit& unit() const { return *m_unit; }
    DocModel* model() const;
    JobList& jobs() const { return *m_jobs; }
    const ToolState& state() const { return m_state; }
    // Changes fields as the controls do, then shows the change.
    void edit(const std::function<void(ToolState&)>& change);

    // The stored compression settings.
    QString levelRaw() const;
    void setLevelRaw(const QString& raw);
    bool gray() const;
    void setGray(bool gray);

    // --- running ---
    QString runTitle() const;
    bool canRun() const;
    // What the run button does: starts the jobs (after asking for passwords
    // and output places), or acts on the open document.
    void run();
    // What the secondary button (and Escape) does: asks the jobs to stop,
    // then closes the window.
    void secondary();
    // Closes the window (or ends the sheet), leaving the jobs as they are.
    void closeWindow();
    // Opens the first file, asking for its password once when it is locked;
    // the open document when there is one.
    PdfDocumentPtr loadSource() const;
    // Hands `items` and `work` to the job list; with black-out marks still
    // pending on the document, `exportsDocument` says that this output
    // shows what they cover, and the document says so.
    void startJobs(const QStringList& items, JobWork work, bool exportsDocument);
    // The most the panel may be high (0: no limit): the job rows and then
    // the file list give up height, down to a few rows each, and scroll.
    void setHeightLimit(int limit);
    int heightLimit() const { return m_heightLimit; }

    // --- sources ---
    // Keeps the files the tool takes: the tools that combine or repeat
    // append those not listed yet; the others keep the first file alone.
    void addFiles(const QStringList& paths);
    // Asks for files with the tool's open panel.
    void pickFiles();
    // Asks for the batch folder.
    void pickFolder();
    // Orders the files by name as the file manager does.
    void sortFiles();
    // PDFs in the batch folder (with sub-folders when asked), counted when
    // the folder or the switch changes and when the window becomes active.
    int batchCount() const { return m_batchCount; }
    void recountBatch();
    // Where a new results folder goes.
    QString outputFolderHint() const;

    // The home folder as "~".
    static QString homeShortened(const QString& path);

signals:
    // Something shown changed (state, jobs, settings).
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct Ui;

    void build();
    QWidget* buildHeader();
    QWidget* buildSources();
    QWidget* buildBottomBar();
    void refresh();
    void refreshSources();
    void refreshJobs();
    void applyHeightLimit();
    void setError(const QString& message);

    const ToolKind m_kind;
    const std::unique_ptr<ToolUnit> m_unit;
    QPointer<DocModel> m_model;
    std::function<void()> m_close;
    Defaults* m_defaults;
    JobList* m_jobs;
    int m_heightLimit = 0;
    int m_jobsCap = jobsMaxHeight;
    bool m_limiting = false;
    ToolState m_state;
    int m_batchCount = 0;
    std::unique_ptr<Ui> m_ui;
    Coalescer* m_coalescer;
};

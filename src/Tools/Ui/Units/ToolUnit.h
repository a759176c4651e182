#pragma once

#include "Workbench/JobWork.h"
#include "Workbench/ToolKind.h"

#include <QColor>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>

class QVBoxLayout;
class ToolPanel;

// One tool of the tool window: what it works on, the options it shows, when
// it can run and what its run does. A panel owns the unit of its tool
// (ToolUnits::make()); the unit adds its controls to the panel's column,
// shows the panel's state in them and writes every change through
// ToolPanel::edit(). Its fields of the state are the options struct
// declared beside it, one of the bases of ToolState.
class ToolUnit {
    Q_DECLARE_TR_FUNCTIONS(ToolUnit)
public:
    explicit ToolUnit(ToolKind kind) : m_kind(kind) {}
    virtual ~ToolUnit() = default;
    ToolUnit(const ToolUnit&) = delete;
    ToolUnit& operator=(const ToolUnit&) = delete;

    ToolKind kind() const { return m_kind; }
    // The colour of its badge on the start and tool windows.
    virtual QColor color() const = 0;

    // --- what it works on ---
    // Without an open document: a folder of PDFs instead of a list of files.
    virtual bool worksOnFolder() const { return false; }
    // Keeps several files; otherwise a new file replaces the one listed.
    virtual bool keepsSeveralFiles() const { return false; }
    // Takes images besides PDFs.
    virtual bool takesImages() const { return false; }
    bool takes(const QString& path) const;
    // What keeps an added file from being worked on, said on the error line
    // as soon as it is added rather than when the run starts; empty when
    // nothing does.
    virtual QString addedFileProblem(const QString& path) const;
    // The types its open panel offers (MIME types, "image/*" for any image).
    virtual QStringList panelTypes() const;
    // The empty file list's text.
    virtual QString emptyListText() const;
    // The order of its files is the order of the result: the list says how
    // to change it and offers sorting by name.
    virtual bool ordersFiles() const { return false; }
    // Opened from the Tools menu, it works on the front document.
    virtual bool takesFrontDocument() const { return false; }

    // --- its options ---
    // Adds its controls, each named, to the end of `column` (parented to
    // `panel`).
    virtual void buildOptions(ToolPanel& panel, QVBoxLayout* column);
    // Shows the panel's state and settings in its controls.
    virtual void refreshOptions(const ToolPanel& panel);

    // --- running ---
    virtual QString runTitle() const = 0;
    virtual bool canRun(const ToolPanel& panel) const = 0;
    // What the run button does, once canRun() holds: starts the jobs
    // (after asking for what they need), or acts on the open document. The
    // engine's errors are thrown; the panel shows them on its error line.
    virtual void run(ToolPanel& panel) = 0;

protected:
    // Asks where the one PDF result goes, offering `name` beside the tool's
    // source, then starts `work` on it.
    static void startIntoChosenPdf(ToolPanel& panel, const QString& name, JobWork work, bool exportsDocument);
    // The base name of the results: the open document's title, the first
    // file's name, or "Belge".
    static QString resultBase(const ToolPanel& panel);

private:
    const ToolKind m_kind;
};

// The units of every tool.
namespace ToolUnits {
// A new unit for `kind`, for one panel.
std::unique_ptr<ToolUnit> make(ToolKind kind);
}

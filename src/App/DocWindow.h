#pragma once

#include "Document/DocModel.h"
#include "Session/DocWindowHost.h"

#include <QMainWindow>

#include <memory>

class Sheets;
class UndoManager;
class WindowManager;

// A document window: one open PDF with its model, its undo history and its
// sheets. Native decorations; the title is the document's, with the
// platform's edited mark.
class DocWindow : public QMainWindow, public DocWindowHost {
    Q_OBJECT
public:
    DocWindow(std::unique_ptr<DocModel> model, WindowManager& registry);
    ~DocWindow() override;

    DocModel* model() const { return m_model.get(); }
    Sheets& sheets() const { return *m_sheets; }

    // Closes without asking (after the close question was answered).
    void closeNow();

    // DocWindowHost
    QObject* hostObject() override { return this; }
    UndoManager* undoManager() override { return m_undo; }
    void setDocumentEdited(bool edited) override { setWindowModified(edited); }
    QWidget* dialogParent() override { return this; }
    void setRepresentedFile(const QString& path) override;
    void setTitle(const QString& title) override;
    bool hasSheet() const override;

signals:
    void willClose(DocWindow* window);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<DocModel> m_model;
    WindowManager& m_registry;
    UndoManager* m_undo;
    Sheets* m_sheets;
    bool m_closing = false;
    bool m_closeAfterSave = false;
};

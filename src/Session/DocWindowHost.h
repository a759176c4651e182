#pragma once

class QObject;
class QString;
class QWidget;
class UndoManager;

// What a document model needs of the window that shows it. The window
// implements it; the model holds it weakly (through hostObject()).
class DocWindowHost {
public:
    virtual ~DocWindowHost() = default;

    // The object whose destruction ends the link (usually the window itself).
    virtual QObject* hostObject() = 0;
    // The window's undo history; nullptr when it has none.
    virtual UndoManager* undoManager() = 0;
    // The window's edited mark (unsaved changes).
    virtual void setDocumentEdited(bool edited) = 0;
    // The widget that sheets and panels attach to; nullptr: run them modally.
    virtual QWidget* dialogParent() = 0;
    // The file the window stands for (empty: none).
    virtual void setRepresentedFile(const QString& path) { (void)path; }
    // The window's title (the document's title).
    virtual void setTitle(const QString& title) { (void)title; }
    // Whether a sheet (a panel, a question, a tool) is attached right now.
    virtual bool hasSheet() const { return false; }
};

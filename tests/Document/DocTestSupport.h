#pragma once

// Stand-ins for the document window, the page view and the prompts, and
// small document builders shared by the document-model tests.

#include "Document/DocModel.h"
#include "Document/Prompts.h"
#include "Session/UndoManager.h"

#include "support/Fakes.h"
#include "support/Fixtures.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QDir>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

namespace docsupport {

class FakeWindow : public QObject, public DocWindowHost {
public:
    UndoManager undo;
    bool hasUndoManager = true;
    bool edited = false;
    int editedCalls = 0;
    QWidget* parent = nullptr;

    QObject* hostObject() override { return this; }
    UndoManager* undoManager() override { return hasUndoManager ? &undo : nullptr; }
    void setDocumentEdited(bool e) override
    {
        edited = e;
        ++editedCalls;
    }
    QWidget* dialogParent() override { return parent; }

    QStringList representedFiles, titles;
    void setRepresentedFile(const QString& path) override { representedFiles << path; }
    void setTitle(const QString& title) override { titles << title; }
};

class FakeView : public QObject, public PageView {
public:
    QList<int> wentTo;
    int layouts = 0;
    int displays = 0;
    int selectionClears = 0;
    PdfAnnotationPtr outlined;

    QObject* viewObject() override { return this; }
    void goTo(int index) override { wentTo.append(index); }
    void layoutDocumentView() override { ++layouts; }
    void setNeedsDisplay() override { ++displays; }
    void clearSelection() override { ++selectionClears; }
    void setOutlined(const PdfAnnotationPtr& a) override { outlined = a; }
};

using fakes::ScriptedPrompts;

using fakes::RecordingWorkspace;

inline PdfDocumentPtr labelledDoc(const QStringList& labels)
{
    return PdfDocument::open(fixtures::build(fixtures::labelled(labels)));
}

// The label of every page ("A", "B", ...), read back from the page text.
inline QStringList labels(const PdfDocument& doc)
{
    QStringList out;
    for (int i = 0; i < doc.pageCount(); ++i)
        out << doc.page(i)->text().trimmed();
    return out;
}

inline QString joined(const PdfDocument& doc) { return labels(doc).join(QString()); }

// A model over a labelled document, linked to a fake window and view.
struct Setup {
    FakeWindow window;
    FakeView view;
    std::unique_ptr<DocModel> model;

    explicit Setup(const QStringList& pageLabels = {"A", "B", "C", "D", "E"}, const QString& url = {})
        : model(std::make_unique<DocModel>(labelledDoc(pageLabels), url))
    {
        model->setWindow(&window);
        model->setPdfView(&view);
    }
    PdfDocument& doc() { return *model->doc(); }
    UndoManager& undo() { return window.undo; }
};

// Writes a PDF of one page per label into `dir`; returns the path.
inline QString writeLabelled(const QDir& dir, const QString& name, const QStringList& pageLabels,
                             const QString& password = {})
{
    fixtures::Document fixture = fixtures::labelled(pageLabels);
    fixture.userPassword = password;
    return fixtures::write(fixture, dir.filePath(name));
}

// Runs `f` with the modal dialog as soon as one shows. A dialog that `f`
// left open (a failed check) is cancelled, so that the test goes on.
inline void whenModal(std::function<void(QWidget*)> f, int triesLeft = 500)
{
    QTimer::singleShot(10, [f, triesLeft] {
        if (QPointer<QWidget> w = QApplication::activeModalWidget()) {
            f(w);
            if (w && w->isVisible())
                if (auto* d = qobject_cast<QDialog*>(w.data()))
                    d->reject();
        } else if (triesLeft > 0)
            whenModal(f, triesLeft - 1);
    });
}

// Waits for a save to come back from its worker (the outcome delivered,
// the saved state set); false when it took longer than `ms`.
inline bool saved(const DocModel& m, int ms = 30000)
{
    return QTest::qWaitFor([&] { return !m.isSaving(); }, ms);
}

} // namespace docsupport

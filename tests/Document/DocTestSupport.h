#pragma once

// Stand-ins for the document window, the page view and the prompts, and
// small document builders shared by the document-model tests.

#include "Document/DocModel.h"
#include "Document/Prompts.h"
#include "Document/UndoManager.h"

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

namespace doctest {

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

// Answers the prompts from scripts and records what was asked.
class ScriptedPrompts : public Prompts {
public:
    QList<std::optional<QString>> passwords;   // answers, in order; none left: cancel
    QStringList passwordPaths;
    QList<bool> passwordWrong;
    std::optional<QStringList> openAnswer;     // none: cancel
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
    std::optional<QString> saveAnswer;
    // Print: set up the printer the dialog would hand over; none: cancel.
    std::function<void(QPrinter&)> printSetup;
    QList<int> printPageCounts;
    // Share: the paths offered and where.
    QStringList sharedPaths;
    QList<QWidget*> shareAnchors;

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
        savedNames << name;
        if (done)
            done(saveAnswer);
    }
    void print(int pageCount, QWidget*, std::function<void(QPrinter&)> done) override;
    void share(const QString& path, QWidget* anchor) override
    {
        sharedPaths << path;
        shareAnchors << anchor;
    }

    std::optional<QString> text(const QString&, const QString&, const QString&, bool) override { return {}; }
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

} // namespace doctest

#include <QPrinter>

namespace doctest {

inline void ScriptedPrompts::print(int pageCount, QWidget*, std::function<void(QPrinter&)> done)
{
    printPageCounts << pageCount;
    if (!printSetup || !done)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printSetup(printer);
    done(printer);
}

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

inline QString joined(const PdfDocument& doc)
{
    return labels(doc).join(QString());
}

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

} // namespace doctest

#include "DocWindow.h"

#include "AppLanguage.h"
#include "Contents.h"
#include "Sheets.h"
#include "WindowFrames.h"
#include "WindowManager.h"

#include "Session/UndoManager.h"

#include <QCloseEvent>
#include <QDialog>
#include <QPointer>

DocWindow::DocWindow(std::unique_ptr<DocModel> model, WindowManager& registry)
    : m_model(std::move(model)), m_registry(registry), m_undo(new UndoManager(this)), m_sheets(new Sheets(this))
{
    WindowFrames::setKind(this, "document");
    setMinimumSize(640, 440);
    resize(1120, 800);
    setLayoutDirection(UIDirection::current());
    setTitle(m_model->title());
    setRepresentedFile(m_model->url());
    m_model->setParent(nullptr);
    m_model->setWindow(this);
    setCentralWidget(Contents::document(m_model.get(), this));
    // The frame is kept as the user leaves it, so the next document opens
    // where this one was.
    WindowFrames::keep(this, QStringLiteral("KivoraBelge"));
}

DocWindow::~DocWindow()
{
    // The model's views go with the window; the model goes last.
    delete centralWidget();
}

void DocWindow::setRepresentedFile(const QString& path) { setWindowFilePath(path); }

void DocWindow::setTitle(const QString& title)
{
    // "[*]" is where the platform draws the edited mark.
    QString t = title;
    t.replace(QLatin1String("[*]"), QLatin1String("[**]"));
    setWindowTitle(t + QStringLiteral("[*]"));
}

bool DocWindow::hasSheet() const
{
    if (m_sheets->hasSheet())
        return true;
    // Panels and alerts shown as sheets on this window by the prompts.
    for (const QDialog* d : findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        if (d->isVisible() && d->windowModality() != Qt::NonModal)
            return true;
    return false;
}

void DocWindow::closeNow()
{
    m_closing = true;
    // Posted: an answer that comes while this window is still handling the
    // close request (a question answered at once) cannot close it again
    // from inside.
    QMetaObject::invokeMethod(
        this, [this] { close(); }, Qt::QueuedConnection);
}

void DocWindow::closeEvent(QCloseEvent* event)
{
    // A save holds the document: the window closes once it is over (asking
    // again when it failed and the changes are still unsaved).
    if (m_model->isSaving()) {
        event->ignore();
        if (!std::exchange(m_closeAfterSave, true)) {
            QPointer<DocWindow> self(this);
            m_model->whenSaved([self] {
                if (!self)
                    return;
                self->m_closeAfterSave = false;
                self->close();
            });
        }
        return;
    }
    if (!m_closing && m_model->isDirty()) {
        event->ignore();
        QPointer<DocWindow> self(this);
        m_registry.confirmClose(m_model.get(), [self](bool ok) {
            if (!ok || !self)
                return;
            self->m_model->setDirty(false);
            self->closeNow();
        });
        return;
    }
    if (!m_closing && hasSheet()) {
        event->ignore();
        return;
    }
    event->accept();
    emit willClose(this);
    deleteLater();
}

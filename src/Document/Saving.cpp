// Saving the open document: the black-out confirmation, writing, the saved
// state, and saving under a new name.

#include "DocFlows.h"
#include "Prompts.h"
#include "RecentDocuments.h"

#include "Session/UndoManager.h"

#include "Operations/Files.h"

#include <QFileInfo>
#include <QTimer>

// The work state may not exist yet, which counts as not saving.
bool DocFlows::isSaving() const { return m_work && m_work->committing; }

QString DocFlows::pendingMarksNotice()
{
    return DocModel::tr("Karartmalar yalnızca belge kaydedilince uygulanır; bu çıktıda işaretli alanlar görünür.");
}

// --- saving ---

void DocFlows::write(const QString& path, std::function<void(bool)> done)
{
    // Callers may pass an empty function, and calling one would throw.
    auto finish = [done](bool ok) {
        if (done)
            done(ok);
    };
    // One save at a time: a second one while the first is baking would bake
    // the same pages again.
    if (isSaving()) {
        finish(false);
        return;
    }
    const int count = m.redactionCount();
    if (count < 1) {
        commit(path, finish);
        return;
    }
    ConfirmSpec question;
    question.message = DocModel::tr("Karartmalar kalıcı olarak uygulansın mı?");
    question.info =
        DocModel::tr("İşaretli %1 alanın altındaki metin ve görüntü silinir; o sayfalar resme dönüşür. Bu geri "
                     "alınamaz. İstersen önce “Farklı Kaydet” ile kopya oluştur.",
                     nullptr, int(count))
            .arg(count);
    // Neither button is Default, so Return confirms nothing. Index 0 applies the marks; Escape or
    // closing the dialog gives 1, which ends as a refusal.
    question.buttons = {{DocModel::tr("Karart ve Kaydet"), ConfirmSpec::Plain, true},
                        {DocModel::tr("Vazgeç"), ConfirmSpec::Escape}};
    QPointer<DocModel> self(&m);
    Prompts::instance().confirm(question, sheetParent(), [self, path, finish](int answer) {
        // The sheet can be answered much later: by then the model may be gone or another save may
        // have begun, so both are checked again.
        if (!self || answer != 0 || self->isSaving()) {
            finish(false);
            return;
        }
        self->commit(path, finish);
    });
}

// Does not check for a running save itself; write() does that before calling. The bake and the
// file writing run on the worker, and committed() finishes on the GUI thread.
void DocFlows::commit(const QString& path, std::function<void(bool)> done)
{
    // work() is called first for its effect, then the pointer is copied. The worker's share keeps
    // the state alive even if the model is destroyed during the save.
    const std::shared_ptr<Work> state = (work(), m_work);
    // Set before the job is posted, so that a write() arriving while it is still queued is
    // refused.
    state->committing = true;
    const PdfDocumentPtr doc = m.doc();
    PDFOps::WriteOptions options;
    // An encrypted document keeps its known password, used for both user and owner; otherwise the
    // options stay at their defaults.
    if (m.password() && doc && doc->isEncrypted()) {
        options.userPassword = *m.password();
        options.ownerPassword = *m.password();
    }
    // From here until committed() the document is the worker's: the window
    // takes no input and no command touches it. The GUI thread goes on
    // with its own event loop; nothing waits for the worker.
    m.setHeld(true);
    const QPointer<DocModel> self(&m);
    // Only the bake polls this token; once PDFOps::write() has started, the stop request is no
    // longer looked at.
    const CancelToken stop = state->saveStop;
    Executor::shared().post(Executor::Lane::Jobs, [doc, path, options, self, stop, state, done] {
        Committed result;
        try {
            if (doc) {
                // Called on the worker, so each fraction is posted to the GUI thread instead of
                // touching the model here.
                const auto progress = [self](double fraction) {
                    postToGui(self, [fraction](DocModel& m) { m.m_flows->bakeProgress(fraction); });
                };
                result.bake = bakePages(*doc, progress, stop.poller());
                // Counts the marks still present after the bake. A single one left is enough to
                // keep the file from being written, since its area would still hold the covered
                // content.
                for (const PdfPagePtr& page : doc->pages())
                    if (page)
                        for (const PdfAnnotationPtr& a : page->annotations())
                            result.marksLeft += std::dynamic_pointer_cast<RedactionMark>(a) ? 1 : 0;
            }
            if (!doc)
                result.error = PDFOps::OpError::write(PDFOps::fileName(path)).description();
            if (doc && result.bake.ok && !result.bake.stopped && result.marksLeft == 0) {
                try {
                    PDFOps::write(*doc, path, options);
                    result.written = true;
                } catch (const PDFOps::Error& e) {
                    result.error = e.description();
                } catch (const std::exception&) {
                    result.error = PDFOps::OpError::write(PDFOps::fileName(path)).description();
                }
            }
        } catch (const std::exception&) {
            // Whatever went wrong, the window is given its document back.
            result.written = false;
            result.error = PDFOps::OpError::write(PDFOps::fileName(path)).description();
        }
        // The model is looked up only once back on the GUI thread. If it is gone, the flag is
        // still cleared and the caller still gets its answer, false.
        ExecutorDetail::postToApplication([self, path, result, state, done] {
            if (DocModel* m = self.data()) {
                m->m_flows->committed(path, result, done);
                return;
            }
            state->committing = false;
            if (done)
                done(false);
        });
    });
}

void DocFlows::committed(const QString& path, const Committed& result, const std::function<void(bool)>& done)
{
    // Held locally because the queued lambda below needs the state itself, not this object.
    const std::shared_ptr<Work> state = m_work;
    QPointer<DocModel> self(&m);
    auto finish = [&done](bool ok) {
        if (done)
            done(ok);
    };
    // Input comes back before any alert is shown, on failure as well as success.
    m.setHeld(false);
    state->committing = false;
    // What waited for the save (a recognition that ended meanwhile, a window
    // closing) runs once it is over.
    if (!state->afterCommit.empty())
        QTimer::singleShot(0, &m, [state] {
            // The list is moved out first: a waiting function may start another save, and a later
            // one may then queue itself again without disturbing this loop.
            auto waiting = std::move(state->afterCommit);
            state->afterCommit.clear();
            for (auto& f : waiting)
                f();
        });
    // Runs before the outcome is judged, so a failed or stopped bake is passed on too.
    baked(result.bake);
    endBakeProgress();

    QWidget* parent = sheetParent();
    if (!result.bake.ok || result.bake.stopped || result.marksLeft > 0) {
        Prompts::instance().alert(DocModel::tr("Karartma uygulanamadı; belge kaydedilmedi."), QString(), parent);
        finish(false);
        return;
    }
    if (!result.written) {
        Prompts::instance().alert(result.error, QString(), parent);
        finish(false);
        return;
    }
    if (!self) {
        finish(false);
        return;
    }

    m.setUrl(path);
    m.setDirty(false);
    // Earlier edits can't be undone past a save, in keeping with the warning that blacking out is
    // final.
    if (UndoManager* u = m.undoManager())
        u->removeAllActions();
    if (DocWindowHost* w = m.window()) {
        w->setRepresentedFile(path);
        w->setTitle(m.title());
    }
    RecentDocuments::shared().note(path);
    m.flash(DocModel::tr("Kaydedildi"));
    finish(true);
}

// Runs `f` at once when no save is under way, otherwise after the current one ends, whether it
// succeeded or not. Waiting functions are dropped if the model goes first.
void DocFlows::whenSaved(std::function<void()> f)
{
    if (!isSaving()) {
        f();
        return;
    }
    m_work->afterCommit.push_back(std::move(f));
}

void DocFlows::saveAs(std::function<void(bool)> done)
{
    // A document without a path is offered as "Adsız.pdf" (translated), and nameBeside() then
    // leaves the name bare, so the panel opens in the folder last saved into.
    const QString name =
        m.url().isEmpty() ? DocModel::tr("Adsız") + QStringLiteral(".pdf") : QFileInfo(m.url()).fileName();
    QPointer<DocModel> self(&m);
    const QString suggested = SavePanel::nameBeside(m.url(), name);
    SavePanel::pdfOrCancel(suggested, sheetParent(), [self, done](std::optional<QString> path) {
        if (!self || !path) {
            if (done)
                done(false);
            return;
        }
        self->write(*path, done);
    });
}

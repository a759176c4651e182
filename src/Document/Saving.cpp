// Saving the open document: the black-out confirmation, writing, the saved
// state, and saving under a new name.

#include "DocFlows.h"
#include "Prompts.h"
#include "RecentDocuments.h"

#include "Session/UndoManager.h"

#include "Operations/Files.h"

#include <QFileInfo>
#include <QTimer>

namespace {

// Runs `f` when the scope ends, however it ends.
struct Finally {
    std::function<void()> f;
    ~Finally()
    {
        if (f)
            f();
    }
};

} // namespace

bool DocFlows::isSaving() const
{
    return m_work && m_work->committing;
}

QString DocFlows::pendingMarksNotice()
{
    return DocModel::tr("Karartmalar yalnızca belge kaydedilince uygulanır; bu çıktıda işaretli alanlar görünür.");
}

// --- saving ---

void DocFlows::write(const QString& path, std::function<void(bool)> done)
{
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
        finish(commit(path));
        return;
    }
    ConfirmSpec question;
    question.message = DocModel::tr("Karartmalar kalıcı olarak uygulansın mı?");
    question.info = DocModel::tr("İşaretli %1 alanın altındaki metin ve görüntü silinir; o sayfalar resme dönüşür. Bu geri "
                       "alınamaz. İstersen önce “Farklı Kaydet” ile kopya oluştur.",
                       nullptr, int(count))
                        .arg(count);
    question.buttons = {{DocModel::tr("Karart ve Kaydet"), ConfirmSpec::Plain, true}, {DocModel::tr("Vazgeç"), ConfirmSpec::Escape}};
    QPointer<DocModel> self(&m);
    Prompts::instance().confirm(question, sheetParent(), [self, path, finish](int answer) {
        if (!self || answer != 0 || self->isSaving()) {
            finish(false);
            return;
        }
        finish(self->commit(path));
    });
}

bool DocFlows::commit(const QString& path)
{
    QPointer<DocModel> self(&m);
    const std::shared_ptr<Work> state = (work(), m_work);
    state->committing = true;
    Finally end{[state, self] {
        state->committing = false;
        // What waited for the save (a recognition that ended meanwhile)
        // runs once it is over.
        if (self && !state->afterCommit.empty())
            QTimer::singleShot(0, self, [state] {
                auto waiting = std::move(state->afterCommit);
                state->afterCommit.clear();
                for (auto& f : waiting)
                    f();
            });
    }};

    const bool baked = bake();
    if (!self)
        return false;
    QWidget* parent = sheetParent();
    // Marks added while the pages were baked are not baked either.
    if (!baked || m.redactionCount() > 0) {
        Prompts::instance().alert(DocModel::tr("Karartma uygulanamadı; belge kaydedilmedi."), QString(), parent);
        return false;
    }

    PDFOps::WriteOptions options;
    if (m.password() && m.doc()->isEncrypted()) {
        options.userPassword = *m.password();
        options.ownerPassword = *m.password();
    }
    try {
        PDFOps::write(*m.doc(), path, options);
    } catch (const PDFOps::Error& e) {
        Prompts::instance().alert(e.description(), QString(), parent);
        return false;
    } catch (const std::exception&) {
        Prompts::instance().alert(PDFOps::OpError::write(PDFOps::fileName(path)).description(), QString(), parent);
        return false;
    }
    if (!self)
        return false;

    m.setUrl(path);
    m.setDirty(false);
    if (UndoManager* u = m.undoManager())
        u->removeAllActions();
    if (DocWindowHost* w = m.window()) {
        w->setRepresentedFile(path);
        w->setTitle(m.title());
    }
    RecentDocuments::shared().note(path);
    m.flash(DocModel::tr("Kaydedildi"));
    return true;
}

void DocFlows::saveAs(std::function<void(bool)> done)
{
    const QString name = m.url().isEmpty() ? DocModel::tr("Adsız") + QStringLiteral(".pdf") : QFileInfo(m.url()).fileName();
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

// Saving the open document: the black-out confirmation, baking marks and
// signature stamps into the pages, writing, and the saved state.

#include "DocModel.h"
#include "DocWork.h"
#include "Prompts.h"
#include "RecentDocuments.h"
#include "UndoManager.h"

#include "Operations/BlackOut.h"
#include "Operations/Files.h"
#include "Operations/Flatten.h"
#include "Operations/Leftovers.h"
#include "Operations/OCR.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// The model went away while the window was repainted between two pages.
struct ModelGone {};

// Runs `f` when the scope ends, however it ends.
struct Finally {
    std::function<void()> f;
    ~Finally()
    {
        if (f)
            f();
    }
};

bool isMark(const PdfAnnotationPtr& a) { return bool(std::dynamic_pointer_cast<RedactionMark>(a)); }
bool isStamp(const PdfAnnotation& a) { return dynamic_cast<const StampAnnotation*>(&a) != nullptr; }

// A page on its way to being replaced by a redrawn one.
struct Replacement {
    PdfPagePtr page;
    QList<PdfAnnotationPtr> before;   // its annotations, in their order
    QPointF origin;                   // of its media box
    PdfPagePtr result;                // the redrawn page
    QList<QRectF> rects;              // black-out marks (none: stamps only)
    QStringList covered;              // the texts under the marks
    OCR::KnownText text;              // the page's own text that stays
};

// Puts a page back as it was before it was redrawn: the annotations the
// redrawn page took over come back, unshifted, and the page lists all of
// its former annotations in their former order.
void restore(const Replacement& r)
{
    if (r.result)
        PDFOps::carryAnnotations(r.result->annotations(), r.page, r.origin);
    for (const auto& a : r.page->annotations())
        r.page->removeAnnotation(a);
    for (const auto& a : r.before) {
        try {
            r.page->addAnnotation(a);
        } catch (const std::exception&) {
        }
    }
}

// The bake itself, through the model's public side. `pause` repaints the
// window between pages and throws ModelGone when the model went meanwhile.
// False when a black-out could not be made or put in place.
bool bakePages(DocModel& m, const std::function<void(double)>& pause)
{
    const PdfDocumentPtr doc = m.doc(); // kept alive whatever happens to the model
    if (!doc)
        return true;

    QList<Replacement> marked, stamped;
    for (const PdfPagePtr& page : doc->pages()) {
        if (!page)
            continue;
        Replacement r;
        r.page = page;
        r.before = page->annotations();
        r.origin = page->mediaBox().topLeft();
        bool stamp = false;
        for (const auto& a : r.before) {
            if (isMark(a))
                r.rects.append(a->bounds());
            else if (isStamp(*a))
                stamp = true;
        }
        if (!r.rects.isEmpty())
            marked.append(r);
        else if (stamp)
            stamped.append(r);
    }

    const int steps = 2 * int(marked.size()) + int(stamped.size());
    int done = 0;
    auto step = [&] {
        ++done;
        if (!marked.isEmpty())
            pause(double(std::min(done, steps)) / double(std::max(steps, 1)));
    };
    if (!marked.isEmpty())
        pause(0);

    // Black-out pictures of every marked page first: when one cannot be
    // made, nothing is replaced and every page is put back as it was.
    for (Replacement& r : marked) {
        try {
            r.covered = PDFOps::coveredTexts(*r.page, r.rects);
        } catch (const std::exception&) {
        }
        try {
            r.text = OCR::textOutside(*r.page, r.rects);
        } catch (const std::exception&) {
            r.text = OCR::KnownText{};
        }
        PdfPagePtr picture;
        try {
            picture = PDFOps::redact(r.page, r.rects, 200);
        } catch (const std::exception&) {
            picture = nullptr;
        }
        if (!picture) {
            for (const Replacement& k : marked)
                if (k.result)
                    restore(k);
            return false;
        }
        r.result = picture;
        step();
    }

    // Their text layers, several pages at once: the pages' own text outside
    // the marks, and what recognition reads on their pictures besides. A
    // page whose layer cannot be made keeps its black-out picture without
    // one.
    if (!marked.isEmpty()) {
        QList<PdfPagePtr> pictures;
        QList<OCR::KnownText> known;
        for (const Replacement& r : marked) {
            pictures.append(r.result);
            known.append(r.text);
        }
        PdfDocumentPtr holder = PdfDocument::create();
        bool placed = false;
        try {
            holder->insertPages(pictures, 0);
            placed = holder->pageCount() == int(pictures.size());
        } catch (const std::exception&) {
        }
        if (placed) {
            // On a worker, so that the window keeps being repainted while
            // the pages are read; nothing else knows the holder meanwhile.
            OCR::Options options;
            options.skipPagesWithText = false;
            std::atomic<int> recognised{0};
            std::atomic<bool> finished{false}, stop{false};
            std::thread worker([&] {
                try {
                    OCR::layText(
                        *holder, known, options, [&](double) { ++recognised; }, [&] { return stop.load(); });
                } catch (const std::exception&) {
                }
                finished = true;
            });
            try {
                const int base = done;
                while (!finished) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(15));
                    done = base + recognised;
                    pause(double(done) / double(std::max(steps, 1)));
                }
            } catch (...) {
                stop = true;
                worker.join();
                throw;
            }
            worker.join();
            for (qsizetype i = 0; i < marked.size(); ++i)
                if (PdfPagePtr p = holder->page(int(i)))
                    marked[i].result = p;
        }
        done = 2 * int(marked.size());
    }

    // Signature stamps burnt into the pages without marks; a page that
    // cannot be redrawn stays as it is.
    for (Replacement& r : stamped) {
        try {
            r.result = PDFOps::flatten(r.page, isStamp);
        } catch (const std::exception&) {
            r.result = nullptr;
        }
        step();
    }

    // In place, by page identity (the pages may have moved meanwhile).
    auto put = [&](const Replacement& r) {
        const int i = doc->indexOf(r.page.get());
        if (i < 0)
            return false;
        try {
            return doc->replacePage(i, r.result);
        } catch (const std::exception&) {
            return false;
        }
    };
    bool failed = false;
    int replaced = 0;
    QStringList covered;
    for (const Replacement& r : marked) {
        if (put(r)) {
            ++replaced;
            covered.append(r.covered);
            continue;
        }
        restore(r);
        // A page that left the document meanwhile took its marks with it.
        if (doc->indexOf(r.page.get()) >= 0)
            failed = true;
    }
    for (const Replacement& r : stamped) {
        if (!r.result)
            continue;
        if (put(r))
            ++replaced;
        else
            restore(r);
    }

    // What the marks covered may also stand in the bookmarks, the document
    // information and the metadata, and in the notes and comments.
    if (!covered.isEmpty()) {
        try {
            PDFOps::removeFromMetadata(*doc, covered);
        } catch (const std::exception&) {
        }
        try {
            PDFOps::removeFromAnnotations(*doc, covered);
        } catch (const std::exception&) {
        }
    }

    m.setSelectedAnnotation(nullptr);
    if (replaced > 0) {
        m.markDirty();
        // Earlier steps refer to the pages as they were: undoing a move
        // would bring back the unredacted originals.
        if (DocWindowHost* w = m.window())
            if (UndoManager* u = w->undoManager())
                u->removeAllActions();
    }
    m.refresh(nullptr);
    return !failed;
}

} // namespace

// --- state kept between calls ---

DocModel::Work& DocModel::work()
{
    if (!m_work)
        m_work = std::make_shared<Work>();
    return *m_work;
}

QWidget* DocModel::sheetParent() const
{
    DocWindowHost* w = window();
    return w ? w->dialogParent() : nullptr;
}

bool DocModel::isSaving() const
{
    return m_work && m_work->committing;
}

QString DocModel::pendingMarksNotice()
{
    return tr("Karartmalar yalnızca belge kaydedilince uygulanır; bu çıktıda işaretli alanlar görünür.");
}

// --- saving ---

void DocModel::write(const QString& path, std::function<void(bool)> done)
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
    const int count = redactionCount();
    if (count < 1) {
        finish(commit(path));
        return;
    }
    ConfirmSpec question;
    question.message = tr("Karartmalar kalıcı olarak uygulansın mı?");
    question.info = tr("İşaretli %1 alanın altındaki metin ve görüntü silinir; o sayfalar resme dönüşür. Bu geri "
                       "alınamaz. İstersen önce “Farklı Kaydet” ile kopya oluştur.",
                       nullptr, int(count))
                        .arg(count);
    question.buttons = {{tr("Karart ve Kaydet"), ConfirmSpec::Plain, true}, {tr("Vazgeç"), ConfirmSpec::Escape}};
    QPointer<DocModel> self(this);
    Prompts::instance().confirm(question, sheetParent(), [self, path, finish](int answer) {
        if (!self || answer != 0 || self->isSaving()) {
            finish(false);
            return;
        }
        finish(self->commit(path));
    });
}

bool DocModel::commit(const QString& path)
{
    QPointer<DocModel> self(this);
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
    if (!baked || redactionCount() > 0) {
        Prompts::instance().alert(tr("Karartma uygulanamadı; belge kaydedilmedi."), QString(), parent);
        return false;
    }

    PDFOps::WriteOptions options;
    if (m_password && m_doc->isEncrypted()) {
        options.userPassword = *m_password;
        options.ownerPassword = *m_password;
    }
    try {
        PDFOps::write(*m_doc, path, options);
    } catch (const PDFOps::Error& e) {
        Prompts::instance().alert(e.description(), QString(), parent);
        return false;
    } catch (const std::exception&) {
        Prompts::instance().alert(PDFOps::OpError::write(PDFOps::fileName(path)).description(), QString(), parent);
        return false;
    }
    if (!self)
        return false;

    setUrl(path);
    setDirty(false);
    if (UndoManager* u = undoManager())
        u->removeAllActions();
    if (DocWindowHost* w = window()) {
        w->setRepresentedFile(path);
        w->setTitle(title());
    }
    RecentDocuments::shared().note(path);
    flash(tr("Kaydedildi"));
    return true;
}

bool DocModel::bake()
{
    QPointer<DocModel> self(this);
    const std::shared_ptr<Work> state = (work(), m_work);
    bool showing = false;
    // The busy overlay shows the progress; the window is repainted between
    // pages, but takes no input until the save is over.
    auto pause = [&](double fraction) {
        if (!showing) {
            showing = true;
            setBusy(tr("Karartmalar uygulanıyor…"));
        }
        setProgress(fraction);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!self)
            throw ModelGone{};
    };
    Finally end{[&] {
        if (!self || !showing)
            return;
        // A recognition running in the background shows again.
        if (state->ocr) {
            setBusy(tr("Metin tanınıyor…"));
            setProgress(state->ocrProgress);
        } else {
            setBusy(std::nullopt);
            setProgress(std::nullopt);
        }
    }};
    try {
        return bakePages(*this, pause);
    } catch (const ModelGone&) {
        return false;
    }
}

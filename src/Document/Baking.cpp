// Baking a save: pending black-out marks become final (each marked page a
// picture with a recognised text layer) and signature stamps are burnt in.

#include "DocFlows.h"
#include "Session/UndoManager.h"

#include "Operations/BlackOut.h"
#include "Operations/Flatten.h"
#include "Operations/Leftovers.h"
#include "Operations/OCR.h"

#include <QCoreApplication>
#include <QEventLoop>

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

bool DocFlows::bake()
{
    QPointer<DocModel> self(&m);
    const std::shared_ptr<Work> state = (work(), m_work);
    bool showing = false;
    // The busy overlay shows the progress; the window is repainted between
    // pages, but takes no input until the save is over.
    auto pause = [&](double fraction) {
        if (!showing) {
            showing = true;
            m.setBusy(DocModel::tr("Karartmalar uygulanıyor…"));
        }
        m.setProgress(fraction);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!self)
            throw ModelGone{};
    };
    Finally end{[&] {
        if (!self || !showing)
            return;
        // A recognition running in the background shows again.
        if (state->ocr) {
            m.setBusy(DocModel::tr("Metin tanınıyor…"));
            m.setProgress(state->ocrProgress);
        } else {
            m.setBusy(std::nullopt);
            m.setProgress(std::nullopt);
        }
    }};
    try {
        return bakePages(m, pause);
    } catch (const ModelGone&) {
        return false;
    }
}

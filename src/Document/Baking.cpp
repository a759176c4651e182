// Baking a save: pending black-out marks become final (each marked page a
// picture with a recognised text layer) and signature stamps are burnt in.

#include "DocFlows.h"
#include "Session/UndoManager.h"

#include "Operations/BlackOut.h"
#include "Operations/Flatten.h"
#include "Operations/Leftovers.h"
#include "Operations/OCR.h"

#include <atomic>

namespace {

// The save was called off (its model went) before any page was replaced.
struct Stopped {};

bool isMark(const PdfAnnotationPtr& a) { return bool(std::dynamic_pointer_cast<RedactionMark>(a)); }
bool isStamp(const PdfAnnotation& a) { return dynamic_cast<const StampAnnotation*>(&a) != nullptr; }

// A page on its way to being replaced by a redrawn one.
struct Replacement {
    PdfPagePtr page;
    QList<PdfAnnotationPtr> before; // its annotations, in their order
    QPointF origin;                 // of its media box
    PdfPagePtr result;              // the redrawn page
    QList<QRectF> rects;            // black-out marks (none: stamps only)
    QStringList covered;            // the texts under the marks
    OCR::KnownText text;            // the page's own text that stays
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

} // namespace

// On the worker that holds the document. `progress` gets the part done
// (0..1) when there are marks; `stop` is asked between pages, and a stop
// before the pages are put in place leaves the document as it was.
DocFlows::Baked DocFlows::bakePages(PdfDocument& document, const std::function<void(double)>& progress,
                                    const std::function<bool()>& stop)
{
    PdfDocument* doc = &document;
    Baked out;
    auto pause = [&](double fraction) {
        if (stop())
            throw Stopped{};
        progress(fraction);
    };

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
    try {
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
                return out;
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
                // Pages are read on the executor's compute threads meanwhile;
                // each one read moves the progress on.
                std::atomic<int> recognised{0};
                const int base = done;
                try {
                    OCR::layText(
                        *holder, known, options,
                        [&](double) { progress(double(base + ++recognised) / double(std::max(steps, 1))); }, stop);
                } catch (const std::exception&) {
                }
                if (stop())
                    throw Stopped{};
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
    } catch (const Stopped&) {
        // Every page as it was, none replaced.
        for (const QList<Replacement>* list : {&marked, &stamped})
            for (const Replacement& k : *list)
                if (k.result)
                    restore(k);
        out.stopped = true;
        return out;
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

    out.ok = !failed;
    out.finished = true;
    out.replaced = replaced;
    return out;
}

// Back on the GUI thread, the document free again: what the bake changed
// reaches the views and the undo history.
void DocFlows::baked(const Baked& result)
{
    if (!result.finished)
        return;
    m.setSelectedAnnotation(nullptr);
    if (result.replaced > 0) {
        m.markDirty();
        // Earlier steps refer to the pages as they were: undoing a move
        // would bring back the unredacted originals.
        if (DocWindowHost* w = m.window())
            if (UndoManager* u = w->undoManager())
                u->removeAllActions();
    }
    m.refresh(nullptr);
}

// The busy overlay shows the bake's progress, from its first step on.
void DocFlows::bakeProgress(double fraction)
{
    if (!m_work || !m_work->committing)
        return;
    if (!m_work->bakeShowing) {
        m_work->bakeShowing = true;
        m.setBusy(DocModel::tr("Karartmalar uygulanıyor…"));
    }
    // Pages read on several threads may report out of turn.
    if (!m.progress() || fraction >= *m.progress() || fraction == 0)
        m.setProgress(fraction);
}

void DocFlows::endBakeProgress()
{
    if (!m_work || !std::exchange(m_work->bakeShowing, false))
        return;
    // A recognition running in the background shows again.
    if (m_work->ocr) {
        m.setBusy(DocModel::tr("Metin tanınıyor…"));
        m.setProgress(m_work->ocrProgress);
    } else {
        m.setBusy(std::nullopt);
        m.setProgress(std::nullopt);
    }
}

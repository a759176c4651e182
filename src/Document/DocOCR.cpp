// Text recognition of the open document in the background, and the
// watermark.

#include "DocModel.h"
#include "DocWork.h"
#include "UndoManager.h"

#include "Operations/Flatten.h"
#include "Operations/Watermark.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {

// The two refer to the same page object (also when it is gone by now).
bool samePage(const std::weak_ptr<PdfPage>& a, const PdfPagePtr& b)
{
    return !a.owner_before(b) && !std::weak_ptr<PdfPage>(b).owner_before(a);
}

// How long the model's end and the application's quit wait for a cancelled
// recognition to stop (a page being recognised is interrupted).
constexpr int kStopWaitMs = 10000;

} // namespace

void DocModel::OcrRun::post(std::function<void(DocModel&)> f)
{
    std::lock_guard lock(mutex);
    if (!model)
        return;
    DocModel* m = model;
    QMetaObject::invokeMethod(m, [m, f = std::move(f)] { f(*m); }, Qt::QueuedConnection);
}

void DocModel::Work::stopOCR(int waitMilliseconds)
{
    if (ocr) {
        std::lock_guard lock(ocr->mutex);
        ocr->cancelled = true;
        ocr->model = nullptr;
    }
    ocr.reset();
    ocrProgress.reset();
    if (ocrThread && ocrThread->isRunning())
        ocrThread->wait(QDeadlineTimer(waitMilliseconds));
}

DocModel::Work::~Work()
{
    stopOCR(kStopWaitMs);
}

void DocModel::runOCR()
{
    // A second run would end the first one's busy state too early.
    if (m_busy || !m_doc || isSaving())
        return;
    Work& w = work();
    if (!w.quitHooked) {
        w.quitHooked = true;
        // Quitting stops the recognition and waits for its worker a while.
        if (QCoreApplication* app = QCoreApplication::instance())
            connect(app, &QCoreApplication::aboutToQuit, this, [this] {
                if (m_work && m_work->ocr) {
                    m_work->stopOCR(kStopWaitMs);
                    setBusy(std::nullopt);
                    setProgress(std::nullopt);
                }
            });
    }

    setBusy(tr("Metin tanınıyor…"));
    setProgress(0.0);
    auto run = std::make_shared<OcrRun>();
    run->model = this;
    // The worker sees only this copy: the open document stays usable.
    try {
        run->snapshot = m_doc->copy();
    } catch (const std::exception&) {
        run->snapshot = nullptr;
    }
    if (!run->snapshot) {
        setBusy(std::nullopt);
        setProgress(std::nullopt);
        flash(OCR::RecognitionError().description());
        return;
    }
    const int n = std::min(m_doc->pageCount(), run->snapshot->pageCount());
    for (int i = 0; i < n; ++i) {
        run->originals.append(m_doc->page(i));
        run->started.append(run->snapshot->page(i));
    }
    w.ocr = run;
    w.ocrProgress = 0.0;

    QThread* thread = QThread::create([run] {
        std::optional<OCR::Result> result;
        QString error;
        try {
            result = OCR::run(
                *run->snapshot, OCR::Options{},
                [run](double fraction) {
                    run->post([run, fraction](DocModel& m) {
                        if (!m.m_work || m.m_work->ocr != run)
                            return;
                        m.m_work->ocrProgress = fraction;
                        // A save shows its own progress meanwhile.
                        if (!m.isSaving())
                            m.setProgress(fraction);
                    });
                },
                [run] { return run->cancelled.load(); });
        } catch (const PDFOps::Error& e) {
            error = e.description();
        } catch (const std::exception&) {
            error = OCR::RecognitionError().description();
        }
        run->result = result;
        run->error = error;
        run->post([run](DocModel& m) { m.finishOCR(run); });
    });
    thread->setObjectName(QStringLiteral("ocr"));
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    w.ocrThread = thread;
    thread->start();
}

void DocModel::cancelOCR()
{
    if (!m_work || !m_work->ocr)
        return;
    m_work->ocr->cancelled = true;
}

void DocModel::finishOCR(const std::shared_ptr<OcrRun>& run)
{
    Work& w = work();
    if (w.ocr != run)
        return; // stopped meanwhile
    // Pages are not swapped under a save that is baking them.
    if (w.committing) {
        w.afterCommit.push_back([this, run] { finishOCR(run); });
        return;
    }
    w.ocr.reset();
    w.ocrProgress.reset();
    setBusy(std::nullopt);
    setProgress(std::nullopt);
    if (run->cancelled)
        return;
    if (!run->result) {
        flash(run->error);
        return;
    }

    // Swapped by page identity: a page deleted meanwhile is skipped, one
    // moved is found at its new place, and the page's annotations as they
    // are now (added, moved or removed meanwhile) go onto the new page in
    // place of the copies the recognition started with.
    int swapped = 0;
    const PdfDocumentPtr snapshot = run->snapshot;
    const qsizetype n = std::min<qsizetype>(run->started.size(), snapshot->pageCount());
    QList<PdfPagePtr> results;
    for (qsizetype i = 0; i < n; ++i)
        results.append(snapshot->page(int(i)));
    for (qsizetype i = 0; i < n; ++i) {
        const PdfPagePtr fresh = results[i];
        if (!fresh || samePage(run->started[i], fresh))
            continue; // not recognised
        const PdfPagePtr original = run->originals[i].lock();
        const int at = original && m_doc ? m_doc->indexOf(original.get()) : -1;
        if (at < 0)
            continue;
        try {
            for (const auto& a : fresh->annotations())
                fresh->removeAnnotation(a);
            fresh->setRotation(original->rotation());
            const QPointF origin = original->mediaBox().topLeft();
            if (!m_doc->replacePage(at, fresh))
                continue;
            if (!PDFOps::carryAnnotations(original, fresh, -origin)) {
                // The page goes back rather than lose its annotations.
                m_doc->replacePage(at, original);
                continue;
            }
        } catch (const std::exception&) {
            continue;
        }
        ++swapped;
    }
    if (swapped > 0) {
        markDirty();
        refresh(nullptr);
        // Earlier steps refer to page objects that are no longer shown.
        if (UndoManager* u = undoManager())
            u->removeAllActions();
    }
    if (run->result->recognizedPages == 0 && swapped == 0)
        flash(tr("Bütün sayfalarda zaten metin var."));
    else
        flash(tr("%1 sayfaya metin katmanı eklendi. Artık aranabilir ve kopyalanabilir.", nullptr, int(swapped))
                  .arg(swapped));
    if (PageView* view = pdfView())
        view->layoutDocumentView();
}

void DocModel::applyWatermark(const PDFOps::Watermark& mark)
{
    if (!m_doc)
        return;
    QList<std::pair<PdfPagePtr, QPointF>> before;
    for (const PdfPagePtr& p : m_doc->pages())
        before.append({p, p ? p->mediaBox().topLeft() : QPointF()});
    try {
        PDFOps::watermark(*m_doc, mark);
    } catch (const std::exception&) {
        // The pages stamped so far stay stamped.
    }
    // Every stamped page is a new one: the undo steps find them in the
    // places of the pages they knew, so the history stays.
    noteRedrawn(before);
    markDirty();
    refresh(nullptr);
    if (PageView* view = pdfView())
        view->layoutDocumentView();
    flash(tr("Filigran eklendi"));
}

// Text recognition of the open document in the background.

#include "DocFlows.h"

#include "Session/UndoManager.h"

#include "Operations/Flatten.h"

#include <QCoreApplication>

namespace {

// The two refer to the same page object (also when it is gone by now).
bool samePage(const std::weak_ptr<PdfPage>& a, const PdfPagePtr& b)
{
    return !a.owner_before(b) && !std::weak_ptr<PdfPage>(b).owner_before(a);
}

} // namespace

void DocFlows::OcrRun::post(std::function<void(DocModel&)> f)
{
    std::lock_guard lock(mutex);
    if (!model)
        return;
    DocModel* m = model;
    QMetaObject::invokeMethod(
        m, [m, f = std::move(f)] { f(*m); }, Qt::QueuedConnection);
}

// The model's end and the application's quit wait for a cancelled
// recognition to stop (a page being recognised is interrupted).
void DocFlows::Work::stopOCR()
{
    if (ocr) {
        std::lock_guard lock(ocr->mutex);
        ocr->cancelled = true;
        ocr->model = nullptr;
    }
    ocr.reset();
    ocrProgress.reset();
    if (ocrTask) {
        ocrTask->cancel();
        ocrTask->wait();
    }
}

DocFlows::Work::~Work() { stopOCR(); }

void DocFlows::runOCR()
{
    // A second run would end the first one's busy state too early.
    if (m.busy() || !m.doc() || isSaving())
        return;
    Work& w = work();
    if (!w.quitHooked) {
        w.quitHooked = true;
        // Quitting stops the recognition and waits for its worker.
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, &m, [this] {
                if (m_work && m_work->ocr) {
                    m_work->stopOCR();
                    m.setBusy(std::nullopt);
                    m.setProgress(std::nullopt);
                }
            });
    }

    m.setBusy(DocModel::tr("Metin tanınıyor…"));
    m.setProgress(0.0);
    auto run = std::make_shared<OcrRun>();
    run->model = &m;
    // The worker sees only this copy: the open document stays usable.
    try {
        run->snapshot = m.doc()->copy();
    } catch (const std::exception&) {
        run->snapshot = nullptr;
    }
    if (!run->snapshot) {
        m.setBusy(std::nullopt);
        m.setProgress(std::nullopt);
        m.flash(OCR::RecognitionError().description());
        return;
    }
    const int n = std::min(m.doc()->pageCount(), run->snapshot->pageCount());
    for (int i = 0; i < n; ++i) {
        run->originals.append(m.doc()->page(i));
        run->started.append(run->snapshot->page(i));
    }
    w.ocr = run;
    w.ocrProgress = 0.0;

    // The worker of the run before has ended (its result came back).
    w.ocrTask = std::make_unique<TaskGroup>(Executor::Lane::Jobs);
    w.ocrTask->run([run] {
        std::optional<OCR::Result> result;
        QString error;
        try {
            result = OCR::run(
                *run->snapshot, OCR::Options{},
                [run](double fraction) {
                    run->post([run, fraction](DocModel& m) {
                        DocFlows& flows = *m.m_flows;
                        if (!flows.m_work || flows.m_work->ocr != run)
                            return;
                        flows.m_work->ocrProgress = fraction;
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
        run->post([run](DocModel& m) { m.m_flows->finishOCR(run); });
    });
}

void DocFlows::cancelOCR()
{
    if (!m_work || !m_work->ocr)
        return;
    m_work->ocr->cancelled = true;
}

void DocFlows::finishOCR(const std::shared_ptr<OcrRun>& run)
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
    m.setBusy(std::nullopt);
    m.setProgress(std::nullopt);
    if (run->cancelled)
        return;
    if (!run->result) {
        m.flash(run->error);
        return;
    }

    // Swapped by page identity: a page deleted meanwhile is skipped, one
    // moved is found at its new place, and the page's annotations as they
    // are now (added, moved or removed meanwhile) go onto the new page in
    // place of the copies the recognition started with.
    int swapped = 0;
    QList<std::pair<PdfPagePtr, QPointF>> before;
    for (const PdfPagePtr& p : m.doc() ? m.doc()->pages() : QList<PdfPagePtr>())
        before.append({p, p ? p->mediaBox().topLeft() : QPointF()});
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
        const int at = original && m.doc() ? m.doc()->indexOf(original.get()) : -1;
        if (at < 0)
            continue;
        try {
            for (const auto& a : fresh->annotations())
                fresh->removeAnnotation(a);
            fresh->setRotation(original->rotation());
            const QPointF origin = original->mediaBox().topLeft();
            if (!m.doc()->replacePage(at, fresh))
                continue;
            if (!PDFOps::carryAnnotations(original, fresh, -origin)) {
                // The page goes back rather than lose its annotations.
                m.doc()->replacePage(at, original);
                continue;
            }
        } catch (const std::exception&) {
            continue;
        }
        ++swapped;
    }
    if (swapped > 0) {
        // Every recognised page is a new one: the undo steps find them in
        // the places of the pages they knew, so the history stays.
        m.noteRedrawn(before);
        m.markDirty();
        m.refresh(nullptr);
    }
    if (run->result->recognizedPages == 0 && swapped == 0)
        m.flash(DocModel::tr("Bütün sayfalarda zaten metin var."));
    else
        m.flash(
            DocModel::tr("%1 sayfaya metin katmanı eklendi. Artık aranabilir ve kopyalanabilir.", nullptr, int(swapped))
                .arg(swapped));
    if (PageView* view = m.pdfView())
        view->layoutDocumentView();
}

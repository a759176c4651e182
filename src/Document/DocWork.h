#pragma once

// What the saving and recognition commands of the document model keep
// between calls. Private to the document area.

#include "DocModel.h"

#include "Operations/OCR.h"

#include <QPointer>
#include <QThread>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

// One background recognition: shared by the model (GUI thread) and the
// worker that runs it on a copy of the document.
struct DocModel::OcrRun {
    std::mutex mutex;
    DocModel* model = nullptr;            // cleared, under the mutex, once the model goes
    std::atomic<bool> cancelled{false};

    PdfDocumentPtr snapshot;              // the copy; the worker's while it runs
    // By page index of the copy at the start: the document's page there,
    // and the copy's own page object.
    QList<std::weak_ptr<PdfPage>> originals;
    QList<std::weak_ptr<PdfPage>> started;

    // Written by the worker before it posts its completion.
    std::optional<OCR::Result> result;
    QString error;

    // Runs `f` with the model on the GUI thread, queued after whatever was
    // posted before; dropped when the model is gone by then.
    void post(std::function<void(DocModel&)> f);
};

struct DocModel::Work {
    // A save is baking or writing; what must wait for it is queued here.
    bool committing = false;
    std::vector<std::function<void()>> afterCommit;

    std::shared_ptr<OcrRun> ocr;          // the recognition running now
    QPointer<QThread> ocrThread;
    std::optional<double> ocrProgress;    // its latest progress
    bool quitHooked = false;

    // Cancels a running recognition and gives its worker a while to end.
    void stopOCR(int waitMilliseconds);
    ~Work();
};

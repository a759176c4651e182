#pragma once

// The flows of the document model that ask the user or run a while: saving
// with its question and its bake, save-as, extracting, printing, sharing,
// recognition of the open document, the watermark, inserting from the open
// panel. The model owns one and forwards its members of the same names;
// its texts are the model's (DocModel::tr). Private to the document area.

#include "DocModel.h"

#include "Operations/OCR.h"

#include "Platform/Executor/Executor.h"

#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class DocFlows {
public:
    explicit DocFlows(DocModel& model);
    ~DocFlows();
    DocFlows(const DocFlows&) = delete;
    DocFlows& operator=(const DocFlows&) = delete;

    void insertFromPanel();

    // Saving.cpp, Baking.cpp
    void write(const QString& path, std::function<void(bool)> done);
    void commit(const QString& path, std::function<void(bool)> done);
    bool isSaving() const;
    void whenSaved(std::function<void()> f);
    void saveAs(std::function<void(bool)> done);
    static QString pendingMarksNotice();

    // Export.cpp
    void extract(const QList<int>& pages);
    void share(QWidget* anchor);
    void print();
    static void printPages(const PdfDocument& doc, QPrinter& printer);

    // DocOCR.cpp
    void runOCR();
    void cancelOCR();

    // Watermarking.cpp
    void applyWatermark(const PDFOps::Watermark& mark);

private:
    // One background recognition: shared by the model (GUI thread) and the
    // worker that runs it on a copy of the document.
    struct OcrRun {
        std::mutex mutex;
        DocModel* model = nullptr; // cleared, under the mutex, once the model goes
        std::atomic<bool> cancelled{false};

        PdfDocumentPtr snapshot; // the copy; the worker's while it runs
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

    // What the saving and recognition flows keep between calls.
    struct Work {
        // A save is baking or writing; what must wait for it is queued here.
        bool committing = false;
        std::vector<std::function<void()>> afterCommit;

        bool bakeShowing = false; // the busy overlay shows the bake
        CancelToken saveStop;     // set when the model goes

        std::shared_ptr<OcrRun> ocr;        // the recognition running now
        std::unique_ptr<TaskGroup> ocrTask; // its worker
        std::optional<double> ocrProgress;  // its latest progress
        bool quitHooked = false;

        // Cancels a running recognition and waits for its worker to end.
        void stopOCR();
        ~Work();
    };

    // What a bake did, made on the worker that holds the document.
    struct Baked {
        bool finished = false; // ran to its end (else nothing changed)
        bool ok = true;        // every marked page was replaced
        bool stopped = false;
        int replaced = 0;
    };
    static Baked bakePages(PdfDocument& doc, const std::function<void(double)>& progress,
                           const std::function<bool()>& stop);
    void baked(const Baked& result);
    void bakeProgress(double fraction);
    void endBakeProgress();
    // A save's end on the GUI thread (the document free again).
    struct Committed {
        Baked bake;
        int marksLeft = 0;
        bool written = false;
        QString error; // the write's, when it failed
    };
    void committed(const QString& path, const Committed& result, const std::function<void(bool)>& done);

    Work& work();
    // The widget sheets and panels attach to; nullptr: run them modally.
    QWidget* sheetParent() const;
    void finishOCR(const std::shared_ptr<OcrRun>& run);

    DocModel& m;
    std::shared_ptr<Work> m_work;
};

/*
 * Passes each command on to the model or its page canvas and keeps no state: document commands go
 * straight to the model, while view commands look the canvas up afresh through canvasOf on each
 * call.
 */
#include "DocActions.h"

#include "DocModel.h"

#include "Canvas/PageCanvas.h"

namespace DocActions {

namespace {
// The cast gives null both for a model without a view and for a view of another class, so callers
// need a single check.
PageCanvas* canvasOf(DocModel* model) { return model ? dynamic_cast<PageCanvas*>(model->pdfView()) : nullptr; }
}

void saveDocument(DocModel* model)
{
    if (!model)
        return;
    // An empty url means there is no file to write to yet. Going through write() rather than
    // commit() keeps the question about pending marks.
    if (model->url().isEmpty())
        model->saveAs();
    else
        model->write(model->url());
}

void saveAs(DocModel* model)
{
    if (model)
        model->saveAs();
}

void share(DocModel* model, QWidget* anchor)
{
    if (model)
        model->share(anchor);
}

void extract(DocModel* model, const QList<int>& pages)
{
    // An empty list stops here, before the model's flow starts.
    if (model && !pages.isEmpty())
        model->extract(pages);
}

void print(DocModel* model)
{
    if (model)
        model->print();
}

void runOCR(DocModel* model)
{
    if (model)
        model->runOCR();
}

void zoomIn(DocModel* model)
{
    if (PageCanvas* c = canvasOf(model))
        c->zoomIn();
}

void zoomOut(DocModel* model)
{
    if (PageCanvas* c = canvasOf(model))
        c->zoomOut();
}

void fitToWindow(DocModel* model)
{
    if (PageCanvas* c = canvasOf(model))
        c->setAutoScales(true);
}

void actualSize(DocModel* model)
{
    if (PageCanvas* c = canvasOf(model))
        c->setScaleFactor(1.0);
}

void setTwoUp(DocModel* model, bool twoUp)
{
    // The flag names the wanted mode and is no toggle: false selects SinglePage whatever was shown
    // before.
    if (PageCanvas* c = canvasOf(model))
        c->setDisplayMode(twoUp ? PageCanvas::DisplayMode::TwoUp : PageCanvas::DisplayMode::SinglePage);
}

}

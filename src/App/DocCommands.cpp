/*
 * Routes document commands to the code that carries them out. Saving and zoom steps go to
 * DocActions, which receives the pointer as it is, null included; the other model commands test it
 * here first. Fit, actual size and page layout act on the canvas found by canvasOf().
 */
#include "DocCommands.h"

#include "Document/DocActions.h"
#include "Document/DocModel.h"
#include "Document/Canvas/PageCanvas.h"
#include "Document/PageView.h"

namespace DocCommands {

// The one save action, the same as the window's "Kaydet".
void save(DocModel* model)
{
    DocActions::saveDocument(model);
}

void saveAs(DocModel* model)
{
    if (model)
        model->saveAs();
}

void share(DocModel* model)
{
    if (model)
        model->share();
}

void print(DocModel* model)
{
    if (model)
        model->print();
}

void extract(DocModel* model, const QList<int>& pages)
{
    if (model)
        model->extract(pages);
}

void runOCR(DocModel* model)
{
    if (model)
        model->runOCR();
}

namespace {
// The page canvas of the model's window, when it has one.
PageCanvas* canvasOf(DocModel* model)
{
    // The cast also gives null when the model has no page view or one of another type, so callers
    // need just one test.
    return model ? dynamic_cast<PageCanvas*>(model->pdfView()) : nullptr;
}
}

void zoomIn(DocModel* model)
{
    DocActions::zoomIn(model);
}

void zoomOut(DocModel* model)
{
    DocActions::zoomOut(model);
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
    if (PageCanvas* c = canvasOf(model))
        c->setDisplayMode(twoUp ? PageCanvas::DisplayMode::TwoUp : PageCanvas::DisplayMode::SinglePage);
}

}

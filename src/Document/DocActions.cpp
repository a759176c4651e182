#include "DocActions.h"

#include "DocModel.h"

#include "Canvas/PageCanvas.h"

namespace DocActions {

void saveDocument(DocModel* model)
{
    if (!model)
        return;
    if (model->url().isEmpty())
        model->saveAs();
    else
        model->write(model->url());
}

void share(DocModel* model, QWidget* anchor)
{
    if (model)
        model->share(anchor);
}

void extract(DocModel* model, const QList<int>& pages)
{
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
    if (auto* canvas = model ? dynamic_cast<PageCanvas*>(model->pdfView()) : nullptr)
        canvas->zoomIn();
}

void zoomOut(DocModel* model)
{
    if (auto* canvas = model ? dynamic_cast<PageCanvas*>(model->pdfView()) : nullptr)
        canvas->zoomOut();
}

}

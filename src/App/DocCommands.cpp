#include "DocCommands.h"

#include "Document/DocActions.h"
#include "Document/DocModel.h"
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

// The page canvas is reached through the model's page view.
void zoomIn(DocModel*) {}
void zoomOut(DocModel*) {}
void fitToWindow(DocModel*) {}
void actualSize(DocModel*) {}
void setTwoUp(DocModel*, bool) {}

}

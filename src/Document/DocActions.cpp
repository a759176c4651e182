#include "DocActions.h"

#include "DocModel.h"

namespace DocActions {

void saveDocument(DocModel* model)
{
    if (!model)
        return;
}

void share(DocModel* model, QWidget* anchor)
{
    if (!model)
        return;
    (void)anchor;
}

void extract(DocModel* model, const QList<int>& pages)
{
    if (!model)
        return;
    (void)pages;
}

void print(DocModel* model)
{
    if (!model)
        return;
}

void runOCR(DocModel* model)
{
    if (!model)
        return;
}

void zoomIn(DocModel* model)
{
    if (!model)
        return;
}

void zoomOut(DocModel* model)
{
    if (!model)
        return;
}

}

#pragma once

#include <QList>

class DocModel;

// The document commands the menu bar and the top bar share, on one model.
// Each does nothing for a model that is gone.
namespace DocCommands {
// With a file: write to it (asking before black-out marks are baked);
// without one: the save panel first.
void save(DocModel* model);
void saveAs(DocModel* model);
void share(DocModel* model);
void print(DocModel* model);
void extract(DocModel* model, const QList<int>& pages);
void runOCR(DocModel* model);

// The page view of the model's window.
void zoomIn(DocModel* model);
void zoomOut(DocModel* model);
void fitToWindow(DocModel* model);
void actualSize(DocModel* model);
void setTwoUp(DocModel* model, bool twoUp);
}

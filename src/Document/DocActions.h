#pragma once

#include <QList>

class DocModel;
class QWidget;

// The document window's commands that hand the document to saving,
// exporting, recognition and the page canvas, in one place so that the top
// bar, the chips, the tools menu and the menu bar act alike. Each does
// nothing without a model (or, for the canvas's, without a page canvas).
namespace DocActions {
// The one save action: with a file, write to it (asking first when
// black-out marks are pending); without one, the save panel.
void saveDocument(DocModel* model);
// The save panel, then a write to the file chosen.
void saveAs(DocModel* model);
// Offers the file to other programs below `anchor` (saving changes first).
void share(DocModel* model, QWidget* anchor = nullptr);
void extract(DocModel* model, const QList<int>& pages);
void print(DocModel* model);
void runOCR(DocModel* model);
// The model's page canvas, when it has one.
void zoomIn(DocModel* model);
void zoomOut(DocModel* model);
void fitToWindow(DocModel* model);
void actualSize(DocModel* model);
void setTwoUp(DocModel* model, bool twoUp);
}

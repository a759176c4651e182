#include "DocCommands.h"

#include "Document/DocModel.h"

// The save, export and view commands reach the document model and the page
// canvas here.
namespace DocCommands {

void save(DocModel*) {}
void saveAs(DocModel*) {}
void share(DocModel*) {}
void print(DocModel*) {}
void extract(DocModel*, const QList<int>&) {}
void runOCR(DocModel*) {}
void zoomIn(DocModel*) {}
void zoomOut(DocModel*) {}
void fitToWindow(DocModel*) {}
void actualSize(DocModel*) {}
void setTwoUp(DocModel*, bool) {}

}

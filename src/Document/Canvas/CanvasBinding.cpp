/*
 * Creates the page canvas and connects it with the model in both directions: document, page
 * changes and the held state go to the canvas, the current page and hits come back. Without a
 * model the canvas exists but stays unconnected.
 */
#include "CanvasBinding.h"

#include "PageCanvas.h"

#include "Document/DocModel.h"

CanvasBinding::CanvasBinding(DocModel* model, QWidget* parent)
    : QObject(parent), m_model(model), m_canvas(new PageCanvas(parent))
{
    PageCanvas* canvas = m_canvas;
    canvas->setModel(model);
    canvas->setAutoScales(true);
    canvas->setDisplayMode(PageCanvas::DisplayMode::SinglePage);
    if (!model)
        return;
    // Shown by hand here, as the connection to docChanged below only carries later changes.
    canvas->setDocument(model->doc());
    model->setPdfView(canvas);
    // Hold the canvas weakly, and the model: either may go first.
    const QPointer<PageCanvas> view(canvas);
    const QPointer<DocModel> doc(model);
    connect(model, &DocModel::docChanged, canvas, [view, doc] {
        if (view && doc)
            view->setDocument(doc->doc());
    });
    connect(model, &DocModel::pagesChanged, canvas, [view](const PageChanges& changes) {
        if (view)
            view->applyChanges(changes);
    });
    connect(model, &DocModel::heldChanged, canvas, [view, doc] {
        if (view && doc)
            view->setPaused(doc->isHeld());
    });
    // The model is the context object, so the connection ends with either side.
    connect(canvas, &PageCanvas::currentPageChanged, model, [doc](int index) {
        if (doc)
            doc->setCurrentPage(index);
    });
    connect(canvas, &PageCanvas::annotationHit, model, [doc] {
        if (doc)
            doc->markDirty();
    });
}

CanvasBinding::~CanvasBinding() = default;

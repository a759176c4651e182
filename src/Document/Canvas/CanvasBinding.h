#pragma once

#include <QObject>
#include <QPointer>

class DocModel;
class PageCanvas;

// Ties a page canvas to the document model of its window: makes the canvas
// once (scaled to the width, one continuous column, margins and shadows),
// links it as the model's page view, shows the model's document, redraws
// the pages the model reports changed, and tells the model which page is
// current and when a link or a form field was clicked (which counts as a
// change).
class CanvasBinding : public QObject {
    Q_OBJECT

public:
    // The canvas is made as a child of `parent` (a widget of the window).
    CanvasBinding(DocModel* model, QWidget* parent);
    ~CanvasBinding() override;

    PageCanvas* canvas() const { return m_canvas; }
    DocModel* model() const { return m_model; }

private:
    QPointer<DocModel> m_model;
    QPointer<PageCanvas> m_canvas;
};

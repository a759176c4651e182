#pragma once

#include "Platform/Pdf/PdfText.h"
#include "Platform/Pdf/PdfTypes.h"

#include <QList>

class QObject;

// What a document model needs of the canvas that shows its pages. The canvas
// implements it; the model holds it weakly (through viewObject()).
class PageView {
public:
    virtual ~PageView() = default;

    // The object whose destruction ends the link (usually the view itself).
    virtual QObject* viewObject() = 0;
    // Scrolls to the page with this 0-based index.
    virtual void goTo(int index) = 0;
    // Lays the pages out again (after rotation, insertion, ...).
    virtual void layoutDocumentView() = 0;
    // Redraws what is shown.
    virtual void setNeedsDisplay() = 0;
    // Drops the text selection.
    virtual void clearSelection() = 0;
    // The annotation drawn with a selection outline; nullptr for none.
    virtual void setOutlined(const PdfAnnotationPtr& annotation) = 0;
    // Find results, each drawn highlighted; replaces the earlier ones (an
    // empty list removes them).
    virtual void setHighlights(const QList<PdfSelection>& matches) { (void)matches; }
    // Makes `selection` the current text selection, scrolled into view when
    // `scrollTo` is set.
    virtual void setCurrentSelection(const PdfSelection& selection, bool scrollTo)
    {
        (void)selection;
        (void)scrollTo;
    }
};

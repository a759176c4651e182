// The watermark stamped on every page of the open document.

#include "DocFlows.h"

#include "Operations/Watermark.h"

void DocFlows::applyWatermark(const PDFOps::Watermark& mark)
{
    if (!m.doc() || m.isHeld())
        return;
    QList<std::pair<PdfPagePtr, QPointF>> before;
    for (const PdfPagePtr& p : m.doc()->pages())
        before.append({p, p ? p->mediaBox().topLeft() : QPointF()});
    try {
        PDFOps::watermark(*m.doc(), mark);
    } catch (const std::exception&) {
        // The pages stamped so far stay stamped.
    }
    // Every stamped page is a new one: the undo steps find them in the
    // places of the pages they knew, so the history stays.
    m.noteRedrawn(before);
    m.markDirty();
    m.refresh(nullptr);
    if (PageView* view = m.pdfView())
        view->layoutDocumentView();
    m.flash(DocModel::tr("Filigran eklendi"));
}

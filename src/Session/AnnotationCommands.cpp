// Annotation commands of the document session: add, remove, highlight, resize,
// move, new text; and filling in form fields.

#include "DocSession.h"

#include "UndoManager.h"

#include <cmath>

namespace {

// Makes a change to an annotation; when the layer refuses it, puts back what
// it was (as far as it can) and answers false.
template <class Apply, class Restore>
bool changeOrRestore(Apply&& apply, Restore&& restore)
{
    try {
        apply();
        return true;
    } catch (const std::exception&) {
        try {
            restore();
        } catch (const std::exception&) {
        }
        return false;
    }
}

// The undo step of an annotation change: `revert` puts the annotation back,
// then its page shows again and the document is edited; false when the
// layer refused.
template <class Revert>
bool revertAnnotation(DocSession& m, const PdfAnnotationPtr& annotation, Revert&& revert)
{
    try {
        revert();
    } catch (const std::exception&) {
        return false;
    }
    if (const PdfPagePtr p = annotation->page())
        m.notePageChanged(p);
    m.markDirty();
    return true;
}

} // namespace

void DocSession::add(const PdfAnnotationPtr& annotation, const PdfPagePtr& onPage)
{
    if (m_held)
        return;
    if (!annotation || !onPage)
        return;
    // Undoing a removal from a page redrawn since: onto the page in its
    // place, in that page's space.
    QPointF shift;
    const PdfPagePtr page = successor(onPage, &shift);
    try {
        if (!shift.isNull())
            annotation->translate(shift.x(), shift.y());
        page->addAnnotation(annotation);
    } catch (const std::exception&) {
        if (annotation->page() == page)
            page->removeAnnotation(annotation);
        failed();
        return;
    }
    registerUndo([annotation](DocSession& m) { m.remove(annotation); });
    markDirty();
    dropThumbnail(page);
    notePageChanged(page);
    bumpVersion();
}

void DocSession::remove(const PdfAnnotationPtr& annotation)
{
    if (m_held)
        return;
    if (!annotation)
        return;
    const PdfPagePtr page = annotation->page();
    if (!page)
        return;
    page->removeAnnotation(annotation);
    if (m_selectedAnnotation == annotation)
        setSelectedAnnotation(nullptr);
    registerUndo([annotation, page](DocSession& m) { m.add(annotation, page); });
    markDirty();
    dropThumbnail(page);
    notePageChanged(page);
    bumpVersion();
}

void DocSession::highlight(const PdfSelection& selection)
{
    if (m_held)
        return;
    QColor color = m_highlightColor;
    color.setAlphaF(0.45f);
    QList<PdfAnnotationPtr> made;
    bool ok = true;
    try {
        for (const PdfSelection& line : selection.selectionsByLine()) {
            for (const PdfPagePtr& page : line.pages()) {
                const QRectF bounds = line.bounds(page.get());
                if (!(bounds.width() > 0.5))
                    continue;
                PdfAnnotationPtr a = PdfAnnotation::create(PdfAnnotation::Kind::Highlight, bounds);
                a->setColor(color);
                add(a, page);
                if (a->page() != page) {
                    ok = false; // add() has said so
                    break;
                }
                made.append(a);
            }
            if (!ok)
                break;
        }
    } catch (const std::exception&) {
        ok = false;
        failed();
    }
    if (!ok) {
        // Every highlight of the selection or none: the ones made go again
        // (their undo steps then find nothing to do).
        for (const auto& a : made)
            if (const PdfPagePtr p = a->page()) {
                p->removeAnnotation(a);
                dropThumbnail(p);
                notePageChanged(p);
            }
        if (!made.isEmpty())
            bumpVersion();
    }
    if (PageView* view = pdfView())
        view->clearSelection();
}

void DocSession::resizeSelected(double factor)
{
    if (m_held)
        return;
    const PdfAnnotationPtr a = m_selectedAnnotation;
    // A factor that is not a positive number would write a degenerate or
    // unreadable rectangle into the file.
    if (!a || !std::isfinite(factor) || factor <= 0)
        return;
    const QRectF old = a->bounds();
    const PdfPagePtr was = a->page();
    const QPointF c = old.center();
    const double w = old.width() * factor, h = old.height() * factor;
    const QRectF scaled(c.x() - w / 2, c.y() - h / 2, w, h);
    // Free text grows and shrinks with its text: the font is scaled too, so
    // the lines stay as they were.
    const bool text = a->kind() == PdfAnnotation::Kind::FreeText;
    const double oldSize = text ? a->fontSize() : 0;
    auto put = [a, text](const QRectF& bounds, double size) {
        if (text)
            a->setFreeTextLayout(bounds, size);
        else
            a->setBounds(bounds);
    };
    const double size = oldSize > 0 ? oldSize * factor : 0;
    if (!changeOrRestore([&] { put(scaled, size); }, [&] { put(old, oldSize); })) {
        failed();
        return;
    }
    registerUndo([a, old, oldSize, put, was](DocSession& m) {
        // In the space of the page in the old one's place.
        QPointF shift;
        m.successor(was, &shift);
        if (!revertAnnotation(m, a, [&] { put(old.translated(shift), oldSize); }))
            m.failed();
    });
    markDirty();
    notePageChanged(a->page());
    if (PageView* view = pdfView())
        view->setNeedsDisplay();
}

void DocSession::moveAnnotation(const PdfAnnotationPtr& annotation, const QPointF& by)
{
    if (m_held)
        return;
    if (!annotation || !annotation->page() || by.isNull())
        return;
    try {
        annotation->translate(by.x(), by.y());
    } catch (const std::exception&) {
        failed();
        return;
    }
    registerUndo(
        [annotation, by](DocSession& m) {
            if (!revertAnnotation(m, annotation, [&] { annotation->translate(-by.x(), -by.y()); }))
                m.failed();
        },
        tr("Taşı"));
    markDirty();
    notePageChanged(annotation->page());
}

void DocSession::dragAnnotation(const PdfAnnotationPtr& annotation, const QPointF& by)
{
    if (m_held)
        return;
    if (!annotation || !annotation->page() || by.isNull())
        return;
    try {
        annotation->translate(by.x(), by.y());
    } catch (const std::exception&) {
        return; // it stays where it was; the drag goes on
    }
    notePageChanged(annotation->page());
}

void DocSession::setContents(const PdfAnnotationPtr& annotation, const QString& text)
{
    if (m_held)
        return;
    if (!annotation)
        return;
    const QString old = annotation->contents();
    const QRectF oldBounds = annotation->bounds();
    // Free text gets the box its new text needs; undone, the old box again.
    const bool fit = annotation->kind() == PdfAnnotation::Kind::FreeText;
    auto write = [](const PdfAnnotationPtr& a, const QString& t) {
        a->setContents(t);
        a->redraw();
    };
    auto apply = [&] {
        annotation->setContents(text);
        if (fit)
            annotation->fitFreeText(freeTextWrapWidth);
        else
            annotation->redraw();
    };
    // `shift`: from the space of the page the annotation was on to the one
    // of the page that took its place since (a watermark redraws pages).
    auto restore = [annotation, old, oldBounds, fit, write](const QPointF& shift) {
        write(annotation, old);
        if (fit)
            annotation->setFreeTextLayout(oldBounds.translated(shift), 0);
    };
    if (!changeOrRestore(apply, [&] { restore(QPointF()); })) {
        failed();
        return;
    }
    registerUndo([annotation, restore, was = annotation->page()](DocSession& m) {
        QPointF shift;
        m.successor(was, &shift);
        if (!revertAnnotation(m, annotation, [&] { restore(shift); }))
            m.failed();
    });
    markDirty();
    if (const PdfPagePtr p = annotation->page())
        notePageChanged(p);
}

namespace {

template <class F>
bool fill(DocSession& m, const PdfPagePtr& page, F&& change)
{
    if (!page)
        return false;
    bool ok = false;
    try {
        ok = change();
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok)
        return false;
    m.markDirty();
    m.notePageChanged(page);
    return true;
}

} // namespace

bool DocSession::setFieldText(const PdfPagePtr& page, const PdfFormField& field, const QString& text)
{
    if (m_held)
        return false;
    return fill(*this, page, [&] { return page->setFieldText(field, text); });
}

bool DocSession::toggleField(const PdfPagePtr& page, const PdfFormField& field)
{
    if (m_held)
        return false;
    return fill(*this, page, [&] { return page->toggleField(field); });
}

bool DocSession::chooseField(const PdfPagePtr& page, const PdfFormField& field, const QString& item)
{
    if (m_held)
        return false;
    return fill(*this, page, [&] { return page->chooseField(field, item); });
}

/*
 * Shows a document's pages in a scrolling view and turns mouse and keyboard input into text
 * selections, annotation edits, form entries and opened links. A new zoom, size or document goes
 * through relayout, which computes page rectangles and scroll ranges; painting draws the tiles
 * that are ready and queues requests for the rest, and the renderer's tileReady signal brings the
 * next repaint. Drawings and page texts are cached by page id and checked against the page's
 * revision. A mouse gesture runs from press through move to release, and its drag state must be
 * cleared before the next one starts.
 */
#include "PageCanvas.h"

#include "PageLayout.h"
#include "PageRenderer.h"
#include "TextSelection.h"

#include "Document/DocModel.h"
#include "Document/Prompts.h"
#include "Platform/Workspace/Workspace.h"
#include "Signatures/Signatures.h"
#include "UiKit/Theme.h"
#include "Workbench/WindowRegistry.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace {

// The colours of what the canvas draws over pages.
QColor selectionColour() { return Theme::withAlpha(Theme::blue(), 0.3); }
QColor findColour() { return QColor::fromRgbF(1.0, 0.8, 0.0, 0.6); }

// The background: the window colour, each channel at 94 %.
QColor backgroundOf(const QPalette& palette)
{
    const QColor w = palette.color(QPalette::Window);
    return QColor::fromRgbF(w.redF() * 0.94f, w.greenF() * 0.94f, w.blueF() * 0.94f);
}

// A page's shadow: a soft edge a few pixels wide, a little lower than the
// page, painted as thin strips (a blurred picture the size of a page would
// cost more than drawing the page, at every new zoom).
void paintPageShadow(QPainter& p, const QRectF& page)
{
    constexpr int reach = 4;
    const QRectF r = page.translated(0, 1);
    for (int k = 1; k <= reach; ++k) {
        // Falls off with the square of the distance: the four rings get 0.16, 0.09, 0.04 and 0.01
        // from the page outwards.
        const double alpha = 0.16 * (1.0 - double(k - 1) / reach) * (1.0 - double(k - 1) / reach);
        const QColor c = QColor::fromRgbF(0, 0, 0, alpha);
        const QRectF o = r.adjusted(-k, -k, k, k);
        p.fillRect(QRectF(o.left(), o.top(), o.width(), 1), c);
        p.fillRect(QRectF(o.left(), o.bottom() - 1, o.width(), 1), c);
        // The side strips leave out the first and last row, which the strips above have painted;
        // covering the corners twice would make them darker.
        p.fillRect(QRectF(o.left(), o.top() + 1, 1, o.height() - 2), c);
        p.fillRect(QRectF(o.right() - 1, o.top() + 1, 1, o.height() - 2), c);
    }
}

// The kinds of annotation the canvas selects, moves and deletes.
bool movable(const PdfAnnotationPtr& a)
{
    if (!a)
        return false;
    // Stamps and black-out marks are told by their class, the other kinds by their subtype.
    if (std::dynamic_pointer_cast<StampAnnotation>(a) || std::dynamic_pointer_cast<RedactionMark>(a))
        return true;
    const QString type = a->subtype();
    return type == QLatin1String("FreeText") || type == QLatin1String("Text") || type == QLatin1String("Highlight");
}

// The free text a click at `at` makes: measured in the font its appearance
// is drawn with, 13 points, wrapped at 360 points; its top edge 4 points
// above the click.
QRectF freeTextBounds(const QString& text, const QPointF& at)
{
    const QSizeF size = PdfAnnotation::freeTextSize(text, 13, DocModel::freeTextWrapWidth);
    // Page space has y pointing up, so the rectangle's y is its lower edge. A click at y = 500
    // with a text 20 high gives 484 to 504: the top edge lies the padding of 4 above the click.
    return QRectF(at.x(), at.y() + PdfAnnotation::freeTextPaddingY - size.height(), size.width(), size.height());
}

// Text without a colon is refused: indexOf gives -1, left(0) is empty, and the empty scheme
// matches none of the three.
bool isWebLink(const QString& uri)
{
    // Scheme compared on the raw text: QUrl would lower-case it.
    const QString lower = uri.left(uri.indexOf(QLatin1Char(':')) + 1).toLower();
    return lower == QLatin1String("http:") || lower == QLatin1String("https:") || lower == QLatin1String("mailto:");
}

} // namespace

// --- inline editors for text fields ---

namespace {

// The editor of a form field's value: Escape cancels, the rest commits,
// when focus leaves or, on a single line, on Return.
template <class Editor>
class FieldEditor : public Editor {
public:
    using Editor::Editor;
    // Set by whoever opens the editor. It is called at most once, because finish empties it before
    // the call.
    std::function<void(bool commit)> done;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape) {
            finish(false);
            return;
        }
        // In a block of several lines Return goes on to the base class and starts a new line, so a
        // block commits only when it loses the focus.
        if (std::is_same_v<Editor, QLineEdit> && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
            finish(true);
            return;
        }
        Editor::keyPressEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        Editor::focusOutEvent(e);
        finish(true);
    }

private:
    void finish(bool commit)
    {
        // Emptied before the call: the callback hides the editor, which can take its focus away
        // and bring focusOutEvent back here. Without this an Escape could be followed by a commit.
        if (auto f = std::exchange(done, nullptr))
            f(commit);
    }
};

using FieldLine = FieldEditor<QLineEdit>;
using FieldBlock = FieldEditor<QPlainTextEdit>;

} // namespace

// --- the private part ---

struct PageCanvas::Impl {
    explicit Impl(PageCanvas* canvas) : q(canvas) {}

    // The canvas owns this object, so the plain pointer holds for as long as the object lives.
    PageCanvas* q;
    QList<PdfPagePtr> pages;
    // Geometry and sizes run parallel to the page list: the same index means the same page in all
    // three.
    QList<PageGeometry> geometry;
    QList<QSizeF> sizes;
    PageLayout layout;
    PageRenderer renderer;
    // Keyed by page id, not by index, so that entries survive a change of the page order.
    QHash<quint64, PdfPageDrawing> drawings;
    struct Text {
        // The page's revision when the text was read; another revision on the page means the text
        // has to be read again.
        quint64 revision = 0;
        PdfTextPage text;
    };
    QHash<quint64, Text> texts;
    // Set while a call of requestVisible waits in the event queue, so that many reasons to ask
    // within one event lead to a single round.
    bool requestQueued = false;
    // The pages around the view wait for the tiles in view.
    bool aroundWaiting = false;
    // While set, requestVisible asks for nothing; setPaused schedules a new round when the pause
    // ends.
    bool paused = false;
    // Keeps updateCurrentPage quiet while goTo moves the scroll bar.
    bool goingTo = false;
    int blank = 0; // pages the last paint left white

    // Text selection under way.
    TextSelection::Caret anchor, focus;
    // True while mouse moves extend the selection. A double or triple click ends it at once, so
    // that a small move does not shrink the word or line just selected.
    bool selecting = false;
    int clickCount = 1;
    QElapsedTimer sinceDoubleClick;
    QPointF doubleClickAt;

    // A press that may end as a click on a link or a field.
    struct Press {
        int page = -1;
        QPointF point; // page space
        QPointF view;
        // Set once the mouse has gone further than the drag distance, and not taken back; release
        // then treats the press as no click.
        bool moved = false;
    };
    std::optional<Press> press;

    // How far the annotation being moved has gone (page space).
    QPointF moved;

    // The field being filled in.
    QPointer<QWidget> editor;
    // A copy of the field as it was when its editor opened. Its value decides at the end whether
    // anything has changed, and its bounds place the editor.
    PdfFormField editing;
    PdfPagePtr editingPage;

    // --- pages ---

    void load(const PdfDocumentPtr& doc)
    {
        pages = doc ? doc->pages() : QList<PdfPagePtr>();
        readGeometry();
    }
    // The layout is built from these sizes, so they have to be read again whenever the page list
    // or a page's geometry changes, and before relayout runs.
    void readGeometry()
    {
        geometry.clear();
        sizes.clear();
        for (const auto& p : pages) {
            const PageGeometry g = p->geometry();
            geometry.append(g);
            sizes.append(g.displaySize(g.cropBox));
        }
    }
    // Gives -1 for a page that is no longer listed. Callers have to expect that, as a tile may be
    // finished after its page has gone.
    int indexOf(quint64 id) const
    {
        for (int i = 0; i < pages.size(); ++i)
            if (pages[i]->id() == id)
                return i;
        return -1;
    }

    // Returns the page's drawing, made anew when the cached one has another revision. The
    // reference points into the hash and holds only until the next insertion or removal there.
    const PdfPageDrawing& drawing(int i)
    {
        const PdfPagePtr& p = pages[i];
        auto it = drawings.find(p->id());
        if (it == drawings.end() || it->revision != p->revision()) {
            // Made before the insertion: the old entry is handed over by pointer and must still be
            // in place while the new one is built.
            const PdfPageDrawing next = p->drawing(it == drawings.end() ? nullptr : &*it);
            it = drawings.insert(p->id(), next);
        }
        return *it;
    }

    const PdfTextPage& text(int i)
    {
        const PdfPagePtr& p = pages[i];
        auto it = texts.find(p->id());
        if (it == texts.end() || it->revision != p->revision())
            it = texts.insert(p->id(), Text{p->revision(), p->textPage()});
        return it->text;
    }

    // --- geometry ---

    QPointF scroll() const { return QPointF(q->horizontalScrollBar()->value(), q->verticalScrollBar()->value()); }
    // A page's rectangle in view points, its corner on a whole device pixel
    // so that tiles meet without seams.
    QRectF viewRect(int i) const
    {
        const QRectF r = layout.pageRect(i).translated(-scroll());
        const double dpr = q->viewport()->devicePixelRatioF();
        // Only the corner is rounded, the size stays. At a pixel ratio of 1.5 a left edge at 10.3
        // is device pixel 15.45, rounded to 15, which puts the edge at 10.
        return QRectF(QPointF(std::round(r.left() * dpr) / dpr, std::round(r.top() * dpr) / dpr), r.size());
    }
    QTransform toView(int i) const
    {
        const PageGeometry& g = geometry[i];
        const QPointF at = viewRect(i).topLeft();
        // Qt applies the left factor first: page space to display space at the current scale, then
        // the shift to the page's place. The rounded corner from viewRect is used so that
        // selections and outlines line up with the tiles.
        return g.userToDisplay(g.cropBox, q->m_scale) * QTransform::fromTranslate(at.x(), at.y());
    }
    // The way back from toView: the page's corner is taken off first, then the scale and
    // orientation are undone.
    QPointF toPage(int i, const QPointF& view) const
    {
        const PageGeometry& g = geometry[i];
        return g.displayToUser(g.cropBox, q->m_scale).map(view - viewRect(i).topLeft());
    }
    QList<int> visiblePages() const { return layout.pagesIn(QRectF(scroll(), QSizeF(q->viewport()->size()))); }

    // --- rendering ---

    int deviceScale() const { return PageRenderer::scaleKey(q->m_scale * q->viewport()->devicePixelRatioF()); }

    // The tiles of page `i` that meet `area` (view points).
    QList<PageRenderer::Key> tilesIn(int i, const QRectF& area)
    {
        QList<PageRenderer::Key> out;
        const int scale = deviceScale();
        const QSize pixels = PageRenderer::pixelSize(geometry[i], scale);
        if (pixels.isEmpty())
            return out;
        const QRectF page = viewRect(i);
        // Uses the scale the key stands for, not the exact scale of the view, so that the columns
        // and rows fit the picture made under that key.
        const double toDevice = PageRenderer::scaleOf(scale) / q->m_scale;
        const QRectF part = area.intersected(page).translated(-page.topLeft());
        if (part.isEmpty())
            return out;
        const int t = PageRenderer::tileSize;
        // If a tile were 256 pixels, a part from 300 to 700 would meet columns 1 and 2.
        const int c0 = std::max(0, int(part.left() * toDevice) / t);
        const int r0 = std::max(0, int(part.top() * toDevice) / t);
        // The upper limit matters at the page's far edge: with 256-pixel tiles and a page 512
        // wide, 512 / 256 names column 2, but the last one is (512 - 1) / 256 = 1.
        const int c1 = std::min((pixels.width() - 1) / t, int(part.right() * toDevice) / t);
        const int r1 = std::min((pixels.height() - 1) / t, int(part.bottom() * toDevice) / t);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                out.append(PageRenderer::Key{pages[i]->id(), pages[i]->revision(), scale, c, r});
        return out;
    }

    void scheduleRequests()
    {
        if (requestQueued)
            return;
        requestQueued = true;
        // Queued, so the work runs after the current event and sees its final scroll position and
        // layout. With the canvas as context, the call is dropped if the canvas is destroyed
        // first.
        QMetaObject::invokeMethod(
            q, [this] { requestVisible(); }, Qt::QueuedConnection);
    }

    // Asks for the tiles of the visible pages, then, once those are made,
    // of one page above and below (made at the same time, they would slow
    // down the ones in view); drawings of pages further away are let go.
    void requestVisible()
    {
        // Cleared before the early returns; if it stayed set, scheduleRequests would never queue
        // another round.
        requestQueued = false;
        aroundWaiting = false;
        if (pages.isEmpty() || paused)
            return;
        const QRectF view(QPointF(0, 0), QSizeF(q->viewport()->size()));
        QList<int> wanted = visiblePages();
        if (wanted.isEmpty())
            return;
        const int first = wanted.first(), last = wanted.last();
        QSet<quint64> keep;
        bool making = false;
        for (int i : wanted) {
            for (const auto& key : tilesIn(i, view)) {
                renderer.request(key, drawing(i));
                // Asked after the request, so a tile that has only now been started counts as
                // well.
                making |= renderer.isMaking(key);
            }
            keep.insert(pages[i]->id());
        }
        // The renderer's signals start another round while aroundWaiting is set. Leaving here also
        // puts off the clearing of old drawings until the tiles in view are made.
        if (making) {
            aroundWaiting = true;
            return;
        }
        // The page before and the page after: whole at the usual sizes;
        // zoomed far in, as far as a screenful of scrolling would show.
        const QRectF around = view.adjusted(-view.width(), -view.height(), view.width(), view.height());
        // With pages 0 to 2 of ten in view this tries 3 and -1; the check below drops the one that
        // does not exist.
        for (int i : {last + 1, first - 1}) {
            if (i < 0 || i >= pages.size())
                continue;
            QList<PageRenderer::Key> keys = tilesIn(i, viewRect(i));
            if (keys.size() > 8)
                keys = tilesIn(i, around);
            for (const auto& key : keys)
                renderer.request(key, drawing(i));
            keep.insert(pages[i]->id());
        }
        for (auto it = drawings.begin(); it != drawings.end();)
            it = keep.contains(it.key()) ? std::next(it) : drawings.erase(it);
    }

    // Draws page `i`: its tiles where they are ready, stand-ins (another
    // scale or an older revision, scaled) where not, white where neither.
    bool paintPage(QPainter& p, int i, const QRectF& dirty)
    {
        const QRectF page = viewRect(i);
        p.fillRect(page, Qt::white);
        // Only the tiles that meet the area to be repainted are looked up, so a small update costs
        // little even on a large page.
        const QList<PageRenderer::Key> keys = tilesIn(i, dirty);
        QList<std::pair<QRectF, QImage>> ready;
        bool missing = false;
        const double toView = [&] { return q->m_scale / PageRenderer::scaleOf(deviceScale()); }();
        const QSize pixels = PageRenderer::pixelSize(geometry[i], deviceScale());
        for (const auto& key : keys) {
            const QImage img = renderer.tile(key);
            if (img.isNull()) {
                missing = true;
                continue;
            }
            const QRect r = PageRenderer::tileRect(pixels, key.column, key.row);
            ready.append({QRectF(page.topLeft() + QPointF(r.topLeft()) * toView, QSizeF(r.size()) * toView), img});
        }
        if (missing) {
            bool standIn = false;
            for (const auto& [key, img] : renderer.standIns(pages[i]->id(), deviceScale())) {
                if (img.isNull())
                    continue;
                standIn = true;
                const QSize other = PageRenderer::pixelSize(geometry[i], key.scale);
                const QRect r = PageRenderer::tileRect(other, key.column, key.row);
                const double f = q->m_scale / PageRenderer::scaleOf(key.scale);
                p.drawImage(QRectF(page.topLeft() + QPointF(r.topLeft()) * f, QSizeF(r.size()) * f), img);
            }
            if (!standIn && ready.isEmpty())
                ++blank;
        }
        for (const auto& [target, img] : ready)
            p.drawImage(target, img);
        return missing;
    }

    void paintSelection(QPainter& p, const PdfSelection& sel, int i, const QColor& colour)
    {
        const PdfPagePtr& page = pages[i];
        const QTransform t = toView(i);
        // A selection may run over several pages, and only this page's lines are filled. A line
        // whose page has been destroyed locks to null and matches no page.
        for (const auto& line : sel.lines())
            if (line.page.lock() == page)
                p.fillRect(t.mapRect(line.bounds), colour);
    }

    // The outline's page and box, read when the canvas paused: a paused
    // canvas reads nothing of its document.
    struct HeldOutline {
        PdfPagePtr page;
        QRectF bounds;
    };
    std::optional<HeldOutline> heldOutline;

    void paintOutline(QPainter& p, int i)
    {
        const PdfAnnotationPtr& a = q->m_outlined;
        if (!a)
            return;
        const PdfPagePtr on = heldOutline ? heldOutline->page : a->page();
        if (on != pages[i])
            return;
        // The margin of 3 is in page space, like the line width below, so both grow with the zoom.
        const QRectF grown = (heldOutline ? heldOutline->bounds : a->bounds()).adjusted(-3, -3, 3, 3);
        const QPolygonF shape = toView(i).map(QPolygonF(grown));
        QPen pen(Theme::blue());
        const double width = 1.2 * q->m_scale;
        pen.setWidthF(width);
        // Dash lengths are in pen widths: 4 on, 3 off in points.
        pen.setDashPattern({4 / 1.2, 3 / 1.2});
        // Qt's default square caps would lengthen each dash by half the pen's width at both ends
        // and narrow the gaps.
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(shape);
    }

    // --- text selection ---

    TextSelection::Caret caretAt(const QPointF& view)
    {
        // A point on no page gives a default caret; startSelection looks at page and index before
        // it reads any text.
        const auto [i, point] = q->viewToPage(view);
        if (i < 0)
            return {};
        return TextSelection::Caret{i, TextSelection::caretIndex(text(i), point)};
    }

    void startSelection(const QPointF& view, int clicks)
    {
        anchor = focus = caretAt(view);
        selecting = true;
        // Two clicks take the word at the caret, three take the line. Both ends are then fixed at
        // once, with no drag to follow.
        if (anchor.page >= 0 && anchor.index >= 0 && clicks >= 2) {
            const auto [from, to] = clicks == 2 ? TextSelection::word(text(anchor.page), anchor.index)
                                                : TextSelection::line(text(anchor.page), anchor.index);
            anchor.index = from;
            focus.index = to;
            selecting = false;
        }
        updateSelection();
    }

    // Dragging past the edge of the view scrolls it.
    void autoScroll(const QPointF& view)
    {
        // Scrolls by as much as the mouse is outside: 30 points above the view moves it up by 30
        // with each mouse move. The scroll bar keeps the value within its range.
        const double h = q->viewport()->height();
        if (view.y() < 0)
            q->verticalScrollBar()->setValue(q->verticalScrollBar()->value() + int(view.y()));
        else if (view.y() > h)
            q->verticalScrollBar()->setValue(q->verticalScrollBar()->value() + int(view.y() - h));
    }

    // The end of a press the tools left to the view: a click on a field or
    // a link, or the end of a text selection.
    void release(const QPointF& view)
    {
        selecting = false;
        // Taken out before anything else happens, so that one press leads to one click at most.
        const std::optional<Press> p = std::exchange(press, std::nullopt);
        // The index dates from the press. The page list may have become shorter since, hence the
        // comparison with its present size.
        if (!p || p->moved || p->page < 0 || p->page >= pages.size())
            return;
        (void)view;
        const int i = p->page;
        // A click on a field changes nothing by itself: the model is told of
        // what the user then fills in.
        if (const auto field = fieldAt(i, p->point)) {
            if (field->readOnly)
                return;
            switch (field->type) {
            case PdfFormField::Type::Text: openEditor(i, *field); break;
            case PdfFormField::Type::CheckBox:
            case PdfFormField::Type::RadioButton:
                if (DocModel* m = q->m_model)
                    m->toggleField(pages[i], *field);
                else
                    pages[i]->toggleField(*field);
                q->viewport()->update();
                break;
            case PdfFormField::Type::ComboBox:
            case PdfFormField::Type::ListBox:
                // In page space top() is the smaller y, so on an upright page this is the field's
                // lower left corner and the menu opens beneath it.
                choose(i, *field, toView(i).map(QPointF(field->bounds.left(), field->bounds.top())).toPoint());
                break;
            default: break; // buttons and signatures do nothing here
            }
            return;
        }
        if (const auto link = linkAt(i, p->point)) {
            emit q->annotationHit();
            follow(*link);
        }
    }

    void updateSelection()
    {
        // Built again from both carets each time. The text is passed as a function, so a page's
        // text is read only when the selection asks for it.
        q->m_selection = TextSelection::between(
            anchor, focus, [this](int i) -> const PdfTextPage& { return text(i); }, int(pages.size()));
        q->viewport()->update();
    }

    // --- links and fields ---

    std::optional<PdfLink> linkAt(int i, const QPointF& point)
    {
        for (const PdfLink& l : pages[i]->links())
            if (l.bounds.contains(point))
                return l;
        return std::nullopt;
    }
    std::optional<PdfFormField> fieldAt(int i, const QPointF& point)
    {
        const QList<PdfFormField> fields = pages[i]->formFields();
        // Searched from the end: where fields overlap, the one listed last gets the click.
        for (auto it = fields.rbegin(); it != fields.rend(); ++it)
            if (it->bounds.contains(point))
                return *it;
        return std::nullopt;
    }

    void follow(const PdfLink& link)
    {
        DocModel* m = q->m_model;
        // A link with a target page is followed inside the document, and any address it also
        // carries is not looked at.
        if (link.page >= 0) {
            if (m)
                m->go(link.page);
            else
                q->goTo(link.page);
            return;
        }
        // Only the web and mail, and only when the user agrees: a link in a
        // file must not start jobs (kivora:), run programs (file:) or
        // anything else.
        if (!isWebLink(link.uri))
            return;
        const QUrl url(link.uri, QUrl::StrictMode);
        if (!url.isValid())
            return;
        ConfirmSpec question;
        question.message = PageCanvas::tr("Bu bağlantı açılsın mı?");
        question.info = link.uri;
        question.buttons = {{PageCanvas::tr("Aç"), ConfirmSpec::Default},
                            {PageCanvas::tr("Vazgeç"), ConfirmSpec::Escape}};
        QWidget* parent = m && m->window() ? m->window()->dialogParent() : q->window();
        // Answer 0 is the first button in the list above. The address is captured by value, so the
        // answer needs neither the link nor this canvas.
        Prompts::instance().confirm(question, parent, [url](int answer) {
            if (answer == 0)
                Workspace::instance().openUrl(url);
        });
    }

    // Ends the open editor and, when asked to, writes its text to the field. It can be called with
    // no editor open and then does nothing.
    void closeEditor(bool commit)
    {
        QPointer<QWidget> e = editor;
        // Cleared before the editor is hidden: hiding can take its focus, which calls back into
        // this method, and the second call then stops at the null check.
        editor = nullptr;
        if (!e)
            return;
        QString value;
        if (auto* line = qobject_cast<QLineEdit*>(e.data()))
            value = line->text();
        else if (auto* block = qobject_cast<QPlainTextEdit*>(e.data()))
            value = block->toPlainText();
        // An unchanged value is not written, so merely opening a field and leaving it counts as no
        // edit.
        if (commit && value != editing.value && editingPage) {
            if (DocModel* m = q->m_model)
                m->setFieldText(editingPage, editing, value);
            else
                editingPage->setFieldText(editing, value);
            q->viewport()->update();
        }
        editingPage = nullptr;
        e->hide();
        // Deleted later, not here: this often runs inside one of the editor's own event handlers,
        // which still needs the object.
        e->deleteLater();
        q->setFocus();
    }

    void openEditor(int i, const PdfFormField& f)
    {
        // There is one set of editing state, so an editor still open is committed before the state
        // is overwritten.
        closeEditor(true);
        editing = f;
        editingPage = pages[i];
        const QRectF r = toView(i).mapRect(f.bounds);
        // A field without a font size gets 65 % of its height, kept between 6 and 14 points: a
        // height of 20 gives 13, one of 30 would give 19.5 and gets 14, one of 8 would give 5.2
        // and gets 6.
        const double points = f.fontSize > 0 ? f.fontSize : std::clamp(f.bounds.height() * 0.65, 6.0, 14.0);
        QFont font = Theme::font(points * q->m_scale);
        if (f.multiline) {
            auto* block = new FieldBlock(q->viewport());
            block->setPlainText(f.value);
            block->done = [this](bool commit) { closeEditor(commit); };
            editor = block;
        } else {
            auto* line = new FieldLine(q->viewport());
            line->setText(f.value);
            if (f.maxLength > 0)
                line->setMaxLength(f.maxLength);
            line->done = [this](bool commit) { closeEditor(commit); };
            editor = line;
        }
        editor->setFont(font);
        editor->setGeometry(r.toAlignedRect());
        editor->show();
        editor->setFocus();
    }

    // Keeps the editor over its field after scrolling, zooming or a new layout.
    void placeEditor()
    {
        if (!editor || !editingPage)
            return;
        // Looked up by the page itself, as its index may have changed while the editor was open.
        // If the page has gone, the text is dropped with it.
        const int i = pages.indexOf(editingPage);
        if (i < 0) {
            closeEditor(false);
            return;
        }
        editor->setGeometry(toView(i).mapRect(editing.bounds).toAlignedRect());
    }

    void choose(int i, const PdfFormField& f, const QPoint& at)
    {
        auto* menu = new QMenu(q);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (const QString& option : f.options) {
            QAction* a = menu->addAction(option);
            a->setCheckable(true);
            a->setChecked(option == f.value);
        }
        // The menu is still open when this method returns, so the handler keeps its own hold on
        // the page and a copy of the field, and checks that the canvas is still there.
        const PdfPagePtr page = pages[i];
        QPointer<PageCanvas> self(q);
        QObject::connect(menu, &QMenu::triggered, q, [self, page, f](QAction* a) {
            if (!self)
                return;
            if (DocModel* m = self->m_model)
                m->chooseField(page, f, a->text());
            else
                page->chooseField(f, a->text());
            self->viewport()->update();
        });
        menu->popup(q->viewport()->mapToGlobal(at));
    }

    // --- the drag ---

    void dropRubber()
    {
        // Takes the temporary mark straight off its page, just as press put it there, without the
        // model and so without an undo step.
        if (auto r = std::exchange(q->m_rubber, nullptr))
            if (const PdfPagePtr p = r->page()) {
                p->removeAnnotation(r);
                q->viewport()->update();
            }
    }
    // Only forgets the drag and leaves the page alone. dropRubber has to run first, or the
    // temporary mark would stay on the page with nothing pointing to it.
    void endDrag()
    {
        q->m_dragStart.reset();
        q->m_dragPage = nullptr;
        q->m_moving = nullptr;
        q->m_rubber = nullptr;
    }
};

// --- PageCanvas ---

PageCanvas::PageCanvas(QWidget* parent) : QAbstractScrollArea(parent), d(std::make_unique<Impl>(this))
{
    setFrameStyle(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    // Tells Qt that each paint covers its whole area, so nothing is cleared beforehand. paintEvent
    // keeps to this by filling the area with the background first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(false);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    // Finished tiles are reported by page id, since pages may have moved or gone since the
    // request. The signal also starts the round for the neighbouring pages if it was put off.
    connect(&d->renderer, &PageRenderer::tileReady, this, [this](quint64 id) {
        const int i = d->indexOf(id);
        if (i >= 0)
            viewport()->update(d->viewRect(i).toAlignedRect());
        if (d->aroundWaiting)
            d->scheduleRequests();
    });
    // A failed tile has to start the next round as well; otherwise neighbours waiting for it might
    // never be requested.
    connect(&d->renderer, &PageRenderer::tileFailed, this, [this] {
        if (d->aroundWaiting)
            d->scheduleRequests();
    });
}

PageCanvas::~PageCanvas()
{
    // A drag or edit left open leaves nothing behind in the document.
    d->dropRubber();
}

void PageCanvas::setModel(DocModel* model) { m_model = model; }

DocModel* PageCanvas::model() const { return m_model; }

void PageCanvas::setPaused(bool paused)
{
    if (d->paused == paused)
        return;
    d->paused = paused;
    d->heldOutline.reset();
    // Read at the moment the pause begins, because painting may not ask the annotation again until
    // the pause ends.
    if (paused && m_outlined)
        d->heldOutline = Impl::HeldOutline{m_outlined->page(), m_outlined->bounds()};
    if (!paused)
        d->scheduleRequests();
}

void PageCanvas::setDocument(const PdfDocumentPtr& document)
{
    // Setting the same document again does nothing, but null always goes through and clears the
    // view.
    if (m_document == document && document)
        return;
    // Editor and drag belong to pages of the old document, so they are ended while its page list
    // is still in place. The editor's text is not committed.
    d->closeEditor(false);
    d->dropRubber();
    d->endDrag();
    m_document = document;
    m_selection = {};
    m_highlights.clear();
    m_outlined = nullptr;
    d->renderer.clear();
    d->drawings.clear();
    d->texts.clear();
    d->load(document);
    // Assigned without a signal. The relayout below compares against it and reports a page only if
    // that is not the first.
    m_currentPage = 0;
    // No position is kept, because the old layout describes other pages.
    relayout(false);
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

// --- zoom ---

void PageCanvas::setScaleFactor(double scale)
{
    // NaN compares false with everything and would pass through the clamp unchanged.
    if (!std::isfinite(scale))
        return;
    scale = std::clamp(scale, minimumScale, maximumScale);
    // Leaving automatic scaling counts as a change even when the number stays the same.
    const bool changed = m_autoScales || std::abs(scale - m_scale) > 1e-9;
    m_autoScales = false;
    if (std::abs(scale - m_scale) > 1e-9) {
        // The point in the middle of the view stays there.
        const QPointF centre(viewport()->width() / 2.0, viewport()->height() / 2.0);
        // Has to be read before m_scale changes, as the conversion uses the current scale and
        // layout.
        const auto [page, point] = viewToPage(centre);
        m_scale = scale;
        relayout(false);
        if (page >= 0) {
            // If the page point that was in the middle, at y = 300, is now at 450, the view
            // scrolls down by 150. With no page in the middle there is nothing to hold on to.
            const QPointF now = pageToView(page, point);
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + int(std::lround(now.x() - centre.x())));
            verticalScrollBar()->setValue(verticalScrollBar()->value() + int(std::lround(now.y() - centre.y())));
        }
    }
    if (changed)
        emit scaleChanged();
    viewport()->update();
}

void PageCanvas::setAutoScales(bool on)
{
    if (m_autoScales == on)
        return;
    m_autoScales = on;
    // Only switching on changes the scale, by fitting it in relayout; switching off keeps the
    // scale as it is.
    if (on)
        relayout(true);
    emit scaleChanged();
    viewport()->update();
}

// Two steps double the scale: 1, about 1.41, 2. At the limits setScaleFactor holds it.
void PageCanvas::zoomIn() { setScaleFactor(m_scale * std::sqrt(2.0)); }

void PageCanvas::zoomOut() { setScaleFactor(m_scale / std::sqrt(2.0)); }

void PageCanvas::setDisplayMode(DisplayMode mode)
{
    if (m_mode == mode)
        return;
    m_mode = mode;
    relayout(true);
    viewport()->update();
}

// --- layout ---

double PageCanvas::fittingScale(double width) const
{
    const auto mode = m_mode == DisplayMode::TwoUp ? PageLayout::Mode::TwoUp : PageLayout::Mode::SinglePage;
    return std::clamp(PageLayout::fittingScale(d->sizes, mode, pageMargin, width), minimumScale, maximumScale);
}

// Settles scale, layout and scroll ranges, in that order, since each depends on the one before.
// After that it restores the position, moves the field editor, schedules tiles and updates the
// current page.
void PageCanvas::relayout(bool keepPosition)
{
    // What is at the top of the view stays there.
    int anchorPage = -1;
    QPointF anchorPoint;
    if (keepPosition && d->layout.count() > 0) {
        std::tie(anchorPage, anchorPoint) = viewToPage(QPointF(viewport()->width() / 2.0, 0));
        anchorPage = anchorPage >= 0 && anchorPage < d->pages.size() ? anchorPage : -1;
    }
    const auto mode = m_mode == DisplayMode::TwoUp ? PageLayout::Mode::TwoUp : PageLayout::Mode::SinglePage;
    // Measured on the whole widget, not the viewport, so the result does not depend on whether a
    // scroll bar is showing at the moment.
    const double full = width() - 2 * frameWidth();
    const double height = this->height() - 2 * frameWidth();
    const double bar = std::max(verticalScrollBar()->sizeHint().width(),
                                style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar()));
    // Fitted to the width there is nothing to scroll sideways.
    setHorizontalScrollBarPolicy(m_autoScales ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    double viewWidth = full;
    if (m_autoScales) {
        m_scale = fittingScale(full);
        // Content taller than the view brings the scroll bar, which takes
        // its width: fitted once more to what is left.
        if (PageLayout(d->sizes, mode, m_scale, pageMargin, full).contentSize().height() > height) {
            // With a width of 800 and a bar of 15, the pages are fitted a second time to 785.
            viewWidth = full - bar;
            m_scale = fittingScale(viewWidth);
        }
    } else if (PageLayout(d->sizes, mode, m_scale, pageMargin, full).contentSize().height() > height) {
        viewWidth = full - bar;
    }
    d->layout = PageLayout(d->sizes, mode, m_scale, pageMargin, viewWidth);
    const QSizeF content = d->layout.contentSize();
    const QSize view = viewport()->size();
    // Changing a range can move the value and so call scrollContentsBy, which uses the new layout;
    // that is why the layout is stored first. Content 1000.2 high is rounded up to 1001, and with
    // a view of 600 the vertical range ends at 401.
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(content.width())) - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(content.height())) - view.height()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
    if (anchorPage >= 0) {
        const QPointF now = pageToView(anchorPage, anchorPoint);
        // Comes after the ranges, because a scroll bar cuts off values beyond its range. The
        // anchor was at the top edge, so its new y is the distance to scroll.
        verticalScrollBar()->setValue(verticalScrollBar()->value() + int(std::lround(now.y())));
    }
    d->placeEditor();
    d->scheduleRequests();
    updateCurrentPage();
}

void PageCanvas::layoutDocumentView()
{
    d->load(m_document);
    relayout(true);
    viewport()->update();
}

void PageCanvas::applyChanges(const PageChanges& changes)
{
    if (changes.layout || changes.all) {
        d->load(m_document);
        QSet<quint64> ids;
        for (const auto& p : d->pages)
            ids.insert(p->id());
        // Tiles, drawings and texts of pages no longer listed are dropped. Those of the remaining
        // pages may stay, since their revision is compared when they are next used.
        d->renderer.keepOnly(ids);
        for (auto it = d->drawings.begin(); it != d->drawings.end();)
            it = ids.contains(it.key()) ? std::next(it) : d->drawings.erase(it);
        for (auto it = d->texts.begin(); it != d->texts.end();)
            it = ids.contains(it.key()) ? std::next(it) : d->texts.erase(it);
        if (changes.layout)
            relayout(true);
        viewport()->update();
    } else {
        // A repaint is enough here: the tile keys are built while painting and carry the page's
        // new revision, so outdated tiles are not taken for current ones.
        for (quint64 id : changes.pages) {
            const int i = d->indexOf(id);
            if (i >= 0)
                viewport()->update(d->viewRect(i).adjusted(-4, -4, 4, 4).toAlignedRect());
        }
    }
    d->scheduleRequests();
}

void PageCanvas::setNeedsDisplay()
{
    viewport()->update();
    d->scheduleRequests();
}

// --- geometry ---

QRectF PageCanvas::pageRect(int index) const
{
    if (index < 0 || index >= d->layout.count())
        return {};
    return d->viewRect(index);
}

QPointF PageCanvas::pageToView(int index, const QPointF& point) const
{
    // An index outside the layout gives the point (0, 0), which looks like a real position, so
    // callers check the index first.
    if (index < 0 || index >= d->layout.count())
        return {};
    return d->toView(index).map(point);
}

std::pair<int, QPointF> PageCanvas::viewToPage(const QPointF& view) const
{
    // The layout works in content coordinates, so the scroll offset is added. A point beside or
    // between pages that meets none gives -1.
    const int i = d->layout.pageAt(view + d->scroll());
    if (i < 0)
        return {-1, {}};
    return {i, d->toPage(i, view)};
}

int PageCanvas::blankPagesShown() const { return d->blank; }

// A queued round counts as one, so zero means that no tile is being made and no round is about to
// start.
int PageCanvas::pendingRenders() const { return d->renderer.inFlight() + (d->requestQueued ? 1 : 0); }

QPointF PageCanvas::scrollOffset() const { return d->scroll(); }

void PageCanvas::updateCurrentPage()
{
    if (d->goingTo || d->layout.count() == 0)
        return;
    // The page a third of the way down the view is the current one: in a view 900 high, the one at
    // y = 300. If the probe meets no page, the current page stays as it was.
    const QPointF probe(viewport()->width() / 2.0, viewport()->height() / 3.0);
    const int i = d->layout.pageAt(probe + d->scroll());
    if (i >= 0 && i != m_currentPage) {
        m_currentPage = i;
        emit currentPageChanged(i);
    }
}

void PageCanvas::goTo(int index)
{
    if (index < 0 || index >= d->layout.count())
        return;
    // Set directly, because the scroll may stop short: a short last page cannot reach the top, and
    // the probe would then name an earlier page.
    m_currentPage = index;
    // The scroll this causes does not make another page current.
    d->goingTo = true;
    verticalScrollBar()->setValue(int(std::floor(d->layout.pageRect(index).top() - pageMargin)));
    d->goingTo = false;
    viewport()->update();
    d->scheduleRequests();
}

// Called by Qt when a scroll bar's value changes. The pages are painted at the new offset, but the
// field editor is a widget of its own and has to be moved.
void PageCanvas::scrollContentsBy(int, int)
{
    d->placeEditor();
    viewport()->update();
    updateCurrentPage();
    d->scheduleRequests();
}

void PageCanvas::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    relayout(true);
}

void PageCanvas::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    // Laid out at its size now: the pages in view start drawing while the
    // window is still on its way to the screen.
    if (d->requestQueued)
        d->requestVisible();
}

// --- drawing ---

void PageCanvas::paintEvent(QPaintEvent* event)
{
    // Pictures finished since the event loop last ran are taken in first,
    // so a paint never shows white what is already drawn.
    d->renderer.takeFinished();
    QPainter p(viewport());
    const QRectF dirty = event->rect();
    p.fillRect(dirty, backgroundOf(palette()));
    const QList<int> visible = d->layout.pagesIn(dirty.translated(d->scroll()));
    bool missing = false;
    // Counts for this paint alone; paintPage adds to it.
    d->blank = 0;
    for (int i : visible) {
        const QRectF r = d->viewRect(i);
        paintPageShadow(p, r);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        missing |= d->paintPage(p, i, dirty);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        for (const PdfSelection& match : m_highlights)
            d->paintSelection(p, match, i, findColour());
        // Drawn after the find matches. Both colours are translucent, so the order decides how
        // they mix where they overlap.
        d->paintSelection(p, m_selection, i, selectionColour());
        p.setRenderHint(QPainter::Antialiasing, true);
        d->paintOutline(p, i);
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    // Missing tiles are requested from the event loop, not from inside the paint. pagesDrawn goes
    // out after each paint that lacked nothing, so listeners may hear it many times.
    if (missing)
        d->scheduleRequests();
    else
        emit pagesDrawn();
}

void PageCanvas::setOutlined(const PdfAnnotationPtr& annotation)
{
    m_outlined = annotation;
    viewport()->update();
}

// --- text selection and find ---

void PageCanvas::setCurrentSelection(const PdfSelection& selection, bool scrollTo)
{
    m_selection = selection;
    // A selection set from outside has no carets of its own; the old ones would belong to another
    // selection.
    d->anchor = d->focus = {};
    if (scrollTo && !selection.isEmpty()) {
        const auto& line = selection.lines().first();
        // A line whose page has been destroyed or is not shown here gives -1, and the view stays
        // where it is.
        const int i = d->pages.indexOf(line.page.lock());
        if (i >= 0) {
            // The line in the middle of the view (only when it is not seen).
            const QRectF r = d->toView(i).mapRect(line.bounds);
            const QRectF view(QPointF(0, 0), QSizeF(viewport()->size()));
            if (!view.contains(r)) {
                verticalScrollBar()->setValue(verticalScrollBar()->value() +
                                              int(std::lround(r.center().y() - view.center().y())));
                horizontalScrollBar()->setValue(horizontalScrollBar()->value() +
                                                int(std::lround(r.center().x() - view.center().x())));
            }
        }
    }
    viewport()->update();
}

void PageCanvas::setHighlights(const QList<PdfSelection>& matches)
{
    m_highlights = matches;
    viewport()->update();
}

void PageCanvas::clearSelection()
{
    m_selection = {};
    d->anchor = d->focus = {};
    viewport()->update();
}

void PageCanvas::copySelection()
{
    // A selection without text leaves the clipboard as it was.
    const QString text = m_selection.string();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

// --- mouse ---

void PageCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // If the focus change above has already committed the editor, this finds none open and does
    // nothing.
    d->closeEditor(true);
    // A mark whose release never came is not left on the page.
    d->dropRubber();
    d->endDrag();
    d->press.reset();
    // Three presses in a row: the second came as a double click.
    int clicks = 1;
    // The press counts as the third if it follows the double click within the system's interval
    // and less than 6 points away, measured as the sum of both distances.
    if (d->sinceDoubleClick.isValid() && d->sinceDoubleClick.elapsed() < QApplication::doubleClickInterval() &&
        (event->position() - d->doubleClickAt).manhattanLength() < 6)
        clicks = 3;
    // Used up by this press, so a fourth one counts as a first click again.
    d->sinceDoubleClick.invalidate();
    press(event->position(), clicks);
}

void PageCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    d->sinceDoubleClick.start();
    d->doubleClickAt = event->position();
    press(event->position(), 2);
}

// Starts a gesture according to the model's tool. Presses off the pages or without a model do
// nothing. The note, text and sign tools place something and return to the select tool; the others
// leave state behind for the move and release handlers.
void PageCanvas::press(const QPointF& view, int clicks)
{
    // Not a structured binding: the prompts below capture the point.
    int i;
    QPointF point;
    std::tie(i, point) = viewToPage(view);
    if (i < 0)
        return;
    DocModel* m = m_model;
    if (!m)
        return;
    const PdfPagePtr page = d->pages[i];
    const QPointer<PageCanvas> self(this);
    // Prompts wait until the press is over: a dialog opened from inside it
    // would run its own event loop while the mouse is still held.
    auto later = [this](std::function<void()> f) { QTimer::singleShot(0, this, std::move(f)); };

    switch (m->tool()) {
    // Only selects the text here; mouseReleaseEvent turns the selection into a highlight.
    case Tool::highlight: d->startSelection(view, clicks); return;
    case Tool::note:
        later([self, page, point] {
            if (!self || !self->m_model)
                return;
            const std::optional<QString> text = PasswordPrompt::text(
                tr("Not ekle"), tr("Not, sayfada küçük bir simge olarak görünür; üstüne gelince okunur."), QString(),
                true);
            // The prompt lets other events run, so canvas, model and page are checked again: each
            // may have gone while it was open.
            if (!text || text->isEmpty() || !self->m_model || !page->document())
                return;
            // A box of 22 around the click: one at (100, 200) gives x from 90 to 112 and y from
            // 190 to 212.
            const PdfAnnotationPtr note =
                PdfAnnotation::create(PdfAnnotation::Kind::Text, QRectF(point.x() - 10, point.y() - 10, 22, 22));
            note->setContents(*text);
            note->setColor(QColor::fromRgbF(1.0, 0.8, 0.0));
            note->setIconName(QStringLiteral("Comment"));
            self->m_model->add(note, page);
            self->m_model->setTool(Tool::select);
        });
        return;
    case Tool::text:
        later([self, page, point] {
            if (!self || !self->m_model)
                return;
            const std::optional<QString> text =
                PasswordPrompt::text(tr("Metin ekle"), tr("Sayfaya yazılacak metin."), QString(), true);
            if (!text || text->isEmpty() || !self->m_model || !page->document())
                return;
            const PdfAnnotationPtr free =
                PdfAnnotation::create(PdfAnnotation::Kind::FreeText, freeTextBounds(*text, point));
            free->setContents(*text);
            free->setFontSize(13);
            free->setBorder(PdfBorder{0, false, {}});
            DocModel* model = self->m_model;
            model->add(free, page);
            model->setSelectedAnnotation(free);
            model->setTool(Tool::select);
        });
        return;
    case Tool::sign: {
        const std::optional<Signatures::Item> signature = Signatures::shared().current();
        if (!signature) {
            if (WindowRegistry* r = WindowRegistry::instance())
                r->showSignaturePad(m);
            return;
        }
        const QImage& image = signature->image;
        // Keeps the picture's proportions at a width of 150: an image of 600 by 200 becomes 150 by
        // 50, from 25 below the click to 25 above. The lower limit of 1 avoids a division by zero.
        const double s = image.height() * 150.0 / std::max(image.width(), 1);
        const auto stamp = StampAnnotation::create(image, QRectF(point.x() - 75, point.y() - s / 2, 150, s));
        m->add(stamp, page);
        m->setSelectedAnnotation(stamp);
        m->setTool(Tool::select);
        return;
    }
    case Tool::redact: {
        m_dragStart = point;
        m_dragPage = page;
        // A temporary mark that shows the drag by being a real annotation on the page. The release
        // removes it and adds a separate one through the model.
        m_rubber = RedactionMark::create(QRectF(point, QSizeF(0, 0)));
        // Not through the model: no undo step, no dirty mark, no version.
        page->addAnnotation(m_rubber);
        viewport()->update();
        return;
    }
    case Tool::select: break;
    }

    const PdfAnnotationPtr hit = page->annotationAt(point);
    if (hit && movable(hit)) {
        m->setSelectedAnnotation(hit);
        m_moving = hit;
        m_dragStart = point;
        m_dragPage = page;
        // The way already passed on to the model; each move sends only what has been added since.
        d->moved = QPointF(0, 0);
        if (clicks == 2)
            later([self, hit] {
                if (self)
                    self->edit(hit);
            });
        return;
    }
    m->setSelectedAnnotation(nullptr);
    // What the view does by itself: fields and links act on the click,
    // anything else selects text.
    if (d->fieldAt(i, point) || d->linkAt(i, point)) {
        // Only remembered here. The click takes effect on release, and only if the mouse has not
        // been dragged away.
        d->press = Impl::Press{i, point, view, false};
        return;
    }
    d->startSelection(view, clicks);
}

void PageCanvas::edit(const PdfAnnotationPtr& annotation)
{
    DocModel* m = m_model;
    if (!m || !annotation)
        return;
    const QString type = annotation->subtype();
    // Only these two kinds have text to edit, so a double click on a stamp, a mark or a highlight
    // ends here.
    if (type != QLatin1String("FreeText") && type != QLatin1String("Text"))
        return;
    const QString old = annotation->contents();
    const std::optional<QString> text =
        PasswordPrompt::text(tr("Düzenle"), QString(), old.isNull() ? QString() : old, true);
    // No value means the prompt was cancelled. An empty text is a valid answer here, unlike when a
    // note or text is first added.
    if (!text || !m_model)
        return;
    m_model->setContents(annotation, *text);
    viewport()->update();
}

void PageCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    const QPointF view = event->position();
    // Without an annotation drag, the move either spoils a possible click or extends the text
    // selection.
    if (!m_dragStart || !m_dragPage) {
        if (d->press) {
            if ((view - d->press->view).manhattanLength() > QApplication::startDragDistance())
                d->press->moved = true;
            return;
        }
        if (d->selecting) {
            d->focus = d->caretAt(view);
            d->updateSelection();
            d->autoScroll(view);
        }
        return;
    }
    // The page is found by identity, as its index may have changed since the press; if it has
    // gone, the move is ignored.
    const int i = d->pages.indexOf(m_dragPage);
    if (i < 0)
        return;
    const QPointF q = d->toPage(i, view);
    const QPointF delta = q - *m_dragStart;
    if (m_moving) {
        if (DocModel* m = m_model) {
            // Sends differences: if the mouse is 5 and then 8 points from the start, the model
            // gets 5 and then 3.
            m->dragAnnotation(m_moving, delta - d->moved);
            d->moved = delta;
        }
    } else if (m_rubber) {
        const QPointF a = *m_dragStart;
        // Works in each direction of the drag: from (100, 100) to (60, 130) the mark starts at
        // (60, 100) and is 40 wide and 30 high.
        m_rubber->setBounds(QRectF(QPointF(std::min(a.x(), q.x()), std::min(a.y(), q.y())),
                                   QSizeF(std::abs(delta.x()), std::abs(delta.y()))));
    }
    viewport()->update(d->viewRect(i).adjusted(-8, -8, 8, 8).toAlignedRect());
    d->scheduleRequests();
}

void PageCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    DocModel* m = m_model;
    if (m_moving && m) {
        // A click that moved nothing leaves no undo step.
        if (!d->moved.isNull()) {
            // The whole way as one step: back to where it began, then moved
            // with undo.
            const QPointF by = d->moved;
            // After a drag of 8 in small moves, this goes back by 8 and the next line moves by 8
            // in one go.
            m->dragAnnotation(m_moving, -by);
            m->moveAnnotation(m_moving, by);
        }
    } else if (m_rubber && m_dragPage && m) {
        const PdfPagePtr page = m_dragPage;
        // Read before dropRubber, which clears m_rubber.
        const QRectF bounds = m_rubber->bounds();
        d->dropRubber();
        // A drag of 3 points or less in either direction is taken for a click and leaves no mark.
        if (bounds.width() > 3 && bounds.height() > 3)
            m->add(RedactionMark::create(bounds), page);
        viewport()->update();
    } else {
        if (m_rubber)
            d->dropRubber(); // the model went away meanwhile
        d->release(event->position());
        // Checked after release has ended the selection. A selection without text makes no
        // highlight.
        if (m && m->tool() == Tool::highlight && !m_selection.isEmpty() && !m_selection.string().isEmpty())
            m->highlight(m_selection);
    }
    // Comes last, because the branches above still need the drag's state.
    d->endDrag();
}

// --- keys ---

void PageCanvas::keyPressEvent(QKeyEvent* event)
{
    DocModel* m = m_model;
    // Without a selected annotation both keys go on to the base class.
    if (m && m->selectedAnnotation() && (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)) {
        m->remove(m->selectedAnnotation());
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        event->accept();
        return;
    }
    // Only without modifiers; with one, the key goes to the base class.
    if (event->key() == Qt::Key_Home && event->modifiers() == Qt::NoModifier) {
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
        return;
    }
    if (event->key() == Qt::Key_End && event->modifiers() == Qt::NoModifier) {
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void PageCanvas::focusOutEvent(QFocusEvent* event)
{
    // A black-out drag whose release was lost leaves no mark behind.
    if (m_rubber) {
        d->dropRubber();
        d->endDrag();
    }
    QAbstractScrollArea::focusOutEvent(event);
}

void PageCanvas::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // A wheel notch is 120, so 240 gives two zoom steps. Smaller amounts divide to 0 and go on
        // to the base class.
        const int steps = event->angleDelta().y() / 120;
        if (steps != 0) {
            for (int k = 0; k < std::abs(steps); ++k)
                steps > 0 ? zoomIn() : zoomOut();
            event->accept();
            return;
        }
    }
    QAbstractScrollArea::wheelEvent(event);
}

/*
 * Turns PDF page contents and annotations into MuPDF display lists and plays those lists back into
 * Qt images. Recording uses the page's own user space with no scaling, so the same lists can be
 * drawn at any size or rotation. Recording functions report failure by throwing through MuPDF, so
 * they must run inside a caller's fz_try, whereas the drawing side wraps its work in attempt() and
 * returns a bool or a null image. Contents and annotations are held as separate lists; draw()
 * replays the contents first and the annotations on top, and render() chooses the size, prepares
 * the background and calls draw().
 */
#include "PdfDrawing.h"

#include "MuPdf.h"

#include <QSysInfo>

#include <atomic>
#include <cmath>
#include <limits>

using namespace mu;

namespace mu {

// One counter for the whole process, stepped atomically, so two threads never get the same number.
// It starts at 1, so 0 is not handed out as an id.
quint64 nextPageId()
{
    static std::atomic<quint64> next{1};
    return next++;
}

// Counts apart from nextPageId(): a revision may equal some page's id, so the two kinds of number
// must not be compared with each other.
quint64 nextRevision()
{
    static std::atomic<quint64> next{1};
    return next++;
}

namespace {

// The axes are not flipped: top() becomes y0, which in PDF user space is the lower edge.
// Coordinates narrow from double to float here.
fz_rect toFzRect(const QRectF& r)
{
    return fz_rect{float(r.left()), float(r.top()), float(r.right()), float(r.bottom())};
}

// The colour spaces a page's resources name as defaults (/DefaultRGB, ...).
fz_default_colorspaces* pageColorspaces(fz_context* c, pdf_obj* resources)
{
    fz_default_colorspaces* base = fz_new_default_colorspaces(c);
    fz_default_colorspaces* out = nullptr;
    // The result carries a reference of its own, even when the resources name no defaults, so
    // `base` can be dropped on both paths.
    fz_try(c) { out = pdf_update_default_colorspaces(c, base, resources); }
    fz_always(c) { fz_drop_default_colorspaces(c, base); }
    fz_catch(c) { fz_rethrow(c); }
    return out;
}

// The blending colour space of a page group; nullptr for the default.
fz_colorspace* groupColorspace(fz_context* c, pdf_obj* group)
{
    pdf_obj* cs = pdf_dict_get(c, group, PDF_NAME(CS));
    if (!cs)
        return nullptr;
    fz_colorspace* colorspace = nullptr;
    // A group colour space that cannot be loaded falls back to the default instead of failing the
    // whole page.
    fz_try(c) { colorspace = pdf_load_colorspace(c, cs); }
    fz_catch(c) { colorspace = nullptr; }
    // Not every colour space can be blended in (an Indexed one cannot), so an unsuitable one is
    // released and treated as if none were named.
    if (colorspace && !fz_is_valid_blend_colorspace(c, colorspace)) {
        fz_drop_colorspace(c, colorspace);
        colorspace = nullptr;
    }
    return colorspace;
}

// The matrix MuPDF draws an annotation's appearance with: the appearance's
// box (after its own matrix) onto the annotation's rectangle.
fz_matrix appearanceMatrix(fz_context* c, pdf_obj* ap, const fz_rect& rect)
{
    const fz_rect bbox = fz_transform_rect(pdf_xobject_bbox(c, ap), pdf_xobject_matrix(c, ap));
    // A box without width or height gets scale 0, which avoids dividing by zero. Example across: a
    // box from x 10 to 110 onto a rectangle from 200 to 250 gives w = 0.5 and a shift of 200 - 10
    // * 0.5 = 195, so 10 lands on 200 and 110 on 250.
    const float w = bbox.x1 == bbox.x0 ? 0 : (rect.x1 - rect.x0) / (bbox.x1 - bbox.x0);
    const float h = bbox.y1 == bbox.y0 ? 0 : (rect.y1 - rect.y0) / (bbox.y1 - bbox.y0);
    return fz_pre_scale(fz_translate(rect.x0 - bbox.x0 * w, rect.y0 - bbox.y0 * h), w, h);
}

fz_matrix annotationMatrix(fz_context* c, pdf_obj* annot, pdf_obj* ap)
{
    return appearanceMatrix(c, ap, pdf_dict_get_rect(c, annot, PDF_NAME(Rect)));
}

// The form XObject `ap` drawn with matrix `m`, on its own list.
fz_display_list* recordForm(fz_context* c, pdf_obj* ap, const fz_matrix& m, pdf_obj* resources,
                            fz_default_colorspaces* colorspaces, fz_rect bounds)
{
    fz_display_list* list = fz_new_display_list(c, bounds);
    fz_device* dev = nullptr;
    pdf_processor* proc = nullptr;
    // MuPDF leaves a failing fz_try by longjmp. Variables that are set inside it and read in
    // fz_always need fz_var, or their values could be stale there.
    fz_var(dev);
    fz_var(proc);
    fz_try(c)
    {
        dev = fz_new_list_device(c, list);
        if (colorspaces)
            fz_set_default_colorspaces(c, dev, colorspaces);
        // The processor is driven by hand as if the page said "q, cm, Do, Q". The matrix goes in
        // through cm, so the form's own matrix still applies inside it, as appearanceMatrix()
        // assumes.
        proc = pdf_new_run_processor(c, dev, fz_identity, "View", nullptr, colorspaces, nullptr);
        if (proc->op_q)
            proc->op_q(c, proc);
        if (proc->op_cm)
            proc->op_cm(c, proc, m.a, m.b, m.c, m.d, m.e, m.f);
        if (proc->op_Do_form)
            proc->op_Do_form(c, proc, nullptr, ap, resources);
        if (proc->op_Q)
            proc->op_Q(c, proc);
        // Processor first, then device: closing the processor may still send calls to the device.
        // After an error neither is closed, only dropped, and the drop functions accept null.
        pdf_close_processor(c, proc);
        fz_close_device(c, dev);
    }
    fz_always(c)
    {
        pdf_drop_processor(c, proc);
        fz_drop_device(c, dev);
    }
    fz_catch(c)
    {
        fz_drop_display_list(c, list);
        fz_rethrow(c);
    }
    return list;
}

// One annotation, on its own list, so that one that fails halfway leaves
// nothing behind. nullptr when it has nothing to draw.
fz_display_list* recordAnnotation(fz_context* c, pdf_document* d, pdf_obj* annot, pdf_obj* resources,
                                  fz_default_colorspaces* colorspaces, fz_rect bounds)
{
    // Borrowed from the annotation's dictionary, so it is not dropped here.
    pdf_obj* ap = annotationAppearance(c, annot);
    if (!ap)
        return nullptr;
    // An annotation in an optional-content layer that is switched off for viewing counts as having
    // nothing to draw.
    if (pdf_is_ocg_hidden(c, d, nullptr, "View", pdf_dict_get(c, annot, PDF_NAME(OC))))
        return nullptr;
    return recordForm(c, ap, annotationMatrix(c, annot, ap), resources, colorspaces, bounds);
}

// As recordAnnotation(); nullptr also when it fails (the page is drawn
// without it).
fz_display_list* tryRecordAnnotation(fz_context* c, pdf_document* d, pdf_obj* annot, pdf_obj* resources,
                                     fz_default_colorspaces* colorspaces, fz_rect bounds)
{
    fz_display_list* one = nullptr;
    fz_var(one);
    fz_try(c) { one = recordAnnotation(c, d, annot, resources, colorspaces, bounds); }
    // recordForm() has already dropped its half-filled list by now, so there is nothing left to
    // release.
    fz_catch(c) { one = nullptr; }
    return one;
}

} // namespace

void runPageContents(fz_context* c, pdf_document* d, pdf_obj* page, fz_device* dev, fz_matrix ctm)
{
    // Resources and MediaBox may come from a parent node of the page tree; Contents and Group are
    // read from the page itself.
    pdf_obj* resources = pdf_dict_get_inheritable(c, page, PDF_NAME(Resources));
    pdf_obj* contents = pdf_dict_get(c, page, PDF_NAME(Contents));
    pdf_obj* group = pdf_dict_get(c, page, PDF_NAME(Group));
    const int transparency = pdf_name_eq(c, pdf_dict_get(c, group, PDF_NAME(S)), PDF_NAME(Transparency));
    fz_default_colorspaces* colorspaces = nullptr;
    fz_colorspace* blend = nullptr;
    pdf_processor* proc = nullptr;
    fz_var(colorspaces);
    fz_var(blend);
    fz_var(proc);
    fz_try(c)
    {
        colorspaces = pageColorspaces(c, resources);
        if (colorspaces)
            fz_set_default_colorspaces(c, dev, colorspaces);
        if (transparency) {
            blend = groupColorspace(c, group);
            const fz_rect media = pdf_to_rect(c, pdf_dict_get_inheritable(c, page, PDF_NAME(MediaBox)));
            // Isolated, not knockout, normal blend mode, full opacity. The area is the media box
            // taken through `ctm`, since the device expects its own coordinates.
            fz_begin_group(c, dev, fz_transform_rect(media, ctm), blend, 1, 0, 0, 1);
        }
        proc = pdf_new_run_processor(c, dev, ctm, "View", nullptr, colorspaces, nullptr);
        pdf_process_contents(c, proc, d, resources, contents, nullptr);
        // Closing the processor unwinds graphics states and clips that the contents left open.
        // That has to happen before the group ends, or the device's nesting would be wrong.
        pdf_close_processor(c, proc);
        if (transparency)
            fz_end_group(c, dev);
    }
    fz_always(c)
    {
        pdf_drop_processor(c, proc);
        fz_drop_colorspace(c, blend);
        fz_drop_default_colorspaces(c, colorspaces);
    }
    // The device belongs to the caller, who must drop it after an error; here it is neither closed
    // nor dropped.
    fz_catch(c) { fz_rethrow(c); }
}

namespace {

// What `run` draws on a device, recorded as a new display list over `bounds`.
// Throws through MuPDF; `run` must not own anything with a destructor.
template <class Run>
fz_display_list* recordList(fz_context* c, fz_rect bounds, const Run& run)
{
    fz_display_list* list = fz_new_display_list(c, bounds);
    fz_device* dev = nullptr;
    fz_var(dev);
    fz_try(c)
    {
        dev = fz_new_list_device(c, list);
        run(dev);
        fz_close_device(c, dev);
    }
    fz_always(c) { fz_drop_device(c, dev); }
    fz_catch(c)
    {
        fz_drop_display_list(c, list);
        fz_rethrow(c);
    }
    return list;
}

} // namespace

fz_display_list* recordPageContents(fz_context* c, pdf_document* d, pdf_obj* page, const QRectF& mediaBox)
{
    return recordList(c, toFzRect(mediaBox), [&](fz_device* dev) { runPageContents(c, d, page, dev, fz_identity); });
}

// `ready` may be null; otherwise it needs `count` entries parallel to `annots`, where a null entry
// means "record this one now". Ready lists are borrowed and stay the caller's. The order of
// `annots` is the painting order, later ones on top. An annotation that cannot be recorded is
// skipped, but an error while replaying a list fails the whole call.
fz_display_list* recordPageAnnotations(fz_context* c, pdf_document* d, pdf_obj* page, const QRectF& mediaBox,
                                       pdf_obj** annots, size_t count, fz_display_list* const* ready)
{
    const fz_rect bounds = toFzRect(mediaBox);
    pdf_obj* resources = pdf_dict_get_inheritable(c, page, PDF_NAME(Resources));
    fz_display_list* list = fz_new_display_list(c, bounds);
    fz_device* dev = nullptr;
    fz_default_colorspaces* colorspaces = nullptr;
    fz_display_list* one = nullptr;
    fz_var(dev);
    fz_var(colorspaces);
    fz_var(one);
    fz_try(c)
    {
        colorspaces = pageColorspaces(c, resources);
        dev = fz_new_list_device(c, list);
        for (size_t i = 0; i < count; ++i) {
            if (ready && ready[i]) {
                fz_run_display_list(c, ready[i], dev, fz_identity, fz_infinite_rect, nullptr);
                continue;
            }
            one = tryRecordAnnotation(c, d, annots[i], resources, colorspaces, bounds);
            if (one) {
                fz_run_display_list(c, one, dev, fz_identity, fz_infinite_rect, nullptr);
                fz_drop_display_list(c, one);
                // Cleared at once, because fz_always drops `one` too and would otherwise release
                // the same list twice.
                one = nullptr;
            }
        }
        fz_close_device(c, dev);
    }
    fz_always(c)
    {
        fz_drop_display_list(c, one);
        fz_drop_device(c, dev);
        fz_drop_default_colorspaces(c, colorspaces);
    }
    fz_catch(c)
    {
        fz_drop_display_list(c, list);
        fz_rethrow(c);
    }
    return list;
}

// For an appearance placed at a given rectangle without reading an annotation's Rect. No page
// resources or default colour spaces are passed, so the form has to bring its own.
fz_display_list* recordAppearance(fz_context* c, pdf_obj* ap, const QRectF& rect, const QRectF& mediaBox)
{
    return recordForm(c, ap, appearanceMatrix(c, ap, toFzRect(rect)), nullptr, nullptr, toFzRect(mediaBox));
}

fz_display_list* recordLoadedAppearance(fz_context* c, pdf_page* page, pdf_obj* annot, const QRectF& mediaBox)
{
    // Both sides are resolved before comparing, since either may be an indirect reference; the
    // match is by object identity, not by equal content.
    pdf_obj* wanted = pdf_resolve_indirect(c, annot);
    pdf_annot* found = nullptr;
    for (pdf_annot* a = pdf_first_annot(c, page); a && !found; a = pdf_next_annot(c, a))
        if (pdf_resolve_indirect(c, pdf_annot_obj(c, a)) == wanted)
            found = a;
    // MuPDF keeps form widgets in a list separate from the other annotations, so both are
    // searched.
    for (pdf_annot* a = pdf_first_widget(c, page); a && !found; a = pdf_next_widget(c, a))
        if (pdf_resolve_indirect(c, pdf_annot_obj(c, a)) == wanted)
            found = a;
    if (!found)
        return nullptr;
    // MuPDF runs an annotation in the loaded page's device space: undo that
    // to record it in user space like the rest.
    fz_matrix pageCtm;
    pdf_page_transform(c, page, nullptr, &pageCtm);
    // Example: on an unrotated page 792 high the page transform takes y = 100 to 692, and this
    // inverse brings it back to 100.
    const fz_matrix toUser = fz_invert_matrix(pageCtm);
    return recordList(c, toFzRect(mediaBox), [&](fz_device* dev) { pdf_run_annot(c, found, dev, toUser, nullptr); });
}

// Decides from the dictionary alone and does not look at the appearance, so true does not promise
// that anything gets painted. A widget's FT and T are also looked up through its parents, because
// a field with several widgets keeps them there.
bool annotationIsDrawn(fz_context* c, pdf_obj* annot)
{
    if (!pdf_is_dict(c, annot))
        return false;
    pdf_obj* subtype = pdf_dict_get(c, annot, PDF_NAME(Subtype));
    // MuPDF leaves links and pop-ups out of a page's annotations.
    if (pdf_name_eq(c, subtype, PDF_NAME(Link)) || pdf_name_eq(c, subtype, PDF_NAME(Popup)))
        return false;
    const int flags = pdf_dict_get_int(c, annot, PDF_NAME(F));
    if (flags & (PDF_ANNOT_IS_INVISIBLE | PDF_ANNOT_IS_HIDDEN | PDF_ANNOT_IS_NO_VIEW))
        return false;
    // Nothing of an annotation without an area shows (a black-out mark in
    // the moment its drag begins).
    if (fz_is_empty_rect(pdf_dict_get_rect(c, annot, PDF_NAME(Rect))))
        return false;
    // Widgets are shown only as parts of a field.
    if (pdf_name_eq(c, subtype, PDF_NAME(Widget)))
        return pdf_dict_get_inheritable(c, annot, PDF_NAME(FT)) && pdf_dict_get_inheritable(c, annot, PDF_NAME(T));
    return true;
}

pdf_obj* annotationAppearance(fz_context* c, pdf_obj* annot)
{
    // N is either the appearance stream itself or a dictionary of streams by state. For a check
    // box with states Yes and Off, AS = Yes selects the Yes stream. The stream test comes first
    // because a stream also counts as a dictionary.
    pdf_obj* n = pdf_dict_getl(c, annot, PDF_NAME(AP), PDF_NAME(N), NULL);
    if (pdf_is_stream(c, n))
        return n;
    if (pdf_is_dict(c, n)) {
        pdf_obj* s = pdf_dict_get(c, n, pdf_dict_get(c, annot, PDF_NAME(AS)));
        if (pdf_is_stream(c, s))
            return s;
    }
    return nullptr;
}

} // namespace mu

// Takes over the caller's reference to `list`; the caller must not drop it as well. Copies of
// m_list share that one reference.
PdfDisplayList::PdfDisplayList(fz_display_list* list)
{
    if (!list)
        return;
    // Dropped by whichever thread lets go of it last, through its own context.
    m_list.reset(list, [](fz_display_list* l) { fz_drop_display_list(ctx(), l); });
}

// Paints over what the target already holds, so the caller fills the background first. After a
// failure the target may be partly painted.
bool PdfPageDrawing::draw(QImage& target, const QTransform& userToTarget, bool withAnnotations, bool clipToCrop) const
{
    // MuPDF draws in either byte order: RGBA, or BGRA, which is Qt's own
    // (ARGB32 in memory on little-endian machines) and costs nothing to show.
    const QImage::Format format = target.format();
    // On a big-endian machine the bytes of ARGB32 are in another order, so such a target is
    // refused below.
    const bool bgra = format == QImage::Format_ARGB32_Premultiplied && QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    const bool grey = format == QImage::Format_Grayscale8;
    if (content.isNull() || target.isNull() || !(format == QImage::Format_RGBA8888_Premultiplied || bgra || grey))
        return false;
    fz_display_list* contentList = content.list();
    fz_display_list* annotationList = withAnnotations ? annotations.list() : nullptr;
    const fz_matrix m = toFz(userToTarget);
    const QRectF crop = geometry.cropBox;
    const fz_rect cropRect{float(crop.left()), float(crop.top()), float(crop.right()), float(crop.bottom())};
    const int w = target.width(), h = target.height();
    // Qt pads rows to 4 bytes: a grey image 5 pixels wide has a stride of 8, so the width cannot
    // stand in for it.
    const int stride = int(target.bytesPerLine());
    // bits() detaches an image that shares its data, so the drawing does not show up in other
    // copies of it.
    unsigned char* bits = target.bits();
    // Only what lands on the target is drawn.
    const fz_rect scissor{0, 0, float(w), float(h)};
    return attempt([&](fz_context* c) {
        // The pixmap works directly on the image's memory and does not own it; dropping it leaves
        // the pixels in place. Grey has no alpha channel, the colour formats have one.
        fz_pixmap* pix = grey ? fz_new_pixmap_with_data(c, fz_device_gray(c), w, h, nullptr, 0, stride, bits)
                              : fz_new_pixmap_with_data(c, bgra ? fz_device_bgr(c) : fz_device_rgb(c), w, h, nullptr, 1,
                                                        stride, bits);
        fz_device* dev = nullptr;
        fz_path* path = nullptr;
        fz_var(dev);
        fz_var(path);
        fz_try(c)
        {
            dev = fz_new_draw_device(c, fz_identity, pix);
            if (clipToCrop) {
                path = fz_new_path(c);
                fz_rectto(c, path, cropRect.x0, cropRect.y0, cropRect.x1, cropRect.y1);
                // The crop box is in user space and goes through the same matrix as the lists. The
                // clip covers contents and annotations alike and is popped before the device
                // closes.
                fz_clip_path(c, dev, path, 0, m, scissor);
            }
            fz_run_display_list(c, contentList, dev, m, scissor, nullptr);
            if (annotationList)
                fz_run_display_list(c, annotationList, dev, m, scissor, nullptr);
            if (clipToCrop)
                fz_pop_clip(c, dev);
            fz_close_device(c, dev);
        }
        fz_always(c)
        {
            fz_drop_path(c, path);
            fz_drop_device(c, dev);
            fz_drop_pixmap(c, pix);
        }
        fz_catch(c) { fz_rethrow(c); }
    });
}

QImage PdfPageDrawing::render(const PdfRenderOptions& o, qint64 maxPixels) const
{
    if (content.isNull())
        return {};
    const PageGeometry& g = geometry;
    const QRectF box = o.box == PdfRenderOptions::Crop ? g.cropBox : g.mediaBox;
    PageGeometry shown = g;
    // Changed on a copy, so that the size and the matrix below both come from the same unrotated
    // geometry.
    if (!o.rotate)
        shown.rotation = 0;
    const QSizeF size = shown.displaySize(box);
    const double dw = size.width() * o.scale, dh = size.height() * o.scale;
    // Checked before rounding: a huge or non-finite size must not overflow.
    if (!(dw >= 0.5 && dh >= 0.5 && dw <= 1'000'000 && dh <= 1'000'000))
        return {};
    const qint64 w = qRound64(dw);
    const qint64 h = qRound64(dh);
    // Example: 612 by 792 at scale 2 gives 1224 * 1584 = 1,938,816 pixels, or 7,755,264 bytes. The
    // sides are at most 1,000,000, so these products fit in 64 bits. Four bytes per pixel are
    // assumed for grey as well.
    if (w <= 0 || h <= 0 || w * h > maxPixels || w * h * 4 > qint64(std::numeric_limits<qsizetype>::max() / 2))
        return {};
    QImage image;
    try {
        image = QImage(int(w), int(h), o.grey ? QImage::Format_Grayscale8 : QImage::Format_RGBA8888_Premultiplied);
    } catch (...) {
        return {};
    }
    if (image.isNull())
        return {};
    // A new QImage holds undefined pixels and draw() does not clear them. Grey cannot be
    // transparent, so it starts white whatever `white` says.
    if (o.grey)
        image.fill(255);
    else
        image.fill(o.white ? Qt::white : Qt::transparent);
    // A partly painted image is thrown away: the caller gets a complete picture or a null one.
    if (!draw(image, shown.userToDisplay(box, o.scale), o.annotations, o.cropped))
        return {};
    return image;
}

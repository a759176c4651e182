#pragma once

#include "PageGeometry.h"
#include "PdfDrawing.h"
#include "PdfForm.h"
#include "PdfTypes.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

extern "C" {
typedef struct pdf_obj pdf_obj;
typedef struct fz_context fz_context;
typedef struct pdf_page pdf_page;
typedef struct fz_display_list fz_display_list;
}

class PdfTextPage;

// One page: the stand-in for the platform's PDF page.
//
// A page is either part of a document or free-standing (then it lives in a
// private one-page document of its own). Geometry is in page space (PDF user
// space, y up).
//
// Every page has an id that no other page of the process ever gets, and a
// revision that every change made through the layer raises (to the page, its
// annotations or its form fields), so that caches can key on the two instead
// of on pointers. Reading and drawing a page never change its document.
class PdfPage : public std::enable_shared_from_this<PdfPage> {
public:
    ~PdfPage();

    quint64 id() const { return m_id; }
    quint64 revision() const { return m_revision; }

    // A free-standing page holding `image`. The picture is scaled down to fit
    // `mediaBox` keeping its proportions and centred; it is enlarged to fit
    // only when `upscale` is set. Opaque pictures are stored as JPEG at
    // `quality` (0..1); transparency becomes a soft mask.
    static PdfPagePtr fromImage(const QImage& image, const QRectF& mediaBox, double quality, bool upscale);
    // A free-standing blank page.
    static PdfPagePtr blank(const QRectF& mediaBox);

    PdfDocumentPtr document() const; // nullptr when free-standing
    int index() const;               // -1 when free-standing

    PageGeometry geometry() const;
    QRectF mediaBox() const;
    QRectF cropBox() const;
    // Sets /CropBox (page space); an empty or null rectangle removes it.
    void setCropBox(const QRectF& box);
    int rotation() const;          // 0, 90, 180, 270
    void setRotation(int degrees); // normalised into 0..359 quarter turns

    QList<PdfAnnotationPtr> annotations() const;
    void addAnnotation(const PdfAnnotationPtr& annotation);
    void removeAnnotation(const PdfAnnotationPtr& annotation);

    // A free-standing copy with copies of its annotations.
    PdfPagePtr copy() const;

    QString text() const; // lines separated by line breaks
    // The finest resolution (pixels per inch) at which a picture is drawn on
    // the page, among the pictures that cover at least `share` (0..1) of
    // the media box; 0 when there is none.
    double imageResolution(double share = 0) const;
    PdfTextPage textPage() const; // text with positions

    // A picture of the page; a null image when it cannot be made (empty box,
    // more than `maxPixels` pixels, out of memory).
    QImage render(const PdfRenderOptions& options, qint64 maxPixels = 399'999'999) const;
    // The page as recordings that any thread can draw. The content of
    // `previous` (an earlier drawing of this page) is reused when only the
    // annotations changed since.
    PdfPageDrawing drawing(const PdfPageDrawing* previous = nullptr) const;

    // The page's links, in their order on the page.
    QList<PdfLink> links() const;
    // The form fields shown on the page (one entry per widget).
    QList<PdfFormField> formFields() const;
    // Fill in a field (`field` as formFields() gave it): the text of a text
    // field, a check box or radio button turned over, the chosen item of a
    // choice field. False when the field is not on this page (any more), is
    // read-only, or the value is refused.
    bool setFieldText(const PdfFormField& field, const QString& text);
    bool toggleField(const PdfFormField& field);
    bool chooseField(const PdfFormField& field, const QString& item);

    // The topmost annotation whose bounds hold `point` (page space), pop-ups
    // and hidden ones left out; nullptr when there is none.
    PdfAnnotationPtr annotationAt(const QPointF& point) const;

    // Redraws the page into a new free-standing page: media box at the origin
    // with the same size, rotation 0, crop box kept (shifted along), the old
    // content unchanged (text stays text), then the appearances of the
    // annotations for which `bake` is true, then whatever `extra` draws, in
    // the new page's coordinates. Annotations are not carried over; callers
    // move the ones they keep. The new page is made in this page's document
    // (outside its page list, sharing its resources), so that putting it in
    // place of this one copies nothing. nullptr on failure.
    PdfPagePtr redrawn(const std::function<bool(const PdfAnnotation&)>& bake,
                       const std::function<void(PdfCanvas&)>& extra) const;

    // --- for the layer's own use ---
    const mu::StorePtr& store() const { return m_store; }
    pdf_obj* object() const { return m_obj; }
    void rebind(mu::StorePtr store, pdf_obj* obj, const std::vector<pdf_obj*>& annotObjs);
    std::vector<pdf_obj*> annotationObjects() const;
    void setDocument(const PdfDocumentPtr& doc);
    void makeLoadable();    // ensures the page sits in a page tree
    void moveToHolder();    // into a private one-page document of its own
    int storeIndex() const; // index inside the page tree of its store
    // Runs fn(ctx, page, data) with this page loaded in MuPDF, inside MuPDF's
    // error handling (fn may throw through MuPDF and must create no object
    // with a destructor). Only a page in its store's page tree can be
    // loaded: for one outside (taken out of its document) this returns
    // false, and nothing is changed. False on failure.
    bool withMuPage(void (*fn)(fz_context*, pdf_page*, void*), void* data) const;
    // Raises the revision: `content` for a change of what the page itself
    // draws, else of its annotations or fields (or its geometry).
    void touch(bool content = false);

private:
    PdfPage();
    static PdfPagePtr make(mu::StorePtr store, pdf_obj* obj);
    void loadAnnotations() const;
    fz_display_list* recordAnnotations() const;
    void drawFieldText(PdfAnnotation& widget, const PdfFormField& field, const QString& text);
    // After a field was filled in: a form that asks readers to draw its
    // fields gets an appearance for each, and no longer asks once all have
    // one.
    void settleFields();
    // For the annotations `shown`: where the form asks the reader to draw
    // its fields, a recording of each text or choice field that holds a
    // value, showing it (nullptr for the others). The file is not changed.
    std::vector<fz_display_list*> storedValueDrawings(const std::vector<pdf_obj*>& shown, const QRectF& media) const;

    const quint64 m_id;
    quint64 m_revision;
    quint64 m_contentRevision;
    mu::StorePtr m_store;
    pdf_obj* m_obj = nullptr;
    std::weak_ptr<PdfDocument> m_doc;
    mutable std::vector<PdfAnnotationPtr> m_annots;
    mutable bool m_annotsLoaded = false;
    mutable quint64 m_synthesisedAt = 0; // revision at which MuPDF last wrote missing appearances
    friend class PdfDocument;
    friend class PdfAnnotation;
};

#pragma once

#include "PageGeometry.h"
#include "PdfTypes.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

extern "C" {
typedef struct pdf_obj pdf_obj;
typedef struct fz_context fz_context;
typedef struct pdf_page pdf_page;
}

class PdfTextPage;

struct PdfRenderOptions {
    double scale = 1.0;          // pixels per point
    bool white = true;           // opaque white background, else transparent
    bool annotations = true;     // draw the page's annotations
    bool rotate = true;          // turn by /Rotate, else upright
    bool cropped = true;         // nothing outside the crop box is drawn
    enum Box { Media, Crop } box = Media; // the area the picture covers
};

// One page: the stand-in for the platform's PDF page.
//
// A page is either part of a document or free-standing (then it lives in a
// private one-page document of its own). Geometry is in page space (PDF user
// space, y up).
class PdfPage : public std::enable_shared_from_this<PdfPage> {
public:
    ~PdfPage();

    // A free-standing page holding `image`. The picture is scaled down to fit
    // `mediaBox` keeping its proportions and centred; it is enlarged to fit
    // only when `upscale` is set. Opaque pictures are stored as JPEG at
    // `quality` (0..1); transparency becomes a soft mask.
    static PdfPagePtr fromImage(const QImage& image, const QRectF& mediaBox, double quality, bool upscale);
    // A free-standing blank page.
    static PdfPagePtr blank(const QRectF& mediaBox);

    PdfDocumentPtr document() const;      // nullptr when free-standing
    int index() const;                    // -1 when free-standing

    PageGeometry geometry() const;
    QRectF mediaBox() const;
    QRectF cropBox() const;
    // Sets /CropBox (page space); an empty or null rectangle removes it.
    void setCropBox(const QRectF& box);
    int rotation() const;                 // 0, 90, 180, 270
    void setRotation(int degrees);        // normalised into 0..359 quarter turns

    QList<PdfAnnotationPtr> annotations() const;
    void addAnnotation(const PdfAnnotationPtr& annotation);
    void removeAnnotation(const PdfAnnotationPtr& annotation);

    // A free-standing copy with copies of its annotations.
    PdfPagePtr copy() const;

    QString text() const;                 // lines separated by line breaks
    PdfTextPage textPage() const;         // text with positions

    // A picture of the page; a null image when it cannot be made (empty box,
    // more than `maxPixels` pixels, out of memory).
    QImage render(const PdfRenderOptions& options, qint64 maxPixels = 399'999'999) const;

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
    void makeLoadable();                  // ensures the page sits in a page tree
    void moveToHolder();                  // into a private one-page document of its own
    int storeIndex() const;               // index inside the page tree of its store
    // Runs fn(ctx, page, data) with this page loaded in MuPDF, inside MuPDF's
    // error handling (fn may throw through MuPDF and must create no object
    // with a destructor). A page in no page tree (taken out of its document)
    // is loaded from a temporary place at the end of its store's tree, so it
    // keeps its own object and whatever points at it. False on failure.
    bool withMuPage(void (*fn)(fz_context*, pdf_page*, void*), void* data) const;

private:
    PdfPage() = default;
    static PdfPagePtr make(mu::StorePtr store, pdf_obj* obj);
    void loadAnnotations() const;

    mu::StorePtr m_store;
    pdf_obj* m_obj = nullptr;
    std::weak_ptr<PdfDocument> m_doc;
    mutable std::vector<PdfAnnotationPtr> m_annots;
    mutable bool m_annotsLoaded = false;
    friend class PdfDocument;
    friend class PdfAnnotation;
};

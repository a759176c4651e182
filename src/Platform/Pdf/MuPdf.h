// Internal glue between the PDF object layer and MuPDF. Not for use outside
// src/Platform/Pdf.
#pragma once

extern "C" {
#include <mupdf/fitz.h>
#include <mupdf/pdf.h>
}

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace mu {

// The MuPDF context of the calling thread. Every thread gets its own clone of
// one process-wide base context (shared store and locks), so documents may be
// handed from thread to thread as long as only one thread uses a document at a
// time.
fz_context* ctx();

// Thrown by the shims below when MuPDF reports an error.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs `body` inside fz_try. The body must only call MuPDF and touch plain
// values: no object with a destructor may be created inside it, because a
// MuPDF error unwinds with longjmp. Returns false (and keeps the message) when
// MuPDF threw.
template <class F>
bool attempt(F&& body, const char** message = nullptr)
{
    fz_context* c = ctx();
    bool ok = true;
    fz_try(c) { body(c); }
    fz_catch(c)
    {
        ok = false;
        if (message)
            *message = fz_caught_message(c);
    }
    return ok;
}

// As attempt(), but throws mu::Error on failure.
template <class F>
void check(F&& body)
{
    const char* msg = nullptr;
    if (!attempt(std::forward<F>(body), &msg))
        throw Error(msg ? msg : "MuPDF error");
}

// One MuPDF document. Pages and annotations that live in it hold a
// shared_ptr, so the document stays alive as long as anything refers to its
// objects.
struct Store {
    pdf_document* doc = nullptr;
    QByteArray bytes;           // backing data when opened from memory
    QString path;               // backing file when opened from a file
    QString password;           // the password that unlocked it, if any
    pdf_obj* cidFont = nullptr; // embedded text font, made on first use
    pdf_obj* boldFont = nullptr;
    bool locked = false;           // needs a password that has not been given
    bool structureChanged = false; // page content was replaced since loading
    // Read as the file stands: no repair, no straightened page tree, nothing
    // changed while opening. Only such a file is read by a second reader of
    // its bytes into the same objects under the same numbers.
    bool intact = false;
    // Read from a damaged file: MuPDF repaired it, or its page tree was made
    // anew, while opening.
    bool repaired = false;
    ~Store();
};
using StorePtr = std::shared_ptr<Store>;

StorePtr newStore();                         // an empty document
StorePtr openStore(const QString& path);     // nullptr when it is not a PDF
StorePtr openStore(const QByteArray& bytes); // nullptr when it is not a PDF

// Makes sure the page tree of an open (unlocked) document is one that MuPDF
// can walk and change: every node reached once, each kid's /Parent the node
// it hangs from, counts that add up. A damaged tree (loops, pages reached
// twice, wrong parents) would make MuPDF's page insertion and deletion walk
// in circles; it is replaced by a flat tree of the pages that can be
// reached, in order, each with its inherited attributes made its own.
// False when a damaged tree had no page left to keep.
bool checkPageTree(Store& store);

// Reads every object of an opened document once. MuPDF repairs a damaged
// file when it first meets an object it cannot read, whenever that is; a
// repair rebuilds its table of objects, under the page list and edits held
// at the time. Settling makes that happen while opening. True when a repair
// happened.
bool settle(Store& store);
// No repair from now on: an object that cannot be read is missing.
void forbidRepair(Store& store);
// Makes in `to`, read from the same bytes as `from` (and unchanged since),
// the changes made to `from` since it was read: the objects altered, added
// or deleted and the trailer's references. False when that failed (`to` is
// then of no use).
bool replayChanges(const Store& from, Store& to);

// The page objects of a document in page order (the entries of the /Kids
// arrays, as pdf_lookup_page_obj() gives them), found in one walk over the
// tree: looking every page up by its number costs time in proportion to
// the tree each, which adds up to seconds for thousands of pages. Throws
// through MuPDF; the walk's state lives in `walk`, outside MuPDF's frames.
struct PageWalk {
    std::vector<pdf_obj*> pages;
    std::vector<char> seen;
    std::vector<std::pair<pdf_obj*, int>> stack;
};
void collectPages(fz_context* c, pdf_document* d, PageWalk& walk);

// Identities and change counters of pages: never reused while the process
// runs. Document thread only.
quint64 nextPageId();
quint64 nextRevision();

// Drawing straight from page objects, without loading the page: nothing of
// the document is changed, and the page need not be in a page tree. All of
// these throw through MuPDF.
//
// Runs the page's content onto `dev`, with `ctm` mapping PDF user space to
// the device.
void runPageContents(fz_context* c, pdf_document* d, pdf_obj* page, fz_device* dev, fz_matrix ctm);
// The page's content recorded in user space.
fz_display_list* recordPageContents(fz_context* c, pdf_document* d, pdf_obj* page, const QRectF& mediaBox);
// The appearances of `annots` (in that order) recorded in user space; one
// that cannot be drawn is left out. Where `ready` (count entries, or
// nullptr) holds a recording for an annotation, that one is played instead.
fz_display_list* recordPageAnnotations(fz_context* c, pdf_document* d, pdf_obj* page, const QRectF& mediaBox,
                                       pdf_obj** annots, size_t count, fz_display_list* const* ready = nullptr);
// The appearance MuPDF holds for `annot` on the loaded `page`, recorded in
// user space: for an annotation with none of its own in the file (a field
// of a form that asks the reader to make them), MuPDF makes one that it
// keeps with the loaded page only, never in the file. nullptr when there
// is none.
fz_display_list* recordLoadedAppearance(fz_context* c, pdf_page* page, pdf_obj* annot, const QRectF& mediaBox);
// The form XObject `ap` drawn into `rect` as an annotation's appearance is,
// recorded in user space.
fz_display_list* recordAppearance(fz_context* c, pdf_obj* ap, const QRectF& rect, const QRectF& mediaBox);
// Whether MuPDF would draw the annotation on screen at all (hidden, pop-ups,
// links and widgets of no field are not).
bool annotationIsDrawn(fz_context* c, pdf_obj* annot);
// The appearance stream it is drawn with; nullptr when it has none.
pdf_obj* annotationAppearance(fz_context* c, pdf_obj* annot);

// Conversions between PDF objects and Qt values.
QRectF toRect(pdf_obj* arr); // normalised; empty on failure
pdf_obj* newRect(fz_context* c, pdf_document* d, const QRectF& r);
QString toQString(pdf_obj* obj); // text strings (PDFDocEncoding / UTF-16)
QByteArray utf8(const QString& s);

QTransform toQt(const fz_matrix& m);
fz_matrix toFz(const QTransform& t);

// New objects. All of these throw through MuPDF.
//
// A buffer holding a copy of the bytes.
fz_buffer* newBuffer(fz_context* c, const QByteArray& bytes);
// A new stream object holding a copy of the bytes, with the entries of
// `dict` (nullptr: none); `compressed`: the bytes are stored encoded as the
// entries' /Filter says, else as they are. A new reference.
pdf_obj* addStream(fz_context* c, pdf_document* d, const void* data, size_t size, pdf_obj* dict, bool compressed);
inline pdf_obj* addStream(fz_context* c, pdf_document* d, const QByteArray& bytes, pdf_obj* dict, bool compressed)
{
    return addStream(c, d, bytes.constData(), size_t(bytes.size()), dict, compressed);
}
// The dictionary of an image XObject of w x h samples, `bpc` bits each, in
// `colorSpace`; the caller adds how they are stored.
pdf_obj* newImageDict(fz_context* c, pdf_document* d, int w, int h, int bpc, pdf_obj* colorSpace);
// The dictionary of a form XObject drawn in `bbox`, with `resources` when
// given.
pdf_obj* newFormDict(fz_context* c, pdf_document* d, const fz_rect& bbox, pdf_obj* resources);

// Whole-object helpers.
pdf_obj* resolved(pdf_obj* o);
int pageRotation(pdf_obj* pageObj); // normalised to 0, 90, 180, 270
QRectF inheritedBox(pdf_obj* pageObj, pdf_obj* key);

} // namespace mu

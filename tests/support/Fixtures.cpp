/*
 * Builds small PDF files and page images in memory for tests, in three separate ways. Descriptions
 * of pages are first turned by Qt code into flat plans of numbers and borrowed pointers, then a
 * MuPDF builder runs over those plans inside a shared wrapper that owns the document, the output
 * buffer and the error handling. Text, image and font measuring calls all share one MuPDF context
 * behind one mutex, so measuring has to finish before a builder starts. The raw writer at the end
 * uses no MuPDF: it numbers objects itself and writes the cross-reference table by hand.
 */
#include "Fixtures.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

extern "C" {
#include <mupdf/fitz.h>
#include <mupdf/pdf.h>
}

// fz_try is setjmp/longjmp based: everything below that runs inside it only
// touches plain pointers and numbers. The Qt side (strings, content streams,
// image conversion) is done beforehand into the plain structs, and errors are
// turned into C++ exceptions only after fz_catch has returned.

namespace fixtures {
namespace {

// One context for the whole test process; the mutex serialises every use.
struct Engine {
    // Not recursive: a builder running under produce already holds it, so calling helveticaWidth
    // from there would lock it twice. That is why build prepares page contents first.
    std::mutex lock;
    fz_context* ctx = nullptr;
    Engine()
    {
        // No lock callbacks are passed, so MuPDF does no locking of its own and the mutex above is
        // what lets several threads share the context.
        ctx = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
        if (!ctx)
            throw std::runtime_error("fixtures: cannot create a MuPDF context");
        fz_register_document_handlers(ctx);
    }
};

// The function-local static is created on first use, and C++ makes that thread-safe. If the
// constructor throws, the next call tries again.
Engine& engine()
{
    static Engine e;
    return e;
}

// Sizes and distances here are in points, the PDF default unit of 1/72 inch.
constexpr float kLabelSize = 48;
constexpr float kTextSize = 12;
constexpr float kTextLeading = 14;
constexpr float kMargin = 50;

struct AnnotPlan {
    bool note, stamp, field, link;
};

// The content pointer is borrowed from a byte array held by build, which must live until produce
// returns. The crop rectangle has meaning only when hasCrop is set.
struct PagePlan {
    fz_rect media;
    // The crop box already clipped to the media box; equal to the media box when there is no crop.
    fz_rect visible;
    bool hasCrop;
    fz_rect crop;
    int rotation;
    const char* content;
    size_t contentLen;
    AnnotPlan annots;
};

// Holds borrowed pointers only. The passwords are read only when encrypt is true, so a zeroed plan
// describes a plain, unencrypted file.
struct DocPlan {
    const PagePlan* pages;
    int pageCount;
    bool bookmark;
    const char* title;  // UTF-8 or nullptr
    const char* author; // UTF-8 or nullptr
    bool encrypt;
    int permissions;
    const char* userPassword;
    const char* ownerPassword;
};

// The samples stay owned by a QImage in imagePdf. The stride is the row length in bytes and can
// exceed 3 * width because QImage pads its rows.
struct ImagePlan {
    unsigned char* samples; // RGB, 3 bytes per pixel
    int width, height, stride;
    float widthPt, heightPt;
    const char* content;
    size_t contentLen;
};

// Formats a number for PDF syntax, which has no exponent form: at most three decimals, with
// trailing zeros and a bare point cut. 12.5 goes from "12.500" to "12.5", and 48 from "48.000"
// through "48." to "48".
QByteArray num(double v)
{
    QByteArray s = QByteArray::number(v, 'f', 3);
    // The point stops this loop, so the zeros of a whole number such as 100 survive.
    while (s.endsWith('0'))
        s.chop(1);
    if (s.endsWith('.'))
        s.chop(1);
    // A tiny negative such as -0.0001 rounds to "-0.000" and is trimmed to "-0", which is written
    // as plain zero.
    return s == "-0" ? QByteArray("0") : s;
}

// WinAnsi-encoded bytes for the simple Helvetica font.
QByteArray winAnsi(const QString& s)
{
    QByteArray out;
    out.reserve(s.size());
    for (QChar c : s) {
        const char16_t u = c.unicode();
        // In these two ranges the WinAnsi byte equals the Unicode value, so U+00E7 becomes byte
        // 0xE7. Anything else, such as U+015F or a line break, becomes a question mark; a
        // character outside the basic plane is two QChars and gives two.
        const bool encodable = (u >= 0x20 && u < 0x7f) || (u >= 0xa0 && u < 0x100);
        out.append(encodable ? char(u) : '?');
    }
    return out;
}

// Wraps bytes as a PDF literal string. Brackets and backslashes are escaped so they can't end or
// alter the string, and bytes outside printable ASCII become octal: 0xE7 is written as \347.
QByteArray pdfString(const QByteArray& bytes)
{
    QByteArray out("(");
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '(' || c == ')' || c == '\\') {
            out.append('\\').append(ch);
        } else if (c < 0x20 || c >= 0x7f) {
            // Room for a backslash, three digits and the terminator. Always writing three digits
            // keeps a digit that follows in the text from being read as part of the escape.
            char oct[5];
            std::snprintf(oct, sizeof oct, "\\%03o", c);
            out.append(oct);
        } else {
            out.append(ch);
        }
    }
    return out.append(')');
}

// Throws a C++ exception, so it must be called outside fz_try, where unwinding would skip MuPDF's
// own error stack.
[[noreturn]] void fail(const char* what, const char* message)
{
    throw std::runtime_error(std::string("fixtures: ") + what + ": " + (message ? message : "?"));
}

// Width of WinAnsi bytes in Helvetica at 1 pt, from MuPDF's built-in
// metric-compatible Nimbus Sans.
float helveticaWidth(const QByteArray& bytes)
{
    Engine& e = engine();
    std::lock_guard<std::mutex> guard(e.lock);
    fz_context* ctx = e.ctx;
    const char* data = bytes.constData();
    const int len = int(bytes.size());
    fz_font* font = nullptr;
    float width = 0;
    bool ok = true;
    // Marks the pointer as changed inside the try, so that its value is still right in fz_always
    // after a longjmp.
    fz_var(font);
    fz_try(ctx)
    {
        font = fz_new_base14_font(ctx, "Helvetica");
        for (int i = 0; i < len; ++i) {
            // The byte can be passed as a Unicode value because winAnsi keeps only bytes for which
            // the two agree.
            const int gid = fz_encode_character(ctx, font, static_cast<unsigned char>(data[i]));
            width += fz_advance_glyph(ctx, font, gid, 0);
        }
    }
    fz_always(ctx) fz_drop_font(ctx, font);
    fz_catch(ctx) ok = false;
    if (!ok)
        fail("measuring text", fz_caught_message(ctx));
    return width;
}

// What a viewer shows: the crop box clipped to the media box.
QRectF visibleBox(const Page& p)
{
    // Normalizing first turns boxes given with negative width or height into ordinary ones, since
    // the callers add widths and heights to the origin.
    return p.cropBox ? p.cropBox->normalized().intersected(p.mediaBox.normalized()) : p.mediaBox.normalized();
}

// Writes the drawing operators for one page, in PDF space where y grows upwards. A page with
// neither label nor text gets an empty stream. Takes the engine lock through helveticaWidth when
// there is a label.
QByteArray pageContent(const Page& p)
{
    const QRectF m = visibleBox(p);
    QByteArray c;
    if (!p.label.isEmpty()) {
        const QByteArray label = winAnsi(p.label);
        // The width is measured at 1 pt, so multiplying by the font size gives points.
        const double w = helveticaWidth(label) * kLabelSize;
        const double x = m.x() + m.width() / 2 - w / 2;
        // Helvetica caps are 0.718 em tall: centre them vertically.
        const double y = m.y() + m.height() / 2 - kLabelSize * 0.718 / 2;
        c += "BT /F1 " + num(kLabelSize) + " Tf 1 0 0 1 " + num(x) + ' ' + num(y) + " Tm " + pdfString(label) +
             " Tj ET\n";
    }
    if (!p.text.isEmpty()) {
        const double x = m.x() + kMargin;
        // The first baseline lies one margin and one font size below the top edge: in a box 800
        // high starting at 0, 800 - 50 - 12 = 738. The next line follows at 724.
        const double y = m.y() + m.height() - kMargin - kTextSize;
        c += "BT /F1 " + num(kTextSize) + " Tf " + num(kTextLeading) + " TL 1 0 0 1 " + num(x) + ' ' + num(y) + " Tm\n";
        const QStringList lines = p.text.split(u'\n');
        // T* moves down by the leading set with TL, so it goes before each line but the first,
        // which Tm has already placed.
        for (qsizetype i = 0; i < lines.size(); ++i)
            c += (i ? "T* " : "") + pdfString(winAnsi(lines[i])) + " Tj\n";
        c += "ET\n";
    }
    return c;
}

// Converts origin and size to two corners: x 50 with width 100 becomes x0 50 and x1 150. The y of
// the QRectF is taken as the bottom edge.
fz_rect toFz(const QRectF& r)
{
    return fz_make_rect(float(r.x()), float(r.y()), float(r.x() + r.width()), float(r.y() + r.height()));
}

// A form XObject used as an /AP /N appearance, BBox [0 0 w h].
pdf_obj* addAppearance(fz_context* ctx, pdf_document* doc, float w, float h, const char* ops)
{
    pdf_obj* ref = nullptr;
    // Created before the try and never reassigned inside it, so it needs no fz_var; if this call
    // throws, nothing is held yet.
    pdf_obj* dict = pdf_new_dict(ctx, doc, 4);
    fz_buffer* buf = nullptr;
    fz_var(ref);
    fz_var(buf);
    fz_try(ctx)
    {
        pdf_dict_put(ctx, dict, PDF_NAME(Type), PDF_NAME(XObject));
        pdf_dict_put(ctx, dict, PDF_NAME(Subtype), PDF_NAME(Form));
        pdf_dict_put_rect(ctx, dict, PDF_NAME(BBox), fz_make_rect(0, 0, w, h));
        pdf_dict_put_dict(ctx, dict, PDF_NAME(Resources), 0);
        buf = fz_new_buffer_from_copied_data(ctx, reinterpret_cast<const unsigned char*>(ops), strlen(ops));
        ref = pdf_add_stream(ctx, doc, buf, dict, 0);
    }
    fz_always(ctx)
    {
        fz_drop_buffer(ctx, buf);
        // The new stream object keeps what it needs, so the local references go on success and on
        // failure alike. The returned reference is the caller's to drop.
        pdf_drop_obj(ctx, dict);
    }
    fz_catch(ctx) fz_rethrow(ctx);
    return ref;
}

// A new indirect annotation dictionary with the keys every kind shares,
// appended to the page's /Annots. Returns a reference the caller drops.
pdf_obj* addAnnot(fz_context* ctx, pdf_document* doc, pdf_obj* page, pdf_obj* subtype, fz_rect rect)
{
    pdf_obj* annot = pdf_add_new_dict(ctx, doc, 8);
    fz_try(ctx)
    {
        pdf_dict_put(ctx, annot, PDF_NAME(Type), PDF_NAME(Annot));
        pdf_dict_put(ctx, annot, PDF_NAME(Subtype), subtype);
        pdf_dict_put_rect(ctx, annot, PDF_NAME(Rect), rect);
        pdf_dict_put_int(ctx, annot, PDF_NAME(F), 4); // Print
        pdf_dict_put(ctx, annot, PDF_NAME(P), page);
        // The array is borrowed from the page, so it isn't dropped here. It is made for the first
        // annotation and reused by the later ones.
        pdf_obj* annots = pdf_dict_get(ctx, page, PDF_NAME(Annots));
        if (!annots)
            annots = pdf_dict_put_array(ctx, page, PDF_NAME(Annots), 4);
        pdf_array_push(ctx, annots, annot);
    }
    fz_catch(ctx)
    {
        pdf_drop_obj(ctx, annot);
        fz_rethrow(ctx);
    }
    return annot;
}

// Adds a destination that shows the whole target page in the window. Used by both the link
// annotation and the bookmark.
void putDestFit(fz_context* ctx, pdf_obj* dict, pdf_obj* targetPage)
{
    pdf_obj* dest = pdf_dict_put_array(ctx, dict, PDF_NAME(Dest), 2);
    pdf_array_push(ctx, dest, targetPage);
    pdf_array_push(ctx, dest, PDF_NAME(Fit));
}

// Adds the annotations the plan asks for to one page. Each block drops its references and sets the
// pointers back to null at once, because the catch block drops whatever they still hold and would
// otherwise drop it a second time.
void addAnnotations(fz_context* ctx, pdf_document* doc, const PagePlan& plan, pdf_obj* page, pdf_obj* firstPage,
                    pdf_obj* helv, int* fieldCount)
{
    const fz_rect m = plan.visible;
    const float cx = (m.x0 + m.x1) / 2;
    const float cy = (m.y0 + m.y1) / 2;
    pdf_obj* annot = nullptr;
    pdf_obj* ap = nullptr;
    fz_var(annot);
    fz_var(ap);
    fz_try(ctx)
    {
        if (plan.annots.note) {
            // The note is placed from the media box and not the visible box, 20 points in from the
            // top left corner, so on a cropped page it can lie outside what is shown.
            const fz_rect mb = plan.media;
            annot =
                addAnnot(ctx, doc, page, PDF_NAME(Text), fz_make_rect(mb.x0 + 20, mb.y1 - 44, mb.x0 + 44, mb.y1 - 20));
            pdf_dict_put_text_string(ctx, annot, PDF_NAME(Contents), "Not");
            pdf_dict_put_name(ctx, annot, PDF_NAME(Name), "Comment");
            pdf_drop_obj(ctx, annot);
            annot = nullptr;
        }
        if (plan.annots.stamp) {
            // A non-standard /Name keeps MuPDF from ever swapping in its own
            // "DRAFT" appearance when the file is edited later.
            const float w = 120, h = 50;
            // Centred across, with its top edge 120 points below the middle. In a 600 by 800 box
            // at the origin that is x 240 to 360 and y 230 to 280, clear of the centred label.
            annot =
                addAnnot(ctx, doc, page, PDF_NAME(Stamp), fz_make_rect(cx - w / 2, cy - 120 - h, cx + w / 2, cy - 120));
            pdf_dict_put_name(ctx, annot, PDF_NAME(Name), "KivoraFixture");
            ap = addAppearance(ctx, doc, w, h, "0.85 0.1 0.1 rg 0 0 120 50 re f\n");
            pdf_dict_putl(ctx, annot, ap, PDF_NAME(AP), PDF_NAME(N), NULL);
            pdf_drop_obj(ctx, ap);
            ap = nullptr;
            pdf_drop_obj(ctx, annot);
            annot = nullptr;
        }
        if (plan.annots.field) {
            const float w = 200, h = 24;
            // One dictionary serves as both the page's widget annotation and the form field, which
            // is why it also goes into the form's Fields array below.
            annot = addAnnot(ctx, doc, page, PDF_NAME(Widget),
                             fz_make_rect(m.x0 + 72, cy + 100, m.x0 + 72 + w, cy + 100 + h));
            char name[32];
            // The counter runs across all pages, so names stay unique: "alan", "alan2", "alan3".
            // Fields with the same full name would count as one field sharing one value.
            ++*fieldCount;
            if (*fieldCount == 1)
                fz_strlcpy(name, "alan", sizeof name);
            else
                fz_snprintf(name, sizeof name, "alan%d", *fieldCount);
            pdf_dict_put(ctx, annot, PDF_NAME(FT), PDF_NAME(Tx));
            pdf_dict_put_text_string(ctx, annot, PDF_NAME(T), name);
            pdf_dict_put_text_string(ctx, annot, PDF_NAME(V), "");
            pdf_dict_put_string(ctx, annot, PDF_NAME(DA), "/Helv 12 Tf 0 g", 15);
            // The border is inset by half its 1 point width, so the whole line falls within the
            // 200 by 24 box. These numbers must follow w and h if those change.
            ap = addAppearance(ctx, doc, w, h, "/Tx BMC 0 0 0 RG 1 w 0.5 0.5 199 23 re S EMC\n");
            pdf_dict_putl(ctx, annot, ap, PDF_NAME(AP), PDF_NAME(N), NULL);
            pdf_drop_obj(ctx, ap);
            ap = nullptr;

            pdf_obj* root = pdf_dict_get(ctx, pdf_trailer(ctx, doc), PDF_NAME(Root));
            pdf_obj* form = pdf_dict_get(ctx, root, PDF_NAME(AcroForm));
            // The form dictionary is made with the first field of the document. Its resources name
            // the font Helv, which the DA strings refer to.
            if (!form) {
                form = pdf_dict_put_dict(ctx, root, PDF_NAME(AcroForm), 4);
                pdf_dict_put_array(ctx, form, PDF_NAME(Fields), 4);
                pdf_dict_put_string(ctx, form, PDF_NAME(DA), "/Helv 0 Tf 0 g", 14);
                pdf_obj* dr = pdf_dict_put_dict(ctx, form, PDF_NAME(DR), 1);
                pdf_obj* fonts = pdf_dict_put_dict(ctx, dr, PDF_NAME(Font), 1);
                pdf_dict_put(ctx, fonts, PDF_NAME(Helv), helv);
            }
            pdf_array_push(ctx, pdf_dict_get(ctx, form, PDF_NAME(Fields)), annot);
            pdf_drop_obj(ctx, annot);
            annot = nullptr;
        }
        if (plan.annots.link) {
            annot = addAnnot(ctx, doc, page, PDF_NAME(Link), fz_make_rect(m.x0 + 50, m.y0 + 50, m.x0 + 200, m.y0 + 80));
            // Three zeros give a border of no width, so the link draws nothing.
            pdf_obj* border = pdf_dict_put_array(ctx, annot, PDF_NAME(Border), 3);
            for (int i = 0; i < 3; ++i)
                pdf_array_push_int(ctx, border, 0);
            putDestFit(ctx, annot, firstPage);
            pdf_drop_obj(ctx, annot);
            annot = nullptr;
        }
    }
    fz_catch(ctx)
    {
        // Dropping null is allowed, so both can be dropped whichever step failed.
        pdf_drop_obj(ctx, ap);
        pdf_drop_obj(ctx, annot);
        fz_rethrow(ctx);
    }
}

// The font is named but not embedded, being one of the standard PDF fonts. Its encoding has to
// match the bytes winAnsi produces. The same object serves page text as F1 and form fields as
// Helv; the caller drops the reference.
pdf_obj* addHelvetica(fz_context* ctx, pdf_document* doc)
{
    pdf_obj* font = pdf_add_new_dict(ctx, doc, 4);
    pdf_dict_put(ctx, font, PDF_NAME(Type), PDF_NAME(Font));
    pdf_dict_put(ctx, font, PDF_NAME(Subtype), PDF_NAME(Type1));
    pdf_dict_put_name(ctx, font, PDF_NAME(BaseFont), "Helvetica");
    pdf_dict_put(ctx, font, PDF_NAME(Encoding), PDF_NAME(WinAnsiEncoding));
    return font;
}

void writeOptions(pdf_write_options* opts, const DocPlan& plan)
{
    *opts = pdf_default_write_options;
    opts->do_compress = 1;
    // Level 3 removes unused objects, renumbers the rest and merges duplicates, so object numbers
    // in the saved file need not match those used while building.
    opts->do_garbage = 3;
    if (plan.encrypt) {
        opts->do_encrypt = PDF_ENCRYPT_AES_256;
        opts->permissions = plan.permissions;
        // Copies with truncation to the size of the field. passwordBytes has already refused
        // anything too long, so nothing is cut.
        fz_strlcpy(opts->upwd_utf8, plan.userPassword, sizeof opts->upwd_utf8);
        fz_strlcpy(opts->opwd_utf8, plan.ownerPassword, sizeof opts->opwd_utf8);
    } else {
        opts->do_encrypt = PDF_ENCRYPT_NONE;
    }
}

void saveTo(fz_context* ctx, pdf_document* doc, const pdf_write_options* opts, fz_buffer* out)
{
    fz_output* os = fz_new_output_with_buffer(ctx, out);
    fz_try(ctx)
    {
        pdf_write_document(ctx, doc, os, opts);
        // Closing flushes the output and can throw, so it belongs inside the try. Dropping alone
        // only frees it, which is all that is wanted after an error.
        fz_close_output(ctx, os);
    }
    fz_always(ctx) fz_drop_output(ctx, os);
    fz_catch(ctx) fz_rethrow(ctx);
}

// pageRefs has room for plan.pageCount entries, all null; filled here and
// dropped by the caller.
void buildDocument(fz_context* ctx, pdf_document* doc, const DocPlan& plan, pdf_obj** pageRefs, fz_buffer* out)
{
    pdf_obj* helv = nullptr;
    pdf_obj* res = nullptr;
    fz_buffer* contents = nullptr;
    fz_var(helv);
    fz_var(res);
    fz_var(contents);
    fz_try(ctx)
    {
        helv = addHelvetica(ctx, doc);
        for (int i = 0; i < plan.pageCount; ++i) {
            const PagePlan& p = plan.pages[i];
            res = pdf_new_dict(ctx, doc, 1);
            pdf_obj* fonts = pdf_dict_put_dict(ctx, res, PDF_NAME(Font), 1);
            pdf_dict_puts(ctx, fonts, "F1", helv);
            contents =
                fz_new_buffer_from_copied_data(ctx, reinterpret_cast<const unsigned char*>(p.content), p.contentLen);
            // The reference goes straight into the caller's array. It isn't a local variable, so
            // it survives a longjmp without fz_var and the caller can drop it after a failure.
            pageRefs[i] = pdf_add_page(ctx, doc, p.media, p.rotation, res, contents);
            fz_drop_buffer(ctx, contents);
            contents = nullptr;
            pdf_drop_obj(ctx, res);
            res = nullptr;
            // The crop box is written as given, even where it reaches past the media box; only the
            // positions of content and annotations use the clipped box.
            if (p.hasCrop)
                pdf_dict_put_rect(ctx, pageRefs[i], PDF_NAME(CropBox), p.crop);
            // A position past the end appends, which keeps the pages in plan order.
            pdf_insert_page(ctx, doc, INT_MAX, pageRefs[i]);
        }
        // Annotations come after every page is in place. The first page's reference is read inside
        // the loop, so a document with no pages never touches the array.
        int fields = 0;
        for (int i = 0; i < plan.pageCount; ++i)
            addAnnotations(ctx, doc, plan.pages[i], pageRefs[i], pageRefs[0], helv, &fields);

        pdf_obj* trailer = pdf_trailer(ctx, doc);
        // The page count is checked because the target is the last entry: with three pages, index
        // 2.
        if (plan.bookmark && plan.pageCount > 0) {
            pdf_obj* root = pdf_dict_get(ctx, trailer, PDF_NAME(Root));
            pdf_obj* outlines = pdf_add_new_dict(ctx, doc, 4);
            // Hands the reference to the catalog at once, so a later error can't leak it. The
            // pointer stays usable because the document still holds the object.
            pdf_dict_put_drop(ctx, root, PDF_NAME(Outlines), outlines);
            pdf_obj* item = pdf_add_new_dict(ctx, doc, 4);
            // With a single bookmark, the same item is both First and Last.
            pdf_dict_put_drop(ctx, outlines, PDF_NAME(First), item);
            pdf_dict_put(ctx, outlines, PDF_NAME(Last), item);
            pdf_dict_put(ctx, outlines, PDF_NAME(Type), PDF_NAME(Outlines));
            pdf_dict_put_int(ctx, outlines, PDF_NAME(Count), 1);
            pdf_dict_put_text_string(ctx, item, PDF_NAME(Title), "Son");
            pdf_dict_put(ctx, item, PDF_NAME(Parent), outlines);
            putDestFit(ctx, item, pageRefs[plan.pageCount - 1]);
        }
        // No Info dictionary is added by this step when both strings are null, and a null one gets
        // no key.
        if (plan.title || plan.author) {
            pdf_obj* info = pdf_add_new_dict(ctx, doc, 2);
            pdf_dict_put_drop(ctx, trailer, PDF_NAME(Info), info);
            if (plan.title)
                pdf_dict_put_text_string(ctx, info, PDF_NAME(Title), plan.title);
            if (plan.author)
                pdf_dict_put_text_string(ctx, info, PDF_NAME(Author), plan.author);
        }

        pdf_write_options opts;
        writeOptions(&opts, plan);
        saveTo(ctx, doc, &opts, out);
    }
    fz_always(ctx)
    {
        fz_drop_buffer(ctx, contents);
        pdf_drop_obj(ctx, res);
        pdf_drop_obj(ctx, helv);
    }
    fz_catch(ctx) fz_rethrow(ctx);
}

// Makes one page per image, with the page exactly as large as the picture. Nothing is kept from
// one page to the next: each reference is dropped and nulled within the loop, and the always block
// releases what an error leaves behind.
void buildImageDocument(fz_context* ctx, pdf_document* doc, const ImagePlan* pages, int count, fz_buffer* out)
{
    fz_pixmap* pix = nullptr;
    fz_image* image = nullptr;
    pdf_obj* imageRef = nullptr;
    pdf_obj* res = nullptr;
    pdf_obj* page = nullptr;
    fz_buffer* contents = nullptr;
    fz_var(pix);
    fz_var(image);
    fz_var(imageRef);
    fz_var(res);
    fz_var(page);
    fz_var(contents);
    fz_try(ctx)
    {
        for (int i = 0; i < count; ++i) {
            const ImagePlan& p = pages[i];
            // The pixmap uses the caller's samples without copying or owning them, so the QImage
            // must outlive the save. No alpha is declared, which matches three bytes per pixel.
            pix = fz_new_pixmap_with_data(ctx, fz_device_rgb(ctx), p.width, p.height, nullptr, 0, p.stride, p.samples);
            image = fz_new_image_from_pixmap(ctx, pix, nullptr);
            imageRef = pdf_add_image(ctx, doc, image);
            res = pdf_new_dict(ctx, doc, 1);
            pdf_obj* xobjects = pdf_dict_put_dict(ctx, res, PDF_NAME(XObject), 1);
            pdf_dict_puts(ctx, xobjects, "Im0", imageRef);
            contents =
                fz_new_buffer_from_copied_data(ctx, reinterpret_cast<const unsigned char*>(p.content), p.contentLen);
            page = pdf_add_page(ctx, doc, fz_make_rect(0, 0, p.widthPt, p.heightPt), 0, res, contents);
            pdf_insert_page(ctx, doc, INT_MAX, page);
            pdf_drop_obj(ctx, page);
            page = nullptr;
            fz_drop_buffer(ctx, contents);
            contents = nullptr;
            pdf_drop_obj(ctx, res);
            res = nullptr;
            pdf_drop_obj(ctx, imageRef);
            imageRef = nullptr;
            fz_drop_image(ctx, image);
            image = nullptr;
            fz_drop_pixmap(ctx, pix);
            pix = nullptr;
        }
        // An all-zero plan has encrypt false, so the null passwords in it are never read.
        DocPlan plain{};
        pdf_write_options opts;
        writeOptions(&opts, plain);
        saveTo(ctx, doc, &opts, out);
    }
    fz_always(ctx)
    {
        pdf_drop_obj(ctx, page);
        fz_drop_buffer(ctx, contents);
        pdf_drop_obj(ctx, res);
        pdf_drop_obj(ctx, imageRef);
        fz_drop_image(ctx, image);
        fz_drop_pixmap(ctx, pix);
    }
    fz_catch(ctx) fz_rethrow(ctx);
}

// Runs one of the builders above with a fresh document and returns the bytes.
template <typename Build>
QByteArray produce(const char* what, Build&& buildInto)
{
    Engine& e = engine();
    // Held until the function returns, so the error message and the buffer are read before another
    // thread can use the context. It is also released when fail throws.
    std::lock_guard<std::mutex> guard(e.lock);
    fz_context* ctx = e.ctx;
    pdf_document* doc = nullptr;
    fz_buffer* out = nullptr;
    bool ok = true;
    fz_var(doc);
    fz_var(out);
    fz_try(ctx)
    {
        doc = pdf_create_document(ctx);
        out = fz_new_buffer(ctx, 64 * 1024);
        buildInto(ctx, doc, out);
    }
    fz_always(ctx) pdf_drop_document(ctx, doc);
    fz_catch(ctx) ok = false;
    if (!ok) {
        // The buffer is not dropped in fz_always because the success path still needs it; each
        // path drops it once.
        fz_drop_buffer(ctx, out);
        fail(what, fz_caught_message(ctx));
    }
    unsigned char* data = nullptr;
    // This pointer is borrowed from the buffer, so the bytes are copied into the QByteArray before
    // the buffer is dropped.
    const size_t len = fz_buffer_storage(ctx, out, &data);
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(len));
    fz_drop_buffer(ctx, out);
    return bytes;
}

// The limit counts UTF-8 bytes, not characters: 63 two-byte letters make 126 bytes and pass, 64
// make 128 and throw. 127 bytes plus the terminator also fit MuPDF's password fields.
QByteArray passwordBytes(const QString& password, const char* which)
{
    QByteArray utf8 = password.toUtf8();
    if (utf8.size() > 127)
        throw std::invalid_argument(std::string("fixtures: ") + which + " password is longer than 127 bytes");
    return utf8;
}

} // namespace

// One page for each label, in order, with everything else left at the defaults of Page. An empty
// label still gives a page.
Document labelled(const QStringList& labels)
{
    Document fixture;
    for (const QString& label : labels) {
        Page page;
        page.label = label;
        fixture.pages.append(page);
    }
    return fixture;
}

// Turns a description into the bytes of a PDF. The byte arrays made here own what the plans point
// to, so they must stay alive and unchanged until produce returns.
QByteArray build(const Document& fixture)
{
    // Everything Qt-flavoured is prepared here, outside any fz_try.
    std::vector<QByteArray> contents;
    std::vector<PagePlan> pages;
    contents.reserve(fixture.pages.size());
    pages.reserve(fixture.pages.size());
    for (const Page& p : fixture.pages) {
        contents.push_back(pageContent(p));
        // Zeroed, so crop holds no stray values when the page has no crop box.
        PagePlan plan{};
        plan.media = toFz(p.mediaBox);
        plan.visible = toFz(visibleBox(p));
        plan.hasCrop = p.cropBox.has_value();
        if (plan.hasCrop)
            plan.crop = toFz(*p.cropBox);
        plan.rotation = p.rotation;
        plan.content = contents.back().constData();
        plan.contentLen = size_t(contents.back().size());
        plan.annots = {p.note, p.stamp, p.formField, p.linkToFirstPage};
        pages.push_back(plan);
    }
    const QByteArray userPw = passwordBytes(fixture.userPassword, "user");
    // MuPDF takes an empty owner password literally, and "" then opens the
    // file with full rights: fall back to the user password as readers expect.
    const QByteArray ownerPw = fixture.ownerPassword.isEmpty() ? userPw : passwordBytes(fixture.ownerPassword, "owner");
    const QByteArray title = fixture.title.toUtf8();
    const QByteArray author = fixture.author.toUtf8();

    DocPlan plan{};
    plan.pages = pages.data();
    plan.pageCount = int(pages.size());
    plan.bookmark = fixture.bookmarkToLastPage;
    // An empty string becomes null, which buildDocument takes as no entry at all.
    plan.title = title.isEmpty() ? nullptr : title.constData();
    plan.author = author.isEmpty() ? nullptr : author.constData();
    // Either password is enough. With just an owner password the file opens without asking but
    // carries the permissions; with neither, the permissions are not used.
    plan.encrypt = !userPw.isEmpty() || !ownerPw.isEmpty();
    plan.permissions = fixture.permissions;
    plan.userPassword = userPw.constData();
    plan.ownerPassword = ownerPw.constData();

    // Starts out null, so after an error halfway the pages that were never made are dropped as
    // null without harm.
    std::vector<pdf_obj*> refs(pages.size(), nullptr);
    pdf_obj** refData = refs.data();
    return produce("building a PDF", [&plan, refData](fz_context* ctx, pdf_document* doc, fz_buffer* out) {
        fz_try(ctx) buildDocument(ctx, doc, plan, refData, out);
        fz_always(ctx)
        {
            // Runs on success and on failure, and before produce drops the document itself.
            for (int i = 0; i < plan.pageCount; ++i)
                pdf_drop_obj(ctx, refData[i]);
        }
        fz_catch(ctx) fz_rethrow(ctx);
    });
}

// Replaces an existing file; without truncation a longer old file would keep its tail. Returns the
// path so that the call can be used directly as an argument. A failed open or a short write
// throws.
QString write(const Document& fixture, const QString& path)
{
    const QByteArray bytes = build(fixture);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("fixtures: cannot write " + path.toStdString() + ": " + f.errorString().toStdString());
    f.close();
    return path;
}

// Makes a colour gradient with noise: red rises from left to right, green rises and blue falls
// from top to bottom. The same size and seed give the same pixels, because one random number is
// drawn per pixel, row by row.
QImage photo(int w, int h, quint32 seed)
{
    QRandomGenerator rng(seed);
    QImage img(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y) {
        // Rows are reached through scanLine because QImage pads them to four bytes: a width of 5
        // needs 15 bytes and takes 16.
        uchar* row = img.scanLine(y);
        for (int x = 0; x < w; ++x) {
            // Gives -10 to 10. One value is shared by the three channels, so the noise changes
            // brightness more than hue.
            const int n = int(rng.bounded(21)) - 10;
            // Multiplying before the integer division keeps the slope: at x 50 of 100 it adds 75,
            // where 50 / 100 first would give 0.
            row[3 * x] = uchar(std::clamp(60 + 150 * x / w + n, 0, 255));
            row[3 * x + 1] = uchar(std::clamp(120 + 80 * y / h + n, 0, 255));
            row[3 * x + 2] = uchar(std::clamp(200 - 120 * y / h + n, 0, 255));
        }
    }
    return img;
}

// Draws lines of black text on a white page, as a scan would look at the given dpi. Lines are
// neither wrapped nor fitted, so what runs past the edge is cut off. Font drawing needs a running
// Qt GUI application.
QImage textImage(const QStringList& lines, int dpi, QSize pagePoints)
{
    // Points to pixels: 595 by 842 points at 150 dpi gives 1240 by 1754.
    const QSize pixels(qRound(pagePoints.width() * dpi / 72.0), qRound(pagePoints.height() * dpi / 72.0));
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    // An inch is 0.0254 m, so 300 dpi becomes 11811 dots per metre. Without it the text size would
    // not follow the dpi.
    const int dpm = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    // The painter maps points through the image's dots-per-metre.
    font.setPointSizeF(14);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int margin = dpi; // one inch
    const int lineHeight = painter.fontMetrics().lineSpacing();
    // drawText takes the baseline, so adding the ascent puts the top of the first line at the
    // margin.
    int baseline = margin + painter.fontMetrics().ascent();
    for (const QString& line : lines) {
        painter.drawText(margin, baseline, line);
        baseline += lineHeight;
    }
    // The painter has to let go of the image before it is returned.
    painter.end();
    return image;
}

// Wraps each image in a page sized from its pixels and the dpi argument; the resolution stored in
// the image is not consulted. A null image throws before any PDF is started.
QByteArray imagePdf(const QList<QImage>& pages, int dpi)
{
    if (dpi <= 0)
        throw std::invalid_argument("fixtures: imagePdf needs a positive dpi");
    std::vector<QImage> rgb;
    std::vector<QByteArray> contents;
    std::vector<ImagePlan> plans;
    rgb.reserve(pages.size());
    contents.reserve(pages.size());
    plans.reserve(pages.size());
    for (const QImage& page : pages) {
        if (page.isNull())
            throw std::invalid_argument("fixtures: imagePdf got a null image");
        // Painting onto white removes transparency and converts any format to the three bytes per
        // pixel that ImagePlan expects.
        QImage flat(page.size(), QImage::Format_RGB888);
        flat.fill(Qt::white);
        {
            QPainter painter(&flat);
            painter.drawImage(0, 0, page);
        }
        rgb.push_back(std::move(flat));
        // Pixels to points: 1240 pixels at 150 dpi make 595.2 points.
        const double wPt = page.width() * 72.0 / dpi;
        const double hPt = page.height() * 72.0 / dpi;
        // PDF draws an image into a unit square, so the matrix scales that square to the full
        // page.
        contents.push_back("q " + num(wPt) + " 0 0 " + num(hPt) + " 0 0 cm /Im0 Do Q\n");
        ImagePlan plan{};
        // Taken after the move into the vector, from the image that stays alive through the build.
        plan.samples = rgb.back().bits();
        plan.width = rgb.back().width();
        plan.height = rgb.back().height();
        plan.stride = int(rgb.back().bytesPerLine());
        plan.widthPt = float(wPt);
        plan.heightPt = float(hPt);
        plan.content = contents.back().constData();
        plan.contentLen = size_t(contents.back().size());
        plans.push_back(plan);
    }
    const ImagePlan* data = plans.data();
    const int count = int(plans.size());
    return produce("building an image PDF", [data, count](fz_context* ctx, pdf_document* doc, fz_buffer* out) {
        buildImageDocument(ctx, doc, data, count, out);
    });
}

RawPdf::RawPdf(QByteArray version, QByteArray mediaBox) : m_version(std::move(version)), m_mediaBox(std::move(mediaBox))
{
}

// Takes a number for an object whose body isn't known yet, so that others can refer to it. The
// body must be filled in with set before the file is built.
int RawPdf::reserve() { return add({}); }

// Object numbers start at 1, so the new size of the list is the number of the object just added.
int RawPdf::add(const QByteArray& body)
{
    m_objects.append(body);
    return int(m_objects.size());
}

// Takes a number returned earlier by add or reserve; the first object, number 1, sits at index 0.
void RawPdf::set(int num, const QByteArray& body) { m_objects[num - 1] = body; }

int RawPdf::addStream(const QByteArray& dict, const QByteArray& data) { return add(streamBody(dict, data)); }

// The dict argument holds bare keys without the angle brackets. Length counts the data alone, not
// the line break before endstream: three bytes of data give 3.
QByteArray RawPdf::streamBody(const QByteArray& dict, const QByteArray& data)
{
    return "<< " + dict + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

// Adds the page tree and catalog to the objects already collected and writes the whole file. Each
// pair holds a content stream and a complete Resources value, which may refer to objects added
// earlier. The objects stay in the list, so another call writes them again along with its own.
QByteArray RawPdf::build(const QList<std::pair<QByteArray, QByteArray>>& pages, const QByteArray& extraPageKeys,
                         const QByteArray& catalogKeys)
{
    // Reserved first because each page names its parent, while the list of kids is known only
    // after the loop. With one page and no earlier objects the numbers are 1 for the tree, 2 for
    // the content, 3 for the page and 4 for the catalog.
    const int pagesNum = reserve();
    QByteArray kids;
    for (const auto& [content, resources] : pages) {
        const int c = addStream({}, content);
        const int p = add("<< /Type /Page /Parent " + QByteArray::number(pagesNum) + " 0 R /MediaBox [" + m_mediaBox +
                          "] /Contents " + QByteArray::number(c) + " 0 R /Resources " + resources +
                          (extraPageKeys.isEmpty() ? QByteArray() : " " + extraPageKeys) + " >>");
        kids += QByteArray::number(p) + " 0 R ";
    }
    set(pagesNum, "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages.size()) + " >>");
    const int root = add("<< /Type /Catalog /Pages " + QByteArray::number(pagesNum) + " 0 R " + catalogKeys + " >>");
    // The comment line of bytes above 127 tells other programs that the file is binary. It counts
    // towards the offsets: with a three-character version the first object starts at byte 15.
    QByteArray out = "%PDF-" + m_version + "\n%\xe2\xe3\xcf\xd3\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < m_objects.size(); ++i) {
        // Recorded just before the object is appended, so it is the byte position where its number
        // begins.
        offsets << out.size();
        out += QByteArray::number(i + 1) + " 0 obj\n" + m_objects[i] + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    // Entry 0 is the head of the free list, so the count is one more than the number of objects.
    // Each entry must be exactly 20 bytes long, which is why a space stands before the line break
    // and offsets are padded to ten digits: 15 becomes 0000000015.
    out += "xref\n0 " + QByteArray::number(m_objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype o : offsets)
        out += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
    // Size counts entry 0 too, so four objects give 5. The startxref value is the byte position of
    // the word xref, where a reader begins.
    out += "trailer\n<< /Size " + QByteArray::number(m_objects.size() + 1) + " /Root " + QByteArray::number(root) +
           " 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

} // namespace fixtures

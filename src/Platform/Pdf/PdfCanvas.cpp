/*
 * Builds a PDF content stream as text while gathering the fonts, images and opacity states it
 * names in a resource dictionary. Drawing calls append operators to one byte buffer in call order,
 * and whatever an operator refers to is entered in the dictionary before its name is written. A
 * picture is first encoded in memory, then added to the document as a stream and painted under its
 * own matrix. Text is turned into glyph numbers of a built-in font, and the measuring and wrapping
 * functions use that same font, so widths agree with what is drawn. Embedded fonts are kept in the
 * store and serve every canvas that shares it, while opacity states and image names belong to one
 * canvas.
 */
#include "PdfCanvas.h"

#include "MuPdf.h"

#include <QBuffer>
#include <QImageWriter>

using namespace mu;

namespace {

// PDF numbers have no exponent form, hence fixed notation with four decimals. 0.5 becomes "0.5000"
// and then "0.5"; 100 becomes "100.0000", then "100." and "100", the point keeping the whole
// part's zeros from being stripped.
QByteArray num(double v)
{
    if (std::abs(v) < 1e-9)
        return "0";
    QByteArray s = QByteArray::number(v, 'f', 4);
    while (s.endsWith('0'))
        s.chop(1);
    if (s.endsWith('.'))
        s.chop(1);
    return s;
}

// Qt and PDF both multiply row vectors from the left, so the six values go out in the operand
// order of cm and Tm without transposing.
QByteArray matrix(const QTransform& t)
{
    return num(t.m11()) + ' ' + num(t.m12()) + ' ' + num(t.m21()) + ' ' + num(t.m22()) + ' ' + num(t.dx()) + ' ' +
           num(t.dy());
}

// Built-in URW Nimbus Sans (metric-compatible with Helvetica and Arial), one
// per thread.
fz_font* builtinFont(PdfCanvas::Font f)
{
    struct Fonts {
        fz_font* regular = nullptr;
        fz_font* bold = nullptr;
        // Dropping null does nothing, so a thread that used only one weight, or none, needs no
        // test here.
        ~Fonts()
        {
            fz_context* c = ctx();
            fz_drop_font(c, regular);
            fz_drop_font(c, bold);
        }
    };
    // The thread's context first: thread-local objects go in the reverse
    // order of their making, so the fonts are dropped while it still lives.
    (void)ctx();
    thread_local Fonts fonts;
    // A reference, so that the assignment below fills the thread's own entry and later calls skip
    // the loading.
    fz_font*& slot = f == PdfCanvas::Font::Bold ? fonts.bold : fonts.regular;
    if (!slot) {
        const char* name = f == PdfCanvas::Font::Bold ? "Helvetica-Bold" : "Helvetica";
        fz_font* font = nullptr;
        check([&](fz_context* c) { font = fz_new_base14_font(c, name); });
        slot = font;
    }
    // The reference stays with the thread's cache: callers must not drop the font or hand it to
    // another thread.
    return slot;
}

} // namespace

PdfCanvas::PdfCanvas(pdf_document* doc, Store* store) : m_doc(doc), m_store(store)
{
    // The 4 is only an initial capacity. The XObject, ExtGState and Font entries are made when
    // something first needs them.
    check([&](fz_context* c) { m_res = pdf_new_dict(c, m_doc, 4); });
}

PdfCanvas::~PdfCanvas()
{
    fz_context* c = ctx();
    pdf_drop_obj(c, m_res);
}

// Each save needs a matching restore. Nothing here counts them, so the caller keeps them balanced.
void PdfCanvas::save() { m_ops += "q\n"; }
void PdfCanvas::restore() { m_ops += "Q\n"; }
// The matrix is combined with the current one and affects everything drawn after it until the
// enclosing restore.
void PdfCanvas::concat(const QTransform& t) { m_ops += matrix(t) + " cm\n"; }
// The bytes go in unchanged and the next operator is joined straight on, so they must end in white
// space.
void PdfCanvas::raw(const QByteArray& ops) { m_ops += ops; }
void PdfCanvas::setLineWidth(double w) { m_ops += num(w) + " w\n"; }

void PdfCanvas::setFillColor(const QColor& color)
{
    // The rg operator takes RGB components only. Opacity has no place in it and goes through a
    // graphics state, which is written for opaque colours too, since a translucent colour set
    // earlier would otherwise still apply.
    const QColor rgb = color.toRgb();
    m_ops += num(rgb.redF()) + ' ' + num(rgb.greenF()) + ' ' + num(rgb.blueF()) + " rg\n";
    m_ops += "/" + addExtGState(rgb.alphaF(), -1) + " gs\n";
}

void PdfCanvas::setStrokeColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    m_ops += num(rgb.redF()) + ' ' + num(rgb.greenF()) + ' ' + num(rgb.blueF()) + " RG\n";
    // The -1 leaves the fill opacity as it is, just as setFillColor leaves the stroke opacity.
    m_ops += "/" + addExtGState(-1, rgb.alphaF()) + " gs\n";
}

void PdfCanvas::fillRect(const QRectF& r)
{
    // With the origin at the lower left, the rectangle's y is its bottom edge and the height
    // extends upwards.
    m_ops += num(r.x()) + ' ' + num(r.y()) + ' ' + num(r.width()) + ' ' + num(r.height()) + " re f\n";
}

void PdfCanvas::strokeRect(const QRectF& r)
{
    m_ops += num(r.x()) + ' ' + num(r.y()) + ' ' + num(r.width()) + ' ' + num(r.height()) + " re S\n";
}

pdf_obj* PdfCanvas::resources() { return m_res; }

QByteArray PdfCanvas::addXObject(pdf_obj* ref)
{
    // Each call takes a new number, even for an object added before: X1, X2 and so on. The
    // dictionary keeps its own reference, so the caller still has to drop the one it holds.
    const QByteArray name = "X" + QByteArray::number(++m_xobjects);
    pdf_obj* res = m_res;
    const char* n = name.constData();
    check([&](fz_context* c) {
        pdf_obj* xo = pdf_dict_get(c, res, PDF_NAME(XObject));
        if (!xo)
            xo = pdf_dict_put_dict(c, res, PDF_NAME(XObject), 4);
        pdf_dict_puts(c, xo, n, ref);
    });
    return name;
}

QByteArray PdfCanvas::addExtGState(double fillAlpha, double strokeAlpha)
{
    // Equal pairs share one state: a fill alpha of 0.5 with the stroke untouched has the key
    // "0.5/-1". A negative alpha means that its entry is left out.
    const QString key = QString::number(fillAlpha) + '/' + QString::number(strokeAlpha);
    auto it = m_gs.find(key);
    if (it != m_gs.end())
        return it.value();
    // Entries are never removed from the map, so its size plus one is always an unused number.
    const QByteArray name = "G" + QByteArray::number(m_gs.size() + 1);
    pdf_obj* res = m_res;
    pdf_document* d = m_doc;
    const char* n = name.constData();
    check([&](fz_context* c) {
        pdf_obj* gs = pdf_dict_get(c, res, PDF_NAME(ExtGState));
        if (!gs)
            gs = pdf_dict_put_dict(c, res, PDF_NAME(ExtGState), 4);
        pdf_obj* g = pdf_new_dict(c, d, 2);
        fz_try(c)
        {
            if (fillAlpha >= 0)
                pdf_dict_put_real(c, g, PDF_NAME(ca), fillAlpha);
            if (strokeAlpha >= 0)
                pdf_dict_put_real(c, g, PDF_NAME(CA), strokeAlpha);
            pdf_dict_puts(c, gs, n, g);
        }
        // The resource dictionary has its own reference by now, so this one is dropped on success
        // and failure alike.
        fz_always(c) { pdf_drop_obj(c, g); }
        fz_catch(c) { fz_rethrow(c); }
    });
    m_gs.insert(key, name);
    return name;
}

namespace {

// How a picture is stored.
struct StoredImage {
    // With None the data is plain RGB, three bytes per pixel.
    enum class Filter { None, Dct, Flate, Fax } filter = Filter::None;
    QByteArray data; // as stored (already encoded unless None)
    QByteArray mask; // raw 8-bit soft mask samples, when transparent
    int bpc = 8;
    bool gray = false;
};

// Whether every pixel of a grey picture is pure black or pure white.
bool blackAndWhite(const QImage& gray)
{
    // Reads one byte per pixel, so the picture must already be in Format_Grayscale8. Going by scan
    // line skips the padding Qt puts at the end of rows.
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* line = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x)
            if (line[x] != 0 && line[x] != 255)
                return false;
    }
    return true;
}

// One bit per pixel, rows padded to whole bytes, 1 for white (grey samples
// as a PDF reader decodes them).
QByteArray packBits(const QImage& gray)
{
    const int w = gray.width(), h = gray.height();
    // A width of 12 gives (12 + 7) / 8 = 2 bytes per row.
    const int stride = (w + 7) / 8;
    QByteArray bits(qsizetype(stride) * h, '\0');
    for (int y = 0; y < h; ++y) {
        const uchar* line = gray.constScanLine(y);
        auto* out = reinterpret_cast<uchar*>(bits.data()) + qsizetype(y) * stride;
        // The leftmost pixel is the highest bit: x = 10 lands in byte 1 with the mask 0x80 >> 2 =
        // 0x20. Black pixels and the padding keep the zero they were filled with.
        for (int x = 0; x < w; ++x)
            if (line[x])
                out[x >> 3] |= uchar(0x80u >> (x & 7));
    }
    return bits;
}

// The smaller lossless encoding of a black-and-white picture: CCITT group
// 4 (what scanners make) or zlib. Empty when neither can be made.
StoredImage bilevel(const QImage& gray)
{
    StoredImage best;
    const QByteArray bits = packBits(gray);
    const int w = gray.width(), h = gray.height();
    fz_context* c = ctx();
    fz_buffer* fax = nullptr;
    unsigned char* deflated = nullptr;
    size_t deflatedSize = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(bits.constData());
    // Either encoder may fail without stopping the other; its pointer then stays null and the
    // choice below passes over it.
    attempt([&](fz_context* cc) { fax = fz_compress_ccitt_fax_g4(cc, in, w, h); });
    const auto* raw = reinterpret_cast<const unsigned char*>(bits.constData());
    const size_t rawSize = size_t(bits.size());
    attempt([&](fz_context* cc) { deflated = fz_new_deflated_data(cc, &deflatedSize, raw, rawSize, FZ_DEFLATE_BEST); });
    unsigned char* faxData = nullptr;
    const size_t faxSize = fax ? fz_buffer_storage(c, fax, &faxData) : 0;
    // Fax wins a tie, and also wins by default when deflating failed.
    if (fax && (!deflated || faxSize <= deflatedSize)) {
        best.filter = StoredImage::Filter::Fax;
        best.data = QByteArray(reinterpret_cast<const char*>(faxData), qsizetype(faxSize));
    } else if (deflated) {
        best.filter = StoredImage::Filter::Flate;
        best.data = QByteArray(reinterpret_cast<const char*>(deflated), qsizetype(deflatedSize));
    }
    // These are set even when nothing could be encoded, so the caller has to look at the filter
    // before using the result.
    best.bpc = 1;
    best.gray = true;
    // Freed only here, since the winner's bytes had to be copied out first.
    fz_drop_buffer(c, fax);
    fz_free(c, deflated);
    return best;
}

// Whether a picture has only grey pixels (Qt's own test leaves out
// pictures of one bit per pixel).
bool grayPicture(const QImage& img)
{
    // A one-bit picture is judged by its colour table, not its pixels: black and white passes,
    // black and red does not.
    if (img.depth() == 1) {
        for (QRgb c : img.colorTable())
            if (!qIsGray(c))
                return false;
        return true;
    }
    return img.isGrayscale();
}

QByteArray jpeg(const QImage& img, double quality)
{
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    QImageWriter writer(&buf, "jpeg");
    // Quality runs from 0 to 1 and is scaled to Qt's percentage: 0.9 gives 90, 0 is raised to 1
    // and anything above 1 ends at 100.
    writer.setQuality(std::clamp(int(std::lround(quality * 100)), 1, 100));
    if (!writer.write(img))
        return {};
    return data;
}

StoredImage encodeImage(const QImage& source, double quality)
{
    bool alpha = false;
    // An alpha channel only means that the format can hold transparency. The pixels decide, so a
    // fully opaque picture still takes the smaller JPEG route.
    if (source.hasAlphaChannel()) {
        const QImage a = source.convertToFormat(QImage::Format_ARGB32);
        // The break leaves only the inner loop; the test of alpha here ends the outer one.
        for (int y = 0; y < a.height() && !alpha; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                if (qAlpha(line[x]) != 255) {
                    alpha = true;
                    break;
                }
        }
    }
    StoredImage out;
    if (!alpha) {
        const bool gray = grayPicture(source);
        const QImage img =
            gray ? source.convertToFormat(QImage::Format_Grayscale8) : source.convertToFormat(QImage::Format_RGB888);
        out.gray = gray;
        out.data = jpeg(img, quality);
        out.filter = out.data.isEmpty() ? StoredImage::Filter::None : StoredImage::Filter::Dct;
        // The JPEG is made first so that the sizes can be compared. The one-bit form is taken if
        // it is strictly smaller, or if there is no JPEG at all.
        if (gray && blackAndWhite(img)) {
            StoredImage lossless = bilevel(img);
            if (lossless.filter != StoredImage::Filter::None &&
                (out.filter == StoredImage::Filter::None || lossless.data.size() < out.data.size()))
                return lossless;
        }
        if (out.filter != StoredImage::Filter::None)
            return out;
    }
    // Lossless: raw samples (compressed when the file is written) and a soft
    // mask for the transparency.
    out = StoredImage();
    const int w = source.width(), h = source.height();
    // This format fixes the byte order as R, G, B, A on every machine and is not premultiplied, as
    // a plain soft mask requires.
    const QImage rgb = source.convertToFormat(QImage::Format_RGBA8888);
    // Widening before the multiplication keeps large pictures from overflowing int. A 100 by 50
    // picture takes 15000 colour bytes and 5000 mask bytes.
    out.data.reserve(qsizetype(w) * h * 3);
    out.mask.reserve(qsizetype(w) * h);
    for (int y = 0; y < h; ++y) {
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            out.data.append(char(line[4 * x]));
            out.data.append(char(line[4 * x + 1]));
            out.data.append(char(line[4 * x + 2]));
            out.mask.append(char(line[4 * x + 3]));
        }
    }
    // An opaque picture gets here only when no encoder worked. Its mask would be 255 throughout,
    // and an empty one tells drawImage to write no SMask.
    if (!alpha)
        out.mask.clear();
    return out;
}

} // namespace

void PdfCanvas::drawImage(const QImage& source, const QRectF& target, double quality, bool interpolate)
{
    // isEmpty() also holds for negative sizes, so a target that is not normalised draws nothing.
    if (source.isNull() || target.isEmpty())
        return;
    const StoredImage stored = encodeImage(source, quality);
    const int w = source.width(), h = source.height();
    pdf_document* d = m_doc;
    pdf_obj* ref = nullptr;
    check([&](fz_context* c) {
        pdf_obj* dict = newImageDict(c, d, w, h, stored.bpc, stored.gray ? PDF_NAME(DeviceGray) : PDF_NAME(DeviceRGB));
        pdf_obj* mdict = nullptr;
        // The variable changes inside fz_try and is read in fz_always. Since MuPDF's errors use
        // longjmp, its value could be lost without this.
        fz_var(mdict);
        fz_try(c)
        {
            if (interpolate)
                pdf_dict_put_bool(c, dict, PDF_NAME(Interpolate), 1);
            switch (stored.filter) {
            case StoredImage::Filter::Dct: pdf_dict_put(c, dict, PDF_NAME(Filter), PDF_NAME(DCTDecode)); break;
            case StoredImage::Filter::Flate: pdf_dict_put(c, dict, PDF_NAME(Filter), PDF_NAME(FlateDecode)); break;
            case StoredImage::Filter::Fax: {
                pdf_dict_put(c, dict, PDF_NAME(Filter), PDF_NAME(CCITTFaxDecode));
                pdf_obj* parms = pdf_dict_put_dict(c, dict, PDF_NAME(DecodeParms), 3);
                // A negative K means pure Group 4 coding, which is what bilevel() produces.
                // Columns must be given because a decoder otherwise assumes 1728.
                pdf_dict_put_int(c, parms, PDF_NAME(K), -1);
                pdf_dict_put_int(c, parms, PDF_NAME(Columns), w);
                pdf_dict_put_int(c, parms, PDF_NAME(Rows), h);
                break;
            }
            case StoredImage::Filter::None: break;
            }
            if (!stored.mask.isEmpty()) {
                mdict = newImageDict(c, d, w, h, 8, PDF_NAME(DeviceGray));
                if (interpolate)
                    pdf_dict_put_bool(c, mdict, PDF_NAME(Interpolate), 1);
                // The mask's stream is added before the picture's, whose dictionary has to refer
                // to it. The reference is handed over to that dictionary.
                pdf_dict_put_drop(c, dict, PDF_NAME(SMask), addStream(c, d, stored.mask, mdict, false));
            }
            ref = addStream(c, d, stored.data, dict, stored.filter != StoredImage::Filter::None);
        }
        fz_always(c)
        {
            pdf_drop_obj(c, mdict);
            pdf_drop_obj(c, dict);
        }
        fz_catch(c) { fz_rethrow(c); }
    });
    const QByteArray name = addXObject(ref);
    pdf_drop_obj(ctx(), ref);
    save();
    // PDF paints an image into the unit square, so this matrix stretches it onto the target. For
    // left 50, top 100, width 200 and height 80, (0,0) goes to (50,100) and (1,1) to (250,180).
    // The save and restore around it keep the scaling off later drawing.
    concat(QTransform(target.width(), 0, 0, target.height(), target.left(), target.top()));
    m_ops += "/" + name + " Do\n";
    restore();
}

QByteArray PdfCanvas::fontName(Font font)
{
    // The slot lives in the store, so the font is embedded by the first canvas that needs it and
    // only referred to by later ones.
    pdf_obj*& slot = font == Font::Bold ? m_store->boldFont : m_store->cidFont;
    if (!slot) {
        fz_font* f = builtinFont(font);
        pdf_document* d = m_doc;
        pdf_obj* ref = nullptr;
        check([&](fz_context* c) { ref = pdf_add_cid_font(c, d, f); });
        slot = ref;
    }
    // The name is fixed for each weight, so repeated calls merely write the same entry again.
    const char* name = font == Font::Bold ? "FB" : "FR";
    pdf_obj* res = m_res;
    pdf_obj* ref = slot;
    check([&](fz_context* c) {
        pdf_obj* fonts = pdf_dict_get(c, res, PDF_NAME(Font));
        if (!fonts)
            fonts = pdf_dict_put_dict(c, res, PDF_NAME(Font), 2);
        pdf_dict_puts(c, fonts, name, ref);
    });
    return name;
}

namespace {

// The glyphs of `text` in `f`, as a hex string for Identity-H.
QByteArray glyphHex(fz_font* f, const QString& text)
{
    QByteArray hex;
    hex.reserve(text.size() * 4 + 2);
    // Working in UCS-4 joins surrogate pairs, so a character beyond 16 bits gives one glyph rather
    // than two.
    for (char32_t cp : text.toUcs4()) {
        int gid = 0;
        attempt([&](fz_context* c2) { gid = fz_encode_character(c2, f, int(cp)); });
        char b[8];
        // Identity-H reads two bytes per glyph, hence exactly four digits: glyph 36 becomes
        // "0024". A failed lookup stays 0, the missing glyph.
        std::snprintf(b, sizeof b, "%04X", unsigned(gid) & 0xFFFF);
        hex += b;
    }
    return hex;
}

} // namespace

void PdfCanvas::showText(const QString& text, Font font, double size, const QTransform& tm, TextMode mode)
{
    if (text.isEmpty())
        return;
    // The font is entered in the resources before any operator is appended. The render mode is
    // written every time because it outlives ET: after invisible text, later text would otherwise
    // stay invisible.
    const QByteArray name = fontName(font);
    const QByteArray hex = glyphHex(builtinFont(font), text);
    m_ops += "BT\n/" + name + ' ' + num(size) + " Tf\n" + QByteArray::number(int(mode)) + " Tr\n" + matrix(tm) +
             " Tm\n<" + hex + "> Tj\nET\n";
}

void PdfCanvas::showTexts(const QList<Run>& runs, Font font, TextMode mode)
{
    if (runs.isEmpty())
        return;
    const QByteArray name = fontName(font);
    fz_font* f = builtinFont(font);
    m_ops += "BT\n/" + name + " 1 Tf\n" + QByteArray::number(int(mode)) + " Tr\n";
    // Tm replaces the text matrix instead of adding to it, so runs do not affect each other. A 12
    // point run at (72,700) has the matrix 12 0 0 12 72 700.
    for (const Run& r : runs)
        if (!r.text.isEmpty())
            m_ops += matrix(r.matrix) + " Tm <" + glyphHex(f, r.text) + "> Tj\n";
    m_ops += "ET\n";
}

bool PdfCanvas::covers(const QString& text, Font font)
{
    fz_font* f = builtinFont(font);
    for (char32_t cp : text.toUcs4()) {
        int gid = 0;
        attempt([&](fz_context* c) { gid = fz_encode_character(c, f, int(cp)); });
        // Glyph 0 is the missing glyph, and a failed lookup counts the same. Empty text is
        // covered.
        if (gid == 0)
            return false;
    }
    return true;
}

double PdfCanvas::textWidth(const QString& text, Font font, double size)
{
    fz_font* f = builtinFont(font);
    double w = 0;
    for (char32_t cp : text.toUcs4()) {
        float adv = 0;
        // Advances are fractions of the font size: two glyphs of 0.5 at size 12 make 12 points. No
        // kerning is added, which matches the plain Tj strings drawn above.
        attempt([&](fz_context* c) { adv = fz_advance_glyph(c, f, fz_encode_character(c, f, int(cp)), 0); });
        w += adv;
    }
    return w * size;
}

double PdfCanvas::ascender(Font font)
{
    // This value stands if the font cannot be asked. Callers multiply by the size, so 0.9 at 10
    // points is 9.
    float a = 0.9f;
    fz_font* f = builtinFont(font);
    attempt([&](fz_context* c) { a = fz_font_ascender(c, f); });
    return a;
}

double PdfCanvas::descender(Font font)
{
    float d = -0.2f;
    fz_font* f = builtinFont(font);
    attempt([&](fz_context* c) { d = fz_font_descender(c, f); });
    return d;
}

QStringList PdfCanvas::wrapText(const QString& text, Font font, double size, double width)
{
    QStringList out;
    auto fits = [&](const QString& s) { return textWidth(s, font, size) <= width; };
    // Empty parts are kept, so blank lines survive and empty text gives one empty line.
    for (const QString& hard : text.split(QLatin1Char('\n'))) {
        QString line;
        // Consecutive blanks give empty words, which the joining below turns back into the same
        // number of blanks within a line.
        const QStringList words = hard.split(QLatin1Char(' '));
        for (int w = 0; w < words.size(); ++w) {
            const QString candidate = w == 0 ? words[w] : line + QLatin1Char(' ') + words[w];
            if (fits(candidate) || (w == 0 && words[w].isEmpty())) {
                line = candidate;
                continue;
            }
            // The word moves to a new line, and the blank before it is dropped at the break.
            if (w > 0 && fits(words[w])) {
                out.append(line);
                line = words[w];
                continue;
            }
            // A word wider than a line: as much as fits on each line.
            QString rest = words[w];
            if (w > 0) {
                out.append(line);
                line.clear();
            }
            while (!rest.isEmpty()) {
                // At least one character is taken even if it is too wide, otherwise the loop would
                // never end. Surrogate pairs count as two units and are not split.
                int n = rest[0].isHighSurrogate() && rest.size() > 1 ? 2 : 1;
                while (n < rest.size()) {
                    const int step = rest[n].isHighSurrogate() && n + 1 < rest.size() ? 2 : 1;
                    if (!fits(rest.left(n + step)))
                        break;
                    n += step;
                }
                // The tail is not output yet but becomes the current line, so that the next word
                // may join it. If three characters fit, "abcdefgh" puts out "abc" and "def" and
                // carries on with "gh".
                if (n >= rest.size()) {
                    line = rest;
                    break;
                }
                out.append(rest.left(n));
                rest = rest.mid(n);
            }
        }
        out.append(line);
    }
    return out;
}

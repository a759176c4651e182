#include "PdfCanvas.h"

#include "MuPdf.h"

#include <QBuffer>
#include <QImageWriter>

using namespace mu;

namespace {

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
    fz_font*& slot = f == PdfCanvas::Font::Bold ? fonts.bold : fonts.regular;
    if (!slot) {
        const char* name = f == PdfCanvas::Font::Bold ? "Helvetica-Bold" : "Helvetica";
        fz_font* font = nullptr;
        check([&](fz_context* c) { font = fz_new_base14_font(c, name); });
        slot = font;
    }
    return slot;
}

} // namespace

PdfCanvas::PdfCanvas(pdf_document* doc, Store* store) : m_doc(doc), m_store(store)
{
    check([&](fz_context* c) { m_res = pdf_new_dict(c, m_doc, 4); });
}

PdfCanvas::~PdfCanvas()
{
    fz_context* c = ctx();
    pdf_drop_obj(c, m_res);
}

void PdfCanvas::save() { m_ops += "q\n"; }
void PdfCanvas::restore() { m_ops += "Q\n"; }
void PdfCanvas::concat(const QTransform& t) { m_ops += matrix(t) + " cm\n"; }
void PdfCanvas::raw(const QByteArray& ops) { m_ops += ops; }
void PdfCanvas::setLineWidth(double w) { m_ops += num(w) + " w\n"; }

void PdfCanvas::setFillColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    m_ops += num(rgb.redF()) + ' ' + num(rgb.greenF()) + ' ' + num(rgb.blueF()) + " rg\n";
    m_ops += "/" + addExtGState(rgb.alphaF(), -1) + " gs\n";
}

void PdfCanvas::setStrokeColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    m_ops += num(rgb.redF()) + ' ' + num(rgb.greenF()) + ' ' + num(rgb.blueF()) + " RG\n";
    m_ops += "/" + addExtGState(-1, rgb.alphaF()) + " gs\n";
}

void PdfCanvas::fillRect(const QRectF& r)
{
    m_ops += num(r.x()) + ' ' + num(r.y()) + ' ' + num(r.width()) + ' ' + num(r.height()) + " re f\n";
}

void PdfCanvas::strokeRect(const QRectF& r)
{
    m_ops += num(r.x()) + ' ' + num(r.y()) + ' ' + num(r.width()) + ' ' + num(r.height()) + " re S\n";
}

pdf_obj* PdfCanvas::resources() { return m_res; }

QByteArray PdfCanvas::addXObject(pdf_obj* ref)
{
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
    const QString key = QString::number(fillAlpha) + '/' + QString::number(strokeAlpha);
    auto it = m_gs.find(key);
    if (it != m_gs.end())
        return it.value();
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
        fz_always(c) { pdf_drop_obj(c, g); }
        fz_catch(c) { fz_rethrow(c); }
    });
    m_gs.insert(key, name);
    return name;
}

void PdfCanvas::drawImage(const QImage& source, const QRectF& target, double quality)
{
    if (source.isNull() || target.isEmpty())
        return;
    bool alpha = false;
    if (source.hasAlphaChannel()) {
        const QImage a = source.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < a.height() && !alpha; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                if (qAlpha(line[x]) != 255) {
                    alpha = true;
                    break;
                }
        }
    }
    const bool gray = !alpha && source.isGrayscale();
    const int w = source.width(), h = source.height();
    QByteArray data, maskData;
    bool jpeg = false;
    if (!alpha) {
        QBuffer buf(&data);
        buf.open(QIODevice::WriteOnly);
        QImageWriter writer(&buf, "jpeg");
        writer.setQuality(std::clamp(int(std::lround(quality * 100)), 1, 100));
        const QImage img = gray ? source.convertToFormat(QImage::Format_Grayscale8)
                                : source.convertToFormat(QImage::Format_RGB888);
        jpeg = writer.write(img);
    }
    if (!jpeg) {
        // Lossless: raw samples (compressed when the file is written) and a
        // soft mask for the transparency.
        data.clear();
        const QImage rgb = source.convertToFormat(QImage::Format_RGBA8888);
        data.reserve(qsizetype(w) * h * 3);
        maskData.reserve(qsizetype(w) * h);
        for (int y = 0; y < h; ++y) {
            const uchar* line = rgb.constScanLine(y);
            for (int x = 0; x < w; ++x) {
                data.append(char(line[4 * x]));
                data.append(char(line[4 * x + 1]));
                data.append(char(line[4 * x + 2]));
                maskData.append(char(line[4 * x + 3]));
            }
        }
        if (!alpha)
            maskData.clear();
    }
    pdf_document* d = m_doc;
    pdf_obj* ref = nullptr;
    check([&](fz_context* c) {
        pdf_obj* dict = pdf_new_dict(c, d, 8);
        fz_buffer* buf = nullptr;
        fz_buffer* mbuf = nullptr;
        pdf_obj* mdict = nullptr;
        fz_var(buf);
        fz_var(mbuf);
        fz_var(mdict);
        fz_try(c)
        {
            pdf_dict_put(c, dict, PDF_NAME(Type), PDF_NAME(XObject));
            pdf_dict_put(c, dict, PDF_NAME(Subtype), PDF_NAME(Image));
            pdf_dict_put_int(c, dict, PDF_NAME(Width), w);
            pdf_dict_put_int(c, dict, PDF_NAME(Height), h);
            pdf_dict_put_int(c, dict, PDF_NAME(BitsPerComponent), 8);
            pdf_dict_put(c, dict, PDF_NAME(ColorSpace), gray ? PDF_NAME(DeviceGray) : PDF_NAME(DeviceRGB));
            if (jpeg)
                pdf_dict_put(c, dict, PDF_NAME(Filter), PDF_NAME(DCTDecode));
            if (!maskData.isEmpty()) {
                mdict = pdf_new_dict(c, d, 6);
                pdf_dict_put(c, mdict, PDF_NAME(Type), PDF_NAME(XObject));
                pdf_dict_put(c, mdict, PDF_NAME(Subtype), PDF_NAME(Image));
                pdf_dict_put_int(c, mdict, PDF_NAME(Width), w);
                pdf_dict_put_int(c, mdict, PDF_NAME(Height), h);
                pdf_dict_put_int(c, mdict, PDF_NAME(BitsPerComponent), 8);
                pdf_dict_put(c, mdict, PDF_NAME(ColorSpace), PDF_NAME(DeviceGray));
                mbuf = fz_new_buffer_from_copied_data(c, reinterpret_cast<const unsigned char*>(maskData.constData()),
                                                      size_t(maskData.size()));
                pdf_obj* mref = pdf_add_stream(c, d, mbuf, mdict, 0);
                pdf_dict_put_drop(c, dict, PDF_NAME(SMask), mref);
            }
            buf = fz_new_buffer_from_copied_data(c, reinterpret_cast<const unsigned char*>(data.constData()),
                                                 size_t(data.size()));
            ref = pdf_add_stream(c, d, buf, dict, jpeg ? 1 : 0);
        }
        fz_always(c)
        {
            fz_drop_buffer(c, buf);
            fz_drop_buffer(c, mbuf);
            pdf_drop_obj(c, mdict);
            pdf_drop_obj(c, dict);
        }
        fz_catch(c) { fz_rethrow(c); }
    });
    const QByteArray name = addXObject(ref);
    pdf_drop_obj(ctx(), ref);
    save();
    concat(QTransform(target.width(), 0, 0, target.height(), target.left(), target.top()));
    m_ops += "/" + name + " Do\n";
    restore();
}

QByteArray PdfCanvas::fontName(Font font)
{
    pdf_obj*& slot = font == Font::Bold ? m_store->boldFont : m_store->cidFont;
    if (!slot) {
        fz_font* f = builtinFont(font);
        pdf_document* d = m_doc;
        pdf_obj* ref = nullptr;
        check([&](fz_context* c) { ref = pdf_add_cid_font(c, d, f); });
        slot = ref;
    }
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

void PdfCanvas::showText(const QString& text, Font font, double size, const QTransform& tm, TextMode mode)
{
    if (text.isEmpty())
        return;
    const QByteArray name = fontName(font);
    fz_font* f = builtinFont(font);
    fz_context* c = ctx();
    QByteArray hex;
    hex.reserve(text.size() * 4 + 2);
    for (char32_t cp : text.toUcs4()) {
        int gid = 0;
        attempt([&](fz_context* c2) { gid = fz_encode_character(c2, f, int(cp)); });
        char b[8];
        std::snprintf(b, sizeof b, "%04X", unsigned(gid) & 0xFFFF);
        hex += b;
    }
    (void)c;
    m_ops += "BT\n/" + name + ' ' + num(size) + " Tf\n" + QByteArray::number(int(mode)) + " Tr\n" + matrix(tm) +
             " Tm\n<" + hex + "> Tj\nET\n";
}

double PdfCanvas::textWidth(const QString& text, Font font, double size)
{
    fz_font* f = builtinFont(font);
    double w = 0;
    for (char32_t cp : text.toUcs4()) {
        float adv = 0;
        attempt([&](fz_context* c) { adv = fz_advance_glyph(c, f, fz_encode_character(c, f, int(cp)), 0); });
        w += adv;
    }
    return w * size;
}

double PdfCanvas::ascender(Font font)
{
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

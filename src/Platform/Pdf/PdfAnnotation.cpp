/*
 * Wraps annotation dictionaries held in a MuPDF document: getters read the dictionary inside
 * attempt with defaults set beforehand, and setters write it inside check, then tell the page
 * through changed(). Many setters also redraw the appearance when m_synthesise is set. Free text,
 * redaction marks and stamps are drawn with PdfCanvas and stored by setAppearance, while the other
 * kinds are drawn by MuPDF, which needs the annotation to sit on a loadable page. A new annotation
 * starts in a store of its own; rebind moves it to another, after which restoreDestination can put
 * back a parked link target.
 */
#include "PdfAnnotation.h"

#include "DefaultAppearance.h"
#include "MuPdf.h"
#include "PdfCanvas.h"
#include "PdfPage.h"

#include <QRegularExpression>

using namespace mu;

namespace {

struct KindName {
    PdfAnnotation::Kind kind;
    const char* name;
};
// Read in both directions: nameOf goes from kind to name, PdfAnnotation::kind from name to kind. A
// kind missing here is written as Square, and a subtype missing here reads back as Kind::Other.
const KindName kKinds[] = {
    {PdfAnnotation::Kind::Text, "Text"},
    {PdfAnnotation::Kind::FreeText, "FreeText"},
    {PdfAnnotation::Kind::Highlight, "Highlight"},
    {PdfAnnotation::Kind::Underline, "Underline"},
    {PdfAnnotation::Kind::StrikeOut, "StrikeOut"},
    {PdfAnnotation::Kind::Square, "Square"},
    {PdfAnnotation::Kind::Circle, "Circle"},
    {PdfAnnotation::Kind::Line, "Line"},
    {PdfAnnotation::Kind::Ink, "Ink"},
    {PdfAnnotation::Kind::Stamp, "Stamp"},
    {PdfAnnotation::Kind::Link, "Link"},
    {PdfAnnotation::Kind::Widget, "Widget"},
    {PdfAnnotation::Kind::Popup, "Popup"},
};

QByteArray nameOf(PdfAnnotation::Kind k)
{
    for (const auto& e : kKinds)
        if (e.kind == k)
            return e.name;
    return "Square";
}

// A new array in `d` holding the numbers of `arr` with each (x, y) pair
// mapped by `f` (a trailing odd number is kept). Positions are never
// changed in place: MuPDF makes some arrays of its own bound to no document
// (an annotation's /Rect once it has drawn an appearance), and changing such
// an array in place crashes.
template <class F>
pdf_obj* mappedPairs(fz_context* c, pdf_document* d, pdf_obj* arr, const F& f)
{
    const int n = pdf_array_len(c, arr);
    pdf_obj* out = pdf_new_array(c, d, n);
    fz_try(c)
    {
        for (int i = 0; i < n; i += 2) {
            if (i + 1 >= n) {
                pdf_array_push_real(c, out, pdf_array_get_real(c, arr, i));
                break;
            }
            double x = pdf_array_get_real(c, arr, i), y = pdf_array_get_real(c, arr, i + 1);
            f(x, y);
            pdf_array_push_real(c, out, x);
            pdf_array_push_real(c, out, y);
        }
    }
    // No dictionary owns the new array yet, so a failure has to drop it here. On success the
    // caller gets the reference and hands it on to a put or push that takes it over.
    fz_catch(c)
    {
        pdf_drop_obj(c, out);
        fz_rethrow(c);
    }
    return out;
}

// Maps every position the annotation `o` holds besides /Rect: quad points,
// vertices, line ends, callout line and ink strokes.
template <class F>
void mapPositions(fz_context* c, pdf_document* d, pdf_obj* o, const F& f)
{
    pdf_obj* keys[] = {PDF_NAME(QuadPoints), PDF_NAME(Vertices), PDF_NAME(L)};
    for (pdf_obj* k : keys)
        if (pdf_is_array(c, pdf_dict_get(c, o, k)))
            pdf_dict_put_drop(c, o, k, mappedPairs(c, d, pdf_dict_get(c, o, k), f));
    if (pdf_is_array(c, pdf_dict_gets(c, o, "CL")))
        pdf_dict_puts_drop(c, o, "CL", mappedPairs(c, d, pdf_dict_gets(c, o, "CL"), f));
    // InkList nests one array per stroke, so the strokes are mapped into a new outer array. It
    // replaces the old list only after the last stroke has succeeded; a failure half way leaves
    // the old strokes in place.
    pdf_obj* ink = pdf_dict_get(c, o, PDF_NAME(InkList));
    if (pdf_is_array(c, ink)) {
        const int n = pdf_array_len(c, ink);
        pdf_obj* strokes = pdf_new_array(c, d, n);
        fz_try(c)
        {
            for (int i = 0; i < n; ++i)
                pdf_array_push_drop(c, strokes, mappedPairs(c, d, pdf_array_get(c, ink, i), f));
        }
        fz_catch(c)
        {
            pdf_drop_obj(c, strokes);
            fz_rethrow(c);
        }
        pdf_dict_put_drop(c, o, PDF_NAME(InkList), strokes);
    }
}

// The number of components picks the colour space: 1 is grey, 3 RGB, 4 CMYK. A missing or empty
// array, or another count such as 5, gives an invalid QColor, meaning no colour. For example [0.5]
// with alpha 0.25 becomes mid grey at a quarter opacity.
QColor colorFrom(pdf_obj* arr, double alpha)
{
    float v[4] = {0, 0, 0, 0};
    int n = 0;
    attempt([&](fz_context* c) {
        n = pdf_array_len(c, arr);
        for (int i = 0; i < n && i < 4; ++i)
            v[i] = pdf_array_get_real(c, arr, i);
    });
    QColor col;
    switch (n) {
    case 1: col = QColor::fromRgbF(v[0], v[0], v[0]); break;
    case 3: col = QColor::fromRgbF(v[0], v[1], v[2]); break;
    case 4: col = QColor::fromCmykF(v[0], v[1], v[2], v[3]).toRgb(); break;
    default: return {};
    }
    col.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return col;
}

// An invalid colour removes the key. A valid one is stored as three RGB numbers without its alpha,
// which setColor writes separately to /CA.
void putColor(pdf_obj* dict, pdf_obj* key, const QColor& color)
{
    const QColor rgb = color.toRgb();
    const float r = rgb.redF(), g = rgb.greenF(), b = rgb.blueF();
    const bool valid = color.isValid();
    check([&](fz_context* c) {
        if (!valid) {
            pdf_dict_del(c, dict, key);
            return;
        }
        pdf_obj* arr = pdf_dict_put_array(c, dict, key, 3);
        pdf_array_push_real(c, arr, r);
        pdf_array_push_real(c, arr, g);
        pdf_array_push_real(c, arr, b);
    });
}

} // namespace

// Both references are owned by this object. The body runs before the members are destroyed, so
// m_store and m_destHome are still held while the objects are dropped.
PdfAnnotation::~PdfAnnotation()
{
    if (m_obj)
        pdf_drop_obj(ctx(), m_obj);
    if (m_destValue)
        pdf_drop_obj(ctx(), m_destValue);
}

// Parks a link target together with the store it belongs to, for restoreDestination. It takes over
// the caller's reference to `value` and drops a value parked earlier; `key` is stored without a
// reference, so it has to outlive the parking, as PDF_NAME constants do.
void PdfAnnotation::leaveDestination(StorePtr home, pdf_obj* key, pdf_obj* value)
{
    if (m_destValue)
        pdf_drop_obj(ctx(), m_destValue);
    m_destHome = std::move(home);
    m_destKey = key;
    m_destValue = value;
}

// Acts only when the annotation is bound to the store the target came from: in another document
// the object numbers inside the value would mean other objects, so the value stays parked. In its
// home store the value is released afterwards, whether it was written back or a newer /Dest or /A
// took precedence.
void PdfAnnotation::restoreDestination()
{
    if (!m_destValue || m_destHome != m_store)
        return;
    pdf_obj* o = m_obj;
    pdf_obj* key = m_destKey;
    pdf_obj* value = m_destValue;
    attempt([&](fz_context* c) {
        if (pdf_dict_get(c, o, PDF_NAME(Dest)) || pdf_dict_get(c, o, PDF_NAME(A)))
            return; // given a new target meanwhile
        // A direct value also still belongs to the old dictionary.
        pdf_obj* v = pdf_is_indirect(c, value) ? pdf_keep_obj(c, value)
                     : pdf_is_array(c, value)  ? pdf_copy_array(c, value)
                     : pdf_is_dict(c, value)   ? pdf_copy_dict(c, value)
                                               : pdf_keep_obj(c, value);
        // The branches above each yield a reference of their own, which this put takes over. The
        // parked reference is a separate one and is dropped below.
        pdf_dict_put_drop(c, o, key, v);
    });
    pdf_drop_obj(ctx(), m_destValue);
    m_destValue = nullptr;
    m_destKey = nullptr;
    m_destHome.reset();
}

// Moves the wrapper to `obj` in `store`. The new object is kept before the old one is dropped, so
// passing the object already held does not free it. A parked destination is left alone; call
// restoreDestination afterwards, since it compares against the store set here.
void PdfAnnotation::rebind(StorePtr store, pdf_obj* obj)
{
    fz_context* c = ctx();
    pdf_obj* old = m_obj;
    m_obj = pdf_keep_obj(c, obj);
    m_store = std::move(store);
    pdf_drop_obj(c, old);
    m_appearanceNum = 0; // object numbers of the old store mean nothing here
}

void PdfAnnotation::setPage(const PdfPagePtr& page) { m_page = page; }

// The page is held weakly: an annotation that is on no page, or whose page is gone, changes
// without telling anyone.
void PdfAnnotation::changed()
{
    if (auto p = m_page.lock())
        p->touch();
}

PdfPagePtr PdfAnnotation::page() const { return m_page.lock(); }

// Creates the dictionary as an indirect object in a fresh store. The closing setBounds may already
// draw, so a subclass has to set m_ownAppearance, and whatever its drawing reads, before calling
// this.
void PdfAnnotation::initNew(const char* subtype, const QRectF& bounds)
{
    m_store = newStore();
    if (!m_store)
        throw Error("out of memory");
    pdf_document* d = m_store->doc;
    check([&](fz_context* c) {
        pdf_obj* dict = pdf_add_new_dict(c, d, 8);
        pdf_dict_put(c, dict, PDF_NAME(Type), PDF_NAME(Annot));
        pdf_dict_put_name(c, dict, PDF_NAME(Subtype), subtype);
        pdf_dict_put_int(c, dict, PDF_NAME(F), 4); // print
        // pdf_add_new_dict returns an owned reference, so no further keep is needed; the
        // destructor drops it.
        m_obj = dict;
    });
    setBounds(bounds);
}

PdfAnnotationPtr PdfAnnotation::create(Kind kind, const QRectF& bounds)
{
    PdfAnnotationPtr a(new PdfAnnotation);
    a->initNew(nameOf(kind).constData(), bounds);
    // Text markup is drawn from /QuadPoints rather than from /Rect, so these kinds start with one
    // quad covering the box. Callers marking several lines replace it through setQuadPoints.
    if (kind == Kind::Highlight || kind == Kind::Underline || kind == Kind::StrikeOut)
        a->setQuadPoints({QPolygonF(bounds)});
    // The colours MuPDF gives new annotations of these kinds: without one a
    // highlight would be drawn black and a note without colour.
    switch (kind) {
    case Kind::Highlight:
    case Kind::Text: a->setColor(QColor::fromRgbF(1, 1, 0)); break;
    case Kind::Underline: a->setColor(QColor::fromRgbF(0, 1, 0)); break;
    case Kind::StrikeOut: a->setColor(QColor::fromRgbF(1, 0, 0)); break;
    default: break;
    }
    // Switched on last, so that the setters above do not each start a redraw. No appearance exists
    // yet on return; a later redraw() or a setter that redraws makes it.
    a->m_synthesise = true;
    return a;
}

// Picks the class from the dictionary: a Square carrying the redaction user name becomes a
// RedactionMark, a Stamp with the known icon name or user name a StampAnnotation, the rest plain.
// Unlike create, it does not set m_synthesise, so editing a plain annotation read from a file does
// not by itself replace the appearance it came with. The object is kept, so the caller retains its
// own reference.
PdfAnnotationPtr PdfAnnotation::wrap(StorePtr store, pdf_obj* obj)
{
    QByteArray subtype, name;
    QString user;
    attempt([&](fz_context* c) {
        subtype = pdf_to_name(c, pdf_dict_get(c, obj, PDF_NAME(Subtype)));
        name = pdf_to_name(c, pdf_dict_get(c, obj, PDF_NAME(Name)));
    });
    pdf_obj* t = nullptr;
    attempt([&](fz_context* c) { t = pdf_dict_get(c, obj, PDF_NAME(T)); });
    user = toQString(t);
    PdfAnnotationPtr a;
    if (subtype == "Square" && user == QLatin1String(RedactionMark::userNameValue)) {
        a.reset(new RedactionMark);
        a->m_ownAppearance = true;
    } else if (subtype == "Stamp" &&
               (name == StampAnnotation::iconName || user == QLatin1String(StampAnnotation::userNameValue))) {
        a.reset(new StampAnnotation);
        a->m_ownAppearance = true;
    } else {
        a.reset(new PdfAnnotation);
    }
    a->m_store = std::move(store);
    a->m_obj = pdf_keep_obj(ctx(), obj);
    return a;
}

PdfAnnotation::Kind PdfAnnotation::kind() const
{
    const QByteArray s = subtype().toLatin1();
    for (const auto& e : kKinds)
        if (s == e.name)
            return e.kind;
    return Kind::Other;
}

QString PdfAnnotation::subtype() const
{
    const char* n = nullptr;
    pdf_obj* o = m_obj;
    attempt([&](fz_context* c) { n = pdf_to_name(c, pdf_dict_get(c, o, PDF_NAME(Subtype))); });
    return QString::fromLatin1(n ? n : "");
}

QRectF PdfAnnotation::bounds() const
{
    pdf_obj* r = nullptr;
    pdf_obj* o = m_obj;
    attempt([&](fz_context* c) { r = pdf_dict_get(c, o, PDF_NAME(Rect)); });
    return toRect(r);
}

// The drawing depends on the size of the box, so both self-drawn and synthesised annotations are
// drawn again, unlike in translate, where the size stays the same.
void PdfAnnotation::setBounds(const QRectF& b)
{
    putRect(b);
    changed();
    if (m_ownAppearance || m_synthesise)
        updateAppearance();
}

// Writes /Rect and carries the other positions along, but neither notifies the page nor redraws.
// That lets setBounds, fitFreeText and setFreeTextLayout do both once, after their last change.
void PdfAnnotation::putRect(const QRectF& b)
{
    const QRectF r = b.normalized();
    const QRectF old = bounds();
    pdf_obj* o = m_obj;
    pdf_document* d = m_store->doc;
    // What holds absolute positions (quad points, ink, vertices, line ends)
    // follows the box: moved with it and scaled with it. MuPDF may have
    // grown /Rect around a drawn appearance, so the old box, not the quads'
    // own extent, is the reference.
    const bool map = !old.isNull() && old != r;
    // A side of length zero gets scale 1: this avoids a division by zero, and a perfectly
    // horizontal or vertical shape is moved along that axis without being stretched.
    const double sx = old.width() > 0 ? r.width() / old.width() : 1.0;
    const double sy = old.height() > 0 ? r.height() / old.height() : 1.0;
    const double ox = old.left(), oy = old.top(), nx = r.left(), ny = r.top();
    // With an old box at (100, 200) of 50 x 20 and a new one at (10, 20) of 100 x 40, both scales
    // are 2, and the point (110, 205) goes to (10 + 10 * 2, 20 + 5 * 2) = (30, 30).
    auto mapPoint = [=](double& x, double& y) {
        x = nx + (x - ox) * sx;
        y = ny + (y - oy) * sy;
    };
    check([&](fz_context* c) {
        pdf_dict_put_drop(c, o, PDF_NAME(Rect), newRect(c, d, r));
        if (map)
            mapPositions(c, d, o, mapPoint);
    });
}

// Adds the same offset to /Rect and to the positions mapPositions knows. There is no scaling, so
// sizes cannot drift when an annotation is dragged in many small steps.
void PdfAnnotation::translate(double dx, double dy)
{
    pdf_obj* o = m_obj;
    pdf_document* d = m_store->doc;
    auto shift = [dx, dy](double& x, double& y) {
        x += dx;
        y += dy;
    };
    check([&](fz_context* c) {
        if (pdf_is_array(c, pdf_dict_get(c, o, PDF_NAME(Rect))))
            pdf_dict_put_drop(c, o, PDF_NAME(Rect), mappedPairs(c, d, pdf_dict_get(c, o, PDF_NAME(Rect)), shift));
        mapPositions(c, d, o, shift);
        // The pop-up is an annotation with a /Rect of its own and would stay behind if it were not
        // shifted too.
        if (pdf_obj* popup = pdf_dict_get(c, o, PDF_NAME(Popup)))
            if (pdf_is_array(c, pdf_dict_get(c, popup, PDF_NAME(Rect))))
                pdf_dict_put_drop(c, popup, PDF_NAME(Rect),
                                  mappedPairs(c, d, pdf_dict_get(c, popup, PDF_NAME(Rect)), shift));
    });
    // The appearance is drawn into the rectangle wherever it lies: nothing
    // is drawn again, whatever the kind.
    changed();
}

// Joins two keys: the colour from /C and the opacity from /CA, which counts as 1 when absent.
// Without /C the result is invalid even if /CA is set.
QColor PdfAnnotation::color() const
{
    pdf_obj* arr = nullptr;
    float alpha = 1;
    pdf_obj* o = m_obj;
    attempt([&](fz_context* c) {
        arr = pdf_dict_get(c, o, PDF_NAME(C));
        if (pdf_obj* ca = pdf_dict_get(c, o, PDF_NAME(CA)))
            alpha = pdf_to_real(c, ca);
    });
    return colorFrom(arr, alpha);
}

// Splits the colour into /C and /CA. Full opacity is expressed by removing /CA, so setting an
// opaque colour also ends an earlier transparency; an invalid colour removes both keys.
void PdfAnnotation::setColor(const QColor& color)
{
    putColor(m_obj, PDF_NAME(C), color);
    pdf_obj* o = m_obj;
    const float alpha = color.isValid() ? color.alphaF() : 1.0f;
    check([&](fz_context* c) {
        if (alpha < 1.0f)
            pdf_dict_put_real(c, o, PDF_NAME(CA), alpha);
        else
            pdf_dict_del(c, o, PDF_NAME(CA));
    });
    changed();
    if (m_synthesise)
        updateAppearance();
}

QColor PdfAnnotation::interiorColor() const
{
    pdf_obj* arr = nullptr;
    pdf_obj* o = m_obj;
    attempt([&](fz_context* c) { arr = pdf_dict_get(c, o, PDF_NAME(IC)); });
    return colorFrom(arr, 1.0);
}

// The alpha of `color` is not stored, and interiorColor reads the fill back as opaque.
void PdfAnnotation::setInteriorColor(const QColor& color)
{
    putColor(m_obj, PDF_NAME(IC), color);
    changed();
    if (m_synthesise)
        updateAppearance();
}

// Looks at /BS alone. Without it the result is a solid line of width 1, the PDF default, so an
// absent border looks like a plain one here; hasBorder tells them apart.
PdfBorder PdfAnnotation::border() const
{
    PdfBorder b;
    pdf_obj* o = m_obj;
    float w = 1;
    int dashed = 0;
    float dash[8];
    int nd = 0;
    attempt([&](fz_context* c) {
        pdf_obj* bs = pdf_dict_get(c, o, PDF_NAME(BS));
        if (pdf_obj* wo = pdf_dict_get(c, bs, PDF_NAME(W)))
            w = pdf_to_real(c, wo);
        dashed = pdf_name_eq(c, pdf_dict_get(c, bs, PDF_NAME(S)), PDF_NAME(D));
        pdf_obj* d = pdf_dict_get(c, bs, PDF_NAME(D));
        // Reads at most eight dash lengths, the capacity of `dash`; a missing array has length 0.
        nd = std::min(8, pdf_array_len(c, d));
        for (int i = 0; i < nd; ++i)
            dash[i] = pdf_array_get_real(c, d, i);
    });
    b.width = w;
    b.dashed = dashed != 0;
    for (int i = 0; i < nd; ++i)
        b.dashPattern.append(dash[i]);
    return b;
}

void PdfAnnotation::setBorder(const PdfBorder& b)
{
    pdf_obj* o = m_obj;
    const float w = float(b.width);
    const bool dashed = b.dashed;
    const QVector<double> pattern = b.dashPattern;
    check([&](fz_context* c) {
        // A new dictionary replaces the old /BS, so a dash array from before does not survive a
        // change to a solid line.
        pdf_obj* bs = pdf_dict_put_dict(c, o, PDF_NAME(BS), 3);
        pdf_dict_put_real(c, bs, PDF_NAME(W), w);
        // The names S and D serve twice here: /S is the style key, whose value is S for solid or D
        // for dashed, while /D as a key holds the dash array.
        pdf_dict_put(c, bs, PDF_NAME(S), dashed ? PDF_NAME(D) : PDF_NAME(S));
        if (dashed) {
            pdf_obj* d = pdf_dict_put_array(c, bs, PDF_NAME(D), int(pattern.size()));
            for (double v : pattern)
                pdf_array_push_real(c, d, v);
        }
    });
    changed();
    if (m_synthesise)
        updateAppearance();
}

// A missing key reads as a null string, and setContents removes the key when given one, so an
// absent text stays absent when it is read and written back.
QString PdfAnnotation::contents() const
{
    pdf_obj* s = nullptr;
    pdf_obj* o = m_obj;
    attempt([&](fz_context* c) { s = pdf_dict_get(c, o, PDF_NAME(Contents)); });
    return s ? toQString(s) : QString();
}

// /RC may be a text string or a stream, and a stream is decoded as UTF-8. A missing entry gives a
// null string but an empty stream an empty one, so the caller can tell them apart.
QString PdfAnnotation::richContents() const
{
    pdf_obj* o = m_obj;
    pdf_obj* rc = nullptr;
    int isString = 0;
    fz_buffer* buf = nullptr;
    attempt([&](fz_context* c) {
        rc = pdf_dict_get(c, o, PDF_NAME(RC));
        isString = pdf_is_string(c, rc);
        if (!isString && pdf_is_stream(c, rc))
            buf = pdf_load_stream(c, rc);
    });
    if (isString)
        return toQString(rc);
    if (!buf)
        return QString();
    unsigned char* data = nullptr;
    const size_t len = fz_buffer_storage(ctx(), buf, &data);
    QString out = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(len));
    // The bytes belong to the buffer, so it can go only now that `out` holds its own copy.
    fz_drop_buffer(ctx(), buf);
    return out.isNull() ? QStringLiteral("") : out;
}

// A null string removes /RC, an empty one is stored as empty text. A text is written as a string
// object even if /RC was a stream before. Nothing is redrawn here, unlike in setContents.
void PdfAnnotation::setRichContents(const QString& xhtml)
{
    // The conversion happens before check, and `u` keeps the bytes alive that `s` points to. MuPDF
    // reports errors by longjmp, which runs no C++ destructors, so Qt temporaries are better made
    // outside the lambda.
    const QByteArray u = xhtml.toUtf8();
    const char* s = u.constData();
    const bool remove = xhtml.isNull();
    pdf_obj* o = m_obj;
    check([&](fz_context* c) {
        if (remove)
            pdf_dict_del(c, o, PDF_NAME(RC));
        else
            pdf_dict_put_text_string(c, o, PDF_NAME(RC), s);
    });
    changed();
}

void PdfAnnotation::setContents(const QString& text)
{
    const QByteArray u = text.toUtf8();
    const char* s = u.constData();
    const bool remove = text.isNull();
    pdf_obj* o = m_obj;
    check([&](fz_context* c) {
        if (remove)
            pdf_dict_del(c, o, PDF_NAME(Contents));
        else
            pdf_dict_put_text_string(c, o, PDF_NAME(Contents), s);
    });
    changed();
    if (m_synthesise)
        updateAppearance();
}

QString PdfAnnotation::userName() const
{
    pdf_obj* s = nullptr;
    pdf_obj* o = m_obj;
    attempt([&](fz_context* c) { s = pdf_dict_get(c, o, PDF_NAME(T)); });
    return s ? toQString(s) : QString();
}

// wrap recognises a RedactionMark by this name, so giving such a mark another name makes it come
// back as a plain Square the next time it is wrapped.
void PdfAnnotation::setUserName(const QString& name)
{
    const QByteArray u = name.toUtf8();
    const char* s = u.constData();
    pdf_obj* o = m_obj;
    check([&](fz_context* c) { pdf_dict_put_text_string(c, o, PDF_NAME(T), s); });
    changed();
}

double PdfAnnotation::fontSize() const
{
    pdf_obj* da = nullptr;
    pdf_obj* o = m_obj;
    attempt([&](fz_context* c) { da = pdf_dict_get(c, o, PDF_NAME(DA)); });
    return defaultAppearanceSize(toQString(da));
}

void PdfAnnotation::setFontSize(double points)
{
    putFontSize(points);
    changed();
    if (m_synthesise)
        updateAppearance();
}

// Replaces just the number before Tf, so the font and colour in /DA stay: "/Helv 12 Tf 0 g" with
// 9.5 becomes "/Helv 9.5 Tf 0 g". A string without such an operator is replaced as a whole by a
// black /Helv default. Callers notify and redraw themselves.
void PdfAnnotation::putFontSize(double points)
{
    pdf_obj* da = nullptr;
    pdf_obj* o = m_obj;
    attempt([&](fz_context* c) { da = pdf_dict_get(c, o, PDF_NAME(DA)); });
    QString s = toQString(da);
    static const QRegularExpression re(QStringLiteral("([0-9.]+)\\s+Tf"));
    const QString size = QString::number(points, 'g', 6);
    if (re.match(s).hasMatch())
        s.replace(re, size + QStringLiteral(" Tf"));
    else
        s = QStringLiteral("/Helv %1 Tf 0 g").arg(size);
    const QByteArray u = s.toLatin1();
    const char* v = u.constData();
    check([&](fz_context* c) { pdf_dict_put_string(c, o, PDF_NAME(DA), v, strlen(v)); });
}

// Each polygon is reduced to its bounding box, so a slanted quad becomes upright. With y pointing
// up, Qt's bottom() is the upper edge: a box at (10, 20) of 30 x 5 is written as 10 25 40 25 10 20
// 40 20. The page is told, but the appearance is not redrawn here.
void PdfAnnotation::setQuadPoints(const QList<QPolygonF>& quads)
{
    std::vector<float> v;
    for (const auto& q : quads) {
        const QRectF r = q.boundingRect();
        // Upper left, upper right, lower left, lower right.
        const float pts[8] = {float(r.left()), float(r.bottom()), float(r.right()), float(r.bottom()),
                              float(r.left()), float(r.top()),    float(r.right()), float(r.top())};
        v.insert(v.end(), pts, pts + 8);
    }
    pdf_obj* o = m_obj;
    check([&](fz_context* c) {
        pdf_obj* arr = pdf_dict_put_array(c, o, PDF_NAME(QuadPoints), int(v.size()));
        for (float f : v)
            pdf_array_push_real(c, arr, f);
    });
    changed();
}

// Returns the points in stored order. For quads written by setQuadPoints this runs upper left,
// upper right, lower left, lower right, so joining them in sequence crosses over instead of
// following the outline.
QList<QPolygonF> PdfAnnotation::quadPoints() const
{
    std::vector<float> v;
    pdf_obj* o = m_obj;
    attempt([&](fz_context* c) {
        pdf_obj* arr = pdf_dict_get(c, o, PDF_NAME(QuadPoints));
        const int n = pdf_array_len(c, arr);
        v.resize(size_t(n));
        for (int i = 0; i < n; ++i)
            v[size_t(i)] = pdf_array_get_real(c, arr, i);
    });
    QList<QPolygonF> out;
    // Takes complete groups of eight only: 20 numbers give two quads and the last four are
    // ignored.
    for (size_t i = 0; i + 7 < v.size(); i += 8) {
        QPolygonF q;
        for (size_t k = 0; k < 8; k += 2)
            q << QPointF(v[i + k], v[i + k + 1]);
        out.append(q);
    }
    return out;
}

// Either flag is enough, since a NoView annotation is not shown on screen even where it may be
// printed.
bool PdfAnnotation::isHidden() const
{
    int f = 0;
    pdf_obj* o = m_obj;
    attempt([&](fz_context* c) { f = pdf_dict_get_int(c, o, PDF_NAME(F)); });
    return (f & (PDF_ANNOT_IS_HIDDEN | PDF_ANNOT_IS_NO_VIEW)) != 0;
}

// Stores `content` as the normal appearance. Its BBox runs from (0, 0) to the size of the box, so
// callers draw relative to the lower left corner and a viewer places the result into /Rect. A
// stream that was not made here, which other annotations might share, is not overwritten:
// m_appearanceNum must match, otherwise a new stream is added.
void PdfAnnotation::setAppearance(const QByteArray& content, pdf_obj* resources)
{
    const QRectF b = bounds();
    pdf_obj* o = m_obj;
    pdf_document* d = m_store->doc;
    const int own = m_appearanceNum;
    int made = own;
    check([&](fz_context* c) {
        fz_buffer* buf = newBuffer(c, content);
        pdf_obj* dict = nullptr;
        // `dict` is assigned inside fz_try and read in fz_always; without fz_var its value could
        // be lost when an error jumps out.
        fz_var(dict);
        fz_try(c)
        {
            fz_rect bb{0, 0, float(b.width()), float(b.height())};
            // The stream made here the last time is rewritten in place, so
            // that redrawing (a black-out mark while it is being drawn)
            // leaves no old appearances behind.
            pdf_obj* n = pdf_dict_getl(c, o, PDF_NAME(AP), PDF_NAME(N), NULL);
            if (own > 0 && pdf_is_stream(c, n) && pdf_to_num(c, n) == own) {
                pdf_dict_put_rect(c, n, PDF_NAME(BBox), bb);
                if (resources)
                    pdf_dict_put(c, n, PDF_NAME(Resources), resources);
                else
                    pdf_dict_del(c, n, PDF_NAME(Resources));
                pdf_update_stream(c, d, n, buf, 0);
            } else {
                dict = newFormDict(c, d, bb, resources);
                pdf_obj* stream = pdf_add_stream(c, d, buf, dict, 0);
                made = pdf_to_num(c, stream);
                // Starts a fresh /AP, which also discards rollover and down appearances that would
                // still show the old drawing.
                pdf_obj* ap = pdf_dict_put_dict(c, o, PDF_NAME(AP), 1);
                pdf_dict_put_drop(c, ap, PDF_NAME(N), stream);
            }
        }
        fz_always(c)
        {
            pdf_drop_obj(c, dict);
            fz_drop_buffer(c, buf);
        }
        fz_catch(c) { fz_rethrow(c); }
    });
    m_appearanceNum = made;
    changed();
}

// Draws free text here and leaves the remaining kinds to MuPDF, but does nothing unless
// m_synthesise is set. RedactionMark and StampAnnotation bring their own versions.
void PdfAnnotation::updateAppearance()
{
    if (!m_synthesise)
        return;
    if (kind() == Kind::FreeText) {
        drawFreeText();
        return;
    }
    synthesise();
}

// Draws even when m_synthesise is off, as for an annotation read from a file. For plain
// annotations updateAppearance would then return early, so the drawing methods are called
// directly.
void PdfAnnotation::redraw()
{
    if (m_ownAppearance)
        updateAppearance();
    else if (kind() == Kind::FreeText)
        drawFreeText();
    else
        synthesise();
}

// The text colour comes from /DA; for free text, color() is the background that drawFreeText
// fills.
QColor PdfAnnotation::fontColor() const
{
    pdf_obj* da = nullptr;
    pdf_obj* o = m_obj;
    attempt([&](fz_context* c) { da = pdf_dict_get(c, o, PDF_NAME(DA)); });
    return defaultAppearanceColor(toQString(da));
}

namespace {

// A size of 0, which /DA uses for automatic sizing, counts as 12. Measuring and drawing both go
// through this, so that they agree.
double freeTextFontSize(double size) { return size > 0 ? size : 12; }

// The descender is negative below the baseline, so subtracting it adds its depth: with 0.9 and
// -0.2, size 10 gives a line height of 11.
double freeTextLineHeight(double size)
{
    const auto font = PdfCanvas::Font::Regular;
    return size * (PdfCanvas::ascender(font) - PdfCanvas::descender(font));
}

} // namespace

// Uses the same font, wrapping, line height and padding as drawFreeText, so a box of this size
// holds the text without growing; keep the two in step. wrapWidth is the room for text without the
// padding. The width returned follows the longest line and may be smaller than that room.
QSizeF PdfAnnotation::freeTextSize(const QString& text, double size, double wrapWidth)
{
    const auto font = PdfCanvas::Font::Regular;
    const QStringList lines = PdfCanvas::wrapText(text, font, size, std::max(1.0, wrapWidth));
    double w = 0;
    for (const QString& line : lines)
        w = std::max(w, PdfCanvas::textWidth(line, font, size));
    return QSizeF(w + 2 * freeTextPaddingX, lines.size() * freeTextLineHeight(size) + 2 * freeTextPaddingY);
}

// Wraps at the larger of wrapWidth and the room the box has now, then shrinks or grows the box to
// the text.
void PdfAnnotation::fitFreeText(double wrapWidth)
{
    const QRectF b = bounds();
    const double size = freeTextFontSize(fontSize());
    const double room = std::max(wrapWidth, b.width() - 2 * freeTextPaddingX);
    const QSizeF need = freeTextSize(contents(), size, room);
    // The upper edge stays put while the height changes. With y up, a box at y 100 and height 20
    // has its top at 120; if 50 is needed, the new box starts at y 70.
    const double top = b.top() + b.height();
    putRect(QRectF(b.left(), top - need.height(), need.width(), need.height()));
    changed();
    drawFreeText();
}

// Changes size and box with a single redraw. Calling setFontSize and setBounds in turn could draw
// the new size into the old box first, and drawFreeText might grow that box. Zero or negative
// points keep the current size.
void PdfAnnotation::setFreeTextLayout(const QRectF& bounds, double points)
{
    if (points > 0)
        putFontSize(points);
    putRect(bounds);
    changed();
    drawFreeText();
}

// Paints background, clipped text and border in that order, so the border ends up on top. An empty
// box is left undrawn.
void PdfAnnotation::drawFreeText()
{
    QRectF b = bounds();
    if (b.isEmpty())
        return;
    const double size = freeTextFontSize(fontSize());
    const auto font = PdfCanvas::Font::Regular;
    // A fitted box has exactly the room its widest line needs. The slack keeps rounding of the
    // stored rectangle from wrapping that line once more.
    const QStringList lines =
        PdfCanvas::wrapText(contents(), font, size, std::max(1.0, b.width() - 2 * freeTextPaddingX + freeTextSlack));
    const double lineHeight = freeTextLineHeight(size);
    const double need = lines.size() * lineHeight + 2 * freeTextPaddingY;
    // The small tolerance keeps rounding from growing the box again on later redraws.
    if (need > b.height() + 1e-3) {
        // Nothing is cut off: the box grows downwards to hold every line.
        const QRectF grown(b.left(), b.top() + b.height() - need, b.width(), need);
        pdf_obj* o = m_obj;
        pdf_document* d = m_store->doc;
        // Written directly: putRect would scale the other positions along with the box, and
        // setBounds could lead back into this method.
        check([&](fz_context* c) { pdf_dict_put_drop(c, o, PDF_NAME(Rect), newRect(c, d, grown)); });
        b = bounds();
        changed();
    }
    PdfCanvas canvas(store()->doc, store().get());
    const QColor fill = color();
    if (fill.isValid() && fill.alpha() > 0) {
        canvas.save();
        canvas.setFillColor(fill);
        canvas.fillRect(QRectF(0, 0, b.width(), b.height()));
        canvas.restore();
    }
    const PdfBorder edge = border();
    const QColor ink = fontColor();
    canvas.save();
    // Clips the text to the box; W n sets the clip without painting. The surrounding save and
    // restore confine it to the text, so it does not affect the border.
    canvas.raw("0 0 " + QByteArray::number(b.width(), 'f', 3) + ' ' + QByteArray::number(b.height(), 'f', 3) +
               " re W n\n");
    canvas.setFillColor(ink);
    const double ascent = PdfCanvas::ascender(font);
    // The first baseline lies the padding plus the ascent below the upper edge: with height 40,
    // padding 2, size 10 and an ascender of 0.9 it is at 40 - 2 - 9 = 29.
    double baseline = b.height() - freeTextPaddingY - size * ascent;
    for (const QString& line : lines) {
        canvas.showText(line, font, size, QTransform::fromTranslate(freeTextPaddingX, baseline));
        baseline -= lineHeight;
    }
    canvas.restore();
    // border() reports width 1 even when the annotation has none, so without hasBorder a frame
    // would appear around plain text.
    if (edge.width > 0 && hasBorder()) {
        canvas.save();
        canvas.setStrokeColor(ink);
        canvas.setLineWidth(edge.width);
        // A stroke is centred on its path, so the path is inset by half the width. Width 2 in a
        // 100 x 40 box strokes 98 x 38 from (1, 1), and the outer edge meets the box.
        const double h = edge.width / 2;
        canvas.strokeRect(QRectF(h, h, std::max(0.0, b.width() - edge.width), std::max(0.0, b.height() - edge.width)));
        canvas.restore();
    }
    setAppearance(canvas.content(), canvas.resources());
}

// Tests for presence alone, of /BS or the older /Border. A border of width 0 counts too, which is
// why drawFreeText also checks the width.
bool PdfAnnotation::hasBorder() const
{
    int has = 0;
    pdf_obj* o = m_obj;
    attempt([&](fz_context* c) { has = pdf_dict_get(c, o, PDF_NAME(BS)) || pdf_dict_get(c, o, PDF_NAME(Border)); });
    return has != 0;
}

// MuPDF draws an annotation through its loaded page, so without a page nothing happens. If the
// page is there but cannot be loaded, m_appearancePending records that the drawing is still owed.
void PdfAnnotation::synthesise()
{
    auto p = page();
    if (!p)
        return;
    // MuPDF draws the appearance of the page's annotation with this number.
    int num = pdf_to_num(ctx(), m_obj);
    // MuPDF gives notes a box of its own size; the note keeps the one it
    // was given, its icon drawn into it.
    const bool keepBox = kind() == Kind::Text;
    const QRectF box = bounds();
    // A page outside any page tree cannot be loaded: drawn once it is in
    // one again.
    m_appearancePending = !p->withMuPage(
        [](fz_context* c, pdf_page* pg, void* data) {
            // The annotation is found by object number, since the loaded page has pdf_annot
            // objects of its own. Marking it dirty first makes pdf_update_annot build the
            // appearance anew even if MuPDF sees nothing to do.
            const int n = *static_cast<int*>(data);
            for (pdf_annot* a = pdf_first_annot(c, pg); a; a = pdf_next_annot(c, a))
                if (pdf_to_num(c, pdf_annot_obj(c, a)) == n) {
                    pdf_dirty_annot(c, a);
                    pdf_update_annot(c, a);
                }
        },
        &num);
    // Puts the box back by writing /Rect itself; setBounds could start another synthesise, which
    // would change the box again.
    if (keepBox && !box.isEmpty() && bounds() != box) {
        pdf_obj* o = m_obj;
        pdf_document* d = m_store->doc;
        attempt([&](fz_context* c) { pdf_dict_put_drop(c, o, PDF_NAME(Rect), newRect(c, d, box)); });
    }
    changed();
}

// Meant for the moment the page is back in a page tree. A successful synthesise clears the flag,
// so further calls do nothing.
void PdfAnnotation::updatePendingAppearance()
{
    if (m_appearancePending)
        updateAppearance();
}

QString PdfAnnotation::iconName() const
{
    const char* n = nullptr;
    pdf_obj* o = m_obj;
    attempt([&](fz_context* c) { n = pdf_to_name(c, pdf_dict_get(c, o, PDF_NAME(Name))); });
    return QString::fromLatin1(n ? n : "");
}

// An empty name removes /Name, so a null and an empty string have the same effect here, unlike in
// setContents.
void PdfAnnotation::setIconName(const QString& name)
{
    const QByteArray n = name.toLatin1();
    const char* v = n.constData();
    const bool remove = name.isEmpty();
    pdf_obj* o = m_obj;
    check([&](fz_context* c) {
        if (remove)
            pdf_dict_del(c, o, PDF_NAME(Name));
        else
            pdf_dict_put_name(c, o, PDF_NAME(Name), v);
    });
    changed();
    if (m_synthesise)
        updateAppearance();
}

// --- RedactionMark ---

std::shared_ptr<RedactionMark> RedactionMark::create(const QRectF& rect)
{
    std::shared_ptr<RedactionMark> a(new RedactionMark);
    // Set before initNew, whose setBounds then already draws. The setters below redraw only for
    // m_synthesise, so the final updateAppearance is what brings the chosen outline colour into
    // the drawing; it rewrites the stream made first.
    a->m_ownAppearance = true;
    a->initNew("Square", rect);
    a->setUserName(QLatin1String(userNameValue));
    a->setColor(QColor::fromRgbF(1.0f, 0.231f, 0.188f)); // the system red
    a->setInteriorColor(QColor(0, 0, 0));
    // updateAppearance draws with its own literals for width and dashes instead of reading this
    // border, so the two places have to be changed together.
    a->setBorder({1.5, true, {4, 3}});
    a->updateAppearance();
    return a;
}

// Draws a translucent black fill under a dashed outline. The fill ignores the interior colour
// stored in /IC; just the outline follows color().
void RedactionMark::updateAppearance()
{
    const QRectF b = bounds();
    if (b.isEmpty())
        return;
    PdfCanvas canvas(store()->doc, store().get());
    canvas.save();
    // At 0.55 opacity the page content still shows through: the appearance marks the area and
    // removes nothing beneath it.
    canvas.setFillColor(QColor::fromRgbF(0, 0, 0, 0.55f));
    canvas.fillRect(QRectF(0, 0, b.width(), b.height()));
    canvas.restore();
    canvas.save();
    QColor red = color();
    // An opacity in /CA is ignored so that the outline stays solid; without /C the default red is
    // used.
    red.setAlphaF(1);
    canvas.setStrokeColor(red.isValid() ? red : QColor::fromRgbF(1.0f, 0.231f, 0.188f));
    canvas.setLineWidth(1.5);
    canvas.raw("[4 3] 0 d\n");
    // The inset of 0.75 is half the line width, which keeps the stroke inside the box. The max
    // guards boxes smaller than 1.5 from a negative size.
    canvas.strokeRect(QRectF(0.75, 0.75, std::max(0.0, b.width() - 1.5), std::max(0.0, b.height() - 1.5)));
    canvas.restore();
    setAppearance(canvas.content(), canvas.resources());
}

// --- StampAnnotation ---

std::shared_ptr<StampAnnotation> StampAnnotation::create(const QImage& image, const QRectF& rect)
{
    std::shared_ptr<StampAnnotation> a(new StampAnnotation);
    a->m_ownAppearance = true;
    // Set before initNew, because its setBounds already draws and asks image() for the picture.
    // With the flag unset, image() would search an appearance that does not exist yet and remember
    // the empty result.
    a->m_image = image;
    a->m_imageLoaded = true;
    a->initNew("Stamp", rect);
    pdf_obj* o = a->object();
    check([&](fz_context* c) { pdf_dict_put_name(c, o, PDF_NAME(Name), iconName); });
    a->setUserName(QLatin1String(userNameValue));
    // The picture stored by the first drawing is found and reused here, so it is not encoded
    // twice.
    a->updateAppearance();
    return a;
}

// Reuses the first image found in the current appearance and falls back to image() when there is
// none. If that is null too, an empty appearance is stored.
void StampAnnotation::updateAppearance()
{
    const QRectF b = bounds();
    if (b.isEmpty())
        return;
    PdfCanvas canvas(store()->doc, store().get());
    // The picture already stored is drawn into the new box: a resize neither
    // encodes it again nor leaves a copy behind.
    pdf_obj* stored = nullptr;
    pdf_obj* o = object();
    attempt([&](fz_context* c) {
        pdf_obj* xobjs = pdf_dict_getl(c, o, PDF_NAME(AP), PDF_NAME(N), PDF_NAME(Resources), PDF_NAME(XObject), NULL);
        for (int i = 0; i < pdf_dict_len(c, xobjs) && !stored; ++i) {
            pdf_obj* x = pdf_dict_get_val(c, xobjs, i);
            if (pdf_is_indirect(c, x) && pdf_is_stream(c, x) &&
                pdf_name_eq(c, pdf_dict_get(c, x, PDF_NAME(Subtype)), PDF_NAME(Image)))
                stored = pdf_keep_obj(c, x);
        }
    });
    if (stored) {
        const QByteArray name = canvas.addXObject(stored);
        pdf_drop_obj(ctx(), stored);
        canvas.save();
        // PDF draws an image into the unit square, so this matrix stretches it to the box; the
        // proportions follow the box, not the picture.
        canvas.concat(QTransform(b.width(), 0, 0, b.height(), 0, 0));
        canvas.raw("/" + name + " Do\n");
        canvas.restore();
    } else {
        const QImage img = image();
        if (!img.isNull())
            canvas.drawImage(img, QRectF(0, 0, b.width(), b.height()), 0.92, true);
    }
    setAppearance(canvas.content(), canvas.resources());
}

QImage StampAnnotation::image() const
{
    if (m_imageLoaded)
        return m_image;
    // Set before reading, so that a picture that cannot be read is not tried again on later calls;
    // they return the null image.
    m_imageLoaded = true;
    // Read the picture back out of the appearance stream. The file may
    // claim anything: only an image XObject of a sane size is decoded, and
    // it is turned into RGB whatever its colour space.
    constexpr qint64 kMaxPixels = 64'000'000;
    pdf_obj* o = object();
    pdf_document* d = store()->doc;
    fz_pixmap* pix = nullptr;
    fz_pixmap* mask = nullptr;
    attempt([&](fz_context* c) {
        pdf_obj* xobjs = pdf_dict_getl(c, o, PDF_NAME(AP), PDF_NAME(N), PDF_NAME(Resources), PDF_NAME(XObject), NULL);
        pdf_obj* imgObj = nullptr;
        for (int i = 0; i < pdf_dict_len(c, xobjs) && !imgObj; ++i) {
            pdf_obj* x = pdf_dict_get_val(c, xobjs, i);
            if (pdf_is_stream(c, x) && pdf_name_eq(c, pdf_dict_get(c, x, PDF_NAME(Subtype)), PDF_NAME(Image)))
                imgObj = x;
        }
        if (!imgObj)
            return;
        // Kept in 64 bits so that the product below cannot overflow: 60000 x 60000 is 3.6 billion,
        // more than an int holds. The check comes before loading, so an oversized image is not
        // decoded.
        const qint64 w = pdf_dict_get_int(c, imgObj, PDF_NAME(Width));
        const qint64 h = pdf_dict_get_int(c, imgObj, PDF_NAME(Height));
        if (w <= 0 || h <= 0 || w * h > kMaxPixels)
            return;
        fz_image* img = pdf_load_image(c, d, imgObj);
        fz_pixmap* raw = nullptr;
        fz_var(raw);
        fz_try(c)
        {
            raw = fz_get_pixmap_from_image(c, img, nullptr, nullptr, nullptr, nullptr);
            fz_colorspace* cs = fz_pixmap_colorspace(c, raw);
            // The copy loop below understands grey and RGB, so other colour spaces such as CMYK
            // are converted. In the other branch `pix` takes over the pixmap, and `raw` is cleared
            // so that fz_always does not drop it.
            if (cs && cs != fz_device_rgb(c) && cs != fz_device_gray(c)) {
                pix = fz_convert_pixmap(c, raw, fz_device_rgb(c), nullptr, nullptr, fz_default_color_params, 0);
            } else {
                pix = raw;
                raw = nullptr;
            }
            if (img->mask)
                mask = fz_get_pixmap_from_image(c, img->mask, nullptr, nullptr, nullptr, nullptr);
        }
        fz_always(c)
        {
            fz_drop_pixmap(c, raw);
            fz_drop_image(c, img);
        }
        fz_catch(c) { fz_rethrow(c); }
    });
    fz_context* c = ctx();
    if (pix) {
        const int w = fz_pixmap_width(c, pix), h = fz_pixmap_height(c, pix), n = fz_pixmap_components(c, pix);
        const int alpha = fz_pixmap_alpha(c, pix);
        const int colorants = n - alpha;
        const qint64 stride = fz_pixmap_stride(c, pix);
        const unsigned char* s = fz_pixmap_samples(c, pix);
        QImage out;
        if (w > 0 && h > 0 && colorants >= 1)
            out = QImage(w, h, QImage::Format_ARGB32);
        // The loop reads picture and mask at the same x and y, so a mask of another size is left
        // out and the picture keeps its own alpha.
        const bool maskFits = mask && fz_pixmap_width(c, mask) == w && fz_pixmap_height(c, mask) == h &&
                              fz_pixmap_components(c, mask) >= 1;
        const unsigned char* ms = maskFits ? fz_pixmap_samples(c, mask) : nullptr;
        const qint64 mstride = maskFits ? fz_pixmap_stride(c, mask) : 0;
        const int mn = maskFits ? fz_pixmap_components(c, mask) : 0;
        // If no image was made above, its height is 0 and the loop does not run. Rows are
        // addressed by stride, since they may be longer than width times components.
        for (int y = 0; y < out.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < w; ++x) {
                const unsigned char* px = s + y * stride + qint64(x) * n;
                // With fewer than three colorants the first one serves as red, green and blue,
                // which gives grey.
                const int r = px[0], g = colorants >= 3 ? px[1] : px[0], b = colorants >= 3 ? px[2] : px[0];
                int a = alpha ? px[n - 1] : 255;
                // The mask scales the alpha the pixel already has: 200 with a mask value of 128
                // gives 200 * 128 / 255 = 100.
                if (ms)
                    a = a * ms[y * mstride + qint64(x) * mn] / 255;
                line[x] = qRgba(r, g, b, a);
            }
        }
        m_image = out;
    }
    // The pixels have been copied into `out`, so both pixmaps can go; dropping a null one does
    // nothing.
    fz_drop_pixmap(c, pix);
    fz_drop_pixmap(c, mask);
    return m_image;
}

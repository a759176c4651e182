// What a page offers besides drawing: its links, its form fields, and the
// annotation under a point.

#include "PdfForm.h"

#include "DefaultAppearance.h"
#include "MuPdf.h"
#include "PdfAnnotation.h"
#include "PdfCanvas.h"
#include "PdfDocument.h"
#include "PdfPage.h"

#include <QColor>
#include <QRegularExpression>

#include <algorithm>

#include <unordered_map>

using namespace mu;

namespace {

// Where a link leads, in plain values (read inside MuPDF's error handling,
// turned into Qt values after it).
struct Target {
    pdf_obj* pageObj = nullptr;  // a page of this document
    int pageNumber = -1;         // a page given by number
    int relative = 0;            // named actions: 1 next, -1 previous, 2 first, 3 last
    const char* prefix = nullptr; // a URI made of a scheme and ...
    const char* text = nullptr;   // ... this, as written
    size_t textLength = 0;
};

// The file a file specification names.
const char* fileName(fz_context* c, pdf_obj* named)
{
    if (pdf_is_string(c, named))
        return pdf_to_text_string(c, named);
    pdf_obj* keys[] = {PDF_NAME(UF), PDF_NAME(F), PDF_NAME(Unix)};
    for (pdf_obj* key : keys)
        if (pdf_obj* v = pdf_dict_get(c, named, key); pdf_is_string(c, v))
            return pdf_to_text_string(c, v);
    return "";
}

// The page a destination leads to: an array whose first entry is the page
// (or its number), a dictionary with /D, or a name of one.
void destination(fz_context* c, pdf_document* d, pdf_obj* dest, Target& t)
{
    for (int depth = 0; depth < 8 && dest; ++depth) {
        if (pdf_is_name(c, dest) || pdf_is_string(c, dest)) {
            dest = pdf_lookup_dest(c, d, dest);
            continue;
        }
        if (pdf_is_dict(c, dest)) {
            dest = pdf_dict_get(c, dest, PDF_NAME(D));
            continue;
        }
        if (pdf_is_array(c, dest)) {
            pdf_obj* first = pdf_array_get(c, dest, 0);
            if (pdf_is_dict(c, first))
                t.pageObj = first;
            else if (pdf_is_int(c, first))
                t.pageNumber = pdf_to_int(c, first);
        }
        return;
    }
}

void action(fz_context* c, pdf_document* d, pdf_obj* a, Target& t)
{
    pdf_obj* s = pdf_dict_get(c, a, PDF_NAME(S));
    if (pdf_name_eq(c, s, PDF_NAME(GoTo))) {
        destination(c, d, pdf_dict_get(c, a, PDF_NAME(D)), t);
    } else if (pdf_name_eq(c, s, PDF_NAME(URI))) {
        t.prefix = "";
        t.text = pdf_to_string(c, pdf_dict_get(c, a, PDF_NAME(URI)), &t.textLength);
    } else if (pdf_name_eq(c, s, PDF_NAME(Launch)) || pdf_name_eq(c, s, PDF_NAME(GoToR))) {
        t.prefix = "file:";
        t.text = fileName(c, pdf_dict_get(c, a, PDF_NAME(F)));
        t.textLength = strlen(t.text);
    } else if (pdf_name_eq(c, s, PDF_NAME(Named))) {
        const char* n = pdf_to_name(c, pdf_dict_get(c, a, PDF_NAME(N)));
        t.relative = !strcmp(n, "NextPage") ? 1 : !strcmp(n, "PrevPage") ? -1 : !strcmp(n, "FirstPage") ? 2
                   : !strcmp(n, "LastPage") ? 3 : 0;
    } else if (pdf_name_eq(c, s, PDF_NAME(JavaScript))) {
        t.prefix = "javascript:";
    } else if (s) {
        // Forms sent somewhere, sounds, films, ...: never followed.
        t.prefix = "action:";
        t.text = pdf_to_name(c, s);
        t.textLength = strlen(t.text);
    }
}

PdfFormField::Type fieldType(int t)
{
    switch (t) {
    case PDF_WIDGET_TYPE_BUTTON: return PdfFormField::Type::PushButton;
    case PDF_WIDGET_TYPE_CHECKBOX: return PdfFormField::Type::CheckBox;
    case PDF_WIDGET_TYPE_RADIOBUTTON: return PdfFormField::Type::RadioButton;
    case PDF_WIDGET_TYPE_TEXT: return PdfFormField::Type::Text;
    case PDF_WIDGET_TYPE_COMBOBOX: return PdfFormField::Type::ComboBox;
    case PDF_WIDGET_TYPE_LISTBOX: return PdfFormField::Type::ListBox;
    case PDF_WIDGET_TYPE_SIGNATURE: return PdfFormField::Type::Signature;
    default: return PdfFormField::Type::Unknown;
    }
}

// Finds the page's widget with object number `num` and runs op on it, the
// page loaded. op returns non-zero for success.
struct WidgetOp {
    int num;
    int (*op)(fz_context*, pdf_annot*, void*);
    void* data;
    int done;
};

void runOnWidget(fz_context* c, pdf_page* p, void* v)
{
    auto* w = static_cast<WidgetOp*>(v);
    for (pdf_annot* a = pdf_first_widget(c, p); a; a = pdf_next_widget(c, a)) {
        if (pdf_to_num(c, pdf_annot_obj(c, a)) != w->num)
            continue;
        w->done = w->op(c, a, w->data);
        // A field that has no appearance for its new state (a form that
        // leaves drawing its fields to the reader) gets one made, so that
        // what was chosen shows, and shows in the saved file too.
        if (w->done && !annotationAppearance(c, pdf_annot_obj(c, a)))
            pdf_annot_request_resynthesis(c, a);
        // New appearances for what the change touched (radio buttons
        // switch each other off).
        pdf_update_page(c, p);
        return;
    }
}

} // namespace

QList<PdfLink> PdfPage::links() const
{
    QList<PdfLink> out;
    const auto doc = document();
    const int here = doc ? doc->indexOf(this) : -1;
    const int count = doc ? doc->pageCount() : 0;
    // Pages of the document by object number, made once per call.
    std::unordered_map<int, int> byNumber;
    if (doc)
        for (int i = 0; i < count; ++i)
            byNumber.emplace(pdf_to_num(ctx(), doc->m_pages[size_t(i)]->object()), i);
    pdf_document* d = m_store->doc;
    for (const auto& a : annotations()) {
        pdf_obj* o = a->object();
        int isLink = 0;
        attempt([&](fz_context* c) { isLink = pdf_name_eq(c, pdf_dict_get(c, o, PDF_NAME(Subtype)), PDF_NAME(Link)); });
        if (!isLink)
            continue;
        Target t;
        PdfLink link;
        link.bounds = a->bounds();
        const bool ok = attempt([&](fz_context* c) {
            if (pdf_obj* dest = pdf_dict_get(c, o, PDF_NAME(Dest)))
                destination(c, d, dest, t);
            else if (pdf_obj* act = pdf_dict_get(c, o, PDF_NAME(A)))
                action(c, d, act, t);
        });
        if (!ok)
            continue;
        if (t.prefix)
            link.uri = QString::fromUtf8(t.prefix) + QString::fromUtf8(t.text ? t.text : "", qsizetype(t.textLength));
        if (t.pageObj) {
            const auto it = byNumber.find(pdf_to_num(ctx(), t.pageObj));
            link.page = it == byNumber.end() ? -1 : it->second;
        } else if (t.pageNumber >= 0 && t.pageNumber < count) {
            link.page = t.pageNumber;
        } else if (t.relative != 0 && here >= 0) {
            const int to = t.relative == 1 ? here + 1 : t.relative == -1 ? here - 1 : t.relative == 2 ? 0 : count - 1;
            link.page = to >= 0 && to < count ? to : -1;
        }
        out.append(link);
    }
    return out;
}

QList<PdfFormField> PdfPage::formFields() const
{
    QList<PdfFormField> out;
    for (const auto& a : annotations()) {
        pdf_obj* o = a->object();
        int isWidget = 0, type = 0, flags = 0, maxLen = 0, num = 0, on = 0, options = 0;
        const char* value = nullptr;
        char* name = nullptr;
        const char* da = nullptr;
        const bool ok = attempt([&](fz_context* c) {
            isWidget = pdf_name_eq(c, pdf_dict_get(c, o, PDF_NAME(Subtype)), PDF_NAME(Widget));
            if (!isWidget || !annotationIsDrawn(c, o))
                return;
            type = pdf_field_type(c, o);
            flags = pdf_field_flags(c, o);
            maxLen = pdf_to_int(c, pdf_dict_get_inheritable(c, o, PDF_NAME(MaxLen)));
            num = pdf_to_num(c, o);
            value = pdf_field_value(c, o);
            name = pdf_field_name(c, o);
            pdf_obj* as = pdf_dict_get(c, o, PDF_NAME(AS));
            on = as && !pdf_name_eq(c, as, PDF_NAME(Off));
            options = pdf_choice_field_option_count(c, o);
            da = pdf_to_str_buf(c, pdf_dict_get_inheritable(c, o, PDF_NAME(DA)));
        });
        if (!ok || !isWidget || !num) {
            fz_free(ctx(), name);
            continue;
        }
        PdfFormField f;
        f.type = fieldType(type);
        f.name = QString::fromUtf8(name ? name : "");
        fz_free(ctx(), name);
        f.bounds = a->bounds();
        f.value = QString::fromUtf8(value ? value : "");
        f.on = on != 0;
        f.multiline = f.type == PdfFormField::Type::Text && (flags & PDF_TX_FIELD_IS_MULTILINE);
        f.readOnly = (flags & PDF_FIELD_IS_READ_ONLY) != 0;
        f.maxLength = std::max(0, maxLen);
        f.widget = num;
        f.fontSize = defaultAppearanceSize(QString::fromLatin1(da ? da : ""));
        for (int i = 0; i < options && i < 10000; ++i) {
            const char* item = nullptr;
            attempt([&](fz_context* c) { item = pdf_choice_field_option(c, o, 0, i); });
            f.options.append(QString::fromUtf8(item ? item : ""));
        }
        out.append(f);
    }
    return out;
}

namespace {

QColor colourOf(fz_context* c, pdf_obj* arr)
{
    const int n = pdf_array_len(c, arr);
    float v[4] = {0, 0, 0, 0};
    for (int i = 0; i < n && i < 4; ++i)
        v[i] = pdf_array_get_real(c, arr, i);
    switch (n) {
    case 1: return QColor::fromRgbF(v[0], v[0], v[0]);
    case 3: return QColor::fromRgbF(v[0], v[1], v[2]);
    case 4: return QColor::fromCmykF(v[0], v[1], v[2], v[3]).toRgb();
    default: return {};
    }
}

} // namespace

void PdfPage::drawFieldText(PdfAnnotation& widget, const PdfFormField& field, const QString& text)
{
    const QRectF b = widget.bounds();
    if (b.isEmpty())
        return;
    pdf_obj* o = widget.object();
    QColor background, edge;
    double edgeWidth = 1;
    int align = 0;
    const char* da = nullptr;
    attempt([&](fz_context* c) {
        pdf_obj* mk = pdf_dict_get(c, o, PDF_NAME(MK));
        background = colourOf(c, pdf_dict_get(c, mk, PDF_NAME(BG)));
        edge = colourOf(c, pdf_dict_get(c, mk, PDF_NAME(BC)));
        if (pdf_obj* w = pdf_dict_getl(c, o, PDF_NAME(BS), PDF_NAME(W), NULL))
            edgeWidth = pdf_to_real(c, w);
        align = pdf_to_int(c, pdf_dict_get_inheritable(c, o, PDF_NAME(Q)));
        da = pdf_to_str_buf(c, pdf_dict_get_inheritable(c, o, PDF_NAME(DA)));
    });
    const QColor ink = defaultAppearanceColor(QString::fromLatin1(da ? da : ""));
    const auto font = PdfCanvas::Font::Regular;
    const double ascent = PdfCanvas::ascender(font), descent = PdfCanvas::descender(font);
    const double pad = 2 + (edge.isValid() ? edgeWidth : 0);
    double size = field.fontSize;
    if (!(size > 0)) // "fit the box", as MuPDF does it
        size = field.multiline ? 12 : std::clamp((b.height() - 2 * pad) / (ascent - descent), 1.0, 12.0);
    PdfCanvas canvas(m_store->doc, m_store.get());
    if (background.isValid()) {
        canvas.save();
        canvas.setFillColor(background);
        canvas.fillRect(QRectF(0, 0, b.width(), b.height()));
        canvas.restore();
    }
    if (edge.isValid() && edgeWidth > 0) {
        canvas.save();
        canvas.setStrokeColor(edge);
        canvas.setLineWidth(edgeWidth);
        const double h = edgeWidth / 2;
        canvas.strokeRect(QRectF(h, h, std::max(0.0, b.width() - edgeWidth), std::max(0.0, b.height() - edgeWidth)));
        canvas.restore();
    }
    const double room = std::max(1.0, b.width() - 2 * pad);
    const QStringList lines = field.multiline ? PdfCanvas::wrapText(text, font, size, room) : QStringList{text};
    canvas.save();
    canvas.raw("/Tx BMC\n");
    canvas.raw(QByteArray::number(pad, 'f', 3) + ' ' + QByteArray::number(pad, 'f', 3) + ' ' +
               QByteArray::number(room, 'f', 3) + ' ' + QByteArray::number(std::max(1.0, b.height() - 2 * pad), 'f', 3) +
               " re W n\n");
    canvas.setFillColor(ink);
    double baseline = field.multiline ? b.height() - pad - size * ascent
                                      : b.height() / 2 - size * (ascent + descent) / 2;
    for (const QString& line : lines) {
        const double w = PdfCanvas::textWidth(line, font, size);
        const double x = align == 1 ? (b.width() - w) / 2 : align == 2 ? b.width() - pad - w : pad;
        canvas.showText(line, font, size, QTransform::fromTranslate(x, baseline));
        baseline -= size * (ascent - descent);
    }
    canvas.raw("EMC\n");
    canvas.restore();
    widget.setAppearance(canvas.content(), canvas.resources());
}

namespace {

bool changeField(const PdfPage& page, int num, int (*op)(fz_context*, pdf_annot*, void*), void* data)
{
    WidgetOp w{num, op, data, 0};
    return page.withMuPage(runOnWidget, &w) && w.done;
}

} // namespace

bool PdfPage::setFieldText(const PdfFormField& field, const QString& text)
{
    if (field.readOnly || field.type != PdfFormField::Type::Text)
        return false;
    QByteArray value = text.toUtf8();
    const bool ok = changeField(
        *this, field.widget,
        [](fz_context* c, pdf_annot* a, void* v) {
            if (pdf_widget_is_readonly(c, a))
                return 0;
            return pdf_set_text_field_value(c, a, static_cast<QByteArray*>(v)->constData());
        },
        &value);
    if (!ok)
        return false;
    // MuPDF draws field text in the font the field names, which is almost
    // always Helvetica without the Turkish letters (ş comes out as a dot):
    // such text is drawn again in the layer's font.
    if (std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() > 0xFF; }))
        for (const auto& a : annotations())
            if (pdf_to_num(ctx(), a->object()) == field.widget)
                drawFieldText(*a, field, text);
    touch();
    return true;
}

bool PdfPage::toggleField(const PdfFormField& field)
{
    if (field.readOnly ||
        (field.type != PdfFormField::Type::CheckBox && field.type != PdfFormField::Type::RadioButton))
        return false;
    const bool ok = changeField(
        *this, field.widget,
        [](fz_context* c, pdf_annot* a, void*) {
            if (pdf_widget_is_readonly(c, a))
                return 0;
            return pdf_toggle_widget(c, a);
        },
        nullptr);
    if (ok)
        touch();
    return ok;
}

bool PdfPage::chooseField(const PdfFormField& field, const QString& item)
{
    if (field.readOnly ||
        (field.type != PdfFormField::Type::ComboBox && field.type != PdfFormField::Type::ListBox))
        return false;
    QByteArray value = item.toUtf8();
    const bool ok = changeField(
        *this, field.widget,
        [](fz_context* c, pdf_annot* a, void* v) {
            if (pdf_widget_is_readonly(c, a))
                return 0;
            const char* opts[1] = {static_cast<QByteArray*>(v)->constData()};
            pdf_choice_widget_set_value(c, a, 1, opts);
            return 1;
        },
        &value);
    if (ok)
        touch();
    return ok;
}

PdfAnnotationPtr PdfPage::annotationAt(const QPointF& point) const
{
    const QList<PdfAnnotationPtr> all = annotations();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const PdfAnnotationPtr& a = *it;
        if (a->kind() == PdfAnnotation::Kind::Popup || a->isHidden())
            continue;
        const QRectF b = a->bounds();
        // Edges count: a click on the border of a box is a click on it.
        if (point.x() >= b.left() && point.x() <= b.right() && point.y() >= b.top() && point.y() <= b.bottom())
            return a;
    }
    return nullptr;
}

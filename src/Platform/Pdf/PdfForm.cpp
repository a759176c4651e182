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
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

#include <unordered_map>

using namespace mu;

namespace {

// Where a link leads, in plain values (read inside MuPDF's error handling,
// turned into Qt values after it).
struct Target {
    pdf_obj* pageObj = nullptr;   // a page of this document
    int pageNumber = -1;          // a page given by number
    int relative = 0;             // named actions: 1 next, -1 previous, 2 first, 3 last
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
        t.relative = !strcmp(n, "NextPage")    ? 1
                     : !strcmp(n, "PrevPage")  ? -1
                     : !strcmp(n, "FirstPage") ? 2
                     : !strcmp(n, "LastPage")  ? 3
                                               : 0;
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

// MuPDF draws ticks and radio dots in ZapfDingbats, which it names with
// WinAnsiEncoding: poppler then looks the tick up as a digit, finds no such
// glyph and draws none. The font's own encoding is the right one.
void mendSymbolFonts(fz_context* c, pdf_obj* widget)
{
    auto mend = [c](pdf_obj* appearance) {
        pdf_obj* fonts = pdf_dict_getl(c, appearance, PDF_NAME(Resources), PDF_NAME(Font), NULL);
        for (int i = 0; i < pdf_dict_len(c, fonts); ++i) {
            pdf_obj* font = pdf_dict_get_val(c, fonts, i);
            if (!strcmp(pdf_to_name(c, pdf_dict_get(c, font, PDF_NAME(BaseFont))), "ZapfDingbats") &&
                pdf_name_eq(c, pdf_dict_get(c, font, PDF_NAME(Encoding)), PDF_NAME(WinAnsiEncoding)))
                pdf_dict_del(c, font, PDF_NAME(Encoding));
        }
    };
    pdf_obj* normal = pdf_dict_getl(c, widget, PDF_NAME(AP), PDF_NAME(N), NULL);
    if (pdf_is_stream(c, normal))
        mend(normal);
    else
        for (int i = 0; i < pdf_dict_len(c, normal); ++i)
            mend(pdf_dict_get_val(c, normal, i));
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
        for (pdf_annot* b = pdf_first_widget(c, p); b; b = pdf_next_widget(c, b))
            mendSymbolFonts(c, pdf_annot_obj(c, b));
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

namespace {

// The name the layer's text font has among the form's fonts.
constexpr const char* kFieldFont = "KivoraSans";

// Whether the form asks the reader to draw its fields (/NeedAppearances).
bool readerDrawsFields(fz_context* c, pdf_document* d)
{
    return pdf_to_bool(c, pdf_dict_getp(c, pdf_trailer(c, d), "Root/AcroForm/NeedAppearances"));
}

// Whether text holds letters that the standard fonts' encoding lacks (ş,
// ğ, ı, İ ...), which a reader drawing the field in the font its default
// appearance names would leave out.
bool beyondLatin1(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() > 0xFF; });
}

// The font a default appearance names ("/Helv 12 Tf 0 g" names Helv).
QString defaultAppearanceFont(const QString& da)
{
    static const QRegularExpression re(QStringLiteral("/([^\\s/()<>\\[\\]{}%]+)\\s+[-+0-9.]+\\s+Tf"));
    return re.match(da).captured(1);
}

// The appearance of a text or choice field showing `text`, drawn in the
// layer's font into its box `b` (0, 0, width, height): its background and
// border as /MK gives them, the text aligned as /Q says.
void fieldContent(PdfCanvas& canvas, pdf_obj* o, const PdfFormField& field, const QString& text, const QRectF& b)
{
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
    // A box lower than one line (forms often have them) shows its line
    // centred, cut by the box itself rather than by the padding.
    const bool low = size * (ascent - descent) > b.height() - 2 * pad;
    const double clipY = low ? 0 : pad;
    canvas.save();
    canvas.raw("/Tx BMC\n");
    canvas.raw(QByteArray::number(pad, 'f', 3) + ' ' + QByteArray::number(clipY, 'f', 3) + ' ' +
               QByteArray::number(room, 'f', 3) + ' ' +
               QByteArray::number(std::max(1.0, b.height() - 2 * clipY), 'f', 3) + " re W n\n");
    canvas.setFillColor(ink);
    double baseline =
        field.multiline && !low ? b.height() - pad - size * ascent : b.height() / 2 - size * (ascent + descent) / 2;
    for (const QString& line : lines) {
        const double w = PdfCanvas::textWidth(line, font, size);
        const double x = align == 1 ? (b.width() - w) / 2 : align == 2 ? b.width() - pad - w : pad;
        canvas.showText(line, font, size, QTransform::fromTranslate(x, baseline));
        baseline -= size * (ascent - descent);
    }
    canvas.raw("EMC\n");
    canvas.restore();
}

} // namespace

namespace {

bool changeField(const PdfPage& page, int num, int (*op)(fz_context*, pdf_annot*, void*), void* data)
{
    WidgetOp w{num, op, data, 0};
    return page.withMuPage(runOnWidget, &w) && w.done;
}

} // namespace

void PdfPage::drawFieldText(PdfAnnotation& widget, const PdfFormField& field, const QString& text)
{
    const QRectF b = widget.bounds();
    if (b.isEmpty())
        return;
    PdfCanvas canvas(m_store->doc, m_store.get());
    fieldContent(canvas, widget.object(), field, text, b);
    widget.setAppearance(canvas.content(), canvas.resources());
    if (!beyondLatin1(text))
        return;
    // A reader that draws the field again (to edit it, or because the form
    // asks it to) takes the font the field names: that becomes the layer's
    // font, which has the letters, among the form's fonts.
    canvas.fontName(PdfCanvas::Font::Regular);
    pdf_obj* font = m_store->cidFont;
    pdf_obj* o = widget.object();
    pdf_document* d = m_store->doc;
    const char* da = nullptr;
    attempt([&](fz_context* c) { da = pdf_to_str_buf(c, pdf_dict_get_inheritable(c, o, PDF_NAME(DA))); });
    QString appearance = QString::fromLatin1(da ? da : "");
    const QString named = defaultAppearanceFont(appearance);
    const QString size = field.fontSize > 0 ? QString::number(field.fontSize, 'g', 6) : QStringLiteral("0");
    if (named.isEmpty())
        appearance = QStringLiteral("/%1 %2 Tf 0 g").arg(QLatin1String(kFieldFont), size);
    else
        appearance.replace(QLatin1Char('/') + named + QLatin1Char(' '),
                           QStringLiteral("/%1 ").arg(QLatin1String(kFieldFont)));
    const QByteArray written = appearance.toLatin1();
    check([&](fz_context* c) {
        pdf_dict_put_string(c, o, PDF_NAME(DA), written.constData(), size_t(written.size()));
        pdf_obj* form = pdf_dict_getp(c, pdf_trailer(c, d), "Root/AcroForm");
        if (!pdf_is_dict(c, form))
            return;
        pdf_obj* resources = pdf_dict_get(c, form, PDF_NAME(DR));
        if (!pdf_is_dict(c, resources))
            resources = pdf_dict_put_dict(c, form, PDF_NAME(DR), 1);
        pdf_obj* fonts = pdf_dict_get(c, resources, PDF_NAME(Font));
        if (!pdf_is_dict(c, fonts))
            fonts = pdf_dict_put_dict(c, resources, PDF_NAME(Font), 1);
        pdf_dict_puts(c, fonts, kFieldFont, font);
    });
}

void PdfPage::settleFields()
{
    int asks = 0;
    pdf_document* d = m_store->doc;
    attempt([&](fz_context* c) { asks = readerDrawsFields(c, d); });
    if (!asks)
        return;
    // The form asked readers to draw its fields, and this one has just
    // drawn one of them: every field gets its appearance now, those holding
    // a value as they show here, so that the form no longer needs to ask
    // and every reader shows the same.
    QList<PdfPagePtr> pages;
    if (const auto doc = document()) {
        for (int i = 0; i < doc->pageCount(); ++i)
            if (auto p = doc->page(i))
                pages.append(p);
    } else {
        pages.append(std::const_pointer_cast<PdfPage>(shared_from_this()));
    }
    bool complete = true;
    for (const PdfPagePtr& p : pages) {
        // The page's widgets by object number (the last one where a number
        // repeats), looked up once per field.
        QHash<int, PdfAnnotationPtr> widgets;
        for (const auto& a : p->annotations())
            widgets.insert(pdf_to_num(ctx(), a->object()), a);
        bool touched = false;
        for (const PdfFormField& f : p->formFields()) {
            const PdfAnnotationPtr widget = widgets.value(f.widget);
            if (!widget)
                continue;
            pdf_obj* o = widget->object();
            int has = 0;
            attempt([&](fz_context* c) { has = annotationAppearance(c, o) != nullptr; });
            const bool text = f.type == PdfFormField::Type::Text || f.type == PdfFormField::Type::ComboBox ||
                              f.type == PdfFormField::Type::ListBox;
            if (text && (!f.value.isEmpty() || !has)) {
                try {
                    p->drawFieldText(*widget, f, f.value);
                } catch (const std::exception&) {
                }
                touched = true;
            } else if (!has) {
                changeField(
                    *p, f.widget, [](fz_context*, pdf_annot*, void*) { return 1; }, nullptr);
                touched = true;
            }
            attempt([&](fz_context* c) { has = annotationAppearance(c, o) != nullptr; });
            complete &= has != 0;
        }
        if (touched)
            p->touch();
    }
    if (complete)
        attempt([&](fz_context* c) {
            pdf_obj* form = pdf_dict_getp(c, pdf_trailer(c, d), "Root/AcroForm");
            if (pdf_is_dict(c, form))
                pdf_dict_puts(c, form, "NeedAppearances", PDF_FALSE);
        });
}

std::vector<fz_display_list*> PdfPage::storedValueDrawings(const std::vector<pdf_obj*>& shown,
                                                           const QRectF& media) const
{
    std::vector<fz_display_list*> out(shown.size(), nullptr);
    int asks = 0;
    pdf_document* d = m_store->doc;
    attempt([&](fz_context* c) { asks = readerDrawsFields(c, d); });
    if (!asks)
        return out;
    // A form that asks the reader to draw its fields: those holding a
    // value show it as they would once filled in here. Drawn in a scratch
    // document, so that the file is not changed.
    StorePtr scratch;
    const QList<PdfFormField> fields = formFields();
    // Each widget's field (the first one where a number repeats).
    QHash<int, const PdfFormField*> byWidget;
    for (const PdfFormField& x : fields)
        if (!byWidget.contains(x.widget))
            byWidget.insert(x.widget, &x);
    for (size_t i = 0; i < shown.size(); ++i) {
        const PdfFormField* f = byWidget.value(pdf_to_num(ctx(), shown[i]));
        if (!f || f->value.isEmpty() || f->bounds.isEmpty() ||
            (f->type != PdfFormField::Type::Text && f->type != PdfFormField::Type::ComboBox &&
             f->type != PdfFormField::Type::ListBox))
            continue;
        if (!scratch)
            scratch = newStore();
        if (!scratch)
            break;
        try {
            PdfCanvas canvas(scratch->doc, scratch.get());
            fieldContent(canvas, shown[i], *f, f->value, f->bounds);
            const QByteArray content = canvas.content();
            pdf_obj* resources = canvas.resources();
            pdf_document* sd = scratch->doc;
            const QRectF box = f->bounds;
            fz_display_list* list = nullptr;
            attempt([&](fz_context* c) {
                pdf_obj* dict = newFormDict(c, sd, fz_rect{0, 0, float(box.width()), float(box.height())}, resources);
                pdf_obj* stream = nullptr;
                fz_var(stream);
                fz_try(c)
                {
                    stream = addStream(c, sd, content, dict, false);
                    list = recordAppearance(c, stream, box, media);
                }
                fz_always(c)
                {
                    pdf_drop_obj(c, stream);
                    pdf_drop_obj(c, dict);
                }
                fz_catch(c) { fz_rethrow(c); }
            });
            out[i] = list;
        } catch (const std::exception&) {
        }
    }
    return out;
}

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
    // such text is drawn again in the layer's font, and so is any text of a
    // field that names that font since.
    bool layerFont = beyondLatin1(text);
    if (!layerFont)
        for (const auto& a : annotations())
            if (pdf_to_num(ctx(), a->object()) == field.widget) {
                pdf_obj* o = a->object();
                const char* da = nullptr;
                attempt([&](fz_context* c) { da = pdf_to_str_buf(c, pdf_dict_get_inheritable(c, o, PDF_NAME(DA))); });
                layerFont = defaultAppearanceFont(QString::fromLatin1(da ? da : "")) == QLatin1String(kFieldFont);
            }
    if (layerFont)
        for (const auto& a : annotations())
            if (pdf_to_num(ctx(), a->object()) == field.widget)
                drawFieldText(*a, field, text);
    settleFields();
    touch();
    return true;
}

bool PdfPage::toggleField(const PdfFormField& field)
{
    if (field.readOnly || (field.type != PdfFormField::Type::CheckBox && field.type != PdfFormField::Type::RadioButton))
        return false;
    const bool ok = changeField(
        *this, field.widget,
        [](fz_context* c, pdf_annot* a, void*) {
            if (pdf_widget_is_readonly(c, a))
                return 0;
            return pdf_toggle_widget(c, a);
        },
        nullptr);
    if (ok) {
        settleFields();
        touch();
    }
    return ok;
}

bool PdfPage::chooseField(const PdfFormField& field, const QString& item)
{
    if (field.readOnly || (field.type != PdfFormField::Type::ComboBox && field.type != PdfFormField::Type::ListBox))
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
    if (ok) {
        settleFields();
        touch();
    }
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

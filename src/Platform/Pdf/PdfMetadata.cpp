// The texts a document says about itself besides its pages: outline titles,
// document information and XMP metadata packets.
#include "PdfDocument.h"

#include "MuPdf.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <set>
#include <utility>
#include <vector>

using namespace mu;

namespace {

// The outline items, each once, however the outline is damaged (loops,
// items reached twice); iterative, as an outline may be nested as deep as
// it has items.
std::vector<pdf_obj*> outlineItems(pdf_document* d)
{
    std::vector<pdf_obj*> items;
    std::set<int> seen;
    std::vector<pdf_obj*> stack;
    pdf_obj* first = nullptr;
    attempt([&](fz_context* c) {
        first = pdf_dict_getl(c, pdf_trailer(c, d), PDF_NAME(Root), PDF_NAME(Outlines), PDF_NAME(First), nullptr);
    });
    if (first)
        stack.push_back(first);
    while (!stack.empty()) {
        pdf_obj* item = stack.back();
        stack.pop_back();
        while (item) {
            int num = 0, isDict = 0;
            pdf_obj* next = nullptr;
            pdf_obj* kid = nullptr;
            if (!attempt([&](fz_context* c) {
                    isDict = pdf_is_dict(c, item);
                    num = pdf_to_num(c, item);
                    next = pdf_dict_get(c, item, PDF_NAME(Next));
                    kid = pdf_dict_get(c, item, PDF_NAME(First));
                }) ||
                !isDict)
                break;
            if (num && !seen.insert(num).second)
                break;
            items.push_back(item);
            if (kid)
                stack.push_back(kid);
            item = next;
        }
    }
    return items;
}

// A value that only looks like text: a date (as PDF writes it, or as
// ISO 8601) or an identifier (a UUID, XMP's document and instance ids).
bool isDateOrIdentifier(const QString& value)
{
    static const QRegularExpression shapes(
        QStringLiteral(R"(^\s*(?:D:\d{4}\S*)"
                       R"(|\d{4}(?:-\d{2}(?:-\d{2}(?:[T ]\d{2}:\d{2}(?::\d{2}(?:[.,]\d+)?)?)"
                       R"((?:Z|[+-]\d{2}(?::?\d{2})?)?)?)?)?)"
                       R"(|(?:urn:)?uuid:\S*|xmp\.[di]id:\S*|adobe:docid:\S*)"
                       R"(|[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    return shapes.match(value).hasMatch();
}

// XMP properties whose values are not text for a reader: dates, ids,
// formats and languages, conformance levels, the description of extension
// schemas, thumbnails. Local name "*" stands for every property of the
// namespace.
bool isNonTextProperty(QStringView ns, QStringView name)
{
    static const std::vector<std::pair<QString, QString>> properties = [] {
        std::vector<std::pair<QString, QString>> p;
        auto add = [&](const char* uri, std::initializer_list<const char*> names) {
            for (const char* n : names)
                p.emplace_back(QString::fromLatin1(uri), QString::fromLatin1(n));
        };
        add("http://ns.adobe.com/xap/1.0/", {"CreateDate", "ModifyDate", "MetadataDate", "Rating", "Thumbnails"});
        add("http://ns.adobe.com/xap/1.0/mm/",
            {"DocumentID", "InstanceID", "OriginalDocumentID", "VersionID", "RenditionClass"});
        add("http://ns.adobe.com/xap/1.0/sType/ResourceRef#",
            {"documentID", "instanceID", "originalDocumentID", "versionID", "renditionClass"});
        add("http://ns.adobe.com/xap/1.0/sType/ResourceEvent#", {"when", "instanceID", "action"});
        add("http://ns.adobe.com/xap/1.0/g/img/", {"*"});
        add("http://purl.org/dc/elements/1.1/", {"date", "format", "identifier", "language"});
        add("http://ns.adobe.com/pdf/1.3/", {"Trapped", "PDFVersion"});
        add("http://ns.adobe.com/photoshop/1.0/", {"DateCreated"});
        add("http://ns.adobe.com/exif/1.0/", {"DateTimeOriginal", "DateTimeDigitized"});
        add("http://ns.adobe.com/tiff/1.0/", {"DateTime"});
        for (const char* uri :
             {"http://www.aiim.org/pdfa/ns/id/", "http://www.aiim.org/pdfua/ns/id/", "http://www.npes.org/pdfx/ns/id/",
              "http://www.aiim.org/pdfa/ns/extension/", "http://www.aiim.org/pdfa/ns/schema#",
              "http://www.aiim.org/pdfa/ns/property#", "http://www.aiim.org/pdfa/ns/type#",
              "http://www.aiim.org/pdfa/ns/field#", "http://www.w3.org/1999/02/22-rdf-syntax-ns#",
              "http://www.w3.org/XML/1998/namespace", "adobe:ns:meta/"})
            add(uri, {"*"});
        return p;
    }();
    for (const auto& [uri, local] : properties)
        if (ns == uri && (local == QLatin1String("*") || name == local))
            return true;
    return false;
}

// The document information entries that are dates.
bool isDateKey(pdf_obj* key)
{
    return pdf_name_eq(ctx(), key, PDF_NAME(CreationDate)) || pdf_name_eq(ctx(), key, PDF_NAME(ModDate));
}

// A text string of `obj` under `key` through `edit`; true when it changed.
// Dates and identifiers are not edited.
bool editString(pdf_obj* obj, pdf_obj* key, const std::function<QString(const QString&)>& edit)
{
    pdf_obj* value = nullptr;
    int isString = 0;
    attempt([&](fz_context* c) {
        value = pdf_dict_get(c, obj, key);
        isString = pdf_is_string(c, value);
    });
    if (!isString)
        return false;
    const QString before = toQString(value);
    if (isDateOrIdentifier(before))
        return false;
    const QString after = edit(before);
    if (after == before)
        return false;
    const QByteArray text = after.toUtf8();
    const char* t = text.constData();
    return attempt([&](fz_context* c) { pdf_dict_put_text_string(c, obj, key, t); });
}

// The XMP packet with the character data and attribute values of its text
// properties through `edit`; nothing when it is not well-formed XML. A
// value belongs to the innermost element outside RDF's own (containers,
// list items, descriptions), or is an attribute standing for a property.
std::optional<QByteArray> editXml(const QByteArray& xml, const std::function<QString(const QString&)>& edit,
                                  bool* changed)
{
    static const QString rdf = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
    QXmlStreamReader r(xml);
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(false);
    // Per open element: whether text directly inside it is the value of a
    // property that is not text.
    std::vector<bool> nonText;
    auto editText = [&](const QString& before, bool skip) {
        const QString after = skip || isDateOrIdentifier(before) ? before : edit(before);
        *changed |= after != before;
        return after;
    };
    while (!r.atEnd()) {
        r.readNext();
        switch (r.tokenType()) {
        case QXmlStreamReader::StartDocument:
            // The packet's own declaration (if any) is written by the
            // writer, in UTF-8.
            if (!r.documentVersion().isEmpty())
                w.writeStartDocument(r.documentVersion().toString());
            break;
        case QXmlStreamReader::Characters: {
            const QString before = r.text().toString();
            const QString after = r.isWhitespace() ? before : editText(before, !nonText.empty() && nonText.back());
            if (r.isCDATA())
                w.writeCDATA(after);
            else
                w.writeCharacters(after);
            break;
        }
        case QXmlStreamReader::StartElement: {
            const bool inRdf = r.namespaceUri() == rdf;
            nonText.push_back(inRdf ? !nonText.empty() && nonText.back()
                                    : isNonTextProperty(r.namespaceUri(), r.name()));
            w.writeStartElement(r.namespaceUri().toString(), r.name().toString());
            for (const QXmlStreamNamespaceDeclaration& ns : r.namespaceDeclarations())
                w.writeNamespace(ns.namespaceUri().toString(), ns.prefix().toString());
            for (const QXmlStreamAttribute& a : r.attributes()) {
                if (a.isDefault())
                    continue;
                const QString after = editText(a.value().toString(), isNonTextProperty(a.namespaceUri(), a.name()));
                w.writeAttribute(a.namespaceUri().toString(), a.name().toString(), after);
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!nonText.empty())
                nonText.pop_back();
            w.writeCurrentToken(r);
            break;
        case QXmlStreamReader::Comment: {
            w.writeComment(editText(r.text().toString(), false));
            break;
        }
        case QXmlStreamReader::Invalid: return std::nullopt;
        default: w.writeCurrentToken(r); break;
        }
    }
    if (r.hasError())
        return std::nullopt;
    return out;
}

// The metadata streams of the document: the catalogue's and any other
// (pages, pictures) marked as XMP.
std::vector<int> metadataStreams(pdf_document* d)
{
    std::vector<int> nums;
    int count = 0;
    attempt([&](fz_context* c) { count = pdf_xref_len(c, d); });
    for (int num = 1; num < count; ++num) {
        int isMetadata = 0;
        attempt([&](fz_context* c) {
            if (!pdf_obj_num_is_stream(c, d, num))
                return;
            pdf_obj* ref = pdf_new_indirect(c, d, num, 0);
            fz_try(c) { isMetadata = pdf_name_eq(c, pdf_dict_get(c, ref, PDF_NAME(Type)), PDF_NAME(Metadata)); }
            fz_always(c) { pdf_drop_obj(c, ref); }
            fz_catch(c) { fz_rethrow(c); }
        });
        if (isMetadata)
            nums.push_back(num);
    }
    return nums;
}

bool editMetadataStream(pdf_document* d, int num, const std::function<QString(const QString&)>& edit)
{
    fz_buffer* buf = nullptr;
    if (!attempt([&](fz_context* c) { buf = pdf_load_stream_number(c, d, num); }) || !buf)
        return false;
    unsigned char* data = nullptr;
    const size_t len = fz_buffer_storage(ctx(), buf, &data);
    const QByteArray xml(reinterpret_cast<const char*>(data), qsizetype(len));
    fz_drop_buffer(ctx(), buf);

    bool changed = false;
    const std::optional<QByteArray> edited = editXml(xml, edit, &changed);
    if (edited && !changed)
        return false;
    // A packet that cannot be read as XML, yet holds what must go, goes
    // as a whole.
    if (!edited && edit(QString::fromUtf8(xml)) == QString::fromUtf8(xml))
        return false;
    const QByteArray replacement =
        edited ? *edited
               : QByteArrayLiteral("<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
                                   "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"/><?xpacket end=\"w\"?>");
    const auto* bytes = reinterpret_cast<const unsigned char*>(replacement.constData());
    const size_t size = size_t(replacement.size());
    return attempt([&](fz_context* c) {
        pdf_obj* ref = pdf_new_indirect(c, d, num, 0);
        fz_buffer* b = nullptr;
        fz_var(b);
        fz_try(c)
        {
            b = fz_new_buffer_from_copied_data(c, bytes, size);
            pdf_update_stream(c, d, ref, b, 0);
            pdf_dict_del(c, ref, PDF_NAME(Filter));
            pdf_dict_del(c, ref, PDF_NAME(DecodeParms));
        }
        fz_always(c)
        {
            fz_drop_buffer(c, b);
            pdf_drop_obj(c, ref);
        }
        fz_catch(c) { fz_rethrow(c); }
    });
}

} // namespace

int PdfDocument::editMetadataTexts(const std::function<QString(const QString&)>& edit)
{
    ONE_THREAD_AT_A_TIME(m_use);
    if (isLocked() || !edit)
        return 0;
    pdf_document* d = m_store->doc;
    int changed = 0;
    for (pdf_obj* item : outlineItems(d))
        changed += editString(item, PDF_NAME(Title), edit);

    pdf_obj* info = nullptr;
    int entries = 0;
    attempt([&](fz_context* c) {
        info = pdf_dict_get(c, pdf_trailer(c, d), PDF_NAME(Info));
        entries = pdf_is_dict(c, info) ? pdf_dict_len(c, info) : 0;
    });
    for (int i = 0; i < entries; ++i) {
        pdf_obj* key = nullptr;
        attempt([&](fz_context* c) { key = pdf_dict_get_key(c, info, i); });
        if (key && !isDateKey(key))
            changed += editString(info, key, edit);
    }

    for (int num : metadataStreams(d))
        changed += editMetadataStream(d, num, edit);
    return changed;
}

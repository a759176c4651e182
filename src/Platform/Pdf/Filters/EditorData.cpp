// What only the producing editor reads, taken out of the outgoing document:
// page-piece data (Illustrator's and others' private copies of the
// artwork), thumbnails inside XMP metadata, and a PDF/X claim whose
// pictures leave CMYK.
#include "Filters.h"
#include "FilterSupport.h"

#include <QByteArray>
#include <QRegularExpression>

#include <cstring>
#include <vector>

namespace PDFOps::compression {

namespace {

// The part and conformance keys of a PDF/X claim, as XMP writes them
// (element or attribute, under any prefix).
const QRegularExpression& pdfxElements()
{
    static const QRegularExpression re(QStringLiteral(R"(<(\w+):(GTS_PDFX\w*)\b[^>]*?(?:/>|>.*?</\1:\2\s*>))"),
                                       QRegularExpression::DotMatchesEverythingOption);
    return re;
}

const QRegularExpression& pdfxAttributes()
{
    static const QRegularExpression re(QStringLiteral(R"(\s\w+:GTS_PDFX\w*\s*=\s*("[^"]*"|'[^']*'))"));
    return re;
}

// XMP thumbnails: the xmp:Thumbnails property (xap: in older packets),
// whatever its form.
const QRegularExpression& thumbnails()
{
    static const QRegularExpression re(QStringLiteral(R"(<(\w+):Thumbnails\b[^>]*?(?:/>|>.*?</\1:Thumbnails\s*>))"),
                                       QRegularExpression::DotMatchesEverythingOption);
    return re;
}

class EditorDataFilter : public DocumentFilter {
public:
    explicit EditorDataFilter(bool dropPdfX) : m_dropPdfX(dropPdfX) {}

    bool run(pdf_document* doc) override
    {
        int count = 0;
        if (!mu::attempt([&](fz_context* c) { count = pdf_xref_len(c, doc); }))
            return false;
        // Page-piece dictionaries (of pages, forms and the catalogue) go;
        // the metadata streams are noted.
        std::vector<int> metadata;
        for (int num = 1; num < count; ++num) {
            bool isMetadata = false;
            mu::attempt([&](fz_context* c) {
                pdf_obj* ref = pdf_new_indirect(c, doc, num, 0);
                fz_try(c)
                {
                    if (pdf_is_dict(c, ref)) {
                        pdf_dict_dels(c, ref, "PieceInfo");
                        isMetadata = pdf_is_stream(c, ref) &&
                                     pdf_name_eq(c, pdf_dict_get(c, ref, PDF_NAME(Type)), PDF_NAME(Metadata));
                    }
                }
                fz_always(c) { pdf_drop_obj(c, ref); }
                fz_catch(c) { fz_rethrow(c); }
            });
            if (isMetadata)
                metadata.push_back(num);
        }
        // A document that is PDF/A as well keeps its CMYK pictures, and so
        // its PDF/X claim.
        const bool dropPdfX = m_dropPdfX && !claimsPdfA(doc);
        if (dropPdfX)
            dropPdfXIntents(doc);
        for (int num : metadata)
            rewriteMetadata(doc, num, dropPdfX);
        return true;
    }

private:
    // Takes out the PDF/X output intents and the Info keys of the claim. A
    // PDF/A intent stays.
    static void dropPdfXIntents(pdf_document* doc)
    {
        mu::attempt([&](fz_context* c) {
            pdf_obj* root = pdf_dict_get(c, pdf_trailer(c, doc), PDF_NAME(Root));
            pdf_obj* intents = pdf_dict_get(c, root, PDF_NAME(OutputIntents));
            for (int i = pdf_array_len(c, intents) - 1; i >= 0; --i) {
                pdf_obj* s = pdf_dict_get(c, pdf_array_get(c, intents, i), PDF_NAME(S));
                if (pdf_is_name(c, s) && !std::strcmp(pdf_to_name(c, s), "GTS_PDFX"))
                    pdf_array_delete(c, intents, i);
            }
            if (intents && pdf_array_len(c, intents) == 0)
                pdf_dict_del(c, root, PDF_NAME(OutputIntents));
            pdf_obj* info = pdf_dict_get(c, pdf_trailer(c, doc), PDF_NAME(Info));
            pdf_dict_dels(c, info, "GTS_PDFXVersion");
            pdf_dict_dels(c, info, "GTS_PDFXConformance");
        });
    }

    static void rewriteMetadata(pdf_document* doc, int num, bool dropPdfX)
    {
        QByteArray xmp;
        fz_buffer* buf = nullptr;
        if (!mu::attempt([&](fz_context* c) { buf = pdf_load_stream_number(c, doc, num); }) || !buf)
            return;
        {
            fz_context* c = mu::ctx();
            unsigned char* data = nullptr;
            const size_t n = fz_buffer_storage(c, buf, &data);
            xmp = QByteArray(reinterpret_cast<const char*>(data), qsizetype(n));
            fz_drop_buffer(c, buf);
        }
        QString text = QString::fromUtf8(xmp);
        if (text.contains(QChar::ReplacementCharacter))
            return; // not UTF-8: left as it is
        const qsizetype before = text.size();
        text.remove(thumbnails());
        if (dropPdfX) {
            text.remove(pdfxElements());
            text.remove(pdfxAttributes());
        }
        if (text.size() == before)
            return;
        const QByteArray out = text.toUtf8();
        mu::attempt([&](fz_context* c) {
            fz_buffer* nb = mu::newBuffer(c, out);
            pdf_obj* ref = nullptr;
            fz_var(ref);
            fz_try(c)
            {
                ref = pdf_new_indirect(c, doc, num, 0);
                pdf_update_stream(c, doc, ref, nb, 0);
            }
            fz_always(c)
            {
                pdf_drop_obj(c, ref);
                fz_drop_buffer(c, nb);
            }
            fz_catch(c) { fz_rethrow(c); }
        });
    }

    bool m_dropPdfX;
};

} // namespace

bool claimsPdfA(pdf_document* doc)
{
    bool claims = false;
    mu::attempt([&](fz_context* ctx) {
        pdf_obj* metadata = pdf_dict_getl(ctx, pdf_trailer(ctx, doc), PDF_NAME(Root), PDF_NAME(Metadata), nullptr);
        if (!pdf_is_stream(ctx, metadata))
            return;
        fz_buffer* xmp = pdf_load_stream(ctx, metadata);
        unsigned char* data = nullptr;
        const size_t len = fz_buffer_storage(ctx, xmp, &data);
        const char* needle = "pdfaid:part";
        const size_t n = std::strlen(needle);
        for (size_t i = 0; i + n <= len && !claims; ++i)
            claims = std::memcmp(data + i, needle, n) == 0;
        fz_drop_buffer(ctx, xmp);
    });
    return claims;
}

std::shared_ptr<PdfWriteFilter> editorDataFilter(bool dropPdfX) { return std::make_shared<EditorDataFilter>(dropPdfX); }

} // namespace PDFOps::compression

// The font pass of compression: embedded Type 1 programs become CFF, whole
// TrueType programs lose the glyphs no page shows. A program is replaced
// only when FreeType draws every glyph of the new one exactly as the old
// one, and the new one is smaller; anything else keeps the original.
#include "Filters.h"

#include "Codec.h"
#include "Fonts.h"
#include "Platform/Pdf/MuPdf.h"

#include <zlib.h>

#include <map>
#include <set>
#include <vector>

namespace PDFOps::compression {

namespace {

// Copies the bytes, so the result outlives the buffer.
QByteArray bytesOf(fz_context* ctx, fz_buffer* buf)
{
    unsigned char* data = nullptr;
    const size_t len = fz_buffer_storage(ctx, buf, &data);
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(len));
}

// Level 9 rather than the 6 of deflate(): slower, but the packed size decides whether a font is
// replaced. Empty on failure.
QByteArray deflateBest(const QByteArray& raw)
{
    uLongf len = compressBound(uLong(raw.size()));
    QByteArray out(qsizetype(len), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &len, reinterpret_cast<const Bytef*>(raw.constData()),
                  uLong(raw.size()), 9) != Z_OK)
        return {};
    out.truncate(qsizetype(len));
    return out;
}

// A font program stream as it is stored and as it decodes.
struct Stored {
    QByteArray decoded;
    qint64 cost = 0; // bytes it takes in the written file
};

std::optional<Stored> readProgram(pdf_document* doc, int num)
{
    Stored s;
    fz_buffer* decoded = nullptr;
    fz_buffer* raw = nullptr;
    bool filtered = false;
    const bool ok = mu::attempt([&](fz_context* ctx) {
        // Both pointers change inside fz_try and are read in fz_catch; without fz_var their values
        // could be lost when MuPDF jumps out.
        fz_var(decoded);
        fz_var(raw);
        fz_try(ctx)
        {
            pdf_obj* ref = pdf_new_indirect(ctx, doc, num, 0);
            // Looking up a key through the reference reads the stream's own dictionary.
            filtered = pdf_dict_get(ctx, ref, PDF_NAME(Filter)) != nullptr;
            pdf_drop_obj(ctx, ref);
            decoded = pdf_load_stream_number(ctx, doc, num);
            raw = pdf_load_raw_stream_number(ctx, doc, num);
        }
        fz_catch(ctx)
        {
            // If the second load fails, the first buffer must still be released; dropping a null
            // one does nothing.
            fz_drop_buffer(ctx, decoded);
            fz_drop_buffer(ctx, raw);
            fz_rethrow(ctx);
        }
    });
    if (!ok)
        return std::nullopt;
    fz_context* ctx = mu::ctx();
    s.decoded = bytesOf(ctx, decoded);
    // A null data pointer asks for the length alone.
    const qint64 rawSize = qint64(fz_buffer_storage(ctx, raw, nullptr));
    fz_drop_buffer(ctx, decoded);
    fz_drop_buffer(ctx, raw);
    // An unfiltered program is compressed by the writer.
    s.cost = filtered ? rawSize : qint64(deflateBest(s.decoded).size());
    return s;
}

// Adds a Flate stream with `extra` entries; returns its object number, 0 on
// failure.
int addStream(pdf_document* doc, const QByteArray& deflated, const std::vector<std::pair<pdf_obj*, pdf_obj*>>& extra,
              const std::vector<std::pair<pdf_obj*, int>>& numbers = {})
{
    // Stays 0 when anything below throws, which callers read as failure.
    int num = 0;
    mu::attempt([&](fz_context* ctx) {
        fz_buffer* buf = fz_new_buffer_from_copied_data(ctx, reinterpret_cast<const unsigned char*>(deflated.constData()),
                                                        size_t(deflated.size()));
        pdf_obj* dict = nullptr;
        pdf_obj* ref = nullptr;
        fz_var(dict);
        fz_var(ref);
        fz_try(ctx)
        {
            dict = pdf_new_dict(ctx, doc, 4);
            pdf_dict_put(ctx, dict, PDF_NAME(Filter), PDF_NAME(FlateDecode));
            for (const auto& [key, value] : extra)
                pdf_dict_put(ctx, dict, key, value);
            for (const auto& [key, value] : numbers)
                pdf_dict_put_int(ctx, dict, key, value);
            // The final 1 says the data is already encoded as Filter states, so MuPDF stores it as
            // given.
            ref = pdf_add_stream(ctx, doc, buf, dict, 1);
            num = pdf_to_num(ctx, ref);
        }
        fz_always(ctx)
        {
            // Runs on success too: the document holds its own references to the new object, and
            // these are only the local ones.
            pdf_drop_obj(ctx, ref);
            pdf_drop_obj(ctx, dict);
            fz_drop_buffer(ctx, buf);
        }
        fz_catch(ctx) { fz_rethrow(ctx); }
    });
    return num;
}

// Every font descriptor of the document (direct or not), by the number of
// the object that holds it.
template <class F>
void forEachDescriptor(pdf_document* doc, F&& visit)
{
    // Read before any visit, so objects added meanwhile are not visited; if it cannot be read,
    // nothing is.
    int count = 0;
    mu::attempt([&](fz_context* ctx) { count = pdf_xref_len(ctx, doc); });
    // Each object has its own attempt, so one that throws is skipped and the rest are still
    // visited. A MuPDF throw is a long jump that runs no destructors, so visit must not hold C++
    // objects that need one across a MuPDF call.
    for (int num = 1; num < count; ++num)
        mu::attempt([&](fz_context* ctx) {
            pdf_obj* ref = pdf_new_indirect(ctx, doc, num, 0);
            fz_try(ctx)
            {
                if (pdf_is_dict(ctx, ref)) {
                    // Recognised by the program it carries, not by its Type entry.
                    if (pdf_dict_get(ctx, ref, PDF_NAME(FontFile)) || pdf_dict_get(ctx, ref, PDF_NAME(FontFile2)))
                        visit(ctx, ref);
                    pdf_obj* fd = pdf_dict_get(ctx, ref, PDF_NAME(FontDescriptor));
                    // Only a descriptor written directly inside its font is taken here. An
                    // indirect one comes up under its own number and would otherwise be visited
                    // twice.
                    if (pdf_is_dict(ctx, fd) && !pdf_is_indirect(ctx, fd))
                        visit(ctx, fd);
                }
            }
            fz_always(ctx) { pdf_drop_obj(ctx, ref); }
            fz_catch(ctx) { fz_rethrow(ctx); }
        });
}

// Type 1 programs -> CFF.
void convertType1(pdf_document* doc)
{
    // MuPDF gives the version as a whole number, 17 for PDF 1.7. An unreadable version stays 0 and
    // ends the conversion.
    int version = 0;
    mu::attempt([&](fz_context* ctx) { version = pdf_version(ctx, doc); });
    if (version < 12)
        return; // CFF programs came with PDF 1.2

    // Numbers are collected first and converted afterwards, so no streams are added during the
    // walk. The set makes a program shared by several descriptors count once.
    std::set<int> programs;
    forEachDescriptor(doc, [&](fz_context* ctx, pdf_obj* fd) {
        pdf_obj* file = pdf_dict_get(ctx, fd, PDF_NAME(FontFile));
        if (pdf_is_stream(ctx, file) && pdf_is_indirect(ctx, file))
            programs.insert(pdf_to_num(ctx, file));
    });

    std::map<int, int> replaced; // Type 1 program -> CFF program
    for (int num : programs) {
        const std::optional<Stored> stored = readProgram(doc, num);
        if (!stored)
            continue;
        const std::optional<QByteArray> cff = type1ToCff(stored->decoded);
        if (!cff)
            continue;
        const QByteArray packed = deflateBest(*cff);
        // Equal size is no gain: a program costing 30000 bytes stays unless the new one packs to
        // 29999 or less. This cheap test comes before the glyph comparison.
        if (packed.isEmpty() || packed.size() >= stored->cost)
            continue;
        if (!compareGlyphs(stored->decoded, *cff).same())
            continue;
        const int added = addStream(doc, packed, {{PDF_NAME(Subtype), PDF_NAME(Type1C)}});
        // If the stream could not be added, the program gets no entry and its descriptors stay as
        // they are.
        if (added)
            replaced.emplace(num, added);
    }
    if (replaced.empty())
        return;
    // A second walk, so that all descriptors sharing a converted program move to the same new
    // stream.
    forEachDescriptor(doc, [&](fz_context* ctx, pdf_obj* fd) {
        pdf_obj* file = pdf_dict_get(ctx, fd, PDF_NAME(FontFile));
        if (!pdf_is_indirect(ctx, file))
            return;
        const auto it = replaced.find(pdf_to_num(ctx, file));
        // A descriptor that already has a FontFile3 is left alone, so an existing program is not
        // overwritten.
        if (it == replaced.end() || pdf_dict_get(ctx, fd, PDF_NAME(FontFile3)))
            return;
        // The new entry goes in before the old one is removed: if adding it throws, the descriptor
        // still has its Type 1 program.
        pdf_dict_put_drop(ctx, fd, PDF_NAME(FontFile3), pdf_new_indirect(ctx, doc, it->second, 0));
        pdf_dict_del(ctx, fd, PDF_NAME(FontFile));
    });
}

class FontFilter : public PdfWriteFilter {
public:
    // False only when there is no MuPDF document. True does not mean that a font was replaced,
    // since programs that fail a test are passed over.
    bool apply(PdfDocument& outgoing) override
    {
        pdf_document* doc = outgoing.store()->doc;
        if (!doc)
            return false;
        convertType1(doc);
        return true;
    }
};

} // namespace

std::shared_ptr<PdfWriteFilter> fontFilter()
{
    // The filter holds no state of its own, so each call can hand out a new one.
    return std::make_shared<FontFilter>();
}

} // namespace PDFOps::compression

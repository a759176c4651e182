// Resources that no content uses: a page whose resource dictionary lists
// every font and picture of the document (as some producers write it)
// keeps them all alive in every copy. Each resource dictionary keeps the
// entries that the contents drawing with it name; the writer then drops
// what nothing reaches any more.
#include "Filters.h"
#include "FilterSupport.h"

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace PDFOps::compression {

namespace {

constexpr int kMaxDepth = 16;

// What the scan found out, kept outside MuPDF's frames.
struct Usage {
    std::map<int, std::set<std::string>> names;  // resource dictionary -> names its users mention
    std::set<int> keepAll;                       // dictionaries some content of which could not be read
    std::set<std::pair<int, int>> scanned;       // (content, resources) pairs done
    std::vector<std::vector<std::string>> found; // names of the contents being read, by depth
    Usage() : found(kMaxDepth + 2) {}
};

// Every name token of a content stream (or array of streams). Conservative:
// anything that looks like a name counts, inline picture data included.
// Throws through MuPDF.
void namesOf(fz_context* ctx, pdf_document* doc, pdf_obj* contents, std::vector<std::string>& found)
{
    found.clear();
    fz_stream* stm = pdf_open_contents_stream(ctx, doc, contents);
    pdf_lexbuf buf;
    pdf_lexbuf_init(ctx, &buf, PDF_LEXBUF_SMALL);
    fz_try(ctx)
    {
        for (;;) {
            const pdf_token tok = pdf_lex(ctx, stm, &buf);
            if (tok == PDF_TOK_EOF)
                break;
            if (tok == PDF_TOK_NAME)
                found.emplace_back(buf.scratch);
            if (tok == PDF_TOK_KEYWORD && !std::strcmp(buf.scratch, "ID"))
                skipInlineImage(ctx, stm);
        }
    }
    fz_always(ctx)
    {
        pdf_lexbuf_fin(ctx, &buf);
        fz_drop_stream(ctx, stm);
    }
    fz_catch(ctx) { fz_rethrow(ctx); }
}

int numOf(fz_context* ctx, pdf_obj* o) { return pdf_is_indirect(ctx, o) ? pdf_to_num(ctx, o) : 0; }

// Notes what `contents`, drawn with `res`, uses of `res`; forms it draws
// that have no resources of their own draw with `res` too. Throws through
// MuPDF.
void scan(fz_context* ctx, pdf_document* doc, pdf_obj* contents, pdf_obj* res, Usage& usage, int depth)
{
    const int resNum = numOf(ctx, res);
    if (!pdf_is_dict(ctx, res) || !resNum)
        return; // a dictionary of its holder's own: left as it is
    if (!usage.scanned.insert({numOf(ctx, contents), resNum}).second || depth > kMaxDepth)
        return;
    std::vector<std::string>& names = usage.found[size_t(depth)];
    fz_try(ctx) { namesOf(ctx, doc, contents, names); }
    fz_catch(ctx)
    {
        usage.keepAll.insert(resNum);
        return;
    }
    auto& used = usage.names[resNum];
    used.insert(names.begin(), names.end());
    pdf_obj* xobjects = pdf_dict_get(ctx, res, PDF_NAME(XObject));
    for (const std::string& n : names) {
        pdf_obj* xo = pdf_dict_gets(ctx, xobjects, n.c_str());
        if (pdf_name_eq(ctx, pdf_dict_get(ctx, xo, PDF_NAME(Subtype)), PDF_NAME(Form)) &&
            !pdf_dict_get(ctx, xo, PDF_NAME(Resources)))
            scan(ctx, doc, xo, res, usage, depth + 1);
    }
}

const pdf_obj* kCategories[] = {PDF_NAME(Font),    PDF_NAME(XObject), PDF_NAME(ExtGState), PDF_NAME(ColorSpace),
                                PDF_NAME(Pattern), PDF_NAME(Shading), PDF_NAME(Properties)};

// Drops the entries of `res` that `used` does not name. A category held
// as an object of its own may serve others too (form fields' default
// resources): `res` gets a pruned copy of it. Throws through MuPDF.
void prune(fz_context* ctx, pdf_document* doc, pdf_obj* res, const std::set<std::string>& used)
{
    for (const pdf_obj* category : kCategories) {
        pdf_obj* key = const_cast<pdf_obj*>(category);
        pdf_obj* dict = pdf_dict_get(ctx, res, key);
        if (!pdf_is_dict(ctx, dict))
            continue;
        bool unused = false;
        for (int i = 0; i < pdf_dict_len(ctx, dict) && !unused; ++i)
            unused = !used.count(pdf_to_name(ctx, pdf_dict_get_key(ctx, dict, i)));
        if (!unused)
            continue;
        if (pdf_is_indirect(ctx, dict)) {
            pdf_dict_put_drop(ctx, res, key, pdf_copy_dict(ctx, dict));
            dict = pdf_dict_get(ctx, res, key);
        }
        for (int i = pdf_dict_len(ctx, dict) - 1; i >= 0; --i)
            if (!used.count(pdf_to_name(ctx, pdf_dict_get_key(ctx, dict, i))))
                pdf_dict_del(ctx, dict, pdf_dict_get_key(ctx, dict, i));
    }
    (void)doc;
}

class UnusedResourcesFilter : public DocumentFilter {
public:
    bool run(pdf_document* doc) override
    {
        Usage usage;
        int pages = 0, count = 0;
        if (!mu::attempt([&](fz_context* ctx) {
                pages = pdf_count_pages(ctx, doc);
                count = pdf_xref_len(ctx, doc);
            }))
            return true; // nothing is pruned
        // Every user of a resource dictionary: pages, then forms, patterns
        // and Type 3 glyph procedures with resources of their own. The
        // form's default resources serve the fields' texts, not content.
        mu::attempt([&](fz_context* ctx) {
            pdf_obj* dr =
                pdf_dict_getl(ctx, pdf_trailer(ctx, doc), PDF_NAME(Root), PDF_NAME(AcroForm), PDF_NAME(DR), nullptr);
            if (numOf(ctx, dr))
                usage.keepAll.insert(numOf(ctx, dr));
        });
        bool complete = true;
        for (int i = 0; i < pages && complete; ++i)
            complete = mu::attempt([&](fz_context* ctx) {
                pdf_obj* page = pdf_lookup_page_obj(ctx, doc, i);
                pdf_obj* res = pdf_dict_get_inheritable(ctx, page, PDF_NAME(Resources));
                if (pdf_dict_get(ctx, page, PDF_NAME(Contents)))
                    scan(ctx, doc, pdf_dict_get(ctx, page, PDF_NAME(Contents)), res, usage, 0);
            });
        for (int num = 1; num < count && complete; ++num)
            complete = mu::attempt([&](fz_context* ctx) {
                pdf_obj* ref = pdf_new_indirect(ctx, doc, num, 0);
                fz_try(ctx)
                {
                    // Default resources of form fields (their /DA texts name
                    // fonts in them) are used by no content stream.
                    if (pdf_obj* dr = pdf_dict_get(ctx, ref, PDF_NAME(DR)))
                        if (numOf(ctx, dr))
                            usage.keepAll.insert(numOf(ctx, dr));
                    pdf_obj* res = pdf_dict_get(ctx, ref, PDF_NAME(Resources));
                    if (pdf_is_dict(ctx, res)) {
                        if (pdf_obj_num_is_stream(ctx, doc, num)) {
                            scan(ctx, doc, ref, res, usage, 0);
                        } else if (pdf_name_eq(ctx, pdf_dict_get(ctx, ref, PDF_NAME(Subtype)), PDF_NAME(Type3))) {
                            pdf_obj* procs = pdf_dict_get(ctx, ref, PDF_NAME(CharProcs));
                            for (int k = 0; k < pdf_dict_len(ctx, procs); ++k)
                                scan(ctx, doc, pdf_dict_get_val(ctx, procs, k), res, usage, 0);
                        } else if (!pdf_name_eq(ctx, pdf_dict_get(ctx, ref, PDF_NAME(Type)), PDF_NAME(Page)) &&
                                   !pdf_name_eq(ctx, pdf_dict_get(ctx, ref, PDF_NAME(Type)), PDF_NAME(Pages))) {
                            // Resources held by something this pass does not
                            // know: left whole.
                            if (numOf(ctx, res))
                                usage.keepAll.insert(numOf(ctx, res));
                        }
                    }
                }
                fz_always(ctx) { pdf_drop_obj(ctx, ref); }
                fz_catch(ctx) { fz_rethrow(ctx); }
            });
        if (!complete)
            return true; // not every user could be seen: nothing is pruned
        for (const auto& entry : usage.names) {
            const int num = entry.first;
            const std::set<std::string>& used = entry.second;
            if (usage.keepAll.count(num))
                continue;
            mu::attempt([&](fz_context* ctx) {
                pdf_obj* ref = pdf_new_indirect(ctx, doc, num, 0);
                fz_try(ctx) { prune(ctx, doc, ref, used); }
                fz_always(ctx) { pdf_drop_obj(ctx, ref); }
                fz_catch(ctx) { fz_rethrow(ctx); }
            });
        }
        return true;
    }
};

} // namespace

std::shared_ptr<PdfWriteFilter> unusedResourcesFilter() { return std::make_shared<UnusedResourcesFilter>(); }

} // namespace PDFOps::compression

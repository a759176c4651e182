/*
 * Merges equal objects by number: each round prints the eligible objects, groups them by that
 * text, compares stream data within a group, and then rewrites references to the copies. The gone
 * flags carry over from round to round, so a merged copy is neither compared nor rewritten again.
 * Copies are not deleted here; they merely lose their references. MuPDF calls that can throw run
 * inside mu::attempt, and an object that cannot be read is left out of the merge.
 */
#include "Dedup.h"

#include "Platform/Pdf/MuPdf.h"

#include <cstring>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace PDFOps::compression {

namespace {

// What one object looks like, read inside a MuPDF try block.
struct Shape {
    // Allocated by MuPDF and freed by the caller of describe(); stays null for an object that is
    // not eligible.
    char* text = nullptr;      // the object (a stream's dictionary) printed tightly
    size_t length = 0;
    bool stream = false;
    bool eligible = false;
};

// Dictionaries that are safe to share however often they are used: they
// describe resources, never a place in the document (pages, annotations,
// fields and outline items are left alone).
bool shareableDict(fz_context* ctx, pdf_obj* obj)
{
    pdf_obj* type = pdf_dict_get(ctx, obj, PDF_NAME(Type));
    return pdf_name_eq(ctx, type, PDF_NAME(Font)) || pdf_name_eq(ctx, type, PDF_NAME(FontDescriptor)) ||
           pdf_name_eq(ctx, type, PDF_NAME(ExtGState)) || pdf_name_eq(ctx, type, PDF_NAME(Encoding));
}

void describe(fz_context* ctx, pdf_document* doc, int num, Shape* shape)
{
    pdf_obj* obj = pdf_load_object(ctx, doc, num);
    fz_try(ctx)
    {
        // Any stream may be a candidate because its data is compared later. Other dictionaries
        // must be of a listed type, while every plain array qualifies.
        shape->stream = pdf_obj_num_is_stream(ctx, doc, num);
        if (shape->stream)
            shape->eligible = true;
        else if (pdf_is_dict(ctx, obj))
            shape->eligible = shareableDict(ctx, obj);
        else
            shape->eligible = pdf_is_array(ctx, obj);
        // References print as object numbers, so two fonts match only once their descriptors are
        // the same object. That is why one round may not be enough.
        if (shape->eligible)
            shape->text = pdf_sprint_obj(ctx, nullptr, 0, &shape->length, obj, 1, 0);
    }
    fz_always(ctx) { pdf_drop_obj(ctx, obj); }
    fz_catch(ctx) { fz_rethrow(ctx); }
}

void rawStream(fz_context* ctx, pdf_document* doc, int num, fz_buffer** out)
{
    *out = pdf_load_raw_stream_number(ctx, doc, num);
}

// Points every reference to a merged copy at the object kept. Throws
// through MuPDF.
void redirect(fz_context* ctx, pdf_document* doc, pdf_obj* obj, const int* target, int count, int depth)
{
    // Bounds the recursion into nested direct objects. A reference below that depth keeps pointing
    // at the copy, which still exists.
    if (depth > 100)
        return;
    if (pdf_is_dict(ctx, obj)) {
        const int n = pdf_dict_len(ctx, obj);
        for (int i = 0; i < n; ++i) {
            pdf_obj* v = pdf_dict_get_val(ctx, obj, i);
            // Must be tested first: pdf_is_dict looks through references, so the walk would
            // otherwise enter other objects and could go round in cycles.
            if (pdf_is_indirect(ctx, v)) {
                const int num = pdf_to_num(ctx, v);
                // The range test guards the target array against references to numbers outside it.
                // Putting a value under an existing key does not change the dictionary's length,
                // so the loop index stays valid.
                if (num > 0 && num < count && target[num] != num)
                    pdf_dict_put_drop(ctx, obj, pdf_dict_get_key(ctx, obj, i),
                                      pdf_new_indirect(ctx, doc, target[num], 0));
            } else if (pdf_is_dict(ctx, v) || pdf_is_array(ctx, v)) {
                redirect(ctx, doc, v, target, count, depth + 1);
            }
        }
    } else if (pdf_is_array(ctx, obj)) {
        const int n = pdf_array_len(ctx, obj);
        for (int i = 0; i < n; ++i) {
            pdf_obj* v = pdf_array_get(ctx, obj, i);
            if (pdf_is_indirect(ctx, v)) {
                const int num = pdf_to_num(ctx, v);
                if (num > 0 && num < count && target[num] != num)
                    pdf_array_put_drop(ctx, obj, i, pdf_new_indirect(ctx, doc, target[num], 0));
            } else if (pdf_is_dict(ctx, v) || pdf_is_array(ctx, v)) {
                redirect(ctx, doc, v, target, count, depth + 1);
            }
        }
    }
}

void redirectObject(fz_context* ctx, pdf_document* doc, int num, const int* target, int count)
{
    // This is the document's own cached object, not a duplicate, so changes made to it are changes
    // to the document.
    pdf_obj* obj = pdf_load_object(ctx, doc, num);
    fz_try(ctx) { redirect(ctx, doc, obj, target, count, 0); }
    fz_always(ctx) { pdf_drop_obj(ctx, obj); }
    fz_catch(ctx) { fz_rethrow(ctx); }
}

// One round: returns how many objects were merged.
int mergeRound(pdf_document* doc, int count, std::vector<char>& gone)
{
    fz_context* c = mu::ctx();
    // Objects with the same printed form (for streams: the same dictionary,
    // which includes the length) are candidates.
    std::unordered_map<std::string, std::vector<int>> groups;
    std::vector<char> isStream(size_t(count), 0);
    for (int num = 1; num < count; ++num) {
        if (gone[size_t(num)])
            continue;
        Shape shape;
        // The text is freed on both paths; fz_free accepts null.
        if (!mu::attempt([&](fz_context* ctx) { describe(ctx, doc, num, &shape); }) || !shape.text) {
            fz_free(c, shape.text);
            continue;
        }
        // The prefix keeps a stream apart from a plain dictionary with the same text, so the first
        // member's isStream flag holds for the whole group.
        std::string key(shape.stream ? "S" : "O");
        key.append(shape.text, shape.length);
        fz_free(c, shape.text);
        isStream[size_t(num)] = shape.stream;
        // Numbers arrive in ascending order, so the lowest of a group is the one kept.
        groups[key].push_back(num);
    }

    std::vector<int> target(static_cast<size_t>(count), 0);
    // An object that targets itself is kept.
    for (int i = 0; i < count; ++i)
        target[size_t(i)] = i;
    int merged = 0;
    for (auto& [key, nums] : groups) {
        if (nums.size() < 2)
            continue;
        // Here the text is the whole object, so equal text is enough: for 5, 9 and 14, both 9 and
        // 14 get target 5 and merged grows by 2.
        if (!isStream[size_t(nums[0])]) {
            for (size_t i = 1; i < nums.size(); ++i)
                target[size_t(nums[i])] = nums[0];
            merged += int(nums.size()) - 1;
            continue;
        }
        // Streams: the same data too.
        std::map<std::string, int> byData;
        // Data is loaded only for streams whose dictionaries already match. Raw bytes suffice,
        // since equal dictionaries name the same filters.
        for (int num : nums) {
            fz_buffer* buf = nullptr;
            if (!mu::attempt([&](fz_context* ctx) { rawStream(ctx, doc, num, &buf); }) || !buf)
                continue;
            unsigned char* data = nullptr;
            const size_t len = fz_buffer_storage(c, buf, &data);
            std::string bytes(reinterpret_cast<const char*>(data), len);
            fz_drop_buffer(c, buf);
            auto [it, inserted] = byData.emplace(std::move(bytes), num);
            if (!inserted) {
                // The target is a stream that was itself inserted and so targets itself; there are
                // no chains to follow when references are rewritten.
                target[size_t(num)] = it->second;
                ++merged;
            }
        }
    }
    if (!merged)
        return 0;

    for (int num = 1; num < count; ++num)
        if (target[size_t(num)] != num)
            gone[size_t(num)] = 1;
    const int* t = target.data();
    for (int num = 1; num < count; ++num)
        if (!gone[size_t(num)])
            mu::attempt([&](fz_context* ctx) { redirectObject(ctx, doc, num, t, count); });
    // The trailer has no object number, so the loop above does not reach it.
    mu::attempt([&](fz_context* ctx) { redirect(ctx, doc, pdf_trailer(ctx, doc), t, count, 0); });
    return merged;
}

} // namespace

void mergeDuplicates(pdf_document* doc)
{
    // Taken once for all rounds, since merging adds no objects. Entry 0 is never a real object,
    // hence loops from 1 and nothing to do at a length of 1.
    int count = 0;
    if (!mu::attempt([&](fz_context* ctx) { count = pdf_xref_len(ctx, doc); }) || count <= 1)
        return;
    std::vector<char> gone(size_t(count), 0);
    // Each round can make the objects that point at merged copies equal in
    // turn (font program, then descriptor, then font).
    for (int round = 0; round < 6; ++round)
        if (mergeRound(doc, count, gone) == 0)
            break;
}

} // namespace PDFOps::compression

/*
 * Finds objects that print to the same text and turns references to the later ones into references
 * to the first. Each pass of deduplicate() loads the objects still standing, leaves out those that
 * hasIdentity() or sharedKindOfStream() rules out, serialises the rest and looks the text up in a
 * map. Streams add a length and hash to that key and are compared byte by byte before they merge.
 * The tables kind, dataLen, dataHash and canon are indexed by object number and carry over from
 * pass to pass. rewrite() then applies canon throughout before the next pass compares text again.
 */
#include "Dedupe.h"

#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mu {

namespace {

// Skip is final and takes an object out of all later passes; the other kinds are worked out afresh
// each time, since rewriting may have changed the text.
enum Kind : char { Unknown = 0, Skip, Plain, Stream };

bool has(fz_context* c, pdf_obj* dict, pdf_obj* key) { return pdf_dict_get(c, dict, key) != nullptr; }

// Objects whose identity matters: merging two equal ones would join what
// the document keeps apart (two pages, two annotations, two fields, two
// layers), or break a tree.
bool hasIdentity(fz_context* c, pdf_obj* o)
{
    if (!pdf_is_dict(c, o))
        return false;
    static const char* const types[] = {"Page",           "Pages",      "Catalog", "Outlines", "Annot",  "ObjStm",
                                        "XRef",           "Sig",        "OCG",     "OCMD",     "Thread", "Bead",
                                        "StructTreeRoot", "StructElem", "MCR",     "OBJR",     "Encrypt"};
    const char* type = pdf_to_name(c, pdf_dict_get(c, o, PDF_NAME(Type)));
    if (type && *type)
        for (const char* t : types)
            if (!strcmp(type, t))
                return true;
    // Tree nodes of any kind, annotations and fields without /Type.
    if (has(c, o, PDF_NAME(Parent)) || has(c, o, PDF_NAME(Kids)) || has(c, o, PDF_NAME(First)) ||
        has(c, o, PDF_NAME(Next)) || has(c, o, PDF_NAME(Prev)) || has(c, o, PDF_NAME(P)) || has(c, o, PDF_NAME(FT)))
        return true;
    // An annotation may lack /Type, but a rectangle together with a subtype still gives it away.
    if (has(c, o, PDF_NAME(Rect)) && has(c, o, PDF_NAME(Subtype)))
        return true;
    return false;
}

// Streams worth merging: pictures, embedded fonts, colour profiles and
// embedded files, the large pieces that merged documents share. Content
// streams and form drawings stay apart, so that every page keeps its own.
bool sharedKindOfStream(fz_context* c, pdf_obj* dict)
{
    pdf_obj* subtype = pdf_dict_get(c, dict, PDF_NAME(Subtype));
    if (pdf_name_eq(c, subtype, PDF_NAME(Image)))
        return true;
    if (has(c, dict, PDF_NAME(Length1)) || has(c, dict, PDF_NAME(Length2)) || has(c, dict, PDF_NAME(Length3)))
        return true; // FontFile, FontFile2
    static const char* const fontFiles[] = {"Type1C", "CIDFontType0C", "OpenType"};
    const char* st = pdf_to_name(c, subtype);
    for (const char* f : fontFiles)
        if (st && !strcmp(st, f))
            return true;
    // /Type also matters for the profile test below: an object stream has /N too, and its /Type
    // rules it out.
    const char* type = pdf_to_name(c, pdf_dict_get(c, dict, PDF_NAME(Type)));
    if (type && !strcmp(type, "EmbeddedFile"))
        return true;
    // An ICC profile: /N components, nothing that makes it a drawing.
    return has(c, dict, PDF_NAME(N)) && !subtype && !(type && *type) && !has(c, dict, PDF_NAME(BBox));
}

// The text of an object with its references as they stand, in `buf`
// (grown as needed, freed by the caller).
struct Text {
    char* data = nullptr;
    size_t len = 0;
    size_t cap = 0;
};

void serialise(fz_context* c, pdf_obj* o, Text& t)
{
    size_t len = 0;
    // Prints into the buffer at hand when it is large enough, otherwise into a new one, which then
    // replaces the old; the extra byte in cap is the terminating zero.
    char* out = pdf_sprint_obj(c, t.data, t.cap, &len, o, 1, 0);
    if (out != t.data) {
        fz_free(c, t.data);
        t.data = out;
        t.cap = len + 1;
    }
    t.len = len;
}

// Equal results only make two streams candidates; sameStreamData() decides, so a collision cannot
// join different data. With n = 0, p is not read.
std::uint64_t fnv1a(const unsigned char* p, size_t n)
{
    std::uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

// Re-points references inside `o` (not following them) through `canon`.
void rewrite(fz_context* c, pdf_document* d, pdf_obj* o, const int* canon, int n, int depth)
{
    // References nested deeper keep pointing at the merged copy, which stays valid because nothing
    // is deleted here.
    if (depth > 64)
        return;
    // pdf_is_dict() looks through a reference, so the second test is what keeps the walk inside
    // this one object.
    if (pdf_is_dict(c, o) && !pdf_is_indirect(c, o)) {
        for (int i = 0; i < pdf_dict_len(c, o); ++i) {
            pdf_obj* v = pdf_dict_get_val(c, o, i);
            if (pdf_is_indirect(c, v)) {
                const int num = pdf_to_num(c, v);
                // Putting a value under a key that is already there replaces it in place, so the
                // index loop stays valid. With canon[17] = 12, "17 0 R" becomes "12 0 R".
                if (num > 0 && num < n && canon[num] != num)
                    pdf_dict_put_drop(c, o, pdf_dict_get_key(c, o, i), pdf_new_indirect(c, d, canon[num], 0));
            } else if (pdf_is_dict(c, v) || pdf_is_array(c, v)) {
                rewrite(c, d, v, canon, n, depth + 1);
            }
        }
    } else if (pdf_is_array(c, o) && !pdf_is_indirect(c, o)) {
        for (int i = 0; i < pdf_array_len(c, o); ++i) {
            pdf_obj* v = pdf_array_get(c, o, i);
            if (pdf_is_indirect(c, v)) {
                const int num = pdf_to_num(c, v);
                if (num > 0 && num < n && canon[num] != num)
                    pdf_array_put_drop(c, o, i, pdf_new_indirect(c, d, canon[num], 0));
            } else if (pdf_is_dict(c, v) || pdf_is_array(c, v)) {
                rewrite(c, d, v, canon, n, depth + 1);
            }
        }
    }
}

bool sameStreamData(pdf_document* d, int a, int b)
{
    // Stays false when either stream fails to load, which keeps the two objects apart.
    bool same = false;
    attempt([&](fz_context* c) {
        fz_buffer* x = nullptr;
        fz_buffer* y = nullptr;
        // Both are set inside fz_try and read in fz_always; without fz_var a longjmp could leave
        // stale values and leak the buffers.
        fz_var(x);
        fz_var(y);
        fz_try(c)
        {
            x = pdf_load_raw_stream_number(c, d, a);
            y = pdf_load_raw_stream_number(c, d, b);
            unsigned char *px = nullptr, *py = nullptr;
            const size_t nx = fz_buffer_storage(c, x, &px), ny = fz_buffer_storage(c, y, &py);
            same = nx == ny && (nx == 0 || memcmp(px, py, nx) == 0);
        }
        fz_always(c)
        {
            fz_drop_buffer(c, x);
            fz_drop_buffer(c, y);
        }
        fz_catch(c) { fz_rethrow(c); }
    });
    return same;
}

} // namespace

int deduplicate(pdf_document* d)
{
    int n = 0;
    // Object 0 heads the free list, so a table of one entry holds nothing to merge.
    if (!attempt([&](fz_context* c) { n = pdf_xref_len(c, d); }) || n <= 1)
        return 0;

    std::vector<char> kind(size_t(n), Unknown);
    std::vector<std::uint64_t> dataHash(size_t(n), 0);
    // -1 marks a stream not hashed yet; an empty stream has the valid length 0.
    std::vector<std::int64_t> dataLen(size_t(n), -1);
    std::vector<int> canon(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        canon[size_t(i)] = i;

    // What the trailer names keeps its identity.
    attempt([&](fz_context* c) {
        pdf_obj* trailer = pdf_trailer(c, d);
        for (int i = 0; i < pdf_dict_len(c, trailer); ++i) {
            pdf_obj* v = pdf_dict_get_val(c, trailer, i);
            const int num = pdf_is_indirect(c, v) ? pdf_to_num(c, v) : 0;
            if (num > 0 && num < n)
                kind[size_t(num)] = Skip;
        }
    });

    // One print buffer serves all objects and is freed once at the end.
    Text text;
    std::string key;
    int merged = 0;
    // Merging works upwards from the leaves. If fonts 20 and 30 differ only in naming the equal
    // files 12 and 17, the first pass merges 17 into 12 and rewrites 30, and the second merges 30
    // into 20. The limit bounds the time spent on deep chains.
    for (int pass = 0; pass < 6; ++pass) {
        // Built anew in each pass, because rewritten references change the text of the objects.
        std::unordered_map<std::string, int> first;
        first.reserve(size_t(n));
        bool found = false;
        for (int num = 1; num < n; ++num) {
            char& k = kind[size_t(num)];
            if (k == Skip || canon[size_t(num)] != num)
                continue;
            // Free entries, null objects, objects with an identity and unshared streams all leave
            // this at Skip.
            Kind now = Skip;
            const bool ok = attempt([&](fz_context* c) {
                pdf_xref_entry* e = pdf_get_xref_entry_no_null(c, d, num);
                if (!e || (e->type != 'n' && e->type != 'o'))
                    return;
                pdf_obj* o = pdf_load_object(c, d, num);
                pdf_obj* shallow = nullptr;
                fz_var(shallow);
                fz_try(c)
                {
                    if (!hasIdentity(c, o)) {
                        if (pdf_obj_num_is_stream(c, d, num)) {
                            if (sharedKindOfStream(c, o)) {
                                now = Stream;
                                // The length is part of the data; an
                                // indirect /Length would make equal
                                // streams differ.
                                shallow = pdf_copy_dict(c, o);
                                // Removed from the copy only; the document's own dictionary keeps
                                // its /Length.
                                pdf_dict_del(c, shallow, PDF_NAME(Length));
                                serialise(c, shallow, text);
                            }
                        } else if (!pdf_is_null(c, o)) {
                            now = Plain;
                            serialise(c, o, text);
                        }
                    }
                }
                fz_always(c)
                {
                    pdf_drop_obj(c, shallow);
                    pdf_drop_obj(c, o);
                }
                fz_catch(c) { fz_rethrow(c); }
            });
            if (!ok || now == Skip) {
                k = Skip;
                continue;
            }
            k = now;
            // The stored bytes never change here, so they are loaded and hashed once and not again
            // in later passes.
            if (now == Stream && dataLen[size_t(num)] < 0) {
                std::uint64_t h = 0;
                std::int64_t len = -1;
                attempt([&](fz_context* c) {
                    fz_buffer* b = pdf_load_raw_stream_number(c, d, num);
                    unsigned char* p = nullptr;
                    const size_t l = fz_buffer_storage(c, b, &p);
                    h = fnv1a(p, l);
                    len = std::int64_t(l);
                    fz_drop_buffer(c, b);
                });
                if (len < 0) {
                    k = Skip;
                    continue;
                }
                dataHash[size_t(num)] = h;
                dataLen[size_t(num)] = len;
            }
            key.clear();
            // The prefix keeps a stream from matching a plain dictionary with the same text.
            key.push_back(now == Stream ? 'S' : 'P');
            if (now == Stream) {
                key += std::to_string(dataLen[size_t(num)]);
                key += ':';
                key += std::to_string(dataHash[size_t(num)]);
                key += ':';
            }
            key.append(text.data ? text.data : "", text.len);
            // Numbers are visited in rising order, so the lowest one with a given content is the
            // one that survives.
            auto [it, inserted] = first.try_emplace(key, num);
            if (inserted)
                continue;
            // On a hash collision the object stays as it is, and the earlier one keeps its place
            // in the map.
            if (now == Stream && !sameStreamData(d, it->second, num))
                continue;
            canon[size_t(num)] = it->second;
            ++merged;
            found = true;
        }
        if (!found)
            break;
        // Re-point every reference (inside objects and in the trailer).
        const int* map = canon.data();
        // Skipped objects are rewritten as well: pages are never merged, but they must point at
        // the surviving fonts and pictures.
        for (int num = 1; num < n; ++num) {
            if (canon[size_t(num)] != num)
                continue;
            attempt([&](fz_context* c) {
                pdf_xref_entry* e = pdf_get_xref_entry_no_null(c, d, num);
                if (!e || (e->type != 'n' && e->type != 'o'))
                    return;
                // This is the document's cached object, not a copy, so the edits of rewrite() stay
                // in the document.
                pdf_obj* o = pdf_load_object(c, d, num);
                fz_try(c) { rewrite(c, d, o, map, n, 0); }
                fz_always(c) { pdf_drop_obj(c, o); }
                fz_catch(c) { fz_rethrow(c); }
            });
        }
        attempt([&](fz_context* c) { rewrite(c, d, pdf_trailer(c, d), map, n, 0); });
    }
    fz_free(ctx(), text.data);
    return merged;
}

} // namespace mu

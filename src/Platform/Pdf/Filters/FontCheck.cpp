// Font programs compared the way renderers see them: FreeType (which MuPDF
// and poppler draw glyphs with) loads both, and every glyph's advance and
// outline must agree.
#include "Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_CID_H

#include <algorithm>
#include <set>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace PDFOps::compression {

namespace {

// Declared before the faces made from it in every function here, so it is destroyed after them;
// closing the library first would free the faces under their owners.
struct Library {
    FT_Library lib = nullptr;
    Library() { FT_Init_FreeType(&lib); }
    ~Library()
    {
        if (lib)
            FT_Done_FreeType(lib);
    }
};

struct Face {
    FT_Face face = nullptr;
    Face(FT_Library lib, const QByteArray& data)
    {
        // FreeType reads the caller's bytes in place, so the QByteArray must outlive this Face
        // unchanged. Empty data or a null library leaves `face` null, which callers test before
        // use.
        if (lib && !data.isEmpty())
            FT_New_Memory_Face(lib, reinterpret_cast<const FT_Byte*>(data.constData()), FT_Long(data.size()), 0, &face);
    }
    ~Face()
    {
        if (face)
            FT_Done_Face(face);
    }
};

struct Point {
    FT_Pos x, y;
    int tag;
};
using Contour = std::vector<Point>;

// FreeType stores the index of the last point of each contour: ends 3 and 7 give points 0..3 and
// 4..7. The bound on n_points keeps a bad end index from reading past the array.
std::vector<Contour> contoursOf(const FT_Outline& o)
{
    std::vector<Contour> contours;
    int start = 0;
    for (int c = 0; c < o.n_contours; ++c) {
        Contour contour;
        for (int p = start; p <= o.contours[c] && p < o.n_points; ++p)
            contour.push_back({o.points[p].x, o.points[p].y, FT_CURVE_TAG(o.tags[p])});
        start = o.contours[c] + 1;
        contours.push_back(std::move(contour));
    }
    return contours;
}

// The glyph's advance and contours, unscaled and unhinted. False when it
// does not load.
bool load(FT_Face face, FT_UInt gid, FT_Pos& advance, std::vector<Contour>& contours)
{
    contours.clear();
    // Unscaled loading gives font units, so no size has to be set first and the callers'
    // tolerances are in font units too. FreeType returns nonzero on error.
    if (FT_Load_Glyph(face, gid, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return false;
    advance = face->glyph->metrics.horiAdvance;
    // A glyph with no image at all counts as loaded, with zero contours; other formats that are
    // not outlines count as a failed load.
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return face->glyph->format == FT_GLYPH_FORMAT_NONE;
    contours = contoursOf(face->glyph->outline);
    return true;
}

// Points are paired by index, so the same shape started at another point counts as different. The
// tolerance holds per coordinate: at 1, x values 100 and 101 agree, 100 and 102 do not.
bool sameContour(const Contour& a, const Contour& b, double tolerance)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].tag != b[i].tag || std::fabs(double(a[i].x - b[i].x)) > tolerance ||
            std::fabs(double(a[i].y - b[i].y)) > tolerance)
            return false;
    return true;
}

// Contour by contour, in any order (an accented letter's parts may come in
// either order).
bool sameOutline(const std::vector<Contour>& a, const std::vector<Contour>& b, double tolerance)
{
    if (a.size() != b.size())
        return false;
    bool inOrder = true;
    for (size_t i = 0; i < a.size() && inOrder; ++i)
        inOrder = sameContour(a[i], b[i], tolerance);
    if (inOrder)
        return true;
    // Each contour of `b` can be matched once, so two identical contours in `a` need two in `b`. A
    // contour takes the first free match; with a tolerance this can miss a possible pairing, but
    // never accepts outlines that cannot be paired.
    std::vector<bool> used(b.size(), false);
    for (const Contour& c : a) {
        bool found = false;
        for (size_t j = 0; j < b.size() && !found; ++j)
            if (!used[j] && sameContour(c, b[j], tolerance))
                used[j] = found = true;
        if (!found)
            return false;
    }
    return true;
}

// Sorted by name, which lets compareGlyphs walk the maps of two fonts in step. Empty when the font
// carries no glyph names.
std::map<std::string, FT_UInt> namesOf(FT_Face face)
{
    std::map<std::string, FT_UInt> names;
    if (!FT_HAS_GLYPH_NAMES(face))
        return names;
    char buf[256];
    for (FT_Long g = 0; g < face->num_glyphs; ++g)
        if (!FT_Get_Glyph_Name(face, FT_UInt(g), buf, sizeof buf))
            names.emplace(buf, FT_UInt(g)); // the first of duplicates
    return names;
}

// The glyph name every code of the built-in (Adobe) encoding reaches; empty
// where none.
bool builtInEncoding(FT_Face face, std::vector<std::string>& out)
{
    // Filled even when false is returned, so two fonts that both lack the map compare as having
    // equal encodings.
    out.assign(256, std::string());
    FT_CharMap adobe = nullptr;
    for (int i = 0; i < face->num_charmaps; ++i)
        if (face->charmaps[i]->platform_id == 7)
            adobe = face->charmaps[i];
    if (!adobe || FT_Set_Charmap(face, adobe))
        return false;
    char buf[256];
    for (int code = 0; code < 256; ++code) {
        const FT_UInt g = FT_Get_Char_Index(face, FT_ULong(code));
        // Names are stored rather than glyph ids, since the two programs may number the same
        // glyphs differently. Glyph 0 means the code is not mapped.
        if (g && !FT_Get_Glyph_Name(face, g, buf, sizeof buf))
            out[size_t(code)] = buf;
    }
    return true;
}

} // namespace

// Glyphs are paired by name, so their order may change between `a` and `b`. `glyphs` holds ids of
// `a`, and null compares all the named ones. When the names differ, it returns before widths and
// outlines are looked at.
GlyphComparison compareGlyphs(const QByteArray& a, const QByteArray& b, double tolerance,
                              const std::set<unsigned>* glyphs)
{
    GlyphComparison r;
    Library lib;
    Face fa(lib.lib, a), fb(lib.lib, b);
    if (!fa.face || !fb.face)
        return r;
    r.loaded = true;
    const auto namesA = namesOf(fa.face), namesB = namesOf(fb.face);
    // Both maps are sorted and hold unique keys, so equal sizes and equal keys in step prove the
    // same set of names. Fonts without names never match, as nothing could pair their glyphs.
    r.sameNames = !namesA.empty() && namesA.size() == namesB.size() &&
                  std::equal(namesA.begin(), namesA.end(), namesB.begin(),
                             [](const auto& x, const auto& y) { return x.first == y.first; });
    std::vector<std::string> encA, encB;
    const bool hasA = builtInEncoding(fa.face, encA), hasB = builtInEncoding(fb.face, encB);
    r.sameEncoding = hasA == hasB && encA == encB;
    if (!r.sameNames)
        return r;
    // Set to true here and only cleared below, so they stay true if `glyphs` rules out every
    // glyph.
    r.sameWidths = r.sameOutlines = true;
    std::vector<Contour> ca, cb;
    for (const auto& [name, ga] : namesA) {
        if (glyphs && !glyphs->count(ga))
            continue;
        // Cannot throw: sameNames has shown that every name of `a` is in `b`.
        const FT_UInt gb = namesB.at(name);
        FT_Pos advA = 0, advB = 0;
        const bool la = load(fa.face, ga, advA, ca), lb = load(fb.face, gb, advB, cb);
        if (la != lb) {
            r.sameOutlines = false;
            break;
        }
        if (!la)
            continue; // broken in the original too: drawn as nothing either way
        if (std::fabs(double(advA - advB)) > tolerance)
            r.sameWidths = false;
        if (!sameOutline(ca, cb, tolerance))
            r.sameOutlines = false;
        // One difference settles the answer. The other flag then speaks only for the glyphs
        // visited so far.
        if (!r.sameWidths || !r.sameOutlines)
            break;
    }
    return r;
}

namespace {

// Every (character, glyph) pair of every character map, map by map.
std::vector<std::vector<std::pair<FT_ULong, FT_UInt>>> characterMaps(FT_Face face)
{
    std::vector<std::vector<std::pair<FT_ULong, FT_UInt>>> maps;
    for (int i = 0; i < face->num_charmaps; ++i) {
        std::vector<std::pair<FT_ULong, FT_UInt>> m;
        if (!FT_Set_Charmap(face, face->charmaps[i])) {
            FT_UInt g = 0;
            for (FT_ULong c = FT_Get_First_Char(face, &g); g; c = FT_Get_Next_Char(face, c, &g))
                m.emplace_back(c, g);
        }
        // A map that cannot be selected still adds an empty entry, which keeps the result in step
        // with face->charmaps; sameTrueTypeGlyphs indexes both with the same number.
        maps.push_back(std::move(m));
    }
    return maps;
}

// Runs the font's own instructions, with the autohinter off, and compares the results exactly.
// This catches changed hinting that the unscaled outlines of load() do not show. Both faces need a
// pixel size set beforehand. A glyph that fails in both counts as the same.
bool sameHinted(FT_Face a, FT_Face b, FT_UInt gid)
{
    const auto loadHinted = [](FT_Face f, FT_UInt g, std::vector<Contour>& out, FT_Pos& advance) {
        out.clear();
        if (FT_Load_Glyph(f, g, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | FT_LOAD_NO_AUTOHINT))
            return false;
        advance = f->glyph->advance.x;
        out = contoursOf(f->glyph->outline);
        return true;
    };
    std::vector<Contour> ca, cb;
    FT_Pos advA = 0, advB = 0;
    const bool la = loadHinted(a, gid, ca, advA), lb = loadHinted(b, gid, cb, advB);
    return la == lb && (!la || (advA == advB && sameOutline(ca, cb, 0)));
}

// The glyphs of the font that go by `names`.
void addNamed(FT_Face face, const std::set<QByteArray>& names, std::set<unsigned>& glyphs)
{
    if (FT_HAS_GLYPH_NAMES(face))
        for (const QByteArray& n : names)
            if (const FT_UInt g = FT_Get_Name_Index(face, n.constData()))
                glyphs.insert(g);
}

} // namespace

// The same number is a glyph id in `original` and a CID in `subset`, which must therefore be
// CID-keyed. Advances and outlines must agree exactly.
bool sameCidGlyphs(const QByteArray& original, const QByteArray& subset, const std::set<unsigned>& cids)
{
    Library lib;
    Face a(lib.lib, original), b(lib.lib, subset);
    FT_Bool cidKeyed = false;
    if (!a.face || !b.face || FT_Get_CID_Is_Internally_CID_Keyed(b.face, &cidKeyed) || !cidKeyed)
        return false;
    std::vector<Contour> ca, cb;
    std::set<unsigned> all = cids;
    // Glyph 0 is what gets drawn for a missing glyph, so it is checked even if nobody asked for
    // it.
    all.insert(0);
    for (unsigned cid : all) {
        // The original has no such glyph to compare: with 200 glyphs, CID 199 is checked and 200
        // is skipped.
        if (FT_Long(cid) >= a.face->num_glyphs)
            continue;
        FT_Pos advA = 0, advB = 0;
        // A bare CID-keyed program takes CIDs for glyph ids.
        const bool la = load(a.face, cid, advA, ca), lb = load(b.face, cid, advB, cb);
        if (la != lb || (la && (advA != advB || !sameOutline(ca, cb, 0))))
            return false;
    }
    return true;
}

// Gathers glyphs by every route at once, through the Adobe maps and by name. An extra glyph costs
// only bytes, while a missed one would be emptied by the subset. A program that does not load
// yields glyph 0 alone.
std::set<unsigned> cffGlyphsFor(const QByteArray& program, const std::set<unsigned>& codes,
                                const std::set<QByteArray>& names)
{
    std::set<unsigned> glyphs{0};
    Library lib;
    Face f(lib.lib, program);
    if (!f.face)
        return glyphs;
    for (int i = 0; i < f.face->num_charmaps; ++i) {
        if (f.face->charmaps[i]->platform_id != 7 || FT_Set_Charmap(f.face, f.face->charmaps[i]))
            continue;
        for (unsigned c : codes)
            if (const FT_UInt g = FT_Get_Char_Index(f.face, FT_ULong(c)))
                glyphs.insert(g);
    }
    addNamed(f.face, names, glyphs);
    return glyphs;
}

// Tries every character map, since which one a reader uses is not known here, and joins what
// codes, names and Unicode values reach.
std::set<unsigned> trueTypeGlyphsFor(const QByteArray& program, const std::set<unsigned>& codes,
                                     const std::set<QByteArray>& names, const std::set<unsigned>& unicodes)
{
    std::set<unsigned> glyphs{0};
    Library lib;
    Face f(lib.lib, program);
    if (!f.face)
        return glyphs;
    for (int i = 0; i < f.face->num_charmaps; ++i) {
        if (FT_Set_Charmap(f.face, f.face->charmaps[i]))
            continue;
        for (unsigned c : codes)
            for (unsigned base : {0u, 0xF000u, 0xF100u, 0xF200u})
                if (const FT_UInt g = FT_Get_Char_Index(f.face, FT_ULong(base + c)))
                    glyphs.insert(g);
        for (unsigned u : unicodes)
            if (const FT_UInt g = FT_Get_Char_Index(f.face, FT_ULong(u)))
                glyphs.insert(g);
    }
    addNamed(f.face, names, glyphs);
    // Codes are also taken as glyph ids, for readers that find no usable map: code 65 keeps glyph
    // 65 if the font has more than 65 glyphs.
    for (unsigned c : codes)
        if (FT_Long(c) < f.face->num_glyphs)
            glyphs.insert(c);
    return glyphs;
}

// Without `glyphs`, every glyph of the original must agree. Glyphs are compared under the same id
// in both programs, so a subset must not renumber them.
bool sameTrueTypeGlyphs(const QByteArray& original, const QByteArray& subset,
                        const std::optional<std::set<unsigned>>& glyphs)
{
    Library lib;
    Face a(lib.lib, original), b(lib.lib, subset);
    if (!a.face || !b.face)
        return false;
    std::set<unsigned> all;
    if (!glyphs)
        for (FT_Long g = 0; g < a.face->num_glyphs; ++g)
            all.insert(unsigned(g));
    const std::set<unsigned>& kept = glyphs ? *glyphs : all;

    // Every map of the original is there, and reaches each kept glyph from
    // the same characters; nothing reaches a kept glyph that did not.
    const auto mapsA = characterMaps(a.face), mapsB = characterMaps(b.face);
    for (int i = 0; i < a.face->num_charmaps; ++i) {
        // Maps are paired by platform and encoding id, so their order may differ.
        int j = 0;
        while (j < b.face->num_charmaps && (b.face->charmaps[j]->platform_id != a.face->charmaps[i]->platform_id ||
                                            b.face->charmaps[j]->encoding_id != a.face->charmaps[i]->encoding_id))
            ++j;
        if (j == b.face->num_charmaps)
            return false;
        // Only entries that lead to kept glyphs count. With glyph 5 kept and 9 dropped, a map of A
        // to 5 and B to 9 may lose B, but sending B to 5 fails.
        std::map<FT_ULong, FT_UInt> before, after;
        for (const auto& [c, g] : mapsA[size_t(i)])
            if (kept.count(g))
                before.emplace(c, g);
        for (const auto& [c, g] : mapsB[size_t(j)])
            if (kept.count(g))
                after.emplace(c, g);
        if (before != after)
            return false;
    }
    // Needed by sameHinted, as instructions run at a given size; load() ignores it. A width of 0
    // means the same as the height.
    if (FT_Set_Pixel_Sizes(a.face, 0, 16) || FT_Set_Pixel_Sizes(b.face, 0, 16))
        return false;
    std::vector<Contour> ca, cb;
    for (unsigned g : kept) {
        if (FT_Long(g) >= a.face->num_glyphs)
            continue;
        // The original has this glyph but the subset ends before it, so a kept glyph was lost.
        if (FT_Long(g) >= b.face->num_glyphs)
            return false;
        FT_Pos advA = 0, advB = 0;
        const bool la = load(a.face, g, advA, ca), lb = load(b.face, g, advB, cb);
        if (la != lb || (la && (advA != advB || !sameOutline(ca, cb, 0))))
            return false;
        if (!sameHinted(a.face, b.face, g))
            return false;
    }
    return true;
}

// Gives the characters that subsetFonts rebuilds the maps from. Maps that are not Unicode add
// nothing; if the rebuilt maps then fail sameTrueTypeGlyphs, the caller tries again with the maps
// copied whole.
std::set<unsigned> charactersOf(const QByteArray& program, const std::set<unsigned>& glyphs)
{
    std::set<unsigned> chars;
    Library lib;
    Face f(lib.lib, program);
    if (!f.face)
        return chars;
    for (int i = 0; i < f.face->num_charmaps; ++i) {
        const FT_CharMap m = f.face->charmaps[i];
        if (m->encoding != FT_ENCODING_UNICODE || FT_Set_Charmap(f.face, m))
            continue;
        FT_UInt g = 0;
        for (FT_ULong c = FT_Get_First_Char(f.face, &g); g; c = FT_Get_Next_Char(f.face, c, &g))
            if (glyphs.count(g))
                chars.insert(unsigned(c));
    }
    return chars;
}

} // namespace PDFOps::compression

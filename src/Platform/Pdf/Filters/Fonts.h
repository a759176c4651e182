#pragma once

// Font programs made smaller for compression: Type 1 fonts rewritten as
// CFF (Type 2 charstrings), whole TrueType fonts cut down to the glyphs a
// document shows, and the FreeType comparison that decides whether a
// rewritten program may take the original's place. Plain C++ over bytes,
// safe to call from any thread.
#include <QByteArray>

#include <optional>
#include <set>
#include <vector>

namespace PDFOps::compression {

// A Type 1 font program as PDF embeds it (clear text, then the
// eexec-encrypted part in binary or hex; PFB segments are accepted) as a
// bare CFF font with the same glyph names, built-in encoding, advance
// widths, hints and outlines: subroutines inlined, flex and hint
// replacement in their Type 2 forms, accented characters kept as
// references to their parts. Nothing when the program holds what the
// rewrite cannot carry over as it is (multiple masters, OtherSubrs other
// than flex, hint replacement and counter hints, vertical advances, more
// than 96 hints in a glyph, encodings other than a table or the standard
// one).
std::optional<QByteArray> type1ToCff(const QByteArray& program);

// How two font programs compare when FreeType loads both.
struct GlyphComparison {
    bool loaded = false;       // both programs load
    bool sameNames = false;    // the same set of glyph names
    bool sameEncoding = false; // every code of the built-in encodings names the same glyph
    bool sameWidths = false;   // each glyph has the same advance width
    bool sameOutlines = false; // each glyph has the same outline, contour by contour, within `tolerance`
    bool same() const { return loaded && sameNames && sameEncoding && sameWidths && sameOutlines; }
};

// Compares the glyphs of two simple-font programs by name (unscaled,
// unhinted outlines, in font units). With `glyphs` given (ids in `a`),
// only those glyphs' outlines and widths are compared.
GlyphComparison compareGlyphs(const QByteArray& a, const QByteArray& b, double tolerance = 1.0,
                              const std::set<unsigned>* glyphs = nullptr);

// A bare, name-keyed CFF program in which every glyph but `glyphs`,
// .notdef and the parts of accented characters among them draws nothing:
// glyph ids, names, the encoding and the subroutines stay as they were.
// Nothing for CID-keyed programs, programs that do not read, or when no
// glyph would go.
std::optional<QByteArray> subsetCff(const QByteArray& program, const std::set<unsigned>& glyphs);

// A bare, name-keyed CFF program drawn by CID (the CID being the glyph id,
// as PDF reads such a program under a CID font) as a CID-keyed one holding
// only `cids` and .notdef, under the same CIDs: no glyph names, no
// encoding, the subroutines nothing calls emptied. Nothing when the
// program does not read, is CID-keyed already, or draws an accented
// character out of others (that needs glyph names).
std::optional<QByteArray> cffToCid(const QByteArray& program, const std::set<unsigned>& cids,
                                   const QByteArray& registry, const QByteArray& ordering, int supplement);

// Whether a CID-keyed `subset` draws `cids` as `original` draws the glyphs
// of those ids: same advances and outlines (FreeType, unscaled, unhinted).
bool sameCidGlyphs(const QByteArray& original, const QByteArray& subset, const std::set<unsigned>& cids);

// The glyph ids a simple font's codes reach in a CFF or Type 1 program:
// through its built-in encoding and by the glyph names given. Glyph 0
// always.
std::set<unsigned> cffGlyphsFor(const QByteArray& program, const std::set<unsigned>& codes,
                                const std::set<QByteArray>& names);

// The glyph ids a simple TrueType font's codes may reach, read every way
// PDF readers read them: through each character map with the code itself,
// the code in the symbol area (0xF000, 0xF100, 0xF200 + code) and the
// Unicode values given; through the glyph names given; and the code taken
// as a glyph id. Glyph 0 always.
std::set<unsigned> trueTypeGlyphsFor(const QByteArray& program, const std::set<unsigned>& codes,
                                     const std::set<QByteArray>& names, const std::set<unsigned>& unicodes);

// A TrueType program reduced to `glyphs` (all of them when nothing is
// given), every glyph keeping its id so that character maps, /CIDToGIDMap
// and codes reach the same glyphs as before. The character maps, glyph
// names and hinting programs stay; what PDF readers do not draw with goes
// (layout and kerning tables, names beyond the font's copyright and
// identity, and the glyphs not asked for). Nothing when the subsetter
// refuses the program.
// With `characters` given, the character maps are rebuilt with only those
// (Unicode) characters, instead of being copied.
std::optional<QByteArray> subsetTrueType(const QByteArray& program, const std::optional<std::set<unsigned>>& glyphs,
                                         const std::optional<std::set<unsigned>>& characters = std::nullopt);

// The characters of the program's Unicode maps that reach `glyphs`.
std::set<unsigned> charactersOf(const QByteArray& program, const std::set<unsigned>& glyphs);

// Whether `subset` draws `glyphs` (all glyphs when nothing is given) as
// `original` does: the same advances and outlines, unhinted and hinted at
// a small size, and every character map of the original still there,
// reaching those glyphs from the same characters.
bool sameTrueTypeGlyphs(const QByteArray& original, const QByteArray& subset,
                        const std::optional<std::set<unsigned>>& glyphs);

} // namespace PDFOps::compression

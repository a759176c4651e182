// Arbitrary bytes as a font program, through what compression does with
// embedded fonts: read as Type 1, rewritten as CFF, the two compared glyph
// by glyph, then cut down; read as bare CFF, cut down and made CID-keyed;
// read as TrueType, cut down to a few glyphs and to all of them; each
// result compared with its original. A rewrite the comparison accepts must
// itself load.

#pragma once

#include "FuzzSupport.h"

#include "Platform/Pdf/Filters/Fonts.h"

#include <QByteArray>

#include <cstdint>

namespace fuzzsupport {

inline int fonts(const std::uint8_t* data, size_t size)
{
    using namespace PDFOps::compression;
    if (size > 2 * 1024 * 1024)
        return 0;
    const QByteArray program(reinterpret_cast<const char*>(data), qsizetype(size));

    if (const std::optional<QByteArray> cff = type1ToCff(program)) {
        const GlyphComparison c = compareGlyphs(program, *cff);
        if (c.same() && !compareGlyphs(*cff, *cff).loaded)
            fail("a font rewrite the comparison accepted does not load on its own");
        const std::set<unsigned> some = cffGlyphsFor(*cff, {65, 97, 193}, {"A", "Aacute"});
        if (const std::optional<QByteArray> sub = subsetCff(*cff, some))
            (void)compareGlyphs(*cff, *sub, 0, &some);
    }
    // As a bare CFF program.
    const std::set<unsigned> some = cffGlyphsFor(program, {65, 97, 193}, {"A", "Aacute"});
    if (const std::optional<QByteArray> sub = subsetCff(program, some))
        (void)compareGlyphs(program, *sub, 0, &some);
    if (const std::optional<QByteArray> cid = cffToCid(program, {1, 2, 3, 36, 37, 68}, "Adobe", "Identity", 0))
        (void)sameCidGlyphs(program, *cid, {1, 2, 3, 36, 37, 68});

    const std::set<unsigned> few = trueTypeGlyphsFor(program, {32, 65, 97, 0x131}, {"A", "a", "space"}, {0x41, 0x61});
    for (const std::optional<std::set<unsigned>>& keep :
         {std::optional<std::set<unsigned>>(few), std::optional<std::set<unsigned>>()}) {
        if (const std::optional<QByteArray> sub = subsetTrueType(program, keep))
            (void)sameTrueTypeGlyphs(program, *sub, keep);
        if (keep)
            if (const std::optional<QByteArray> sub = subsetTrueType(program, keep, charactersOf(program, *keep)))
                (void)sameTrueTypeGlyphs(program, *sub, keep);
    }
    return 0;
}

} // namespace fuzzsupport

// TrueType programs cut down with HarfBuzz's subsetter.
#include "Fonts.h"

#include <hb-subset.h>
#include <hb.h>

namespace PDFOps::compression {

namespace {

constexpr hb_tag_t tag(const char t[5]) { return HB_TAG(t[0], t[1], t[2], t[3]); }

} // namespace

std::optional<QByteArray> subsetTrueType(const QByteArray& program, const std::optional<std::set<unsigned>>& glyphs,
                                         const std::optional<std::set<unsigned>>& characters)
{
    hb_blob_t* blob =
        hb_blob_create(program.constData(), unsigned(program.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    std::optional<QByteArray> result;
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    const unsigned count = hb_face_get_glyph_count(face);
    if (input && count > 0) {
        hb_set_t* keep = hb_subset_input_glyph_set(input);
        hb_set_add(keep, 0);
        if (glyphs) {
            for (unsigned g : *glyphs)
                if (g < count)
                    hb_set_add(keep, g);
        } else {
            hb_set_add_range(keep, 0, count - 1);
        }
        // Glyph ids stay, so that whatever reached a glyph still does; the
        // character maps are copied as they are (every way of reading
        // codes keeps working) unless characters are given, .notdef keeps
        // its outline (it is drawn for codes without a glyph), glyph names
        // stay (readers look glyphs up by name), non-Unicode names too.
        hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NOTDEF_OUTLINE |
                                             HB_SUBSET_FLAGS_GLYPH_NAMES | HB_SUBSET_FLAGS_NAME_LEGACY |
                                             HB_SUBSET_FLAGS_NO_PRUNE_UNICODE_RANGES);
        if (characters) {
            hb_set_t* unicodes = hb_subset_input_unicode_set(input);
            for (unsigned c : *characters)
                hb_set_add(unicodes, c);
        } else {
            hb_set_add(hb_subset_input_set(input, HB_SUBSET_SETS_NO_SUBSET_TABLE_TAG), tag("cmap"));
        }
        // Shaping and layout: a PDF reader draws glyphs by id and never
        // shapes text with an embedded font.
        hb_set_t* drop = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
        for (const char* t : {"GSUB", "GPOS", "GDEF", "BASE", "JSTF", "MATH", "kern", "kerx", "morx", "mort", "feat",
                              "trak", "DSIG", "FFTM", "meta", "LTSH", "PCLT"})
            hb_set_add(drop, tag(t));
        // Names: the copyright notice and the font's identity (0 to 6).
        hb_set_t* names = hb_subset_input_set(input, HB_SUBSET_SETS_NAME_ID);
        hb_set_clear(names);
        hb_set_add_range(names, 0, 6);
        hb_set_t* languages = hb_subset_input_set(input, HB_SUBSET_SETS_NAME_LANG_ID);
        hb_set_clear(languages);
        hb_set_invert(languages); // every language: a name kept in one is kept in all
        if (hb_face_t* sub = hb_subset_or_fail(face, input)) {
            hb_blob_t* out = hb_face_reference_blob(sub);
            unsigned len = 0;
            const char* data = hb_blob_get_data(out, &len);
            if (data && len)
                result = QByteArray(data, qsizetype(len));
            hb_blob_destroy(out);
            hb_face_destroy(sub);
        }
    }
    if (input)
        hb_subset_input_destroy(input);
    hb_face_destroy(face);
    return result;
}

} // namespace PDFOps::compression

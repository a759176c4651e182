// The font pass of compression: embedded Type 1 programs become CFF, whole
// TrueType programs lose the glyphs no page shows. A program is replaced
// only when FreeType draws every glyph of the new one exactly as the old
// one, and the new one is smaller; anything else keeps the original.
#include "Filters.h"
#include "FilterSupport.h"

#include "Codec.h"
#include "Fonts.h"

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace PDFOps::compression {

namespace {

QByteArray bytesOf(fz_context* ctx, fz_buffer* buf)
{
    unsigned char* data = nullptr;
    const size_t len = fz_buffer_storage(ctx, buf, &data);
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(len));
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
        fz_var(decoded);
        fz_var(raw);
        fz_try(ctx)
        {
            pdf_obj* ref = pdf_new_indirect(ctx, doc, num, 0);
            filtered = pdf_dict_get(ctx, ref, PDF_NAME(Filter)) != nullptr;
            pdf_drop_obj(ctx, ref);
            decoded = pdf_load_stream_number(ctx, doc, num);
            raw = pdf_load_raw_stream_number(ctx, doc, num);
        }
        fz_catch(ctx)
        {
            fz_drop_buffer(ctx, decoded);
            fz_drop_buffer(ctx, raw);
            fz_rethrow(ctx);
        }
    });
    if (!ok)
        return std::nullopt;
    fz_context* ctx = mu::ctx();
    s.decoded = bytesOf(ctx, decoded);
    const qint64 rawSize = qint64(fz_buffer_storage(ctx, raw, nullptr));
    fz_drop_buffer(ctx, decoded);
    fz_drop_buffer(ctx, raw);
    // An unfiltered program is compressed by the writer.
    s.cost = filtered ? rawSize : qint64(deflate(s.decoded, 9).size());
    return s;
}

// Adds a Flate stream with `extra` entries; returns its object number, 0 on
// failure.
int addStream(pdf_document* doc, const QByteArray& deflated, const std::vector<std::pair<pdf_obj*, pdf_obj*>>& extra,
              const std::vector<std::pair<pdf_obj*, int>>& numbers = {})
{
    int num = 0;
    mu::attempt([&](fz_context* ctx) {
        pdf_obj* dict = pdf_new_dict(ctx, doc, 4);
        pdf_obj* ref = nullptr;
        fz_var(ref);
        fz_try(ctx)
        {
            pdf_dict_put(ctx, dict, PDF_NAME(Filter), PDF_NAME(FlateDecode));
            for (const auto& [key, value] : extra)
                pdf_dict_put(ctx, dict, key, value);
            for (const auto& [key, value] : numbers)
                pdf_dict_put_int(ctx, dict, key, value);
            ref = mu::addStream(ctx, doc, deflated, dict, true);
            num = pdf_to_num(ctx, ref);
        }
        fz_always(ctx)
        {
            pdf_drop_obj(ctx, ref);
            pdf_drop_obj(ctx, dict);
        }
        fz_catch(ctx) { fz_rethrow(ctx); }
    });
    return num;
}

// Every object of the document as (number, reference), each in an attempt
// of its own: one that fails to load does not stop the others. `visit`
// runs inside MuPDF's try block and may throw through it.
template <class F>
void forEachObject(pdf_document* doc, F&& visit)
{
    int count = 0;
    mu::attempt([&](fz_context* ctx) { count = pdf_xref_len(ctx, doc); });
    for (int num = 1; num < count; ++num)
        mu::attempt([&](fz_context* ctx) {
            pdf_obj* ref = pdf_new_indirect(ctx, doc, num, 0);
            fz_try(ctx) { visit(ctx, num, ref); }
            fz_always(ctx) { pdf_drop_obj(ctx, ref); }
            fz_catch(ctx) { fz_rethrow(ctx); }
        });
}

// Every font descriptor of the document (direct or not), by the number of
// the object that holds it.
template <class F>
void forEachDescriptor(pdf_document* doc, F&& visit)
{
    forEachObject(doc, [&](fz_context* ctx, int, pdf_obj* ref) {
        if (pdf_is_dict(ctx, ref)) {
            if (pdf_dict_get(ctx, ref, PDF_NAME(FontFile)) || pdf_dict_get(ctx, ref, PDF_NAME(FontFile2)) ||
                pdf_dict_get(ctx, ref, PDF_NAME(FontFile3)))
                visit(ctx, ref);
            pdf_obj* fd = pdf_dict_get(ctx, ref, PDF_NAME(FontDescriptor));
            if (pdf_is_dict(ctx, fd) && !pdf_is_indirect(ctx, fd))
                visit(ctx, fd);
        }
    });
}

// Type 1 programs -> CFF.
void convertType1(pdf_document* doc)
{
    int version = 0;
    mu::attempt([&](fz_context* ctx) { version = pdf_version(ctx, doc); });
    if (version < 12)
        return; // CFF programs came with PDF 1.2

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
        const QByteArray packed = deflate(*cff, 9);
        if (packed.isEmpty() || packed.size() >= stored->cost)
            continue;
        if (!compareGlyphs(stored->decoded, *cff).same())
            continue;
        const int added = addStream(doc, packed, {{PDF_NAME(Subtype), PDF_NAME(Type1C)}});
        if (added)
            replaced.emplace(num, added);
    }
    if (replaced.empty())
        return;
    forEachDescriptor(doc, [&](fz_context* ctx, pdf_obj* fd) {
        pdf_obj* file = pdf_dict_get(ctx, fd, PDF_NAME(FontFile));
        if (!pdf_is_indirect(ctx, file))
            return;
        const auto it = replaced.find(pdf_to_num(ctx, file));
        if (it == replaced.end() || pdf_dict_get(ctx, fd, PDF_NAME(FontFile3)))
            return;
        pdf_dict_put_drop(ctx, fd, PDF_NAME(FontFile3), pdf_new_indirect(ctx, doc, it->second, 0));
        pdf_dict_del(ctx, fd, PDF_NAME(FontFile));
    });
}

// ---------------------------------------------------------------------------
// What the document shows with which font

constexpr int kMaxDepth = 16;

// Plain state of the scan, kept outside MuPDF's frames.
struct Shown {
    bool complete = true;                         // false: some text could not be tied to its font
    std::map<pdf_obj*, std::set<unsigned>> codes; // font dictionary -> codes shown
    std::set<pdf_obj*> anyCode;                   // fonts whose codes could not be read
    std::set<std::pair<int, pdf_obj*>> visited;   // (form, font it was drawn with)
    std::set<int> scanned;                        // content streams read
    std::set<pdf_obj*> type3;                     // Type 3 fonts whose glyphs were read
    struct Frame {
        std::vector<std::pair<pdf_obj*, bool>> saved; // font and whether it is known, at each q
        std::string name;
        std::string string;
        std::vector<std::string> strings;
        bool inArray = false;
    };
    std::vector<Frame> frames;
    Shown() : frames(kMaxDepth + 2) {}
};

// Everything below throws through MuPDF.

pdf_obj* resource(fz_context* ctx, pdf_obj* res, pdf_obj* category, const std::string& name)
{
    return pdf_dict_gets(ctx, pdf_dict_get(ctx, res, category), name.c_str());
}

void scanType3(fz_context* ctx, pdf_document* doc, pdf_obj* font, pdf_obj* res, int depth, Shown& s);

void show(fz_context* ctx, pdf_document* doc, pdf_obj* font, bool known, const std::string& bytes, pdf_obj* res,
          int depth, Shown& s)
{
    if (!known) {
        s.complete = false; // drawn with a font set by whoever draws this
        return;
    }
    if (!font)
        return;
    pdf_obj* subtype = pdf_dict_get(ctx, font, PDF_NAME(Subtype));
    if (pdf_name_eq(ctx, subtype, PDF_NAME(Type3)))
        scanType3(ctx, doc, font, res, depth + 1, s);
    auto& codes = s.codes[font];
    if (pdf_name_eq(ctx, subtype, PDF_NAME(Type0))) {
        pdf_obj* enc = pdf_dict_get(ctx, font, PDF_NAME(Encoding));
        if (!pdf_name_eq(ctx, enc, PDF_NAME(Identity_H)) && !pdf_name_eq(ctx, enc, PDF_NAME(Identity_V))) {
            s.anyCode.insert(font);
            return;
        }
        for (size_t i = 0; i + 1 < bytes.size(); i += 2)
            codes.insert(unsigned(uchar(bytes[i])) << 8 | uchar(bytes[i + 1]));
        return;
    }
    for (char c : bytes)
        codes.insert(uchar(c));
}

void scanContent(fz_context* ctx, pdf_document* doc, pdf_obj* contents, pdf_obj* res, pdf_obj* font, bool known,
                 int depth, Shown& s);

void lexContent(fz_context* ctx, pdf_document* doc, fz_stream* stm, pdf_lexbuf& buf, pdf_obj* res, pdf_obj* font,
                bool known, int depth, Shown& s)
{
    Shown::Frame& f = s.frames[size_t(depth)];
    for (;;) {
        const pdf_token tok = pdf_lex(ctx, stm, &buf);
        if (tok == PDF_TOK_EOF)
            break;
        if (tok == PDF_TOK_ERROR) {
            s.complete = false;
            break;
        }
        if (tok == PDF_TOK_NAME) {
            f.name.assign(buf.scratch);
        } else if (tok == PDF_TOK_STRING) {
            if (f.inArray)
                f.strings.emplace_back(buf.scratch, size_t(buf.len));
            else
                f.string.assign(buf.scratch, size_t(buf.len));
        } else if (tok == PDF_TOK_OPEN_ARRAY) {
            f.inArray = true;
            f.strings.clear();
        } else if (tok == PDF_TOK_CLOSE_ARRAY) {
            f.inArray = false;
        } else if (tok == PDF_TOK_KEYWORD) {
            const char* op = buf.scratch;
            if (!std::strcmp(op, "q")) {
                f.saved.emplace_back(font, known);
            } else if (!std::strcmp(op, "Q")) {
                if (!f.saved.empty()) {
                    font = f.saved.back().first;
                    known = f.saved.back().second;
                    f.saved.pop_back();
                }
            } else if (!std::strcmp(op, "Tf")) {
                if (!res)
                    s.complete = false; // resources of whoever draws this
                font = pdf_resolve_indirect(ctx, resource(ctx, res, PDF_NAME(Font), f.name));
                known = true;
            } else if (!std::strcmp(op, "gs")) {
                pdf_obj* fontEntry = pdf_dict_get(ctx, resource(ctx, res, PDF_NAME(ExtGState), f.name), PDF_NAME(Font));
                if (pdf_is_array(ctx, fontEntry)) {
                    font = pdf_resolve_indirect(ctx, pdf_array_get(ctx, fontEntry, 0));
                    known = true;
                }
            } else if (!std::strcmp(op, "Tj") || !std::strcmp(op, "'") || !std::strcmp(op, "\"")) {
                show(ctx, doc, font, known, f.string, res, depth, s);
            } else if (!std::strcmp(op, "TJ")) {
                for (const std::string& piece : f.strings)
                    show(ctx, doc, font, known, piece, res, depth, s);
            } else if (!std::strcmp(op, "Do")) {
                pdf_obj* xo = resource(ctx, res, PDF_NAME(XObject), f.name);
                if (pdf_name_eq(ctx, pdf_dict_get(ctx, xo, PDF_NAME(Subtype)), PDF_NAME(Form)) &&
                    pdf_is_indirect(ctx, xo) &&
                    s.visited.insert({pdf_to_num(ctx, xo), known ? font : nullptr}).second) {
                    pdf_obj* own = pdf_dict_get(ctx, xo, PDF_NAME(Resources));
                    scanContent(ctx, doc, xo, own ? own : res, font, known, depth + 1, s);
                }
            } else if (!std::strcmp(op, "ID")) {
                skipInlineImage(ctx, stm);
            }
        }
    }
}

void scanContent(fz_context* ctx, pdf_document* doc, pdf_obj* contents, pdf_obj* res, pdf_obj* font, bool known,
                 int depth, Shown& s)
{
    if (depth > kMaxDepth) {
        s.complete = false;
        return;
    }
    if (pdf_is_indirect(ctx, contents))
        s.scanned.insert(pdf_to_num(ctx, contents));
    else
        for (int i = 0; i < pdf_array_len(ctx, contents); ++i)
            s.scanned.insert(pdf_to_num(ctx, pdf_array_get(ctx, contents, i)));
    Shown::Frame& f = s.frames[size_t(depth)];
    f.saved.clear();
    f.strings.clear();
    f.inArray = false;
    fz_stream* stm = pdf_open_contents_stream(ctx, doc, contents);
    // The buffer lives in this frame at its small size; longer tokens grow
    // it on the heap.
    pdf_lexbuf buf;
    pdf_lexbuf_init(ctx, &buf, PDF_LEXBUF_SMALL);
    fz_try(ctx) { lexContent(ctx, doc, stm, buf, res, font, known, depth, s); }
    fz_always(ctx)
    {
        pdf_lexbuf_fin(ctx, &buf);
        fz_drop_stream(ctx, stm);
    }
    fz_catch(ctx) { fz_rethrow(ctx); }
}

void scanType3(fz_context* ctx, pdf_document* doc, pdf_obj* font, pdf_obj* res, int depth, Shown& s)
{
    if (!s.type3.insert(font).second)
        return;
    pdf_obj* own = pdf_dict_get(ctx, font, PDF_NAME(Resources));
    pdf_obj* procs = pdf_dict_get(ctx, font, PDF_NAME(CharProcs));
    for (int i = 0; i < pdf_dict_len(ctx, procs); ++i)
        scanContent(ctx, doc, pdf_dict_get_val(ctx, procs, i), own ? own : res, font, true, depth, s);
}

void scanAppearances(fz_context* ctx, pdf_document* doc, pdf_obj* annot, Shown& s)
{
    pdf_obj* ap = pdf_dict_get(ctx, annot, PDF_NAME(AP));
    for (pdf_obj* key : {PDF_NAME(N), PDF_NAME(R), PDF_NAME(D)}) {
        pdf_obj* entry = pdf_dict_get(ctx, ap, key);
        if (pdf_is_stream(ctx, entry)) {
            scanContent(ctx, doc, entry, pdf_dict_get(ctx, entry, PDF_NAME(Resources)), nullptr, true, 0, s);
        } else if (pdf_is_dict(ctx, entry)) {
            for (int i = 0; i < pdf_dict_len(ctx, entry); ++i) {
                pdf_obj* state = pdf_dict_get_val(ctx, entry, i);
                if (pdf_is_stream(ctx, state))
                    scanContent(ctx, doc, state, pdf_dict_get(ctx, state, PDF_NAME(Resources)), nullptr, true, 0, s);
            }
        }
    }
}

// Reads every page, annotation appearance, and whatever other content the
// file holds, noting the codes shown with each font.
void scanDocument(pdf_document* doc, Shown& s)
{
    int pages = 0, count = 0;
    if (!mu::attempt([&](fz_context* ctx) {
            pages = pdf_count_pages(ctx, doc);
            count = pdf_xref_len(ctx, doc);
        })) {
        s.complete = false;
        return;
    }
    for (int i = 0; i < pages && s.complete; ++i)
        if (!mu::attempt([&](fz_context* ctx) {
                pdf_obj* page = pdf_lookup_page_obj(ctx, doc, i);
                pdf_obj* res = pdf_dict_get_inheritable(ctx, page, PDF_NAME(Resources));
                if (pdf_obj* contents = pdf_dict_get(ctx, page, PDF_NAME(Contents)))
                    scanContent(ctx, doc, contents, res, nullptr, true, 0, s);
                pdf_obj* annots = pdf_dict_get(ctx, page, PDF_NAME(Annots));
                for (int k = 0; k < pdf_array_len(ctx, annots); ++k)
                    scanAppearances(ctx, doc, pdf_array_get(ctx, annots, k), s);
            }))
            s.complete = false;
    // Patterns, soft masks, forms drawn from places not followed above, and
    // glyphs of Type 3 fonts: read with no font set. Text they show before
    // choosing a font of their own comes from whoever draws them.
    for (int num = 1; num < count && s.complete; ++num)
        if (!mu::attempt([&](fz_context* ctx) {
                pdf_obj* ref = pdf_new_indirect(ctx, doc, num, 0);
                fz_try(ctx)
                {
                    if (pdf_obj_num_is_stream(ctx, doc, num) && !s.scanned.count(num)) {
                        pdf_obj* res = pdf_dict_get(ctx, ref, PDF_NAME(Resources));
                        const bool form = pdf_name_eq(ctx, pdf_dict_get(ctx, ref, PDF_NAME(Subtype)), PDF_NAME(Form));
                        if (form || pdf_dict_get(ctx, ref, PDF_NAME(PatternType)))
                            scanContent(ctx, doc, ref, res, nullptr, false, 0, s);
                    } else if (pdf_is_dict(ctx, ref) &&
                               pdf_name_eq(ctx, pdf_dict_get(ctx, ref, PDF_NAME(Subtype)), PDF_NAME(Type3))) {
                        scanType3(ctx, doc, pdf_resolve_indirect(ctx, ref), nullptr, 0, s);
                    }
                }
                fz_always(ctx) { pdf_drop_obj(ctx, ref); }
                fz_catch(ctx) { fz_rethrow(ctx); }
            }))
            s.complete = false;
}

// The font dictionaries that form fields type with (their default
// resources), and those of resource dictionaries held by objects this pass
// does not know: their fonts may draw any glyph.
std::set<pdf_obj*> fontsForAnyText(pdf_document* doc)
{
    std::set<pdf_obj*> fonts;
    const auto addAll = [&](fz_context* ctx, pdf_obj* res) {
        pdf_obj* f = pdf_dict_get(ctx, res, PDF_NAME(Font));
        for (int i = 0; i < pdf_dict_len(ctx, f); ++i)
            fonts.insert(pdf_resolve_indirect(ctx, pdf_dict_get_val(ctx, f, i)));
    };
    forEachObject(doc, [&](fz_context* ctx, int num, pdf_obj* ref) {
        if (pdf_is_dict(ctx, ref)) {
            addAll(ctx, pdf_dict_get(ctx, ref, PDF_NAME(DR)));
            pdf_obj* res = pdf_dict_get(ctx, ref, PDF_NAME(Resources));
            pdf_obj* type = pdf_dict_get(ctx, ref, PDF_NAME(Type));
            if (res && !pdf_obj_num_is_stream(ctx, doc, num) && !pdf_name_eq(ctx, type, PDF_NAME(Page)) &&
                !pdf_name_eq(ctx, type, PDF_NAME(Pages)) &&
                !pdf_name_eq(ctx, pdf_dict_get(ctx, ref, PDF_NAME(Subtype)), PDF_NAME(Type3)))
                addAll(ctx, res);
        }
    });
    mu::attempt([&](fz_context* ctx) {
        addAll(ctx,
               pdf_dict_getl(ctx, pdf_trailer(ctx, doc), PDF_NAME(Root), PDF_NAME(AcroForm), PDF_NAME(DR), nullptr));
    });
    return fonts;
}

// ---------------------------------------------------------------------------
// TrueType programs -> the glyphs shown

bool hasSubsetTag(const char* name)
{
    if (std::strlen(name) < 8 || name[6] != '+')
        return false;
    for (int i = 0; i < 6; ++i)
        if (name[i] < 'A' || name[i] > 'Z')
            return false;
    return true;
}

// What a font's glyphs are drawn from, where this pass may cut it down.
enum class Program { None, TrueType, Cff };

// The CFF program of a descriptor (bare CFF, not OpenType), or null.
pdf_obj* cffFile(fz_context* ctx, pdf_obj* fd)
{
    pdf_obj* file = pdf_dict_get(ctx, fd, PDF_NAME(FontFile3));
    pdf_obj* subtype = pdf_dict_get(ctx, file, PDF_NAME(Subtype));
    if (pdf_name_eq(ctx, subtype, PDF_NAME(Type1C)) || pdf_name_eq(ctx, subtype, PDF_NAME(CIDFontType0C)))
        return file;
    return nullptr;
}

// The descriptor of a simple font or of a Type 0 font's descendant, the
// number of the program stream drawn from (0 when there is none this pass
// handles), its kind, and the descendant of a Type 0 font. Throws through
// MuPDF.
pdf_obj* embeddedProgram(fz_context* ctx, pdf_obj* font, int& program, Program& kind, pdf_obj** cidFont)
{
    program = 0;
    kind = Program::None;
    if (cidFont)
        *cidFont = nullptr;
    pdf_obj* subtype = pdf_dict_get(ctx, font, PDF_NAME(Subtype));
    pdf_obj* target = font;
    if (pdf_name_eq(ctx, subtype, PDF_NAME(Type0))) {
        target = pdf_array_get(ctx, pdf_dict_get(ctx, font, PDF_NAME(DescendantFonts)), 0);
        subtype = pdf_dict_get(ctx, target, PDF_NAME(Subtype));
        if (cidFont)
            *cidFont = target;
    }
    pdf_obj* fd = pdf_dict_get(ctx, target, PDF_NAME(FontDescriptor));
    pdf_obj* file = nullptr;
    if (pdf_name_eq(ctx, subtype, PDF_NAME(TrueType)) || pdf_name_eq(ctx, subtype, PDF_NAME(CIDFontType2))) {
        file = pdf_dict_get(ctx, fd, PDF_NAME(FontFile2));
        kind = Program::TrueType;
    } else if (pdf_name_eq(ctx, subtype, PDF_NAME(Type1)) || pdf_name_eq(ctx, subtype, PDF_NAME(MMType1)) ||
               pdf_name_eq(ctx, subtype, PDF_NAME(CIDFontType0))) {
        file = cffFile(ctx, fd);
        kind = Program::Cff;
    }
    if (pdf_is_indirect(ctx, file) && pdf_is_stream(ctx, file))
        program = pdf_to_num(ctx, file);
    else
        kind = Program::None;
    return fd;
}

// Names a simple font's encoding may give `code`: its own, and those of
// the standard encodings (a reader may fall back on any of them).
void namesForCode(fz_context* ctx, pdf_obj* font, unsigned code, std::set<QByteArray>& names)
{
    if (code > 255)
        return;
    const char* const* tables[] = {fz_glyph_name_from_win_ansi, fz_glyph_name_from_mac_roman,
                                   fz_glyph_name_from_adobe_standard};
    for (const char* const* t : tables)
        if (t[code] && *t[code])
            names.insert(QByteArray(t[code]));
    pdf_obj* enc = pdf_dict_get(ctx, font, PDF_NAME(Encoding));
    pdf_obj* diffs = pdf_dict_get(ctx, enc, PDF_NAME(Differences));
    int at = 0;
    for (int i = 0; i < pdf_array_len(ctx, diffs); ++i) {
        pdf_obj* item = pdf_array_get(ctx, diffs, i);
        if (pdf_is_int(ctx, item)) {
            at = pdf_to_int(ctx, item);
        } else if (pdf_is_name(ctx, item)) {
            if (unsigned(at) == code)
                names.insert(QByteArray(pdf_to_name(ctx, item)));
            ++at;
        }
    }
}

QByteArray subsetTag(const std::set<unsigned>& glyphs, int program)
{
    quint32 h = 2166136261u ^ quint32(program);
    for (unsigned g : glyphs)
        h = (h ^ g) * 16777619u;
    QByteArray tag(6, 'A');
    for (int i = 0; i < 6; ++i) {
        tag[i] = char('A' + h % 26);
        h /= 26;
    }
    return tag;
}

// PDF/A lists the glyphs of every subset font in its descriptor (/CharSet,
// /CIDSet): fonts of a document that claims it are never cut down.

// Whole TrueType and CFF programs -> the glyphs shown.
void subsetFonts(pdf_document* doc)
{
    // Every program, whether its font is already a subset, and its kind.
    struct Known {
        Program kind = Program::None;
        bool alreadySubset = false;
        pdf_obj* subtype = nullptr; // of a CFF program's stream
    };
    std::map<int, Known> programs;
    forEachDescriptor(doc, [&](fz_context* ctx, pdf_obj* fd) {
        const bool tagged = hasSubsetTag(pdf_to_name(ctx, pdf_dict_get(ctx, fd, PDF_NAME(FontName))));
        pdf_obj* file = pdf_dict_get(ctx, fd, PDF_NAME(FontFile2));
        if (pdf_is_indirect(ctx, file) && pdf_is_stream(ctx, file))
            programs[pdf_to_num(ctx, file)] = {Program::TrueType, tagged, nullptr};
        file = cffFile(ctx, fd);
        if (pdf_is_indirect(ctx, file) && pdf_is_stream(ctx, file))
            programs[pdf_to_num(ctx, file)] = {Program::Cff, tagged, pdf_dict_get(ctx, file, PDF_NAME(Subtype))};
    });
    if (programs.empty())
        return;

    // Programs left as they are: form fields' fonts, fonts held by what
    // this pass does not know.
    std::set<int> untouched;
    for (pdf_obj* font : fontsForAnyText(doc))
        mu::attempt([&](fz_context* ctx) {
            int program = 0;
            Program kind;
            embeddedProgram(ctx, font, program, kind, nullptr);
            if (program)
                untouched.insert(program);
        });

    Shown shown;
    if (claimsPdfA(doc))
        shown.complete = false; // every glyph stays
    else
        scanDocument(doc, shown);

    // Glyphs shown, by program; programs whose codes cannot all be known.
    std::map<int, std::set<unsigned>> glyphs;
    std::set<int> allGlyphs;
    if (!shown.complete)
        for (const auto& p : programs)
            allGlyphs.insert(p.first);
    for (pdf_obj* font : shown.anyCode)
        mu::attempt([&](fz_context* ctx) {
            int program = 0;
            Program kind;
            embeddedProgram(ctx, font, program, kind, nullptr);
            allGlyphs.insert(program);
        });
    std::map<int, std::pair<std::set<unsigned>, std::set<QByteArray>>> simpleCodes; // program -> codes, names
    struct SystemInfo {
        QByteArray registry = "Adobe", ordering = "Identity";
        int supplement = 0;
    };
    std::map<int, SystemInfo> systemInfo; // CFF program of CID fonts -> their character collection
    for (const auto& use : shown.codes) {
        pdf_obj* font = use.first;
        const std::set<unsigned>& codes = use.second;
        std::vector<unsigned> cidToGid;
        bool identity = true;
        int program = 0;
        Program kind = Program::None;
        pdf_obj* cidFont = nullptr;
        bool ok = mu::attempt([&](fz_context* ctx) {
            embeddedProgram(ctx, font, program, kind, &cidFont);
            if (!program)
                return;
            if (!cidFont) {
                auto& entry = simpleCodes[program];
                for (unsigned c : codes) {
                    entry.first.insert(c);
                    namesForCode(ctx, font, c, entry.second);
                }
                return;
            }
            if (kind != Program::TrueType) { // a CFF descendant: its ids are the codes
                pdf_obj* info = pdf_dict_get(ctx, cidFont, PDF_NAME(CIDSystemInfo));
                SystemInfo& si = systemInfo[program];
                if (pdf_is_string(ctx, pdf_dict_get(ctx, info, PDF_NAME(Registry))))
                    si.registry = pdf_to_str_buf(ctx, pdf_dict_get(ctx, info, PDF_NAME(Registry)));
                if (pdf_is_string(ctx, pdf_dict_get(ctx, info, PDF_NAME(Ordering))))
                    si.ordering = pdf_to_str_buf(ctx, pdf_dict_get(ctx, info, PDF_NAME(Ordering)));
                si.supplement = pdf_dict_get_int(ctx, info, PDF_NAME(Supplement));
                return;
            }
            pdf_obj* map = pdf_dict_get(ctx, cidFont, PDF_NAME(CIDToGIDMap));
            if (pdf_is_stream(ctx, map)) {
                identity = false;
                fz_buffer* b = pdf_load_stream(ctx, map);
                unsigned char* data = nullptr;
                const size_t len = fz_buffer_storage(ctx, b, &data);
                cidToGid.resize(len / 2);
                for (size_t i = 0; i + 1 < len; i += 2)
                    cidToGid[i / 2] = unsigned(data[i]) << 8 | data[i + 1];
                fz_drop_buffer(ctx, b);
            } else if (map && !pdf_name_eq(ctx, map, PDF_NAME(Identity))) {
                allGlyphs.insert(program);
            }
        });
        if (!ok) {
            if (program)
                allGlyphs.insert(program);
            continue;
        }
        if (!program || !cidFont)
            continue;
        auto& g = glyphs[program];
        for (unsigned cid : codes)
            if (identity)
                g.insert(cid);
            else if (cid < cidToGid.size())
                g.insert(cidToGid[cid]);
    }

    std::map<int, int> replaced;    // program -> new program
    std::map<int, QByteArray> tags; // program -> subset tag given
    for (const auto& [num, known] : programs) {
        if (untouched.count(num))
            continue;
        const bool cut = !known.alreadySubset && !allGlyphs.count(num) && (glyphs.count(num) || simpleCodes.count(num));
        if (known.kind == Program::Cff && !cut)
            continue; // CFF programs lose nothing but glyphs
        const std::optional<Stored> stored = readProgram(doc, num);
        if (!stored)
            continue;
        std::optional<std::set<unsigned>> keep;
        if (cut) {
            std::set<unsigned> k = glyphs[num];
            if (const auto it = simpleCodes.find(num); it != simpleCodes.end()) {
                std::set<unsigned> reached;
                if (known.kind == Program::TrueType) {
                    std::set<unsigned> unicodes;
                    for (const QByteArray& n : it->second.second)
                        if (const int u = fz_unicode_from_glyph_name(n.constData()); u > 0)
                            unicodes.insert(unsigned(u));
                    reached = trueTypeGlyphsFor(stored->decoded, it->second.first, it->second.second, unicodes);
                } else {
                    reached = cffGlyphsFor(stored->decoded, it->second.first, it->second.second);
                }
                k.insert(reached.begin(), reached.end());
            }
            keep = std::move(k);
        }
        std::optional<QByteArray> sub;
        QByteArray packed;
        pdf_obj* cffSubtype = known.subtype;
        if (known.kind == Program::Cff) {
            // Drawn by CID fonts only: a CID-keyed program of the glyphs
            // shown; else the glyphs nobody shows emptied.
            if (!simpleCodes.count(num) && systemInfo.count(num)) {
                const SystemInfo& si = systemInfo[num];
                sub = cffToCid(stored->decoded, *keep, si.registry, si.ordering, si.supplement);
                if (sub) {
                    packed = deflate(*sub, 9);
                    if (packed.isEmpty() || packed.size() >= stored->cost ||
                        !sameCidGlyphs(stored->decoded, *sub, *keep))
                        sub.reset();
                    else
                        cffSubtype = PDF_NAME(CIDFontType0C);
                }
            }
            if (!sub) {
                sub = subsetCff(stored->decoded, *keep);
                if (sub) {
                    packed = deflate(*sub, 9);
                    if (packed.isEmpty() || packed.size() >= stored->cost ||
                        !compareGlyphs(stored->decoded, *sub, 0, &*keep).same())
                        sub.reset();
                }
            }
        } else {
            // Character maps rebuilt for the glyphs kept where every map
            // survives that, else copied whole.
            for (const bool rebuildMaps : {true, false}) {
                if (rebuildMaps && !keep)
                    continue;
                sub = subsetTrueType(stored->decoded, keep,
                                     rebuildMaps ? std::optional(charactersOf(stored->decoded, *keep)) : std::nullopt);
                if (!sub)
                    continue;
                packed = deflate(*sub, 9);
                if (!packed.isEmpty() && packed.size() < stored->cost &&
                    sameTrueTypeGlyphs(stored->decoded, *sub, keep))
                    break;
                sub.reset();
            }
        }
        if (!sub)
            continue;
        const int added = known.kind == Program::Cff
                              ? addStream(doc, packed, {{PDF_NAME(Subtype), cffSubtype}})
                              : addStream(doc, packed, {}, {{PDF_NAME(Length1), int(sub->size())}});
        if (!added)
            continue;
        replaced.emplace(num, added);
        if (keep)
            tags.emplace(num, subsetTag(*keep, num));
    }
    if (replaced.empty())
        return;

    // The descriptors take the new programs; fonts cut down get the tag
    // that marks a subset, in every name they go by.
    const auto tagged = [](fz_context* ctx, pdf_obj* name, const QByteArray& tag) {
        return pdf_new_name(ctx, (tag + '+' + pdf_to_name(ctx, name)).constData());
    };
    std::map<int, QByteArray> newTags; // new program -> tag
    forEachDescriptor(doc, [&](fz_context* ctx, pdf_obj* fd) {
        for (pdf_obj* key : {PDF_NAME(FontFile2), PDF_NAME(FontFile3)}) {
            pdf_obj* file = pdf_dict_get(ctx, fd, key);
            if (!pdf_is_indirect(ctx, file))
                continue;
            const int num = pdf_to_num(ctx, file);
            const auto it = replaced.find(num);
            if (it == replaced.end())
                continue;
            pdf_dict_put_drop(ctx, fd, key, pdf_new_indirect(ctx, doc, it->second, 0));
            const auto tag = tags.find(num);
            pdf_obj* name = pdf_dict_get(ctx, fd, PDF_NAME(FontName));
            if (tag != tags.end() && pdf_is_name(ctx, name) && !hasSubsetTag(pdf_to_name(ctx, name)))
                pdf_dict_put_drop(ctx, fd, PDF_NAME(FontName), tagged(ctx, name, tag->second));
            if (tag != tags.end())
                newTags[it->second] = tag->second;
        }
    });
    if (newTags.empty())
        return;
    forEachObject(doc, [&](fz_context* ctx, int, pdf_obj* ref) {
        int program = 0;
        Program kind;
        pdf_obj* cidFont = nullptr;
        if (pdf_is_dict(ctx, ref) && pdf_name_eq(ctx, pdf_dict_get(ctx, ref, PDF_NAME(Type)), PDF_NAME(Font)) &&
            embeddedProgram(ctx, ref, program, kind, &cidFont) && program && newTags.count(program))
            for (pdf_obj* holder : {ref, cidFont}) {
                pdf_obj* base = pdf_dict_get(ctx, holder, PDF_NAME(BaseFont));
                if (holder && pdf_is_name(ctx, base) && !hasSubsetTag(pdf_to_name(ctx, base)))
                    pdf_dict_put_drop(ctx, holder, PDF_NAME(BaseFont), tagged(ctx, base, newTags[program]));
            }
    });
}

class FontFilter : public DocumentFilter {
public:
    bool run(pdf_document* doc) override
    {
        convertType1(doc);
        subsetFonts(doc);
        return true;
    }
};

} // namespace

std::shared_ptr<PdfWriteFilter> fontFilter() { return std::make_shared<FontFilter>(); }

} // namespace PDFOps::compression

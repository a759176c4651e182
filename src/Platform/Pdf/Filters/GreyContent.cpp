// The grey pass over content: colours set in content streams become grey
// tones (by a content processor that sits in front of MuPDF's content
// writer), and shadings become DeviceGray shadings of their colours' grey.
#include "GreyContent.h"

#include "Platform/Pdf/MuPdf.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

namespace PDFOps::compression {

namespace {

// Luminance weights (ITU-R BT.601).
float lumaOf(float r, float g, float b) { return std::clamp(0.299f * r + 0.587f * g + 0.114f * b, 0.f, 1.f); }

// Ink subtracts from white: the c, m and y weights add up to 1 and k counts in full. Pure red (0,
// 1, 1, 0) gives 1 - 0.7 = 0.3, close to the 0.299 that lumaOf gives RGB red. Heavy mixes such as
// (0.5, 0.5, 0.5, 0.7) would fall to -0.2, so the result is clamped to 0.
float greyOfCmyk(float c, float m, float y, float k)
{
    return std::clamp(1.f - (0.3f * c + 0.59f * m + 0.11f * y + k), 0.f, 1.f);
}

// How many nested q levels have their colour state saved. Deeper levels are still counted in
// depth, so that each later Q finds the slot of its own q.
constexpr int kDepth = 128;

// One side (fill or stroke) of the colour state.
struct Side {
    fz_colorspace* current; // the source's colour space (kept); nullptr: a pattern space
    // May be true while current is set: current is then the space in which the components given
    // with an uncoloured pattern are read. Without a space (nullptr) such components have no known
    // colour and go through as they are.
    bool currentIsPattern;
    fz_colorspace* pending; // set by cs/CS and not yet written out (kept)
    // Copied because the name is written only when a later operator shows that the space serves a
    // pattern; keepPendingSpace needs it then.
    char pendingName[256];
    bool hasPending;
    // Spares a second cs/CS when several uncoloured patterns follow each other. setCurrent clears
    // it, so whoever wants it true sets it after that call.
    bool greyPattern; // the space written out is the grey pattern space
};

// The colour state describes the source content, not the output: after "1 0 0 rg" the fill's
// current space is RGB although a grey was written, because a later sc still gives its values in
// RGB. newGreyProcessor fills in only the pointers and operators and relies on the rest starting
// at zero: no spaces, nothing pending, depth 0.
struct GreyProcessor {
    pdf_processor super;
    // Owned: gr_drop releases it together with this processor. Its operator slots may be empty, so
    // each is tested before it is called.
    pdf_processor* chain;
    pdf_document* doc;
    pdf_obj* resources; // of the content being rewritten (not kept)
    Side fill, stroke;
    // Open q operators, which may exceed kDepth. The saved arrays hold live entries only below
    // min(depth, kDepth); whatever lies above is stale and must not be dropped again.
    int depth;
    fz_colorspace* savedFill[kDepth];
    fz_colorspace* savedStroke[kDepth];
    bool savedFillPattern[kDepth];
    bool savedStrokePattern[kDepth];
    bool savedFillGreyPattern[kDepth];
    bool savedStrokeGreyPattern[kDepth];
    char greyPatternName[32]; // its resource name, once made
};

// The cast holds only while super is the first member of GreyProcessor, so that both pointers have
// the same address.
GreyProcessor* self(pdf_processor* proc) { return reinterpret_cast<GreyProcessor*>(proc); }

// The luminance of a CIE L*a*b* colour (D65 white) shown in sRGB, out of
// gamut colours clipped as a display clips them.
float labGrey(const float* lab)
{
    // The inverse of the CIE curve: a cube above 6/29 and a straight line below it, which meet at
    // that point.
    auto finv = [](float t) { return t > 6.f / 29 ? t * t * t : 3 * (6.f / 29) * (6.f / 29) * (t - 4.f / 29); };
    // A neutral colour shows the path: L 50 gives fy = 66 / 116 = 0.569, y = 0.184, three linear
    // channels of about 0.184, and 0.466 once encoded for sRGB, which is then also the grey.
    const float fy = (std::clamp(lab[0], 0.f, 100.f) + 16) / 116;
    const float x = 0.9505f * finv(fy + lab[1] / 500), y = finv(fy), z = 1.089f * finv(fy - lab[2] / 200);
    const float linear[3] = {3.2406f * x - 1.5372f * y - 0.4986f * z, -0.9689f * x + 1.8758f * y + 0.0415f * z,
                             0.0557f * x - 0.2040f * y + 1.0570f * z};
    float rgb[3];
    for (int i = 0; i < 3; ++i) {
        const float c = std::clamp(linear[i], 0.f, 1.f);
        // The luminance weights are applied to gamma-encoded values, as they are for device RGB,
        // so the channels are encoded before lumaOf sees them. A Lab colour and the RGB colour it
        // displays as then get about the same grey.
        rgb[i] = c <= 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
    }
    return lumaOf(rgb[0], rgb[1], rgb[2]);
}

// The grey of a colour given in `cs`. Throws through MuPDF.
float greyOf(fz_context* ctx, fz_colorspace* cs, int n, const float* v)
{
    // No colour space means black, not an error.
    if (!cs)
        return 0;
    // Tested before the type switch so that Lab goes through labGrey and not through MuPDF's
    // conversion at the end. With fewer than three components it falls through to that conversion,
    // which pads the missing ones.
    if (fz_colorspace_is_lab(ctx, cs) && n >= 3)
        return labGrey(v);
    // Only the device spaces take the plain weights. A calibrated or ICC space of the same type
    // leaves the switch by break and is first converted to device RGB, since its numbers do not
    // stand for device colours.
    switch (fz_colorspace_type(ctx, cs)) {
    case FZ_COLORSPACE_GRAY: return n > 0 ? std::clamp(v[0], 0.f, 1.f) : 0.f;
    case FZ_COLORSPACE_RGB:
        if (n >= 3 && fz_colorspace_is_device(ctx, cs))
            return lumaOf(v[0], v[1], v[2]);
        break;
    case FZ_COLORSPACE_CMYK:
        if (n >= 4 && fz_colorspace_is_device(ctx, cs))
            return greyOfCmyk(v[0], v[1], v[2], v[3]);
        break;
    default: break;
    }
    // The conversion reads as many components as the space has, whatever n says, so the values are
    // copied into a full-size array in which missing ones count as 0.
    float in[FZ_MAX_COLORS] = {0};
    for (int i = 0; i < n && i < FZ_MAX_COLORS; ++i)
        in[i] = v[i];
    float rgb[3] = {0, 0, 0};
    fz_convert_color(ctx, cs, in, fz_device_rgb(ctx), rgb, nullptr, fz_default_color_params);
    return lumaOf(rgb[0], rgb[1], rgb[2]);
}

// The colour a newly chosen colour space starts with.
float initialGrey(fz_context* ctx, fz_colorspace* cs)
{
    // Zero is the starting value in PDF for most spaces, with the exceptions below. For RGB that
    // is black.
    float v[FZ_MAX_COLORS] = {0};
    const int n = std::min(fz_colorspace_n(ctx, cs), int(FZ_MAX_COLORS));
    const enum fz_colorspace_type type = fz_colorspace_type(ctx, cs);
    // CMYK starts as 0 0 0 1, which greyOfCmyk turns into 0 (black); all zeros would be white
    // paper. Separation spaces start at full tint, so their first grey is that of the solid ink
    // and need not be black.
    if (type == FZ_COLORSPACE_CMYK)
        v[3] = 1;
    else if (type == FZ_COLORSPACE_SEPARATION)
        for (int i = 0; i < n; ++i)
            v[i] = 1;
    return greyOf(ctx, cs, n, v);
}

void setCurrent(fz_context* ctx, Side& side, fz_colorspace* cs, bool pattern)
{
    // Cleared on each change of space. gr_op_Q and patternColor depend on this order: they call
    // setCurrent first and set greyPattern afterwards.
    side.greyPattern = false;
    fz_colorspace* old = side.current;
    // The new space is kept before the old one is dropped, so passing the space the side already
    // holds cannot free it in between. The side takes a reference of its own; the caller's stays
    // with the caller.
    side.current = cs ? fz_keep_colorspace(ctx, cs) : nullptr;
    side.currentIsPattern = pattern;
    fz_drop_colorspace(ctx, old);
}

void clearPending(fz_context* ctx, Side& side)
{
    // Drops only the pending reference. Callers that go on using the space hand it to setCurrent
    // first, which takes its own. pendingName is left as it is, since it means nothing while
    // hasPending is false.
    fz_drop_colorspace(ctx, side.pending);
    side.pending = nullptr;
    side.hasPending = false;
}

// A colour space chosen by cs/CS is written out as DeviceGray once it is
// known not to be used for a pattern; anything but a colour value after it
// settles it with its initial colour.
void settle(fz_context* ctx, GreyProcessor* g, bool stroke)
{
    Side& side = stroke ? g->stroke : g->fill;
    if (!side.hasPending)
        return;
    fz_colorspace* cs = side.pending;
    // Worked out before any state changes, because the conversion may throw.
    float grey = initialGrey(ctx, cs);
    setCurrent(ctx, side, cs, false);
    clearPending(ctx, side);
    // The colour is written along with the space because DeviceGray itself starts at black, while
    // the source space may start lighter: a Separation ink at full tint may come out as a mid
    // grey.
    if (stroke) {
        if (g->chain->op_CS)
            g->chain->op_CS(ctx, g->chain, "DeviceGray", fz_device_gray(ctx));
        if (g->chain->op_SC_color)
            g->chain->op_SC_color(ctx, g->chain, 1, &grey);
    } else {
        if (g->chain->op_cs)
            g->chain->op_cs(ctx, g->chain, "DeviceGray", fz_device_gray(ctx));
        if (g->chain->op_sc_color)
            g->chain->op_sc_color(ctx, g->chain, 1, &grey);
    }
}

// Both sides are settled because the operator that follows may paint with either, and q must save
// a state in which nothing is pending.
void flush(fz_context* ctx, GreyProcessor* g)
{
    settle(ctx, g, false);
    settle(ctx, g, true);
}

// The pending colour space turns out to be a pattern space after all: it is
// written out as it was.
void keepPendingSpace(fz_context* ctx, GreyProcessor* g, bool stroke)
{
    Side& side = stroke ? g->stroke : g->fill;
    if (!side.hasPending)
        return;
    if (stroke) {
        if (g->chain->op_CS)
            g->chain->op_CS(ctx, g->chain, side.pendingName, side.pending);
    } else if (g->chain->op_cs) {
        g->chain->op_cs(ctx, g->chain, side.pendingName, side.pending);
    }
    // From here on the side counts as a pattern space with this space as its base, which
    // patternColor uses for further patterns without another cs/CS.
    setCurrent(ctx, side, side.pending, true);
    clearPending(ctx, side);
}

// The operators the grey pass leaves as they are: a colour space still
// pending is written out first (anything but a colour value settles it),
// then the operator goes on to the next processor unchanged.
template <auto Op, class Fn = std::remove_reference_t<decltype(std::declval<pdf_processor&>().*Op)>>
struct Forward;

// Splits the type of the operator slot into its arguments, so that op gets exactly the signature
// of the slot it is stored in. Op is fixed at compile time, and one small function is made for
// each operator without any table to look up.
template <auto Op, class... Args>
struct Forward<Op, void (*)(fz_context*, pdf_processor*, Args...)> {
    static void op(fz_context* ctx, pdf_processor* proc, Args... args)
    {
        GreyProcessor* g = self(proc);
        flush(ctx, g);
        // An operator the next processor does not implement ends here; the pending space has been
        // written out by then all the same.
        if (auto next = g->chain->*Op)
            next(ctx, g->chain, args...);
    }
};

template <auto... Ops>
void forwardUnchanged(pdf_processor& p)
{
    ((p.*Ops = Forward<Ops>::op), ...);
}

// An inline picture in grey, stored as zlib data or raw (whichever is
// smaller); nullptr when it is grey already or keeps transparency (a
// colour key) that grey samples could not carry. Throws through MuPDF.
fz_image* greyInlineImage(fz_context* ctx, fz_image* image)
{
    // A stencil mask has no colours of its own: it is painted with the current fill colour, which
    // is turned grey where it is set.
    if (!image || image->imagemask || !image->colorspace || fz_colorspace_is_gray(ctx, image->colorspace))
        return nullptr;
    fz_pixmap* pix = fz_get_pixmap_from_image(ctx, image, nullptr, nullptr, nullptr, nullptr);
    fz_pixmap* grey = nullptr;
    fz_buffer* raw = nullptr;
    fz_image* out = nullptr;
    fz_var(grey);
    fz_var(raw);
    fz_try(ctx)
    {
        // An alpha channel here comes from transparency that one grey component could not express,
        // so out stays nullptr and the caller passes the original picture on.
        if (!fz_pixmap_alpha(ctx, pix)) {
            grey = fz_convert_pixmap(ctx, pix, fz_device_gray(ctx), nullptr, nullptr, fz_default_color_params, 0);
            const int w = fz_pixmap_width(ctx, grey), h = fz_pixmap_height(ctx, grey);
            const int stride = fz_pixmap_stride(ctx, grey);
            const unsigned char* samples = fz_pixmap_samples(ctx, grey);
            // Rows are copied one by one, w bytes each, because the pixmap's stride may be wider
            // than a row and the image data must have no gaps.
            raw = fz_new_buffer(ctx, size_t(w) * size_t(h));
            for (int y = 0; y < h; ++y)
                fz_append_data(ctx, raw, samples + size_t(y) * size_t(stride), size_t(w));
            unsigned char* rawData = nullptr;
            const size_t rawSize = fz_buffer_storage(ctx, raw, &rawData);
            size_t packedSize = 0;
            unsigned char* packed = fz_new_deflated_data(ctx, &packedSize, rawData, rawSize, FZ_DEFLATE_BEST);
            fz_compressed_buffer* cbuf = fz_malloc_struct(ctx, fz_compressed_buffer);
            // Tiny or noisy pictures can grow when deflated, since zlib adds its own header and
            // checksum. The raw samples are used then.
            if (packedSize < rawSize) {
                cbuf->params.type = FZ_IMAGE_FLATE;
                cbuf->params.u.flate.columns = w;
                cbuf->params.u.flate.colors = 1;
                cbuf->params.u.flate.predictor = 1;
                cbuf->params.u.flate.bpc = 8;
                // The new buffer takes over packed, so only the other branch frees it.
                cbuf->buffer = fz_new_buffer_from_data(ctx, packed, packedSize);
            } else {
                fz_free(ctx, packed);
                cbuf->params.type = FZ_IMAGE_RAW;
                // The picture needs a reference of its own, because the one in raw is dropped at
                // the end whichever branch ran.
                cbuf->buffer = fz_keep_buffer(ctx, raw);
            }
            // Takes over cbuf. Size, resolution and interpolation are those of the source picture,
            // so only the samples and the colour space differ.
            out = fz_new_image_from_compressed_buffer(ctx, w, h, 8, fz_device_gray(ctx), image->xres, image->yres,
                                                      image->interpolate, 0, nullptr, nullptr, cbuf, nullptr);
        }
    }
    fz_always(ctx)
    {
        fz_drop_buffer(ctx, raw);
        fz_drop_pixmap(ctx, grey);
        fz_drop_pixmap(ctx, pix);
    }
    fz_catch(ctx) { fz_rethrow(ctx); }
    return out;
}

void gr_op_BI(fz_context* ctx, pdf_processor* proc, fz_image* image, const char* colorspace_name)
{
    GreyProcessor* g = self(proc);
    flush(ctx, g);
    if (!g->chain->op_BI)
        return;
    fz_image* grey = greyInlineImage(ctx, image);
    // nullptr means that the picture is to stay as it was, not that it failed; failures arrive as
    // MuPDF errors instead.
    if (!grey) {
        g->chain->op_BI(ctx, g->chain, image, colorspace_name);
        return;
    }
    fz_try(ctx) { g->chain->op_BI(ctx, g->chain, grey, "DeviceGray"); }
    fz_always(ctx) { fz_drop_image(ctx, grey); }
    fz_catch(ctx) { fz_rethrow(ctx); }
}

void chooseSpace(fz_context* ctx, GreyProcessor* g, bool stroke, const char* name, fz_colorspace* cs)
{
    Side& side = stroke ? g->stroke : g->fill;
    // The other side is written first, so that in "/A cs /B CS" the output keeps the order of the
    // source. A space still pending on this side is simply forgotten below: the new choice
    // replaces it before anything could use it.
    settle(ctx, g, !stroke);
    clearPending(ctx, side);
    if (!cs || !std::strcmp(name, "Pattern") || fz_colorspace_is_gray(ctx, cs)) {
        // Patterns and grey spaces are written as they are.
        if (stroke) {
            if (g->chain->op_CS)
                g->chain->op_CS(ctx, g->chain, name, cs);
        } else if (g->chain->op_cs) {
            g->chain->op_cs(ctx, g->chain, name, cs);
        }
        setCurrent(ctx, side, cs, !cs || !std::strcmp(name, "Pattern"));
        return;
    }
    // Whether a named space is a pattern space shows only in the operator that follows, so nothing
    // is written yet. With CS0 a device RGB space, "/CS0 cs 1 0 0 sc" comes out as DeviceGray with
    // 0.299, while "/CS0 cs /P1 scn" writes CS0 under its own name first.
    side.pending = fz_keep_colorspace(ctx, cs);
    side.hasPending = true;
    std::strncpy(side.pendingName, name, sizeof side.pendingName - 1);
    side.pendingName[sizeof side.pendingName - 1] = 0;
}

void gr_op_CS(fz_context* ctx, pdf_processor* proc, const char* name, fz_colorspace* cs)
{
    chooseSpace(ctx, self(proc), true, name, cs);
}

void gr_op_cs(fz_context* ctx, pdf_processor* proc, const char* name, fz_colorspace* cs)
{
    chooseSpace(ctx, self(proc), false, name, cs);
}

void setColor(fz_context* ctx, GreyProcessor* g, bool stroke, int n, float* color)
{
    Side& side = stroke ? g->stroke : g->fill;
    settle(ctx, g, !stroke);
    // The first value after cs/CS: the space is now known to be for plain colours. Unlike settle,
    // this writes no initial colour, because the real one follows at once. The source space
    // becomes current so that later values are still read in it.
    if (side.hasPending) {
        setCurrent(ctx, side, side.pending, false);
        clearPending(ctx, side);
        if (stroke) {
            if (g->chain->op_CS)
                g->chain->op_CS(ctx, g->chain, "DeviceGray", fz_device_gray(ctx));
        } else if (g->chain->op_cs) {
            g->chain->op_cs(ctx, g->chain, "DeviceGray", fz_device_gray(ctx));
        }
    }
    auto op = stroke ? g->chain->op_SC_color : g->chain->op_sc_color;
    if (!op)
        return;
    // Grey values need no change, and without a known space there is nothing to convert from. Such
    // values go on with their own component count.
    if (side.currentIsPattern || !side.current || fz_colorspace_is_gray(ctx, side.current)) {
        op(ctx, g->chain, n, color);
        return;
    }
    // The output is already in DeviceGray here, set either by cs/CS above or by an earlier device
    // colour, so one component is enough: 0 1 0 in device RGB becomes 0.587.
    float grey = greyOf(ctx, side.current, n, color);
    op(ctx, g->chain, 1, &grey);
}

void gr_op_SC_color(fz_context* ctx, pdf_processor* proc, int n, float* color)
{
    setColor(ctx, self(proc), true, n, color);
}

void gr_op_sc_color(fz_context* ctx, pdf_processor* proc, int n, float* color)
{
    setColor(ctx, self(proc), false, n, color);
}

// The name of a colour space [/Pattern /DeviceGray] in the resources of
// the content being rewritten, added when missing; nullptr when there are
// no resources to add it to. Throws through MuPDF.
const char* greyPatternSpace(fz_context* ctx, GreyProcessor* g)
{
    // One processor rewrites the content of one resource dictionary, so a name found once holds
    // for its whole life.
    if (g->greyPatternName[0])
        return g->greyPatternName;
    if (!pdf_is_dict(ctx, g->resources))
        return nullptr;
    pdf_obj* spaces = pdf_dict_get(ctx, g->resources, PDF_NAME(ColorSpace));
    if (!pdf_is_dict(ctx, spaces))
        spaces = pdf_dict_put_dict(ctx, g->resources, PDF_NAME(ColorSpace), 1);
    // Looks for a name that is free or already means the same space. Content that shares the
    // dictionary thus reuses one entry, and a resource of the document that happens to have the
    // name is not overwritten but passed over for the next number. After 99 names the caller falls
    // back to the original space.
    for (int i = 1; i < 100; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, i == 1 ? "KivoraGreyPattern" : "KivoraGreyPattern%d", i);
        pdf_obj* existing = pdf_dict_gets(ctx, spaces, name);
        const bool ours = pdf_array_len(ctx, existing) == 2 &&
                          pdf_name_eq(ctx, pdf_array_get(ctx, existing, 0), PDF_NAME(Pattern)) &&
                          pdf_name_eq(ctx, pdf_array_get(ctx, existing, 1), PDF_NAME(DeviceGray));
        if (existing && !ours)
            continue;
        if (!existing) {
            pdf_obj* arr = pdf_new_array(ctx, g->doc, 2);
            fz_try(ctx)
            {
                pdf_array_push(ctx, arr, PDF_NAME(Pattern));
                pdf_array_push(ctx, arr, PDF_NAME(DeviceGray));
                pdf_dict_puts(ctx, spaces, name, arr);
            }
            fz_always(ctx) { pdf_drop_obj(ctx, arr); }
            fz_catch(ctx) { fz_rethrow(ctx); }
        }
        // The longest name tried has 17 letters and two digits, which fits the 32 bytes together
        // with its end.
        std::strcpy(g->greyPatternName, name);
        return g->greyPatternName;
    }
    return nullptr;
}

// A pattern as a colour. An uncoloured tiling pattern takes its colour from
// the components given with it, in the pattern space's base colour space:
// the pattern is shown through a grey pattern space instead, with the grey
// of that colour.
void patternColor(fz_context* ctx, GreyProcessor* g, bool stroke, const char* name, pdf_pattern* pat, int n,
                  float* color)
{
    Side& side = stroke ? g->stroke : g->fill;
    settle(ctx, g, !stroke);
    auto op = stroke ? g->chain->op_SC_pattern : g->chain->op_sc_pattern;
    // A pending space has not become current yet but is the newer choice, so it comes first. A
    // current space counts only if it was chosen for patterns: after a plain colour space the
    // components have no base to be read in.
    fz_colorspace* base = side.hasPending ? side.pending : side.currentIsPattern ? side.current : nullptr;
    // Only a pattern drawn as a mask takes its colour from outside. A coloured pattern brings its
    // own colours, which are rewritten in its own stream, and a grey base needs no change.
    const bool uncoloured = pat && pat->ismask && n > 0 && base && !fz_colorspace_is_gray(ctx, base);
    const char* greyName = uncoloured && (side.greyPattern || side.hasPending || side.currentIsPattern)
                               ? greyPatternSpace(ctx, g)
                               : nullptr;
    // Nothing to convert, or nowhere to add the grey pattern space: the original space is written
    // if it is still pending, and the pattern follows with its components untouched.
    if (!greyName) {
        keepPendingSpace(ctx, g, stroke);
        if (op)
            op(ctx, g->chain, name, pat, n, color);
        return;
    }
    const float grey = greyOf(ctx, base, n, color);
    // The space is written only for the first such pattern on this side. Those that follow differ
    // just in name and grey, until another choice of space or a Q clears the flag.
    if (!side.greyPattern) {
        auto space = stroke ? g->chain->op_CS : g->chain->op_cs;
        if (space)
            space(ctx, g->chain, greyName, nullptr);
        if (side.hasPending) {
            // The source's base space is remembered although the grey one was written, since the
            // next pattern still gives its components in the source's space. This clears
            // greyPattern, which is why the flag is set only after this block.
            setCurrent(ctx, side, side.pending, true);
            clearPending(ctx, side);
        }
        side.greyPattern = true;
    }
    float value = grey;
    if (op)
        op(ctx, g->chain, name, pat, 1, &value);
}

void gr_op_SC_pattern(fz_context* ctx, pdf_processor* proc, const char* name, pdf_pattern* pat, int n, float* color)
{
    patternColor(ctx, self(proc), true, name, pat, n, color);
}

void gr_op_sc_pattern(fz_context* ctx, pdf_processor* proc, const char* name, pdf_pattern* pat, int n, float* color)
{
    patternColor(ctx, self(proc), false, name, pat, n, color);
}

void gr_op_SC_shade(fz_context* ctx, pdf_processor* proc, const char* name, fz_shade* shade)
{
    GreyProcessor* g = self(proc);
    settle(ctx, g, false);
    // A shading is shown through a pattern space, so a space pending on this side is written under
    // its own name and not as DeviceGray. Its colours are not touched here: greyShading changes
    // them in the document's objects.
    keepPendingSpace(ctx, g, true);
    if (g->chain->op_SC_shade)
        g->chain->op_SC_shade(ctx, g->chain, name, shade);
}

void gr_op_sc_shade(fz_context* ctx, pdf_processor* proc, const char* name, fz_shade* shade)
{
    GreyProcessor* g = self(proc);
    settle(ctx, g, true);
    keepPendingSpace(ctx, g, false);
    if (g->chain->op_sc_shade)
        g->chain->op_sc_shade(ctx, g->chain, name, shade);
}

// Device colours: written as DeviceGray values.
void deviceColor(fz_context* ctx, GreyProcessor* g, bool stroke, float grey, fz_colorspace* source)
{
    Side& side = stroke ? g->stroke : g->fill;
    settle(ctx, g, !stroke);
    // These operators set space and colour in one go, so a space pending on this side can never
    // show and is dropped unwritten. The other side is settled first because its choice still
    // counts.
    clearPending(ctx, side);
    // The space remembered is the one the source switched to: after "1 0 0 rg" a following "0 0 1
    // sc" is an RGB colour and must become 0.114, not pass as three grey components.
    setCurrent(ctx, side, source, false);
    auto op = stroke ? g->chain->op_G : g->chain->op_g;
    if (op)
        op(ctx, g->chain, grey);
}

void gr_op_G(fz_context* ctx, pdf_processor* proc, float v)
{
    deviceColor(ctx, self(proc), true, v, fz_device_gray(ctx));
}
void gr_op_g(fz_context* ctx, pdf_processor* proc, float v)
{
    deviceColor(ctx, self(proc), false, v, fz_device_gray(ctx));
}
void gr_op_RG(fz_context* ctx, pdf_processor* proc, float r, float g, float b)
{
    deviceColor(ctx, self(proc), true, lumaOf(r, g, b), fz_device_rgb(ctx));
}
void gr_op_rg(fz_context* ctx, pdf_processor* proc, float r, float g, float b)
{
    deviceColor(ctx, self(proc), false, lumaOf(r, g, b), fz_device_rgb(ctx));
}
void gr_op_K(fz_context* ctx, pdf_processor* proc, float c, float m, float y, float k)
{
    deviceColor(ctx, self(proc), true, greyOfCmyk(c, m, y, k), fz_device_cmyk(ctx));
}
void gr_op_k(fz_context* ctx, pdf_processor* proc, float c, float m, float y, float k)
{
    deviceColor(ctx, self(proc), false, greyOfCmyk(c, m, y, k), fz_device_cmyk(ctx));
}

void gr_op_q(fz_context* ctx, pdf_processor* proc)
{
    GreyProcessor* g = self(proc);
    // Written out before the state is saved, so a saved level never has a pending space and Q has
    // none to bring back.
    flush(ctx, g);
    if (g->depth < kDepth) {
        // Each slot holds its own reference, which outlives changes of colour inside the q and is
        // released by the matching Q, or by gr_drop if that Q never comes.
        g->savedFill[g->depth] = g->fill.current ? fz_keep_colorspace(ctx, g->fill.current) : nullptr;
        g->savedStroke[g->depth] = g->stroke.current ? fz_keep_colorspace(ctx, g->stroke.current) : nullptr;
        g->savedFillPattern[g->depth] = g->fill.currentIsPattern;
        g->savedStrokePattern[g->depth] = g->stroke.currentIsPattern;
        g->savedFillGreyPattern[g->depth] = g->fill.greyPattern;
        g->savedStrokeGreyPattern[g->depth] = g->stroke.greyPattern;
    }
    ++g->depth;
    if (g->chain->op_q)
        g->chain->op_q(ctx, g->chain);
}

void gr_op_Q(fz_context* ctx, pdf_processor* proc)
{
    GreyProcessor* g = self(proc);
    flush(ctx, g);
    // A Q without a q leaves the colour state alone, but is still passed on below.
    if (g->depth > 0) {
        --g->depth;
        if (g->depth < kDepth) {
            // setCurrent takes new references and resets greyPattern. The saved flags are
            // therefore copied back after it, and the slots' own references dropped last.
            setCurrent(ctx, g->fill, g->savedFill[g->depth], g->savedFillPattern[g->depth]);
            setCurrent(ctx, g->stroke, g->savedStroke[g->depth], g->savedStrokePattern[g->depth]);
            g->fill.greyPattern = g->savedFillGreyPattern[g->depth];
            g->stroke.greyPattern = g->savedStrokeGreyPattern[g->depth];
            fz_drop_colorspace(ctx, g->savedFill[g->depth]);
            fz_drop_colorspace(ctx, g->savedStroke[g->depth]);
        }
    }
    if (g->chain->op_Q)
        g->chain->op_Q(ctx, g->chain);
}

void gr_close(fz_context* ctx, pdf_processor* proc)
{
    GreyProcessor* g = self(proc);
    pdf_close_processor(ctx, g->chain);
}

void gr_drop(fz_context* ctx, pdf_processor* proc)
{
    GreyProcessor* g = self(proc);
    // Content may end with q operators still open. Only slots below the depth own references, and
    // levels beyond kDepth were counted without being saved.
    for (int i = 0; i < std::min(g->depth, kDepth); ++i) {
        fz_drop_colorspace(ctx, g->savedFill[i]);
        fz_drop_colorspace(ctx, g->savedStroke[i]);
    }
    fz_drop_colorspace(ctx, g->fill.current);
    fz_drop_colorspace(ctx, g->stroke.current);
    fz_drop_colorspace(ctx, g->fill.pending);
    fz_drop_colorspace(ctx, g->stroke.pending);
    pdf_drop_processor(ctx, g->chain);
}

// Takes over `chain` (dropped with the new processor). Throws through MuPDF.
pdf_processor* newGreyProcessor(fz_context* ctx, pdf_processor* chain, pdf_document* doc, pdf_obj* resources)
{
    GreyProcessor* p = nullptr;
    fz_var(p);
    fz_try(ctx) { p = static_cast<GreyProcessor*>(pdf_new_processor(ctx, sizeof(GreyProcessor))); }
    // The chain was handed over with the call, and the caller keeps no pointer to it, so it has to
    // be dropped here when the new processor cannot be made.
    fz_catch(ctx)
    {
        pdf_drop_processor(ctx, chain);
        fz_rethrow(ctx);
    }
    p->chain = chain;
    p->doc = doc;
    p->resources = resources;
    p->super.close_processor = gr_close;
    p->super.drop_processor = gr_drop;
    // An operator slot left empty is skipped by MuPDF's interpreter, and the operator would vanish
    // from the rewritten content. Each operator must therefore be listed here or have a function
    // of its own below; one that newer MuPDF versions add belongs in one of the two places.
    forwardUnchanged<&pdf_processor::op_w, &pdf_processor::op_j, &pdf_processor::op_J, &pdf_processor::op_M,
                     &pdf_processor::op_d, &pdf_processor::op_ri, &pdf_processor::op_i, &pdf_processor::op_gs_begin,
                     &pdf_processor::op_gs_BM, &pdf_processor::op_gs_ca, &pdf_processor::op_gs_CA,
                     &pdf_processor::op_gs_SMask, &pdf_processor::op_gs_end, &pdf_processor::op_cm,
                     &pdf_processor::op_m, &pdf_processor::op_l, &pdf_processor::op_c, &pdf_processor::op_v,
                     &pdf_processor::op_y, &pdf_processor::op_h, &pdf_processor::op_re, &pdf_processor::op_S,
                     &pdf_processor::op_s, &pdf_processor::op_F, &pdf_processor::op_f, &pdf_processor::op_fstar,
                     &pdf_processor::op_B, &pdf_processor::op_Bstar, &pdf_processor::op_b, &pdf_processor::op_bstar,
                     &pdf_processor::op_n, &pdf_processor::op_W, &pdf_processor::op_Wstar, &pdf_processor::op_BT,
                     &pdf_processor::op_ET, &pdf_processor::op_Tc, &pdf_processor::op_Tw, &pdf_processor::op_Tz,
                     &pdf_processor::op_TL, &pdf_processor::op_Tf, &pdf_processor::op_Tr, &pdf_processor::op_Ts,
                     &pdf_processor::op_Td, &pdf_processor::op_TD, &pdf_processor::op_Tm, &pdf_processor::op_Tstar,
                     &pdf_processor::op_TJ, &pdf_processor::op_Tj, &pdf_processor::op_squote, &pdf_processor::op_dquote,
                     &pdf_processor::op_d0, &pdf_processor::op_d1, &pdf_processor::op_sh, &pdf_processor::op_Do_image,
                     &pdf_processor::op_Do_form, &pdf_processor::op_MP, &pdf_processor::op_DP, &pdf_processor::op_BMC,
                     &pdf_processor::op_BDC, &pdf_processor::op_EMC, &pdf_processor::op_BX, &pdf_processor::op_EX,
                     &pdf_processor::op_gs_OP, &pdf_processor::op_gs_op, &pdf_processor::op_gs_OPM,
                     &pdf_processor::op_gs_UseBlackPtComp, &pdf_processor::op_END>(p->super);
    p->super.op_q = gr_op_q;
    p->super.op_Q = gr_op_Q;
    p->super.op_CS = gr_op_CS;
    p->super.op_cs = gr_op_cs;
    p->super.op_SC_pattern = gr_op_SC_pattern;
    p->super.op_sc_pattern = gr_op_sc_pattern;
    p->super.op_SC_shade = gr_op_SC_shade;
    p->super.op_sc_shade = gr_op_sc_shade;
    p->super.op_SC_color = gr_op_SC_color;
    p->super.op_sc_color = gr_op_sc_color;
    p->super.op_G = gr_op_G;
    p->super.op_g = gr_op_g;
    p->super.op_RG = gr_op_RG;
    p->super.op_rg = gr_op_rg;
    p->super.op_K = gr_op_K;
    p->super.op_k = gr_op_k;
    p->super.op_BI = gr_op_BI;
    return &p->super;
}

// The content of a stream (or array of streams) rewritten in grey. Throws
// through MuPDF.
fz_buffer* greyContentOf(fz_context* ctx, pdf_document* doc, pdf_obj* res, pdf_obj* contents)
{
    fz_buffer* buf = fz_new_buffer(ctx, 1024);
    pdf_processor* proc = nullptr;
    fz_var(proc);
    fz_try(ctx)
    {
        // The new processor owns the buffer writer from this call on, so dropping proc is enough
        // to release both, whether or not the run succeeds.
        proc = newGreyProcessor(ctx, pdf_new_buffer_processor(ctx, buf, 0), doc, res);
        pdf_process_contents(ctx, proc, doc, res, contents, nullptr);
        // Closing lets the writer finish its output, so it has to come before buf is used. On an
        // error buf is thrown away, and the document never sees half-rewritten content.
        pdf_close_processor(ctx, proc);
    }
    fz_always(ctx) { pdf_drop_processor(ctx, proc); }
    fz_catch(ctx)
    {
        fz_drop_buffer(ctx, buf);
        fz_rethrow(ctx);
    }
    return buf;
}

void greyPage(fz_context* ctx, pdf_document* doc, int index)
{
    pdf_obj* page = pdf_lookup_page_obj(ctx, doc, index);
    pdf_obj* contents = pdf_dict_get(ctx, page, PDF_NAME(Contents));
    if (!contents)
        return;
    // Resources may come from a parent in the page tree. patternColor may add the grey pattern
    // space to that shared dictionary, which is harmless to other pages because it never replaces
    // an entry.
    pdf_obj* res = pdf_dict_get_inheritable(ctx, page, PDF_NAME(Resources));
    fz_buffer* buf = greyContentOf(ctx, doc, res, contents);
    fz_try(ctx)
    {
        // A single stream is replaced in place, and pages that share it find it grey already. An
        // array is replaced by one new stream holding all its parts, which leaves the old ones
        // unchanged for other pages that may list them.
        if (pdf_is_stream(ctx, contents))
            pdf_update_stream(ctx, doc, contents, buf, 0);
        else
            pdf_dict_put_drop(ctx, page, PDF_NAME(Contents), pdf_add_stream(ctx, doc, buf, nullptr, 0));
    }
    fz_always(ctx) { fz_drop_buffer(ctx, buf); }
    fz_catch(ctx) { fz_rethrow(ctx); }
}

void greyStream(fz_context* ctx, pdf_document* doc, int num)
{
    pdf_obj* ref = pdf_new_indirect(ctx, doc, num, 0);
    pdf_obj* empty = nullptr;
    fz_buffer* buf = nullptr;
    fz_var(empty);
    fz_var(buf);
    fz_try(ctx)
    {
        pdf_obj* res = pdf_dict_get(ctx, ref, PDF_NAME(Resources));
        // Gives greyPatternSpace a dictionary to add to when the stream has none. It is attached
        // further down only if something was put into it, so other streams gain no empty entry.
        if (!res)
            res = empty = pdf_new_dict(ctx, doc, 0);
        buf = greyContentOf(ctx, doc, res, ref);
        pdf_update_stream(ctx, doc, ref, buf, 0);
        if (empty && pdf_dict_len(ctx, empty) > 0)
            pdf_dict_put(ctx, ref, PDF_NAME(Resources), empty);
    }
    fz_always(ctx)
    {
        fz_drop_buffer(ctx, buf);
        pdf_drop_obj(ctx, empty);
        pdf_drop_obj(ctx, ref);
    }
    fz_catch(ctx) { fz_rethrow(ctx); }
}

// Which streams carry content of their own: forms (annotation appearances
// among them, with or without /Subtype) and coloured tiling patterns.
void contentStreams(fz_context* ctx, pdf_document* doc, int num, std::set<int>* out)
{
    if (!pdf_obj_num_is_stream(ctx, doc, num))
        return;
    pdf_obj* ref = pdf_new_indirect(ctx, doc, num, 0);
    fz_try(ctx)
    {
        // An uncoloured tiling pattern (PaintType 2) is left out: it sets no colours, and the one
        // it is painted with is turned grey where the pattern is used.
        if (pdf_name_eq(ctx, pdf_dict_get(ctx, ref, PDF_NAME(Subtype)), PDF_NAME(Form)) ||
            (pdf_dict_get_int(ctx, ref, PDF_NAME(PatternType)) == 1 &&
             pdf_dict_get_int(ctx, ref, PDF_NAME(PaintType)) == 1))
            out->insert(num);
    }
    fz_always(ctx) { pdf_drop_obj(ctx, ref); }
    fz_catch(ctx) { fz_rethrow(ctx); }
}

void appearanceStreams(fz_context* ctx, pdf_document* doc, int index, std::set<int>* out)
{
    pdf_obj* annots = pdf_dict_get(ctx, pdf_lookup_page_obj(ctx, doc, index), PDF_NAME(Annots));
    for (int i = 0; i < pdf_array_len(ctx, annots); ++i) {
        pdf_obj* ap = pdf_dict_get(ctx, pdf_array_get(ctx, annots, i), PDF_NAME(AP));
        // Normal, rollover and down appearance. Each is either one stream or a dictionary with a
        // stream per state, such as the on and off looks of a checkbox. The set takes care of
        // streams met more than once, or found by contentStreams already.
        pdf_obj* kinds[] = {PDF_NAME(N), PDF_NAME(R), PDF_NAME(D)};
        for (pdf_obj* kind : kinds) {
            pdf_obj* a = pdf_dict_get(ctx, ap, kind);
            if (pdf_is_stream(ctx, a))
                out->insert(pdf_to_num(ctx, a));
            else
                for (int k = 0; k < pdf_dict_len(ctx, a); ++k)
                    if (pdf_is_stream(ctx, pdf_dict_get_val(ctx, a, k)))
                        out->insert(pdf_to_num(ctx, pdf_dict_get_val(ctx, a, k)));
        }
    }
}

// Shadings become plain DeviceGray shadings, which every renderer draws
// alike: a shading drawn through functions gets one sampled function of
// the grey of the colours they gave; a mesh without functions gets the
// grey of each vertex's colour in place of the colour.

// Spaces whose shadings are grey already, or paint nothing.
bool keepsShading(fz_context* ctx, pdf_obj* cs)
{
    if (pdf_name_eq(ctx, cs, PDF_NAME(DeviceGray)) || pdf_name_eq(ctx, cs, PDF_NAME(G)))
        return true;
    if (!pdf_is_array(ctx, cs))
        return false;
    pdf_obj* kind = pdf_array_get(ctx, cs, 0);
    if (pdf_name_eq(ctx, kind, PDF_NAME(CalGray)))
        return true;
    // The profile's component count decides: one component can only be a grey.
    if (pdf_name_eq(ctx, kind, PDF_NAME(ICCBased)))
        return pdf_dict_get_int(ctx, pdf_array_get(ctx, cs, 1), PDF_NAME(N)) == 1;
    // The colorant None never leaves a mark, and turning it into a grey would make the shading
    // visible.
    if (pdf_name_eq(ctx, kind, PDF_NAME(Separation)))
        return pdf_name_eq(ctx, pdf_array_get(ctx, cs, 1), PDF_NAME(None));
    return false;
}

// Where the grey of a shading's colours comes from, for sampling: each
// input u (0..1, or a function's domain) is mapped to a colour of `cs`,
// through `fns`. Plain values only: it lives inside MuPDF's error handling.
struct ColourSource {
    fz_colorspace* cs = nullptr; // the shading's colour space (kept)
    int components = 0;
    // Either one function that gives all components, or one for each component in order; functions
    // tells how many entries are in use.
    pdf_function* fns[FZ_MAX_COLORS] = {};
    int functions = 0;
};

// The grey of a colour of `cs`, an indexed one among them. Throws through
// MuPDF.
float colourGrey(fz_context* ctx, fz_colorspace* cs, const float* v)
{
    if (fz_colorspace_is_indexed(ctx, cs)) {
        fz_colorspace* base = cs->u.indexed.base;
        const int n = fz_colorspace_n(ctx, base);
        // Interpolated or decoded values need not be whole, so the index is rounded and held
        // within the palette: 2.6 becomes 3, and with a three-component base its entry starts at
        // byte 9 of the table.
        const int index = std::clamp(int(std::lround(v[0])), 0, cs->u.indexed.high);
        const bool lab = fz_colorspace_is_lab(ctx, base);
        float b[FZ_MAX_COLORS] = {0};
        for (int k = 0; k < n && k < FZ_MAX_COLORS; ++k) {
            const float x = cs->u.indexed.lookup[size_t(index) * size_t(n) + size_t(k)];
            // Palette bytes cover the range of each component: 0..255 becomes 0..1, but for Lab
            // the lightness becomes 0..100 and the other two are shifted by 128, so byte 128 means
            // neutral.
            b[k] = lab ? (k == 0 ? x * 100 / 255 : x - 128) : x / 255;
        }
        return greyOf(ctx, base, n, b);
    }
    return greyOf(ctx, cs, fz_colorspace_n(ctx, cs), v);
}

float sourceGrey(fz_context* ctx, const ColourSource& src, const float* in, int inputs)
{
    float colour[FZ_MAX_COLORS] = {0};
    // One function fills all components at once, while several fill one each. Components without a
    // function stay 0.
    if (src.functions == 1) {
        pdf_eval_function(ctx, src.fns[0], in, inputs, colour, src.components);
    } else {
        for (int i = 0; i < src.functions && i < src.components; ++i)
            pdf_eval_function(ctx, src.fns[i], in, inputs, colour + i, 1);
    }
    return colourGrey(ctx, src.cs, colour);
}

// Samples over the domain per input: fine for one input (a gradient's
// steps stay sharp), coarser for two.
int samplesPerInput(int inputs) { return inputs == 1 ? 1024 : 96; }

// A sampled function (type 0) from `domain` to the grey of `src` there.
// Throws through MuPDF.
pdf_obj* greySampled(fz_context* ctx, pdf_document* doc, const ColourSource& src, int inputs, const float* domain)
{
    // With one input this makes 1024 samples or 2048 bytes; with two, 96 * 96 = 9216 samples or
    // 18432 bytes before any compression.
    const int size = samplesPerInput(inputs);
    size_t total = 1;
    for (int i = 0; i < inputs; ++i)
        total *= size_t(size);
    pdf_obj* dict = pdf_new_dict(ctx, doc, 6);
    fz_buffer* buf = nullptr;
    pdf_obj* fn = nullptr;
    fz_var(buf);
    fz_var(total);
    fz_try(ctx)
    {
        pdf_dict_put_int(ctx, dict, PDF_NAME(FunctionType), 0);
        pdf_obj* d = pdf_dict_put_array(ctx, dict, PDF_NAME(Domain), 2 * inputs);
        pdf_obj* sz = pdf_dict_put_array(ctx, dict, PDF_NAME(Size), inputs);
        for (int i = 0; i < inputs; ++i) {
            pdf_array_push_real(ctx, d, domain[2 * i]);
            pdf_array_push_real(ctx, d, domain[2 * i + 1]);
            pdf_array_push_int(ctx, sz, size);
        }
        pdf_obj* range = pdf_dict_put_array(ctx, dict, PDF_NAME(Range), 2);
        pdf_array_push_real(ctx, range, 0);
        pdf_array_push_real(ctx, range, 1);
        pdf_dict_put_int(ctx, dict, PDF_NAME(BitsPerSample), 16);
        buf = fz_new_buffer(ctx, 2 * total);
        for (size_t k = 0; k < total; ++k) {
            float in[FZ_MAX_COLORS] = {0};
            size_t rest = k; // the first input varies fastest
            for (int i = 0; i < inputs; ++i) {
                // Divided by size - 1 so that the first and last samples lie exactly on the ends
                // of the domain. For two inputs, sample 100 splits into 100 % 96 = 4 and 100 / 96
                // = 1, which is 4/95 of the way along the first input and 1/95 along the second.
                const float t = float(rest % size_t(size)) / float(size - 1);
                rest /= size_t(size);
                in[i] = domain[2 * i] + t * (domain[2 * i + 1] - domain[2 * i]);
            }
            // Sixteen bits, high byte first, as PDF reads samples: a grey of 0.5 becomes 32768,
            // written as 0x80 0x00. An 8-bit sample could show as bands in a long gradient.
            const int v = int(std::lround(65535 * std::clamp(sourceGrey(ctx, src, in, inputs), 0.f, 1.f)));
            fz_append_byte(ctx, buf, v >> 8);
            fz_append_byte(ctx, buf, v & 0xff);
        }
        fn = pdf_add_stream(ctx, doc, buf, dict, 0);
    }
    fz_always(ctx)
    {
        fz_drop_buffer(ctx, buf);
        pdf_drop_obj(ctx, dict);
    }
    fz_catch(ctx) { fz_rethrow(ctx); }
    // The caller owns this reference and drops it once the shading holds its own.
    return fn;
}

// Mesh data, read a field at a time, most significant bit first.
struct BitReader {
    const unsigned char* data;
    size_t size;
    size_t bit;

    // Must be asked before read, which does not check the end of the data itself.
    bool has(size_t bits) const { return bit + bits <= size * 8; }
    std::uint64_t read(int bits)
    {
        std::uint64_t v = 0;
        // Bit 10, for example, lies in byte 1 and is reached by shifting that byte right by 7 - 2
        // = 5.
        for (int i = 0; i < bits; ++i, ++bit)
            v = (v << 1) | ((data[bit / 8] >> (7 - bit % 8)) & 1);
        return v;
    }
    // Each vertex (each patch) starts on a byte.
    void align() { bit = (bit + 7) / 8 * 8; }
};

void appendBits(fz_context* ctx, fz_buffer* buf, std::uint64_t v, int bits)
{
    // Written in pieces of at most 16 bits, highest first, so that each fits the int
    // fz_append_bits takes. A 24-bit value goes out as its upper 16 bits and then its lower 8.
    for (int left = bits; left > 0;) {
        const int n = std::min(left, 16);
        left -= n;
        fz_append_bits(ctx, buf, int((v >> left) & ((1u << n) - 1)), n);
    }
}

bool oneOf(int v, std::initializer_list<int> allowed)
{
    return std::find(allowed.begin(), allowed.end(), v) != allowed.end();
}

// A free-form, lattice or patch mesh without functions, its vertices given
// the grey of their colours (16 bits each) and its coordinates kept bit for
// bit. Every vertex and patch written fills whole bytes, so readers that
// start each on a byte and readers that do not read the same. False when
// the mesh cannot be read. Throws through MuPDF.
bool greyMesh(fz_context* ctx, pdf_document* doc, pdf_obj* shading, const ColourSource& src, int type)
{
    const int bpcoord = pdf_dict_get_int(ctx, shading, PDF_NAME(BitsPerCoordinate));
    const int bpcomp = pdf_dict_get_int(ctx, shading, PDF_NAME(BitsPerComponent));
    // A lattice mesh gets its shape from its rows and has no flags. Zero then means that no flag
    // is read, written or declared further down.
    const int bpflag = type == 5 ? 0 : pdf_dict_get_int(ctx, shading, PDF_NAME(BitsPerFlag));
    pdf_obj* decode = pdf_dict_get(ctx, shading, PDF_NAME(Decode));
    const int n = src.components;
    // Field widths PDF does not allow are refused, as they would put the reader out of step.
    // Decode needs four numbers for the coordinates and two for each component. Returning here
    // leaves the shading exactly as it was.
    if (!pdf_is_stream(ctx, shading) || !oneOf(bpcoord, {1, 2, 4, 8, 12, 16, 24, 32}) ||
        !oneOf(bpcomp, {1, 2, 4, 8, 12, 16}) || (type != 5 && !oneOf(bpflag, {2, 4, 8})) ||
        pdf_array_len(ctx, decode) < 4 + 2 * n || n < 1 || n > FZ_MAX_COLORS)
        return false;
    float ranges[2 * FZ_MAX_COLORS];
    for (int i = 0; i < 2 * n; ++i)
        ranges[i] = pdf_array_get_real(ctx, decode, 4 + i);
    // One- and two-bit coordinates widen to 8 bits with the same values.
    const int outCoord = bpcoord <= 2 ? 8 : bpcoord;
    // The factor keeps each value at the same fraction of its range: two bits give 255 / 3 = 85,
    // so 2 becomes 170, and 170/255 is 2/3 as before. Wider fields need no widening, since a pair
    // of 4-bit or 12-bit coordinates already fills whole bytes.
    const std::uint64_t widen = bpcoord <= 2 ? 255 / ((1u << bpcoord) - 1) : 1;
    const double compMax = std::ldexp(1.0, bpcomp) - 1;

    fz_buffer* in = pdf_load_stream(ctx, shading);
    fz_buffer* out = nullptr;
    pdf_obj* newDecode = nullptr;
    fz_var(out);
    fz_var(newDecode);
    fz_try(ctx)
    {
        unsigned char* data = nullptr;
        const size_t size = fz_buffer_storage(ctx, in, &data);
        BitReader r{data, size, 0};
        out = fz_new_buffer(ctx, size / 2 + 64);
        for (;;) {
            int points = 1, colours = 1;
            std::uint64_t flag = 0;
            if (bpflag) {
                if (!r.has(size_t(bpflag)))
                    break;
                flag = r.read(bpflag);
            }
            if (type == 6 || type == 7) {
                // A patch with a nonzero flag shares an edge with the one before it, so its four
                // points and two colours along that edge are not in the data. A Coons patch (type
                // 6) then has 8 points instead of 12, a tensor patch (type 7) 12 instead of 16.
                points = (type == 6 ? 12 : 16) - (flag ? 4 : 0);
                colours = flag ? 2 : 4;
            }
            // The whole record has to be there. A type 6 patch with flag 0, 16-bit coordinates and
            // three 8-bit components needs 12 * 2 * 16 + 4 * 3 * 8 = 480 bits after its flag.
            // Anything shorter is padding or a cut-off end, and reading stops with what is
            // complete.
            if (!r.has(size_t(points) * 2 * size_t(bpcoord) + size_t(colours) * size_t(n) * size_t(bpcomp)))
                break;
            if (bpflag)
                appendBits(ctx, out, flag, 8);
            // A free-form or lattice vertex is its point and its colour; a
            // patch gives its points, then its colours.
            for (int p = 0; p < points; ++p) {
                appendBits(ctx, out, r.read(bpcoord) * widen, outCoord);
                appendBits(ctx, out, r.read(bpcoord) * widen, outCoord);
            }
            for (int c = 0; c < colours; ++c) {
                float v[FZ_MAX_COLORS] = {0};
                // Decode stretches the raw number over the component's range: with 8 bits and a
                // range of 0..100, 51 becomes 20. The grey must be taken from this value and not
                // from the raw bits.
                for (int i = 0; i < n; ++i)
                    v[i] =
                        float(ranges[2 * i] + double(r.read(bpcomp)) * (ranges[2 * i + 1] - ranges[2 * i]) / compMax);
                const float g = std::clamp(colourGrey(ctx, src.cs, v), 0.f, 1.f);
                appendBits(ctx, out, std::uint64_t(std::lround(65535 * g)), 16);
            }
            // Skips the source's padding bits. The output needs none, because its fields add up to
            // whole bytes.
            r.align();
        }
        // The coordinate limits stay the same, which keeps the mesh in place. All component ranges
        // give way to a single 0..1 for the grey.
        newDecode = pdf_new_array(ctx, doc, 6);
        for (int i = 0; i < 4; ++i)
            pdf_array_push_real(ctx, newDecode, pdf_array_get_real(ctx, decode, i));
        pdf_array_push_real(ctx, newDecode, 0);
        pdf_array_push_real(ctx, newDecode, 1);
        // The document is touched only now that all the data has been read and converted. The
        // stream and the entries below describe each other: with an old bit width or Decode the
        // new data would be read as a different mesh.
        pdf_update_stream(ctx, doc, shading, out, 0);
        pdf_dict_put(ctx, shading, PDF_NAME(Decode), newDecode);
        pdf_dict_put_int(ctx, shading, PDF_NAME(BitsPerCoordinate), outCoord);
        pdf_dict_put_int(ctx, shading, PDF_NAME(BitsPerComponent), 16);
        if (bpflag)
            pdf_dict_put_int(ctx, shading, PDF_NAME(BitsPerFlag), 8);
    }
    fz_always(ctx)
    {
        pdf_drop_obj(ctx, newDecode);
        fz_drop_buffer(ctx, out);
        fz_drop_buffer(ctx, in);
    }
    fz_catch(ctx) { fz_rethrow(ctx); }
    return true;
}

// The inputs a shading gives its functions: its own domain (axial, radial,
// function-based), or the parametric range of a mesh's vertices.
void functionDomain(fz_context* ctx, pdf_obj* shading, int type, pdf_obj* function, float* domain)
{
    const int inputs = type == 1 ? 2 : 1;
    pdf_obj* first = pdf_is_array(ctx, function) ? pdf_array_get(ctx, function, 0) : function;
    pdf_obj* given = nullptr;
    int at = 0;
    if (type <= 3) {
        given = pdf_dict_get(ctx, shading, PDF_NAME(Domain));
    } else {
        // Decode begins with the limits for x and y, and the range of the parameter that replaces
        // the colour follows at index 4.
        given = pdf_dict_get(ctx, shading, PDF_NAME(Decode));
        at = 4;
    }
    // Without a usable range in the shading the function's own domain is taken, from the first one
    // if there are several. If that is too short as well, the loop below gives 0 to 1 for each
    // input.
    if (pdf_array_len(ctx, given) < at + 2 * inputs) {
        given = pdf_dict_get(ctx, first, PDF_NAME(Domain));
        at = 0;
    }
    for (int i = 0; i < 2 * inputs; ++i)
        domain[i] =
            pdf_array_len(ctx, given) >= at + 2 * inputs ? pdf_array_get_real(ctx, given, at + i) : float(i % 2);
}

// Throws through MuPDF.
void greyShading(fz_context* ctx, pdf_document* doc, pdf_obj* shading)
{
    if (!pdf_is_dict(ctx, shading) || !pdf_dict_get(ctx, shading, PDF_NAME(ShadingType)))
        return;
    pdf_obj* csObj = pdf_dict_get(ctx, shading, PDF_NAME(ColorSpace));
    const int type = pdf_dict_get_int(ctx, shading, PDF_NAME(ShadingType));
    pdf_obj* function = pdf_dict_get(ctx, shading, PDF_NAME(Function));
    // Shadings that are grey already stop here, so one reached by several ways is converted only
    // once. Types 1 to 3 have no colours without a function, while the mesh types from 4 on may
    // carry them in their vertices.
    if (!csObj || keepsShading(ctx, csObj) || type < 1 || type > 7 || (!function && type < 4))
        return;
    ColourSource src;
    pdf_obj* replacement = nullptr;
    pdf_obj* background = nullptr;
    fz_var(replacement);
    fz_var(background);
    fz_try(ctx)
    {
        src.cs = pdf_load_colorspace(ctx, csObj);
        src.components = fz_colorspace_n(ctx, src.cs);
        bool done = false;
        if (function) {
            const int inputs = type == 1 ? 2 : 1;
            float domain[4] = {0, 1, 0, 1};
            functionDomain(ctx, shading, type, function, domain);
            if (pdf_is_array(ctx, function)) {
                // functions is set before anything is loaded, so when a load throws, the cleanup
                // passes over the loaded ones and over entries that are still nullptr.
                src.functions = std::min(pdf_array_len(ctx, function), src.components);
                for (int i = 0; i < src.functions; ++i)
                    src.fns[i] = pdf_load_function(ctx, pdf_array_get(ctx, function, i), inputs, 1);
            } else {
                src.functions = 1;
                src.fns[0] = pdf_load_function(ctx, function, inputs, src.components);
            }
            // For a mesh only the function is replaced: its vertices hold the parameter and not a
            // colour, so their data stays valid.
            replacement = greySampled(ctx, doc, src, inputs, domain);
            pdf_dict_put(ctx, shading, PDF_NAME(Function), replacement);
            done = true;
        } else {
            done = greyMesh(ctx, doc, shading, src, type);
        }
        if (done) {
            pdf_obj* bg = pdf_dict_get(ctx, shading, PDF_NAME(Background));
            // Background is given in the shading's old space and is converted with it. An array
            // too short to be a colour there is removed, since it could not be read as a
            // DeviceGray one with any meaning.
            if (pdf_array_len(ctx, bg) >= src.components) {
                float v[FZ_MAX_COLORS] = {0};
                for (int i = 0; i < src.components; ++i)
                    v[i] = pdf_array_get_real(ctx, bg, i);
                background = pdf_new_array(ctx, doc, 1);
                pdf_array_push_real(ctx, background, std::clamp(colourGrey(ctx, src.cs, v), 0.f, 1.f));
                pdf_dict_put(ctx, shading, PDF_NAME(Background), background);
            } else {
                pdf_dict_del(ctx, shading, PDF_NAME(Background));
            }
            // DeviceGray means one component throughout, so this goes with the new function or
            // mesh data and the new background. A mesh that could not be read keeps its space
            // along with its colours.
            pdf_dict_put(ctx, shading, PDF_NAME(ColorSpace), PDF_NAME(DeviceGray));
        }
    }
    fz_always(ctx)
    {
        pdf_drop_obj(ctx, background);
        pdf_drop_obj(ctx, replacement);
        for (int i = 0; i < src.functions; ++i)
            pdf_drop_function(ctx, src.fns[i]);
        fz_drop_colorspace(ctx, src.cs);
    }
    fz_catch(ctx) { fz_rethrow(ctx); }
}

// The shadings a resource dictionary holds directly, or through shading
// patterns.
void greyResourceShadings(fz_context* ctx, pdf_document* doc, pdf_obj* res)
{
    pdf_obj* shadings = pdf_dict_get(ctx, res, PDF_NAME(Shading));
    for (int i = 0; i < pdf_dict_len(ctx, shadings); ++i)
        greyShading(ctx, doc, pdf_dict_get_val(ctx, shadings, i));
    pdf_obj* patterns = pdf_dict_get(ctx, res, PDF_NAME(Pattern));
    for (int i = 0; i < pdf_dict_len(ctx, patterns); ++i) {
        pdf_obj* pattern = pdf_dict_get_val(ctx, patterns, i);
        // Type 2 patterns are the ones that hold a shading. Tiling patterns have resources of
        // their own, which are reached when their object number comes up.
        if (pdf_dict_get_int(ctx, pattern, PDF_NAME(PatternType)) == 2)
            greyShading(ctx, doc, pdf_dict_get(ctx, pattern, PDF_NAME(Shading)));
    }
}

// Every shading the object is, or holds: a shading is turned grey once
// (a grey one is left as it is), wherever it is reached from.
void greyShadingObject(fz_context* ctx, pdf_document* doc, int num)
{
    pdf_obj* ref = pdf_new_indirect(ctx, doc, num, 0);
    fz_try(ctx)
    {
        // The object may be of any kind: greyShading does nothing unless it is a dictionary with a
        // ShadingType.
        greyShading(ctx, doc, ref);
        if (pdf_dict_get_int(ctx, ref, PDF_NAME(PatternType)) == 2)
            greyShading(ctx, doc, pdf_dict_get(ctx, ref, PDF_NAME(Shading)));
        // Shadings written straight into a resource dictionary (which may
        // itself be this object).
        greyResourceShadings(ctx, doc, ref);
        greyResourceShadings(ctx, doc, pdf_dict_get(ctx, ref, PDF_NAME(Resources)));
    }
    fz_always(ctx) { pdf_drop_obj(ctx, ref); }
    fz_catch(ctx) { fz_rethrow(ctx); }
}

// The palette of an indexed picture in grey: the samples stay as they
// are. Throws through MuPDF.
void greyPalette(fz_context* ctx, pdf_document* doc, int num)
{
    if (!pdf_obj_num_is_stream(ctx, doc, num))
        return;
    pdf_obj* ref = pdf_new_indirect(ctx, doc, num, 0);
    fz_colorspace* cs = nullptr;
    pdf_obj* space = nullptr;
    fz_var(cs);
    fz_var(space);
    fz_try(ctx)
    {
        pdf_obj* indexed = pdf_dict_get(ctx, ref, PDF_NAME(ColorSpace));
        if (pdf_name_eq(ctx, pdf_dict_get(ctx, ref, PDF_NAME(Subtype)), PDF_NAME(Image)) &&
            pdf_is_array(ctx, indexed) &&
            (pdf_name_eq(ctx, pdf_array_get(ctx, indexed, 0), PDF_NAME(Indexed)) ||
             pdf_name_eq(ctx, pdf_array_get(ctx, indexed, 0), PDF_NAME(I)))) {
            cs = pdf_load_colorspace(ctx, indexed);
            fz_colorspace* base = fz_colorspace_is_indexed(ctx, cs) ? cs->u.indexed.base : nullptr;
            if (base && !fz_colorspace_is_gray(ctx, base)) {
                const int high = cs->u.indexed.high;
                const int n = fz_colorspace_n(ctx, base);
                const bool lab = fz_colorspace_is_lab(ctx, base);
                // high is the last index, not the count, so a palette with high 255 has 256
                // entries of one byte each.
                std::vector<unsigned char> grey(size_t(high) + 1);
                for (int i = 0; i <= high; ++i) {
                    float v[FZ_MAX_COLORS] = {0};
                    for (int k = 0; k < n && k < FZ_MAX_COLORS; ++k) {
                        const float b = cs->u.indexed.lookup[size_t(i) * size_t(n) + size_t(k)];
                        v[k] = lab ? (k == 0 ? b * 100 / 255 : b - 128) : b / 255;
                    }
                    // Device RGB red (255, 0, 0) gives 0.299 and is stored as 76. Since the order
                    // of the entries stays the same, the picture's samples still point at the
                    // right tones.
                    grey[size_t(i)] = (unsigned char)std::lround(255 * greyOf(ctx, base, n, v));
                }
                space = pdf_new_array(ctx, doc, 4);
                pdf_array_push(ctx, space, PDF_NAME(Indexed));
                pdf_array_push(ctx, space, PDF_NAME(DeviceGray));
                pdf_array_push_int(ctx, space, high);
                pdf_array_push_drop(ctx, space,
                                    pdf_new_string(ctx, reinterpret_cast<const char*>(grey.data()), grey.size()));
                pdf_dict_put(ctx, ref, PDF_NAME(ColorSpace), space);
            }
        }
    }
    fz_always(ctx)
    {
        pdf_drop_obj(ctx, space);
        fz_drop_colorspace(ctx, cs);
        pdf_drop_obj(ctx, ref);
    }
    fz_catch(ctx) { fz_rethrow(ctx); }
}

// An annotation colour array (DeviceGray, RGB or CMYK by its length) as a
// grey in RGB: poppler draws a link's border in RGB colours only. Throws
// through MuPDF.
void greyColourArray(fz_context* ctx, pdf_document* doc, pdf_obj* dict, pdf_obj* key)
{
    pdf_obj* arr = pdf_dict_get(ctx, dict, key);
    const int n = pdf_array_len(ctx, arr);
    // An empty array means no colour (transparent) and has to stay empty. Other lengths are no
    // colour at all.
    if (n != 1 && n != 3 && n != 4)
        return;
    float v[4];
    for (int i = 0; i < n; ++i)
        v[i] = std::clamp(pdf_array_get_real(ctx, arr, i), 0.f, 1.f);
    // Three equal parts are a grey already. A one-component array is still rewritten below, as
    // three equal parts: [0.5] becomes [0.5 0.5 0.5].
    if (n == 3 && v[0] == v[1] && v[1] == v[2])
        return;
    const float grey = n == 1 ? v[0] : n == 3 ? lumaOf(v[0], v[1], v[2]) : greyOfCmyk(v[0], v[1], v[2], v[3]);
    pdf_obj* g = pdf_new_array(ctx, doc, 3);
    fz_try(ctx)
    {
        for (int i = 0; i < 3; ++i)
            pdf_array_push_real(ctx, g, grey);
        pdf_dict_put(ctx, dict, key, g);
    }
    fz_always(ctx) { pdf_drop_obj(ctx, g); }
    fz_catch(ctx) { fz_rethrow(ctx); }
}

// A default appearance string ("/Helv 12 Tf 1 0 0 rg") with its colours
// written as grey ("... 0.299 g"): false when it has none, or does not fit
// `cap` bytes.
bool greyAppearanceString(const char* in, size_t len, char* out, size_t cap)
{
    constexpr int kTokens = 64;
    char copy[1024];
    // Works on a copy because strtok writes into the text it splits. A string that does not fit
    // with its end keeps its colours.
    if (len >= sizeof copy)
        return false;
    std::memcpy(copy, in, len);
    copy[len] = 0;
    const char* tokens[kTokens];
    int count = 0;
    for (char* t = std::strtok(copy, " \t\r\n"); t; t = std::strtok(nullptr, " \t\r\n")) {
        if (count == kTokens)
            return false;
        tokens[count++] = t;
    }
    // The whole token has to be a number, so a name or an operator in front of rg is not taken for
    // an operand.
    auto number = [&](int i, float* v) {
        char* end = nullptr;
        *v = std::strtof(tokens[i], &end);
        return end && *end == 0 && end != tokens[i];
    };
    bool changed = false;
    size_t used = 0;
    out[0] = 0;
    for (int i = 0; i < count; ++i) {
        const char* op = tokens[i];
        const bool rgb = !std::strcmp(op, "rg") || !std::strcmp(op, "RG");
        const bool cmyk = !std::strcmp(op, "k") || !std::strcmp(op, "K");
        const int n = rgb ? 3 : cmyk ? 4 : 0;
        float v[4];
        // An operator needs its n operands in front of it. With fewer it is not treated as a
        // colour and is copied like any other token.
        bool colour = n && i + 1 >= n + 1;
        for (int k = 0; colour && k < n; ++k)
            colour = number(i - n + k, &v[k]);
        char piece[64];
        if (colour) {
            // The numbers already written go back out.
            for (int k = 0; k < n; ++k) {
                // Operands were copied to out before their operator was known, so they are taken
                // back, each with the space after it. For "/Helv 12 Tf 1 0 0 rg" this removes the
                // 6 bytes of "1 0 0 " and leaves room for "0.299 g".
                const size_t l = std::strlen(tokens[i - n + k]) + 1;
                used -= std::min(used, l);
            }
            out[used] = 0;
            for (float& x : v)
                x = std::clamp(x, 0.f, 1.f);
            const float grey = rgb ? lumaOf(v[0], v[1], v[2]) : greyOfCmyk(v[0], v[1], v[2], v[3]);
            // The case of the operator is kept: RG and K set the stroke colour and become G, rg
            // and k become g.
            std::snprintf(piece, sizeof piece, "%.4g %s", grey,
                          std::isupper(static_cast<unsigned char>(op[0])) ? "G" : "g");
            changed = true;
        } else {
            std::snprintf(piece, sizeof piece, "%s", op);
            // snprintf has cut a longer token short. The whole string is given up, since a
            // shortened font name would point at another font.
            if (std::strlen(op) >= sizeof piece)
                return false;
        }
        const size_t l = std::strlen(piece);
        // Two bytes more than the piece: the space after it and the end of the string.
        if (used + l + 2 > cap)
            return false;
        std::memcpy(out + used, piece, l);
        used += l;
        out[used++] = ' ';
        out[used] = 0;
    }
    // Takes off the space after the last token.
    if (used)
        out[--used] = 0;
    return changed;
}

void greyAppearanceEntry(fz_context* ctx, pdf_obj* dict)
{
    pdf_obj* da = pdf_dict_get(ctx, dict, PDF_NAME(DA));
    if (!pdf_is_string(ctx, da))
        return;
    char out[1024];
    // Written back only if a colour was changed. A string without one keeps its bytes, spacing
    // included.
    if (greyAppearanceString(pdf_to_str_buf(ctx, da), pdf_to_str_len(ctx, da), out, sizeof out))
        pdf_dict_put_drop(ctx, dict, PDF_NAME(DA), pdf_new_string(ctx, out, std::strlen(out)));
}

// The colours an annotation's reader draws it with (border, interior, a
// field's border and background, its text) in grey. Throws through MuPDF.
void greyAnnotationColours(fz_context* ctx, pdf_document* doc, int index)
{
    pdf_obj* annots = pdf_dict_get(ctx, pdf_lookup_page_obj(ctx, doc, index), PDF_NAME(Annots));
    for (int i = 0; i < pdf_array_len(ctx, annots); ++i) {
        pdf_obj* annot = pdf_array_get(ctx, annots, i);
        if (!pdf_is_dict(ctx, annot))
            continue;
        greyColourArray(ctx, doc, annot, PDF_NAME(C));
        greyColourArray(ctx, doc, annot, PDF_NAME(IC));
        pdf_obj* mk = pdf_dict_get(ctx, annot, PDF_NAME(MK));
        if (pdf_is_dict(ctx, mk)) {
            greyColourArray(ctx, doc, mk, PDF_NAME(BC));
            greyColourArray(ctx, doc, mk, PDF_NAME(BG));
        }
        greyAppearanceEntry(ctx, annot);
        // A field's text colour may come from the fields above the widget
        // (a grey one is left as it is, so a field met twice is no matter).
        pdf_obj* parent = pdf_dict_get(ctx, annot, PDF_NAME(Parent));
        // The limit ends the walk when a damaged file has fields that are each other's parents.
        for (int depth = 0; pdf_is_dict(ctx, parent) && depth < 32; ++depth) {
            greyAppearanceEntry(ctx, parent);
            parent = pdf_dict_get(ctx, parent, PDF_NAME(Parent));
        }
    }
}

} // namespace

void greyPalettes(pdf_document* doc)
{
    // Object numbers start at 1, since entry 0 heads the list of free objects. Each palette is
    // tried on its own, so one that fails keeps its colours and does not stop the rest.
    int count = 0;
    if (!mu::attempt([&](fz_context* ctx) { count = pdf_xref_len(ctx, doc); }))
        return;
    for (int num = 1; num < count; ++num)
        mu::attempt([&](fz_context* ctx) { greyPalette(ctx, doc, num); });
}

bool greyContent(pdf_document* doc)
{
    int pages = 0, count = 0;
    // The only failure that is reported. Past this point a part that cannot be rewritten keeps its
    // colours, and the result is still true. The object count is taken before anything is added,
    // so the streams and functions made below are not visited again.
    if (!mu::attempt([&](fz_context* ctx) {
            pages = pdf_count_pages(ctx, doc);
            count = pdf_xref_len(ctx, doc);
        }))
        return false;

    // Each stream on its own: one that cannot be read keeps its colours.
    std::set<int> streams;
    // All streams are collected before any is rewritten. The set holds each number once, so a form
    // used by many pages and annotations is rewritten a single time.
    for (int num = 1; num < count; ++num)
        mu::attempt([&](fz_context* ctx) { contentStreams(ctx, doc, num, &streams); });
    for (int i = 0; i < pages; ++i)
        mu::attempt([&](fz_context* ctx) { appearanceStreams(ctx, doc, i, &streams); });

    for (int i = 0; i < pages; ++i)
        mu::attempt([&](fz_context* ctx) { greyPage(ctx, doc, i); });
    for (int num : streams)
        mu::attempt([&](fz_context* ctx) { greyStream(ctx, doc, num); });

    // Goes through all objects instead of following the pages' resources, which also finds
    // shadings that only forms, patterns or appearances use.
    for (int num = 1; num < count; ++num)
        mu::attempt([&](fz_context* ctx) { greyShadingObject(ctx, doc, num); });
    for (int i = 0; i < pages; ++i)
        mu::attempt([&](fz_context* ctx) { greyAnnotationColours(ctx, doc, i); });
    // The form's default text appearance applies to fields that have none of their own or from a
    // parent, which the pass over annotations does not reach.
    mu::attempt([&](fz_context* ctx) {
        greyAppearanceEntry(ctx,
                            pdf_dict_getl(ctx, pdf_trailer(ctx, doc), PDF_NAME(Root), PDF_NAME(AcroForm), nullptr));
    });
    return true;
}

} // namespace PDFOps::compression

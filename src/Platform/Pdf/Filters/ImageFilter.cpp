// The image re-encoding engine behind the compression filters.
//
// One pass over the outgoing document:
//  1. every image XObject is classified from its dictionary, and the ones
//     the engine may touch are loaded as MuPDF images (compressed data only);
//  2. every page is run through a device that notes, for each of those
//     images, the finest resolution it is drawn at (page content, forms,
//     patterns, soft masks and annotation appearances all pass through it);
//  3. workers decode, convert, resample and encode the images in parallel,
//     each with its own MuPDF context and nothing of the document;
//  4. the calling thread writes the new streams back where they are smaller.
#include "Filters.h"
#include "FilterSupport.h"

#include "Codec.h"
#include "GreyContent.h"
#include "Platform/Executor/Executor.h"
#include "Platform/Pdf/ImageUse.h"

#include <QString>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace PDFOps::compression {

namespace {

enum class Mode { Compress, Grey };

constexpr qint64 kMaxDecodedBytes = 600LL * 1024 * 1024;

// What an image dictionary says, read in one go (plain values only, so that
// it can be filled inside a MuPDF try block).
struct ImageInfo {
    int num = 0;
    bool usable = false;     // an image the engine may re-encode
    bool lossy = false;      // DCT or JPX data
    bool jpx = false;        // JPEG 2000 data
    bool plainJpeg = false;  // exactly one DCTDecode filter, no Decode array, 3 components
    int smask = 0;           // object number of the soft mask stream
    int mask = 0;            // object number of an explicit stencil mask
    bool smaskMatte = false; // the picture was blended with a matte colour (undone when decoded)
    bool colorKey = false;   // transparent where the samples fall in /Mask's ranges
    qint64 length = 0;       // stored stream bytes
};

// One image the workers process.
struct Job {
    ImageInfo info;
    fz_image* image = nullptr; // kept reference
    double ppiX = 0, ppiY = 0; // finest resolution it is drawn at
    bool seen = false;
    int targetW = 0, targetH = 0;
    int slackW = 0, slackH = 0; // largest size still within the resolution (half a ppi over)
    QByteArray rawJpeg;         // grey mode: the stored JPEG, for a lossless transform

    // Results.
    bool ok = false;
    QByteArray data;
    bool dct = false;
    int outW = 0, outH = 0, comps = 0;
    bool keepColorSpace = false;
    QByteArray maskData; // Flate data of the resampled soft mask, if made
    int maskW = 0, maskH = 0;
};

bool filterIs(fz_context* c, pdf_obj* filter, pdf_obj* name)
{
    if (pdf_is_name(c, filter))
        return pdf_name_eq(c, filter, name);
    for (int i = 0; i < pdf_array_len(c, filter); ++i)
        if (pdf_name_eq(c, pdf_array_get(c, filter, i), name))
            return true;
    return false;
}

int colorComponents(fz_context* c, pdf_obj* cs)
{
    if (pdf_is_name(c, cs)) {
        if (pdf_name_eq(c, cs, PDF_NAME(DeviceRGB)) || pdf_name_eq(c, cs, PDF_NAME(RGB)))
            return 3;
        if (pdf_name_eq(c, cs, PDF_NAME(DeviceGray)) || pdf_name_eq(c, cs, PDF_NAME(G)))
            return 1;
        if (pdf_name_eq(c, cs, PDF_NAME(DeviceCMYK)) || pdf_name_eq(c, cs, PDF_NAME(CMYK)))
            return 4;
        return 0;
    }
    if (pdf_is_array(c, cs)) {
        pdf_obj* kind = pdf_array_get(c, cs, 0);
        if (pdf_name_eq(c, kind, PDF_NAME(ICCBased)))
            return pdf_dict_get_int(c, pdf_array_get(c, cs, 1), PDF_NAME(N));
        if (pdf_name_eq(c, kind, PDF_NAME(CalRGB)))
            return 3;
    }
    return 0;
}

// Throws through MuPDF.
void classify(fz_context* c, pdf_document* doc, int num, ImageInfo* info)
{
    info->num = num;
    if (!pdf_obj_num_is_stream(c, doc, num))
        return;
    pdf_obj* ref = pdf_new_indirect(c, doc, num, 0);
    fz_try(c)
    {
        if (pdf_name_eq(c, pdf_dict_get(c, ref, PDF_NAME(Subtype)), PDF_NAME(Image))) {
            pdf_obj* filter = pdf_dict_get(c, ref, PDF_NAME(Filter));
            const int bpc = pdf_dict_get_int(c, ref, PDF_NAME(BitsPerComponent));
            const bool stencil = pdf_dict_get_bool(c, ref, PDF_NAME(ImageMask));
            pdf_obj* mask = pdf_dict_get(c, ref, PDF_NAME(Mask));
            pdf_obj* smask = pdf_dict_get(c, ref, PDF_NAME(SMask));
            const bool bitonal = stencil || bpc == 1;
            const bool faxLike = filterIs(c, filter, PDF_NAME(JBIG2Decode)) ||
                                 filterIs(c, filter, PDF_NAME(CCITTFaxDecode)) || filterIs(c, filter, PDF_NAME(CCF));
            const bool colorKey = pdf_is_array(c, mask);
            const bool alphaInData = pdf_dict_get_int(c, ref, PDF_NAME(SMaskInData)) != 0;
            info->lossy = filterIs(c, filter, PDF_NAME(DCTDecode)) || filterIs(c, filter, PDF_NAME(DCT)) ||
                          filterIs(c, filter, PDF_NAME(JPXDecode));
            info->jpx = filterIs(c, filter, PDF_NAME(JPXDecode));
            const bool singleDct =
                (pdf_name_eq(c, filter, PDF_NAME(DCTDecode)) ||
                 (pdf_array_len(c, filter) == 1 && pdf_name_eq(c, pdf_array_get(c, filter, 0), PDF_NAME(DCTDecode))));
            pdf_obj* parms = pdf_dict_get(c, ref, PDF_NAME(DecodeParms));
            if (pdf_is_array(c, parms))
                parms = pdf_array_get(c, parms, 0);
            pdf_obj* transform = pdf_dict_get(c, parms, PDF_NAME(ColorTransform));
            info->plainJpeg = singleDct && !pdf_dict_get(c, ref, PDF_NAME(Decode)) &&
                              !(transform && pdf_to_int(c, transform) == 0) &&
                              colorComponents(c, pdf_dict_get(c, ref, PDF_NAME(ColorSpace))) == 3 && bpc == 8;
            if (pdf_is_stream(c, smask)) {
                info->smask = pdf_to_num(c, smask);
                info->smaskMatte = pdf_dict_get(c, smask, PDF_NAME(Matte)) != nullptr;
            }
            if (pdf_is_stream(c, mask))
                info->mask = pdf_to_num(c, mask);
            info->length = pdf_dict_get_int(c, ref, PDF_NAME(Length));
            info->colorKey = colorKey;
            info->usable = !bitonal && !faxLike && !alphaInData && pdf_dict_get_int(c, ref, PDF_NAME(Width)) > 0 &&
                           pdf_dict_get_int(c, ref, PDF_NAME(Height)) > 0;
        }
    }
    fz_always(c) { pdf_drop_obj(c, ref); }
    fz_catch(c) { fz_rethrow(c); }
}

void scanPages(pdf_document* doc, std::unordered_map<const fz_image*, Job*>& jobs)
{
    // Notes how finely each image is drawn.
    auto noteUse = [](const mu::ImageUse& use, void* data) {
        auto* jobs = static_cast<std::unordered_map<const fz_image*, Job*>*>(data);
        auto it = jobs->find(use.image);
        if (it == jobs->end())
            return;
        Job* job = it->second;
        job->ppiX = std::max(job->ppiX, use.ppiX);
        job->ppiY = std::max(job->ppiY, use.ppiY);
        job->seen = true;
    };
    fz_device* dev = nullptr;
    int pages = 0;
    if (!mu::attempt([&](fz_context* ctx) {
            pages = pdf_count_pages(ctx, doc);
            dev = mu::newImageUseDevice(ctx, noteUse, &jobs);
        }))
        return;
    for (int i = 0; i < pages; ++i) {
        // A page that cannot be run leaves its images unseen, and so
        // untouched unless another page draws them.
        mu::attempt([&](fz_context* c) {
            pdf_page* page = pdf_load_page(c, doc, i);
            fz_try(c) { pdf_run_page(c, page, dev, fz_identity, nullptr); }
            fz_always(c) { fz_drop_page(c, &page->super); }
            fz_catch(c) { fz_rethrow(c); }
        });
    }
    mu::attempt([&](fz_context* c) {
        fz_close_device(c, dev);
        fz_drop_device(c, dev);
    });
}

// Samples of a pixmap without alpha.
Samples samplesOf(fz_context* c, fz_pixmap* pix)
{
    Samples s;
    s.data = fz_pixmap_samples(c, pix);
    s.width = fz_pixmap_width(c, pix);
    s.height = fz_pixmap_height(c, pix);
    s.channels = fz_pixmap_components(c, pix);
    s.stride = size_t(fz_pixmap_stride(c, pix));
    return s;
}

// Decodes an image (at reduced scale where the codec allows it) into grey
// or RGB samples, with an alpha channel when `alpha` is Alpha::Must (or
// may be, with Alpha::May: a picture blended with a matte decodes opaque
// with one, its blend undone). Runs on a worker.
enum class Alpha { MustNot, Must, May };

fz_pixmap* decode(fz_image* image, int w, int h, bool grey, bool* keptColorSpace, Alpha alpha = Alpha::MustNot,
                  bool keepCmyk = false)
{
    fz_pixmap* pix = nullptr;
    const bool ok = mu::attempt([&](fz_context* c) {
        // MuPDF reduces by a power of two only while the result stays two
        // pixels above the size asked for; ask for two less.
        fz_matrix m = fz_scale(float(std::max(1, w - 2)), float(std::max(1, h - 2)));
        pix = fz_get_pixmap_from_image(c, image, nullptr, &m, nullptr, nullptr);
        const bool hasAlpha = fz_pixmap_alpha(c, pix) != 0;
        if ((alpha == Alpha::Must && !hasAlpha) || (alpha == Alpha::MustNot && hasAlpha)) {
            fz_drop_pixmap(c, pix);
            pix = nullptr;
            return;
        }
        fz_colorspace* cs = fz_pixmap_colorspace(c, pix);
        if (!cs) { // alpha alone: one channel as it is
            *keptColorSpace = false;
            return;
        }
        const enum fz_colorspace_type type = fz_colorspace_type(c, cs);
        const enum fz_colorspace_type want = (grey || type == FZ_COLORSPACE_GRAY)       ? FZ_COLORSPACE_GRAY
                                             : (keepCmyk && type == FZ_COLORSPACE_CMYK) ? FZ_COLORSPACE_CMYK
                                                                                        : FZ_COLORSPACE_RGB;
        *keptColorSpace = type == want;
        if (type != want) {
            fz_pixmap* conv =
                fz_convert_pixmap(c, pix, want == FZ_COLORSPACE_GRAY ? fz_device_gray(c) : fz_device_rgb(c), nullptr,
                                  nullptr, fz_default_color_params, hasAlpha ? 1 : 0);
            fz_drop_pixmap(c, pix);
            pix = conv;
        }
    });
    if (!ok) {
        fz_context* c = mu::ctx();
        fz_drop_pixmap(c, pix);
        return nullptr;
    }
    return pix;
}

// Premultiplied samples with alpha last, split into straight colour
// samples (white where nothing shows) and the alpha.
void unpremultiply(const QByteArray& pixels, int channels, QByteArray* colour, QByteArray* alpha)
{
    const int n = channels - 1;
    const qsizetype count = pixels.size() / channels;
    colour->resize(count * n);
    alpha->resize(count);
    const auto* p = reinterpret_cast<const std::uint8_t*>(pixels.constData());
    auto* c = reinterpret_cast<std::uint8_t*>(colour->data());
    auto* a = reinterpret_cast<std::uint8_t*>(alpha->data());
    for (qsizetype i = 0; i < count; ++i, p += channels, c += n) {
        const int v = p[n];
        a[i] = std::uint8_t(v);
        for (int k = 0; k < n; ++k)
            c[k] = std::uint8_t(v ? std::min(255, (p[k] * 255 + v / 2) / v) : 255);
    }
}

// A picture with a colour key: its samples (grey with the grey filter) at
// the planned size and, in place of the key (which named colours that new
// samples no longer have exactly), a soft mask of where it showed. Runs
// on a worker.
void processKeyed(Job& job, Mode mode, const ImageSettings& settings)
{
    fz_context* c = mu::ctx();
    job.rawJpeg.clear();
    if (qint64(job.image->w) * job.image->h * 5 > kMaxDecodedBytes)
        return;
    const bool grey = mode == Mode::Grey;
    bool kept = false;
    fz_pixmap* pix = decode(job.image, job.targetW, job.targetH, grey, &kept, Alpha::Must);
    if (!pix)
        return;
    const Samples s = samplesOf(c, pix);
    int w = std::min(job.targetW, s.width), h = std::min(job.targetH, s.height);
    if (s.width <= job.slackW && s.height <= job.slackH) {
        w = s.width;
        h = s.height;
    }
    // Resampled while premultiplied, so that what was keyed out adds
    // nothing to the colour of the pixels beside it.
    const QByteArray pixels = resample(s, w, h, settings.interpolate);
    fz_drop_pixmap(c, pix);
    if (pixels.isEmpty())
        return;
    QByteArray colour, alpha;
    unpremultiply(pixels, s.channels, &colour, &alpha);
    const int n = s.channels - 1;
    if (mode == Mode::Compress) {
        job.data =
            encodeJpeg(Samples{reinterpret_cast<const std::uint8_t*>(colour.constData()), w, h, n, size_t(w) * n},
                       settings.quality);
        job.dct = true;
    } else {
        job.data = deflate(colour);
        job.dct = false;
    }
    job.maskData = deflate(alpha);
    if (job.data.isEmpty() || job.maskData.isEmpty())
        return;
    job.outW = job.maskW = w;
    job.outH = job.maskH = h;
    job.comps = n;
    job.keepColorSpace = kept;
    job.ok = true;
}

void process(Job& job, Mode mode, const ImageSettings& settings)
{
    fz_context* c = mu::ctx();
    if (job.info.colorKey) {
        processKeyed(job, mode, settings);
        return;
    }
    if (mode == Mode::Grey && !job.rawJpeg.isEmpty()) {
        if (auto grey = jpegToGrey(job.rawJpeg)) {
            job.data = *grey;
            job.dct = true;
            job.comps = 1;
            job.outW = job.image->w;
            job.outH = job.image->h;
            job.keepColorSpace = false;
            job.ok = true;
            job.rawJpeg.clear();
            return;
        }
    }
    if (mode == Mode::Grey)
        job.rawJpeg.clear();

    // What decoding costs: JPEG data decodes at down to an eighth of its
    // size, everything else at full size. Pictures that would take more
    // than this stay as they are rather than risk the machine's memory.
    const bool scaledDecode = job.info.lossy && !job.info.jpx;
    const qint64 decodedW = scaledDecode ? std::max<qint64>(job.targetW * 2, job.image->w / 8) : job.image->w;
    const qint64 decodedH = scaledDecode ? std::max<qint64>(job.targetH * 2, job.image->h / 8) : job.image->h;
    if (decodedW * decodedH * std::max<int>(job.image->n, 3) > kMaxDecodedBytes)
        return;

    bool kept = false;
    fz_pixmap* pix = nullptr;
    Samples s;
    // A JPEG reduced while it is decoded, where an eighth of its size lands
    // on the target that halves miss (300 dpi scans at 220 dpi).
    std::optional<DecodedJpeg> scaled;
    if (mode == Mode::Compress && !job.rawJpeg.isEmpty())
        scaled = decodeJpegScaled(job.rawJpeg, job.targetW, job.targetH);
    job.rawJpeg.clear();
    if (scaled) {
        s = Samples{reinterpret_cast<const std::uint8_t*>(scaled->pixels.constData()), scaled->width, scaled->height, 3,
                    size_t(scaled->width) * 3};
        kept = true;
    } else {
        pix = decode(job.image, job.targetW, job.targetH, mode == Mode::Grey, &kept,
                     job.info.smaskMatte ? Alpha::May : Alpha::MustNot, settings.keepCmyk);
        if (!pix)
            return;
        s = samplesOf(c, pix);
    }
    // A matte picture decodes with an opaque alpha channel: dropped below.
    const int alphaChannels = pix && fz_pixmap_alpha(c, pix) ? 1 : 0;
    int w = std::min(job.targetW, s.width), h = std::min(job.targetH, s.height);
    if (s.width <= job.slackW && s.height <= job.slackH) {
        w = s.width;
        h = s.height;
    }
    QByteArray pixels = resample(s, w, h, settings.interpolate);
    fz_drop_pixmap(c, pix);
    scaled.reset();
    if (pixels.isEmpty())
        return;
    const int channels = s.channels - alphaChannels;
    if (alphaChannels) {
        QByteArray alpha;
        QByteArray colour;
        unpremultiply(pixels, s.channels, &colour, &alpha);
        pixels = colour;
    }
    Samples packed{reinterpret_cast<const std::uint8_t*>(pixels.constData()), w, h, channels, size_t(w) * channels};
    if (mode == Mode::Compress || job.info.lossy) {
        job.data = encodeJpeg(packed, mode == Mode::Compress ? settings.quality : 0.9);
        job.dct = true;
    } else {
        job.data = deflate(pixels);
        job.dct = false;
    }
    if (job.data.isEmpty())
        return;
    job.outW = w;
    job.outH = h;
    job.comps = channels;
    job.keepColorSpace = kept;
    job.ok = true;

    // A soft mask finer than its new image follows it down.
    fz_image* mask = job.image->mask;
    if (mode == Mode::Compress && mask && job.info.smask && (mask->w > w || mask->h > h)) {
        bool maskKept = false;
        // A soft mask decodes as alpha alone.
        fz_pixmap* mp = decode(mask, w, h, true, &maskKept, Alpha::May);
        if (!mp)
            return;
        const Samples ms = samplesOf(c, mp);
        const int mw = std::min(w, ms.width), mh = std::min(h, ms.height);
        const QByteArray mpx = ms.channels == 1 ? resample(ms, mw, mh, settings.interpolate) : QByteArray();
        fz_drop_pixmap(c, mp);
        if (mpx.isEmpty())
            return;
        job.maskData = deflate(mpx);
        job.maskW = mw;
        job.maskH = mh;
    }
}

// Puts new data and the dictionary entries describing it into a stream.
// Throws through MuPDF.
void replaceStream(fz_context* c, pdf_document* doc, int num, const unsigned char* data, size_t size, bool dct, int w,
                   int h, int comps, bool keepColorSpace)
{
    pdf_obj* ref = pdf_new_indirect(c, doc, num, 0);
    fz_buffer* buf = nullptr;
    pdf_obj* cs = nullptr;
    fz_var(buf);
    fz_var(cs);
    fz_try(c)
    {
        if (keepColorSpace) {
            cs = pdf_dict_get(c, ref, PDF_NAME(ColorSpace));
            if (pdf_is_array(c, cs) && pdf_name_eq(c, pdf_array_get(c, cs, 0), PDF_NAME(Indexed)))
                cs = pdf_array_get(c, cs, 1); // the samples are in the base space now
            cs = pdf_keep_obj(c, cs);
        }
        buf = fz_new_buffer_from_copied_data(c, data, size);
        pdf_update_stream(c, doc, ref, buf, 1);
        pdf_dict_put(c, ref, PDF_NAME(Filter), dct ? PDF_NAME(DCTDecode) : PDF_NAME(FlateDecode));
        pdf_dict_del(c, ref, PDF_NAME(DecodeParms));
        pdf_dict_del(c, ref, PDF_NAME(Decode));
        pdf_dict_dels(c, ref, "Alternates");
        pdf_dict_put_int(c, ref, PDF_NAME(Width), w);
        pdf_dict_put_int(c, ref, PDF_NAME(Height), h);
        pdf_dict_put_int(c, ref, PDF_NAME(BitsPerComponent), 8);
        if (cs)
            pdf_dict_put(c, ref, PDF_NAME(ColorSpace), cs);
        else
            pdf_dict_put(c, ref, PDF_NAME(ColorSpace), comps == 1 ? PDF_NAME(DeviceGray) : PDF_NAME(DeviceRGB));
    }
    fz_always(c)
    {
        pdf_drop_obj(c, cs);
        fz_drop_buffer(c, buf);
        pdf_drop_obj(c, ref);
    }
    fz_catch(c) { fz_rethrow(c); }
}

// Gives the picture `num` a new soft mask of zlib data in place of its
// colour key. Throws through MuPDF.
void addSoftMask(fz_context* c, pdf_document* doc, int num, const unsigned char* data, size_t size, int w, int h)
{
    pdf_obj* ref = pdf_new_indirect(c, doc, num, 0);
    pdf_obj* dict = nullptr;
    fz_var(dict);
    fz_try(c)
    {
        dict = mu::newImageDict(c, doc, w, h, 8, PDF_NAME(DeviceGray));
        pdf_dict_put(c, dict, PDF_NAME(Filter), PDF_NAME(FlateDecode));
        pdf_dict_put_drop(c, ref, PDF_NAME(SMask), mu::addStream(c, doc, data, size, dict, true));
        pdf_dict_del(c, ref, PDF_NAME(Mask));
    }
    fz_always(c)
    {
        pdf_drop_obj(c, dict);
        pdf_drop_obj(c, ref);
    }
    fz_catch(c) { fz_rethrow(c); }
}

class ImageFilter : public DocumentFilter {
public:
    ImageFilter(Mode mode, ImageSettings settings) : m_mode(mode), m_settings(settings) {}

    bool run(pdf_document* doc) override
    {
        if (m_mode == Mode::Grey)
            greyPalettes(doc);
        // A PDF/A document's output intent may be CMYK: its CMYK pictures
        // stay CMYK at every level, as its intent stays.
        m_active = m_settings;
        if (m_mode == Mode::Compress && claimsPdfA(doc))
            m_active.keepCmyk = true;
        bool ok = recompressImages(doc);
        if (ok && m_mode == Mode::Grey)
            ok = greyContent(doc);
        return ok;
    }

private:
    bool recompressImages(pdf_document* doc);
    void plan(Job& job) const;

    Mode m_mode;
    ImageSettings m_settings;
    ImageSettings m_active; // the settings, as they apply to the document at hand
};

void ImageFilter::plan(Job& job) const
{
    const int w = job.image->w, h = job.image->h;
    double sx = 1, sy = 1;
    if (m_mode == Mode::Compress) {
        if (m_active.scaleFactor > 0) {
            sx = sy = std::min(1.0, m_active.scaleFactor);
        } else if (m_active.resolution > 0) {
            if (job.ppiX > m_active.resolution + 0.5)
                sx = m_active.resolution / job.ppiX;
            if (job.ppiY > m_active.resolution + 0.5)
                sy = m_active.resolution / job.ppiY;
        }
        if (m_active.sizeMax > 0) {
            const double longest = std::max(w * sx, h * sy);
            if (longest > m_active.sizeMax) {
                sx *= m_active.sizeMax / longest;
                sy *= m_active.sizeMax / longest;
            }
        }
        if (m_active.sizeMin > 0 && std::max(w, h) <= m_active.sizeMin)
            sx = sy = 1;
    }
    job.targetW = std::clamp(int(std::floor(w * sx + 1e-6)), 1, w);
    job.targetH = std::clamp(int(std::floor(h * sy + 1e-6)), 1, h);
    // A decoder that reduces by halves often lands a pixel or two above the
    // target; that is close enough when it stays within half a ppi.
    job.slackW = job.targetW;
    job.slackH = job.targetH;
    if (m_mode == Mode::Compress && m_active.scaleFactor <= 0 && m_active.sizeMax <= 0 && m_active.resolution > 0) {
        if (sx < 1)
            job.slackW = std::clamp(int(std::floor(w * (m_active.resolution + 0.5) / job.ppiX)), job.targetW, w);
        if (sy < 1)
            job.slackH = std::clamp(int(std::floor(h * (m_active.resolution + 0.5) / job.ppiY)), job.targetH, h);
    }
}

bool ImageFilter::recompressImages(pdf_document* doc)
{
    int count = 0;
    if (!mu::attempt([&](fz_context* c) { count = pdf_xref_len(c, doc); }))
        return false;

    // 1. What the image dictionaries say.
    std::vector<ImageInfo> infos;
    std::vector<char> isMask(size_t(std::max(count, 1)), 0);
    for (int num = 1; num < count; ++num) {
        ImageInfo info;
        if (!mu::attempt([&](fz_context* c) { classify(c, doc, num, &info); }))
            continue; // a damaged object stays as it is
        if (info.smask > 0 && info.smask < count)
            isMask[size_t(info.smask)] = 1;
        if (info.mask > 0 && info.mask < count)
            isMask[size_t(info.mask)] = 1;
        if (info.usable)
            infos.push_back(info);
    }

    std::vector<Job> jobs;
    jobs.reserve(infos.size());
    for (const ImageInfo& info : infos) {
        if (isMask[size_t(info.num)])
            continue; // handled with the image it masks
        Job job;
        job.info = info;
        fz_image* image = nullptr;
        const int num = info.num;
        if (!mu::attempt([&](fz_context* c) {
                pdf_obj* ref = pdf_new_indirect(c, doc, num, 0);
                fz_try(c) { image = pdf_load_image(c, doc, ref); }
                fz_always(c) { pdf_drop_obj(c, ref); }
                fz_catch(c) { fz_rethrow(c); }
            }))
            continue;
        if (!image)
            continue;
        job.image = image;
        jobs.push_back(std::move(job));
    }

    // 2. How finely each image is drawn (the compress filter only: the grey
    // one keeps every image's size).
    if (m_mode == Mode::Compress && !jobs.empty()) {
        std::unordered_map<const fz_image*, Job*> byImage;
        for (Job& j : jobs)
            byImage.emplace(j.image, &j);
        scanPages(doc, byImage);
    }

    std::vector<Job*> work;
    for (Job& j : jobs) {
        if (m_mode == Mode::Compress && !j.seen)
            continue; // drawn nowhere that counts: left alone
        fz_colorspace* cs = j.image->colorspace;
        if (m_mode == Mode::Grey && cs &&
            (fz_colorspace_is_gray(mu::ctx(), cs) ||
             (fz_colorspace_is_indexed(mu::ctx(), cs) && fz_colorspace_is_gray(mu::ctx(), cs->u.indexed.base))))
            continue; // grey already (or its palette is)
        plan(j);
        // The stored JPEG: for a lossless transform to grey, or for a
        // decoder that reduces by eighths where halves would not help.
        const bool eighths = m_mode == Mode::Compress && j.targetW < j.image->w && j.image->colorspace &&
                             fz_colorspace_type(mu::ctx(), j.image->colorspace) == FZ_COLORSPACE_RGB &&
                             !fz_colorspace_is_indexed(mu::ctx(), j.image->colorspace) && j.image->n == 3;
        if (j.info.plainJpeg && (m_mode == Mode::Grey || eighths)) {
            const int num = j.info.num;
            fz_buffer* raw = nullptr;
            if (mu::attempt([&](fz_context* c) { raw = pdf_load_raw_stream_number(c, doc, num); }) && raw) {
                fz_context* c = mu::ctx();
                unsigned char* p = nullptr;
                const size_t n = fz_buffer_storage(c, raw, &p);
                j.rawJpeg = QByteArray(reinterpret_cast<const char*>(p), qsizetype(n));
            }
            mu::attempt([&](fz_context* c) { fz_drop_buffer(c, raw); });
        }
        work.push_back(&j);
    }
    // Largest first, so that the workers finish together.
    std::sort(work.begin(), work.end(), [](const Job* a, const Job* b) {
        return qint64(a->image->w) * a->image->h > qint64(b->image->w) * b->image->h;
    });

    // 3. The pixel work, in parallel.
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i = next++; i < work.size(); i = next++) {
            try {
                process(*work[i], m_mode, m_active);
            } catch (...) {
                work[i]->ok = false; // out of memory: this image stays
            }
        }
    };
    // As many threads as the compute lane has (it is sized by cores and
    // memory), this one among them, at most 16.
    const size_t lane = size_t(Executor::shared().threadLimit(Executor::Lane::Compute));
    const size_t threads = std::min<size_t>(work.size(), std::clamp<size_t>(lane, 1, 16));
    if (threads <= 1) {
        worker();
    } else {
        // On the executor's threads, and on this one.
        TaskGroup helpers(Executor::Lane::Compute, int(threads - 1));
        for (size_t t = 1; t < threads; ++t)
            helpers.run(worker);
        worker();
        helpers.wait();
    }

    // 4. Back into the document.
    bool ok = true;
    for (Job& j : jobs) {
        if (ok && j.ok) {
            // A keyed picture gets a soft mask besides.
            const bool smaller = j.data.size() + (j.info.colorKey ? j.maskData.size() : 0) < j.info.length;
            if (m_mode == Mode::Grey || smaller) {
                const auto* d = reinterpret_cast<const unsigned char*>(j.data.constData());
                const size_t n = size_t(j.data.size());
                const int num = j.info.num;
                const bool dct = j.dct;
                const int w = j.outW, h = j.outH, comps = j.comps;
                const bool keep = j.keepColorSpace;
                if (!mu::attempt([&](fz_context* c) { replaceStream(c, doc, num, d, n, dct, w, h, comps, keep); }))
                    ok = false;
                // The new samples are no longer blended with the matte.
                const int smaskNum = j.info.smask;
                if (ok && j.info.smaskMatte && !mu::attempt([&](fz_context* c) {
                        pdf_obj* sm = pdf_new_indirect(c, doc, smaskNum, 0);
                        fz_try(c) { pdf_dict_del(c, sm, PDF_NAME(Matte)); }
                        fz_always(c) { pdf_drop_obj(c, sm); }
                        fz_catch(c) { fz_rethrow(c); }
                    }))
                    ok = false;
                if (ok && j.info.colorKey) {
                    const auto* md = reinterpret_cast<const unsigned char*>(j.maskData.constData());
                    const size_t mn = size_t(j.maskData.size());
                    const int mw = j.maskW, mh = j.maskH;
                    if (!mu::attempt([&](fz_context* c) { addSoftMask(c, doc, num, md, mn, mw, mh); }))
                        ok = false;
                } else if (ok && !j.maskData.isEmpty()) {
                    // The soft mask follows its picture down.
                    const auto* md = reinterpret_cast<const unsigned char*>(j.maskData.constData());
                    const size_t mn = size_t(j.maskData.size());
                    const int mnum = j.info.smask, mw = j.maskW, mh = j.maskH;
                    if (!mu::attempt(
                            [&](fz_context* c) { replaceStream(c, doc, mnum, md, mn, false, mw, mh, 1, false); }))
                        ok = false;
                }
            }
        }
        fz_image* image = j.image;
        mu::attempt([&](fz_context* c) { fz_drop_image(c, image); });
        j.image = nullptr;
    }
    return ok;
}

} // namespace

std::shared_ptr<PdfWriteFilter> imageFilter(const ImageSettings& settings)
{
    return std::make_shared<ImageFilter>(Mode::Compress, settings);
}

std::shared_ptr<PdfWriteFilter> greyFilter() { return std::make_shared<ImageFilter>(Mode::Grey, ImageSettings{}); }

} // namespace PDFOps::compression

/*
 * Shrinks image samples and byte streams: box or nearest-pixel scaling, JPEG encoding, dropping
 * the colour of a JPEG, decoding a JPEG at reduced size, and zlib packing. The functions share no
 * state; those that use TurboJPEG open a handle of their own and destroy it before they return. A
 * refused input or a failed library call comes back as an empty array or nullopt, so callers have
 * to test the result before using it.
 */
#include "Codec.h"

#include <turbojpeg.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace PDFOps::compression {

namespace {

// For each output column, the source columns it covers and their weights.
struct Span {
    int first = 0;
    int count = 0;
    // Where this column's run starts in the shared weights array; an index, because the vector may
    // move its storage while it grows.
    int weightsAt = 0;
};

void boxSpans(int src, int dst, std::vector<Span>& spans, std::vector<float>& weights)
{
    const double scale = double(src) / dst;
    spans.resize(size_t(dst));
    weights.clear();
    for (int i = 0; i < dst; ++i) {
        // Output column i covers the source interval [a, b), and a source column counts by how
        // much of it lies inside. Shrinking 5 columns to 2 gives scale 2.5: column 0 covers 0 to
        // 2.5 with weights 1, 1, 0.5, and column 1 starts at source column 2 with 0.5, 1, 1.
        const double a = i * scale, b = std::min<double>(src, (i + 1) * scale);
        const int j0 = int(std::floor(a));
        const int j1 = std::min(src - 1, int(std::ceil(b)) - 1);
        Span& s = spans[size_t(i)];
        s.first = j0;
        s.count = std::max(1, j1 - j0 + 1);
        s.weightsAt = int(weights.size());
        double total = 0;
        for (int j = j0; j < j0 + s.count; ++j) {
            const double w = std::max(0.0, std::min<double>(b, j + 1) - std::max<double>(a, j));
            weights.push_back(float(w));
            total += w;
        }
        // Keeps the division below from dividing by zero if rounding leaves no overlap.
        if (total <= 0)
            total = 1;
        // Weights are scaled to sum to 1, so a flat area keeps its value: 1, 1, 0.5 become 0.4,
        // 0.4, 0.2.
        for (int k = 0; k < s.count; ++k)
            weights[size_t(s.weightsAt + k)] = float(weights[size_t(s.weightsAt + k)] / total);
    }
}

} // namespace

QByteArray resample(const Samples& src, int width, int height, bool smooth)
{
    const int n = src.channels;
    // Scaling only goes down. The box filter relies on it: with a scale of at least 1, a source
    // row cannot reach more than two output rows.
    if (width <= 0 || height <= 0 || n <= 0 || width > src.width || height > src.height)
        return {};
    QByteArray out(qsizetype(width) * height * n, Qt::Uninitialized);
    auto* dst = reinterpret_cast<std::uint8_t*>(out.data());

    if (width == src.width && height == src.height) {
        // Row by row, because the source stride may be larger than a row's samples while the
        // output is packed.
        for (int y = 0; y < height; ++y)
            std::copy_n(src.data + size_t(y) * src.stride, size_t(width) * n, dst + size_t(y) * width * n);
        return out;
    }

    if (!smooth) {
        std::vector<int> xs(static_cast<size_t>(width), 0);
        // Takes the source column under the centre of each output column: 10 columns to 4 gives 1,
        // 3, 6, 8. Samples are copied and not mixed, so no value appears that the source did not
        // have.
        for (int x = 0; x < width; ++x)
            xs[size_t(x)] = std::min(src.width - 1, int((x + 0.5) * src.width / width));
        for (int y = 0; y < height; ++y) {
            const int sy = std::min(src.height - 1, int((y + 0.5) * src.height / height));
            const std::uint8_t* row = src.data + size_t(sy) * src.stride;
            std::uint8_t* d = dst + size_t(y) * width * n;
            for (int x = 0; x < width; ++x)
                std::copy_n(row + size_t(xs[size_t(x)]) * n, n, d + size_t(x) * n);
        }
        return out;
    }

    // Separable box filter: every source row is reduced horizontally once,
    // then added into the (at most two) output rows it overlaps.
    std::vector<Span> spans;
    std::vector<float> weights;
    boxSpans(src.width, width, spans, weights);

    const size_t rowLen = size_t(width) * n;
    // acc gathers output row outRow, next the row after it.
    std::vector<float> hrow(rowLen), acc(rowLen, 0.f), next(rowLen, 0.f);
    const double scale = double(src.height) / height;
    int outRow = 0;
    for (int sy = 0; sy < src.height && outRow < height; ++sy) {
        const std::uint8_t* row = src.data + size_t(sy) * src.stride;
        for (int x = 0; x < width; ++x) {
            const Span& s = spans[size_t(x)];
            const float* w = &weights[size_t(s.weightsAt)];
            for (int c = 0; c < n; ++c) {
                float v = 0;
                const std::uint8_t* p = row + size_t(s.first) * n + c;
                for (int k = 0; k < s.count; ++k, p += n)
                    v += w[k] * *p;
                hrow[size_t(x) * n + c] = v;
            }
        }
        // Share of this source row [sy, sy+1) in output rows outRow and outRow+1.
        const double top = outRow * scale, bottom = (outRow + 1) * scale;
        // With 5 rows to 2 (scale 2.5), source row 2 straddles the border at 2.5: half goes to row
        // 0 and half to row 1, each weighing 0.5 / 2.5 = 0.2.
        const double inCurrent = std::max(0.0, std::min<double>(sy + 1, bottom) - std::max<double>(sy, top));
        const double inNext = std::max(0.0, (sy + 1) - std::max<double>(sy, bottom));
        const float wc = float(inCurrent / scale), wn = float(std::min(inNext, scale) / scale);
        if (wc > 0)
            for (size_t i = 0; i < rowLen; ++i)
                acc[i] += wc * hrow[i];
        if (wn > 0)
            for (size_t i = 0; i < rowLen; ++i)
                next[i] += wn * hrow[i];
        // The row is complete once the source passes its lower edge. The small tolerance absorbs
        // rounding in bottom, which could otherwise delay the row by one source row.
        if (sy + 1 >= bottom - 1e-9 || sy + 1 == src.height) {
            std::uint8_t* d = dst + size_t(outRow) * rowLen;
            for (size_t i = 0; i < rowLen; ++i)
                d[i] = std::uint8_t(std::clamp(int(acc[i] + 0.5f), 0, 255));
            ++outRow;
            // What next has gathered is the start of the new current row; the old sums must be
            // cleared before reuse.
            acc.swap(next);
            std::fill(next.begin(), next.end(), 0.f);
        }
    }
    // Rounding may leave the last row unwritten: repeat the one above.
    for (; outRow < height; ++outRow)
        std::copy_n(dst + size_t(std::max(0, outRow - 1)) * rowLen, rowLen, dst + size_t(outRow) * rowLen);
    return out;
}

QByteArray encodeJpeg(const Samples& src, double quality)
{
    if (src.channels != 1 && src.channels != 3 && src.channels != 4)
        return {};
    tjhandle h = tjInitCompress();
    if (!h)
        return {};
    unsigned char* buf = nullptr;
    unsigned long size = 0;
    // 0.85 becomes 85; 0 becomes 1, the lowest quality TurboJPEG accepts.
    const int q = std::clamp(int(std::lround(quality * 100)), 1, 100);
    // With buf null, TurboJPEG allocates the output itself, so it must go back through tjFree,
    // after the bytes are copied out.
    const int rc = tjCompress2(h, src.data, src.width, int(src.stride), src.height,
                               src.channels == 1 ? TJPF_GRAY : src.channels == 3 ? TJPF_RGB : TJPF_CMYK, &buf, &size,
                               src.channels == 1 ? TJSAMP_GRAY : TJSAMP_420, q, 0);
    QByteArray out;
    if (rc == 0 && buf)
        out = QByteArray(reinterpret_cast<const char*>(buf), qsizetype(size));
    tjFree(buf);
    tjDestroy(h);
    return out;
}

std::optional<QByteArray> jpegToGrey(const QByteArray& jpeg)
{
    tjhandle h = tjInitTransform();
    if (!h)
        return std::nullopt;
    auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(jpeg.constData()));
    int w = 0, hh = 0, sub = 0, cs = 0;
    std::optional<QByteArray> out;
    // Only YCbCr has a separate brightness component that can be kept alone; other colour spaces,
    // grey included, give nullopt.
    if (tjDecompressHeader3(h, data, (unsigned long)jpeg.size(), &w, &hh, &sub, &cs) == 0 && cs == TJCS_YCbCr) {
        tjtransform xf{};
        xf.op = TJXOP_NONE;
        // The transform works on the stored coefficients and drops the colour components, so
        // brightness is not quantised a second time.
        xf.options = TJXOPT_GRAY;
        unsigned char* dst = nullptr;
        unsigned long dstSize = 0;
        if (tjTransform(h, data, (unsigned long)jpeg.size(), 1, &dst, &dstSize, &xf, 0) == 0 && dst)
            out = QByteArray(reinterpret_cast<const char*>(dst), qsizetype(dstSize));
        tjFree(dst);
    }
    tjDestroy(h);
    return out;
}

std::optional<DecodedJpeg> decodeJpegScaled(const QByteArray& jpeg, int minWidth, int minHeight)
{
    tjhandle h = tjInitDecompress();
    if (!h)
        return std::nullopt;
    auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(jpeg.constData()));
    int w = 0, hh = 0, sub = 0, cs = 0;
    std::optional<DecodedJpeg> out;
    if (tjDecompressHeader3(h, data, (unsigned long)jpeg.size(), &w, &hh, &sub, &cs) == 0 &&
        (cs == TJCS_YCbCr || cs == TJCS_RGB) && w > 0 && hh > 0) {
        int eighths = 8;
        // Tries the scales from 1/8 upwards and stops at the first that still covers the wanted
        // size. For 1000 x 800 and a minimum of 300 x 200, 2/8 gives a width of 250, too small,
        // and 3/8 gives 375 x 300. If only full size would do, eighths stays 8 and the result is
        // nullopt.
        for (int m = 1; m < 8; ++m)
            if ((qint64(w) * m + 7) / 8 >= minWidth && (qint64(hh) * m + 7) / 8 >= minHeight) {
                eighths = m;
                break;
            }
        if (eighths < 8) {
            DecodedJpeg d;
            // Rounded up as TurboJPEG does; a pixel less would make it choose a smaller scale than
            // the buffer is laid out for.
            d.width = int((qint64(w) * eighths + 7) / 8);
            d.height = int((qint64(hh) * eighths + 7) / 8);
            d.pixels = QByteArray(qsizetype(d.width) * d.height * 3, Qt::Uninitialized);
            if (tjDecompress2(h, data, (unsigned long)jpeg.size(), reinterpret_cast<unsigned char*>(d.pixels.data()),
                              d.width, d.width * 3, d.height, TJPF_RGB, 0) == 0)
                out = std::move(d);
        }
    }
    tjDestroy(h);
    return out;
}

QByteArray deflate(const QByteArray& raw)
{
    // The bound covers the worst case. len goes in as the capacity and comes back as the size
    // used. Even empty input packs to a few bytes, so an empty result means failure.
    uLongf len = compressBound(uLong(raw.size()));
    QByteArray out(qsizetype(len), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &len, reinterpret_cast<const Bytef*>(raw.constData()),
                  uLong(raw.size()), 6) != Z_OK)
        return {};
    out.truncate(qsizetype(len));
    return out;
}

} // namespace PDFOps::compression

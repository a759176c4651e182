/*
 * Shrinks, encodes and compresses pixel data with the help of libjpeg, TurboJPEG and zlib.
 * resample works on raw samples alone: boxSpans prepares the horizontal weights, and the reduced
 * rows are then summed vertically as they pass. The JPEG writers run libjpeg inside helpers that
 * jump out through JpegError on an error, while their callers copy the output buffer into a
 * QByteArray and free it. Failure shows as an empty array or an empty optional, and nothing is
 * kept between calls.
 */
#include "Codec.h"

#include <turbojpeg.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

namespace PDFOps::compression {

namespace {

// For each output column, the source columns it covers and their weights.
struct Span {
    int first = 0;
    int count = 0;
    // Index of the span's first weight in the one list that holds the weights of all spans back to
    // back.
    int weightsAt = 0;
};

// Weights are the overlap of each source column with the output column, scaled to add up to 1.
// Reducing 5 columns to 2 gives a scale of 2.5: the first span covers columns 0 to 2 with overlaps
// 1, 1 and 0.5, stored as 0.4, 0.4 and 0.2, and the second starts at column 2 again with the other
// half.
void boxSpans(int src, int dst, std::vector<Span>& spans, std::vector<float>& weights)
{
    const double scale = double(src) / dst;
    spans.resize(size_t(dst));
    weights.clear();
    for (int i = 0; i < dst; ++i) {
        const double a = i * scale, b = std::min<double>(src, (i + 1) * scale);
        const int j0 = int(std::floor(a));
        const int j1 = std::min(src - 1, int(std::ceil(b)) - 1);
        Span& s = spans[size_t(i)];
        s.first = j0;
        // Keeps at least one column should rounding make the span come out empty; the check on the
        // total below then avoids a division by zero.
        s.count = std::max(1, j1 - j0 + 1);
        s.weightsAt = int(weights.size());
        double total = 0;
        for (int j = j0; j < j0 + s.count; ++j) {
            const double w = std::max(0.0, std::min<double>(b, j + 1) - std::max<double>(a, j));
            weights.push_back(float(w));
            total += w;
        }
        if (total <= 0)
            total = 1;
        for (int k = 0; k < s.count; ++k)
            weights[size_t(s.weightsAt + k)] = float(weights[size_t(s.weightsAt + k)] / total);
    }
}

} // namespace

QByteArray resample(const Samples& src, int width, int height, bool smooth)
{
    const int n = src.channels;
    if (width <= 0 || height <= 0 || n <= 0 || width > src.width || height > src.height)
        return {};
    QByteArray out(qsizetype(width) * height * n, Qt::Uninitialized);
    auto* dst = reinterpret_cast<std::uint8_t*>(out.data());

    // Even at the same size the rows are copied one by one, since the source stride may include
    // padding that the packed result must not have.
    if (width == src.width && height == src.height) {
        for (int y = 0; y < height; ++y)
            std::copy_n(src.data + size_t(y) * src.stride, size_t(width) * n, dst + size_t(y) * width * n);
        return out;
    }

    if (!smooth) {
        std::vector<int> xs(static_cast<size_t>(width), 0);
        // Samples at the centre of the output pixel: from 5 columns to 2, the centres 1.25 and
        // 3.75 pick columns 1 and 3.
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
    // hrow is the current source row after horizontal reduction; acc gathers output row outRow and
    // next the one below it. Both sums carry over from one source row to the following one.
    std::vector<float> hrow(rowLen), acc(rowLen, 0.f), next(rowLen, 0.f);
    // At least 1, because enlarging was refused above. That is why a source row cannot reach past
    // outRow + 1 and two accumulators are enough.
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
        // With a scale of 2.5, source row 2 straddles the edge at 2.5: half of it falls in output
        // row 0 and half in row 1, so both weights are 0.5 / 2.5 = 0.2.
        const double inCurrent = std::max(0.0, std::min<double>(sy + 1, bottom) - std::max<double>(sy, top));
        const double inNext = std::max(0.0, (sy + 1) - std::max<double>(sy, bottom));
        const float wc = float(inCurrent / scale), wn = float(std::min(inNext, scale) / scale);
        if (wc > 0)
            for (size_t i = 0; i < rowLen; ++i)
                acc[i] += wc * hrow[i];
        if (wn > 0)
            for (size_t i = 0; i < rowLen; ++i)
                next[i] += wn * hrow[i];
        // The tolerance keeps a boundary that rounded to just above a whole number from holding
        // the row back by one source row. The last source row closes the current output row in any
        // case.
        if (sy + 1 >= bottom - 1e-9 || sy + 1 == src.height) {
            std::uint8_t* d = dst + size_t(outRow) * rowLen;
            for (size_t i = 0; i < rowLen; ++i)
                d[i] = std::uint8_t(std::clamp(int(acc[i] + 0.5f), 0, 255));
            ++outRow;
            // What was gathered for the row below becomes the current sum, and the cleared buffer
            // starts the one after it.
            acc.swap(next);
            std::fill(next.begin(), next.end(), 0.f);
        }
    }
    // Rounding may leave the last row unwritten: repeat the one above.
    for (; outRow < height; ++outRow)
        std::copy_n(dst + size_t(std::max(0, outRow - 1)) * rowLen, rowLen, dst + size_t(outRow) * rowLen);
    return out;
}

namespace {

// mgr has to stay the first member: libjpeg hands back a pointer to it, which jpegFailed casts to
// the whole struct to find the jump buffer.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return, and its default handler ends the process;
// jumping back lets the encoder report false instead.
void jpegFailed(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

// Swallows warnings and trace messages, so they neither print nor stop the work.
void jpegQuiet(j_common_ptr, int) {}

// Encodes into a buffer that libjpeg allocates; false on failure. Plain
// values only between the jump point and its return.
bool encodeWithLibjpeg(const Samples& src, int quality, unsigned char** out, unsigned long* size)
{
    jpeg_compress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegFailed;
    err.mgr.emit_message = jpegQuiet;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, out, size);
    cinfo.image_width = JDIMENSION(src.width);
    cinfo.image_height = JDIMENSION(src.height);
    cinfo.input_components = src.channels;
    // Must be set before jpeg_set_defaults, which derives the file's colour space from it. The
    // quality comes after that call, which would otherwise reset it.
    cinfo.in_color_space = src.channels == 1 ? JCS_GRAYSCALE : src.channels == 3 ? JCS_RGB : JCS_CMYK;
    jpeg_set_defaults(&cinfo); // YCbCr (YCCK for CMYK) with 2 x 2 chroma
    jpeg_set_quality(&cinfo, quality, TRUE);
    // Huffman tables made for the picture: a few per cent smaller, every
    // pixel the same.
    cinfo.optimize_coding = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    // jpeg_write_scanlines advances next_scanline, which ends the loop. Passing one row at a time
    // lets the source keep its own stride.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(src.data + size_t(cinfo.next_scanline) * src.stride);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

} // namespace

QByteArray encodeJpeg(const Samples& src, double quality)
{
    // Two channels are turned away here because the encoder treats whatever is neither 1 nor 3 as
    // CMYK.
    if ((src.channels != 1 && src.channels != 3 && src.channels != 4) || src.width <= 0 || src.height <= 0)
        return {};
    // 0.85 becomes 85, and 0 is raised to 1, the lowest quality libjpeg uses.
    const int q = std::clamp(int(std::lround(quality * 100)), 1, 100);
    unsigned char* buf = nullptr;
    unsigned long size = 0;
    QByteArray out;
    if (encodeWithLibjpeg(src, q, &buf, &size) && buf)
        out = QByteArray(reinterpret_cast<const char*>(buf), qsizetype(size));
    // libjpeg allocated this with malloc, so it goes back through free; the QByteArray holds its
    // own copy.
    std::free(buf);
    return out;
}

namespace {

// The luminance of a YCbCr JPEG as a JPEG of its own, its DCT coefficients
// copied (nothing decoded, nothing lost) and its Huffman tables made anew.
// Plain values only between the jump point and its returns.
bool greyWithLibjpeg(const unsigned char* data, unsigned long size, unsigned char** out, unsigned long* outSize)
{
    jpeg_decompress_struct src;
    jpeg_compress_struct dst;
    JpegError err; // shared: either side's failure lands here
    src.err = jpeg_std_error(&err.mgr);
    dst.err = &err.mgr;
    err.mgr.error_exit = jpegFailed;
    err.mgr.emit_message = jpegQuiet;
    // Changed after setjmp and read after the jump, so without volatile its value there would be
    // indeterminate. It keeps the handler from destroying a dst that was not yet created.
    volatile bool dstMade = false;
    if (setjmp(err.jump)) {
        if (dstMade)
            jpeg_destroy_compress(&dst);
        jpeg_destroy_decompress(&src);
        return false;
    }
    jpeg_create_decompress(&src);
    jpeg_mem_src(&src, data, size);
    jpeg_read_header(&src, TRUE);
    if (src.jpeg_color_space != JCS_YCbCr || src.num_components != 3) {
        jpeg_destroy_decompress(&src);
        return false;
    }
    // The arrays belong to src, which therefore has to stay alive until dst is finished.
    jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&src);
    jpeg_create_compress(&dst);
    dstMade = true;
    jpeg_mem_dest(&dst, out, outSize);
    jpeg_copy_critical_parameters(&src, &dst);
    // jpeg_set_colorspace resets the table number, yet the copied coefficients are still quantised
    // by the source's luminance table. Restoring the number keeps the brightness values right.
    const int table = dst.comp_info[0].quant_tbl_no;
    jpeg_set_colorspace(&dst, JCS_GRAYSCALE);
    dst.comp_info[0].quant_tbl_no = table;
    dst.optimize_coding = TRUE;
    // dst now has a single component, so just the first array, the luminance, is written.
    jpeg_write_coefficients(&dst, coefficients);
    jpeg_finish_compress(&dst);
    jpeg_destroy_compress(&dst);
    jpeg_finish_decompress(&src);
    jpeg_destroy_decompress(&src);
    return true;
}

} // namespace

std::optional<QByteArray> jpegToGrey(const QByteArray& jpeg)
{
    unsigned char* buf = nullptr;
    unsigned long size = 0;
    std::optional<QByteArray> out;
    if (greyWithLibjpeg(reinterpret_cast<const unsigned char*>(jpeg.constData()), (unsigned long)jpeg.size(), &buf,
                        &size) &&
        buf)
        out = QByteArray(reinterpret_cast<const char*>(buf), qsizetype(size));
    std::free(buf);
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
        // 8 stands for no reduced size being large enough. For a 1000 x 800 picture and a minimum
        // of 300 x 200, 1/8 and 2/8 give widths of 125 and 250, and 3/8 gives 375 x 300, which is
        // taken. Adding 7 rounds up as the decoder does, and 64 bits keep the product from
        // overflowing.
        int eighths = 8;
        for (int m = 1; m < 8; ++m)
            if ((qint64(w) * m + 7) / 8 >= minWidth && (qint64(hh) * m + 7) / 8 >= minHeight) {
                eighths = m;
                break;
            }
        if (eighths < 8) {
            DecodedJpeg d;
            d.width = int((qint64(w) * eighths + 7) / 8);
            d.height = int((qint64(hh) * eighths + 7) / 8);
            d.pixels = QByteArray(qsizetype(d.width) * d.height * 3, Qt::Uninitialized);
            // TurboJPEG chooses its scaling from the width and height passed, so they must be the
            // rounded-up sizes computed above.
            if (tjDecompress2(h, data, (unsigned long)jpeg.size(), reinterpret_cast<unsigned char*>(d.pixels.data()),
                              d.width, d.width * 3, d.height, TJPF_RGB, 0) == 0)
                out = std::move(d);
        }
    }
    tjDestroy(h);
    return out;
}

QByteArray deflate(const QByteArray& raw, int level)
{
    // The worst-case size, so one call has room even for data that does not shrink. compress2 then
    // replaces len with the length really written, to which the array is cut.
    uLongf len = compressBound(uLong(raw.size()));
    QByteArray out(qsizetype(len), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &len, reinterpret_cast<const Bytef*>(raw.constData()),
                  uLong(raw.size()), level) != Z_OK)
        return {};
    out.truncate(qsizetype(len));
    return out;
}

} // namespace PDFOps::compression

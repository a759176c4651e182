#pragma once

// Pixel work of the image filters: resampling and encoding. Plain C++, safe
// to call from any thread.
#include <QByteArray>

#include <cstdint>
#include <optional>

namespace PDFOps::compression {

// 8-bit samples, `channels` interleaved, rows `stride` bytes apart.
struct Samples {
    const std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    int channels = 0;
    std::size_t stride = 0;
};

// Area-averaging (box filter) reduction to width x height, which must not be
// larger than the source; `smooth` false picks the nearest pixel instead.
// The result is tightly packed.
QByteArray resample(const Samples& src, int width, int height, bool smooth);

// Baseline JPEG of 1-channel (grey), 3-channel (RGB) or 4-channel (CMYK,
// stored as YCCK, not inverted) samples at quality 0..1, with Huffman
// tables optimised for the picture. Empty on failure.
QByteArray encodeJpeg(const Samples& src, double quality);

// A lossless transformation of a YCbCr JPEG into a grey one (the chroma
// dropped, nothing decoded). Nothing when `jpeg` is not a YCbCr JPEG.
std::optional<QByteArray> jpegToGrey(const QByteArray& jpeg);

// A three-component JPEG decoded to RGB at the smallest eighth of its size
// (1/8 to 7/8, reduced in the DCT domain, which costs far less than
// decoding it whole and resampling) that is still at least minWidth x
// minHeight. Nothing when it does not decode, is not of three components,
// or only its full size reaches the target.
struct DecodedJpeg {
    QByteArray pixels; // tightly packed RGB
    int width = 0, height = 0;
};
std::optional<DecodedJpeg> decodeJpegScaled(const QByteArray& jpeg, int minWidth, int minHeight);

// zlib (FlateDecode) data of the bytes, packed at `level` (1..9). Empty on
// failure.
QByteArray deflate(const QByteArray& raw, int level = 6);

} // namespace PDFOps::compression

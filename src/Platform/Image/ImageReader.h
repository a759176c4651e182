#pragma once

// Reading picture files frame by frame: JPEG, PNG, TIFF (every page), GIF
// and WebP (every frame), BMP and whatever else Qt's image plugins read, and
// HEIC/HEIF/AVIF through libheif (every top-level image).

#include <QImage>
#include <QString>

#include <functional>

namespace ImageReader {

// The longer side a frame is limited to by default.
constexpr int defaultMaxSide = 12000;

// Reads the frames of the file in order and hands each to `frame`, with its
// stored orientation applied (a photo taken sideways comes out upright) and
// its longer side limited to `maxSide` pixels (larger frames are scaled
// down proportionally, while decoding where the format allows). Frames that
// cannot be decoded are left out. `frame` returns false to stop early.
//
// Returns false when the file is not a picture this reader understands (or
// cannot be read at all); true otherwise, even when no frame could be
// decoded. One frame lives in memory at a time.
bool readFrames(const QString& path, const std::function<bool(const QImage&)>& frame, int maxSide = defaultMaxSide);

// All frames at once (for small files and tests).
QList<QImage> frames(const QString& path, int maxSide = defaultMaxSide);

// Whether the file starts like a HEIF container (HEIC, HEIF, AVIF).
bool isHeif(const QString& path);

} // namespace ImageReader

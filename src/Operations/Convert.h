#pragma once

// Images to PDF pages and pages to image files.
#include "Platform/Pdf/Pdf.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace PDFOps {

enum class ImageFormat { png, jpeg };
QString rawValue(ImageFormat f); // "png", "jpeg"
std::optional<ImageFormat> imageFormat(const QString& raw);
QString fileExtension(ImageFormat f); // "png", "jpg"

// The image types the open panels accept beside PDF (MIME types, in order:
// JPEG, PNG, HEIC, HEIF, TIFF, BMP, GIF, WebP, any image).
extern const QStringList imageTypes;

// Whether a file name's extension names an image type other than PDF.
bool isImageFile(const QString& path);
// Whether a file name's extension is "pdf", in any case.
bool isPdfFile(const QString& path);

// One page per frame of an image file (at 150 dpi, or fitted on A4).
// Throws OpError::open.
QList<PdfPagePtr> imagePages(const QString& path, bool a4);

// One PDF of all pages of the images, in order.
void imagesToPDF(const QStringList& images, bool a4, const QString& out);

// Every page as an image file "name-07.png" in `folder`; returns the paths.
QStringList pdfToImages(const PdfDocument& doc, const QString& name, ImageFormat format, double dpi,
                        const QString& folder, const std::function<void(double)>& progress = {});

} // namespace PDFOps

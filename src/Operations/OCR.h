#pragma once

// The text recognition layer: scanned pages become searchable and copyable.
#include "OpError.h"
#include "Platform/Pdf/Pdf.h"
#include "Platform/TextRecognizer/TextRecognizer.h"

#include <QStringList>

#include <functional>

namespace OCR {

struct Options {
    QStringList languages{QStringLiteral("tr-TR"), QStringLiteral("en-US")};
    bool skipPagesWithText = true;
    double dpi = 250;
};

struct Result {
    int recognizedPages = 0;
    int skippedPages = 0;
    int characters = 0;
    bool operator==(const Result& o) const
    {
        return recognizedPages == o.recognizedPages && skippedPages == o.skippedPages && characters == o.characters;
    }
};

// Recognised lines of a picture. Throws TextRecognizer::Error.
QList<TextRecognizer::Line> lines(const QImage& image, const QStringList& languages);

// The page redrawn with its recognised words as invisible text; nullptr when
// it cannot be rendered or redrawn. Adds the recognised characters to `chars`.
PdfPagePtr recognize(const PdfPagePtr& page, const Options& options, int& chars);

// Recognises every page of `doc` (skipping pages that have text, when asked)
// and replaces them in place. Throws OpError::empty for a document without
// pages, and recognition failures.
Result run(PdfDocument& doc, const Options& options, const std::function<void(double)>& progress = {},
           const std::function<bool()>& cancelled = {});

} // namespace OCR

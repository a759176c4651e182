/*
 * Declares the layer's classes and their shared pointers, so headers can name them without
 * including each other.
 */
#pragma once

#include <memory>

class PdfDocument;
class PdfPage;
class PdfAnnotation;
class PdfCanvas;
class PdfSelection;

using PdfDocumentPtr = std::shared_ptr<PdfDocument>;
using PdfPagePtr = std::shared_ptr<PdfPage>;
using PdfAnnotationPtr = std::shared_ptr<PdfAnnotation>;

namespace mu {
struct Store;
using StorePtr = std::shared_ptr<Store>;
}

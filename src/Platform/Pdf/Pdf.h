#pragma once

// The PDF object layer: documents, pages, annotations, text and drawing.
#include "PageGeometry.h"
#include "PdfAnnotation.h"
#include "PdfCanvas.h"
#include "PdfDocument.h"
#include "PdfDrawing.h"
#include "PdfForm.h"
#include "PdfPage.h"
#include "PdfText.h"

#pragma once

// What the document fuzz targets share: the input opened as a window opens
// a file.

#include "Platform/Pdf/Pdf.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzzsupport {

// The document the bytes make, unlocked with the empty password; nullptr
// when they make none or it stays locked.
inline PdfDocumentPtr openUnlocked(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    PdfDocumentPtr doc = PdfDocument::open(bytes);
    if (!doc)
        return nullptr;
    if (doc->isLocked() && !doc->unlock(QString()))
        return nullptr;
    return doc;
}

} // namespace fuzzsupport

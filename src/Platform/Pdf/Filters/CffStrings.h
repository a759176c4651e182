#pragma once

#include <QByteArray>

namespace PDFOps::compression::cff {

constexpr int kStandardStringCount = 391;
extern const char* const kStandardStrings[kStandardStringCount];

// The predefined string id of `s`, or -1 when CFF has no such string.
int standardStringId(const QByteArray& s);

} // namespace PDFOps::compression::cff

namespace PDFOps::compression::cff {

// The glyph name Adobe's standard encoding gives `code`, or nullptr.
const char* standardEncodingName(int code);

} // namespace PDFOps::compression::cff

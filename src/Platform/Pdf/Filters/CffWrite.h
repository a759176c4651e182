#pragma once

// Writing CFF structures: INDEXes and the numbers and operators of DICTs.

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace PDFOps::compression::cff {

// An INDEX of `items`, its offsets as small as the data allows.
QByteArray writeIndex(const std::vector<QByteArray>& items);

// A DICT integer in five bytes whatever its value (for offsets, whose size
// must not depend on what they point at).
void put32(QByteArray& out, std::int64_t v);

// A DICT integer in the shortest form that holds it.
void putDictInt(QByteArray& out, std::int64_t v);

// A DICT operator; two-byte operators (12 x) are given as 1200 + x.
void putOp(QByteArray& out, int op);

} // namespace PDFOps::compression::cff

#pragma once

#include <QChar>

namespace PDFOps {

// The four i's of Turkish (i, I, ı, İ) are one letter to a search:
// case-blind matching pairs ı with I and i with İ only in Turkish, and a
// reader asking for "ışık" means "IŞIK" as well as "Işık".
inline bool isTurkishI(char32_t c) { return c == U'i' || c == U'I' || c == 0x0131 || c == 0x0130; }

// A combining dot above after one of them belongs to that letter (a dotted
// capital written as I and the dot).
constexpr char32_t combiningDotAbove = 0x0307;

} // namespace PDFOps

#pragma once

#include "Platform/Pdf/PdfText.h"

#include <QPointF>

#include <functional>
#include <utility>

// Selecting text across the pages of the canvas: from a caret (a page and a
// character of its text) to another, whole pages between; words and lines.
namespace TextSelection {

struct Caret {
    int page = -1;  // index in the canvas
    int index = -1; // character of the page's text; -1: none
};

// The character a press at `point` (page space) lands on: the one under or
// nearest to it on its line; above all text the first, below it the last.
// -1 for a page without text.
int caretIndex(const PdfTextPage& text, const QPointF& point);

// The text from `a` to `b` (in either order), both characters included.
PdfSelection between(const Caret& a, const Caret& b, const std::function<const PdfTextPage&(int page)>& textOf,
                     int pageCount);

// First and last character of the word, or the line, holding `index`.
std::pair<int, int> word(const PdfTextPage& text, int index);
std::pair<int, int> line(const PdfTextPage& text, int index);

}

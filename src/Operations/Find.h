#pragma once

// Sensitive-data search.
#include "Platform/Pdf/Pdf.h"

#include <QList>
#include <QRectF>

#include <optional>

namespace PDFOps {

enum class Pattern { tckn, iban, phone, email };
QList<Pattern> allPatterns();
QString rawValue(Pattern p);
std::optional<Pattern> pattern(const QString& raw);
QString title(Pattern p);
QString expression(Pattern p); // ICU syntax

struct Hit {
    int page = 0;
    QRectF rect; // page space
    bool operator==(const Hit& o) const { return page == o.page && rect == o.rect; }
};

// Every match of the patterns and of `text` (trimmed; literal, letter case
// ignored, the four i's of Turkish taken for one another) on the pages.
QList<Hit> find(const PdfDocument& doc, const std::optional<QString>& text, const QList<Pattern>& patterns);

} // namespace PDFOps

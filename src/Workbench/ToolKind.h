#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// The eleven file tools. The raw value of each is its case name; scripts and
// URLs name tools by it, so the spelling is fixed.
enum class ToolKind {
    merge,
    split,
    compress,
    imagesToPDF,
    pdfToImages,
    ocr,
    protect,
    unlock,
    watermark,
    redactFind,
    batch,
};

namespace ToolKinds {
// Every kind in declaration order.
QList<ToolKind> allCases();
// The ten tools offered without an open document (all but redactFind).
QList<ToolKind> home();
// The case name: "merge", "imagesToPDF", ...
QString rawValue(ToolKind kind);
// The kind whose case name is exactly `raw` (case-sensitive); none otherwise.
std::optional<ToolKind> fromRaw(const QString& raw);
// Interface title and one-line description, in the interface language.
QString title(ToolKind kind);
QString detail(ToolKind kind);
// Symbol name (the badge colour is the tool windows', Tools/Ui/ToolColors.h).
QString symbol(ToolKind kind);
}

size_t qHash(ToolKind kind, size_t seed = 0) noexcept;

Q_DECLARE_METATYPE(ToolKind)

#include "ToolColors.h"

#include "UiKit/Theme.h"

namespace ToolKinds {

QColor color(ToolKind kind)
{
    switch (kind) {
    case ToolKind::merge: return Theme::blue();
    case ToolKind::split: return Theme::orange();
    case ToolKind::compress: return Theme::green();
    case ToolKind::imagesToPDF: return Theme::teal();
    case ToolKind::pdfToImages: return Theme::turquoise();
    case ToolKind::ocr: return QColor::fromRgbF(0.45f, 0.35f, 0.95f);
    case ToolKind::protect: return Theme::navy();
    case ToolKind::unlock: return Theme::navy();
    case ToolKind::watermark: return QColor::fromRgbF(0.85f, 0.30f, 0.60f);
    case ToolKind::redactFind: return Theme::red();
    case ToolKind::batch: return QColor::fromRgbF(0.35f, 0.40f, 0.50f);
    }
    return {};
}

} // namespace ToolKinds

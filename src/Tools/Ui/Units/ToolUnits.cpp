// The unit of every tool, found by its kind.
#include "ToolUnit.h"

#include "BatchUnit.h"
#include "CompressUnit.h"
#include "ImagesToPdfUnit.h"
#include "MergeUnit.h"
#include "OcrUnit.h"
#include "PdfToImagesUnit.h"
#include "ProtectUnit.h"
#include "RedactFindUnit.h"
#include "SplitUnit.h"
#include "UnlockUnit.h"
#include "WatermarkUnit.h"

#include <QHash>

namespace ToolUnits {

namespace {

using Maker = std::unique_ptr<ToolUnit> (*)();

// Takes the kind from the unit class itself, so a table entry cannot pair a kind with another
// class.
template <class Unit>
std::pair<ToolKind, Maker> entry()
{
    // The lambda captures nothing, which is what lets it convert to the plain function pointer
    // Maker.
    return {Unit::toolKind, []() -> std::unique_ptr<ToolUnit> { return std::make_unique<Unit>(); }};
}

} // namespace

std::unique_ptr<ToolUnit> make(ToolKind kind)
{
    // Built once, on the first call. A unit class has to be listed here for make() to find it.
    static const QHash<ToolKind, Maker> makers{
        entry<MergeUnit>(),       entry<SplitUnit>(),      entry<CompressUnit>(), entry<ImagesToPdfUnit>(),
        entry<PdfToImagesUnit>(), entry<OcrUnit>(),        entry<ProtectUnit>(),  entry<UnlockUnit>(),
        entry<WatermarkUnit>(),   entry<RedactFindUnit>(), entry<BatchUnit>(),
    };
    const Maker maker = makers.value(kind);
    // A kind that is not in the table gives a null maker, and the caller gets nullptr.
    return maker ? maker() : nullptr;
}

} // namespace ToolUnits

/*
 * Asks a short-lived unit for its colour; without a unit the colour is invalid.
 */
#include "ToolColors.h"

#include "Units/ToolUnit.h"

namespace ToolKinds {

QColor color(ToolKind kind)
{
    const std::unique_ptr<ToolUnit> unit = ToolUnits::make(kind);
    return unit ? unit->color() : QColor();
}

} // namespace ToolKinds

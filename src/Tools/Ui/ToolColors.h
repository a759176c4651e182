#pragma once

#include "Workbench/ToolKind.h"

#include <QColor>

namespace ToolKinds {
// The colour of the tool's badge on the start and tool windows (its
// unit's).
QColor color(ToolKind kind);
}

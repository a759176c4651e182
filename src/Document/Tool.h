#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// The mode of a document's page canvas: what a click or a drag on a page does.
enum class Tool {
    select,    // select text, fill forms; select, move, edit and delete our annotations
    highlight, // highlight the text the user selects
    note,      // place a note where the user clicks
    text,      // place free text where the user clicks
    sign,      // place the current saved signature where the user clicks
    redact,    // draw a black-out mark by dragging
};

// The case name: "select", "highlight", ...
QString rawValue(Tool tool);
// The tool whose raw value is exactly `raw` (case-sensitive, no trimming).
std::optional<Tool> toolFromRaw(const QString& raw);
// Short name for the top bar and the menu bar.
QString title(Tool tool);
// One sentence telling the user what to do in this mode.
QString hint(Tool tool);
// Every tool in declaration order.
QList<Tool> allTools();

// Hashes like its raw value.
size_t qHash(Tool tool, size_t seed = 0) noexcept;

Q_DECLARE_METATYPE(Tool)

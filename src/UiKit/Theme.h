#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

// The application's shared colours (sRGB, opaque) and the small helpers that
// turn the design's point sizes into Qt fonts.
namespace Theme {
QColor blue(); // accent of the document, start and tool windows
QColor navy();
QColor turquoise();
QColor teal();
QColor green();
QColor orange(); // unsaved-changes dot
QColor red();    // error lines, black-out warnings

// `c` with its alpha replaced by `alpha` (0..1).
QColor withAlpha(const QColor& c, double alpha);
// The palette's window text colour at `alpha`: the "primary colour at
// opacity" fills of the design.
QColor primary(double alpha, const QPalette& palette = {});
// Secondary text: the window text at 55 % over the window colour.
QColor secondary(const QPalette& palette = {});

// Sets the colour `w`'s text is drawn in (its palette's window text).
void setTextColor(QWidget* w, const QColor& color);

// A font of `points` design points (1 point = 1 device-independent pixel),
// fractional sizes kept, in the given weight.
QFont font(double points, QFont::Weight weight = QFont::Normal);
// The same for an existing font.
void setSize(QFont& f, double points);

// Applies the application's look: Fusion, the accent as highlight colour.
void apply();
}

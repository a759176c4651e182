#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

// The application's own symbols, looked up by the names the design uses
// ("doc.text", "signature", "eye.slash.fill", ...). Every glyph is drawn by
// us; no desktop icon theme is consulted, so the windows look the same on
// every desktop.
namespace Symbol {

// A glyph drawn in a 24 × 24 box with the given colour: lines 1.8 wide with
// round caps and joins, ink kept within about 2..22 on both axes, ".fill"
// forms filled with their inner marks knocked out. Glyphs are drawn into a
// layer of their own, so a glyph may erase what it drew (CompositionMode_
// DestinationOut) to make holes that show whatever lies under the symbol.
using Glyph = void (*)(QPainter& painter, const QColor& color);

// The weight of a symbol, as the font weight of the text beside it: the
// lines get thinner or thicker, the shapes stay.
enum class Weight { Light, Regular, Medium, Semibold };

// Whether a glyph of that name exists.
bool exists(const QString& name);
// Every known name, sorted.
QStringList names();
// Paints the glyph centred and fitted into `box` (a square of the box's
// smaller side), in `color` (its alpha applied to the glyph as a whole).
// Small glyphs get slightly thicker lines so that they stay legible. An
// unknown name paints a visible placeholder and returns false.
bool paint(QPainter& painter, const QString& name, const QRectF& box, const QColor& color,
           Weight weight = Weight::Regular);
// The glyph as a square picture of `px` device-independent pixels.
QPixmap pixmap(const QString& name, int px, const QColor& color, qreal devicePixelRatio = 1.0,
               Weight weight = Weight::Regular);
// An icon with the glyph in `color` (normal, active, selected) and a faded
// copy (disabled), drawn afresh for every size and screen density asked for;
// `px` is its natural size.
QIcon icon(const QString& name, int px, const QColor& color, Weight weight = Weight::Regular);

// Adds glyphs (the registry's own tables call this).
void add(const QString& name, Glyph glyph);

}

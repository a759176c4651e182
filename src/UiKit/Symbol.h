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

// A glyph drawn in a 24 × 24 box with the given colour.
using Glyph = void (*)(QPainter& painter, const QColor& color);

// Whether a glyph of that name exists.
bool exists(const QString& name);
// Every known name, sorted.
QStringList names();
// Paints the glyph centred and fitted into `box`. An unknown name paints a
// visible placeholder and returns false.
bool paint(QPainter& painter, const QString& name, const QRectF& box, const QColor& color);
// The glyph as a square picture of `px` device-independent pixels.
QPixmap pixmap(const QString& name, int px, const QColor& color, qreal devicePixelRatio = 1.0);
// An icon with the glyph in `color` (normal) and a faded copy (disabled).
QIcon icon(const QString& name, int px, const QColor& color);

// Adds glyphs (the registry's own tables call this).
void add(const QString& name, Glyph glyph);

}

#pragma once

#include <QRectF>
#include <QSizeF>
#include <QTransform>

// Where a page sits in PDF user space and how it is shown.
//
// "Page space" throughout the application is PDF user space: points, origin
// at the lower left, y up, unrotated; the media box may start anywhere. The
// display space is what a reader sees: the page turned by /Rotate with the
// box's top-left corner at (0, 0) and y down. This is the only place that
// converts between the two.
struct PageGeometry {
    QRectF mediaBox;  // user space
    QRectF cropBox;   // user space, inside the media box
    int rotation = 0; // 0, 90, 180 or 270 (clockwise, as /Rotate)

    static int normalizedRotation(int degrees);

    // Size of `box` once turned by the rotation.
    QSizeF displaySize(const QRectF& box) const;

    // Maps user space onto display space for `box` at `scale` pixels per
    // point: the box fills (0, 0, displaySize(box) * scale).
    QTransform userToDisplay(const QRectF& box, double scale = 1.0) const;
    QTransform displayToUser(const QRectF& box, double scale = 1.0) const;

    // The same mapping without rotation: user space onto an upright picture of
    // `box` (y down), as used when a page is redrawn with rotation 0.
    static QTransform userToUpright(const QRectF& box, double scale = 1.0);
};

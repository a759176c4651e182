#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>

class QPainter;
class QPalette;

// The picture of one page in the page sidebar, top to bottom: the drop
// indicator (while a drop would land before this page), the thumbnail on
// white with a soft shadow and, when selected, a ring around it, and the
// page number. The cell spans the column; its whole rectangle takes clicks,
// drags and drops. The thumbnail's place is kept while its picture is
// missing, so that the list does not move when pictures arrive.
struct ThumbCell {
    int index = 0; // 0-based page index
    bool selected = false;
    bool dropBefore = false;
    QSizeF thumbnail; // the fitted picture's size, points
    QImage picture;   // null: only the label shows

    static constexpr double padding = 5;
    static constexpr double spacing = 4;
    static constexpr double indicatorHeight = 3;
    static constexpr double indicatorInset = 14;
    static constexpr double ringRadius = 2;
    static constexpr double ringWidth = 3;
    static constexpr double ringOutset = 3; // from the picture to the ring's line
    static constexpr double labelPoints = 10.5;

    static QFont labelFont(bool selected);
    static double labelHeight();
    // The height of a cell with a thumbnail of that size.
    static double height(const QSizeF& thumbnail, bool dropBefore);

    // Where the parts lie in a cell whose rectangle is `cell`.
    QRectF indicatorRect(const QRectF& cell) const; // empty without the indicator
    QRectF pictureRect(const QRectF& cell) const;
    QRectF labelRect(const QRectF& cell) const;

    void paint(QPainter& painter, const QRectF& cell, const QPalette& palette) const;
};

#pragma once

#include "PdfTypes.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

// A run of selected text on pages, line by line (the stand-in for the
// platform's text selection).
class PdfSelection {
public:
    struct Line {
        std::weak_ptr<PdfPage> page;
        QRectF bounds; // page space
        QString text;
    };

    bool isEmpty() const { return m_lines.isEmpty(); }
    QString string() const; // lines joined by line breaks
    QList<PdfSelection> selectionsByLine() const;
    QList<PdfPagePtr> pages() const;
    QRectF bounds(const PdfPage* page) const; // union of its lines on that page
    const QList<Line>& lines() const { return m_lines; }
    void append(const Line& line) { m_lines.append(line); }
    void append(const PdfSelection& other) { m_lines.append(other.m_lines); }

private:
    QList<Line> m_lines;
};

// The text of one page with the position of every character, in page space.
class PdfTextPage {
public:
    struct Char {
        QRectF box; // empty for line breaks and spaces the layer added
        int line = -1;
        // Where the glyph stands: from its origin on the baseline along its
        // advance (the font's width for it), and the type size. Null for
        // what the layer added.
        QLineF baseline;
        double size = 0;
    };

    const QString& text() const { return m_text; }
    int lineCount() const { return m_lineCount; }
    // One entry per UTF-16 unit of text().
    const std::vector<Char>& chars() const { return m_chars; }

    // One rectangle per line that [start, start+length) touches.
    QList<QRectF> lineRects(int start, int length) const;
    PdfSelection selection(int start, int length) const;
    // The selection between two points on the page, in reading order.
    PdfSelection selection(const QPointF& from, const QPointF& to) const;
    // Index of the character under (or nearest to, on the same line) a point;
    // -1 when no line is near.
    int charIndexAt(const QPointF& p) const;

    // --- for the layer's own use ---
    void setPage(const PdfPagePtr& page) { m_page = page; }
    void appendChar(QChar c, const QRectF& box, int line, const QLineF& baseline = {}, double size = 0);
    void newLine() { ++m_lineCount; }

private:
    std::weak_ptr<PdfPage> m_page;
    QString m_text;
    std::vector<Char> m_chars;
    int m_lineCount = 0;
};

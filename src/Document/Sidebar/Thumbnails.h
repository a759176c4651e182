#pragma once

#include "Document/Canvas/PageRenderer.h"

#include "Platform/Pdf/Pdf.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSizeF>

// Small pictures of pages for the page sidebar, made off the GUI thread by
// the canvas's page renderer: the page's drawing is taken on the GUI thread,
// the picture is made on a worker and kept by (page identity, revision,
// scale), so that moved, re-inserted and unchanged pages keep theirs and a
// changed page gets a new one. Only the pages last asked for through want()
// are drawn, a few at a time, so that a fast scroll past thousands of pages
// leaves no queue of pictures nobody will see.
class Thumbnails : public QObject {
    Q_OBJECT

public:
    // The box every thumbnail is fitted into, in points.
    static constexpr double boxWidth = 124;
    static constexpr double boxHeight = 160;

    // `workers`: threads (0: the renderer's choice).
    explicit Thumbnails(QObject* parent = nullptr, int workers = 0);
    ~Thumbnails() override;

    // The size in points of the thumbnail of a page of this geometry (its
    // crop box turned by its rotation, fitted into the box).
    static QSizeF fittedSize(const PageGeometry& geometry);

    // The picture of the page at `devicePixelRatio`, or a null image while
    // it is not there. While a changed page is drawn again, its older
    // picture stands in when it has the same shape.
    QImage picture(const PdfPage& page, double devicePixelRatio);
    // The pages to draw, most wanted first (the visible ones, then their
    // neighbours); requests for pages no longer listed are let go.
    void want(const QList<PdfPagePtr>& pages, double devicePixelRatio);
    // While paused no drawing of a page is taken (the document is held by
    // a worker); what is wanted is asked for when it goes on.
    void setPaused(bool paused);

    // Pictures asked of the workers so far (each page, revision and scale
    // once).
    int requested() const { return int(m_asked.size()); }
    // Pictures being made.
    int inFlight() const { return m_renderer.inFlight(); }
    // Forgets the pictures of pages not in `pages` (pages that left the
    // document).
    void keepOnly(const QSet<quint64>& pages);

signals:
    // A picture of this page arrived.
    void ready(quint64 page);

private:
    // The key of the page's picture at that ratio; scale 0 when the page is
    // too thin to give a picture.
    static PageRenderer::Key keyOf(const PdfPage& page, const PageGeometry& geometry, double devicePixelRatio);
    const PdfPageDrawing& drawing(const PdfPage& page);
    void requestNext();
    void arrived(quint64 page, bool ok);

    PageRenderer m_renderer;
    QHash<quint64, PdfPageDrawing> m_drawings; // of the pages wanted
    QList<PdfPagePtr> m_wanted;
    double m_ratio = 1;
    QSet<PageRenderer::Key> m_asked;   // every picture asked for
    QSet<PageRenderer::Key> m_pending; // asked, not arrived (or failed)
    int m_maxInFlight;
    bool m_continueQueued = false;
    bool m_paused = false;
};

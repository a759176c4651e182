#include "Thumbnails.h"

#include "Platform/Pdf/PdfPage.h"

#include <algorithm>
#include <cmath>

namespace {

// Two threads keep up with any scroll: a thumbnail takes a few
// milliseconds. A new page waits behind at most this many others.
constexpr int defaultWorkers = 2;
// Pictures kept: a few hundred thumbnails.
constexpr qint64 budget = qint64(48) << 20;

} // namespace

Thumbnails::Thumbnails(QObject* parent, int workers)
    : QObject(parent), m_renderer(workers > 0 ? workers : defaultWorkers, budget)
{
    m_maxInFlight = m_renderer.workers() + 1;
    connect(&m_renderer, &PageRenderer::tileReady, this, [this](quint64 page) { arrived(page, true); });
    connect(&m_renderer, &PageRenderer::tileFailed, this, [this](quint64 page) { arrived(page, false); });
}

Thumbnails::~Thumbnails() = default;

QSizeF Thumbnails::fittedSize(const PageGeometry& g)
{
    const QSizeF size = g.displaySize(g.cropBox);
    if (!(size.width() > 0 && size.height() > 0))
        return {};
    const double s = std::min(boxWidth / size.width(), boxHeight / size.height());
    if (!std::isfinite(s))
        return {};
    return size * s;
}

PageRenderer::Key Thumbnails::keyOf(const PdfPage& page, const PageGeometry& g, double ratio)
{
    PageRenderer::Key key{page.id(), page.revision(), 0, 0, 0};
    const QSizeF size = g.displaySize(g.cropBox);
    const QSizeF fitted = fittedSize(g);
    if (fitted.isEmpty())
        return key;
    double s = fitted.width() / size.width() * std::max(1.0, ratio);
    // One tile holds the whole picture (on very dense screens the picture
    // is drawn a little enlarged).
    s = std::min(s, (PageRenderer::tileSize - 1) / std::max(size.width(), size.height()));
    const int scale = PageRenderer::scaleKey(s);
    if (PageRenderer::pixelSize(g, scale).isEmpty())
        return key;
    key.scale = scale;
    return key;
}

QImage Thumbnails::picture(const PdfPage& page, double ratio)
{
    const PageGeometry g = page.geometry();
    const PageRenderer::Key key = keyOf(page, g, ratio);
    if (key.scale == 0)
        return {};
    if (QImage image = m_renderer.tile(key); !image.isNull())
        return image;
    // An older picture of the same shape stands in (a page whose
    // annotations changed); a turned page has none until its own arrives.
    const QSize wanted = PageRenderer::pixelSize(g, key.scale);
    for (const auto& [k, image] : m_renderer.standIns(page.id(), key.scale)) {
        if (k.column != 0 || k.row != 0 || image.isNull())
            continue;
        const double a = double(image.width()) / image.height();
        const double b = double(wanted.width()) / wanted.height();
        if (std::abs(a - b) <= 0.02 * b)
            return image;
    }
    return {};
}

const PdfPageDrawing& Thumbnails::drawing(const PdfPage& page)
{
    auto it = m_drawings.find(page.id());
    if (it == m_drawings.end() || it->revision != page.revision()) {
        const PdfPageDrawing next = page.drawing(it == m_drawings.end() ? nullptr : &*it);
        it = m_drawings.insert(page.id(), next);
    }
    return *it;
}

void Thumbnails::want(const QList<PdfPagePtr>& pages, double ratio)
{
    m_wanted = pages;
    m_ratio = ratio;
    QSet<quint64> ids;
    for (const auto& p : pages)
        if (p)
            ids.insert(p->id());
    for (auto it = m_drawings.begin(); it != m_drawings.end();)
        it = ids.contains(it.key()) ? std::next(it) : m_drawings.erase(it);
    // A page that comes back later is asked for again (one that failed may
    // succeed now; one still being made is not made twice).
    for (auto it = m_pending.begin(); it != m_pending.end();)
        it = ids.contains(it->page) ? std::next(it) : m_pending.erase(it);
    requestNext();
}

void Thumbnails::setPaused(bool paused)
{
    if (m_paused == paused)
        return;
    m_paused = paused;
    if (!paused)
        requestNext();
}

void Thumbnails::requestNext()
{
    m_continueQueued = false;
    if (m_paused)
        return;
    // Taking a page's drawing is the one part done on the GUI thread (a
    // millisecond or a few for a page of text): one per turn of the event
    // loop, so that painting and input come in between.
    bool drew = false;
    for (const PdfPagePtr& page : std::as_const(m_wanted)) {
        if (m_renderer.inFlight() >= m_maxInFlight)
            return;
        if (!page)
            continue;
        const PageRenderer::Key key = keyOf(*page, page->geometry(), m_ratio);
        if (key.scale == 0 || m_pending.contains(key) || !m_renderer.tile(key).isNull())
            continue;
        const bool known = m_drawings.contains(page->id()) && m_drawings.value(page->id()).revision == page->revision();
        if (!known && drew) {
            if (!m_continueQueued) {
                m_continueQueued = true;
                QMetaObject::invokeMethod(this, &Thumbnails::requestNext, Qt::QueuedConnection);
            }
            return;
        }
        const PdfPageDrawing& d = drawing(*page);
        drew = drew || !known;
        if (d.isNull())
            continue;
        m_pending.insert(key);
        m_asked.insert(key);
        m_renderer.request(key, d);
    }
}

void Thumbnails::arrived(quint64 page, bool ok)
{
    if (ok) {
        for (auto it = m_pending.begin(); it != m_pending.end();)
            it = it->page == page && !m_renderer.tile(*it).isNull() ? m_pending.erase(it) : std::next(it);
        emit ready(page);
    }
    // A failed picture stays pending: it is not asked for again while its
    // page stays in view.
    requestNext();
}

void Thumbnails::keepOnly(const QSet<quint64>& pages)
{
    m_renderer.keepOnly(pages);
    for (auto it = m_drawings.begin(); it != m_drawings.end();)
        it = pages.contains(it.key()) ? std::next(it) : m_drawings.erase(it);
    for (auto it = m_pending.begin(); it != m_pending.end();)
        it = pages.contains(it->page) ? std::next(it) : m_pending.erase(it);
}

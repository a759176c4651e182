/*
 * Draws page tiles on worker threads and caches them by page, revision, scale and position.
 * request() hands a missing tile to start(), whose task draws into its own image and leaves it in
 * the inbox; takeFinished() empties the inbox into finished(), which updates the cache and emits
 * the signals. The inbox is what both sides write, so it has a mutex; the hashes and counters
 * belong to the GUI thread and have none. m_cache, m_byPage and m_bytes describe the same set of
 * tiles and must change together.
 */
#include "PageRenderer.h"

#include <QPointer>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace {

int defaultWorkers()
{
    // Pages are drawn from shared recordings by MuPDF, whose locks make more
    // than a few threads slower, not faster (see bench_canvas).
    const int cores = QThread::idealThreadCount();
    // 4 cores give 1 worker, 8 or more give 2; the lower bound covers machines where the division
    // yields 0.
    return std::clamp(cores / 4, 1, 2);
}

qint64 bytesOf(const QImage& image) { return qint64(image.sizeInBytes()); }

} // namespace

PageRenderer::PageRenderer(int workers, qint64 budget, QObject* parent)
    : QObject(parent), m_tasks(Executor::Lane::Compute, workers > 0 ? workers : defaultWorkers()), m_budget(budget)
{
}

PageRenderer::~PageRenderer()
{
    ++m_generation;
    m_tasks.cancel();
    m_tasks.wait();
}

int PageRenderer::workers() const { return m_tasks.maxConcurrent(); }

// Rounding to thousandths lets nearly equal zooms share tiles: 1.3333 and 1.3331 both become 1333.
// The minimum of 1 keeps a tiny scale from turning into 0.
int PageRenderer::scaleKey(double s) { return std::max(1, int(std::lround(s * 1000))); }

QSize PageRenderer::pixelSize(const PageGeometry& g, int scale)
{
    const QSizeF size = g.displaySize(g.cropBox) * scaleOf(scale);
    const double w = std::round(size.width()), h = std::round(size.height());
    // The negated test also catches NaN, and the upper limit keeps the conversion to int in range.
    if (!(w >= 1 && h >= 1 && w <= 1'000'000 && h <= 1'000'000))
        return {};
    return QSize(int(w), int(h));
}

// Tiles at the right and lower edge are cut to the page: on 2500 x 1000 pixels, column 2 starts at
// 2048 and is 452 wide and 1000 high.
QRect PageRenderer::tileRect(const QSize& page, int column, int row)
{
    return QRect(column * tileSize, row * tileSize, tileSize, tileSize).intersected(QRect(QPoint(0, 0), page));
}

QImage PageRenderer::tile(const Key& key)
{
    auto it = m_cache.find(key);
    if (it == m_cache.end())
        return {};
    it->used = ++m_tick;
    return it->image;
}

void PageRenderer::request(const Key& key, const PdfPageDrawing& drawing)
{
    if (drawing.isNull() || m_cache.contains(key))
        return;
    const Place place = placeOf(key);
    if (auto it = m_inFlight.find(place); it != m_inFlight.end()) {
        // The same revision is already on its way, so only a different one needs to wait; insert()
        // overwrites an earlier waiting entry for this place.
        if (it.value() != key.revision)
            m_waiting.insert(place, Waiting{key, drawing});
        return;
    }
    start(key, drawing);
}

void PageRenderer::start(const Key& key, const PdfPageDrawing& drawing)
{
    const QSize page = pixelSize(drawing.geometry, key.scale);
    const QRect rect = tileRect(page, key.column, key.row);
    // Leaves before anything is recorded as in flight, since no task would come back to remove the
    // entry.
    if (rect.isEmpty())
        return;
    m_inFlight.insert(placeOf(key), key.revision);
    // Copied now, so that the result carries the generation in which it was asked for, even if
    // clear() runs meanwhile.
    const quint64 generation = m_generation;
    QPointer<PageRenderer> self(this);
    m_tasks.run([self, inbox = m_inbox, key, drawing, rect, generation] {
        QImage image(rect.size(), QImage::Format_ARGB32_Premultiplied);
        if (!image.isNull()) {
            image.fill(Qt::white);
            const PageGeometry& g = drawing.geometry;
            // The shift moves the tile's corner to the image's origin; what falls outside the tile
            // is clipped by the image.
            const QTransform t =
                g.userToDisplay(g.cropBox, scaleOf(key.scale)) * QTransform::fromTranslate(-rect.left(), -rect.top());
            // A failed drawing is still delivered, as a null image, because finished() has to free
            // the place and report the failure.
            if (!drawing.draw(image, t, true, true))
                image = QImage();
        }
        {
            std::lock_guard lock(inbox->mutex);
            inbox->tiles.push_back(Made{key, generation, image});
        }
        // Taken in on the GUI thread (by a paint, if one comes first);
        // dropped when the renderer is gone.
        postToGui(self, [](PageRenderer& r) { r.takeFinished(); });
    });
}

bool PageRenderer::isMaking(const Key& key) const
{
    const Place place = placeOf(key);
    if (const auto it = m_waiting.constFind(place); it != m_waiting.cend() && it->key == key)
        return true;
    const auto it = m_inFlight.constFind(place);
    return it != m_inFlight.cend() && it.value() == key.revision;
}

void PageRenderer::takeFinished()
{
    std::vector<Made> tiles;
    {
        std::lock_guard lock(m_inbox->mutex);
        // Swapping keeps the lock short and lets finished() start tasks and emit signals without
        // holding it. A posted call that comes after a paint has taken the tiles finds an empty
        // list and does nothing.
        tiles.swap(m_inbox->tiles);
    }
    for (const Made& m : tiles)
        finished(m.key, m.generation, m.image);
}

void PageRenderer::finished(const Key& key, quint64 generation, const QImage& image)
{
    // This must come before the removal below: after clear() the same place may be in flight again
    // for a new request, whose entry an old result would otherwise delete.
    if (generation != m_generation)
        return; // from before clear()
    const Place place = placeOf(key);
    m_inFlight.remove(place);
    bool newer = false;
    if (auto w = m_waiting.find(place); w != m_waiting.end()) {
        // Copied out because erase() destroys the entry. The waiting request starts even when this
        // tile failed, as its drawing is a different one.
        Waiting next = w.value();
        m_waiting.erase(w);
        newer = next.key.revision > key.revision;
        start(next.key, next.drawing);
    }
    if (image.isNull()) {
        emit tileFailed(key.page);
        return;
    }
    // A picture of an older revision than one already here is of no use.
    for (const Key& k : m_byPage.value(key.page))
        if (k.revision > key.revision && k.scale == key.scale && k.column == key.column && k.row == key.row)
            return;
    m_cache.insert(key, Entry{image, ++m_tick});
    m_byPage[key.page].insert(key);
    m_bytes += bytesOf(image);
    // The older pictures of the same place go; the newest stays until a
    // newer one arrives.
    const QSet<Key> keys = m_byPage.value(key.page);
    for (const Key& k : keys)
        if (k.revision < key.revision && k.scale == key.scale && k.column == key.column && k.row == key.row) {
            m_bytes -= bytesOf(m_cache.value(k).image);
            m_cache.remove(k);
            m_byPage[key.page].remove(k);
        }
    // Runs after the replaced pictures are gone, so that their bytes don't push out other tiles.
    evict();
    (void)newer;
    emit tileReady(key.page);
}

// Removes the least recently used tiles until the budget holds. A full tile takes 1024 * 1024 * 4
// bytes, 4 MiB, so the default 128 MiB keep 32 of them. The tile just inserted has the highest
// tick and would go last.
void PageRenderer::evict()
{
    while (m_bytes > m_budget && !m_cache.isEmpty()) {
        auto oldest = m_cache.begin();
        for (auto it = m_cache.begin(); it != m_cache.end(); ++it)
            if (it->used < oldest->used)
                oldest = it;
        const Key k = oldest.key();
        m_bytes -= bytesOf(oldest->image);
        m_cache.erase(oldest);
        auto p = m_byPage.find(k.page);
        if (p != m_byPage.end()) {
            p->remove(k);
            if (p->isEmpty())
                m_byPage.erase(p);
        }
    }
}

// Revision counts before scale: a newer picture at a distant scale wins over an older one at the
// right scale. With 1500 and 2600 cached and 2000 wanted, 1500 is taken (500 away against 600).
// Returning tiles of one scale only keeps them on a single grid.
QList<std::pair<PageRenderer::Key, QImage>> PageRenderer::standIns(quint64 page, int scale)
{
    QList<std::pair<Key, QImage>> out;
    const QSet<Key> keys = m_byPage.value(page);
    if (keys.isEmpty())
        return out;
    // The newest revision first, then the scale nearest the one wanted.
    quint64 revision = 0;
    for (const Key& k : keys)
        revision = std::max(revision, k.revision);
    int best = -1;
    for (const Key& k : keys)
        if (k.revision == revision && (best < 0 || std::abs(k.scale - scale) < std::abs(best - scale)))
            best = k.scale;
    for (const Key& k : keys)
        if (k.revision == revision && k.scale == best)
            out.append({k, tile(k)});
    return out;
}

void PageRenderer::clear()
{
    // Tasks already running can't be recalled; the new generation makes finished() ignore what
    // they deliver.
    ++m_generation;
    m_tasks.discardQueued();
    m_cache.clear();
    m_byPage.clear();
    m_inFlight.clear();
    m_waiting.clear();
    m_bytes = 0;
}

void PageRenderer::keepOnly(const QSet<quint64>& pages)
{
    for (auto it = m_byPage.begin(); it != m_byPage.end();) {
        if (pages.contains(it.key())) {
            ++it;
            continue;
        }
        for (const Key& k : it.value()) {
            // The size has to be read before the removal, since afterwards value() would return an
            // empty entry.
            m_bytes -= bytesOf(m_cache.value(k).image);
            m_cache.remove(k);
        }
        it = m_byPage.erase(it);
    }
    // Waiting requests of dropped pages go too, or finished() would start them once their place is
    // free.
    for (auto it = m_waiting.begin(); it != m_waiting.end();)
        it = pages.contains(it.key().page) ? std::next(it) : m_waiting.erase(it);
}

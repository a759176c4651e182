#pragma once

#include "Platform/Executor/Executor.h"
#include "Platform/Pdf/PdfDrawing.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QSet>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

// Pictures of pages for the canvas, in square tiles, made on a few of the
// executor's threads from drawings taken on the GUI thread, kept in a cache with
// a byte budget. Nothing here waits for a worker: the GUI thread asks for
// tiles and draws what is there; tileReady() says when more is.
class PageRenderer : public QObject {
    Q_OBJECT

public:
    // Edge of a tile in device pixels.
    static constexpr int tileSize = 1024;

    struct Key {
        quint64 page = 0;
        quint64 revision = 0;
        int scale = 0; // device pixels per point, times 1000
        int column = 0;
        int row = 0;
        bool operator==(const Key& o) const
        {
            return page == o.page && revision == o.revision && scale == o.scale && column == o.column && row == o.row;
        }
    };

    // `workers`: tiles made at once (0: chosen from the cores); `budget`:
    // bytes of pictures kept.
    explicit PageRenderer(int workers = 0, qint64 budget = qint64(128) << 20, QObject* parent = nullptr);
    ~PageRenderer() override;

    static int scaleKey(double devicePixelsPerPoint);
    static double scaleOf(int key) { return key / 1000.0; }
    // The page's size in device pixels at a scale, and the tile grid on it.
    static QSize pixelSize(const PageGeometry& geometry, int scale);
    static QRect tileRect(const QSize& pagePixels, int column, int row);

    // A cached tile (null when there is none); marks it as used.
    QImage tile(const Key& key);
    // Asks for a tile of `drawing` (which must be the page and revision of
    // `key`). Nothing happens when it is cached or being made; while a tile
    // of the same place is being made for an older revision, this one waits
    // and replaces any other waiting (the latest wins).
    void request(const Key& key, const PdfPageDrawing& drawing);

    // Whether the tile is being made or waits to be.
    bool isMaking(const Key& key) const;

    // Cached tiles of a page at any revision and scale, for standing in
    // while the wanted ones are made: the scale nearest `scale` of the
    // newest revision that has any.
    QList<std::pair<Key, QImage>> standIns(quint64 page, int scale);

    // Forgets every tile and every request; results still on their way are
    // dropped.
    void clear();
    // Forgets the tiles of pages not in `pages` (ones that left the document).
    void keepOnly(const QSet<quint64>& pages);

    // Takes in the tiles made since the event loop last ran (they arrive
    // from it otherwise), so that a paint never shows white what is drawn.
    void takeFinished();

    int inFlight() const { return int(m_inFlight.size()) + int(m_waiting.size()); }
    qint64 cachedBytes() const { return m_bytes; }
    int workers() const;

signals:
    // A tile of this page arrived.
    void tileReady(quint64 page);
    // A tile of this page could not be made (nothing will arrive for it).
    void tileFailed(quint64 page);

private:
    struct Place {
        quint64 page;
        int scale, column, row;
        bool operator==(const Place& o) const
        {
            return page == o.page && scale == o.scale && column == o.column && row == o.row;
        }
    };
    friend size_t qHash(const Place& p, size_t seed) noexcept
    {
        return qHashMulti(seed, p.page, p.scale, p.column, p.row);
    }
    friend size_t qHash(const Key& k, size_t seed) noexcept
    {
        return qHashMulti(seed, k.page, k.revision, k.scale, k.column, k.row);
    }
    struct Entry {
        QImage image;
        quint64 used = 0;
    };
    struct Waiting {
        Key key;
        PdfPageDrawing drawing;
    };

    // Tiles made and not taken in yet; shared with the tasks, which may end
    // after the renderer.
    struct Made {
        Key key;
        quint64 generation;
        QImage image;
    };
    struct Inbox {
        std::mutex mutex;
        std::vector<Made> tiles;
    };

    void start(const Key& key, const PdfPageDrawing& drawing);
    void finished(const Key& key, quint64 generation, const QImage& image);
    void evict();
    static Place placeOf(const Key& k) { return Place{k.page, k.scale, k.column, k.row}; }

    std::shared_ptr<Inbox> m_inbox = std::make_shared<Inbox>();
    TaskGroup m_tasks;
    QHash<Key, Entry> m_cache;
    QHash<quint64, QSet<Key>> m_byPage;
    QHash<Place, quint64> m_inFlight; // place -> revision being made
    QHash<Place, Waiting> m_waiting;
    qint64 m_budget;
    qint64 m_bytes = 0;
    quint64 m_tick = 0;
    quint64 m_generation = 0;
};

#include "Symbol.h"

#include "SymbolDrawing.h"

#include <QCache>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace Symbol {

void registerAll(); // SymbolGlyphs.cpp

namespace {

QHash<QString, Glyph>& rawTable()
{
    static QHash<QString, Glyph> t;
    return t;
}

// The glyph tables, filled on first use (thread-safe: a function-local
// static is initialised once).
QHash<QString, Glyph>& table()
{
    static const bool filled = [] {
        registerAll();
        return true;
    }();
    (void)filled;
    return rawTable();
}

void placeholder(QPainter& p, const QColor& c)
{
    QPen pen(c, 1.6);
    pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4, 4, 16, 16), 3, 3);
}

// Rendered glyphs, keyed by everything that changes their pixels.
QMutex cacheLock;
QCache<QString, QImage>& cache()
{
    static QCache<QString, QImage> c(2 * 1024 * 1024); // cost = pixels
    return c;
}

// The glyph drawn opaque in a layer of `size` device pixels, its 24-unit box
// `side` device pixels wide with its top left corner at `origin` inside the
// layer. Glyphs may knock holes into what they drew (a tick cut out of a
// disc, a gap around a badge); the layer keeps those holes from reaching
// whatever lies under the symbol.
double weightFactor(Weight w)
{
    switch (w) {
    case Weight::Light: return 0.8;
    case Weight::Regular: return 1.0;
    case Weight::Medium: return 1.1;
    case Weight::Semibold: return 1.2;
    }
    return 1.0;
}

// The line factor for a glyph `side` device pixels wide: the weight's, and
// more where a standard line would come out thinner than 1.3 pixels.
double lineFactor(double side, Weight w)
{
    const double px = draw::kLine * side / 24.0;
    const double optical = std::clamp(1.3 / px, 1.0, 1.35);
    return std::min(1.5, weightFactor(w) * optical);
}

QImage render(Glyph g, const QString& name, QSize size, QPointF origin, double side, const QColor& color, Weight weight)
{
    QColor opaque = color;
    opaque.setAlpha(255);
    const double lines = lineFactor(side, weight);
    const QString key = QStringLiteral("%1|%2x%3|%4,%5|%6|%7|%8")
                            .arg(name)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(origin.x(), 0, 'f', 3)
                            .arg(origin.y(), 0, 'f', 3)
                            .arg(side, 0, 'f', 3)
                            .arg(opaque.rgba(), 0, 16)
                            .arg(lines, 0, 'f', 3);
    {
        QMutexLocker lock(&cacheLock);
        if (const QImage* hit = cache().object(key))
            return *hit;
    }
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.translate(origin);
        lp.scale(side / 24.0, side / 24.0);
        lp.setClipRect(QRectF(0, 0, 24, 24));
        const double savedLines = draw::lineScale(), savedSide = draw::sidePx();
        draw::lineScale() = lines;
        draw::sidePx() = side;
        g(lp, opaque);
        draw::lineScale() = savedLines;
        draw::sidePx() = savedSide;
    }
    QMutexLocker lock(&cacheLock);
    cache().insert(key, new QImage(layer), std::max(1, size.width() * size.height()));
    return layer;
}

} // namespace

namespace detail {
void put(const QString& name, Glyph glyph)
{
    if (glyph)
        rawTable().insert(name, glyph);
}
}

void add(const QString& name, Glyph glyph)
{
    table();
    detail::put(name, glyph);
}

bool exists(const QString& name) { return table().contains(name); }

QStringList names()
{
    QStringList n = table().keys();
    std::sort(n.begin(), n.end());
    return n;
}

bool paint(QPainter& painter, const QString& name, const QRectF& box, const QColor& color, Weight weight)
{
    const Glyph found = table().value(name, nullptr);
    const Glyph g = found ? found : placeholder;
    const double side = std::min(box.width(), box.height());
    if (side <= 0 || !color.isValid() || color.alpha() == 0)
        return found != nullptr;
    const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    const QTransform toDevice = painter.deviceTransform();
    painter.save();
    painter.setOpacity(painter.opacity() * color.alphaF());
    if (toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0 && toDevice.m22() > 0) {
        // Drawn pixel for pixel: the layer covers the box's device pixels.
        const QRectF dev = toDevice.mapRect(square);
        const QRect cover = dev.toAlignedRect();
        const QImage layer = render(g, name, cover.size(), dev.topLeft() - QPointF(cover.topLeft()),
                                    std::min(dev.width(), dev.height()), color, weight);
        // Drawn where those device pixels lie in the painter's own
        // coordinates: the device transform also holds offsets that are not
        // the painter's to reset (a child widget's place in its window).
        painter.drawImage(toDevice.inverted().mapRect(QRectF(cover)), layer);
    } else {
        // Turned or sheared: a layer at the device's resolution, transformed.
        const double scale = std::sqrt(std::abs(toDevice.determinant()));
        const int px = std::max(1, int(std::ceil(side * scale)));
        const QImage layer = render(g, name, QSize(px, px), QPointF(0, 0), px, color, weight);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(square, layer);
    }
    painter.restore();
    return found != nullptr;
}

QPixmap pixmap(const QString& name, int px, const QColor& color, qreal dpr, Weight weight)
{
    QPixmap pm(std::max(1, int(std::lround(px * dpr))), std::max(1, int(std::lround(px * dpr))));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paint(p, name, QRectF(0, 0, px, px), color, weight);
    return pm;
}

namespace {

// Draws the glyph afresh for every size and screen an icon is asked for, so
// buttons stay crisp on any display.
class Engine : public QIconEngine {
public:
    Engine(const QString& name, int px, const QColor& color, Weight weight)
        : m_name(name), m_px(px), m_color(color), m_weight(weight)
    {
    }

    QColor colorFor(QIcon::Mode mode) const
    {
        if (mode != QIcon::Disabled)
            return m_color;
        QColor faded = m_color;
        faded.setAlphaF(m_color.alphaF() * 0.35f);
        return faded;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        Symbol::paint(*painter, m_name, QRectF(rect), colorFor(mode), m_weight);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(m_px, m_px)}; }
    QString key() const override { return QStringLiteral("kivora-symbol"); }
    QIconEngine* clone() const override { return new Engine(m_name, m_px, m_color, m_weight); }

private:
    QString m_name;
    int m_px;
    QColor m_color;
    Weight m_weight;
};

} // namespace

QIcon icon(const QString& name, int px, const QColor& color, Weight weight)
{
    return QIcon(new Engine(name, std::max(1, px), color, weight));
}

} // namespace Symbol

#include "Symbol.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace Symbol {

void registerAll();   // SymbolGlyphs.cpp

namespace {

QHash<QString, Glyph>& table()
{
    static QHash<QString, Glyph> t;
    static bool filled = false;
    if (!filled) {
        filled = true;
        registerAll();
    }
    return t;
}

void placeholder(QPainter& p, const QColor& c)
{
    QPen pen(c, 1.6);
    pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4, 4, 16, 16), 3, 3);
}

} // namespace

void add(const QString& name, Glyph glyph)
{
    // Also called from inside table() while it fills itself, which is fine:
    // the table is marked filled before the glyphs are added.
    table().insert(name, glyph);
}

bool exists(const QString& name)
{
    return table().contains(name);
}

QStringList names()
{
    QStringList n = table().keys();
    std::sort(n.begin(), n.end());
    return n;
}

bool paint(QPainter& painter, const QString& name, const QRectF& box, const QColor& color)
{
    const Glyph g = table().value(name, nullptr);
    const double side = std::min(box.width(), box.height());
    if (side <= 0)
        return g != nullptr;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    painter.scale(side / 24.0, side / 24.0);
    (g ? g : placeholder)(painter, color);
    painter.restore();
    return g != nullptr;
}

QPixmap pixmap(const QString& name, int px, const QColor& color, qreal dpr)
{
    QPixmap pm(int(px * dpr), int(px * dpr));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paint(p, name, QRectF(0, 0, px, px), color);
    return pm;
}

QIcon icon(const QString& name, int px, const QColor& color)
{
    QIcon icon;
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    icon.addPixmap(pixmap(name, px, color, dpr), QIcon::Normal);
    QColor faded = color;
    faded.setAlphaF(color.alphaF() * 0.35f);
    icon.addPixmap(pixmap(name, px, faded, dpr), QIcon::Disabled);
    return icon;
}

} // namespace Symbol

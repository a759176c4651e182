#pragma once

// Shared by the signature tests: an isolated home for each test program,
// a store over a fresh folder, hand-made mouse drags, pictures of signed
// paper, and review screenshots.

#include "Platform/Defaults/Defaults.h"
#include "Signatures/Signatures.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <memory>

namespace sigtest {

// HOME and the XDG folders inside `root`; animations off.
inline void isolate(const QTemporaryDir& root)
{
    const QString r = root.path();
    qputenv("HOME", r.toUtf8());
    qputenv("XDG_DATA_HOME", (r + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (r + "/config").toUtf8());
    QDir().mkpath(r + "/run");
    QFile::setPermissions(r + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", (r + "/run").toUtf8());
    qputenv("KIVORA_NO_ANIMATION", "1");
    QDir().mkpath(r + "/data");
}

// A store over its own folder and settings file under `root`.
struct Store {
    std::unique_ptr<Defaults> defaults;
    std::unique_ptr<Signatures> store;
    QString folder;

    Store(const QString& root, const QString& name)
    {
        folder = root + "/imzalar-" + name;
        defaults = std::make_unique<Defaults>(
            std::make_unique<QSettings>(root + "/ayarlar-" + name + ".ini", QSettings::IniFormat));
        store = std::make_unique<Signatures>(folder, defaults.get());
    }
    Signatures& operator*() { return *store; }
    Signatures* operator->() { return store.get(); }
};

// A drag with the left button held through `points`, in the widget's
// coordinates (QTest's mouseMove carries no buttons).
inline void drag(QWidget* w, const QList<QPointF>& points)
{
    if (points.isEmpty())
        return;
    auto send = [w](QEvent::Type type, const QPointF& p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, p, w->mapToGlobal(p), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    send(QEvent::MouseButtonPress, points.first(), Qt::LeftButton, Qt::LeftButton);
    for (qsizetype i = 1; i < points.size(); ++i)
        send(QEvent::MouseMove, points[i], Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, points.last(), Qt::LeftButton, Qt::NoButton);
}

// A signature-like scribble across a 520 × 200 area.
inline QList<QList<QPointF>> scribble()
{
    QList<QList<QPointF>> strokes;
    QList<QPointF> first;
    for (int i = 0; i <= 60; ++i) {
        const double t = i / 60.0;
        first << QPointF(60 + 300 * t, 120 - 50 * std::sin(t * 9.0) * (1 - t * 0.5) - 20 * t);
    }
    strokes << first;
    QList<QPointF> second;
    for (int i = 0; i <= 30; ++i) {
        const double t = i / 30.0;
        second << QPointF(300 + 150 * t, 140 - 70 * t + 25 * std::sin(t * 6.0));
    }
    strokes << second;
    strokes << QList<QPointF>{{120, 150}, {220, 146}, {330, 150}, {430, 144}};
    return strokes;
}

// A photo of a signature on paper: off-white, lit unevenly, a little noise,
// dark blue ink. `inkBox` receives the bounds of the ink.
inline QImage signedPaper(QSize size, QRect* inkBox = nullptr, bool withAlpha = false)
{
    QImage img(size, withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QRandomGenerator rng(7);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // Warm paper, brighter towards the top-left, 232..250.
            const int light = 250 - 18 * (x + y) / (size.width() + size.height());
            const int n = int(rng.bounded(5)) - 2;
            img.setPixel(x, y, qRgb(light + n, light - 2 + n, light - 8 + n));
        }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    QPainterPath ink;
    ink.moveTo(0.15 * w, 0.62 * h);
    ink.cubicTo(0.25 * w, 0.15 * h, 0.32 * w, 0.9 * h, 0.42 * w, 0.45 * h);
    ink.cubicTo(0.5 * w, 0.2 * h, 0.55 * w, 0.75 * h, 0.65 * w, 0.5 * h);
    ink.cubicTo(0.72 * w, 0.35 * h, 0.78 * w, 0.6 * h, 0.85 * w, 0.4 * h);
    ink.moveTo(0.2 * w, 0.75 * h);
    ink.lineTo(0.8 * w, 0.72 * h);
    const double pen = std::max(2.0, w / 120);
    p.setPen(QPen(QColor(25, 35, 95), pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(ink);
    p.end();
    if (inkBox) {
        // Every pixel the ink made dark enough to count.
        int minX = size.width(), minY = size.height(), maxX = -1, maxY = -1;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                if (qGray(img.pixel(x, y)) < 190) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        *inkBox = QRect(QPoint(minX, minY), QPoint(maxX, maxY));
    }
    return img;
}

// Writes a grab of `w` to build/screens/<name>.png when KIVORA_SCREENS=1.
inline void screen(QWidget* w, const QString& name)
{
    if (qEnvironmentVariableIntValue("KIVORA_SCREENS") != 1)
        return;
    const QString dir = QCoreApplication::applicationDirPath() + "/../../screens";
    QDir().mkpath(dir);
    w->grab().save(dir + '/' + name + ".png");
}

inline void screen(const QImage& img, const QString& name)
{
    if (qEnvironmentVariableIntValue("KIVORA_SCREENS") != 1)
        return;
    const QString dir = QCoreApplication::applicationDirPath() + "/../../screens";
    QDir().mkpath(dir);
    img.save(dir + '/' + name + ".png");
}

} // namespace sigtest

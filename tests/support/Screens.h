#pragma once

// Pictures of windows for review: with KIVORA_SCREENS=1 a test writes what
// it grabbed to <build>/screens/<name>.png. Assertions never compare them.

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace screens {

inline bool enabled() { return qgetenv("KIVORA_SCREENS") == "1"; }

inline QString folder()
{
#ifdef KIVORA_BUILD_DIR
    return QStringLiteral(KIVORA_BUILD_DIR "/screens");
#else
    return QDir::currentPath() + QStringLiteral("/screens");
#endif
}

inline void save(const QImage& image, const QString& name)
{
    if (!enabled())
        return;
    QDir().mkpath(folder());
    image.save(folder() + QLatin1Char('/') + name + QStringLiteral(".png"));
}

inline void save(QWidget* widget, const QString& name)
{
    if (!enabled() || !widget)
        return;
    save(widget->grab().toImage(), name);
}

} // namespace screens

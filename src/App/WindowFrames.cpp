#include "WindowFrames.h"

#include "Platform/Defaults/Defaults.h"

#include <QString>
#include <QVariant>
#include <QWidget>

namespace WindowFrames {

const char* const kindProperty = "kivoraWindowKind";

void setKind(QWidget* w, const char* kind)
{
    w->setProperty(kindProperty, QString::fromLatin1(kind));
}

void save(QWidget* w, const QString& name)
{
    Defaults::shared().setValue(name, w->saveGeometry());
}

} // namespace WindowFrames

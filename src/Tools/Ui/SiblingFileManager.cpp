#include "SiblingFileManager.h"

namespace SiblingFileManager {

namespace {
Provider& current()
{
    static Provider p;
    return p;
}
} // namespace

bool installed()
{
    return current().installed ? current().installed() : false;
}

QString actionTitle()
{
    return current().actionTitle ? current().actionTitle() : QString();
}

void show(const QString& path)
{
    if (current().show)
        current().show(path);
}

void setProvider(Provider provider)
{
    current() = std::move(provider);
}

} // namespace SiblingFileManager

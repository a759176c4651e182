#pragma once

#include <QString>

#include <functional>

// The family's file manager, as the job rows see it: whether it is
// installed (asked when rows are built), the title of its "show there"
// action, and running that action on one file. Until the family module
// provides these, the file manager counts as not installed and its button
// never shows.
namespace SiblingFileManager {

struct Provider {
    std::function<bool()> installed;
    std::function<QString()> actionTitle;
    std::function<void(const QString& path)> show;
};

bool installed();
QString actionTitle();
void show(const QString& path);

// Installs `provider` (the family module, or a test); an empty one puts the
// "not installed" answer back.
void setProvider(Provider provider);

} // namespace SiblingFileManager

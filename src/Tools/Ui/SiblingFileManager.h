#pragma once

#include <QString>

#include <functional>

// The family's file manager, as the job rows see it: whether it is
// installed (asked when rows are built), the title of its "show there"
// action, and running that action on one file. The family module answers
// unless a test installs answers of its own.
namespace SiblingFileManager {

struct Provider {
    std::function<bool()> installed;
    std::function<QString()> actionTitle;
    std::function<void(const QString& path)> show;
};

bool installed();
QString actionTitle();
void show(const QString& path);

// Installs `provider` (a test's); an empty one puts the family module's
// answers back.
void setProvider(Provider provider);

} // namespace SiblingFileManager

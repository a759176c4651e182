#pragma once

#include <QStringList>

#include <functional>

class SingleInstance;
class WindowManager;

namespace Kivora {

// What the command line asks for.
struct Launch {
    QStringList items;      // files and URL texts, as given
    bool openPanel = false; // --open-panel (the desktop entry's "Aç…")
    qint64 afterPid = 0;    // --after-pid N: wait for that process to end first
};
// "--job <action> [--] FILES…" (what the file managers' actions run) adds
// the job request for those files to `items`, relative names resolved
// against `workingDirectory` (the current folder when empty); everything
// after the action counts as a file.
Launch parseArguments(const QStringList& arguments, const QString& workingDirectory = {});

// How long a later launch waits for the running instance's answer
// (5000 ms unless set; the process tests shorten it).
void setHandOverTimeout(int ms);

// Extra set-up for the process tests (a query on the channel).
using Setup = std::function<void(SingleInstance& channel, WindowManager& windows)>;

// Runs the application: hands the request to a running instance and
// returns 0, or becomes the running instance and returns when it quits.
int run(int argc, char** argv, const Setup& setup = {});

}

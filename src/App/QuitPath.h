#pragma once

#include <functional>

// The one way the application quits. Every request (the menu, a relaunch,
// the updater) asks the window registry, which walks the documents with
// unsaved changes; only when that walk ends in "quit" does the process end,
// with exit code 0. A cancelled walk quits nothing (and starts nothing).
namespace QuitPath {

enum class Kind {
    quit,     // end the process
    relaunch, // end it and start a fresh instance afterwards
};

// The registry's answer to a quit request: call `answer(true)` to quit,
// `answer(false)` to stay; may answer later (after sheets).
using Walker = std::function<void(std::function<void(bool)> answer)>;
void setWalker(Walker walker);

// Asks to quit. Returns at once; the answer may come later.
void requestQuit(Kind kind = Kind::quit);
inline constexpr Kind Relaunch = Kind::relaunch;

// What runs just before the process ends (cancelling background jobs and
// waiting for them a bounded time). Tests replace the final exit.
void addShutdownStep(std::function<void()> step);
void setExitFunction(std::function<void(int)> exit);

// Replaces the start of the relaunched instance (tests).
void setSuccessorStarter(std::function<bool()> start);

// Starts the relaunched instance (the binary of this process with
// --after-pid <this pid>); used by requestQuit(relaunch) once the walk said
// yes. Returns whether the start succeeded.
bool startSuccessor();

}

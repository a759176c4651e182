#include "QuitPath.h"

#include <QCoreApplication>
#include <QProcess>

#include <unistd.h>

#include <vector>

namespace QuitPath {

namespace {

Walker& walker()
{
    static Walker w;
    return w;
}

std::vector<std::function<void()>>& steps()
{
    static std::vector<std::function<void()>> s;
    return s;
}

std::function<void(int)>& exitFunction()
{
    static std::function<void(int)> f = [](int code) { QCoreApplication::exit(code); };
    return f;
}

void finish(Kind kind)
{
    if (kind == Kind::relaunch)
        startSuccessor(); // a failure to start is ignored: we still quit
    for (auto& step : steps())
        step();
    exitFunction()(0);
}

} // namespace

void setWalker(Walker w)
{
    walker() = std::move(w);
}

void addShutdownStep(std::function<void()> step)
{
    steps().push_back(std::move(step));
}

void setExitFunction(std::function<void(int)> exit)
{
    exitFunction() = std::move(exit);
}

void requestQuit(Kind kind)
{
    if (!walker()) {
        finish(kind);
        return;
    }
    walker()([kind](bool quit) {
        if (quit)
            finish(kind);
    });
}

bool startSuccessor()
{
    const QString self = QCoreApplication::applicationFilePath();
    // Detached: the new instance outlives this process, and waits for it
    // to end before it claims the single-instance lock.
    return QProcess::startDetached(self, {QStringLiteral("--after-pid"), QString::number(::getpid())});
}

} // namespace QuitPath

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

std::function<bool()>& successorStarter()
{
    static std::function<bool()> f;
    return f;
}

void finish(Kind kind)
{
    // A failure to start the new instance is ignored: we still quit.
    if (kind == Kind::relaunch)
        successorStarter() ? successorStarter()() : startSuccessor();
    for (auto& step : steps())
        step();
    exitFunction()(0);
}

} // namespace

void setWalker(Walker w) { walker() = std::move(w); }

void addShutdownStep(std::function<void()> step) { steps().push_back(std::move(step)); }

void setSuccessorStarter(std::function<bool()> start) { successorStarter() = std::move(start); }

void setExitFunction(std::function<void(int)> exit) { exitFunction() = std::move(exit); }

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
    // Detached: the new instance outlives this process, and waits for it
    // to end before it claims the single-instance lock. Its output goes
    // nowhere: our own output may be a pipe that closes when we end, and
    // a write into it would kill the new instance.
    QProcess p;
    p.setProgram(QCoreApplication::applicationFilePath());
    p.setArguments({QStringLiteral("--after-pid"), QString::number(::getpid())});
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    return p.startDetached();
}

} // namespace QuitPath

/*
 * Carries out the system side of an install: unpacking, checking the seal, launching the shell
 * script that swaps the bundles, and asking the application to quit. The steps keep no member
 * state; one that can fail returns an error value, with nullopt for success. startSwap() expects
 * the text of swapScript() to be on disk already at the path it is given, and the script touches
 * the bundle only after this process has ended.
 */
#include "InstallSteps.h"

#include "Archive.h"
#include "Release.h"
#include "Seal.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

// Built on first use and empty until setQuitFunction() fills it; requestQuit() does nothing while
// it is empty.
std::function<void()>& quitFunction()
{
    static std::function<void()> f;
    return f;
}

} // namespace

namespace UpdateFeed {

QString unpackStepName() { return QCoreApplication::translate("Updater", "arşiv açma"); }

QString sealStepName() { return QCoreApplication::translate("Updater", "mühür denetimi"); }

}

std::optional<UpdateFeed::Error> SystemInstallSteps::extract(const QString& archive, const QString& destination)
{
    if (!Archive::extractZip(archive, destination))
        return UpdateFeed::Error(UpdateFeed::UpdateError{UpdateFeed::UpdateError::tool, UpdateFeed::unpackStepName()});
    return std::nullopt;
}

std::optional<UpdateFeed::Error> SystemInstallSteps::verifySeal(const QString& bundle)
{
    if (!Seal::verify(bundle, UpdateFeed::builtInKey()))
        return UpdateFeed::Error(UpdateFeed::UpdateError{UpdateFeed::UpdateError::tool, UpdateFeed::sealStepName()});
    return std::nullopt;
}

bool SystemInstallSteps::clearQuarantine(const QString&)
{
    // Downloads carry no mark here: nothing sets extended attributes.
    return true;
}

std::optional<UpdateFeed::Error> SystemInstallSteps::startSwap(const QString& script, qint64 pid, const QString& yeni,
                                                               const QString& hedef, const QString& is)
{
    // Detached (a child of start() would die with us) and from "/", since
    // the script removes the folder it lives in.
    QProcess p;
    p.setProgram(QStringLiteral("/bin/sh"));
    // The order is fixed by the script, which reads these as $1 to $4 after its own path.
    p.setArguments({script, QString::number(pid), yeni, hedef, is});
    p.setWorkingDirectory(QStringLiteral("/"));
    p.setStandardInputFile(QProcess::nullDevice());
    if (!p.startDetached())
        return UpdateFeed::Error(UpdateFeed::FileError{p.errorString()});
    return std::nullopt;
}

void SystemInstallSteps::requestQuit()
{
    if (quitFunction())
        quitFunction()();
}

void SystemInstallSteps::setQuitFunction(std::function<void()> quit) { quitFunction() = std::move(quit); }

QByteArray swapScript()
{
    // A leftover .eski folder has to go first, since mv onto an existing folder would move the
    // bundle inside it. The old bundle is deleted only once cp has succeeded; if the first mv
    // fails, HEDEF stays as it was and is simply started again.
    return QByteArrayLiteral(
        "#!/bin/sh\n"
        "PID=\"$1\"; YENI=\"$2\"; HEDEF=\"$3\"; IS=\"$4\"\n"
        "while kill -0 \"$PID\" 2>/dev/null; do sleep 0.2; done\n"
        "rm -rf \"$HEDEF.eski\"\n"
        "if mv \"$HEDEF\" \"$HEDEF.eski\"; then if cp -a \"$YENI\" \"$HEDEF\"; then rm -rf \"$HEDEF.eski\"; "
        "else rm -rf \"$HEDEF\"; mv \"$HEDEF.eski\" \"$HEDEF\"; fi; fi\n"
        "update-desktop-database -q \"${XDG_DATA_HOME:-$HOME/.local/share}/applications\" 2>/dev/null\n"
        "\"$HEDEF/Contents/Linux/kivora\" </dev/null >/dev/null 2>&1 &\n"
        "rm -rf \"$IS\"");
}

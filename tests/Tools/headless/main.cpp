// A program made of the whole tools core and nothing above it: it links
// only when the core and the libraries it stands on need no widgets.
#include "Session/DocSession.h"
#include "Tools/Core/Sources.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const DocSession session(nullptr);
    std::printf("%s\n", qPrintable(ToolSources::outputSource(&session, {QStringLiteral("/tmp/a.pdf")})));
    return 0;
}

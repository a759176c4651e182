#pragma once

// Tests of windows and settings run in a home of their own: temporary HOME
// and XDG folders (the runtime folder private, as the desktop makes it),
// animations off, offscreen. KIVORA_TEST_MAIN(Class) replaces QTEST_MAIN
// and sets all of that up before the application object exists.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace isolation {

// Creates the folders and points the environment at them. The returned
// folder lives until the process ends.
inline QString setUp()
{
    static QTemporaryDir root(QDir::tempPath() + QStringLiteral("/kivora-test-XXXXXX"));
    const QString base = root.path();
    const struct {
        const char* var;
        const char* sub;
    } dirs[] = {{"HOME", "home"},
                {"XDG_CONFIG_HOME", "config"},
                {"XDG_DATA_HOME", "data"},
                {"XDG_CACHE_HOME", "cache"},
                {"XDG_RUNTIME_DIR", "runtime"}};
    for (const auto& d : dirs) {
        const QString path = base + QLatin1Char('/') + QLatin1String(d.sub);
        QDir().mkpath(path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(d.var, QFile::encodeName(path));
    }
    qputenv("KIVORA_NO_ANIMATION", "1");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return base;
}

} // namespace isolation

#define KIVORA_TEST_MAIN(TestObject)                                                                                   \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        isolation::setUp();                                                                                            \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

class QDBusMessage;

// Drives a running instance from a test or screenshot script: commands
// arrive as a D-Bus signal on the session bus (interface = the application
// id, member "deneme", one string), each acts on the window registry or the
// key document, and after each one the state is written as JSON to
// $XDG_RUNTIME_DIR/kivora-durum-<pid>.json for the driver to read.
//
// Only in a process made for it: "testModu" on and an opt-in folder given to
// the process (TestGate); messages from other users are dropped, and files
// are written only inside the opt-in folder.
class TestHook : public QObject {
    Q_OBJECT
public:
    // Listens and writes the first state, when the gate is open; otherwise
    // nothing, for the life of the process.
    static void installIfEnabled();
    // Runs one command ("name" or "name:argument"); the state is written
    // 0.3 s later.
    static void run(const QString& command);
    // Writes the state file now.
    static void dump();
    // What dump() writes.
    static QJsonObject state();
    static QString stateFile();

    // A command as it came from the bus, from user `uid`: dropped for
    // another user, queued while a modal dialog is up.
    static void deliver(const QString& command, unsigned uid);

private slots:
    void received(const QDBusMessage& message);

private:
    using QObject::QObject;
};

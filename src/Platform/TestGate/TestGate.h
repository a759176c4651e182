#pragma once

#include <QString>

#include <optional>

// The gate of the test drivers (the automation hook and the family's test
// commands): they act only in a process started for testing, with "testModu"
// on AND an opt-in folder given to that process (`--test-dir <dir>` among
// its arguments, or KIVORA_TEST_DIR), and they write only inside that
// folder.
namespace TestGate {

// The opt-in folder: absolute, existing, a folder owned by this user,
// given as its canonical path; empty when there is none. Read once.
QString folder();
// Whether the drivers may act now: "testModu" is on (read at every call)
// and there is an opt-in folder.
bool active();
// `path` as a file to write: absolute, inside the opt-in folder (after
// resolving the folders on the way), its last part not a link and, when it
// exists, a regular file. The path to write to, or none.
std::optional<QString> outputPath(const QString& path);
// Whether a message from user `uid` may drive this process.
bool sameUser(unsigned uid);

// Sets the opt-in folder (tests); an empty text reads the process's again.
void setFolder(const QString& path);

}

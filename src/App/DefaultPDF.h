#pragma once

#include <QString>

#include <functional>
#include <optional>

// Whether Kivora is the default program for PDF files, and making it, or
// the desktop's PDF viewer, the default.
namespace DefaultPDF {

// The viewer the default is given back to: the first of the usual PDF
// viewers that is installed, else the first other program that handles
// PDF files. Its desktop-file id, empty when there is none.
QString viewerId();
// Its display name, empty when there is none.
QString viewerName();

// Whether the program that opens PDF files is ours.
bool isDefault();
// The display name of the program that opens PDF files; empty when none.
QString currentName();

// Makes the viewer (`viewer` true) or Kivora the default for PDF files.
// `done` runs once on the GUI thread, after set() has returned: with
// nothing on success, or the message to show. Only when there is no viewer
// does it run at once, before set() returns, and nothing is changed.
void set(bool viewer, std::function<void(std::optional<QString>)> done);

}

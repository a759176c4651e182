#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// The application's bundle on disk: a folder named "Kivora.app" holding
// Contents/Info.plist and the executable in Contents/Linux/. The running
// binary belongs to a bundle only when it sits in such a layout; a binary
// run from anywhere else (a build tree, a copy in /usr/bin) has none, and
// nothing that replaces the bundle may act on it.
namespace MainBundle {

// The bundle of the running executable (symbolic links resolved), or none.
std::optional<QString> root();
// The bundle a path inside `Contents/Linux/` belongs to, or none.
std::optional<QString> bundleOfExecutable(const QString& executable);
// Whether `path` is a folder named Kivora.app with Contents/Info.plist.
bool isBundle(const QString& path);

// The property list of a bundle's Contents/Info.plist: strings as QString,
// <integer> as qlonglong, <real> as double (both read as Strict:: reads
// them, blanks around allowed), <true/>/<false/> as bool, other
// values as an empty QVariantList. None when it cannot be read as a
// top-level dictionary.
std::optional<QVariantMap> readInfo(const QString& bundle);
// The running bundle's information (empty without a bundle), read once.
QVariantMap info();
// CFBundleIdentifier of the running bundle, else the application id.
QString identifier();

// Tests: pretend the running bundle is `path` (nullopt: no bundle); reset()
// goes back to the real one.
void setRootForTesting(std::optional<QString> path);
void resetForTesting();

}

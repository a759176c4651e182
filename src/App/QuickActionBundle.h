#pragma once

#include "QuickActions.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// The Quick Action bundles of the other desktop, as property lists: the
// service declaration (Info.plist) and the workflow (document.wflow) with
// its shell script. Kept for the bundle format alone; nothing here is
// written on this system, where the file-manager actions are launchers
// (QuickActions::install).
namespace QuickActionBundle {

// `value` as an XML property list (version 1.0): maps become dictionaries
// (keys sorted), lists arrays, and strings, booleans, whole numbers, other
// numbers and byte arrays their own types. None when a value has no
// property-list form.
std::optional<QByteArray> plist(const QVariant& value);
// The service declaration for a menu title.
QVariantMap info(const QString& title);
// The workflow of an action, with fresh UUIDs at every call.
QVariantMap workflow(QuickActions::Action action);
// The shell script the workflow runs: it percent-encodes each file path and
// opens "kivora://islem?tur=<action>&dosya=…" with the application.
QString script(QuickActions::Action action);

}

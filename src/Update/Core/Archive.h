#pragma once

#include <QString>

// Unpacks a ZIP archive into a folder with libarchive, refusing what could
// write outside it: names that are empty, absolute or hold "..", hard links
// to such names, symbolic links whose target is absolute or holds "..",
// and entries other than files, folders and links. Modes and times are
// kept, owners and set-id bits never; nothing existing is overwritten.
namespace Archive {

bool extractZip(const QString& archive, const QString& destination, QString* error = nullptr);

}

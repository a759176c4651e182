#pragma once

// Unpacking update archives with libarchive, as the archive module
// (Module.cpp beside this file) offers it.

#include <QString>

namespace ArchiveModule {

constexpr const char* kName = "archive";
// Raised whenever the table below changes.
constexpr int kVersion = 1;

struct Calls {
    // What Archive::extractZip does (Update/Core/Archive.h).
    bool (*extractZip)(const QString& archive, const QString& destination, QString* error);
};

} // namespace ArchiveModule

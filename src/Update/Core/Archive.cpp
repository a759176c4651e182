#include "Archive.h"

#include "Platform/Modules/Module.h"
#include "Update/ArchiveModule/Interface.h"

namespace Archive {

bool extractZip(const QString& archive, const QString& destination, QString* error)
{
    // libarchive is in the archive module, loaded on first use.
    QString why;
    const auto* calls =
        static_cast<const ArchiveModule::Calls*>(Module::calls(ArchiveModule::kName, ArchiveModule::kVersion, &why));
    if (!calls) {
        if (error)
            *error = why;
        return false;
    }
    return calls->extractZip(archive, destination, error);
}

} // namespace Archive

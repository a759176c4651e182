#include "Engine.h"

#include "Platform/Modules/Module.h"
#include "Platform/TextRecognizer/TextRecognizer.h"

#include <atomic>

namespace TesseractModule {

const Calls& calls()
{
    // Once loaded, the table stays; until then every call tries again (and
    // gives the same error).
    static std::atomic<const Calls*> table{nullptr};
    if (const Calls* t = table.load(std::memory_order_acquire))
        return *t;
    QString error;
    const auto* t = static_cast<const Calls*>(Module::calls(kName, kVersion, &error));
    if (!t)
        throw TextRecognizer::Error(error.toStdString());
    table.store(t, std::memory_order_release);
    return *t;
}

} // namespace TesseractModule

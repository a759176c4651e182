// The libFuzzer target of the steps in Edit.h.

#include "Edit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzsupport::runTarget("fuzz_edit", fuzzsupport::edit, data, size);
}

// The libFuzzer target of the steps in Load.h.

#include "Load.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzsupport::runTarget("fuzz_load", fuzzsupport::load, data, size);
}

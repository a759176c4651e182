// The libFuzzer target of the steps in Fonts.h.

#include "Fonts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzsupport::runTarget("fuzz_fonts", fuzzsupport::fonts, data, size);
}

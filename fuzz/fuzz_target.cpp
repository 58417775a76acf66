// libFuzzer entry point.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_entry.h"

// Returns 0 for each input, so a failure shows as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kalorin::fuzz::RunOne(data, size);
    return 0;
}

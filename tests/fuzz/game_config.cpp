// Reads the install configuration from arbitrary bytes: it reads or fails,
// whatever the attributes hold.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzSetUp.h"
#include "boot/GameConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    (void)GameConfig::parse(std::span<const uint8_t>(data, size));
    return 0;
}

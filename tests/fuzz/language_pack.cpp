// The install's tip texts (deflated AMF3) from arbitrary bytes: whatever the
// file holds, the map is an object and every tip reads as text or nothing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "FuzzSetUp.h"
#include "game/manager/store/LanguageManager.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/ValueGraph.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const rt::Value bytes(std::make_shared<rt::ByteArray>(std::span<const uint8_t>(data, size)));
    rt::Value map = LanguageManager::fromFile(bytes);
    if (!map.isObject()) __builtin_trap();
    rt::ValueGraph::breakCycles(map);
    return 0;
}

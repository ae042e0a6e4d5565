// Reads a role style file from arbitrary bytes: whatever it keeps, no frame
// list is empty and no effect id repeats inside one frame.
#include <cstddef>
#include <cstdint>
#include <set>

#include "game/view/ui/login/createRole/LoadXml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto style = LoadXml::parseStyle(std::span<const uint8_t>(data, size));
    if (!style) return 0;
    for (const auto& [frame, effects] : style->effectObj) {
        if (effects.empty()) __builtin_trap();
        std::set<int> ids;
        for (const EffectXml& effect : effects) {
            if (effect.frame != frame) __builtin_trap();
            if (!ids.insert(effect.id).second) __builtin_trap();
        }
    }
    return 0;
}

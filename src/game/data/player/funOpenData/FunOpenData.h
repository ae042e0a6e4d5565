#pragma once

#include <unordered_map>

// The set of functions the player has opened, by function id. Screens test
// it before they offer a gated control: an id is open when its entry is true
// and closed when it has none. The function-open codec and the tutorial
// guide fill it; until they exist here it is only the set that readers test.
// stand-in: subsystem 7 (heads-up display)
class FunOpenData {
public:
    static inline std::unordered_map<int, bool> data;

    static bool isOpen(int id) {
        auto found = data.find(id);
        return found != data.end() && found->second;
    }
};

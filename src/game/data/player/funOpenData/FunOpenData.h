#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/event/EventManager.h"

// The set of functions the player has opened, by function id. Screens test
// it before they offer a gated control: an id is open when its entry is true
// and closed when it has none. The function-open codec and the tutorial
// guide fill it; until they exist here it is only the set that readers test.
// stand-in: subsystem 7 (heads-up display)
class FunOpenData {
public:
    static inline std::unordered_map<int, bool> data;

    static constexpr std::string_view OPEN = "fun_open_data_open";

    // Opens a function from the client's side (a tutorial step): it counts
    // as open from now on and the main bar flies its button in.
    static void open(int id) {
        data[id] = true;
        EventManager::dispatchEvent(OPEN, id);
    }

    static bool isOpen(int id) {
        auto found = data.find(id);
        return found != data.end() && found->second;
    }
};

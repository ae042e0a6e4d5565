#pragma once

#include <string>

#include "runtime/value/Object.h"

// One entry of the hero memoirs: a partner kind, whether the player owns it,
// and the name, quality and portrait shown for it (the server's values for
// an owned kind, the catalogue's otherwise).
class HeroMemoiristVO : public rt::Object {
public:
    int tableId = 0;
    // 1 owned, 0 not.
    int ishave = 0;
    std::string name;
    int quality = 0;
    int icon = 0;
};

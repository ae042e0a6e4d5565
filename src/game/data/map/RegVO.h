#pragma once

#include <string>

#include "game/LanguageConfig.h"

// A world region. So far only the name of the central town region, which the
// region banner shows without the "within" suffix; the region's fields come
// with the world scene.
class RegVO {
public:
    // The owner's uid.
    int uid = 0;
    // The region's place on the world grid.
    int regX = 0;
    int regY = 0;
    // The owner's sect; 0 for the public region at (0, 0).
    int gangId = 0;

    static std::string NAME0() { return LanguageConfig::getMsg(271); }
};

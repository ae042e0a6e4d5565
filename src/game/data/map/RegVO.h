#pragma once

#include <string>

#include "game/LanguageConfig.h"

// A world region. So far only the name of the central town region, which the
// region banner shows without the "within" suffix; the region's fields come
// with the world scene.
// stand-in: subsystem 6 (world scene)
class RegVO {
public:
    static std::string NAME0() { return LanguageConfig::getMsg(271); }
};

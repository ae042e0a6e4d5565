#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/view/fight/fightViewData/StyleXml.h"

class TextureData;

// stand-in: subsystem 8 (fights)
// The fight loader. Figures, style XML, effects and fires come with the
// fight loading; until then a load completes at once.
class FightLoad {
public:
    // Figure id to style key to its record; null while requested.
    static inline std::map<int, std::map<std::string, std::shared_ptr<StyleXml>>> styleObj;

    static void startLoad(std::function<void()> complete = nullptr) {
        if (complete) complete();
    }
    // The record of a figure's style, or null when none has arrived.
    static std::shared_ptr<StyleXml> getStyleXml(int figure, const std::string& key);
    // The body atlas of a figure by name, or null.
    static std::shared_ptr<TextureData> roleTexture(int, const std::string&) { return nullptr; }
};

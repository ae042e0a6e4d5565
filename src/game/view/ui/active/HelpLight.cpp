#include "game/view/ui/active/HelpLight.h"

#include "game/manager/store/DataManager.h"
#include "game/view/ui/PublicAsset.h"
#include "runtime/display/DisplayObjectContainer.h"

#include <string>

bool HelpLight::showOnce(std::string_view skinClass, rt::DisplayObjectContainer& button) {
    rt::Value seen = DataManager::readSharedObj(skinClass);
    // Only an explicit false means seen; an absent key or true still glows.
    if (!seen.isNullish() && !seen.strictEquals(true)) return false;
    auto glow = PublicAsset::getHelpLight();
    if (glow) {
        glow->setName(std::string(GLOW_NAME));
        button.addChild(glow);
    }
    DataManager::writeSharedObj(skinClass, false);
    return true;
}

void HelpLight::remove(rt::DisplayObjectContainer& button) {
    if (auto glow = button.getChildByName(GLOW_NAME)) button.removeChild(glow.get());
}

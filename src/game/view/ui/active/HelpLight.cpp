/*
 * Spends a stored one-time mark on a glow for the help button. Both ways in read the mark, give up
 * if it is spent and otherwise write false back; showOnce hangs the glow in the button, where
 * remove finds it by name, while placeOnce lays it on the skin and hands it to the caller.
 */
#include "game/view/ui/active/HelpLight.h"

#include "game/manager/store/DataManager.h"
#include "game/view/ui/PublicAsset.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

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

bool HelpLight::placeOnce(std::string_view skinClass, rt::DisplayObjectContainer& skin, bool& unseen,
                          std::shared_ptr<rt::DisplayObject>& glow) {
    const rt::Value stored = DataManager::readSharedObj(skinClass);
    // With nothing stored the caller's mark decides alone.
    if (!stored.isNullish()) unseen = stored.toBool();
    if (!unseen) return false;
    DataManager::writeSharedObj(skinClass, false);
    glow = PublicAsset::getHelpLight();
    if (!glow) return true;
    // Plain x and y suffice because button and glow are both children of skin.
    if (auto help = skin.getChildByName("helpBtn")) {
        glow->setX(help->x());
        glow->setY(help->y());
    }
    skin.addChild(glow);
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(glow)) clip->gotoAndPlay(1);
    return true;
}

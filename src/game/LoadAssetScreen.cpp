/*
 * Passes the part download's calls on to the loading screen, the message table and the local
 * store, and keeps no state of its own.
 */
#include "game/LoadAssetScreen.h"

#include "engine/event/EventManager.h"
#include "engine/load/LoadAsset.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/manager/store/DataManager.h"
#include "game/view/ui/progress/BigProgress.h"

namespace {

// Handed to the loading screen as a callback instead of being called right after show(), so the
// start background stays until the new one covers it.
void onBackgroundShown() {
    EventManager::dispatchEvent(LoadAssetScreen::DEL_BG, true);
}

}  // namespace

void LoadAssetScreen::show() {
    BigProgress::show(0, Config::ASSET_UI_URL + "loading/bg_6.xml",
                      Config::ASSET_UI_URL + "loading/smollLogo.xml", rt::listener(&onBackgroundShown));
}

void LoadAssetScreen::setProgress(double value, const std::string& text) {
    BigProgress::setProgress(value, text);
}

void LoadAssetScreen::setTxt(const std::string& text) {
    BigProgress::setTxt(text);
}

void LoadAssetScreen::hide() {
    BigProgress::hide();
}

std::string LoadAssetScreen::getMsg(int id) {
    return LanguageConfig::getMsg(id);
}

void LoadAssetScreen::writeUpdateInfo() {
    // The record is an empty object, so it holds no version or part count.
    DataManager::writeSharedObj(LoadAsset::UPDATE_INFO_KEY, rt::Value::object(), true);
}

/*
 * Decides from the current region and map state whether the way-home button is up, and tells where
 * its face lies. Asking for the place can itself run the check and so create and raise the button.
 * A tap only sends an event; the walk itself is handled elsewhere.
 */
#include "game/view/ui/fixed/notice/GoHome.h"

#include "engine/event/EventManager.h"
#include "game/data/login/LoginData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/RegData.h"
#include "game/data/map/RegVO.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/view/ViewManager.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/ui/fixed/notice/NoticeBtn.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameBtnBase.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"
#include "runtime/display/Sprite.h"

// Built on first use and kept, so btn stays null until a check has had to raise or lower it.
NoticeBtn& GoHome::button() {
    if (!btn)
        btn =
            NoticeBtn::make("asset.ui.rightFrame.GoHomeBtn", rt::listener(&GoHome::onClick), {}, "goHomeBtn");
    return *btn;
}

void GoHome::check(const rt::Value&) {
    auto reg = RegData::getCurrentReg();
    if (!reg || !FunOpenData::isOpen(FUN_ID)) return;
    const int state = MapData::state;
    const bool away = reg->uid != static_cast<int32_t>(LoginData::uid);
    if (away || state == MapData::GANG || state == MapData::GANG_FIGHT || state == MapData::BOSS) {
        button().raise();
    } else if (state == MapData::WORLD) {
        // Any other map state in the own region leaves the button as it was.
        button().lower();
    }
}

std::optional<rt::Point> GoHome::getBtnPoint() {
    if (MainRole::instance && MainRole::instance->isGoHomeIng()) MainRole::instance->goHomeEnd(false);
    if (!btn || !btn->btn || !btn->btn->skin->parent()) check();
    // Tested again because the check may raise nothing, or the face's skin may still be loading.
    if (!btn || !btn->btn) return std::nullopt;
    rt::Point at = btn->btn->skin->localToGlobal({0, 0});
    const auto& root = ViewManager::ALL_LAYER;
    if (root && root->scaleX() != 0 && root->scaleY() != 0) {
        // Global coordinates include the layer's scale, so it is divided out: x 300 at scale 1.5
        // becomes 200. A zero scale skips the division.
        at.x /= root->scaleX();
        at.y /= root->scaleY();
    }
    return at;
}

void GoHome::onClick(const rt::Value&) {
    NoticeBtn::closePanel();
    EventManager::dispatchEvent(MainRole::GO_HOME, !TaskEventMain::isBusy);
}

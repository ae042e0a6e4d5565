/*
 * Ties one notice button to FriendData::shareData: check goes through the whole map at init and on
 * each share event, so the event's own value is not used, and a tap opens the popup.
 */
#include "game/view/ui/fixed/notice/TeamShare.h"

#include "engine/event/EventManager.h"
#include "game/Config.h"
#include "game/data/player/FriendData.h"
#include "game/data/vo/TeamShareVO.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/fixed/notice/NoticeBtn.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/team/TeamSharePopup.h"

void TeamShare::init() {
    btn = NoticeBtn::make("asset.ui.fixed.team.ShareBtn", rt::listener(&TeamShare::onClick),
                          Config::ASSET_UI_URL + "friendshare.skn");
    EventManager::addEventListener(FriendData::UPDATE_SHARE_EVENT, rt::listener(&TeamShare::check));
    check();
}

void TeamShare::check(const rt::Value&) {
    bool waiting = false;
    // Null entries and shares with exp 0 do not count, and an empty map leaves waiting false.
    for (const auto& [uid, share] : FriendData::shareData)
        if (share && share->exp != 0) waiting = true;
    btn->set(waiting);
}

void TeamShare::onClick(const rt::Value&) {
    NoticeBtn::closePanel();
    PopupLayer::show(FrameClass::of<TeamSharePopup>());
}

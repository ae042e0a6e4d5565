/*
 * Keeps the ordered list of raised notice buttons and tells its readers when to look at it again.
 * Sources reach onAdd and onRemove through EventManager, with the button as payload; both change
 * dataList first and then send INFO_BTN_UPDATE, so a listener that reads the list sees the new
 * state. init has to run before a button can be raised by event.
 */
#include "game/view/ui/fixed/rightFrameManager/RightFrameManager.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "game/view/ui/fixed/notice/Answer.h"
#include "game/view/ui/fixed/notice/ArenaReward.h"
#include "game/view/ui/fixed/notice/Boss.h"
#include "game/view/ui/fixed/notice/GuildAttack.h"
#include "game/view/ui/fixed/notice/HerbalGarden.h"
#include "game/view/ui/fixed/notice/Hotel.h"
#include "game/view/ui/fixed/notice/LeagueApply.h"
#include "game/view/ui/fixed/notice/Learn.h"
#include "game/view/ui/fixed/notice/Mail.h"
#include "game/view/ui/fixed/notice/Mine.h"
#include "game/view/ui/fixed/notice/Pvp.h"
#include "game/view/ui/fixed/notice/RechargePrize.h"
#include "game/view/ui/fixed/notice/TeamShare.h"
#include "game/view/ui/fixed/notice/Ticket.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameBtnBase.h"

void RightFrameManager::init() {
    // The handlers come first: a source may raise its button as it starts.
    EventManager::addEventListener(ADD_TO_RIGHT_FRAME_EVENT, rt::listener(&RightFrameManager::onAdd));
    EventManager::addEventListener(REMOVE_FROM_RIGHT_FRAME_EVENT, rt::listener(&RightFrameManager::onRemove));
    Hotel::init();
    HerbalGarden::init();
    TeamShare::init();
    Mail::init();
    ArenaReward::init();
    Learn::init();
    LeagueApply::init();
    Ticket::init();
    RechargePrize::init();
    Answer::init();
    Mine::init();
    GuildAttack::init();
    Pvp::init();
    Boss::init();
}

void RightFrameManager::clear() {
    // The list is emptied before CLEAR goes out, so its listeners already find no buttons. No
    // INFO_BTN_UPDATE is sent here.
    dataList.clear();
    EventManager::dispatchEvent(CLEAR, true);
}

void RightFrameManager::onAdd(const rt::Value& payload) {
    auto btn = payload.native<RightFrameBtnBase>();
    // The search compares pointers, so a duplicate means the same button object, not an
    // equal-looking one. A payload that is not a button is left out, which keeps null out of the
    // list.
    if (btn && std::find(dataList.begin(), dataList.end(), btn) == dataList.end()) {
        if (btn->skin && btn->skin->name() == TEAM_APPLY_BTN) {
            dataList.insert(dataList.begin(), btn);
        } else {
            dataList.push_back(btn);
        }
    }
    EventManager::dispatchEvent(INFO_BTN_UPDATE, true);
}

void RightFrameManager::onRemove(const rt::Value& payload) {
    auto btn = payload.native<RightFrameBtnBase>();
    auto at = std::find(dataList.begin(), dataList.end(), btn);
    // Erasing keeps the order of the rest and closes the gap: with five buttons, removing index 2
    // moves those at 3 and 4 to 2 and 3.
    if (btn && at != dataList.end()) dataList.erase(at);
    EventManager::dispatchEvent(INFO_BTN_UPDATE, true);
}

#include "game/view/ui/fixed/rightFrameManager/RightFrameManager.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameBtnBase.h"

void RightFrameManager::init() {
    // The handlers come first: a source may raise its button as it starts.
    EventManager::addEventListener(ADD_TO_RIGHT_FRAME_EVENT, rt::listener(&RightFrameManager::onAdd));
    EventManager::addEventListener(REMOVE_FROM_RIGHT_FRAME_EVENT, rt::listener(&RightFrameManager::onRemove));
}

void RightFrameManager::clear() {
    dataList.clear();
    EventManager::dispatchEvent(CLEAR, true);
}

void RightFrameManager::onAdd(const rt::Value& payload) {
    auto btn = payload.native<RightFrameBtnBase>();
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
    if (btn && at != dataList.end()) dataList.erase(at);
    EventManager::dispatchEvent(INFO_BTN_UPDATE, true);
}

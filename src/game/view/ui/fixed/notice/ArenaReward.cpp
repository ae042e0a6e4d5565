/*
 * Shows whether an arena prize can be claimed, and turns a tap into one claim whose reply plays
 * the reward effect.
 */
#include "game/view/ui/fixed/notice/ArenaReward.h"

#include "engine/event/EventManager.h"
#include "game/data/arena/ArenaData.h"
#include "game/view/ui/active/task/TaskEntryInfo.h"
#include "game/view/ui/fixed/notice/NoticeBtn.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/reward/Reward.h"

void ArenaReward::init() {
    btn = NoticeBtn::make("asset.ui.rightFrame.ArenaRewardBtn", rt::listener(&ArenaReward::onClick));
    EventManager::addEventListener(ArenaData::CAN_REWARD, rt::listener(&ArenaReward::onCanReward));
    onCanReward(ArenaData::canReward);
}

void ArenaReward::onCanReward(const rt::Value& can) {
    btn->set(can.toBool());
}

void ArenaReward::onClick(const rt::Value&) {
    // Lowering clears isAdd before the request is sent, so a second tap stops here and cannot
    // claim twice.
    if (!btn->isAdd) return;
    btn->lower();
    auto done = BusyReply::begin();
    ArenaData::getReward([done] {
        // The indicator ends first; prizeVert is read only now, once the reply is in.
        done();
        Reward::rewardEffect(TaskEntryInfo::toValue(ArenaData::prizeVert));
    });
}

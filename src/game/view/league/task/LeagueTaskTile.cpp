/*
 * Shows one task offer and handles its acceptance. update() repaints texts, action movie and icon
 * from the table rows and the player's progress; accept() refuses with a message when the day's
 * tasks are used up or another task is running, and otherwise sends the request. It counts on
 * LeagueTaskFrame::draw() having set leagueTaskNum, which starts at 0 and would refuse any offer.
 */
#include "game/view/league/task/LeagueTaskTile.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/DecodeString.h"
#include "game/data/league/LeagueDailyTaskData.h"
#include "game/data/league/LeagueDailyTaskTable.h"
#include "game/data/player/PlayerData.h"
#include "game/data/vo/PrizeVO.h"
#include "game/view/league/task/LeagueTaskFrame.h"
#include "game/view/ui/active/elder/TaskOfferLook.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

LeagueTaskTile::LeagueTaskTile(std::shared_ptr<rt::DisplayObjectContainer> skin, int n)
    : TaskOfferTile(std::move(skin), n) {}

void LeagueTaskTile::update(int id, int state, int quality) {
    if (!skin_) return;
    vo = LeagueDailyTaskTable::getTableVO(id);
    // An offer without a task row or a reward row shows blank texts.
    auto reward = LeagueDailyTaskTable::getRewardTableVO(PlayerData::lv(), quality);
    look_->drawTexts(vo ? vo->name : std::string(), vo ? DecodeString::replaceField(vo.get(), vo->txt_1) : "",
                     reward ? &reward->data : nullptr, quality);
    // The second argument tells whether the goal is reached: with num_1 at 5, a currentNum of 4
    // gives false and 5 gives true.
    if (receiveMc_)
        receiveMc_->gotoAndStop(
            TaskOfferLook::actionFrame(state, vo && LeagueDailyTaskData::currentNum >= vo->num_1));
    if (vo)
        look_->showIcon(vo->icon);
    else
        look_->hideIcon();
}

void LeagueTaskTile::accept() {
    if (LeagueTaskFrame::leagueTaskNum - LeagueDailyTaskData::completeNum <= 0) {
        Message::show(LanguageConfig::getMsg(ALL_DONE_MSG));
        return;
    }
    if (LeagueDailyTaskData::currentId != 0) {
        Message::show(LanguageConfig::getMsg(ONE_AT_A_TIME_MSG));
        return;
    }
    EventManager::dispatchEvent(TaskOfferTile::ACCEPT_TASK_EFFECT, true);
    auto done = BusyReply::begin();
    if (receiveMc_) receiveMc_->gotoAndStop(2);
    // Offers count from 1 in the request and from 0 here, so tile 0, which shows task_1, sends 1.
    LeagueDailyTaskData::acceptTask(number + 1, vo ? vo->id : 0, [done] { done(); });
}

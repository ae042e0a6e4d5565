/*
 * Fills an elder's offer from the daily-task tables and sends its accept request. The panel calls
 * update with each draw, and accept uses the vo that the last update stored.
 */
#include "game/view/ui/active/elder/TaskTile.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/DecodeString.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/DailyTaskTable.h"
#include "game/data/table/tableVO/DailyTaskRewardTableVO.h"
#include "game/data/table/tableVO/DailyTaskTableVO.h"
#include "game/data/task/DailyTaskData.h"
#include "game/data/vo/PrizeVO.h"
#include "game/view/ui/active/elder/TaskOfferLook.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

TaskTile::TaskTile(std::shared_ptr<rt::DisplayObjectContainer> skin, int n)
    : TaskOfferTile(std::move(skin), n) {
    if (receiveMc_) receiveMc_->setMouseEnabled(false);
}

void TaskTile::update(int id, int state, int quality) {
    if (!skin_) return;
    vo = DailyTaskTable::getTableVO(id);
    // An offer without a task row or a reward row shows blank texts.
    auto reward = DailyTaskTable::getRewardTableVO(PlayerData::lv(), quality);
    look_->drawTexts(vo ? vo->name : std::string(), vo ? DecodeString::replaceField(vo.get(), vo->txt_1) : "",
                     reward ? &reward->data : nullptr, quality);
    // With num_1 at 10 and currentNum at 10, state 2 shows frame 3; at 9 it shows frame 2. Without
    // a task row the goal never counts as reached.
    if (receiveMc_)
        receiveMc_->gotoAndStop(
            TaskOfferLook::actionFrame(state, vo && DailyTaskData::currentNum >= vo->num_1));
    if (vo)
        look_->showIcon(vo->icon);
    else
        look_->cancelIcon();
}

void TaskTile::accept() {
    // Both checks are needed although the button is greyed in these cases, since grey does not
    // stop taps. A used-up day is reported before a running task.
    if (DailyTaskData::completeNum <= 0) {
        Message::show(LanguageConfig::getMsg(ALREADY_DONE_MSG));
        return;
    }
    if (DailyTaskData::currentId != 0) {
        Message::show(LanguageConfig::getMsg(ONE_AT_A_TIME_MSG));
        return;
    }
    EventManager::dispatchEvent(TaskOfferTile::ACCEPT_TASK_EFFECT, true);
    auto done = BusyReply::begin();
    // Shows the offer as in progress before the answer is in.
    if (receiveMc_) receiveMc_->gotoAndStop(2);
    // Rows count from 0 here but from 1 in the request, so row 0 is sent as 1, in line with
    // task_1.
    DailyTaskData::acceptTask(number + 1, vo ? vo->id : 0, [done] { done(); });
}

/*
 * Keeps one task in oldTaskVO and shows its text on a tile at the right edge of the screen. Each
 * task update runs update, which first asks keepsShown whether the present entry still stands and
 * only then looks for another with pick. A tap on the tile acts on that entry, while a tap on the
 * button asks for the task list. The slide in and out follows the main bar through shownX.
 */
#include "game/view/ui/fixed/fastTask/FastTask.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/LanguageConfig.h"
#include "game/data/league/LeagueDailyTaskData.h"
#include "game/data/league/LeagueDailyTaskTable.h"
#include "game/data/league/LeagueDailyTaskTableVO.h"
#include "game/data/table/DailyTaskTable.h"
#include "game/data/table/TaskTable.h"
#include "game/data/table/tableVO/DailyTaskTableVO.h"
#include "game/data/table/tableVO/TaskTableVO.h"
#include "game/data/task/DailyTaskData.h"
#include "game/data/vo/TaskVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/fixed/fastTask/FastTaskList.h"
#include "game/view/ui/fixed/fastTask/FastTaskTile.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int SLIDE_MS = 200;

// Type 0 stands for a task without a table row; pick passes such tasks over.
int typeOf(int tableId) {
    auto row = TaskTable::data.find(tableId);
    return row != TaskTable::data.end() && row->second ? row->second->type : 0;
}

}  // namespace

FastTask::FastTask(rt::DisplayObjectContainer& parent) : parent_(&parent) {
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(CLASS_NAME);
    // The empty sprite keeps skin from being null, so the other methods use it unchecked. The text
    // field is then missing, and update checks for that.
    if (!skin) skin = std::make_shared<rt::Sprite>();
    skin->setName("fastTask");
    if (auto btn = skin->getChild<rt::DisplayObjectContainer>("btn")) btn->setMouseChildren(false);
    if (auto tile = skin->getChild<rt::DisplayObjectContainer>("tile_0")) {
        tile->setMouseChildren(false);
        txt_ = tile->getChild<rt::TextField>("txt");
    }
    touch_ = std::make_shared<Touch>(skin);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &FastTask::onClick));
}

FastTask::~FastTask() {
    touch_->stop();
    EventManager::removeEventListener(TaskData::UPDATE, rt::listener(this, &FastTask::update));
}

void FastTask::show() {
    EventManager::addEventListener(TaskData::UPDATE, rt::listener(this, &FastTask::update));
    parent_->addChild(skin);
    touch_->start();
    update();
    if (skin->x() != shownX()) QvTween::to(skin, SLIDE_MS, {{"x", shownX()}});
}

void FastTask::hide() {
    // When the skin is not on display there is nothing to undo.
    if (!skin->parent()) return;
    EventManager::removeEventListener(TaskData::UPDATE, rt::listener(this, &FastTask::update));
    skin->parent()->removeChild(skin.get());
    touch_->stop();
}

void FastTask::align() {
    skin->setX(shownX());
    skin->setY(StageManager::height >> 1);
}

// With a stage width of 1000 and a skin 200 wide, the place is 1000 while the main bar is closed
// and 1200 while it is open, one skin width further right.
int FastTask::shownX() const {
    return mainBarOpen_ ? StageManager::width + static_cast<int>(skin->width()) : StageManager::width;
}

void FastTask::onMainBarOpenOrClose(bool open) {
    mainBarOpen_ = open;
    QvTween::to(skin, SLIDE_MS, {{"x", shownX()}});
}

std::optional<TaskData::TaskEntry> FastTask::pick() {
    // The map has no order; the lowest table id of a kind makes the choice
    // the same on every update.
    std::shared_ptr<TaskVO> guide, main;
    for (const auto& [tableId, task] : TaskData::dataTableIdKey) {
        if (!task) continue;
        const int type = typeOf(tableId);
        // A guide task comes before a main one whatever the ids: with guides 12 and 7 and a main
        // task 3, the pick is guide 7.
        auto& best = type == GUIDE_TYPE ? guide : main;
        if ((type == GUIDE_TYPE || type == MAIN_TYPE) && (!best || tableId < best->tableId)) best = task;
    }
    if (guide) return TaskData::TaskEntry(guide);
    if (main) return TaskData::TaskEntry(main);
    return std::nullopt;
}

// Tells whether the shown entry may stay, and refreshes it on the way: the entry is replaced by
// the current object or row, or cleared when that is gone. Callers must therefore read oldTaskVO
// after the call, not before.
bool FastTask::keepsShown() {
    if (!oldTaskVO) return false;
    if (auto task = std::get_if<std::shared_ptr<TaskVO>>(&*oldTaskVO)) {
        auto found = TaskData::dataTableIdKey.find(*task ? (*task)->tableId : 0);
        if (found == TaskData::dataTableIdKey.end() || !found->second) {
            oldTaskVO.reset();
            return false;
        }
        // The map may hold a newer object for the same id, so the entry is taken from it again.
        oldTaskVO = TaskData::TaskEntry(found->second);
        const int type = typeOf(found->second->tableId);
        // A task of another kind is shown only for want of a better one, so it gives way as soon
        // as pick finds a guide or main task.
        if (type != MAIN_TYPE && type != GUIDE_TYPE) {
            if (auto picked = pick()) {
                oldTaskVO = picked;
                return true;
            }
        }
        return found->second->state < TaskVO::STATE_TAKEN;
    }
    if (std::holds_alternative<std::shared_ptr<DailyTaskTableVO>>(*oldTaskVO)) {
        // The row is looked up by the current id, so the tile moves along when the daily task
        // changes. It stays while the count is below the row's num_1.
        auto row = DailyTaskData::currentId ? DailyTaskTable::getTableVO(DailyTaskData::currentId) : nullptr;
        if (!row) {
            oldTaskVO.reset();
            return false;
        }
        oldTaskVO = TaskData::TaskEntry(row);
        return DailyTaskData::currentNum < row->num_1;
    }
    // The remaining kind of entry, the league's daily task, follows the same rule with its own
    // data.
    auto row = LeagueDailyTaskData::currentId
                   ? LeagueDailyTaskTable::getTableVO(LeagueDailyTaskData::currentId)
                   : nullptr;
    if (!row) {
        oldTaskVO.reset();
        return false;
    }
    oldTaskVO = TaskData::TaskEntry(row);
    return LeagueDailyTaskData::currentNum < row->num_1;
}

void FastTask::update(const rt::Value&) {
    // The order of choice is the entry already shown, then a guide or main task, then the first of
    // the task list, then nothing.
    if (!keepsShown()) {
        if (auto picked = pick()) {
            oldTaskVO = picked;
        } else if (!TaskData::data.empty()) {
            oldTaskVO = TaskData::data.front();
        } else {
            oldTaskVO.reset();
        }
    }
    if (!txt_) return;
    txt_->setHtmlText(oldTaskVO ? FastTaskTile::textOf(*oldTaskVO) : std::string());
    UiConfig::setTextFont(*txt_);
}

void FastTask::onClick(const rt::Value& target) {
    // Climbs from the object that was hit to the skin, so a hit on something inside a named part
    // still counts. The nearest named part wins, and a hit outside both does nothing.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin.get(); at = at->parent()) {
        if (at->name() == "btn") {
            EventManager::dispatchEvent(FastTaskList::SHOW_TYPE, false);
            return;
        }
        if (at->name() == "tile_0") {
            if (oldTaskVO) {
                FastTaskTile::actOn(*oldTaskVO);
            } else {
                Message::show(LanguageConfig::getMsg(NO_TASK_MSG));
            }
            return;
        }
    }
}

/*
 * Draws one task entry on a row clip and handles the row's highlight. setup finds the clip's parts
 * once, update fills them from a TaskEntryRef and puts the row on display, and clear takes it off
 * again. The goal counts and the quality of daily tasks come from the shared daily models, not
 * from the entry itself, so a row shows the values of its last update.
 */
#include "game/view/ui/active/task/TaskFrameTile.h"

#include "engine/util/StringUtil.h"
#include "game/data/league/LeagueDailyTaskData.h"
#include "game/data/league/LeagueDailyTaskTableVO.h"
#include "game/data/table/TaskTable.h"
#include "game/data/table/tableVO/DailyTaskTableVO.h"
#include "game/data/table/tableVO/TaskTableVO.h"
#include "game/data/task/DailyTaskData.h"
#include "game/data/vo/TaskVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/task/TaskEntryRef.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

constexpr std::string_view LABEL_COLOR = "#FFC600";
constexpr std::string_view NAME_COLOR = "#FFFFFF";

}  // namespace

void TaskFrameTile::setup(const std::shared_ptr<rt::DisplayObject>& skinClip,
                          const std::shared_ptr<rt::DisplayObjectContainer>& parentSkin) {
    BaseUiTile::setup(skinClip, parentSkin);
    clip_ = std::dynamic_pointer_cast<rt::MovieClip>(skinClip);
    auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skinClip);
    if (!container) return;
    // Touches then land on the row clip itself and not on the text or the mark inside it.
    container->setMouseChildren(false);
    nameTxt_ = container->getChild<rt::TextField>("nameTxt");
    stateMc_ = container->getChild<rt::MovieClip>("stateMc");
}

void TaskFrameTile::update(const rt::Value& item) {
    item_ = item;
    auto ref = item.native<TaskEntryRef>();
    // An item of another type is stored but leaves the row's drawing as it was.
    if (!ref) return;
    std::string label, name;
    int state = 1;
    if (auto task = std::get_if<std::shared_ptr<TaskVO>>(&ref->entry)) {
        auto row = TaskTable::data.find((*task)->tableId);
        // Without a table row the label and name stay blank, while the state mark is still drawn.
        if (row != TaskTable::data.end() && row->second) {
            label = StringUtil::setColor(TaskData::TYPE_NAME(row->second->type), LABEL_COLOR);
            // The name ends up in setHtmlText, so it is escaped to keep a "<" in it from being
            // read as markup.
            name = StringUtil::setColor(StringUtil::escapeHtml(row->second->name), NAME_COLOR);
        }
        state = (*task)->state;
    } else if (auto daily = std::get_if<std::shared_ptr<DailyTaskTableVO>>(&ref->entry)) {
        const std::string colour = UiConfig::qualityHex(DailyTaskData::currentQuality);
        label = StringUtil::setColor(TaskData::TYPE_NAME((*daily)->type), LABEL_COLOR);
        name = StringUtil::setColor(StringUtil::escapeHtml((*daily)->name), colour);
        // With a goal of 10, a count of 9 shows frame 1 and a count of 10 shows frame 2.
        state = DailyTaskData::currentNum < (*daily)->num_1 ? 1 : 2;
    } else if (auto league = std::get<std::shared_ptr<LeagueDailyTaskTableVO>>(ref->entry)) {
        label = StringUtil::setColor(TaskData::TYPE_NAME(league->type), LABEL_COLOR);
        name = StringUtil::setColor(StringUtil::escapeHtml(league->name), NAME_COLOR);
        state = LeagueDailyTaskData::currentNum < league->num_1 ? 1 : 2;
    }
    if (nameTxt_) {
        nameTxt_->setHtmlText(label + name);
        UiConfig::setTextFont(*nameTxt_);
    }
    if (stateMc_) stateMc_->gotoAndStop(state);
    // clear removes the clip from its parent, so each update has to add it back.
    if (parent && skin) parent->addChild(skin);
}

void TaskFrameTile::clear() {
    item_ = rt::Value::null();
    // Resets the highlight so that a row used again does not come up looking selected.
    unSelected();
    if (skin && skin->parent()) skin->parent()->removeChild(skin.get());
}

void TaskFrameTile::selected() {
    if (clip_) clip_->gotoAndStop(2);
}

void TaskFrameTile::unSelected() {
    if (clip_) clip_->gotoAndStop(1);
}

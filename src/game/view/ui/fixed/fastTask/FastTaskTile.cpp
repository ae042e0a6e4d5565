/*
 * Builds the text of a task entry, decides what a tap on it does, and draws one list row with that
 * text. An entry is one of three kinds, an ordinary task, a daily task or a league daily task, and
 * textOf and actOn each branch on the kind. The daily kinds keep only their goal in the table row;
 * the count and quality come from the static data classes, so their text and action follow the
 * values at the time of the call.
 */
#include "game/view/ui/fixed/fastTask/FastTaskTile.h"

#include "engine/event/EventManager.h"
#include "engine/util/StringUtil.h"
#include "game/data/DecodeString.h"
#include "game/data/league/LeagueDailyTaskData.h"
#include "game/data/league/LeagueDailyTaskTableVO.h"
#include "game/data/table/TaskTable.h"
#include "game/data/table/tableVO/DailyTaskTableVO.h"
#include "game/data/table/tableVO/TaskTableVO.h"
#include "game/data/task/DailyTaskData.h"
#include "game/data/task/TaskEventData.h"
#include "game/data/vo/TaskVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/task/TaskEntryRef.h"
#include "game/view/ui/active/task/TaskMainFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace {

std::string font(int size, std::string_view colour, std::string_view text) {
    return "<FONT SIZE=\"" + std::to_string(size) + "\" COLOR=\"" + std::string(colour) + "\">" +
           std::string(text) + "</FONT>";
}

// Serves both daily table types, which share the fields read here. The count turns to DONE_COLOR
// once it reaches the goal: with num_1 at 5, "(3/5)" takes GOAL_COLOR and "(5/5)" takes
// DONE_COLOR.
template <typename Row>
std::string dailyText(const Row& row, int quality, int count) {
    const std::string goal =
        StringUtil::setColor(DecodeString::replaceField(&row, row.txt_1), FastTaskTile::GOAL_COLOR);
    const std::string_view countColour =
        count >= row.num_1 ? FastTaskTile::DONE_COLOR : FastTaskTile::GOAL_COLOR;
    const std::string counted = StringUtil::setColor(
        "(" + std::to_string(count) + "/" + std::to_string(row.num_1) + ")", countColour);
    // The name is escaped because the result is set as HTML text, where a "<" in it would
    // otherwise be read as markup.
    return font(22, FastTaskTile::TYPE_COLOR, TaskData::TYPE_NAME(row.type)) +
           font(22, UiConfig::qualityHex(quality), StringUtil::escapeHtml(row.name)) + "<BR>" +
           "<FONT SIZE=\"18\">" + goal + counted + "</FONT>";
}

// A task whose table row is absent or null gives an empty text, not an error.
std::string taskText(const TaskVO& task) {
    auto row = TaskTable::data.find(task.tableId);
    if (row == TaskTable::data.end() || !row->second) return {};
    std::string text = font(22, FastTaskTile::TYPE_COLOR, TaskData::TYPE_NAME(row->second->type)) +
                       font(22, FastTaskTile::TYPE_COLOR, StringUtil::escapeHtml(row->second->name));
    // Goals are numbered from 1 and the first empty one ends the text, so a goal after a gap would
    // not be shown.
    for (int i = 1; i <= 3; ++i) {
        const std::string line = TaskMainFrame::getTargetTxt(task, i);
        if (line.empty()) break;
        text += "<BR>" + font(18, FastTaskTile::GOAL_COLOR, line);
    }
    return text;
}

}  // namespace

std::string FastTaskTile::getDailyTargetTxt(const DailyTaskTableVO& row) {
    return dailyText(row, DailyTaskData::currentQuality, DailyTaskData::currentNum);
}

std::string FastTaskTile::getDailyTargetTxt(const LeagueDailyTaskTableVO& row) {
    return dailyText(row, LeagueDailyTaskData::currentQuality, LeagueDailyTaskData::currentNum);
}

std::string FastTaskTile::textOf(const TaskData::TaskEntry& entry) {
    if (auto task = std::get_if<std::shared_ptr<TaskVO>>(&entry))
        return *task ? taskText(**task) : std::string();
    if (auto daily = std::get_if<std::shared_ptr<DailyTaskTableVO>>(&entry))
        return *daily ? getDailyTargetTxt(**daily) : std::string();
    // The last kind is taken without a test, and std::get throws on any other; a new kind of entry
    // needs its own branch above this line.
    const auto& league = std::get<std::shared_ptr<LeagueDailyTaskTableVO>>(entry);
    return league ? getDailyTargetTxt(*league) : std::string();
}

// An ordinary task brings its own state, while the daily kinds have theirs worked out from the
// count: 3 of 5 is under way, 5 of 5 is claimable.
void FastTaskTile::actOn(const TaskData::TaskEntry& entry) {
    int id = 0, state = 0;
    if (auto task = std::get_if<std::shared_ptr<TaskVO>>(&entry)) {
        if (!*task) return;
        id = (*task)->tableId;
        state = (*task)->state;
    } else if (auto daily = std::get_if<std::shared_ptr<DailyTaskTableVO>>(&entry)) {
        if (!*daily) return;
        id = (*daily)->id;
        state =
            DailyTaskData::currentNum < (*daily)->num_1 ? TaskVO::STATE_UNDER_WAY : TaskVO::STATE_CLAIMABLE;
    } else if (const auto& league = std::get<std::shared_ptr<LeagueDailyTaskTableVO>>(entry)) {
        id = league->id;
        state = LeagueDailyTaskData::currentNum < league->num_1 ? TaskVO::STATE_UNDER_WAY
                                                                : TaskVO::STATE_CLAIMABLE;
    }
    if (state == TaskVO::STATE_UNDER_WAY) {
        TaskEventData::onClickFastTask(id);
    } else if (state == TaskVO::STATE_CLAIMABLE) {
        EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<TaskMainFrame>());
    }
}

// Returns null when the item carries no TaskEntryRef. The entry is a copy, but the pointer inside
// it still shares the task or table row with the original.
std::shared_ptr<TaskData::TaskEntry> FastTaskTile::entryOf(const rt::Value& item) {
    auto ref = item.native<TaskEntryRef>();
    return ref ? std::make_shared<TaskData::TaskEntry>(ref->entry) : nullptr;
}

void FastTaskTile::setup(const std::shared_ptr<rt::DisplayObject>& clip,
                         const std::shared_ptr<rt::DisplayObjectContainer>& parentSkin) {
    BaseUiTile::setup(clip, parentSkin);
    auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(clip);
    // Without a container txt_ stays null, which update allows for.
    if (!container) return;
    container->setMouseChildren(false);
    container->setCacheAsBitmap(true);
    txt_ = container->getChild<rt::TextField>("txt");
}

void FastTaskTile::update(const rt::Value& item) {
    item_ = item;
    auto entry = entryOf(item);
    if (txt_) {
        txt_->setHtmlText(entry ? textOf(*entry) : std::string());
        UiConfig::setTextFont(*txt_);
    }
    // Undoes the hiding done by clear, since a row can be emptied and filled again. An item
    // without an entry leaves the row visible with an empty text.
    if (skin) skin->setVisible(true);
}

// Only hides the row; its old text stays in the field until the next update replaces it.
void FastTaskTile::clear() {
    item_ = rt::Value::null();
    if (skin) skin->setVisible(false);
}

/*
 * Runs the task window around one piece of state, current, the entry shown in the detail panel. A
 * tap in the list arrives as UPDATE_ATTR and sets it; drawPanel then draws a main task from its
 * record and table row, and either kind of daily task through a common TaskDailyEntry. Claiming or
 * finishing plays the reward effect, clears current, hands the request to the matching data model
 * and calls refresh, which rebuilds the list and redraws or hides the panel. Model updates go
 * through the same refresh.
 */
#include "game/view/ui/active/task/TaskMainFrame.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/DecodeString.h"
#include "game/data/league/LeagueDailyTaskData.h"
#include "game/data/league/LeagueDailyTaskTable.h"
#include "game/data/league/LeagueDailyTaskTableVO.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/DailyTaskTable.h"
#include "game/data/table/TaskTable.h"
#include "game/data/table/tableVO/DailyTaskRewardTableVO.h"
#include "game/data/table/tableVO/DailyTaskTableVO.h"
#include "game/data/table/tableVO/TaskTableVO.h"
#include "game/data/task/DailyTaskData.h"
#include "game/data/vo/PrizeVO.h"
#include "game/data/vo/TaskVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/HelpLight.h"
#include "game/view/ui/active/skill/RechargePrompt.h"
#include "game/view/ui/active/task/PrizeIcon.h"
#include "game/view/ui/active/task/TaskEntryInfo.h"
#include "game/view/ui/active/task/TaskEntryRef.h"
#include "game/view/ui/active/task/TaskFrame.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "game/view/ui/reward/Reward.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

constexpr std::string_view DONE_COLOR = "#00FF00";
constexpr std::string_view OPEN_COLOR = "#FFFFFF";
constexpr int ASK_MSG = 428, ASK_TAIL_MSG = 517;

// Gives null both for an unknown id and for an id stored with a null row, so callers need a single
// test.
std::shared_ptr<TaskTableVO> rowOf(int tableId) {
    auto found = TaskTable::data.find(tableId);
    return found == TaskTable::data.end() ? nullptr : found->second;
}

}  // namespace

// The elder's daily row and the guild daily row read alike; only their
// models, reward tables and prices differ.
struct TaskDailyEntry {
    // Points into the table row held by the entry and does not keep it alive. The strings and
    // prizes beside it are copies, which is why claim and finishNow can still use them after
    // resetting current.
    const ITableRow* row = nullptr;
    std::string name, txt, txt_1;
    int num_1 = 0;
    int count = 0;
    int quality = 0;
    int cost = 0;
    std::vector<std::shared_ptr<PrizeVO>> prizes;
    bool league = false;
};

namespace {

// Gives nothing for a main task or a null row, so callers use it to tell daily tasks apart as well
// as to read them. The prizes depend on the player's level and the task's current quality; when no
// reward row is found they stay empty.
std::optional<TaskDailyEntry> dailyOf(const TaskData::TaskEntry& entry) {
    TaskDailyEntry out;
    if (auto daily = std::get_if<std::shared_ptr<DailyTaskTableVO>>(&entry)) {
        if (!*daily) return std::nullopt;
        const auto& r = **daily;
        // The values are matched to the fields of TaskDailyEntry by position, so both orders must
        // change together. league is left out here and keeps its default, false.
        out = {&r,
               r.name,
               r.txt,
               r.txt_1,
               r.num_1,
               DailyTaskData::currentNum,
               DailyTaskData::currentQuality,
               DailyTaskData::RIGHT_NOW_COST,
               {}};
        if (auto reward = DailyTaskTable::getRewardTableVO(PlayerData::lv(), out.quality))
            out.prizes = reward->data;
        return out;
    }
    if (auto league = std::get_if<std::shared_ptr<LeagueDailyTaskTableVO>>(&entry)) {
        if (!*league) return std::nullopt;
        const auto& r = **league;
        out = {&r,
               r.name,
               r.txt,
               r.txt_1,
               r.num_1,
               LeagueDailyTaskData::currentNum,
               LeagueDailyTaskData::currentQuality,
               LeagueDailyTaskData::RIGHT_NOW_COST,
               {}};
        out.league = true;
        if (auto reward = LeagueDailyTaskTable::getRewardTableVO(PlayerData::lv(), out.quality))
            out.prizes = reward->data;
        return out;
    }
    return std::nullopt;
}

bool isListed(const TaskData::TaskEntry& entry) {
    for (const auto& listed : TaskData::data) {
        // Entries hold shared pointers, so this compares identity, not content: a new record with
        // the same table id does not count as the listed one.
        if (listed == entry) return true;
    }
    return false;
}

}  // namespace

std::string TaskMainFrame::skinUrl() {
    return Config::ASSET_UI_URL + "task.skn";
}

std::string TaskMainFrame::getTargetTxt(const TaskVO& task, int i) {
    auto row = rowOf(task.tableId);
    if (!row || i < 1 || i > 3) return {};
    const int num = i == 1 ? row->num_1 : i == 2 ? row->num_2 : row->num_3;
    // A required count of 0 marks an unused goal, which gets an empty line.
    if (num == 0) return {};
    const std::string& goal = i == 1 ? row->txt_1 : i == 2 ? row->txt_2 : row->txt_3;
    const int progress = i == 1 ? task.currentNum_1 : i == 2 ? task.currentNum_2 : task.currentNum_3;
    // Goal text and count share one colour: with 5 required, "(3/5)" is white and "(5/5)" is
    // green.
    const std::string_view colour = progress >= num ? DONE_COLOR : OPEN_COLOR;
    return StringUtil::setColor(DecodeString::replaceField(row.get(), goal), colour) +
           StringUtil::setColor("(" + std::to_string(progress) + "/" + std::to_string(num) + ")", colour);
}

TaskMainFrame::TaskMainFrame(std::shared_ptr<rt::DisplayObjectContainer> parent)
    : ActiveSkinFrame(parent, skinUrl(), CLASS_NAME) {
    load();
}

TaskMainFrame::~TaskMainFrame() = default;

void TaskMainFrame::build() {
    skin_->setMouseEnabled(false);
    if (auto tab = clip("taskBtn")) {
        // The task tab rests on frame 2 and takes no touches.
        tab->gotoAndStop(2);
        tab->setMouseEnabled(false);
        tab->setMouseChildren(false);
    }
    if (auto list = skin_->getChild<rt::DisplayObjectContainer>("taskFrameMc"))
        taskFrame = std::make_shared<TaskFrame>(list);
    if (auto data = panel()) {
        // This switches off only the panel's own area; the prize slots inside it can still be
        // tapped.
        data->setMouseEnabled(false);
        // Clip names count from 1 and the array from 0, so "iconMc1" belongs to prizes[0].
        for (int i = 0; i < PRIZES; ++i)
            prizes[i] = std::make_shared<PrizeIcon>(
                data->getChild<rt::DisplayObjectContainer>("iconMc" + std::to_string(i + 1)), data);
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &TaskMainFrame::onClick));
}

std::shared_ptr<rt::DisplayObjectContainer> TaskMainFrame::panel() const {
    return skin_ ? skin_->getChild<rt::DisplayObjectContainer>("taskDataMc") : nullptr;
}

std::shared_ptr<rt::TextField> TaskMainFrame::text(std::string_view name) const {
    auto data = panel();
    return data ? data->getChild<rt::TextField>(name) : nullptr;
}

std::shared_ptr<rt::MovieClip> TaskMainFrame::clip(std::string_view name) const {
    if (!skin_) return nullptr;
    // A clip directly on the skin wins over one of the same name in the panel, so callers need not
    // know where a clip sits.
    if (auto own = skin_->getChild<rt::MovieClip>(name)) return own;
    auto data = panel();
    return data ? data->getChild<rt::MovieClip>(name) : nullptr;
}

// ---- Showing ----

void TaskMainFrame::opened(rt::DisplayObjectContainer& host) {
    // Both listeners sit on the global event manager, so closed has to remove the same two;
    // otherwise a closed window would go on redrawing itself.
    EventManager::addEventListener(UPDATE_ATTR, rt::listener(this, &TaskMainFrame::onUpdateAttr));
    EventManager::addEventListener(TaskData::UPDATE, rt::listener(this, &TaskMainFrame::onTaskUpdate));
    host.addChild(skin_);
    touch_->start();
    if (taskFrame) taskFrame->show();
    // The panel stays hidden until a row is tapped, or until a task update redraws an entry still
    // held in current.
    if (auto data = panel()) data->setVisible(false);
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn"))
        HelpLight::showOnce(CLASS_NAME, *helpBtn);
}

void TaskMainFrame::closed() {
    EventManager::removeEventListener(UPDATE_ATTR, rt::listener(this, &TaskMainFrame::onUpdateAttr));
    EventManager::removeEventListener(TaskData::UPDATE, rt::listener(this, &TaskMainFrame::onTaskUpdate));
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
    if (taskFrame) taskFrame->hide();
}

void TaskMainFrame::onUpdateAttr(const rt::Value& entry) {
    auto ref = entry.native<TaskEntryRef>();
    // Payloads of another type are ignored and the present choice stays.
    if (!ref) return;
    current = ref->entry;
    drawPanel();
}

void TaskMainFrame::onTaskUpdate(const rt::Value&) {
    refresh();
}

void TaskMainFrame::refresh() {
    if (taskFrame) taskFrame->updateFrame();
    // An entry that has left the task data is dropped before drawing, so the panel does not go on
    // offering its button. drawPanel then hides the panel because current is empty.
    if (current && !isListed(*current)) current.reset();
    drawPanel();
}

void TaskMainFrame::drawPanel() {
    auto data = panel();
    if (!data) return;
    if (!current) {
        data->setVisible(false);
        return;
    }
    if (auto task = std::get_if<std::shared_ptr<TaskVO>>(&*current))
        drawTask(*task);
    else if (auto daily = dailyOf(*current))
        drawDaily(*daily);
    for (std::string_view name : {"nameTxt", "descTxt", "targetTxt1", "targetTxt2"}) {
        if (auto field = text(name)) UiConfig::setTextFont(*field);
    }
    data->setVisible(true);
}

// Draws a main task. A missing table row blanks the texts and hides the prizes, but the finish
// mark still follows the record's state.
void TaskMainFrame::drawTask(const std::shared_ptr<TaskVO>& task) {
    auto row = rowOf(task->tableId);
    if (auto name = text("nameTxt")) name->setText(row ? row->name : std::string());
    if (auto desc = text("descTxt"))
        desc->setHtmlText(row ? DecodeString::replaceField(row.get(), row->txt) : "");
    if (auto line = text("targetTxt1")) line->setHtmlText(getTargetTxt(*task, 1));
    if (auto line = text("targetTxt2")) line->setHtmlText(getTargetTxt(*task, 2));
    auto btnMc = clip("btnMc");
    // Main tasks use frame 2 whether done or not; there is no finishing at once for them. The
    // frame is set before getBtn is looked up, because a movie clip's children depend on its
    // frame.
    if (btnMc) btnMc->gotoAndStop(2);
    const bool done = task->state != TaskVO::STATE_UNDER_WAY;
    if (auto mark = panel()->getChildByName("finishMc")) mark->setVisible(done);
    if (btnMc) {
        if (auto btn = btnMc->getChildByName("getBtn")) {
            if (done)
                btn->setFilters({});
            else
                btn->setFilters({UiConfig::DISABLE_CMF});
        }
    }
    const auto list = row ? TaskData::getPrizeData(*row) : std::vector<std::shared_ptr<PrizeVO>>{};
    // Slots past the end of the list are hidden so that they do not keep the last entry's prizes:
    // with two prizes, slots 3 and 4 go. Prizes beyond the fourth are not shown.
    for (int i = 0; i < PRIZES; ++i) {
        if (!prizes[i]) continue;
        if (i < static_cast<int>(list.size()))
            prizes[i]->update(list[i]);
        else
            prizes[i]->hide();
    }
}

void TaskMainFrame::drawDaily(const TaskDailyEntry& daily) {
    const int count = daily.count;
    const bool done = count >= daily.num_1;
    if (auto name = text("nameTxt")) name->setHtmlText(UiConfig::qualityText(daily.name, daily.quality));
    if (auto desc = text("descTxt")) desc->setHtmlText(DecodeString::replaceField(daily.row, daily.txt));
    // Only the count turns green here; the goal text keeps the open colour, unlike a main task's
    // goal line.
    const std::string countText =
        StringUtil::setColor("(" + std::to_string(count) + "/" + std::to_string(daily.num_1) + ")",
                             done ? DONE_COLOR : OPEN_COLOR);
    if (auto line = text("targetTxt1"))
        line->setHtmlText(
            StringUtil::setColor(DecodeString::replaceField(daily.row, daily.txt_1), OPEN_COLOR) + countText);
    // A daily task has one goal, so the second line is blanked in case a main task filled it
    // before.
    if (auto line = text("targetTxt2")) line->setHtmlText("");
    if (auto mark = panel()->getChildByName("finishMc")) mark->setVisible(done);
    if (auto btnMc = clip("btnMc")) {
        // Frame 2 is the one main tasks use for claiming; frame 1 stands for a task still under
        // way.
        btnMc->gotoAndStop(done ? 2 : 1);
        // drawTask may have left the disabled look on this button.
        if (auto btn = btnMc->getChildByName("getBtn")) btn->setFilters({});
    }
    // Daily prizes fill three slots at most, so the fourth is hidden in case a main task used it.
    if (prizes[3]) prizes[3]->hide();
    for (int i = 0; i < 3; ++i) {
        if (!prizes[i]) continue;
        if (i < static_cast<int>(daily.prizes.size()))
            prizes[i]->update(daily.prizes[i]);
        else
            prizes[i]->hide();
    }
}

// ---- Taps ----

void TaskMainFrame::onClick(const rt::Value& target) {
    // Climbs from the touched object to the skin and acts on the first known name, so a tap on a
    // part inside a button counts as that button. Unknown names pass on to the parent.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "closeBtn") {
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
        } else if (name == "helpBtn") {
            help();
        } else if (name == "getBtn") {
            claim();
        } else if (name == "rightNowBtn") {
            rightNow();
        } else if (size_t at_ = name.find("iconMc"); at_ != std::string::npos) {
            const std::string digits = name.substr(at_ + 6);
            // Only a single character is accepted: "iconMc3" gives slot 3 and prizes[2], while
            // "iconMc12" gives 0 and is rejected by the range test below.
            const int slot = digits.size() == 1 ? digits[0] - '0' : 0;
            if (slot >= 1 && slot <= PRIZES && prizes[slot - 1]) prizes[slot - 1]->showTips();
        } else {
            continue;
        }
        return;
    }
}

void TaskMainFrame::help() {
    if (auto frame = std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
        frame->update(HELP_ID);
    // Replays the button from its first frame, then takes off the light that opened may have put
    // on it.
    if (auto helpBtn = skin_->getChild<rt::MovieClip>("helpBtn")) helpBtn->gotoAndPlay(1);
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) HelpLight::remove(*helpBtn);
}

void TaskMainFrame::claim() {
    if (!current) return;
    if (auto task = std::get_if<std::shared_ptr<TaskVO>>(&*current)) {
        if ((*task)->state == TaskVO::STATE_UNDER_WAY) {
            Message::show(LanguageConfig::getMsg(NOT_DONE_MSG));
            return;
        }
        // The prizes have to be read while current still holds the task; without a table row the
        // claim goes on with no effect shown.
        if (auto row = rowOf((*task)->tableId))
            Reward::rewardEffect(TaskEntryInfo::toValue(TaskData::getPrizeData(*row)));
        // task points into current, so the id is copied out before the reset ends the entry's
        // life.
        const int tableId = (*task)->tableId;
        current.reset();
        TaskData::sendGetReward(tableId);
        // Comes after the request so that the list is redrawn from the data as sendGetReward
        // leaves it.
        refresh();
        return;
    }
    // The result is a separate copy, so its league flag can still choose the model after current
    // is reset.
    auto daily = dailyOf(*current);
    if (!daily) return;
    if (daily->count < daily->num_1) {
        Message::show(LanguageConfig::getMsg(NOT_DONE_MSG));
        return;
    }
    // An empty prize list skips the effect only; the claim is still sent.
    if (!daily->prizes.empty()) Reward::rewardEffect(TaskEntryInfo::toValue(daily->prizes));
    current.reset();
    if (daily->league)
        LeagueDailyTaskData::sendGetReward();
    else
        DailyTaskData::sendGetReward();
    refresh();
}

void TaskMainFrame::rightNow() {
    // Main tasks and an empty choice both end here, since neither has a price for finishing at
    // once.
    auto daily = current ? dailyOf(*current) : std::nullopt;
    if (!daily) return;
    if (isNotPrompt) {
        finishNow();
        return;
    }
    const std::string text =
        LanguageConfig::getMsg(ASK_MSG) + std::to_string(daily->cost) + LanguageConfig::getMsg(ASK_TAIL_MSG);
    NormalWarn::show(
        text,
        [this](bool ok, std::optional<bool> box) {
            // Declining leaves the remembered choice alone. Accepting overwrites it from the box,
            // and a missing box value counts as not ticked.
            if (!ok) return;
            isNotPrompt = box.value_or(false);
            finishNow();
        },
        true, true, true);
}

void TaskMainFrame::finishNow() {
    // Reads current afresh, since the choice may have changed or been dropped while the prompt was
    // open.
    auto daily = current ? dailyOf(*current) : std::nullopt;
    if (!daily) return;
    // Having exactly the price is enough. With less, the recharge prompt comes up and the entry
    // stays chosen, so the player can try again.
    if (PlayerData::rmb() < daily->cost) {
        RechargePrompt::show();
        return;
    }
    // The league flag picks the model that handles the completion, matching the one whose price
    // was checked above.
    if (daily->league)
        LeagueDailyTaskData::toComplete();
    else
        DailyTaskData::toComplete();
    if (!daily->prizes.empty()) Reward::rewardEffect(TaskEntryInfo::toValue(daily->prizes));
    current.reset();
    refresh();
}

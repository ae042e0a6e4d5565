/*
 * Paints the four offers, the refresh control and the count left from the static fields of
 * DailyTaskData, and paints them again whenever DailyTaskData::UPDATE arrives. Refresh taps are
 * handled here, while accepting stays in the tiles and finish-now comes from them as the RIGHT_NOW
 * event. Both paid actions take the same path: a prompt unless it was switched off, then the
 * balance check, then the request. show and hide pair the model and tile listeners with the
 * touches; the clock listener is separate, added by draw and dropped by onTime once the free
 * refresh is ready.
 */
#include "game/view/ui/active/elder/DailyTaskFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/DailyTaskTable.h"
#include "game/data/table/tableVO/DailyTaskRewardTableVO.h"
#include "game/data/task/DailyTaskData.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/elder/TaskTile.h"
#include "game/view/ui/active/skill/RechargePrompt.h"
#include "game/view/ui/active/task/TaskEntryInfo.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/base/DigitalButting.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/reward/Reward.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int ASK_MSG = 428, REFRESH_TAIL_MSG = 516, RIGHT_NOW_TAIL_MSG = 517;
constexpr double ONE_DIGIT_X = -275, MORE_DIGITS_X = -291, DIGIT_STEP = 29, DIGIT_Y = 236;

}  // namespace

DailyTaskFrame::DailyTaskFrame(std::shared_ptr<rt::DisplayObjectContainer> skin,
                               std::shared_ptr<rt::DisplayObjectContainer> parent)
    : skin_(std::move(skin)) {
    freeFlushMc_ = skin_->getChild<rt::MovieClip>("freeFlushMc");
    // Only the clip itself stops taking touches. Its children keep theirs, so the flush button
    // inside can still be tapped.
    if (freeFlushMc_) {
        freeFlushMc_->setMouseEnabled(false);
        freeFlushMc_->stop();
    }
    for (int i = 0; i < TASK_NUM; ++i)
        tiles[i] = std::make_shared<TaskTile>(
            skin_->getChild<rt::DisplayObjectContainer>("tile_" + std::to_string(i)), i);
    digits_ = std::make_shared<DigitalButting>(parent ? parent : skin_);
    digits_->setupPos(ONE_DIGIT_X, MORE_DIGITS_X, DIGIT_STEP, DIGIT_Y);
    light_ = rt::ClassRegistry::instance().create<rt::MovieClip>("asset.ui.AcceptTaskLight");
    // The light is laid over the other layers while it plays, so neither it nor its children may
    // catch taps.
    if (light_) {
        light_->stop();
        light_->setMouseEnabled(false);
        light_->setMouseChildren(false);
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &DailyTaskFrame::onClick));
    // This draw already adds the clock listener, before show has run. The hide in the destructor
    // takes it off even when the frame was never shown.
    draw();
}

DailyTaskFrame::~DailyTaskFrame() {
    hide();
}

void DailyTaskFrame::show() {
    EventManager::addEventListener(DailyTaskData::UPDATE, rt::listener(this, &DailyTaskFrame::onUpdate));
    EventManager::addEventListener(TaskOfferTile::ACCEPT_TASK_EFFECT,
                                   rt::listener(this, &DailyTaskFrame::onAcceptEffect));
    EventManager::addEventListener(TaskOfferTile::RIGHT_NOW, rt::listener(this, &DailyTaskFrame::onRightNow));
    touch_->start();
    for (const auto& tile : tiles) tile->show();
    draw();
}

// Must undo each listener that show and draw add, since they all point at this object. A later
// show gets the clock listener back through its draw.
void DailyTaskFrame::hide() {
    EventManager::removeEventListener(DailyTaskData::UPDATE, rt::listener(this, &DailyTaskFrame::onUpdate));
    EventManager::removeEventListener(TaskOfferTile::ACCEPT_TASK_EFFECT,
                                      rt::listener(this, &DailyTaskFrame::onAcceptEffect));
    EventManager::removeEventListener(TaskOfferTile::RIGHT_NOW,
                                      rt::listener(this, &DailyTaskFrame::onRightNow));
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &DailyTaskFrame::onTime));
    if (touch_) touch_->stop();
    for (const auto& tile : tiles) {
        if (tile) tile->hide();
    }
}

void DailyTaskFrame::align() {
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
}

void DailyTaskFrame::onUpdate(const rt::Value&) {
    draw();
}

// The order matters: update and onTime move the clips to their frames first, and only then do
// setDisable and greyFlush look up the buttons by name, so the grey lands on the button of the
// frame now showing. Accept is greyed when no completions are left or while a task is under way;
// refresh only in the first case.
void DailyTaskFrame::draw() {
    const int ids[] = {DailyTaskData::task_1, DailyTaskData::task_2, DailyTaskData::task_3,
                       DailyTaskData::task_4};
    const int states[] = {DailyTaskData::isAccept_1, DailyTaskData::isAccept_2, DailyTaskData::isAccept_3,
                          DailyTaskData::isAccept_4};
    const int qualities[] = {DailyTaskData::quality_1, DailyTaskData::quality_2, DailyTaskData::quality_3,
                             DailyTaskData::quality_4};
    for (int i = 0; i < TASK_NUM; ++i) tiles[i]->update(ids[i], states[i], qualities[i]);
    // Added on each draw because onTime removes itself when the countdown ends, and a refresh may
    // have set a new lastTime since.
    EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &DailyTaskFrame::onTime));
    onTime();
    const bool allDone = DailyTaskData::completeNum <= 0;
    for (const auto& tile : tiles) tile->setDisable(allDone || DailyTaskData::currentId != 0);
    greyFlush(allDone);
    digits_->setNum(DailyTaskData::completeNum);
}

void DailyTaskFrame::onTime(const rt::Value&) {
    if (!freeFlushMc_) return;
    // Milliseconds in, seconds out: with lastTime ten minutes ago this is (1800000 - 600000) /
    // 1000 = 1200, so frame 2 shows the time and the cost. A remainder of 0.4 still counts as
    // waiting, though the cast shows it as 0.
    const double remaining = (COUNTDOWN - (TimeUtils::getTime() - DailyTaskData::lastTime)) / 1000;
    if (remaining > 0) {
        freeFlushMc_->gotoAndStop(2);
        if (auto txt = freeFlushMc_->getChild<rt::TextField>("timeTxt"))
            txt->setText(TimeUtils::getTimeFormat(static_cast<int64_t>(remaining)));
        if (auto txt = freeFlushMc_->getChild<rt::TextField>("costTxt"))
            txt->setText(std::to_string(DailyTaskData::REFRESH_COST));
        return;
    }
    // The free refresh is ready, so there is nothing left to count until the next draw.
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &DailyTaskFrame::onTime));
    freeFlushMc_->gotoAndStop(1);
}

void DailyTaskFrame::greyFlush(bool grey) {
    auto btn = freeFlushMc_ ? freeFlushMc_->getChildByName("flushBtn") : nullptr;
    if (!btn) return;
    if (grey)
        btn->setFilters({UiConfig::DISABLE_CMF});
    else
        btn->setFilters({});
}

void DailyTaskFrame::onClick(const rt::Value& target) {
    // Climbs from the tapped object to the first ancestor with a known name, so a tap on a
    // button's inner part counts. The skin itself ends the climb and is never matched.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        if (at->name() == "freeFlushBtn") {
            auto done = BusyReply::begin();
            // The flag marks the free refresh, which needs neither prompt nor balance check;
            // refreshNow passes false for the paid one.
            DailyTaskData::updateTask(true, [done] { done(); });
            return;
        }
        if (at->name() == "flushBtn") {
            paidRefresh();
            return;
        }
    }
}

void DailyTaskFrame::paidRefresh() {
    // A greyed button still takes taps, so the count is checked again here and the refusal shown
    // as a message.
    if (DailyTaskData::completeNum <= 0) {
        Message::show(LanguageConfig::getMsg(ALL_DONE_MSG));
        greyFlush(true);
        return;
    }
    greyFlush(false);
    if (isNotPrompt) {
        refreshNow();
        return;
    }
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(ASK_MSG), DailyTaskData::REFRESH_COST,
                            LanguageConfig::markup(REFRESH_TAIL_MSG)),
        [this](bool ok, std::optional<bool> box) {
            if (!ok) return;
            // Stored only on a yes, so cancelling never silences the prompt. The flag is static
            // and therefore outlives this frame; an answer without a box value keeps the prompt
            // on.
            isNotPrompt = box.value_or(false);
            refreshNow();
        },
        true, true, true);
}

void DailyTaskFrame::refreshNow() {
    // Checked after the prompt, at the moment of spending. A balance equal to the cost is enough.
    if (PlayerData::rmb() < DailyTaskData::REFRESH_COST) {
        recharge();
        return;
    }
    auto done = BusyReply::begin();
    DailyTaskData::updateTask(false, [done] { done(); });
}

void DailyTaskFrame::onRightNow(const rt::Value& number) {
    const int n = number.toInt();
    // The number comes in through an event and later indexes tiles, so anything outside 0 to 3 is
    // dropped here; finishNow relies on that.
    if (n < 0 || n >= TASK_NUM) return;
    if (isNotPromptRightNowNormal) {
        finishNow(n);
        return;
    }
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(ASK_MSG), DailyTaskData::RIGHT_NOW_COST,
                            LanguageConfig::markup(RIGHT_NOW_TAIL_MSG)),
        [this, n](bool ok, std::optional<bool> box) {
            if (!ok) return;
            isNotPromptRightNowNormal = box.value_or(false);
            finishNow(n);
        },
        true, true, true);
}

void DailyTaskFrame::finishNow(int number) {
    if (PlayerData::rmb() < DailyTaskData::RIGHT_NOW_COST) {
        recharge();
        return;
    }
    // The reward is picked by the player's present level and the current task's quality, the same
    // key the tile uses for its texts. Without a row the effect is skipped, but the request still
    // goes out.
    if (auto reward = DailyTaskTable::getRewardTableVO(PlayerData::lv(), DailyTaskData::currentQuality))
        Reward::rewardEffect(TaskEntryInfo::toValue(reward->data));
    auto done = BusyReply::begin();
    DailyTaskData::toComplete([done](const rt::Value&) { done(); });
    // Shows the row as done without waiting for the answer. The next draw sets the frame again
    // from the model's state.
    if (auto clip = tiles[number]->receiveMc()) clip->gotoAndStop(4);
}

void DailyTaskFrame::recharge() {
    RechargePrompt::show();
}

void DailyTaskFrame::onAcceptEffect(const rt::Value&) {
    if (!light_ || !ViewManager::ALL_LAYER) return;
    light_->setX(StageManager::width / 2.0);
    // On a stage 600 high with a light 90 high, y is 200 - 45 = 155.
    light_->setY(StageManager::height / 3.0 - light_->height() / 2);
    ViewManager::ALL_LAYER->addChild(light_);
    light_->gotoAndPlay(1);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &DailyTaskFrame::onLightFrame));
}

// Runs each frame until the light reaches its last one, then removes its own listener and takes
// the clip off the stage. light_ keeps the clip for the next accept.
void DailyTaskFrame::onLightFrame(const rt::Value&) {
    if (light_->currentFrame() < light_->totalFrames()) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &DailyTaskFrame::onLightFrame));
    light_->stop();
    if (light_->parent()) light_->parent()->removeChild(light_.get());
}

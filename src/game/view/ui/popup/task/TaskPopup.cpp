/*
 * Shows the front entry of TaskData::enableGetData in a sliding bar and claims it on a press.
 * show() picks the input route and listens for task updates; claim() sends the request that fits
 * the entry's type, then calls show() again or hide(), depending on what the list still holds.
 * shown_ keeps a copy of the displayed entry and doubles as the shown flag. setNeedShow() waits
 * for a suitable layer to open, and playOverMc() runs a separate light effect that shares only the
 * class with the bar.
 */
#include "game/view/ui/popup/task/TaskPopup.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchStageEvent.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/LanguageConfig.h"
#include "game/data/league/LeagueDailyTaskData.h"
#include "game/data/league/LeagueDailyTaskTable.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/DailyTaskTable.h"
#include "game/data/table/TaskTable.h"
#include "game/data/table/tableVO/DailyTaskRewardTableVO.h"
#include "game/data/table/tableVO/DailyTaskTableVO.h"
#include "game/data/task/DailyTaskData.h"
#include "game/data/vo/TaskVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/task/TaskEntryInfo.h"
#include "game/view/ui/effect/EffectManager.h"
#include "game/view/ui/reward/Reward.h"
#include "game/view/ui/tips/TipsLayer.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int ALIGN_EXTRA = 12;
constexpr int OVER_Y = 200;

}  // namespace

const std::shared_ptr<TaskPopup>& TaskPopup::getInstance() {
    if (!instance_) {
        instance_ = std::make_shared<TaskPopup>();
        instance_->build();
    }
    return instance_;
}

void TaskPopup::reset() {
    // Done while the instance still exists, so that the skin leaves its parent and the update and
    // press listeners are removed before the pointer is dropped.
    if (instance_) instance_->hide();
    instance_.reset();
    isNeedShowTaskPopup = false;
}

void TaskPopup::build() {
    skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(CLASS_NAME);
    // An empty sprite takes the place of a skin that can't be created, because align() and show()
    // use skin without a null check.
    if (!skin) skin = std::make_shared<rt::Sprite>();
    if (auto bar = skin->getChild<rt::DisplayObjectContainer>(BAR)) bar->setMouseChildren(false);
    touch_ = std::make_shared<Touch>(skin);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &TaskPopup::onClick));
    align();
}

void TaskPopup::align() {
    skin->setX(StageManager::width >> 1);
    // The resting place below the raised one. With a stage 640 high and a skin 100 high it is 640
    // - 50 + 12 = 602, and show() slides the bar from there to 532.
    baseY = StageManager::height - skin->height() / 2 + ALIGN_EXTRA;
    // While the bar is up, its y belongs to the slide. The new baseY then counts from the next
    // show().
    if (!isShown()) skin->setY(baseY);
}

void TaskPopup::show() {
    if (TaskData::enableGetData.empty()) {
        hide();
        return;
    }
    isNeedShowTaskPopup = false;
    if (UiLayer::instance && UiLayer::instance->tipsLayer) UiLayer::instance->tipsLayer->addChild(skin);
    shown_ = TaskData::enableGetData.front();
    auto bar = skin->getChild<rt::DisplayObjectContainer>(BAR);
    if (auto txt = bar ? bar->getChild<rt::TextField>("txt") : nullptr) {
        txt->setText(TaskEntryInfo::nameOf(*shown_));
        UiConfig::setTextFont(*txt);
    }
    // Start values are set anew on each call, since show() also runs for the next entry while the
    // bar is still raised and opaque.
    skin->setAlpha(0);
    skin->setY(baseY);
    // The length is given in frames and converted to milliseconds: 14 frames take 466 ms at 30
    // frames per second and 233 ms at 60.
    QvTween::to(skin, static_cast<int>(1000.0 / StageManager::frameRate * SLIDE_FRAMES),
                {{"y", baseY - SLIDE}, {"alpha", 1}});
    EventManager::addEventListener(TaskData::UPDATE, rt::listener(this, &TaskPopup::onTaskUpdate));
    // The route is chosen once per show(). Under the guide's restriction the skin's own Touch
    // reports clicks, otherwise the first press on the stage is enough.
    if (Touch::onlyClick == BAR) {
        touch_->start();
    } else {
        EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                       rt::listener(this, &TaskPopup::onStagePress));
    }
}

// Undoes both input routes without asking which one show() took. The SHOW_LAYER listener of
// setNeedShow() is left in place, so the bar can come back with a later layer change.
void TaskPopup::hide() {
    shown_.reset();
    if (skin && skin->parent()) skin->parent()->removeChild(skin.get());
    if (touch_) touch_->stop();
    EventManager::removeEventListener(TaskData::UPDATE, rt::listener(this, &TaskPopup::onTaskUpdate));
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                      rt::listener(this, &TaskPopup::onStagePress));
}

void TaskPopup::onStagePress(const rt::Value&) {
    claim();
}

void TaskPopup::onClick(const rt::Value& target) {
    // The target may be the bar or something inside it, so the search climbs through the parents;
    // a click elsewhere on the skin finds no match and claims nothing.
    for (auto* at = target.native<rt::DisplayObject>().get(); at; at = at->parent()) {
        if (at->name() == BAR) {
            claim();
            return;
        }
    }
}

void TaskPopup::claim() {
    // The list can have emptied since the bar came up, and front() needs at least one entry.
    if (TaskData::enableGetData.empty()) {
        hide();
        return;
    }
    // A copy: the claim takes the entry out of the list.
    const TaskData::TaskEntry entry = TaskData::enableGetData.front();
    if (auto task = std::get_if<std::shared_ptr<TaskVO>>(&entry)) {
        // A task without a table row is still claimed; only the reward effect is left out.
        auto row = TaskTable::data.find((*task)->tableId);
        if (row != TaskTable::data.end() && row->second)
            Reward::rewardEffect(TaskEntryInfo::toValue(TaskData::getPrizeData(*row->second)));
        TaskData::sendGetReward((*task)->tableId);
    } else if (std::holds_alternative<std::shared_ptr<DailyTaskTableVO>>(entry)) {
        // Looked up before the request is sent, so the effect shows the reward for the quality at
        // the time of the press.
        auto reward = DailyTaskTable::getRewardTableVO(PlayerData::lv(), DailyTaskData::currentQuality);
        DailyTaskData::sendGetReward();
        if (reward) Reward::rewardEffect(TaskEntryInfo::toValue(reward->data));
    } else if (!LeagueData::selfLeagueVO) {
        LeagueDailyTaskData::del();
        Message::show(LanguageConfig::getMsg(NO_GUILD_MSG));
    } else {
        auto reward =
            LeagueDailyTaskTable::getRewardTableVO(PlayerData::lv(), LeagueDailyTaskData::currentQuality);
        LeagueDailyTaskData::sendGetReward();
        if (reward) Reward::rewardEffect(TaskEntryInfo::toValue(reward->data));
    }
    // Judges the list as the claim has left it, so the front is now the next entry to show.
    if (!TaskData::enableGetData.empty())
        show();
    else
        hide();
}

void TaskPopup::onTaskUpdate(const rt::Value&) {
    if (TaskData::enableGetData.empty()) {
        hide();
        return;
    }
    // An update that leaves the same entry in front must not restart the slide; only a new front
    // entry, or a bar that isn't shown, calls show().
    if (!shown_ || TaskData::enableGetData.front() != *shown_) show();
}

void TaskPopup::setNeedShow(bool b) {
    // Passing false only clears the flag. The listener goes in onShowLayer(), once a suitable
    // layer opens with nothing to claim.
    if (b)
        EventManager::addEventListener(ViewManager::SHOW_LAYER, rt::listener(this, &TaskPopup::onShowLayer));
    isNeedShowTaskPopup = b;
}

void TaskPopup::onShowLayer(const rt::Value& entry) {
    // The payload comes in two forms: a number names a layer, anything else is tested as an
    // instance frame. Other layers are ignored and the wait goes on.
    const bool world = entry.isNumber() && entry.toInt() == ViewManager::FIXED_LAYER;
    const bool instance = !entry.isNumber() && TaskEntryInfo::isInstanceFrame(entry);
    if (!world && !instance) return;
    if (!TaskData::enableGetData.empty()) {
        show();
        return;
    }
    isNeedShowTaskPopup = false;
    EventManager::removeEventListener(ViewManager::SHOW_LAYER, rt::listener(this, &TaskPopup::onShowLayer));
}

void TaskPopup::playOverMc() {
    if (EffectManager::curType == EffectManager::TASK_FINISH_EFFECT) return;
    overMc_ = rt::ClassRegistry::instance().create<rt::MovieClip>(OVER_LIGHT);
    // Leaves before the effect is announced, so no effect is reported as running that
    // onOverFrame() would never end.
    if (!overMc_ || !ViewManager::ALL_LAYER) return;
    overMc_->setMouseEnabled(false);
    overMc_->setMouseChildren(false);
    overMc_->setX(StageManager::width >> 1);
    overMc_->setY(OVER_Y);
    ViewManager::ALL_LAYER->addChild(overMc_);
    overMc_->gotoAndPlay(1);
    EventManager::dispatchEvent(EffectManager::CURRENT_SHOW_EFFECT, EffectManager::TASK_FINISH_EFFECT);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &TaskPopup::onOverFrame));
}

void TaskPopup::onOverFrame(const rt::Value&) {
    // Called on each frame until the clip reaches its last one. With 24 frames, frame 23 still
    // returns and frame 24 cleans up.
    if (!overMc_ || overMc_->currentFrame() < overMc_->totalFrames()) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &TaskPopup::onOverFrame));
    overMc_->stop();
    if (overMc_->parent()) overMc_->parent()->removeChild(overMc_.get());
    overMc_.reset();
    // Pairs with the dispatch in playOverMc() and comes last, when the clip is already off the
    // stage and released.
    EventManager::dispatchEvent(EffectManager::CURRENT_SHOW_EFFECT, EffectManager::NO_EFFECT);
}

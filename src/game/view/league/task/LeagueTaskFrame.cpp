/*
 * Runs the window of four daily task offers. build() prepares the skin, tiles and touches,
 * opened() hooks up the events and closed() undoes that. What is on show comes from the static
 * fields of LeagueDailyTaskData: its UPDATE event leads to draw(), which repaints tiles, countdown
 * and count. The paid actions go through the same steps in turn: a confirmation unless it is
 * switched off, the ingot check, then the request with a busy sign that its answer ends.
 */
#include "game/view/league/task/LeagueTaskFrame.h"

#include <optional>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/league/LeagueDailyTaskData.h"
#include "game/data/league/LeagueDailyTaskTable.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/VipData.h"
#include "game/data/table/VipTable.h"
#include "game/view/ViewManager.h"
#include "game/view/league/task/LeagueTaskTile.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/HelpLight.h"
#include "game/view/ui/active/elder/TaskTile.h"
#include "game/view/ui/active/skill/RechargePrompt.h"
#include "game/view/ui/active/task/TaskEntryInfo.h"
#include "game/view/ui/base/DigitalButting.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/reward/Reward.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// The confirmation text is put together from ASK_MSG, the cost and one of the two tails, so
// refresh and finish-now share the same beginning.
constexpr int ASK_MSG = 428, REFRESH_TAIL_MSG = 516, RIGHT_NOW_TAIL_MSG = 517;
constexpr double ONE_DIGIT_X = -275, MORE_DIGITS_X = -291, DIGIT_STEP = 29, DIGIT_Y = 236;

}  // namespace

std::string LeagueTaskFrame::skinUrl() {
    return Config::ASSET_UI_URL + "leagueTask.skn";
}

int LeagueTaskFrame::left() {
    // Not held at zero: an allowance of 3 with 4 tasks done gives -1.
    return VipTable::allowance(&VipTableVO::leagueTaskNum, VipData::lv) - LeagueDailyTaskData::completeNum;
}

LeagueTaskFrame::LeagueTaskFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveSkinFrame(parent, skinUrl(), PANEL_CLASS) {
    // Called from this body, where the members exist already and a virtual call reaches this
    // class's build().
    load();
}

LeagueTaskFrame::~LeagueTaskFrame() {
    // Hiding has to happen here, while virtual calls still reach this class's closed(); in a base
    // destructor they would not.
    hide();
    // closed() leaves a playing accept light alone, so its frame listener and the clip itself are
    // taken off separately.
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &LeagueTaskFrame::onLightFrame));
    if (light_ && light_->parent()) light_->parent()->removeChild(light_.get());
}

void LeagueTaskFrame::build() {
    // The backdrop comes from the same movie; without it the frame closes too.
    bg_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(BG_CLASS);
    if (!bg_) return dropSkin();
    skin_->setName("leagueTaskMc");
    bg_->setName("elderBGMc");
    if (auto tab = skin_->getChild<rt::MovieClip>("taskBtn")) {
        tab->gotoAndStop(2);
        tab->setMouseEnabled(false);
        tab->setMouseChildren(false);
    }
    // The help button of the background lies under the panel's edge; both
    // share the stage's centre as origin, so it moves onto the panel as it is.
    if (auto helpBtn = bg_->getChild<rt::DisplayObjectContainer>("helpBtn")) {
        helpBtn->setMouseChildren(false);
        skin_->addChild(helpBtn);
    }
    freeFlushMc_ = skin_->getChild<rt::MovieClip>("freeFlushMc");
    if (freeFlushMc_) freeFlushMc_->stop();
    light_ = rt::ClassRegistry::instance().create<rt::MovieClip>("asset.ui.AcceptTaskLight");
    if (light_) {
        // The light is laid over the screen while it plays and must not catch the taps meant for
        // what lies under it.
        light_->stop();
        light_->setMouseEnabled(false);
        light_->setMouseChildren(false);
    }
    digits_ = std::make_shared<DigitalButting>(skin_);
    digits_->setupPos(ONE_DIGIT_X, MORE_DIGITS_X, DIGIT_STEP, DIGIT_Y);
    for (int i = 0; i < TASK_NUM; ++i)
        tiles_[i] = std::make_shared<LeagueTaskTile>(
            skin_->getChild<rt::DisplayObjectContainer>("tile_" + std::to_string(i)), i);
    bgTouch_ = std::make_shared<Touch>(bg_);
    bgTouch_->addEventListener(Touch::CLICK, rt::listener(this, &LeagueTaskFrame::onClick));
    panelTouch_ = std::make_shared<Touch>(skin_);
    panelTouch_->addEventListener(Touch::CLICK, rt::listener(this, &LeagueTaskFrame::onClick));
}

void LeagueTaskFrame::opened(rt::DisplayObjectContainer& host) {
    if (shown_) return;
    shown_ = true;
    EventManager::addEventListener(LeagueDailyTaskData::UPDATE,
                                   rt::listener(this, &LeagueTaskFrame::onUpdate));
    EventManager::addEventListener(TaskOfferTile::ACCEPT_TASK_EFFECT,
                                   rt::listener(this, &LeagueTaskFrame::onAcceptEffect));
    EventManager::addEventListener(TaskOfferTile::RIGHT_NOW,
                                   rt::listener(this, &LeagueTaskFrame::onRightNow));
    bgTouch_->start();
    panelTouch_->start();
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn"))
        HelpLight::showOnce(PANEL_CLASS, *helpBtn);
    for (const auto& tile : tiles_) tile->show();
    host.addChild(bg_);
    host.addChild(skin_);
    // Needed at each opening: updates that came while the window was closed were not heard, as
    // closed() removes the listener.
    draw();
}

void LeagueTaskFrame::closed() {
    // Past this check opened() has run, so the touches, bg_ and skin_ used below exist.
    if (!shown_) return;
    shown_ = false;
    // The clock listener is added by draw(), not opened(), and may have removed itself by now.
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &LeagueTaskFrame::onTime));
    EventManager::removeEventListener(LeagueDailyTaskData::UPDATE,
                                      rt::listener(this, &LeagueTaskFrame::onUpdate));
    EventManager::removeEventListener(TaskOfferTile::ACCEPT_TASK_EFFECT,
                                      rt::listener(this, &LeagueTaskFrame::onAcceptEffect));
    EventManager::removeEventListener(TaskOfferTile::RIGHT_NOW,
                                      rt::listener(this, &LeagueTaskFrame::onRightNow));
    removeLight();
    bgTouch_->stop();
    panelTouch_->stop();
    if (bg_->parent()) bg_->parent()->removeChild(bg_.get());
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    for (const auto& tile : tiles_) tile->hide();
}

void LeagueTaskFrame::align() {
    if (!skin_) return;
    for (const auto& skin : {bg_, skin_}) {
        skin->setX(StageManager::width >> 1);
        skin->setY(StageManager::height >> 1);
    }
}

void LeagueTaskFrame::onUpdate(const rt::Value&) {
    draw();
}

void LeagueTaskFrame::draw() {
    if (!skin_) return;
    using D = LeagueDailyTaskData;
    const int ids[] = {D::task_1, D::task_2, D::task_3, D::task_4};
    const int states[] = {D::isAccept_1, D::isAccept_2, D::isAccept_3, D::isAccept_4};
    const int qualities[] = {D::quality_1, D::quality_2, D::quality_3, D::quality_4};
    for (int i = 0; i < TASK_NUM; ++i) tiles_[i]->update(ids[i], states[i], qualities[i]);
    // onTime() removes this listener again if the free refresh is ready, so it goes in first. Each
    // redraw starts the clock anew because lastTime may have changed.
    EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &LeagueTaskFrame::onTime));
    onTime();
    // Kept in the static field because the tiles' accept() tests it against completeNum.
    leagueTaskNum = VipTable::allowance(&VipTableVO::leagueTaskNum, VipData::lv);
    const bool allDone = leagueTaskNum - D::completeNum <= 0;
    for (const auto& tile : tiles_) tile->setDisable(allDone || D::currentId != 0);
    // Comes after onTime(), which picks the movie frame in which flushBtn is looked up.
    greyFlush(allDone);
    // An allowance below the number of finished tasks, say 3 against 4, shows 0 and not -1.
    digits_->setNum(std::max(0, leagueTaskNum - D::completeNum));
}

void LeagueTaskFrame::onTime(const rt::Value&) {
    if (!freeFlushMc_) return;
    // Times are in milliseconds, the result in seconds: 10 minutes after the last free refresh,
    // (1800000 - 600000) / 1000 leaves 1200.
    const double remaining = (COUNTDOWN - (TimeUtils::getTime() - LeagueDailyTaskData::lastTime)) / 1000;
    if (remaining > 0) {
        freeFlushMc_->gotoAndStop(2);
        if (auto txt = freeFlushMc_->getChild<rt::TextField>("timeTxt"))
            txt->setText(TimeUtils::getTimeFormat(static_cast<int64_t>(remaining)));
        if (auto txt = freeFlushMc_->getChild<rt::TextField>("costTxt"))
            txt->setText(std::to_string(LeagueDailyTaskData::REFRESH_COST));
        return;
    }
    // The wait is over, so the ticking stops until the next draw() asks for it again.
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &LeagueTaskFrame::onTime));
    freeFlushMc_->gotoAndStop(1);
}

void LeagueTaskFrame::greyFlush(bool grey) {
    auto btn = freeFlushMc_ ? freeFlushMc_->getChildByName("flushBtn") : nullptr;
    if (!btn) return;
    if (grey)
        btn->setFilters({UiConfig::DISABLE_CMF});
    else
        btn->setFilters({});
}

void LeagueTaskFrame::onClick(const rt::Value& target) {
    // The object hit may lie inside a button, so the search climbs to the first parent with a
    // known name and ends at the panel or backdrop. A null target skips the loop.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get() && at != bg_.get();
         at = at->parent()) {
        const std::string& name = at->name();
        if (name == "closeBtn") return (void)EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
        if (name == "helpBtn") return help();
        if (name == "freeFlushBtn") return freeRefresh();
        if (name == "flushBtn") return paidRefresh();
    }
}

// Sent whatever the day's count and the clock say: the server decides.
void LeagueTaskFrame::freeRefresh() {
    auto done = BusyReply::begin();
    // The callback holds only its copy of done, so the busy sign ends even if the window is gone
    // when the answer comes.
    LeagueDailyTaskData::updateTask(true, [done] { done(); });
}

void LeagueTaskFrame::paidRefresh() {
    // Read afresh, since the VIP level may have changed after the last draw().
    leagueTaskNum = VipTable::allowance(&VipTableVO::leagueTaskNum, VipData::lv);
    if (leagueTaskNum - LeagueDailyTaskData::completeNum <= 0) {
        Message::show(LanguageConfig::getMsg(ALL_DONE_MSG));
        greyFlush(true);
        return;
    }
    greyFlush(false);
    if (isNotPrompt) return refreshNow();
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(ASK_MSG), LeagueDailyTaskData::REFRESH_COST,
                            LanguageConfig::markup(REFRESH_TAIL_MSG)),
        [this, alive = lifetimeToken()](bool ok, std::optional<bool> box) {
            // The player may answer after the window is destroyed, so the token is tested before
            // refreshNow() is called on it.
            if (!ok || alive.expired()) return;
            // An answer without a checkbox value counts as unticked, and the question comes again
            // next time.
            isNotPrompt = box.value_or(false);
            refreshNow();
        },
        true, true, true);
}

void LeagueTaskFrame::refreshNow() {
    // The ways with and without the confirmation meet here, so the check covers both; when ingots
    // are short nothing is sent.
    if (PlayerData::rmb() < LeagueDailyTaskData::REFRESH_COST) return RechargePrompt::show();
    auto done = BusyReply::begin();
    LeagueDailyTaskData::updateTask(false, [done] { done(); });
}

void LeagueTaskFrame::onRightNow(const rt::Value& number) {
    const int n = number.toInt();
    // The number comes in an event and later indexes tiles_, so only 0 to 3 pass.
    if (n < 0 || n >= TASK_NUM) return;
    if (isNotPromptRightNow) return finishNow(n);
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(ASK_MSG), LeagueDailyTaskData::RIGHT_NOW_COST,
                            LanguageConfig::markup(RIGHT_NOW_TAIL_MSG)),
        [this, n, alive = lifetimeToken()](bool ok, std::optional<bool> box) {
            if (!ok || alive.expired()) return;
            isNotPromptRightNow = box.value_or(false);
            finishNow(n);
        },
        true, true, true);
}

// The reward flies up and the tile shows the task done before the answer;
// without a reward row there is nothing to show, and the task still goes.
void LeagueTaskFrame::finishNow(int number) {
    if (PlayerData::rmb() < LeagueDailyTaskData::RIGHT_NOW_COST) return RechargePrompt::show();
    // The reward is looked up before the request, while currentQuality still belongs to the task
    // being finished.
    if (auto reward =
            LeagueDailyTaskTable::getRewardTableVO(PlayerData::lv(), LeagueDailyTaskData::currentQuality))
        Reward::rewardEffect(TaskEntryInfo::toValue(reward->data));
    auto done = BusyReply::begin();
    LeagueDailyTaskData::toComplete([done](const rt::Value&) { done(); });
    // Only a quick change of the picture: the next draw() sets this frame again from the task's
    // state.
    if (auto clip = tiles_[number]->receiveMc()) clip->gotoAndStop(4);
}

void LeagueTaskFrame::onAcceptEffect(const rt::Value&) {
    if (!light_ || !ViewManager::ALL_LAYER) return;
    light_->setX(StageManager::width / 2.0);
    // The light's middle lies at a third of the stage's height: a stage 600 high and a light of
    // 100 give 200 - 50 = 150.
    light_->setY(StageManager::height / 3.0 - light_->height() / 2);
    ViewManager::ALL_LAYER->addChild(light_);
    light_->gotoAndPlay(1);
    EventManager::addEventListener(rt::Event::ENTER_FRAME,
                                   rt::listener(this, &LeagueTaskFrame::onLightFrame));
}

void LeagueTaskFrame::onLightFrame(const rt::Value&) {
    // A clip of 20 frames returns here through frame 19 and is taken down at 20; without the
    // stop() it would loop.
    if (light_->currentFrame() < light_->totalFrames()) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &LeagueTaskFrame::onLightFrame));
    light_->stop();
    if (light_->parent()) light_->parent()->removeChild(light_.get());
}

void LeagueTaskFrame::help() {
    if (auto frame = std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
        frame->update(HELP);
    if (auto btn = skin_->getChild<rt::MovieClip>("helpBtn")) btn->gotoAndPlay(1);
    removeLight();
}

void LeagueTaskFrame::removeLight() {
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) HelpLight::remove(*helpBtn);
}

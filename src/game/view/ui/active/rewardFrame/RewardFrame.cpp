/*
 * Runs a tabbed window in which one panel at a time is shown for the current tab. Opening picks
 * the tab with something to collect, unless isSetPrevTag asks for the BRISK_TAG one, and later
 * taps switch tabs through selectTag(). currentTag_ names the panel on show and highlighted_ the
 * lit button, and the two can differ. Switching must call hideTab() before currentTag_ changes,
 * then showTab().
 */
#include "game/view/ui/active/rewardFrame/RewardFrame.h"

#include "engine/event/EventManager.h"
#include "engine/manager/UiLoader.h"
#include "engine/system/QvConfig.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/data/energe/EnergeData.h"
#include "game/data/player/OnlinePrizeData.h"
#include "game/data/signIn/SignInData.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/activeFrame/ActiveFrame.h"
#include "game/view/ui/active/briskInfoFrame/BriskInfoFrame.h"
#include "game/view/ui/active/rewardFrame/SignInMainFrame.h"
#include "game/view/ui/active/signInFrame/SignInFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/year/YearFrame.h"
#include "runtime/display/MovieClip.h"

namespace {

// These three tabs share the single prizes_ panel.
bool isPrizeTag(std::string_view tag) {
    return tag == RewardFrame::VIT_TAG || tag == RewardFrame::ONLINE_TAG || tag == RewardFrame::UP_LV_TAG;
}

}  // namespace

std::string RewardFrame::skinUrl() {
    return Config::ASSET_UI_URL + "reward.skn";
}

std::string RewardFrame::calendarSkinUrl() {
    return Config::ASSET_UI_URL + "rewardCalendar.skn";
}

RewardFrame::RewardFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveSkinFrame(parent, skinUrl(), SKIN_CLASS) {
    // Movies load one at a time in request order, so the calendar's classes
    // are in before the hub's movie offers the same name.
    if (QvConfig::fonts == QvConfig::TRADITIONAL) UiLoader::load(calendarSkinUrl());
    load();
}

RewardFrame::~RewardFrame() {
    // The pointers are checked because build() may never have run, and because it creates either
    // signIn_ or calendar_, not both.
    if (signIn_) signIn_->hide();
    if (calendar_) calendar_->hide();
    if (prizes_) prizes_->hide();
    if (brisk_) brisk_->hide();
    if (touch_) touch_->stop();
}

void RewardFrame::build() {
    skin_->setName("rewardMc");
    if (QvConfig::fonts == QvConfig::TRADITIONAL)
        calendar_ = std::make_shared<SignInFrame>(skin_);
    else
        signIn_ = std::make_shared<SignInMainFrame>(skin_);
    prizes_ = std::make_shared<ActiveFrame>(skin_);
    brisk_ = std::make_shared<BriskInfoFrame>(skin_);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &RewardFrame::onClick));
    highlight(SIGN_IN_TAG);
}

void RewardFrame::opened(rt::DisplayObjectContainer& host) {
    // closed() does not hide the panel, so one left from the last opening is hidden here before a
    // new tab is chosen.
    hideTab();
    host.addChild(skin_);
    touch_->start();
    // Asked on each opening, as the answer can change while the window lives.
    if (auto year = skin_->getChildByName(YEAR_BTN)) year->setVisible(YearFrame::inSeason());
    // setPrevTag() shows its own tab, so the automatic choice below is skipped.
    if (isSetPrevTag) return setPrevTag();
    changeCurFrameBy();
    showTab();
}

void RewardFrame::forget() {
    // Drops a pending request, so the next opening chooses its tab by chooseTag() again.
    isSetPrevTag = false;
}

void RewardFrame::closed() {
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
}

std::string_view RewardFrame::chooseTag() {
    // The first match wins, so the order is the priority. With today's sign-in done and both a box
    // and an online prize waiting, BRISK_TAG is returned. When nothing is waiting the result is
    // the sign-in tab.
    if (!SignInData::isToday()) return SIGN_IN_TAG;
    if (EnergeData::checkHasBoxCanGet()) return BRISK_TAG;
    if (OnlinePrizeData::isEnableGetDayOnlinePrize()) return ONLINE_TAG;
    if (OnlinePrizeData::isEnableGetTimePrize()) return VIT_TAG;
    if (OnlinePrizeData::isEnableGetLvPrize()) return UP_LV_TAG;
    return SIGN_IN_TAG;
}

void RewardFrame::changeCurFrameBy() {
    const std::string_view tag = chooseTag();
    // Only lights the button and records the tab. The caller hides the old panel before this and
    // shows the new one after it.
    highlight(tag);
    currentTag_ = std::string(tag);
    if (isPrizeTag(tag)) prevTag_ = std::string(tag);
}

void RewardFrame::setPrevTag() {
    if (!skin_) return;  // the show after the load asks again
    // Cleared only past the skin check, so a request made before the skin exists survives until
    // opened(). It then counts for one opening.
    isSetPrevTag = false;
    hideTab();
    highlight(BRISK_TAG);
    currentTag_ = std::string(BRISK_TAG);
    showTab();
}

void RewardFrame::highlight(std::string_view tag) {
    // The old button is reset before the new one is lit, so highlighting the same tag twice leaves
    // it on frame 2.
    if (auto old = skin_->getChild<rt::MovieClip>(highlighted_)) old->gotoAndStop(1);
    highlighted_ = std::string(tag);
    if (auto now = skin_->getChild<rt::MovieClip>(highlighted_)) now->gotoAndStop(2);
}

void RewardFrame::hideTab() {
    // At most one of the two sign-in panels exists, so both can be tried under the same tag.
    if (currentTag_ == SIGN_IN_TAG && signIn_) signIn_->hide();
    if (currentTag_ == SIGN_IN_TAG && calendar_) calendar_->hide();
    if (isPrizeTag(currentTag_) && prizes_) prizes_->hide();
    if (currentTag_ == BRISK_TAG && brisk_) brisk_->hide();
}

void RewardFrame::showTab() {
    if (currentTag_ == SIGN_IN_TAG) {
        if (signIn_) signIn_->show();
        if (calendar_) calendar_->show();
    } else if (currentTag_ == BRISK_TAG) {
        if (brisk_) brisk_->show();
    } else if (prizes_) {
        // Set before show() so that the shared panel knows which of its three tabs was asked for.
        prizes_->prevTag = prevTag_;
        prizes_->show();
    }
}

void RewardFrame::selectTag(std::string_view tag) {
    if (tag != highlighted_) highlight(tag);
    // This tag only moves the highlight. The panel on show and currentTag_ stay, so the next
    // choice still hides the right panel.
    if (tag == CD_KEY_TAG) return;
    hideTab();
    currentTag_ = std::string(tag);
    // Remembers the last prize tab, and other tabs leave it alone.
    if (isPrizeTag(tag)) prevTag_ = std::string(tag);
    showTab();
}

void RewardFrame::onClick(const rt::Value& target) {
    // Climbs from the tapped object towards the skin, so a tap on something inside a button still
    // counts. The innermost known name wins, and reaching the skin without a match does nothing.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "closeBtn") {
            hideTab();
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            return;
        }
        if (name == YEAR_BTN) {
            PopupLayer::show(FrameClass::of<YearFrame>());
            return;
        }
        if (name == SIGN_IN_TAG || name == BRISK_TAG || isPrizeTag(name) || name == CD_KEY_TAG)
            return selectTag(name);
    }
}

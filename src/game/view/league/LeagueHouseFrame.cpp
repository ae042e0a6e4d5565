/*
 * Shows the guild hall window and swaps its two panels by tab. Opening puts the skin up and starts
 * touch at once, but no panel appears until the member list has come in through getMember, after
 * which onMembers picks the tab. Taps arrive in onClick, which closes the window, opens the help
 * or passes a tab name to selectTab. Closing hides both panels but leaves currentTab_ as it was.
 */
#include "game/view/league/LeagueHouseFrame.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/data/player/LeagueData.h"
#include "game/view/league/house/LeagueHouseMember.h"
#include "game/view/league/house/LeagueHouseOverview.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/HelpLight.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

std::string LeagueHouseFrame::skinUrl() {
    return Config::ASSET_UI_URL + "leagueHouse.skn";
}

// Returns without running callBack when the player has no guild, so callers cannot count on it
// being run. done() is false once the wait has timed out, and a late reply is then dropped too.
void LeagueHouseFrame::getMember(std::function<void()> callBack) {
    if (!LeagueData::selfLeagueVO) return;
    auto done = BusyReply::begin(0);
    LeagueData::sendGetMember([done, callBack = std::move(callBack)] {
        if (done() && callBack) callBack();
    });
}

LeagueHouseFrame::LeagueHouseFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveSkinFrame(parent, skinUrl(), SKIN_CLASS) {
    load();
}

LeagueHouseFrame::~LeagueHouseFrame() {
    if (touch_) touch_->stop();
}

void LeagueHouseFrame::build() {
    skin_->setName("leagueHouseMc");
    auto host = parent_.lock();
    overview_ = std::make_shared<LeagueHouseOverview>(skin_, host);
    member_ = std::make_shared<LeagueHouseMember>(skin_, host);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &LeagueHouseFrame::onClick));
}

void LeagueHouseFrame::opened(rt::DisplayObjectContainer& host) {
    host.addChild(skin_);
    touch_->start();
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn"))
        HelpLight::showOnce(SKIN_CLASS, *helpBtn);
    getMember([this, alive = lifetimeToken()] {
        // The reply may find the window closed or destroyed. The token has to be tested first,
        // because reading showing_ already touches the object.
        if (!alive.expired() && showing_) onMembers();
    });
}

void LeagueHouseFrame::onMembers() {
    // isGoto stays set here; forget() clears it.
    if (isGoto) {
        selectTab(MEMBER_TAB);
        member_->showRatifyFrame();
        return;
    }
    selectTab(currentTab_);
}

void LeagueHouseFrame::forget() {
    isGoto = false;
}

void LeagueHouseFrame::closed() {
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) HelpLight::remove(*helpBtn);
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
    overview_->hide();
    member_->hide();
}

void LeagueHouseFrame::align() {
    if (skin_) {
        skin_->setX(StageManager::width >> 1);
        skin_->setY(StageManager::height >> 1);
    }
    if (overview_) overview_->align();
    if (member_) member_->align();
}

void LeagueHouseFrame::selectTab(const std::string& tab) {
    // The order matters when tab is the current one: its flag goes to frame 1, then to 2, and so
    // ends on 2. currentTab_ is overwritten last because the steps before it need the old value.
    if (auto old = skin_->getChild<rt::MovieClip>(currentTab_)) old->gotoAndStop(1);
    if (auto chosen = skin_->getChild<rt::MovieClip>(tab)) chosen->gotoAndStop(2);
    // The tab already shown is hidden and shown again, which redraws it.
    showPanel(currentTab_, false);
    showPanel(tab, true);
    currentTab_ = tab;
}

void LeagueHouseFrame::showPanel(const std::string& tab, bool on) {
    if (tab == MEMBER_TAB) {
        on ? member_->show() : member_->hide();
    } else {
        on ? overview_->show() : overview_->hide();
    }
}

void LeagueHouseFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    // The parent test limits this to the window's own button; a closeBtn deeper inside the skin is
    // ignored here.
    if (name == "closeBtn" && object->parent() == skin_.get()) {
        EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    } else if (name == "helpBtn") {
        if (auto frame =
                std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
            frame->update(HELP);
        if (auto btn = skin_->getChild<rt::MovieClip>("helpBtn")) btn->gotoAndPlay(1);
        if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn"))
            HelpLight::remove(*helpBtn);
    } else if (name == OVERVIEW_TAB || name == MEMBER_TAB) {
        selectTab(name);
    }
}

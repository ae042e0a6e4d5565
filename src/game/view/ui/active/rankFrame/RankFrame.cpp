/*
 * Runs the rank window as a loop of choosing a tab, fetching its list and drawing the answer.
 * Openings, tab clicks and showType go through chooseTab, which swaps the panels and records the
 * tab, and then fetch, which reads that record to pick the request; the order of the two matters.
 * RankData answers with its UPDATE event, and onUpdate then ends the oldest busy wait and draws
 * the panel of the current tab. The strength and practice tabs share one panel, the guild tab has
 * its own. Listening may outlast closing while waits remain.
 */
#include "game/view/ui/active/rankFrame/RankFrame.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/RankData.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/HelpLight.h"
#include "game/view/ui/active/rankFrame/RankGuildListFrame.h"
#include "game/view/ui/active/rankFrame/RankListFrame.h"
#include "game/view/ui/active/rankFrame/RoleFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

namespace {

// The order fixes the tab numbers: a tab's number is its index plus one, and showType goes back
// with type - 1.
constexpr std::string_view TABS[] = {"strengthTagBtn", "practiceTagBtn", "geTagBtn"};

// Returns 0 for a name that is no tab, which callers use as the test; "geTagBtn" at index 2 gives
// 3.
int typeOf(const std::string& button) {
    for (size_t i = 0; i < std::size(TABS); ++i)
        if (button == TABS[i]) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace

std::string RankFrame::skinUrl() {
    return Config::ASSET_UI_URL + "rank.skn";
}

// skinUrl is static, so it can be called for the base constructor before this object's own members
// exist.
RankFrame::RankFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveSkinFrame(parent, skinUrl(), SKIN_CLASS) {
    load();
}

RankFrame::~RankFrame() {
    // Waits still open are ended here, since no later update can reach this window to end them.
    for (auto& end : waits_) end();
    waits_.clear();
    listen(false);
    if (touch_) touch_->stop();
}

void RankFrame::build() {
    skin_->setName("rankWindowMc");
    for (std::string_view name : TABS)
        if (auto tab = skin_->getChild<rt::MovieClip>(name)) {
            tab->gotoAndStop(1);
            // With its children out of mouse handling, a click reports the tab itself as target,
            // so onClick can match its name.
            tab->setMouseChildren(false);
        }
    for (std::string_view name : {"helpBtn", "closeBtn"})
        if (auto button = skin_->getChild<rt::DisplayObjectContainer>(name)) button->setMouseChildren(false);
    if (auto help = skin_->getChild<rt::MovieClip>("helpBtn")) help->stop();
    // Both panels get the window's skin as the parent they add themselves to when shown.
    listFrame_ = std::make_shared<RankListFrame>(skin_);
    guildFrame_ = std::make_shared<RankGuildListFrame>(skin_);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &RankFrame::onClick));
    iType = 1;
    flagTagBtn_ = "strengthTagBtn";
}

// A tab asked for while loading waits for the guild list too, and is
// dropped when the window has been closed in between.
void RankFrame::openAssigned() {
    LeagueData::sendGetLeague(
        [weak = std::weak_ptr<RankFrame>(std::static_pointer_cast<RankFrame>(shared_from_this()))] {
            // The reply may come after the window is gone; the weak pointer lets it do nothing
            // then.
            auto self = weak.lock();
            if (!self || self->assignType_ == 0) return;
            const int type = self->assignType_;
            // Cleared before the showing test, so a reply that finds the window closed still uses
            // the request up, and a second pending reply finds 0 and stops.
            self->assignType_ = 0;
            if (!self->showing_) return;
            self->chooseTab(std::string(TABS[type - 1]));
            self->fetch();
        });
}

void RankFrame::listen(bool on) {
    // Repeated calls with the same state change nothing, so reopening while an answer is still out
    // adds no second listener.
    if (on == listening_) return;
    listening_ = on;
    if (on)
        EventManager::addEventListener(RankData::UPDATE, rt::listener(this, &RankFrame::onUpdate));
    else
        EventManager::removeEventListener(RankData::UPDATE, rt::listener(this, &RankFrame::onUpdate));
}

void RankFrame::opened(rt::DisplayObjectContainer& host) {
    // Listening comes before fetch, so an update sent at once is not missed.
    listen(true);
    host.addChild(skin_);
    touch_->start();
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn"))
        HelpLight::showOnce(SKIN_CLASS, *helpBtn);
    LeagueData::sendGetLeague([] {});
    // The remembered button name brings back the tab that was current at closing.
    chooseTab(flagTagBtn_);
    fetch();
    if (assignType_ != 0) openAssigned();
}

// Drops a tab kept by showType, so a later opening stays on the remembered one.
void RankFrame::forget() {
    assignType_ = 0;
}

void RankFrame::closed() {
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) HelpLight::remove(*helpBtn);
    // A fetch still out keeps the listener, so its answer ends its wait.
    if (waits_.empty()) listen(false);
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
    listFrame_->hide();
    guildFrame_->hide();
}

// Puts the skin's origin at the stage centre, rounded down: a width of 801 gives x 400. Does
// nothing before the skin is there.
void RankFrame::align() {
    if (!skin_) return;
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
}

void RankFrame::showType(int type) {
    if (type < 1 || type > 3) return;
    // Without a skin there are no panels to switch, so the number is kept for opened to pick up.
    if (!skin_) {
        assignType_ = type;
        return;
    }
    // Once the skin exists, a request made while the window is closed is ignored, not kept.
    if (!showing_) return;
    chooseTab(std::string(TABS[type - 1]));
    fetch();
}

void RankFrame::chooseTab(const std::string& button) {
    const int type = typeOf(button);
    if (type == 0) return;
    iType = type;
    if (type == 3) {
        listFrame_->hide();
        guildFrame_->show();
    } else {
        guildFrame_->hide();
        // Hiding first clears the selection and the player card, which matters between strength
        // and practice as both use this panel.
        listFrame_->hide();
        listFrame_->show();
    }
    // The old tab is reset before the new one is lit. When both are the same clip it ends on frame
    // 2; the other order would leave it on frame 1.
    if (auto old = skin_->getChild<rt::MovieClip>(flagTagBtn_)) old->gotoAndStop(1);
    if (auto now = skin_->getChild<rt::MovieClip>(button)) now->gotoAndStop(2);
    flagTagBtn_ = button;
}

// Adds one wait for the request it sends, so waits and expected updates stay paired in order.
void RankFrame::fetch() {
    waits_.push_back(BusyReply::begin(0));
    if (flagTagBtn_ == "strengthTagBtn") RankData::getStrengthRank();
    if (flagTagBtn_ == "practiceTagBtn") RankData::getPracticeRank();
    if (flagTagBtn_ == "geTagBtn") RankData::getGeRank();
}

// An update does not say which request it answers, so it ends the oldest wait: after two quick tab
// clicks the first update ends the first wait and the second the other. The drawing follows the
// current tab.
void RankFrame::onUpdate(const rt::Value&) {
    if (!waits_.empty()) {
        auto end = std::move(waits_.front());
        waits_.pop_front();
        end();
    }
    if (!showing_) {
        // Completes what closed put off: the last awaited answer removes the listener.
        if (waits_.empty()) listen(false);
        return;
    }
    if (iType == 3)
        guildFrame_->updateFrame(flagTagBtn_);
    else
        listFrame_->updateFrame(flagTagBtn_);
}

// Dispatches by the name of the clicked object. Tabs must also be direct children of the window
// skin, and the look and friend buttons direct children of the role card's skin, so objects of the
// same name elsewhere are ignored.
void RankFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    if (typeOf(name) != 0 && object->parent() == skin_.get()) {
        chooseTab(name);
        fetch();
    } else if (name == "closeBtn") {
        EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    } else if (name == "helpBtn") {
        help();
    } else if (name == "lookBtn" && listFrame_->roleFrame->skin() &&
               object->parent() == listFrame_->roleFrame->skin().get()) {
        listFrame_->roleFrame->look();
    } else if (name == "friendBtn" && listFrame_->roleFrame->skin() &&
               object->parent() == listFrame_->roleFrame->skin().get()) {
        listFrame_->roleFrame->addFriend();
    }
}

void RankFrame::help() {
    if (auto frame = std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
        frame->update(HELP_ID);
    // build stopped this clip; opening the help plays it from its first frame.
    if (auto helpBtn = skin_->getChild<rt::MovieClip>("helpBtn")) helpBtn->gotoAndPlay(1);
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) HelpLight::remove(*helpBtn);
}

/*
 * Runs a two-tab window in which one page object serves both tabs. build makes the page and the
 * touch handler, opened puts the skin on the host and requests the member list, and the reply
 * shows the page; closed takes this down but keeps the page and the chosen tab for the next
 * opening. kind_ has to agree with the page's iType, so choose changes both together, hiding the
 * page first and showing it afterwards.
 */
#include "game/view/league/PrayMainFrame.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/data/player/LeagueData.h"
#include "game/view/league/pray/PrayFrame.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/HelpLight.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

std::string PrayMainFrame::skinUrl() {
    return Config::ASSET_UI_URL + "sunvel.skn";
}

PrayMainFrame::PrayMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveSkinFrame(parent, skinUrl(), SKIN_CLASS) {
    load();
}

PrayMainFrame::~PrayMainFrame() {
    if (page_) page_->hide();
    if (touch_) touch_->stop();
}

void PrayMainFrame::build() {
    skin_->setName("sunvelMc");
    // With its children shut off, a tap anywhere on the button reports helpBtn itself, the name
    // onClick looks for.
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn"))
        helpBtn->setMouseChildren(false);
    // The tabs take no touches; the parts of the same name inside them do.
    for (const char* name : {"prayBtn", "shangxiangBtn"})
        if (auto tabMc = skin_->getChild<rt::DisplayObjectContainer>(name)) tabMc->setMouseEnabled(false);
    kind_ = PRAY;
    tab(PRAY, 2);
    tab(INCENSE, 1);
    page_ = std::make_shared<PrayFrame>();
    page_->init(skin_);
    page_->iType = kind_;
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &PrayMainFrame::onClick));
}

void PrayMainFrame::opened(rt::DisplayObjectContainer& host) {
    if (shown_) return;
    shown_ = true;
    host.addChild(skin_);
    touch_->start();
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn"))
        HelpLight::showOnce(SKIN_CLASS, *helpBtn);
    // A wait left from an earlier request is ended before its handle is overwritten, as nothing
    // else in this class could end it.
    if (memberWait_) memberWait_();
    memberWait_ = BusyReply::begin(0);
    LeagueData::sendGetMember([this, alive = lifetimeToken()] {
        // The token is tested before shown_, since reading a member of a destroyed frame would be
        // invalid.
        if (alive.expired() || !shown_) return;
        if (memberWait_) memberWait_();
        memberWait_ = nullptr;
        page_->show();
    });
}

void PrayMainFrame::closed() {
    if (!shown_) return;
    // Cleared first, so a member reply that arrives after closing returns without showing the
    // page.
    shown_ = false;
    if (memberWait_) memberWait_();
    memberWait_ = nullptr;
    removeLight();
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    page_->hide();
    touch_->stop();
}

void PrayMainFrame::align() {
    if (!skin_) return;
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
}

void PrayMainFrame::onClick(const rt::Value& target) {
    auto* at = target.native<rt::DisplayObject>().get();
    if (!at) return;
    // The target's own name is compared, with no walk up through its parents.
    const std::string& name = at->name();
    if (name == "closeBtn") {
        EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    } else if (name == "helpBtn") {
        help();
    } else if (name == "prayBtn") {
        choose(PRAY);
    } else if (name == "shangxiangBtn") {
        choose(INCENSE);
    }
}

// Frame 2 marks the chosen tab, frame 1 the other. Going from PRAY to INCENSE sends prayBtn to 1
// and shangxiangBtn to 2; choosing the current tab returns early and leaves the page alone.
void PrayMainFrame::choose(int kind) {
    if (kind == kind_) return;
    tab(kind_, 1);
    tab(kind, 2);
    kind_ = kind;
    page_->hide();
    page_->iType = kind;
    page_->show();
}

void PrayMainFrame::tab(int kind, int frame) {
    if (auto tabMc = skin_->getChild<rt::MovieClip>(kind == PRAY ? "prayBtn" : "shangxiangBtn"))
        tabMc->gotoAndStop(frame);
}

void PrayMainFrame::help() {
    if (auto frame = std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
        frame->update(HELP);
    if (auto btn = skin_->getChild<rt::MovieClip>("helpBtn")) btn->gotoAndPlay(1);
    removeLight();
}

void PrayMainFrame::removeLight() {
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) HelpLight::remove(*helpBtn);
}

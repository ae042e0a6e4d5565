/*
 * Draws six workshop slots and a wealth total from what WorkshopData holds. While open, the frame
 * listens for two WorkshopData events, one redrawing the slots and the other the total; opening
 * also requests the guild list and redraws the slots on its reply. closed undoes what opened set
 * up, from listeners and wait to touch and display, while the slot objects made in build stay for
 * the next opening.
 */
#include "game/view/league/WorkshopMainFrame.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/league/WorkshopData.h"
#include "game/data/player/LeagueData.h"
#include "game/view/league/workshop/WorkshopFrame.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/HelpLight.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int DAY_MSG = 99987;

}  // namespace

std::string WorkshopMainFrame::skinUrl() {
    return Config::ASSET_UI_URL + "workshop.skn";
}

WorkshopMainFrame::WorkshopMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveSkinFrame(parent, skinUrl(), SKIN_CLASS) {
    load();
}

WorkshopMainFrame::~WorkshopMainFrame() {
    // Called here while the object is still a WorkshopMainFrame: a virtual call made during this
    // destructor reaches the overrides of this class, which one made from the base destructor
    // would not.
    hide();
}

void WorkshopMainFrame::build() {
    skin_->setName("workshopMc");
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn"))
        helpBtn->setMouseChildren(false);
    if (auto tab = skin_->getChild<rt::MovieClip>("tagBtn")) {
        tab->gotoAndStop(2);
        tab->setMouseEnabled(false);
        tab->setMouseChildren(false);
    }
    // Clips are numbered from 1 and slots from 0: slot 0 wraps mineMc1 and slot 5 wraps mineMc6.
    // Every slot object exists after this loop, so closed and drawSlots call them without a null
    // test.
    for (int i = 0; i < SLOTS; ++i)
        slots_[i] = std::make_shared<WorkshopFrame>(
            skin_->getChild<rt::MovieClip>("mineMc" + std::to_string(i + 1)), i);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &WorkshopMainFrame::onClick));
}

void WorkshopMainFrame::opened(rt::DisplayObjectContainer& host) {
    // Without this return a second opening would register both listeners again and send another
    // request.
    if (shown_) return;
    shown_ = true;
    drawn_ = false;
    EventManager::addEventListener(WorkshopData::MINE_LOG_UPDATE_DATA,
                                   rt::listener(this, &WorkshopMainFrame::drawSlots));
    EventManager::addEventListener(WorkshopData::SUM_VALUE_UPDATE,
                                   rt::listener(this, &WorkshopMainFrame::drawTotal));
    host.addChild(skin_);
    touch_->start();
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn"))
        HelpLight::showOnce(SKIN_CLASS, *helpBtn);
    if (listWait_) listWait_();
    listWait_ = BusyReply::begin();
    LeagueData::sendGetLeague([this, alive = lifetimeToken()] {
        if (alive.expired() || !shown_) return;
        if (listWait_) listWait_();
        listWait_ = nullptr;
        drawSlots();
    });
    // The total does not wait for the reply: the sumValue already held is written at once, and
    // SUM_VALUE_UPDATE rewrites it later.
    drawTotal();
}

void WorkshopMainFrame::closed() {
    if (!shown_) return;
    shown_ = false;
    if (listWait_) listWait_();
    listWait_ = nullptr;
    removeLight();
    // Each removal names the same object and method as its registration in opened; the two lists
    // have to be kept in step.
    EventManager::removeEventListener(WorkshopData::MINE_LOG_UPDATE_DATA,
                                      rt::listener(this, &WorkshopMainFrame::drawSlots));
    EventManager::removeEventListener(WorkshopData::SUM_VALUE_UPDATE,
                                      rt::listener(this, &WorkshopMainFrame::drawTotal));
    for (const auto& slot : slots_) slot->hide();
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
}

void WorkshopMainFrame::align() {
    if (!skin_) return;
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
}

// Entries past the sixth have no slot; slots without an entry are hidden.
void WorkshopMainFrame::drawSlots(const rt::Value&) {
    drawn_ = true;
    const auto& list = WorkshopData::workshopLogData;
    // With four entries, slots 0 to 3 are shown and drawn, and 4 and 5 are hidden. A null entry
    // hides its own slot without moving later ones up.
    for (int i = 0; i < SLOTS; ++i) {
        if (i < static_cast<int>(list.size()) && list[i]) {
            slots_[i]->show();
            slots_[i]->draw(list[i]);
        } else {
            slots_[i]->hide();
        }
    }
}

void WorkshopMainFrame::drawTotal(const rt::Value&) {
    auto txt = skin_->getChild<rt::TextField>("numTxt");
    if (!txt) return;
    txt->setHtmlText(
        LanguageConfig::getMsg(TOTAL_MSG) + " " +
        StringUtil::setColor(
            "+" + std::to_string(WorkshopData::sumValue) + "/" + LanguageConfig::getMsg(DAY_MSG), "#1EFF2E"));
}

void WorkshopMainFrame::onClick(const rt::Value& target) {
    // The walk goes from the tapped object up to the skin, which is not tested itself, so a tap on
    // a part inside closeBtn still counts as that button. A null target skips the loop.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        if (at->name() == "closeBtn") return (void)EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
        if (at->name() == "helpBtn") return help();
    }
}

void WorkshopMainFrame::help() {
    if (auto frame = std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
        frame->update(HELP);
    if (auto btn = skin_->getChild<rt::MovieClip>("helpBtn")) btn->gotoAndPlay(1);
    removeLight();
}

void WorkshopMainFrame::removeLight() {
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) HelpLight::remove(*helpBtn);
}

/*
 * Shows the player's mines in four fixed card slots and keeps them in step with MineData while the
 * window is open. build() wraps the skin's parts once, opened() subscribes to MineData::UPDATE and
 * draws, and closed() undoes both. build() must have run before the other two, which use the skin,
 * touch and cards untested. redraw() pairs list positions with slots, and each card then runs its
 * own countdown.
 */
#include "game/view/ui/active/house/HouseFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/MineData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/HelpLight.h"
#include "game/view/ui/active/house/MineFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

std::string HouseFrame::skinUrl() {
    return Config::ASSET_UI_URL + "house.skn";
}

HouseFrame::HouseFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveSkinFrame(parent, skinUrl(), SKIN_CLASS) {
    // Called from the constructor's body, where the overrides of this class are already in force.
    load();
}

HouseFrame::~HouseFrame() {
    EventManager::removeEventListener(MineData::UPDATE, rt::listener(this, &HouseFrame::redraw));
    if (touch_) touch_->stop();
}

void HouseFrame::build() {
    skin_->setName("houseMc");
    for (int n = 1; n <= CARDS; ++n)
        cards_[n - 1] = std::make_shared<MineFrame>(
            skin_->getChild<rt::DisplayObjectContainer>("mineMc" + std::to_string(n)));
    if (auto note = skin_->getChild<rt::TextField>("nameTxt")) {
        note->setText(LanguageConfig::getMsg(NOTE_MSG));
        UiConfig::setTextFont(*note);
        note->setMouseEnabled(false);
    }
    if (auto tag = skin_->getChild<rt::MovieClip>("tagBtn")) {
        tag->gotoAndStop(2);
        tag->setMouseEnabled(false);
        tag->setMouseChildren(false);
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &HouseFrame::onClick));
}

void HouseFrame::opened(rt::DisplayObjectContainer& host) {
    EventManager::addEventListener(MineData::UPDATE, rt::listener(this, &HouseFrame::redraw));
    host.addChild(skin_);
    touch_->start();
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn"))
        HelpLight::showOnce(SKIN_CLASS, *helpBtn);
    // Holds that ran out while the window was closed go without a word.
    EventManager::removeEventListener(MineData::UPDATE, rt::listener(this, &HouseFrame::redraw));
    // With the listener off, an UPDATE sent during this call doesn't reach redraw(); the single
    // redraw below draws the list as it stands afterwards.
    MineData::cleanAllMine();
    EventManager::addEventListener(MineData::UPDATE, rt::listener(this, &HouseFrame::redraw));
    redraw();
}

void HouseFrame::closed() {
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) HelpLight::remove(*helpBtn);
    EventManager::removeEventListener(MineData::UPDATE, rt::listener(this, &HouseFrame::redraw));
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
    // Hiding a card also takes it off the clock; without this the cards would go on counting
    // behind a closed window.
    for (const auto& card : cards_) card->hide();
}

void HouseFrame::redraw(const rt::Value&) {
    for (size_t i = 0; i < cards_.size(); ++i) {
        // With two mines, slots 0 and 1 are filled and 2 and 3 hidden; a fifth mine gets no slot.
        // The size is read again for each slot because update() can reach MineData::cleanMine()
        // through the card's clock.
        if (i < MineData::mineList.size()) {
            // Comes before update(), which may hide the card again when it gets no mine.
            cards_[i]->show();
            cards_[i]->update(MineData::mineList[i]);
        } else {
            cards_[i]->hide();
        }
    }
}

void HouseFrame::onClick(const rt::Value& target) {
    // Climbs from the object hit towards the skin, so a tap on a part inside a button still finds
    // the button by name.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        if (at->name() == "closeBtn") {
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            return;
        }
        if (at->name() == "helpBtn") return help();
    }
}

void HouseFrame::help() {
    // When the popup isn't a UiHelpFrame the cast gives null and no help page is set.
    if (auto frame = std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
        frame->update(HELP_ID);
    if (auto helpBtn = skin_->getChild<rt::MovieClip>("helpBtn")) helpBtn->gotoAndPlay(1);
    // The glow has done its work once the help is opened.
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) HelpLight::remove(*helpBtn);
}

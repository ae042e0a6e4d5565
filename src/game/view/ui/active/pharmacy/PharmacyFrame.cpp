/*
 * Ties the recipe list, the detail panel and the herb total together on one skin. Tab taps set the
 * kind and redraw everything; a recipe picked in the list arrives as an event and is passed to the
 * panel. build() makes the parts, which opened() and closed() then start and stop in pairs along
 * with the event listeners. The current tab and kind are the shared state that redraw() works
 * from, so they must be set before it runs.
 */
#include "game/view/ui/active/pharmacy/PharmacyFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "game/Config.h"
#include "game/data/player/PharmacyData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/HelpLight.h"
#include "game/view/ui/active/pharmacy/AttrFrame.h"
#include "game/view/ui/active/pharmacy/PrescriptionList.h"
#include "game/view/ui/active/pharmacy/PrescriptionTile.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// Stops touches on a part and, if it is a container, on its children. A null part fails both casts
// and is skipped.
void quiet(const std::shared_ptr<rt::DisplayObject>& part) {
    if (auto area = std::dynamic_pointer_cast<rt::InteractiveObject>(part)) area->setMouseEnabled(false);
    if (auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part))
        holder->setMouseChildren(false);
}

}  // namespace

std::string PharmacyFrame::skinUrl() {
    return Config::ASSET_UI_URL + "pharmacy.skn";
}

PharmacyFrame::PharmacyFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveSkinFrame(parent, skinUrl(), SKIN_CLASS) {
    load();
}

PharmacyFrame::~PharmacyFrame() {
    // Covers a frame destroyed while still open, when closed() has not removed the listeners. The
    // touch is missing if build() never ran.
    listen(false);
    if (touch_) touch_->stop();
}

void PharmacyFrame::build() {
    skin_->setName("pharmacyMc");
    if (auto tag = skin_->getChild<rt::MovieClip>("tagBtn")) tag->gotoAndStop(2);
    if (auto arrow = skin_->getChild<rt::MovieClip>("arrowMc")) arrow->gotoAndStop(1);
    // These parts are display only, so they are kept from becoming the target of a tap.
    for (const char* name : {"tagBtn", "arrowMc", "totalNumTxt", "bg"})
        quiet(skin_->getChild<rt::DisplayObject>(name));
    selectMc_ = rt::ClassRegistry::instance().create<rt::DisplayObject>(SELECTED_CLASS);
    quiet(selectMc_);
    list_ =
        std::make_shared<PrescriptionList>(skin_->getChild<rt::DisplayObjectContainer>("prescriptionListMc"));
    // The list exists even when its skin is missing, so the rest of the frame can call it; only
    // the tile setup is skipped.
    if (auto listSkin = skin_->getChild<rt::DisplayObjectContainer>("prescriptionListMc"))
        list_->setup(listSkin, TouchList::tileClass<PrescriptionTile>(), PrescriptionList::TILE_NAME,
                     std::string("page_"));
    // The panel gets the frame's skin as well, because it detaches itself in clear() and must know
    // where to return.
    attr_ =
        std::make_shared<pharmacy::AttrFrame>(skin_->getChild<rt::DisplayObjectContainer>("attrMc"), skin_);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &PharmacyFrame::onClick));
}

// Adding and removing go through the same three lines, so the two sets of listeners cannot drift
// apart.
void PharmacyFrame::listen(bool on) {
    EventManager::listen(PlayerData::DRUG_UPDATE, rt::listener(this, &PharmacyFrame::onDrug), on);
    EventManager::listen(PharmacyData::UPDATE, rt::listener(this, &PharmacyFrame::onLearned), on);
    EventManager::listen(PrescriptionList::ATTR_UPDATE, rt::listener(this, &PharmacyFrame::onAttr), on);
}

void PharmacyFrame::opened(rt::DisplayObjectContainer& host) {
    listen(true);
    host.addChild(skin_);
    // Kind, arrow and tab are reset on each opening, before redraw() uses them, so a tab chosen
    // last time does not carry over.
    kind_ = PharmacyData::RECOVER_TYPE;
    if (auto arrow = skin_->getChild<rt::MovieClip>("arrowMc")) arrow->gotoAndStop(1);
    tab_ = skin_->getChild<rt::DisplayObjectContainer>("recoverBtn");
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn"))
        HelpLight::showOnce(SKIN_CLASS, *helpBtn);
    touch_->start();
    attr_->start();
    list_->show();
    redraw();
}

void PharmacyFrame::closed() {
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) HelpLight::remove(*helpBtn);
    listen(false);
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
    // Also ends a number button still held while the frame closes.
    attr_->stop();
    // Ends a running refine effect without calling its callback.
    list_->hide();
    showSelectMc(nullptr);
}

// Moves the single tab marker into the given button; null just takes it off.
void PharmacyFrame::showSelectMc(const std::shared_ptr<rt::DisplayObjectContainer>& button) {
    if (!selectMc_) return;
    if (selectMc_->parent()) selectMc_->parent()->removeChild(selectMc_.get());
    if (button) button->addChild(selectMc_);
}

void PharmacyFrame::redraw() {
    showSelectMc(tab_);
    list_->updateFrame(kind_);
    writeDrug();
    list_->clearSelect();
    // The panel stays off the stage until a recipe of the new kind is tapped.
    attr_->clear();
}

void PharmacyFrame::writeDrug() {
    if (auto total = skin_->getChild<rt::TextField>("totalNumTxt")) {
        total->setText(UiConfig::setMoney(PlayerData::drug()));
        UiConfig::setTextFont(*total);
    }
}

// Tapping the tab already shown goes through here as well, so it returns to the first page and
// forgets the choice.
void PharmacyFrame::setKind(int kind, int arrowFrame, std::string_view tab) {
    kind_ = kind;
    if (auto arrow = skin_->getChild<rt::MovieClip>("arrowMc")) arrow->gotoAndStop(arrowFrame);
    tab_ = skin_->getChild<rt::DisplayObjectContainer>(tab);
    redraw();
}

void PharmacyFrame::onClick(const rt::Value& target) {
    // Climbs from the touched object towards the frame's skin, so a tap on something inside a
    // button still finds the button's name. The nearest matching name wins, and the skin itself is
    // not tested.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "closeBtn") {
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            return;
        }
        // The second argument is the arrow's frame for the kind: 1 for recovery, 2 for gain, 3 for
        // attribute.
        if (name == "recoverBtn") return setKind(PharmacyData::RECOVER_TYPE, 1, name);
        if (name == "gainBtn") return setKind(PharmacyData::GAIN_TYPE, 2, name);
        if (name == "attrBtn") return setKind(PharmacyData::ATTR_TYPE, 3, name);
        if (name == "helpBtn") return help();
        // The frame has nothing to do after the effect, so it hands over an empty callback.
        if (name == "refineBtn") return attr_->refine([] {});
    }
}

void PharmacyFrame::help() {
    if (auto frame = std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
        frame->update(HELP_ID);
    if (auto helpBtn = skin_->getChild<rt::MovieClip>("helpBtn")) helpBtn->gotoAndPlay(1);
    // Opening the help by hand removes the glow that opened() may have put on the button.
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) HelpLight::remove(*helpBtn);
}

void PharmacyFrame::onDrug(const rt::Value&) {
    // Only the total is rewritten; the cost colour and the refine button wait for the panel's own
    // update.
    writeDrug();
}

// A new learned list: page 0 of the kind again, the choice forgotten, the
// panel as it was.
void PharmacyFrame::onLearned(const rt::Value&) {
    list_->updateFrame(kind_);
}

void PharmacyFrame::onAttr(const rt::Value& row) {
    // An event whose payload is not a Row is ignored.
    if (auto picked = row.native<pharmacy::AttrFrame::Row>()) attr_->update(picked->row);
}

/*
 * Shows one partner in a popup with two tabs, attributes and skills, of which one view is attached
 * at a time. show stores the partner, puts backdrop and skin on the tips layer and opens the
 * attributes; the tabs then switch views by hiding one and redrawing the other from vo_. Position
 * is separate: align has to be called by the owner, as show does not do it.
 */
#include "game/view/ui/active/partnerFrame/partnerFrame/lookFrame/LookFrame.h"

#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/lookFrame/LookAttr.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/lookFrame/LookSkill.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"

std::string LookFrame::URL() {
    return Config::ASSET_UI_URL + "partnerShare.skn";
}

LookFrame::LookFrame(std::shared_ptr<rt::DisplayObject> backdrop) : backdrop_(std::move(backdrop)) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(CLASS_NAME);
    // Without the skin class the popup is an empty sprite, and the two views get null skins, which
    // they replace themselves.
    if (!skin_) skin_ = std::make_shared<rt::Sprite>();
    skin_->setName("lookMc");
    for (const char* tab : {"attrBtn", "skillBtn"}) {
        if (auto clip = skin_->getChild<rt::MovieClip>(tab)) {
            clip->setMouseEnabled(false);
            // The tabs use their frames as states, 2 for the open one and 1 for the other, so they
            // must not play.
            clip->stop();
        }
    }
    attr_ = std::make_shared<LookAttr>(skin_->getChild<rt::DisplayObjectContainer>("attrMc"), skin_);
    skill_ = std::make_shared<LookSkill>(skin_->getChild<rt::DisplayObjectContainer>("skillMc"), skin_);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &LookFrame::onClick));
}

LookFrame::~LookFrame() {
    if (touch_) touch_->stop();
}

bool LookFrame::isShow() const {
    return skin_->parent() != nullptr;
}

void LookFrame::show(const std::shared_ptr<PartnerVO>& vo) {
    vo_ = vo;
    const auto& layer = TipsManager::tipsLayer;
    if (layer) {
        // Added before the skin so that it lies beneath it.
        if (backdrop_) layer->addChild(backdrop_);
        layer->addChild(skin_);
    }
    touch_->start();
    openAttr();
}

void LookFrame::hide() {
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (backdrop_ && backdrop_->parent()) backdrop_->parent()->removeChild(backdrop_.get());
    touch_->stop();
    // Both views are hidden whichever is open; this also stops the touch that LookAttr runs for
    // its seats.
    attr_->hide();
    skill_->hide();
}

void LookFrame::align() {
    // Puts the skin's origin at the middle of the stage: a width of 1280 gives x 640.
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
}

void LookFrame::openAttr() {
    if (auto tab = skin_->getChild<rt::MovieClip>("attrBtn")) tab->gotoAndStop(2);
    if (auto tab = skin_->getChild<rt::MovieClip>("skillBtn")) tab->gotoAndStop(1);
    skill_->hide();
    attr_->show(vo_);
}

void LookFrame::openSkill() {
    if (auto tab = skin_->getChild<rt::MovieClip>("attrBtn")) tab->gotoAndStop(1);
    if (auto tab = skin_->getChild<rt::MovieClip>("skillBtn")) tab->gotoAndStop(2);
    attr_->hide();
    skill_->show(vo_);
}

void LookFrame::onClick(const rt::Value& target) {
    // Climbs from the tapped object to the nearest named button below the skin. A tap on a fate
    // seat matches nothing here and is left to the touch of LookAttr.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "closeBtn") {
            hide();
            return;
        }
        if (name == "attrBtn") {
            openAttr();
            return;
        }
        if (name == "skillBtn") {
            openSkill();
            return;
        }
    }
}

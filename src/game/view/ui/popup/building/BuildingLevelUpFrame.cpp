/*
 * Loads the skin of the level-up window and drives its six panels on it. The constructor starts
 * the load, and onSkin builds the touch and one BuildingInfo per type, then attaches skin and
 * touch to cover_. From then on show() and hide() pass through cover_ and on to the panels.
 */
#include "game/view/ui/popup/building/BuildingLevelUpFrame.h"

#include "engine/touch/Touch.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/popup/building/BaseBuildingPopup.h"
#include "game/view/ui/popup/building/BuildingInfo.h"
#include "runtime/display/DisplayObjectContainer.h"

BuildingLevelUpFrame::BuildingLevelUpFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : cover_(parent) {
    load();
}

BuildingLevelUpFrame::~BuildingLevelUpFrame() {
    skinLoad_.reset();
}

void BuildingLevelUpFrame::load() {
    skinLoad_ = std::make_unique<PopupSkinLoad>(BaseBuildingPopup::skinUrl(), std::string(SKIN_CLASS),
                                                [this](auto loaded) { onSkin(loaded); });
}

void BuildingLevelUpFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    // Cleared even when the load brought nothing, so that the next show() finds neither skin nor
    // load and tries again.
    skinLoad_.reset();
    if (!loaded) return;
    skin_ = std::move(loaded);
    skin_->setName("bulidingLevelUpMc");
    auto touch = std::make_shared<Touch>(skin_);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &BuildingLevelUpFrame::onClick));
    for (int type = 1; type <= PANELS; ++type) {
        auto info = std::make_shared<BuildingInfo>(skin_, type);
        info->init();
        // Types count from 1 and slots from 0: type 6 sits in slot 5.
        buildingInfoVector[type - 1] = info;
    }
    cover_.attach(skin_, touch);
    if (cover_.showing()) show();
}

void BuildingLevelUpFrame::show() {
    // Hidden before the skin came (all popups go at a return to the login
    // screens): wait for it anew.
    if (!skin_ && !skinLoad_) load();
    // The panels are null until onSkin ran, so the loop below relies on this returning false until
    // then.
    if (!cover_.show()) return;
    for (const auto& info : buildingInfoVector) info->show();
}

void BuildingLevelUpFrame::hide() {
    // Without a skin there are no panels to hide. Dropping the load lets a later show() start a
    // new one.
    if (!skin_) {
        cover_.hide();
        skinLoad_.reset();
        return;
    }
    for (const auto& info : buildingInfoVector) info->hide();
    cover_.hide();
}

void BuildingLevelUpFrame::align() {
    cover_.align();
}

void BuildingLevelUpFrame::onClick(const rt::Value& target) {
    auto* at = target.native<rt::DisplayObject>().get();
    if (at && at->name() == "closeBtn") PopupLayer::hide(FrameClass::of<BuildingLevelUpFrame>());
}

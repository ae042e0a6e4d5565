/*
 * Puts a popup and its backdrop on the tips layer and, while it shows, subscribes it to the tip's
 * removal, the roster's update and the list's pick, all answered by the subclass.
 */
#include "game/view/ui/active/partnerFrame/partnerFrame/CandidatePopup.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/data/player/PartnerData.h"
#include "game/view/ui/active/partnerFrame/PartnerTips.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/CandidateList.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Sprite.h"

CandidatePopup::CandidatePopup(const std::shared_ptr<rt::Sprite>& backdrop, EventName addRole)
    : backdrop_(backdrop), addRole_(addRole) {}

CandidatePopup::~CandidatePopup() = default;

void CandidatePopup::listen(bool on) {
    EventManager::listen(PartnerTips::REMOVE, rt::listener(this, &CandidatePopup::onRemove), on);
    EventManager::listen(PartnerData::UPDATE, rt::listener(this, &CandidatePopup::redraw), on);
    EventManager::listen(addRole_, rt::listener(this, &CandidatePopup::onAddRole), on);
}

void CandidatePopup::show(const std::shared_ptr<PartnerVO>& currVO) {
    // touch_ and candidates_ are used below without a check, so a subclass that makes skin_ must
    // make those two as well.
    if (!skin_ || !currVO || !TipsManager::tipsLayer) return;
    host_ = currVO;
    listen(true);
    align();
    // The backdrop goes in first so that the skin lies above it.
    TipsManager::tipsLayer->addChild(backdrop_);
    TipsManager::tipsLayer->addChild(skin_);
    touch_->start();
    candidates_->show();
    redraw();
}

void CandidatePopup::hide() {
    if (!skin_) return;
    listen(false);
    // A part without a parent is passed over, so a second hide takes nothing off the stage.
    for (const auto& part : {std::static_pointer_cast<rt::DisplayObject>(skin_),
                             std::static_pointer_cast<rt::DisplayObject>(backdrop_)})
        if (part->parent()) part->parent()->removeChild(part.get());
    touch_->stop();
    candidates_->hide();
}

void CandidatePopup::align() {
    if (!skin_) return;
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
}

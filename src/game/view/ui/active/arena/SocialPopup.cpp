/*
 * Places a popup for one player on the tips layer and passes its button taps to Social. show()
 * stores the role, starts the touch and listens for presses on the whole stage; hide() reverses
 * the touch, the listener and the display, but keeps the role. A press outside the skin leads to
 * hide().
 */
#include "game/view/ui/active/arena/SocialPopup.h"

#include <algorithm>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchStageEvent.h"
#include "engine/util/StringUtil.h"
#include "game/data/player/PlayerData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/view/ui/active/social/Social.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace arena {

SocialPopup::SocialPopup() {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    if (!skin_) return;
    skin_->setName("arenaSocialMc");
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &SocialPopup::onClick));
}

SocialPopup::~SocialPopup() {
    // The stage listener is bound to this object and must not outlive it.
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                      rt::listener(this, &SocialPopup::onStagePress));
    if (touch_) touch_->stop();
}

bool SocialPopup::isShowing() const {
    return skin_ && skin_->parent();
}

void SocialPopup::show(const std::shared_ptr<BaseRoleVO>& vo, int x, int y) {
    vo_ = vo;
    // Without a skin, a role or the tips layer nothing is opened, though the stored role has
    // already been replaced.
    if (!skin_ || !vo_ || !TipsManager::tipsLayer) return;
    touch_->start();
    TipsManager::tipsLayer->addChild(skin_);
    // Measured in the skin's own coordinates, so the place where the popup last stood doesn't
    // affect the size.
    const rt::Rectangle box = skin_->getBounds(skin_.get());
    // On a stage 960 wide, a box of 200 tapped at 900 is moved back to 760. The lower limit is
    // applied last, so a box larger than the stage starts at 0 rather than at a negative position.
    skin_->setX(std::max(0.0, std::min<double>(x, StageManager::width - box.width)));
    skin_->setY(std::max(0.0, std::min<double>(y, StageManager::height - box.height)));
    if (auto name = skin_->getChild<rt::TextField>("nameTxt"))
        name->setText("Lv." + std::to_string(vo_->lv) + " " + vo_->name);
    // Frame 1 is for a player of the same camp, frame 2 for one of another camp.
    if (auto camp = skin_->getChild<rt::MovieClip>("btn"))
        camp->gotoAndStop(vo_->camp == PlayerData::camp() ? 1 : 2);
    EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                   rt::listener(this, &SocialPopup::onStagePress));
}

void SocialPopup::hide() {
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                      rt::listener(this, &SocialPopup::onStagePress));
    if (touch_) touch_->stop();
    if (isShowing()) skin_->parent()->removeChild(skin_.get());
}

void SocialPopup::onStagePress(const rt::Value& target) {
    // A press on the skin or anything inside it must not close the popup: hide() stops the touch
    // that delivers the button's click.
    for (auto* at = target.native<rt::DisplayObject>().get(); at; at = at->parent())
        if (at == skin_.get()) return;
    hide();
}

void SocialPopup::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object || !vo_) return;
    const std::string& name = object->name();
    // A copy of the pointer keeps the role alive for the whole call, even if vo_ is replaced
    // meanwhile.
    const auto vo = vo_;
    if (name == "addFriendBtn") {
        Social::addFriend(vo);
    } else if (name == "chatBtn") {
        // Chat closes the popup before it opens, while look and duel close it afterwards. Adding a
        // friend or a team member leaves it open.
        hide();
        Social::chat(vo);
    } else if (name == "teamBtn") {
        Social::addTeam(vo);
    } else if (name == "lookBtn") {
        Social::look(vo->uid);
        hide();
    } else if (name == "duelBtn") {
        Social::pvp(vo->uid);
        hide();
    }
}

}  // namespace arena

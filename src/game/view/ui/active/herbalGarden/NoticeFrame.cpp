/*
 * Shows a small card with a farmer's icon and name over a cover. The caller fills it with update
 * and then calls show; hide stops the recogniser and takes both layers off again. Without a skin
 * class the object stays usable but shows nothing.
 */
#include "game/view/ui/active/herbalGarden/NoticeFrame.h"

#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/base/RoleIconWithName.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace herbalGarden {

NoticeFrame::NoticeFrame(std::shared_ptr<rt::DisplayObjectContainer> parent) : parent_(parent) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    // Made before the skin test because hide and align use the cover without testing it.
    cover_ = std::make_shared<rt::Sprite>();
    if (!skin_) return;
    skin_->setName("noticeMc");
    role_ = std::make_shared<RoleIconWithName>(skin_->getChild<rt::DisplayObjectContainer>("roleMc"),
                                               skin_->getChild<rt::TextField>("nameTxt"));
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &NoticeFrame::onClick));
    align();
}

NoticeFrame::~NoticeFrame() {
    if (touch_) touch_->stop();
}

void NoticeFrame::update(const FarmerTableVO& row) {
    if (role_) role_->update(row.icon, row.name);
}

bool NoticeFrame::isShow() const {
    return skin_ && skin_->parent();
}

// Can be called again while the card is on view: addChild then just moves cover and card back to
// the top, in that order.
void NoticeFrame::show() {
    auto parent = parent_.lock();
    if (!skin_ || !parent) return;
    align();
    parent->addChild(cover_);
    parent->addChild(skin_);
    touch_->start();
}

void NoticeFrame::hide() {
    if (touch_) touch_->stop();
    if (isShow()) skin_->parent()->removeChild(skin_.get());
    if (cover_->parent()) cover_->parent()->removeChild(cover_.get());
}

void NoticeFrame::align() {
    StageCover::draw(*cover_);
    if (!skin_) return;
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
}

// Climbing the parents lets a tap on something inside a button count as that button; taps
// elsewhere on the card do nothing.
void NoticeFrame::onClick(const rt::Value& target) {
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent())
        if (at->name() == "byeBtn" || at->name() == "closeBtn") return hide();
}

}  // namespace herbalGarden

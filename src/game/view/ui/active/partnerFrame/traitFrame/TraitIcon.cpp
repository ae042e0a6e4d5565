/*
 * Hangs two marks, a highlight and a check, on an icon's skin and takes them off again. No flag
 * says whether a mark is on: that is read from the mark's parent, so the display tree is the one
 * record of it. Both marks are made once in the constructor and reused, and a null mark or skin
 * turns the calls into no-ops.
 */
#include "game/view/ui/active/partnerFrame/traitFrame/TraitIcon.h"

#include "game/view/ui/PublicAsset.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

// A mark never takes the touch meant for the icon under it.
void untouchable(const std::shared_ptr<rt::DisplayObject>& mark) {
    if (auto clickable = std::dynamic_pointer_cast<rt::InteractiveObject>(mark))
        clickable->setMouseEnabled(false);
    // Disabling a container does not disable its children, so they are switched off as well.
    if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(mark)) box->setMouseChildren(false);
}

}  // namespace

TraitIcon::TraitIcon(std::shared_ptr<rt::DisplayObjectContainer> iconSkin)
    : baseIcon(iconSkin), skin(std::move(iconSkin)) {
    highlight_ = PublicAsset::iconSelected();
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(highlight_)) clip->stop();
    untouchable(highlight_);
    check_ = rt::ClassRegistry::instance().create<rt::DisplayObject>(CHECK_CLASS);
    untouchable(check_);
}

bool TraitIcon::hasFlag() const {
    return check_ && skin && check_->parent() == skin.get();
}

bool TraitIcon::hasSelect() const {
    return highlight_ && skin && highlight_->parent() == skin.get();
}

void TraitIcon::isFlag(bool b) {
    if (!check_ || !skin) return;
    if (b && !hasFlag())
        skin->addChild(check_);
    else if (!b && hasFlag())
        skin->removeChild(check_.get());
}

void TraitIcon::isSelect(bool b) {
    if (!highlight_ || !skin) return;
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(highlight_);
    if (b) {
        if (!hasSelect()) skin->addChild(highlight_);
        if (clip) clip->gotoAndPlay(1);
    } else {
        // Stopped before it comes off, so the clip does not go on playing while detached.
        if (clip) clip->stop();
        if (hasSelect()) skin->removeChild(highlight_.get());
    }
}

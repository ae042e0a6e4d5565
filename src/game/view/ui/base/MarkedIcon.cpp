/*
 * Puts a selection marker and a tick on an icon's skin and takes them off again. Whether a mark is
 * shown is not stored but read from its parent, so the setters compare against the display list
 * itself. With no skin, or a mark that could not be made, they do nothing.
 */
#include "game/view/ui/base/MarkedIcon.h"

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
    // Disabling the mark alone would leave its children open to touches.
    if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(mark)) box->setMouseChildren(false);
}

}  // namespace

// baseIcon is built from the member skin because iconSkin has been moved from by then; this relies
// on skin being declared before baseIcon.
MarkedIcon::MarkedIcon(std::shared_ptr<rt::DisplayObjectContainer> iconSkin, bool replaySelect)
    : skin(std::move(iconSkin)), baseIcon(skin), replaySelect_(replaySelect) {
    selected_ = PublicAsset::iconSelected();
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
    untouchable(selected_);
    tick_ = rt::ClassRegistry::instance().create<rt::DisplayObject>(TICK_CLASS);
    untouchable(tick_);
}

bool MarkedIcon::hasFlag() const {
    return tick_ && skin && tick_->parent() == skin.get();
}

bool MarkedIcon::hasSelect() const {
    return selected_ && skin && selected_->parent() == skin.get();
}

void MarkedIcon::isFlag(bool b) {
    if (!tick_ || !skin || b == hasFlag()) return;
    if (b)
        skin->addChild(tick_);
    else
        skin->removeChild(tick_.get());
}

void MarkedIcon::isSelect(bool b) {
    if (!selected_ || !skin) return;
    // An unchanged state ends here, except a repeated selection with replaySelect_ set, which
    // restarts the marker at frame 1 without adding it again.
    if (b == hasSelect() && !(b && replaySelect_)) return;
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_);
    if (b) {
        if (!hasSelect()) skin->addChild(selected_);
        if (clip) clip->gotoAndPlay(1);
    } else {
        if (clip) clip->stop();
        skin->removeChild(selected_.get());
    }
}

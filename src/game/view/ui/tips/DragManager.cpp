/*
 * Carries an icon along with the pointer during a drag and keeps the dragged value and its id for
 * the receiver. init prepares the skin, show fills and places it and starts listening to stage
 * moves and releases, onMove shifts it, and onEnd removes it and stops listening. The state is
 * static, so there is one drag at a time.
 */
#include "game/view/ui/tips/DragManager.h"

#include "engine/event/EventManager.h"
#include "engine/touch/StagePointerEvent.h"
#include "engine/touch/TouchStageEvent.h"
#include "engine/ui/BaseBitmap.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

void DragManager::init(const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    parent_ = parent;
    skin_ = PublicAsset::iconDrag();
    // With this fallback, a null skin_ in show and onMove means that init has not run or reset
    // has.
    if (!skin_) skin_ = std::make_shared<rt::Sprite>();
    skin_->setAlpha(0.85);
    if (auto* interactive = dynamic_cast<rt::InteractiveObject*>(skin_.get()))
        interactive->setMouseEnabled(false);
    auto* container = dynamic_cast<rt::DisplayObjectContainer*>(skin_.get());
    if (container) container->setMouseChildren(false);
    bitmap_ = std::make_shared<BaseBitmap>();
    if (container) container->addChild(bitmap_);
}

void DragManager::show(const std::shared_ptr<rt::BitmapData>& bit, const rt::Value& data, int id, int x,
                       int y, int touchPointID, int quality, double size) {
    if (!skin_) return;
    bitmap_->setBitmapData(bit);
    bitmap_->setSmoothing(true);
    bitmap_->setScaleX(size);
    bitmap_->setScaleY(size);
    // Centres the icon on the skin's origin, which is the point that follows the pointer. The
    // scale must be set first because width() includes it: a picture 40 wide at size 2 measures 80
    // and goes to x -40.
    bitmap_->setX(-(static_cast<int>(bitmap_->width()) >> 1));
    bitmap_->setY(-(static_cast<int>(bitmap_->height()) >> 1));
    skin_->setX(x);
    skin_->setY(y);
    if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(skin_.get()))
        if (auto clip = container->getChild<rt::MovieClip>("quality")) clip->gotoAndStop(quality);
    // The class name is needed because the parameters hide the static members of the same name.
    DragManager::data = data;
    DragManager::id = id;
    touchPointID_ = touchPointID;
    if (auto parent = parent_.lock()) parent->addChildAt(skin_, 0);
    EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_MOVE, rt::listener(&DragManager::onMove));
    EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_END, rt::listener(&DragManager::onEnd));
}

// Just takes the icon off its parent; the two listeners stay until onEnd or reset removes them.
void DragManager::hide() {
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
}

void DragManager::onMove(const rt::Value& payload) {
    auto event = payload.native<StagePointerEvent>();
    if (!event || !skin_) return;
    // The hub's pointer events carry no touch id (0): those are the mouse,
    // which moves the icon always; a finger moves it only when it is the one
    // that started the drag.
    if (event->touchPointID != 0 && event->touchPointID != touchPointID_) return;
    const auto& root = ViewManager::ALL_LAYER;
    // Stage units become UI units: stage x 450 at a root scale of 1.5 gives 300. A scale of 0
    // leaves that coordinate unchanged.
    if (root->scaleX() != 0) skin_->setX(event->stageX / root->scaleX());
    if (root->scaleY() != 0) skin_->setY(event->stageY / root->scaleY());
}

void DragManager::onEnd(const rt::Value&) {
    hide();
    stopFollowing();
}

void DragManager::stopFollowing() {
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_MOVE, rt::listener(&DragManager::onMove));
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_END, rt::listener(&DragManager::onEnd));
}

void DragManager::reset() {
    stopFollowing();
    // Needs skin_ to find the parent, so it has to come before the pointer is dropped.
    hide();
    skin_.reset();
    bitmap_.reset();
    parent_.reset();
    data = rt::Value();
    id = 0;
    touchPointID_ = 0;
}

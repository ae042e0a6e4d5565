/*
 * Moves a picture along with the pointer by listening to stage-wide events on the hub. init
 * supplies the layer and its scale, show places the picture and starts listening, and the next
 * release hides it and stops listening. All state is static, so there is one drag at a time.
 */
#include "engine/ui/drag/DragIcon.h"

#include "engine/event/EventManager.h"
#include "engine/touch/StagePointerEvent.h"
#include "engine/touch/TouchStageEvent.h"
#include "runtime/display/DisplayObjectContainer.h"

void DragIcon::init(const std::shared_ptr<rt::DisplayObjectContainer>& layer, double scaleX, double scaleY) {
    layer_ = layer;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
}

void DragIcon::show(const std::shared_ptr<rt::DisplayObject>& image, double x, double y, int32_t touchPointID,
                    double offset, const rt::Value& itemData, double size) {
    skin = image;
    touchPointID_ = touchPointID;
    offset_ = offset;
    if (skin) {
        skin->setScaleX(size);
        skin->setScaleY(size);
        skin->setX(x);
        skin->setY(y + offset);
        // Not every display object has these switches, hence the casts. A container needs both, or
        // its children could still catch the pointer.
        if (auto* interactive = dynamic_cast<rt::InteractiveObject*>(skin.get()))
            interactive->setMouseEnabled(false);
        if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(skin.get()))
            container->setMouseChildren(false);
        if (auto layer = layer_.lock()) layer->addChild(skin);
    }
    // Reached without a picture or a live layer as well, so the drop data is set and the release
    // is still awaited.
    data = itemData;
    EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_MOVE, rt::listener(&DragIcon::onMove));
    EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_END, rt::listener(&DragIcon::onEnd));
}

// Only detaches the picture and keeps skin set; with no parent left, a second call does nothing.
void DragIcon::hide() {
    if (!skin) return;
    if (auto* parent = skin->parent()) parent->removeChild(skin.get());
}

void DragIcon::onMove(const rt::Value& payload) {
    auto event = payload.native<StagePointerEvent>();
    if (!event || !skin) return;
    // A layer of no scale would put the picture nowhere.
    if (scaleX_ != 0) skin->setX(event->stageX / scaleX_);
    // Stage units are divided into layer units: with offset 10 and scale 1.5, a stageY of 290
    // gives 200.
    if (scaleY_ != 0) skin->setY((event->stageY + offset_) / scaleY_);
}

void DragIcon::onEnd(const rt::Value&) {
    hide();
    stopFollowing();
}

void DragIcon::stopFollowing() {
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_MOVE, rt::listener(&DragIcon::onMove));
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_END, rt::listener(&DragIcon::onEnd));
}

// The order matters: hide needs skin to find the parent, so the picture is detached before the
// reference is dropped.
void DragIcon::reset() {
    stopFollowing();
    hide();
    skin.reset();
    data = rt::Value();
    layer_.reset();
    offset_ = 0;
    scaleX_ = scaleY_ = 1;
    touchPointID_ = 0;
}

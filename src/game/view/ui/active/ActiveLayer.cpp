/*
 * Switches between full-screen frames and keeps the layer stack in step. An OPEN event finds or
 * creates the frame for its class, hides the current one and reports the new one to ViewManager; a
 * CLOSE event hides the current frame and reports that too. next works the other way round: it
 * follows the stack and reports nothing back.
 */
#include "game/view/ui/active/ActiveLayer.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "game/view/ViewManager.h"

ActiveLayer::ActiveLayer() {
    setName("activeLayer");
    EventManager::addEventListener(OPEN, rt::listener(this, &ActiveLayer::open));
    EventManager::addEventListener(CLOSE, rt::listener(this, &ActiveLayer::close));
    drawBackdrop();
}

std::shared_ptr<IChildFrame> ActiveLayer::frameOf(const std::shared_ptr<FrameClass>& cls) const {
    for (const auto& [c, frame] : registry_)
        if (c == cls) return frame;
    return nullptr;
}

void ActiveLayer::open(const rt::Value& payload) {
    auto cls = payload.native<FrameClass>();
    if (!cls) return;
    auto frame = frameOf(cls);
    if (frame && frame == childFrame) {
        ViewManager::open(frame);
        return;
    }
    // The frame shown so far stays in the layer stack, under the new one.
    if (childFrame) childFrame->hide();
    // Cleared before create, so a class that yields no frame leaves none current.
    childFrame = nullptr;
    if (!frame) {
        auto self = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(shared_from_this());
        frame = cls->create(self);
        if (!frame) return;
        registry_.emplace_back(cls, frame);
        // A new frame shows itself once its skin has loaded.
        childFrame = frame;
    } else {
        childFrame = frame;
        frame->show();
    }
    ViewManager::open(childFrame);
}

void ActiveLayer::close(const rt::Value&) {
    if (!childFrame) return;
    // Taken out first, so whatever hide or ViewManager::close sets off finds no current frame, and
    // a nested close returns at once.
    auto frame = std::move(childFrame);
    childFrame = nullptr;
    frame->hide();
    ViewManager::close(frame);
}

void ActiveLayer::next(const std::shared_ptr<IChildFrame>& frame) {
    // open sets childFrame before it tells ViewManager, so a call of next for that same frame ends
    // here and does not show it twice.
    if (!frame || frame == childFrame) return;
    if (childFrame) childFrame->hide();
    childFrame = frame;
    frame->show();
}

void ActiveLayer::removeSelf() {
    if (auto* owner = parent()) owner->removeChild(this);
}

void ActiveLayer::align() {
    drawBackdrop();
}

void ActiveLayer::drawBackdrop() {
    graphics().clear();
    graphics().beginFill(0x000000, 0.8);
    graphics().drawRect(0, 0, StageManager::width, StageManager::height);
    graphics().endFill();
}

void ActiveLayer::reset() {
    instance.reset();
    childFrame.reset();
}

#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/system/ScreenEvent.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/Sprite.h"
#include "runtime/value/Value.h"

// The host of the full-screen frames: one frame shown at a time, over a
// black backdrop of alpha 0.8 that dims the world and swallows its touches.
//
// A feature opens a frame by class on the hub, and may call the frame at
// once through childFrame (the frame keeps a request made before its skin
// has loaded):
//
//     EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<BagFrame>());
//     std::dynamic_pointer_cast<BagFrame>(ActiveLayer::childFrame)->showOtherFrame(2);
//
// Each class gets one instance, made on its first opening with the host as
// parent and kept for the process with whatever state it holds. Every frame
// opened is an entry of the layer stack, so closing one ("ui_active_close")
// brings back the frame it was opened from, or the world.
//
// Made once by the UI root's startLoad, which also sets instance.
class ActiveLayer : public rt::Sprite {
public:
    static constexpr EventName OPEN = "ui_active_open";
    static constexpr EventName CLOSE = "ui_active_close";
    static constexpr EventName OPEN_OVER = ScreenEvent::OPEN_OVER;

    static inline std::shared_ptr<ActiveLayer> instance;
    // The current frame; it stays current while another layer covers the host.
    static inline std::shared_ptr<IChildFrame> childFrame;

    ActiveLayer();

    // payload: the FrameClass to open; anything else is ignored.
    void open(const rt::Value& payload);
    void close(const rt::Value& payload);
    // Makes frame the one shown; the UI root calls it when a frame entry
    // comes to the front of the layer stack.
    void next(const std::shared_ptr<IChildFrame>& frame);
    void removeSelf();
    void align();

    // The instance made for cls, or none.
    std::shared_ptr<IChildFrame> frameOf(const std::shared_ptr<FrameClass>& cls) const;

    // Forgets instance and childFrame; for tests.
    static void reset();

private:
    void drawBackdrop();

    std::vector<std::pair<std::shared_ptr<FrameClass>, std::shared_ptr<IChildFrame>>> registry_;
};

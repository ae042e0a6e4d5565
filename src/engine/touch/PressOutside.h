#pragma once

#include <functional>

#include "runtime/display/DisplayFwd.h"
#include "runtime/loop/Listener.h"

namespace rt {
class Object;
}

// How a small card closes itself on a press anywhere else (the chat name
// popup, the map's player popup): between start and stop, every
// "stage_touch_begin" whose target is not the card or inside it calls the
// owner back. The call is bound to its owner, so it is held while it runs
// and dropped once the owner is gone; a helper that goes stops.
//
//     outside_.start(this, skin_.get(), [this] { hide(); });   // on show
//     outside_.stop();                                           // on hide
//
// Started after the opening tap has been handled, the tap that opened the
// card does not close it.
class PressOutside {
public:
    PressOutside() = default;
    PressOutside(const PressOutside&) = delete;
    PressOutside& operator=(const PressOutside&) = delete;
    ~PressOutside() { stop(); }

    // Does nothing while started.
    void start(const rt::Object* owner, const rt::DisplayObject* card, std::function<void()> onOutside);
    void stop();
    bool started() const { return static_cast<bool>(listener_); }

private:
    rt::Callback listener_;
};

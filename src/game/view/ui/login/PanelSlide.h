#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/loop/Listener.h"

class Touch;
// How the login panels come and go: in from the right of the stage while
// fading in, out past its left edge while fading out. Each panel keeps its
// own duration and decides in `done` whether it still leaves the display
// list (a show during the slide puts it back).
class PanelSlide {
public:
    static void in(const std::shared_ptr<rt::DisplayObject>& skin, int ms);
    // A panel's showing: on its host, its touch started, sliding in. False,
    // and nothing done, when the host is gone or the panel has no skin.
    static bool enter(const std::weak_ptr<rt::DisplayObjectContainer>& parent,
                      const std::shared_ptr<rt::DisplayObjectContainer>& skin,
                      const std::shared_ptr<Touch>& touch, int ms);
    static void out(const std::shared_ptr<rt::DisplayObject>& skin, int ms, rt::Callback done);
};

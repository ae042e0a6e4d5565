#pragma once

#include <memory>

#include "runtime/loop/Listener.h"

namespace rt {
class DisplayObject;
}

// How the login panels come and go: in from the right of the stage while
// fading in, out past its left edge while fading out. Each panel keeps its
// own duration and decides in `done` whether it still leaves the display
// list (a show during the slide puts it back).
class PanelSlide {
public:
    static void in(const std::shared_ptr<rt::DisplayObject>& skin, int ms);
    static void out(const std::shared_ptr<rt::DisplayObject>& skin, int ms, rt::Callback done);
};

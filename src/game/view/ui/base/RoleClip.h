#pragma once

#include <memory>
#include <string_view>

#include "runtime/display/MovieClip.h"

// The clip handling both role figures share: making a figure's clip by class
// name and taking one off the display.
class RoleClip {
public:
    // A fresh clip of the class; null when the class is not defined or is no
    // clip.
    static std::shared_ptr<rt::MovieClip> make(std::string_view className);
    // Stops the clip and takes it out of its parent; null-safe.
    static void remove(const std::shared_ptr<rt::MovieClip>& clip);
};

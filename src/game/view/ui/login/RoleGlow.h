#pragma once

#include <memory>

#include "runtime/display/GlowFilter.h"
#include "runtime/display/InteractiveObject.h"

// The highlight of the chosen figure on the role screens: the chosen figure
// glows and stops taking touches (a second tap on it does nothing), and the
// one chosen before is given back its touches.
namespace RoleGlow {

inline const rt::GlowFilter GLOW{0x00FF93, 1, 16, 16, 2, 3};

inline void unmark(const std::shared_ptr<rt::InteractiveObject>& part, bool touchable = true) {
    if (!part) return;
    part->setFilters({});
    part->setMouseEnabled(touchable);
}

inline void mark(std::shared_ptr<rt::InteractiveObject>& prev,
                 const std::shared_ptr<rt::InteractiveObject>& next) {
    if (prev != next) unmark(prev);
    prev = next;
    if (!next) return;
    next->setFilters({GLOW});
    next->setMouseEnabled(false);
}

}  // namespace RoleGlow

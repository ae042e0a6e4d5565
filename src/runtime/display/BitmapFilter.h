#pragma once

#include <variant>

#include "runtime/display/ColorMatrixFilter.h"
#include "runtime/display/DropShadowFilter.h"
#include "runtime/display/GlowFilter.h"

namespace rt {

// One filter description of a display object's filter list. The list is
// stored on the object as plain values; the renderer applies it, in order, to
// the object's drawn pixels through FilterEffects.
using BitmapFilter = std::variant<ColorMatrixFilter, DropShadowFilter, GlowFilter>;

}  // namespace rt

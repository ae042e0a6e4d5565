#pragma once

#include <optional>
#include <string_view>

#include "runtime/display/BitmapFilter.h"
#include "runtime/skin/SkinAttributes.h"

namespace rt {

// The filter elements a skin part may hold: <dropShadow>, <glow> and
// <colorMatrix matrix="20 numbers">. Omitted attributes take the runtime's
// defaults for the filter; "blur" sets blurX and blurY together.
class SkinFilterReader {
public:
    static bool isFilter(std::string_view element);
    static BitmapFilter read(const SkinAttributes& a);
};

}  // namespace rt

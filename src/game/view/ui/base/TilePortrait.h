#pragma once

#include <memory>
#include <string_view>

#include "runtime/display/DisplayFwd.h"

class IconBitmap;
// A picture box by box for a tile's portrait, centred in the row's part
// named part (its holder clip in the skin) and added to it; a row without
// the part keeps the picture off the screen, so updates still go somewhere.
std::shared_ptr<IconBitmap> tilePortrait(rt::DisplayObjectContainer& row, std::string_view part, int box);

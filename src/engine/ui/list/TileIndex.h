#pragma once

#include <string_view>

// The n of a list tile's name, "tile_" + n, found anywhere in the name (a
// tile's parts carry it after their own prefix); -1 for a name without it,
// or with anything but one to three digits after it. Another prefix reads
// the parts numbered the same way ("icon_" + n on a page tile).
int tileIndex(std::string_view name, std::string_view prefix = "tile_");

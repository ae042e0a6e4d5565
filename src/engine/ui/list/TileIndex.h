#pragma once

#include <string_view>

// The n of a list tile's name, "tile_" + n, found anywhere in the name (a
// tile's parts carry it after their own prefix); -1 for a name without it,
// or with anything but one to three digits after it.
int tileIndex(std::string_view name);
// The n of a part named prefix + n, one to four digits; -1 for any other name.
int indexAfter(std::string_view name, std::string_view prefix);

/*
 * Checks how a list position is read from a clip's name, by tables of names and expected numbers,
 * with -1 for a name that holds none.
 */
#include "engine/ui/list/TileIndex.h"

#include <gtest/gtest.h>

#include <string_view>

// The prefix need not open the name, as btn_tile_12 shows. One to three digits must follow it and
// end the name.
TEST(TileIndexTest, ReadsTheNumberAfterTheTilePrefixAndNothingElse) {
    const struct {
        std::string_view name;
        int index;
    } cases[] = {
        {"tile_0", 0}, {"tile_7", 7},     {"tile_123", 123}, {"btn_tile_12", 12},
        {"tile_", -1}, {"tile_1234", -1}, {"tile_1a", -1},   {"tile_-1", -1},
        {"tile", -1},  {"icon_3", -1},    {"", -1},          {"tile_ 1", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(tileIndex(c.name), c.index) << c.name;
}

// The given prefix replaces the default one, so tile_3 no longer counts here.
TEST(TileIndexTest, ReadsAPageTilesIconsByTheirOwnPrefix) {
    const struct {
        std::string_view name;
        int index;
    } cases[] = {
        {"icon_1", 1}, {"icon_12", 12}, {"tile_3", -1}, {"icon_", -1}, {"icon_2x", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(tileIndex(c.name, "icon_"), c.index) << c.name;
}

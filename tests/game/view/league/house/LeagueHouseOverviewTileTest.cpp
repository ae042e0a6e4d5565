/*
 * Checks what a building's row in the guild hall overview says and which button it offers. The
 * fixture fills the static guild, member, level and job tables by hand; Tile::lookOf then works
 * out text and button frame from a building type, its level and those tables. No skin or stage is
 * needed, since the tile's static functions are called directly. The own position has to be set
 * before each call, because it is read from LeagueData and not passed in.
 */
#include "game/view/league/house/LeagueHouseOverviewTile.h"

#include <gtest/gtest.h>

#include <string>

#include "game/LanguageConfig.h"
#include "game/data/player/LeagueData.h"
#include "game/data/table/league/LeagueJobTable.h"
#include "game/data/table/league/LeagueTable.h"
#include "game/data/vo/LeagueMemberVO.h"
#include "game/data/vo/LeagueVO.h"

namespace {

using Tile = LeagueHouseOverviewTile;

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

// A guild of level 3, whose level opens the hall to 3, the shop to 2 and
// the escort station (rising by itself) to 1; the guardian animals of
// types 29 to 32 always rise by themselves.
class LeagueHouseOverviewTileTest : public ::testing::Test {
protected:
    // Both the guild's own level row and the next one are filled: level 3 gives the limits of the
    // open buildings, and level 4 is where type 24 first appears.
    void SetUp() override {
        LeagueData::selfLeagueVO = std::make_shared<LeagueVO>();
        LeagueData::selfLeagueVO->leagueLv = 3;
        LeagueData::selfMemberVO = std::make_shared<LeagueMemberVO>();
        auto level = std::make_shared<LeagueTableVO>();
        level->lv = 3;
        // Each entry is building type, highest level allowed by this guild level, and whether it
        // rises by itself. Type 23 is thus capped at 2, and type 25 has the flag set.
        level->buildOpen = {{22, 3, 0}, {23, 2, 0}, {25, 1, 1}};
        LeagueTable::data[3] = level;
        auto opens = std::make_shared<LeagueTableVO>();
        opens->lv = 4;
        opens->buildOpen = {{24, 1, 0}};
        LeagueTable::data[4] = opens;
        // Emptied along with the table rows, here and in TearDown, so that opening levels
        // belonging to other rows do not carry over.
        LeagueTable::buildingOpenLv.clear();
        // Both positions have a job row, but only position 4 holds the power. The two halves of
        // the case table therefore differ in that power alone.
        for (int pos : {1, 4}) {
            auto job = std::make_shared<LeagueJobTableVO>();
            job->lv = pos;
            if (pos == 4) job->power = {LeagueJobTable::POWER_12};
            LeagueJobTable::data[pos] = job;
        }
    }
    void TearDown() override {
        LeagueData::selfLeagueVO.reset();
        LeagueData::selfMemberVO.reset();
        LeagueTable::data.clear();
        LeagueTable::buildingOpenLv.clear();
        LeagueJobTable::data.clear();
    }
};

TEST_F(LeagueHouseOverviewTileTest, TheRowsTextAndButtonFollowThePositionsPowerAndTheGuildLevel) {
    const std::string level = msg(Tile::LEVEL_MSG), full = msg(Tile::FULL_MSG);
    // Building 24 is missing from the level 3 row and first listed in the level 4 row, so its text
    // names guild level 4.
    const std::string opensAt4 = msg(Tile::LEAGUE_MSG) + "4" + msg(Tile::OPENS_MSG);
    struct Case {
        const char* what;
        int position, type, lv;
        std::string text;
        int btnFrame;
    } cases[] = {
        {"no power, top level", 1, 23, 10, "10" + level + full, 0},
        {"no power, not built", 1, 24, 0, opensAt4, 0},
        {"no power, built", 1, 23, 2, "2" + level, 0},
        {"no power, an animal at the top", 1, 29, 10, "10" + level + full, 0},
        {"power, an animal at the top has no full mark", 4, 29, 10, "10" + level, 0},
        {"power, rising by itself", 4, 25, 1, "1" + level, 0},
        {"power, top level", 4, 23, 10, "10" + level + full, 0},
        {"power, not built and not opened by the guild level", 4, 24, 0, opensAt4, 0},
        {"power, built", 4, 23, 2, "2" + level, Tile::UP_FRAME},
    };
    // UP_FRAME is expected just once: the position has the power, and building 23 is built, below
    // the top and not rising by itself. Each of the other cases lacks one of these and expects
    // frame 0.
    for (const auto& c : cases) {
        LeagueData::selfMemberVO->positionLv = c.position;
        const auto look = Tile::lookOf(c.type, c.lv);
        EXPECT_EQ(look.lvText, c.text) << c.what;
        EXPECT_EQ(look.btnFrame, c.btnFrame) << c.what;
    }
}

TEST_F(LeagueHouseOverviewTileTest, EachBuildingHasItsPicture) {
    // The pictures do not follow the type numbers: 25 has frame 2, ahead of 23 with frame 3, and
    // 28 comes after 24. The frame cannot be computed from the type by a fixed offset.
    const std::pair<int, int> frames[] = {{22, 1}, {25, 2}, {23, 3}, {24, 4}, {28, 5},
                                          {29, 6}, {30, 7}, {31, 8}, {32, 9}};
    for (const auto& [type, frame] : frames) EXPECT_EQ(Tile::frameOf(type), frame) << type;
}

}  // namespace

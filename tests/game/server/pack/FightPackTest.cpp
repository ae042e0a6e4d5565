/*
 * Checks the frames FightPack sends for its requests and the events it raises for incoming JSON.
 * Requests travel over the loopback link and are read back from the server's record; incoming
 * payloads are given directly to recvData, so no loop run is needed.
 */
#include "game/server/pack/FightPack.h"

#include <string>
#include <utility>

#include "game/server/PackConfig.h"
#include "game/server/pack/PackLink.h"

namespace {

using packtest::Heard;

class FightPackTest : public packtest::PackLinkTest {};

TEST_F(FightPackTest, RequestsCarryTheirTypeAndPayload) {
    FightPack::startPveFight(101);
    FightPack::viewFightEnd();
    FightPack::dice();
    FightPack::dice(4);
    FightPack::startPvGod(7, 2, 1);
    FightPack::startPvpFight(9001);
    FightPack::progress(40);
    FightPack::fightStart(9002);
    FightPack::getTable(nullptr);
    const auto& frames = sent(9);
    ASSERT_EQ(frames.size(), 9u);
    // Compared by position, so the order of calls above matters. dice() without an argument still
    // sends a body, "0", while viewFightEnd and a null table version send none.
    const std::pair<int, std::string> expected[] = {{2, "101"},  {3, ""},         {10, "0"},
                                                    {10, "4"},   {12, "[7,2,1]"}, {4, "9001"},
                                                    {103, "40"}, {102, "9002"},   {100, ""}};
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(frames[i].id, PackConfig::FIGHT);
        EXPECT_EQ(frames[i].type, expected[i].first) << i;
        EXPECT_EQ(frames[i].text(), expected[i].second) << i;
    }
}

TEST_F(FightPackTest, IncomingJsonIsAnnouncedWholeAndBrokenTextDropped) {
    Heard dice(FightPack::eventOf(FightPack::DICE));
    Heard real(FightPack::eventOf(FightPack::REAL_FIGHT_START));
    // "[]" is valid JSON and is announced as an array of size 0; the truncated "[0" and the empty
    // text are dropped, which makes the two log entries.
    for (auto [type, text] : {std::pair{10, "[2, 10, 4]"}, {102, "[]"}, {10, "[0"}, {10, ""}}) {
        rt::ByteArray payload(text);
        FightPack::recvData(type, payload);
    }
    ASSERT_EQ(dice.values.size(), 1u);
    EXPECT_EQ(dice.values[0].size(), 3u);
    EXPECT_EQ(dice.values[0][2].toInt(), 4);
    ASSERT_EQ(real.values.size(), 1u);
    EXPECT_EQ(real.values[0].size(), 0u);
    EXPECT_EQ(logged.size(), 2u);
}

}  // namespace

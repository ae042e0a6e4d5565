// The road through a real-time fight: from the world the server starts a
// duel with another player, both sides' loading shows until the rival's
// relayed progress is complete, the round's countdown runs on the round
// clip's place, and when it runs out the panel throws for the player, who
// then waits for the server's round.
#include <gtest/gtest.h>

#include "engine/event/EventManager.h"
#include "game/data/fight/FightData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/fight/Fight2D.h"
#include "game/view/fight/FightMain.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/progress/BigProgress.h"
#include "road/LoginRoad.h"
#include "runtime/codec/Json.h"
#include "runtime/display/MovieClip.h"

namespace {

constexpr int RIVAL_UID = 9001;

class FightCountdownRoadTest : public tovan::test::LoginRoad {
protected:
    static bool onPanel(std::string_view name) {
        const auto& part = FightMain::fight2D ? FightMain::fight2D->part(name) : nullptr;
        return part && part->parent();
    }
    static int countdown() { return FightMain::fight2D->part("timeMc")->currentFrame(); }
    // The duel's start as the server pushes it: the challenger's and the
    // challenged's uids before the demo's fight 101, whose hero is this
    // player and whose first bandit the rival.
    devserver::Scenario::Frame duelStart() {
        rt::Value start;
        for (const auto& rule : road.scenario().rules) {
            if (rule.id != 1014 || rule.type != 2 || rule.reply.empty()) continue;
            const auto& bytes = rule.reply.front().payload;
            auto parsed = rt::Json::parse(std::string(bytes.begin(), bytes.end()));
            if (parsed && parsed.value()[0][2].toInt() == 101) start = parsed.value();
        }
        EXPECT_TRUE(start.isArray());
        start[1][0][1].set(0, PlayerData::uid());
        start[2][0][1].set(0, RIVAL_UID);
        rt::Value push = rt::Value::array({PlayerData::uid(), RIVAL_UID});
        for (size_t i = 0; i < start.size(); ++i) push.push(start[i]);
        const std::string text = rt::Json::stringify(push);
        devserver::Scenario::Frame frame;
        frame.id = 1014;
        frame.type = 102;
        frame.payload.assign(text.begin(), text.end());
        return frame;
    }
    int throwsHeard() {
        int throws = 0;
        for (const auto& frame : road.server().connection(0).frames)
            if (frame.id == 1014 && frame.type == 10) ++throws;
        return throws;
    }
};

TEST_F(FightCountdownRoadTest, TheCountdownRunsOutAndThrowsForThePlayer) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());

    int result = 0;
    EventManager::addEventListener(FightData::FIGHT_OVER,
                                   rt::listener([&](const rt::Value& r) { result = r.toInt(); }));
    road.server().push(duelStart());
    ASSERT_TRUE(road.runUntil([] { return FightMain::isFightIng; }, 10000)) << logged();
    EXPECT_EQ(FightData::fightInfo->type, FightData::REAL_TIME);
    // The duel opens only once both sides have loaded: the rival's 100 is the
    // server's relay of this player's own.
    ASSERT_TRUE(road.runUntil([] { return onPanel("timeMc"); }, 30000)) << logged();
    EXPECT_TRUE(heard("1014/103"));
    EXPECT_FALSE(onPanel("roundMc"));
    EXPECT_EQ(countdown(), Fight2D::REAL_TIME_SECONDS);
    road.runFor(3000);
    EXPECT_EQ(countdown(), Fight2D::REAL_TIME_SECONDS - 3);
    road.runFor(200);
    EXPECT_TRUE(road.matches("fight-countdown"));
    EXPECT_EQ(throwsHeard(), 0);

    // Untouched, the last second passes and the panel throws for the player;
    // the server's round then plays to its end.
    ASSERT_TRUE(road.runUntil([&] { return throwsHeard() == 1; }, 30000)) << logged();
    EXPECT_FALSE(onPanel("timeMc"));
    EXPECT_TRUE(FightMain::fight2D->isFight());
    ASSERT_TRUE(road.runUntil([&] { return result != 0; }, 60000)) << logged();
    EXPECT_EQ(result, 1);
}

}  // namespace

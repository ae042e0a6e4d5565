// The road through a fight of two rounds (tools/devserver/demo/
// fight_rounds.json): the player's throw starts the first, where the hero's
// two-move skill shows the combo counter on its second move; the round clip
// then offers round two, and turning auto mode on throws it by itself, to
// the win.
#include <gtest/gtest.h>

#include "engine/event/EventManager.h"
#include "game/data/fight/FightData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/view/fight/Fight2D.h"
#include "game/view/fight/FightMain.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/progress/BigProgress.h"
#include "road/LoginRoad.h"
#include "runtime/codec/Json.h"
#include "runtime/display/MovieClip.h"

namespace {

constexpr int ROUNDS_FIGHT = 103;

class FightRoundsRoadTest : public tovan::test::LoginRoad {
protected:
    static bool onPanel(std::string_view name) {
        const auto& part = FightMain::fight2D ? FightMain::fight2D->part(name) : nullptr;
        return part && part->parent();
    }
    static bool comboShown() {
        const auto& scroll = FightMain::fight2D->scroll();
        return scroll && scroll->parent();
    }
    // The fight's rules in front of the demo world's, its hero being this
    // player, so the hero's skill counts its moves.
    void serveTheFight() {
        auto fight = devserver::Scenario::load(TOVAN_SOURCE_DIR "/tools/devserver/demo/fight_rounds.json");
        ASSERT_TRUE(fight) << fight.error();
        auto& start = fight.value().rules.front().reply.front();
        auto parsed = rt::Json::parse(std::string(start.payload.begin(), start.payload.end()));
        ASSERT_TRUE(parsed);
        parsed.value()[1][0][1].set(0, PlayerData::uid());
        const std::string text = rt::Json::stringify(parsed.value());
        start.payload.assign(text.begin(), text.end());
        auto& rules = road.scenario().rules;
        rules.insert(rules.begin(), fight.value().rules.begin(), fight.value().rules.end());
        road.server().setScenario(road.scenario());
    }
    // The server's answer to a throw is its next round's.
    void answerTheNextRound() {
        auto& rules = road.scenario().rules;
        for (auto at = rules.begin(); at != rules.end(); ++at) {
            if (at->id == 1014 && at->type == 10) {
                rules.erase(at);
                break;
            }
        }
        road.server().setScenario(road.scenario());
    }
    int throwsHeard() {
        int throws = 0;
        for (const auto& frame : road.server().connection(0).frames)
            if (frame.id == 1014 && frame.type == 10) ++throws;
        return throws;
    }
};

TEST_F(FightRoundsRoadTest, ThePlayersThrowThenTheAutomaticOneWithTheComboOnTheWay) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    serveTheFight();
    int result = 0;
    EventManager::addEventListener(FightData::FIGHT_OVER,
                                   rt::listener([&](const rt::Value& r) { result = r.toInt(); }));
    // The demo account has not opened auto mode yet; its guide would.
    FunOpenData::data[Fight2D::AUTO_FUN_ID] = true;

    FightData::startPveFight(ROUNDS_FIGHT);
    ASSERT_TRUE(road.runUntil([] { return onPanel("diceBtn"); }, 30000)) << logged();
    road.runFor(500);
    EXPECT_EQ(FightMain::fight2D->part("roundMc")->currentFrame(), 1);

    ASSERT_TRUE(road.tap("diceBtn"));
    ASSERT_TRUE(road.runUntil([] { return FightData::fightInfo->round == 1; }, 10000)) << logged();
    answerTheNextRound();
    ASSERT_TRUE(road.runUntil(comboShown, 20000)) << logged();
    road.runFor(300);
    EXPECT_EQ(FightMain::fight2D->scroll()->getChild<rt::MovieClip>("digitMc")->currentFrame(), 1);
    EXPECT_TRUE(road.matches("fight-combo"));

    // The round's end offers the next one's dice.
    ASSERT_TRUE(road.runUntil([] { return onPanel("diceBtn"); }, 30000)) << logged();
    road.runFor(300);
    EXPECT_EQ(FightMain::fight2D->part("roundMc")->currentFrame(), 2);
    EXPECT_FALSE(comboShown());
    EXPECT_TRUE(road.matches("fight-round-two"));
    ASSERT_TRUE(road.tap("autoBtn"));
    EXPECT_TRUE(FightMain::fight2D->isAuto);
    EXPECT_TRUE(FightMain::fight2D->isFight());
    EXPECT_EQ(throwsHeard(), 2);
    ASSERT_TRUE(road.runUntil([&] { return result != 0; }, 60000)) << logged();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(FightData::fightInfo->teamB[5]->hp, 0);
}

}  // namespace

/*
 * Plays the guild war from the side of the player's own role by dispatching events, then checks
 * what comes out: fight requests in the scripted server's log, or the warning dialog. The set-up
 * makes the player uid 5 of guild 50, on side 1 of the war map, and the tests vary opponents and
 * payloads against those values. All of that state is static, so it is written after the base
 * set-up, and the map state is put back before the base tear-down.
 */
#include <gtest/gtest.h>

#include <string>

#include "SceneFixture.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/FightData.h"
#include "game/data/league/GodVO.h"
#include "game/data/map/MapRoleInfo.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/FightPack.h"
#include "game/view/game/active/GodAnimal.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/game/active/PlayerView.h"
#include "game/view/ui/tips/NormalWarn.h"

namespace {

using namespace scenetest;

class MainRoleWarTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        PlayerData::setUid(5);
        PlayerData::setGuildId(50);
        LeagueFightData::fightState = 1;
        MapData::changeState(MapData::GANG_FIGHT);
        MapData::update(3000, 1000);
        NormalWarn::reset();
    }
    void TearDown() override {
        NormalWarn::reset();
        MapData::state = MapData::WORLD;
        SceneTest::TearDown();
    }
    // The fight requests of that type the server has received.
    size_t fights(int type) {
        // The virtual loop moves 1 ms first so that requests just sent can reach the log. The
        // count runs over the whole log, so an unchanged number means that nothing new was sent.
        loop.advance(1);
        size_t n = 0;
        for (const auto& f : log().frames) n += f.id == PackConfig::FIGHT && f.type == type;
        return n;
    }
    static std::shared_ptr<PlayerView> player(int uid, int guildId, int roleState) {
        auto info = std::make_shared<MapRoleInfo>();
        info->uid = uid;
        info->roleState = roleState;
        info->baseRoleVO = BaseRoleVO::serverDataToVO(worldtest::summary(uid, 1));
        info->baseRoleVO->guildId = guildId;
        return std::make_shared<PlayerView>(info);
    }
    static void crash(const std::shared_ptr<rt::Object>& role) {
        EventManager::dispatchEvent(ActiveLayer3d::ROLE_CRASH, rt::Value(role));
    }
};

TEST_F(MainRoleWarTest, TouchingAnEnemyStartsAFightAndFriendsStartNothing) {
    crash(player(5, 60, 1));  // the player's own uid
    crash(player(6, 50, 1));  // a guild member
    crash(player(7, 60, 2));  // already fighting
    EXPECT_EQ(fights(FightPack::REAL_FIGHT_START), 0u);
    // Against each role refused above, this one differs in the value that ruled it out: uid 8
    // instead of 5, guild 60 instead of 50, state 1 instead of 2.
    crash(player(8, 60, 1));
    EXPECT_EQ(fights(FightPack::REAL_FIGHT_START), 1u);

    auto animal = std::make_shared<GodAnimal>();
    animal->vo = std::make_shared<GodVO>();
    animal->vo->type = 30;
    animal->vo->state = 1;
    animal->vo->fightState = 1;  // the player's own side
    animal->vo->fightRole = std::make_shared<FightRoleBaseVO>();
    animal->vo->fightRole->baseRoleVO->guildId = 60;
    animal->vo->tableVO = std::make_shared<LeagueAnimalTableVO>();
    crash(animal);
    EXPECT_EQ(fights(FightPack::FIGHT_START_PV_GOD), 0u);
    // Only the side changes, from the player's 1 to 2. The guild was already 60 in the refused
    // touch, so a foreign guild alone does not start this fight.
    animal->vo->fightState = 2;
    crash(animal);
    EXPECT_EQ(fights(FightPack::FIGHT_START_PV_GOD), 1u);
    // Without a table row at its level the guardian names no fight.
    animal->vo->tableVO = nullptr;
    crash(animal);
    EXPECT_EQ(fights(FightPack::FIGHT_START_PV_GOD), 1u);
}

TEST_F(MainRoleWarTest, ALostFightSendsThePlayerHomeWithItsMessage) {
    struct Case {
        std::string event;
        rt::Value payload;
        bool home;
        int message;
    };
    const Case cases[] = {
        {std::string(FightData::FIGHT_OVER), 2, true, 394},
        {std::string(FightData::FIGHT_OVER), 1, false, 0},
        {FightPack::eventOf(FightPack::REAL_LOAD_TIME_OUT), rt::Value::array({0, 0, 3}), true, 389},
        {FightPack::eventOf(FightPack::REAL_LOAD_TIME_OUT), rt::Value::array({5, 0, 2}), true, 390},
        {std::string(MainRole::LEAGUE_FIGHT_OFFLINE), rt::Value::array({1}), false, 0},
    };
    for (const Case& c : cases) {
        NormalWarn::reset();
        // Each round needs a new start, because the end of the round before stopped the listening.
        EventManager::dispatchEvent(FightData::LEAGUE_FIGHT_START, true);
        EventManager::dispatchEvent(c.event, c.payload);
        // The dialog stands for the trip home here; the role's position is not checked. A message
        // of 0 means there is no text to compare.
        EXPECT_EQ(NormalWarn::isShowing(), c.home) << c.event;
        if (c.message) {
            EXPECT_EQ(NormalWarn::text(), LanguageConfig::getMsg(c.message)) << c.event;
        }
        // The fight's end stops the listening: a second end changes nothing.
        NormalWarn::reset();
        EventManager::dispatchEvent(FightData::FIGHT_OVER, 2);
        EXPECT_FALSE(NormalWarn::isShowing());
        // Puts the next round back on the war map at the same point, whatever this one did to the
        // map state.
        MapData::changeState(MapData::GANG_FIGHT);
        MapData::update(3000, 1000);
    }
}

}  // namespace

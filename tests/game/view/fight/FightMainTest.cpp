#include "game/view/fight/FightMain.h"

#include <string>
#include <vector>

#include "devserver/Scenario.h"
#include "engine/event/EventManager.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/data/fight/FightData.h"
#include "game/data/fight/FightForms.h"
#include "game/data/player/ModelLink.h"
#include "game/data/table/BuffTable.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/FightPack.h"
#include "game/view/ViewManager.h"
#include "game/view/fight/FightConfig.h"
#include "game/view/fight/FightLoad.h"
#include "game/view/fight/scene/FlyImg.h"
#include "game/view/fight/scene/FlyMarks.h"
#include "game/view/fight/scene/drop/DropList.h"
#include "runtime/display/Event.h"

namespace {

using namespace fightforms;

// The controller over the real model and link: the server's starts and
// reports are handed to the model as the codec announces them, requests
// are read off the scripted server's log, time is virtual.
class FightMainTest : public modeltest::ModelLinkTest {
protected:
    void SetUp() override {
        ModelLinkTest::SetUp();
        FightData::init();
        FightMain::reset();
        FightLoad::reset();
        FightMain::fight2D = std::make_shared<Fight2D>();
        FightMain::fight3D = std::make_shared<Fight3D>();
        FightMain::init();
        for (std::string_view event : {FightMain::FIGHT_LOAD_OVER, FightMain::FIGHT_ROUND_OVER}) {
            EventManager::addEventListener(
                event,
                rt::listener([this, e = std::string(event)](const rt::Value&) { heard.push_back(e); }));
        }
        EventManager::addEventListener(FightMain::FIGHT_OVER, rt::listener([this](const rt::Value& result) {
                                           heard.push_back("over " + result.toString());
                                       }));
    }
    void TearDown() override {
        QvTween::reset();
        FightMain::reset();
        FightLoad::reset();
        FightMain::fight2D.reset();
        FightMain::fight3D.reset();
        FightData::reset();
        BuffTable::data.clear();
        ViewManager::reset();
        ModelLinkTest::TearDown();
    }
    void startFight(rt::Value teamA, rt::Value teamB, int fightId = 101) {
        EventManager::dispatchEvent(FightPack::eventOf(FightPack::FIGHT_START),
                                    start(0, 1, fightId, teamA, teamB));
    }
    // In auto mode, switched on once the fight is set up, the panel throws at
    // each round's end, as the rounds below expect.
    void twoOnTwo() {
        startFight(rt::Value::array({role("a", 1), role("a", 2)}),
                   rt::Value::array({role("b", 1), role("b", 2)}));
        settle();
        FightMain::fight2D->isAuto = true;
    }
    void sendReport(const std::string& text) {
        EventManager::dispatchEvent(FightPack::eventOf(FightPack::REPORT), json(text));
    }
    // Every placed figure's normal attack lands its whole damage in one hit
    // on its first frame, as the demo world's figures do.
    static void oneHitAttacks() {
        auto xml = std::make_shared<StyleXml>();
        auto point = std::make_shared<AtkPointXml>();
        point->dmg = 1;
        xml->atkPointObj[0][StyleXml::FIRST_TARGET] = point;
        for (const auto* team : {&FightMain::roleVecterA, &FightMain::roleVecterB}) {
            for (const auto& role : *team) {
                if (role && role->fightRoleBaseVo)
                    FightLoad::styleObj[role->fightRoleBaseVo->styleId()]
                                       [std::string(FightLoad::NORMAL_ATK)] = xml;
            }
        }
    }
    // Turns the loop past the face's 500 ms and plays the chains: there is no
    // stage here, so the display frames are the hub's own. Runs, dodges and
    // hit pauses take their frames, and a figure without its sets moves on
    // without them.
    void settle() {
        loop.runUntil([] { return false; }, 20);
        for (int frame = 0; frame < 200; ++frame) {
            loop.advance(33);
            EventManager::dispatchEvent(rt::Event::ENTER_FRAME, true);
            loop.runUntil([] { return false; }, 2);
        }
    }
    // The fight requests; the loading screen's busy flag goes out as well.
    std::vector<std::string> requests() {
        std::vector<std::string> out;
        requestCount();
        for (const auto& frame : log().frames) {
            if (frame.id == PackConfig::FIGHT) out.push_back(std::to_string(frame.type) + " " + frame.text());
        }
        return out;
    }

    std::vector<std::string> heard;
};

TEST_F(FightMainTest, LoadOverComesAfterEveryStartListenerAndPlacesTheRoles) {
    // A feature's own listener, added after the controller's, marks the
    // fight as the world boss does.
    EventManager::addEventListener(FightData::FIGHT_START, rt::listener([](const rt::Value&) {
                                       FightData::fightInfo->type = FightData::BOSS;
                                   }));
    int typeAtLoadOver = 0;
    EventManager::addEventListener(FightMain::FIGHT_LOAD_OVER, rt::listener([&](const rt::Value&) {
                                       typeAtLoadOver = FightData::fightInfo->type;
                                   }));
    startFight(rt::Value::array({role("a", 3)}), rt::Value::array({role("b", 9)}));
    EXPECT_TRUE(FightMain::isFightIng);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(ViewManager::list().front(), LayerEntry(ViewManager::FIGHT_LAYER));
    EXPECT_FALSE(FightMain::fight3D->visible);
    settle();
    EXPECT_EQ(heard, std::vector<std::string>{"fight_main_fight_load_over"});
    EXPECT_EQ(typeAtLoadOver, FightData::BOSS);
    EXPECT_TRUE(FightMain::fight3D->visible && FightMain::fight3D->shown());
    EXPECT_EQ(FightMain::getRole("a", 3)->actionKey, "a3");
    EXPECT_EQ(FightMain::getRole("b", 9)->fightRoleBaseVo, FightData::fightInfo->teamB[9]);
    EXPECT_TRUE(FightMain::getRole("a", 1)->isClear);
}

TEST_F(FightMainTest, RoundsPlayInReportOrderToTheResult) {
    twoOnTwo();
    sendReport(report(1, 0, {"a1>b1", "b2>a2"}));
    EXPECT_EQ(requests().size(), 0u);
    settle();
    // Both attacks played, the round ended and the next throw went out.
    EXPECT_EQ(FightMain::atkCountPerRound, 2u);
    EXPECT_TRUE(ActionList::actionRoleList.empty());
    EXPECT_EQ(requests(), std::vector<std::string>{"10 0"});
    sendReport(report(2, 0, {}));
    settle();
    sendReport(report(3, 0, {}));
    settle();
    FightMain::harmValue = 1000;
    sendReport(report(4, 2, {"b1>a1"}));
    settle();
    EXPECT_EQ(heard.back(), "over 2");
    EXPECT_EQ(FightMain::harmArray, (std::array<int, 2>{1000, 250}));
    EXPECT_FALSE(FightMain::isFightIng);
    EXPECT_EQ(requests().back(), "3 ");
    // A late finish does not end the fight a second time.
    EventManager::dispatchEvent(FightMain::ATK, true);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "over 2"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "fight_main_fight_round_over"), 3);
}

TEST_F(FightMainTest, AnAttackWaitsForItsBusyRolesAndTheRoundForTheRegistry) {
    twoOnTwo();
    FightRole* b1 = FightMain::getRole("b", 1);
    ActionList::actionRoleList["b1"] = b1;
    sendReport(report(1, 0, {"a1>b1", "a2>b2"}));
    settle();
    // The first attack's target is busy, so nothing starts, in order.
    EXPECT_EQ(FightMain::atkCountPerRound, 0u);
    EXPECT_EQ(requests().size(), 0u);
    ActionList::actionRoleList.erase("b1");
    EventManager::dispatchEvent(FightMain::ATK, true);
    settle();
    EXPECT_EQ(FightMain::atkCountPerRound, 2u);
    EXPECT_EQ(requests(), std::vector<std::string>{"10 0"});
}

TEST_F(FightMainTest, IsEnableAtkRegistersTheAttackerAndItsTargets) {
    twoOnTwo();
    FightRole* a1 = FightMain::getRole("a", 1);
    FightRole* b1 = FightMain::getRole("b", 1);
    FightRole* b2 = FightMain::getRole("b", 2);
    // b2 blocks the registry's release, so the first attack stays on record.
    ActionList::actionRoleList["b2"] = b2;
    sendReport(report(1, 0, {"a1>b1", "a2>b2"}));
    settle();
    EXPECT_EQ(FightMain::atkCountPerRound, 1u);
    // Its chain ended at once: both of its roles left the registry.
    EXPECT_FALSE(ActionList::actionRoleList.contains("a1"));
    EXPECT_FALSE(ActionList::actionRoleList.contains("b1"));
    EXPECT_FALSE(a1->busyInfo.isAtk);
    EXPECT_EQ(b1->busyInfo.atk, nullptr);
}

TEST_F(FightMainTest, ClosingMidRoundOrANewStartLeavesNothingBehind) {
    twoOnTwo();
    ActionList::actionRoleList["b1"] = FightMain::getRole("b", 1);
    sendReport(report(1, 0, {"a1>b1"}));
    // A new fight over the open one closes it first.
    startFight(rt::Value::array({role("a", 1)}), rt::Value::array({role("b", 1)}), 102);
    EXPECT_TRUE(ActionList::actionRoleList.empty());
    settle();
    sendReport(report(1, 0, {"a1>b1"}));
    settle();
    EXPECT_EQ(FightMain::atkCountPerRound, 1u);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "fight_main_fight_load_over"), 2);

    // Closed before its load-over: the load-over never comes.
    startFight(rt::Value::array({role("a", 1)}), rt::Value::array(), 103);
    ViewManager::close(ViewManager::FIGHT_LAYER);
    settle();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "fight_main_fight_load_over"), 2);
    EXPECT_FALSE(FightMain::isFightIng);
    EXPECT_TRUE(FightMain::getRole("a", 1)->isClear);
    // No listener of the closed fight is left.
    sendReport(report(2, 0, {"a1>b1"}));
    settle();
    EXPECT_EQ(FightMain::atkCountPerRound, 1u);
}

// A hit's number or word lies above every screen: one still popping when
// the fight closes goes with it, at once.
TEST_F(FightMainTest, TheHitsStillFlyingWhenTheFightClosesLeaveWithIt) {
    flymarks::loadSkins();
    twoOnTwo();
    FlyImg::flyDodge(300, 200);
    FlyImg::flyCritDelHp(120, 300, 200);
    FlyImg::flyDelHp(7, 300, 200);
    for (int frame = 0; frame < 12; ++frame) {
        loop.advance(33);
        EventManager::dispatchEvent(rt::Event::ENTER_FRAME, true);
    }
    ASSERT_EQ(flymarks::onScreen(), (std::vector<std::string>{"dodge", "crit 120", "hp 7"}))
        << "held, and the critical number waits for its burst";

    ViewManager::close(ViewManager::FIGHT_LAYER);
    EXPECT_TRUE(flymarks::onScreen().empty());
    for (int i = 0; i < ViewManager::ALL_LAYER->numChildren(); ++i)
        EXPECT_NE(ViewManager::ALL_LAYER->getChildAt(i)->name(), "critBurst");
    settle();
    EXPECT_TRUE(flymarks::onScreen().empty()) << "nothing comes back at its animation's end";
}

TEST_F(FightMainTest, ForcedAndSilentEnds) {
    FightMain::forceOver(0);
    EXPECT_EQ(requestCount(), 0u);
    twoOnTwo();
    FightMain::forceOver(0);
    FightMain::forceOver(0);
    EXPECT_EQ(heard.back(), "over 0");
    EXPECT_EQ(requests(), std::vector<std::string>{"3 "});
    heard.clear();
    FightMain::autoOver(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(requests().size(), 2u);
}

TEST_F(FightMainTest, TheAverageHarmIsTruncated) {
    twoOnTwo();
    for (int round = 1; round <= 2; ++round) {
        sendReport(report(round, 0, {}));
        settle();
    }
    FightMain::harmValue = 1000;
    sendReport(report(3, 1, {}));
    settle();
    EXPECT_EQ(FightMain::harmArray, (std::array<int, 2>{1000, 333}));
}

// The demo world's fight: the start answers 1014/2, one throw brings the
// round that ends it, and the end goes back to the server.
TEST_F(FightMainTest, TheDemoWorldsFightPlaysFromStartToResult) {
    auto scenario = devserver::Scenario::load(TOVAN_SOURCE_DIR "/tools/devserver/demo/demo.json");
    ASSERT_TRUE(scenario) << scenario.error();
    server.setScenario(std::move(scenario.value()));
    FightData::startPveFight(101);
    ASSERT_TRUE(loop.runUntil([] { return FightData::fightInfo != nullptr; }));
    settle();
    EXPECT_EQ(heard, std::vector<std::string>{"fight_main_fight_load_over"});
    EXPECT_EQ(FightData::fightInfo->bossBaseVO, FightData::fightInfo->teamB[5]);
    FightData::dice();
    ASSERT_TRUE(loop.runUntil([] { return FightData::fightInfo->report(1) != nullptr; }));
    settle();
    EXPECT_EQ(heard.back(), "over 1");
    EXPECT_EQ(FightMain::atkCountPerRound, 4u);
    EXPECT_EQ(FightData::fightInfo->report(1)->dropObj.size(), 2u);
    EXPECT_EQ(requests().back(), "3 ");
}

// Every kind of hit, buffs of each record type, a stunned and a confused
// attacker, MP gains and drops, played on virtual time: the hits land in
// report order, no role is ever busy with two attacks, and the bars end where
// the reports say.
TEST_F(FightMainTest, AFightWithEveryKindOfHitPlaysInReportOrder) {
    auto stun = std::make_shared<BuffTableVO>();
    stun->attr = FightConfig::GIDDY;
    stun->effect = 4401;
    BuffTable::data[4401] = stun;
    BuffTable::data[1001] = std::make_shared<BuffTableVO>();
    flymarks::loadSkins();
    twoOnTwo();
    oneHitAttacks();
    flymarks::Recorder flown;
    // Every frame: each busy role is an attacker or names a busy attacker.
    bool consistent = true;
    auto check = rt::listener([&](const rt::Value&) {
        flown.sample();
        for (const auto& [key, role] : ActionList::actionRoleList) {
            const FightRole* atk = role->busyInfo.atk;
            if (!role->busyInfo.isAtk && atk && !ActionList::actionRoleList.contains(atk->actionKey)) {
                consistent = false;
            }
        }
    });
    EventManager::addEventListener(rt::Event::ENTER_FRAME, check);
    auto hit = [](const char* att, const char* def, const char* parry, int isHit, int dmg, int crit,
                  int block, const char* buffs = "[]", const char* ago = "[]", const char* after = "[]",
                  const char* giddy = "[0,0]") {
        return std::string("[[\"") + att[0] + "\"," + att[1] + "]," + ago + "," + giddy +
               ",[[0,0],[[[],[1,1],[[[\"" + def[0] + "\"," + def[1] + "]," + parry + ",[" +
               std::to_string(isHit) + "," + std::to_string(dmg) + "," + std::to_string(crit) + "," +
               std::to_string(block) + "]," + buffs + "]],[]]]]," + after + "]";
    };
    auto round = [](int n, int result, const std::vector<std::string>& attacks, const char* gains,
                    const char* drops = "null") {
        std::string text = "[[" + std::to_string(n) + ",1,1," + std::to_string(result) + ",false,false],[[";
        for (size_t i = 0; i < attacks.size(); ++i) text += (i ? "," : "") + attacks[i];
        return text + "]," + gains + "]," + drops + "]";
    };
    sendReport(round(1, 0,
                     {hit("a1", "b1", "0", 1, 150, 1, 0, R"([[0,"b",1,4401,0,1,1]])"),
                      hit("b1", "a1", "0", 0, 0, 0, 0), hit("a2", "b2", "[1,5]", 1, 30, 0, 1),
                      hit("b2", "a2", "0", 1, 20, 0, 1, R"([[0,"a",2,260911,0,1,1]])")},
                     R"([["a",1,10]])"));
    settle();
    EXPECT_EQ(requests().back(), "10 0");
    // Round 2: a1 triggers its buff first; b1 is stunned and does not act;
    // a2, confused, strikes its teammate; b2's after-buffs update and remove.
    const std::string stunned = R"([["b",1],[],[1,0],0,[]])";
    sendReport(round(
        2, 0,
        {hit("a1", "b1", "0", 1, 100, 0, 0, "[]", R"([[1,"a",1,1001,0,1,1]])"), stunned,
         hit("a2", "a1", "0", 1, 40, 0, 0),
         hit("b2", "a2", "0", 1, 10, 0, 0, "[]", "[]", R"([[2,"b",2,1001,0,1,1],[3,"b",2,1001,0,0,0]])")},
        "[]"));
    settle();
    sendReport(round(3, 1, {hit("a1", "b1", "0", 1, 50, 0, 0)}, "[]", R"([[1,[[3,1,2]]]])"));
    settle();
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, check);

    flown.sample();
    EXPECT_EQ(flown.marks, (std::vector<std::string>{"crit 150", "dodge", "parry 30", "block 20", "hp 100",
                                                     "hp 40", "hp 10", "hp 50"}));
    EXPECT_TRUE(consistent);
    EXPECT_TRUE(ActionList::actionRoleList.empty());
    EXPECT_EQ(heard.back(), "over 1");
    EXPECT_EQ(FightMain::harmValue, 150 + 30 + 100 + 50);
    FightInfo& info = *FightData::fightInfo;
    EXPECT_EQ(info.teamB[1]->hp, 500 - 150 - 100 - 50);
    EXPECT_EQ(info.teamA[1]->hp, 500 - 40);
    EXPECT_EQ(info.teamA[2]->hp, 500 - 20 - 10);
    EXPECT_EQ(info.teamA[1]->mp, 20 + 10);
    EXPECT_TRUE(FightMain::getRole("a", 2)->buffList.isCrazy());
    EXPECT_EQ(info.report(3)->dropObj.size(), 1u);
}

// The every-hit fight as the scripted server plays it (fight 102 of
// tools/devserver/demo/fight_every_hit.json): one round with a critical hit
// that stuns, the stunned role's lost turn, a parry, a block that confuses,
// the confused role striking its teammate, a dodge after a triggered buff,
// an update and a removal, the killing blow and the fallen bandit's drops.
TEST_F(FightMainTest, TheEveryHitFightPlaysFromTheScriptedServer) {
    auto scenario = devserver::Scenario::load(TOVAN_SOURCE_DIR "/tools/devserver/demo/fight_every_hit.json");
    ASSERT_TRUE(scenario) << scenario.error();
    server.setScenario(std::move(scenario.value()));
    auto stun = std::make_shared<BuffTableVO>();
    stun->attr = FightConfig::GIDDY;
    stun->effect = 4401;
    BuffTable::data[4401] = stun;
    BuffTable::data[1001] = std::make_shared<BuffTableVO>();
    flymarks::loadSkins();
    FightData::startPveFight(102);
    ASSERT_TRUE(loop.runUntil([] { return FightData::fightInfo != nullptr; }));
    settle();
    oneHitAttacks();
    flymarks::Recorder flown;
    auto sample = rt::listener([&](const rt::Value&) { flown.sample(); });
    EventManager::addEventListener(rt::Event::ENTER_FRAME, sample);
    FightData::dice();
    ASSERT_TRUE(loop.runUntil([] { return FightData::fightInfo->report(1) != nullptr; }));
    settle();
    settle();
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, sample);

    EXPECT_EQ(heard.back(), "over 1");
    EXPECT_EQ(flown.marks, (std::vector<std::string>{"crit 150", "parry 30", "block 20", "hp 40", "dodge",
                                                     "hp 10", "hp 350"}));
    FightInfo& info = *FightData::fightInfo;
    EXPECT_EQ(info.teamB[1]->hp, 0);
    EXPECT_EQ(info.teamA[1]->hp, 500 - 40 - 10);
    EXPECT_TRUE(FightMain::getRole("a", 2)->buffList.isCrazy());
    EXPECT_TRUE(ActionList::actionRoleList.empty());
    // The fallen bandit lets its two prizes fall on the overlay.
    const auto& drops = FightMain::getRole("b", 1)->dropList;
    ASSERT_TRUE(drops);
    EXPECT_EQ(drops->drops.size(), 2u);
}

// A stored replay plays on the arena background, a round at each throw, to
// its result.
TEST_F(FightMainTest, AReplayPlaysItsRoundsToTheResult) {
    rt::Value replay = rt::Value::array(
        {start(0, 0, 101, rt::Value::array({role("a", 1)}), rt::Value::array({role("b", 1)})),
         json(report(1, 0, {"a1>b1", "b1>a1"})), json(report(2, 1, {"a1>b1"}))});
    int bgAtLoad = -1;
    EventManager::addEventListener(FightMain::FIGHT_LOAD_OVER, rt::listener([&](const rt::Value&) {
                                       bgAtLoad = Fight3D::getBg(FightData::fightInfo->fightBg);
                                   }));
    FightData::setAutoFight(replay);
    settle();
    oneHitAttacks();
    // The dice button steps a replay: each throw plays the next stored round.
    for (int i = 0; i < 4 && heard.back().rfind("over", 0) != 0; ++i) {
        FightData::dice();
        settle();
    }
    EXPECT_EQ(bgAtLoad, Fight3D::ARENA_BG);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "fight_main_fight_round_over"), 1);
    EXPECT_EQ(heard.back(), "over 1");
    EXPECT_EQ(FightData::fightInfo->teamB[1]->hp, 500 - 200);
    EXPECT_TRUE(ActionList::actionRoleList.empty());
}

}  // namespace

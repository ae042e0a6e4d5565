/*
 * Checks how fight reports become chains of actions and how finished chains release their roles.
 * The parse calls only queue actions, so the first tests turn the queue into short texts with
 * chain() and compare those without running a frame. The last two tests call start() and step
 * frames, watching the static registry of busy roles and a count of ATK events. Roles, style files
 * and the style table are shared state that SetUp rebuilds for each test. Within a test, changes
 * to a role such as its HP, facing or buffs carry over to the next parse.
 */
#include "game/view/fight/scene/ActionList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/table/skill/StyleTable.h"
#include "game/view/fight/FightConfig.h"
#include "game/view/fight/FightMain.h"
#include "game/view/fight/buff/Buff.h"
#include "game/view/fight/scene/Effect.h"
#include "game/view/fight/scene/FightRole.h"
#include "game/view/fight/scene/FightStage.h"
#include "game/view/fight/scene/action/DieAction.h"
#include "game/view/fight/scene/action/DodgeAction.h"
#include "game/view/fight/scene/action/FallDownlAction.h"
#include "game/view/fight/scene/action/FlyAction.h"
#include "game/view/fight/scene/action/FlySufHitAction.h"
#include "game/view/fight/scene/action/NorAtkAction.h"
#include "game/view/fight/scene/action/ParryAction.h"
#include "game/view/fight/scene/action/RunAction.h"
#include "game/view/fight/scene/action/SkillAtkAction.h"
#include "game/view/fight/scene/action/StandAction.h"
#include "game/view/fight/scene/action/SufHitAction.h"
#include "game/view/fight/scene/action/WillOccurAction.h"
#include "support/world/ViewWorld.h"

namespace {

using namespace fightstage;

// Roles are placed with this figure and style files are registered under it; the two must agree,
// or an attack finds no file and falls back to an empty record.
constexpr int FIGURE = 7;

// A chain as short names, runs with their offset and turns: "run(50)",
// "run(0,turn,end)", "run(60,end,target-end)".
std::string describe(const IAction& action) {
    // The first cast that fits names the action, so a type derived from another one tested here
    // would have to come before it. The turn flags are written in a fixed order, which the
    // expected texts have to follow.
    if (auto* run = dynamic_cast<const RunAction*>(&action)) {
        std::string text = "run(" + std::to_string(run->offsetX);
        if (run->isTurn) text += ",turn";
        if (run->isEndTurn) text += ",end";
        if (run->isTargetTurn) text += ",target";
        if (run->isTargetEndTurn) text += ",target-end";
        return text + ")";
    }
    if (auto* skill = dynamic_cast<const SkillAtkAction*>(&action)) {
        // The exclamation mark shows which style the chain takes for its last, so "skill3!" checks
        // the index and the flag together.
        return "skill" + std::to_string(skill->styleIndex) + (skill->isLastStyle ? "!" : "");
    }
    if (auto* fall = dynamic_cast<const FallDownlAction*>(&action))
        return "fall(" + std::to_string(fall->dieMoveX) + ")";
    if (dynamic_cast<const NorAtkAction*>(&action)) return "attack";
    if (dynamic_cast<const StandAction*>(&action)) return "stand";
    if (dynamic_cast<const SufHitAction*>(&action)) return "hit";
    if (dynamic_cast<const ParryAction*>(&action)) return "parry";
    if (dynamic_cast<const DodgeAction*>(&action)) return "dodge";
    if (dynamic_cast<const DieAction*>(&action)) return "die";
    if (dynamic_cast<const FlySufHitAction*>(&action)) return "air-hit";
    if (dynamic_cast<const FlyAction*>(&action)) return "fly";
    if (dynamic_cast<const WillOccurAction*>(&action)) return "get-up";
    // An action without a name here shows up as a mismatch in the compared chain instead of being
    // skipped.
    return "?";
}

// Reads the queue in the order it will run, without starting or changing it.
std::vector<std::string> chain(const ActionList& actions) {
    std::vector<std::string> out;
    for (const auto& action : actions.list) out.push_back(describe(*action));
    return out;
}

class ActionListTest : public ViewWorldTest {
protected:
    // Fills the nine seats of both teams with roles of 500 HP, so a test can pick attackers and
    // targets freely. Style files and rows are cleared first, because some tests depend on a file
    // not being there.
    void SetUp() override {
        ViewWorldTest::SetUp();
        FightLoad::styleObj.clear();
        StyleTable::data.clear();
        for (int seat = 1; seat <= 9; ++seat) {
            place(record("a", seat, 500, FIGURE));
            place(record("b", seat, 500, FIGURE));
        }
        EventManager::addEventListener(FightMain::ATK, onAtk);
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to be gone before the fixture is.
        EventManager::removeEventListener(FightMain::ATK, onAtk);
        FightLoad::styleObj.clear();
        StyleTable::data.clear();
        ViewWorldTest::TearDown();
    }
    static FightRole& role(const std::string& team, int seat) { return *FightMain::getRole(team, seat); }
    // Sets just the buff id in the report, which is enough to mark the role as confused. Nothing
    // takes the buff off again, so the role stays confused for the rest of the test.
    static void confuse(FightRole& who) {
        auto buff = std::make_shared<Buff>(who);
        buff->buffReportVO = std::make_shared<BuffReportVO>();
        buff->buffReportVO->buffTableId = FightConfig::SELF_TEAM_BUFF_ID[0];
        who.buffList.buffList.push_back(buff);
    }
    // The cartoon number is the name of the style file: a row for style 11 with cartoon 101 leads
    // to the file "101". The row is entered at level 1, the level the reports in this file ask
    // for.
    static void styleRow(int styleId, int cartoon) {
        auto row = std::make_shared<StyleTableVO>();
        row->id = styleId;
        row->lv = 1;
        row->cartoon = cartoon;
        StyleTable::data[styleId][1] = row;
    }

    // Counts the ATK events sent since the test began.
    int atks = 0;
    rt::Callback onAtk = rt::listener([this](const rt::Value&) { ++atks; });
};

TEST_F(ActionListTest, NormalAttacks) {
    FightRole& a1 = role("a", 1);
    // No style file arrived: an empty record, which runs to the target.
    a1.actionList.parseAtkReport(*attacker("a", 1, {style({sufferer("b", 2)})}));
    EXPECT_EQ(chain(a1.actionList),
              (std::vector<std::string>{"run(0)", "attack", "run(0,turn,end)", "stand"}));

    // The file's offset applies to the run out alone; the run home goes back to 0 and turns at
    // both ends.
    styleFile(FIGURE, "normalAtk", ActionList::RUN, 50);
    a1.actionList.parseAtkReport(*attacker("a", 1, {style({sufferer("b", 2)})}));
    EXPECT_EQ(chain(a1.actionList),
              (std::vector<std::string>{"run(50)", "attack", "run(0,turn,end)", "stand"}));

    // An attack on the spot needs no run in either direction, so the chain loses both.
    styleFile(FIGURE, "normalAtk", ActionList::ON_SITE);
    a1.actionList.parseAtkReport(*attacker("a", 1, {style({sufferer("b", 2)})}));
    EXPECT_EQ(chain(a1.actionList), (std::vector<std::string>{"attack", "stand"}));

    // A teammate while not confused, and its own seat while confused: nothing.
    a1.actionList.parseAtkReport(*attacker("a", 1, {style({sufferer("a", 2)})}));
    // The chain from the call before is gone as well: a report that is turned down still clears
    // the old queue.
    EXPECT_TRUE(a1.actionList.empty());
    // From here on teammates are valid targets, so the refusal that follows is due to the role
    // aiming at its own seat.
    confuse(a1);
    a1.actionList.parseAtkReport(*attacker("a", 1, {style({sufferer("a", 1)})}));
    EXPECT_TRUE(a1.actionList.empty());
    // A report without styles or sufferers queues nothing either.
    a1.actionList.parseAtkReport(*attacker("a", 1, {}));
    EXPECT_TRUE(a1.actionList.empty());
    a1.actionList.parseAtkReport(*attacker("a", 1, {style({})}));
    EXPECT_TRUE(a1.actionList.empty());
}

TEST_F(ActionListTest, ConfusedRunsTurnByRow) {
    styleFile(FIGURE, "normalAtk", ActionList::RUN);
    struct Case {
        int attacker;
        int target;
        std::vector<std::string> chain;
    };
    // Direction and turns depend on the pair of seats. Seat 1 on 2 runs to 60 and turns on the way
    // out and back. Seat 3 on 1 comes in at -60 and has the target turn as well, once at the end
    // of the run out and once on the way back. Seat 4 on 7 turns only at the end of its runs.
    const Case cases[] = {
        {1, 2, {"run(60,turn)", "attack", "run(0,turn)", "stand"}},
        {3, 1, {"run(-60,target-end)", "attack", "run(0,turn,end,target)", "stand"}},
        {4, 7, {"run(60,end)", "attack", "run(0,end)", "stand"}},
    };
    for (const Case& c : cases) {
        FightRole& attacker = role("a", c.attacker);
        confuse(attacker);
        // The namespace is spelled out because the local role named attacker hides the function.
        attacker.actionList.parseAtkReport(
            *fightstage::attacker("a", c.attacker, {style({sufferer("a", c.target)})}));
        EXPECT_EQ(chain(attacker.actionList), c.chain) << c.attacker << " on " << c.target;
    }
    styleFile(FIGURE, "normalAtk", ActionList::ON_SITE);
    // Seat 1 is still confused from the first case above, which is what makes a teammate a valid
    // target here.
    role("a", 1).actionList.parseAtkReport(*attacker("a", 1, {style({sufferer("a", 2)})}));
    EXPECT_EQ(chain(role("a", 1).actionList), (std::vector<std::string>{"attack", "stand"}));
}

TEST_F(ActionListTest, SkillAttackRunsByTheFirstAndLastStyleFiles) {
    styleRow(11, 101);
    styleRow(12, 102);
    styleRow(13, 103);
    // The first file runs and the last does not, so the chain runs out but has no run home. The
    // middle file runs too, yet adds nothing: only the two ends decide.
    styleFile(FIGURE, "101", ActionList::RUN, 40);
    styleFile(FIGURE, "102", ActionList::RUN);
    styleFile(FIGURE, "103", ActionList::ON_SITE);
    FightRole& b4 = role("b", 4);
    auto report = attacker("b", 4,
                           {style({sufferer("a", 1)}, 11, 1), style({sufferer("a", 2)}, 12, 1),
                            style({sufferer("a", 3)}, 13, 1)},
                           900);
    b4.actionList.parseAtkReport(*report);
    EXPECT_EQ(chain(b4.actionList),
              (std::vector<std::string>{"run(40)", "skill1", "skill2", "skill3!", "stand"}));
    // The last style's file runs back; the first's plays where it stands.
    std::swap(report->styleList.front(), report->styleList.back());
    b4.actionList.parseAtkReport(*report);
    // The skill numbers count positions in the report and not style ids, so they read 1 to 3 even
    // with the styles swapped.
    EXPECT_EQ(chain(b4.actionList),
              (std::vector<std::string>{"skill1", "skill2", "skill3!", "run(0,turn,end)", "stand"}));
}

TEST_F(ActionListTest, TargetChains) {
    // Here isDie marks the last hit, not a death; the role dies when that hit also leaves it
    // without HP.
    struct Case {
        const char* name;
        bool isHit;
        int hpLeft;
        bool isDie;
        int parry;
        bool block;
        int fly;
        bool inAir;
        std::vector<std::string> chain;
    };
    // Whoever was thrown into the air and lives gets up and then runs home in two passes before it
    // stands.
    const std::vector<std::string> getUpHome = {"get-up", "run(0)", "run(0)", "stand"};
    auto with = [](std::vector<std::string> head, const std::vector<std::string>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // The rows also show which condition wins. A block cancels a knock-up, a parry goes before a
    // block, and a role already in the air is hit even by a blow it would have dodged. Without HP
    // left the role falls only on the last hit; before that it just takes the hit.
    const Case cases[] = {
        {"dodge", false, 500, false, 0, false, 0, false, {"dodge", "stand"}},
        {"dodge at a knock-up", false, 500, false, 0, false, 1, false, {"dodge", "stand"}},
        {"killed", true, 0, true, 0, false, 0, false, {"fall(-33)", "die"}},
        {"killed in a knock-up", true, 0, true, 0, false, 1, false, {"fly", "die"}},
        {"no HP, not the last hit", true, 0, false, 0, false, 0, false, {"hit", "stand"}},
        {"parried and blocked", true, 400, true, 5, true, 0, false, {"parry", "stand"}},
        {"blocked knock-up", true, 400, true, 0, true, 1, false, {"hit", "stand"}},
        {"hit", true, 400, true, 0, false, 0, false, {"hit", "stand"}},
        {"knocked up", true, 400, true, 0, false, 1, false, with({"fly"}, getUpHome)},
        {"in the air, even dodging", false, 400, true, 0, false, 0, true, with({"air-hit"}, getUpHome)},
        {"killed in the air", true, 0, true, 0, false, 0, true, {"air-hit", "die"}},
    };
    for (const Case& c : cases) {
        // The same role serves for all cases, so its HP and its being in the air are set anew
        // before each parse.
        FightRole& b1 = role("b", 1);
        b1.fightRoleBaseVo->hp = c.hpLeft;
        b1.isFly = c.inAir;
        auto hit = sufferer("b", 1);
        hit->isHit = c.isHit;
        hit->styleId = c.parry;
        hit->isBlock = c.block;
        auto point = std::make_shared<AtkPointXml>();
        point->fly = c.fly;
        // Set for all cases but expected only in "fall(-33)": a role killed in a knock-up flies
        // instead and makes no use of it.
        point->dieMoveX = -33;
        b1.actionList.parseDefenseReport(hit, point, c.isDie);
        EXPECT_EQ(chain(b1.actionList), c.chain) << c.name;
        // A target's chain leaves this flag false, while the chain of a role unable to act sets
        // it.
        EXPECT_FALSE(b1.actionList.listType);
    }
}

TEST_F(ActionListTest, RunHomeTurnsARoleFacingAwayAtTheEndOfBothPasses) {
    FightRole& b2 = role("b", 2);
    auto point = std::make_shared<AtkPointXml>();
    point->fly = 1;
    // Facing the usual way, the role needs no turn at the end of either run.
    b2.actionList.parseDefenseReport(sufferer("b", 2), point, false);
    EXPECT_EQ(chain(b2.actionList), (std::vector<std::string>{"fly", "get-up", "run(0)", "run(0)", "stand"}));
    b2.turnRound();  // now faces its own team's side
    b2.actionList.parseDefenseReport(sufferer("b", 2), point, false);
    EXPECT_EQ(chain(b2.actionList),
              (std::vector<std::string>{"fly", "get-up", "run(0,end)", "run(0,end)", "stand"}));
}

TEST_F(ActionListTest, UnableToAct) {
    FightRole& a5 = role("a", 5);
    // A report without styles is enough, as the role does nothing but stand.
    a5.actionList.parseUnableReport(*attacker("a", 5, {}));
    EXPECT_EQ(chain(a5.actionList), (std::vector<std::string>{"stand"}));
    EXPECT_TRUE(a5.actionList.listType);
    a5.fightRoleBaseVo->hp = 0;
    a5.actionList.parseUnableReport(*attacker("a", 5, {}));
    // No hit point supplies a distance here, so the fall uses its own -70.
    EXPECT_EQ(chain(a5.actionList), (std::vector<std::string>{"fall(-70)", "die"}));
}

// The attacker leaves the registry when its chain and effects are done; a
// target leaves when its chain has ended and its attacker has let it go.
TEST_F(ActionListTest, TheBusyRegistryReleasesBothSidesWhicheverEndsLast) {
    auto& registry = ActionList::actionRoleList;
    FightRole& a1 = role("a", 1);
    FightRole& b1 = role("b", 1);
    FightRole& b2 = role("b", 2);
    // Links both sides by hand, as a fight would: the attacker holds its targets and each target
    // knows its attacker. A release has to undo both, whichever chain ends first.
    auto busy = [&] {
        registry = {{"a1", &a1}, {"b1", &b1}, {"b2", &b2}};
        a1.busyInfo.setAtkRole(&a1);
        a1.busyInfo.addTarget(&b1);
        a1.busyInfo.addTarget(&b2);
        b1.busyInfo.setAtkRole(&a1);
        b2.busyInfo.setAtkRole(&a1);
    };
    busy();
    // b1's short chain ends before the attacker: it stays while a1 holds it.
    b1.actionList.parseDefenseReport(sufferer("b", 1), nullptr, false);
    b1.actionList.start();
    frames(BaseAction::SHAKE_FRAME - 1);  // its hit pause, then the stand
    EXPECT_TRUE(b1.actionList.empty());
    EXPECT_TRUE(registry.contains("b1"));
    // The end of b1's chain sends its event at once, although the role itself stays registered.
    EXPECT_EQ(atks, 1);
    // a1 ends with an effect still playing: it waits for it.
    auto effect = std::make_shared<Effect>(a1, nullptr);
    // The effect is never played, so it cannot end by itself; clearing the set below stands for
    // its end.
    a1.effectDic.insert(effect);
    // The knock-up gives b2 the longest chain of the three, so it is still busy when the attacker
    // is done.
    b2.actionList.parseDefenseReport(
        sufferer("b", 2), std::make_shared<AtkPointXml>(AtkPointXml{.fly = 1, .byMoveY = 60}), false);
    b2.actionList.start();
    a1.actionList.parseUnableReport(*attacker("a", 1, {}));
    a1.actionList.start();
    frames(2);
    EXPECT_TRUE(registry.contains("a1"));
    a1.effectDic.clear();
    frames(1);
    // a1 and b1 left together; b2, still running home, leaves at its own end.
    EXPECT_EQ(registry, (std::map<std::string, FightRole*>{{"b2", &b2}}));
    // The attacker has let go of b2 already, so b2 stays registered for its own chain alone.
    EXPECT_EQ(b2.busyInfo.atk, nullptr);
    EXPECT_EQ(atks, 2);
    frames(40);
    EXPECT_TRUE(registry.empty());
    // One event for each of the three chains, no matter how long a role stayed registered
    // afterwards.
    EXPECT_EQ(atks, 3);
}

TEST_F(ActionListTest, ClearingStopsTheChainAndTheWaitForEffects) {
    FightRole& a1 = role("a", 1);
    a1.busyInfo.setAtkRole(&a1);
    ActionList::actionRoleList["a1"] = &a1;
    a1.effectDic.insert(std::make_shared<Effect>(a1, nullptr));
    a1.actionList.parseUnableReport(*attacker("a", 1, {}));
    a1.actionList.start();
    frames(2);
    // The chain has run out by now and is waiting for the effect. Clearing must end that wait too,
    // or the emptied effect set would release a1 on the next frame and send an event.
    a1.actionList.clear();
    a1.effectDic.clear();
    frames(5);
    EXPECT_EQ(atks, 0);
    // Clearing does not release the role; its registry entry stays until someone else removes it.
    EXPECT_TRUE(ActionList::actionRoleList.contains("a1"));

    // A chain replaced while its head waits for its frame never moves on.
    FightRole& b1 = role("b", 1);
    b1.actionList.parseDefenseReport(sufferer("b", 1), nullptr, false);
    b1.actionList.start();
    // Parsing again swaps the queue but does not start it. Had the old head's wait survived, its
    // end would take the first action off the new chain.
    b1.actionList.parseDefenseReport(sufferer("b", 1), nullptr, false);
    frames(1);
    EXPECT_EQ(chain(b1.actionList), (std::vector<std::string>{"hit", "stand"}));
    EXPECT_EQ(atks, 0);
}

}  // namespace

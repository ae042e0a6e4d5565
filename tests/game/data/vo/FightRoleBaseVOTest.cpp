/*
 * Checks how a fighting role is built from a nested array of seven parts: place, summary, points,
 * attributes and three skill lists. serverDataToVO checks the parts before it writes, so a bad
 * message returns null and leaves a role that was passed in as it was. A good refill works in
 * place: the summary and the skill records that stay in their seats remain the same objects, so
 * pointers held elsewhere see the new values.
 */
#include "game/data/vo/FightRoleBaseVO.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Only the id, name, level (position 5) and vip (position 12) matter to these tests; the zeros
// bring the array to its full 27 elements.
rt::Value summary(int uid, int vip) {
    rt::Value arr = rt::Value::array();
    for (int i = 0; i < 27; ++i) arr.push(0);
    arr.set(0, uid);
    arr.set(1, "Rival");
    arr.set(5, 30);
    arr.set(12, vip);
    return arr;
}

// The table id sits at position 1 and the level at position 2.
rt::Value skill(int id, int lv) {
    return rt::Value::array({0, id, lv, 1, 0, 0, 0, 0, 0, 0, 0});
}

// A fighting role in its seven-part form; skills holds the six dice entries.
rt::Value fightRole(rt::Value skills, int vip = 1) {
    // Built anew for each call, so a test can change one form without affecting the next. The
    // smallest accepted sizes are 6 for the place, 26 for the summary, 2 points, 13 attributes, 6
    // dice skills and 3 for each of the last two lists.
    return rt::Value::array({
        rt::Value::array({"b", 5, 2, 4, 3001, 1}),
        summary(-12, vip),
        rt::Value::array({800, 40}),
        rt::Value::array({1000, 11, 12, 13, 14, 120, 16, 17, 0.5, 0.25, 0.125, 0.75, 19}),
        skills,
        rt::Value::array({rt::Value::array({0, 31, 2}), nullptr, 0}),
        rt::Value::array({false, rt::Value::array({0, 41, 3}), nullptr}),
    });
}

// The three empty seats use the three spellings of empty that the reader accepts.
rt::Value sixSkills() {
    return rt::Value::array({skill(1, 1), skill(2, 2), skill(3, 3), nullptr, 0, false});
}

TEST(FightRoleBaseVOTest, ANewRoleStartsEmptyWithFullRageRoom) {
    FightRoleBaseVO role;
    EXPECT_EQ(role.maxMp, 100);
    EXPECT_EQ(role.hp, 0);
    EXPECT_EQ(role.team, "");
    // The summary object exists from the start, since lv() and the other summary getters read
    // through it.
    ASSERT_TRUE(role.baseRoleVO);
    EXPECT_EQ(role.lv(), 0);
    for (const auto& s : role.skillList) EXPECT_FALSE(s);
}

TEST(FightRoleBaseVOTest, ReadsEveryPartOfTheForm) {
    auto role = FightRoleBaseVO::serverDataToVO(fightRole(sixSkills()));
    ASSERT_TRUE(role);
    EXPECT_EQ(role->team, "b");
    EXPECT_EQ(role->seat, 5);
    EXPECT_EQ(role->type, 2);
    EXPECT_EQ(role->quality, 4);
    EXPECT_EQ(role->icon, 3001);
    EXPECT_EQ(role->bossBar, 1);
    EXPECT_EQ(role->uid(), -12);
    EXPECT_EQ(role->name(), "Rival");
    EXPECT_EQ(role->lv(), 30);
    EXPECT_EQ(role->hp, 800);
    EXPECT_EQ(role->mp, 40);

    // These attributes are whole numbers at positions 0 to 7 and 12; critDmg comes last, after the
    // four fractions at 8 to 11.
    const std::pair<int, int> whole[] = {
        {role->maxHp, 1000},   {role->normalAtt, 11}, {role->magicAtt, 12},
        {role->normalDef, 13}, {role->magicDef, 14},  {role->maxMp, 120},
        {role->rageAdd, 16},   {role->agile, 17},     {role->critDmg, 19},
    };
    for (auto [field, expected] : whole) EXPECT_EQ(field, expected);
    // The fractions are checked as doubles, because in the int pairs above each of them would be
    // cut to 0.
    EXPECT_DOUBLE_EQ(role->crit, 0.5);
    EXPECT_DOUBLE_EQ(role->block, 0.25);
    EXPECT_DOUBLE_EQ(role->blockDmg, 0.125);
    EXPECT_DOUBLE_EQ(role->hit, 0.75);
    // Not part of the form.
    EXPECT_EQ(role->dodge, 0);
    EXPECT_EQ(role->ridCrit, 0);
    EXPECT_EQ(role->isBattle, 0);

    // Entry k is the skill of die face k + 1; null, 0 and false are empty.
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(role->skillList[k]) << k;
        EXPECT_EQ(role->skillList[k]->tableId, k + 1);
        EXPECT_EQ(role->skillList[k]->lv, k + 1);
    }
    for (int k = 3; k < 6; ++k) EXPECT_FALSE(role->skillList[k]) << k;
    ASSERT_TRUE(role->byList[0]);
    EXPECT_EQ(role->byList[0]->tableId, 31);
    // Empty entries keep their seat and later ones do not move up: the inner skill at position 1
    // stays there although position 0 is empty.
    EXPECT_FALSE(role->byList[1]);
    EXPECT_FALSE(role->magicList[0]);
    ASSERT_TRUE(role->magicList[1]);
    EXPECT_EQ(role->magicList[1]->lv, 3);
}

TEST(FightRoleBaseVOTest, ARefillKeepsTheSummaryAndSkillObjects) {
    auto role = FightRoleBaseVO::serverDataToVO(fightRole(sixSkills(), 2));
    // Held before the refill, so that the comparisons below can tell an updated object from a
    // replaced one.
    const auto summaryObject = role->baseRoleVO;
    const auto firstSkill = role->skillList[0];
    const auto passive = role->byList[0];

    // Seat 0 keeps its skill at a new level, seat 2 is emptied and seat 3 is filled; the other
    // seats stay as they were.
    rt::Value next = sixSkills();
    next.set(0, skill(1, 9));
    next.set(2, nullptr);
    next.set(3, skill(7, 1));
    auto same = FightRoleBaseVO::serverDataToVO(fightRole(next, 5), role);
    EXPECT_EQ(same, role);
    EXPECT_EQ(role->baseRoleVO, summaryObject);
    // The summary was refilled in place, so it still knew vip 2 when 5 arrived. A new summary
    // object would show 0 here.
    EXPECT_EQ(role->baseRoleVO->oldVipLv, 2);
    EXPECT_EQ(role->vip(), 5);
    EXPECT_EQ(role->skillList[0], firstSkill);
    EXPECT_EQ(firstSkill->lv, 9);
    EXPECT_EQ(role->byList[0], passive);
    // A seat that empties loses its record; one that fills gets a new one.
    EXPECT_FALSE(role->skillList[2]);
    ASSERT_TRUE(role->skillList[3]);
    EXPECT_EQ(role->skillList[3]->tableId, 7);
}

TEST(FightRoleBaseVOTest, StyleIdIsTheSummarys) {
    FightRoleBaseVO role;
    role.setStyleId(14);
    // The setter writes into the summary and the getter reads from it, so the role has no second
    // copy that could differ.
    EXPECT_EQ(role.baseRoleVO->styleId, 14);
    EXPECT_EQ(role.styleId(), 14);
}

// A message that is not a fighting role is dropped whole: nothing of a role
// that is passed in changes.
TEST(FightRoleBaseVOTest, AShortOrMalformedFormFillsNothing) {
    using Mend = std::function<void(rt::Value&)>;
    // Each entry spoils one thing in a form that is otherwise valid, so a refusal points to that
    // one check. The size cases are one element short of the minimum; the last three put a value
    // that is neither an array nor empty into a skill seat.
    const std::pair<const char*, Mend> cases[] = {
        {"not an array",
         [](rt::Value& f) {
             f = rt::Value::object({{"0", 1}});
         }},
        {"null", [](rt::Value& f) { f = rt::Value::null(); }},
        {"six parts",
         [](rt::Value& f) {
             f = rt::Value::array({f[0], f[1], f[2], f[3], f[4], f[5]});
         }},
        {"place of five",
         [](rt::Value& f) {
             f.set(0, rt::Value::array({"a", 1, 2, 3, 4}));
         }},
        {"summary of 25",
         [](rt::Value& f) {
             rt::Value s = rt::Value::array();
             for (int i = 0; i < 25; ++i) s.push(0);
             f.set(1, s);
         }},
        {"summary not an array", [](rt::Value& f) { f.set(1, "Rival"); }},
        {"one point", [](rt::Value& f) { f.set(2, rt::Value::array({800})); }},
        {"twelve attributes",
         [](rt::Value& f) {
             f.set(3, rt::Value::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
         }},
        {"five dice skills",
         [](rt::Value& f) {
             f.set(4, rt::Value::array({0, 0, 0, 0, 0}));
         }},
        {"dice skills missing", [](rt::Value& f) { f.set(4, nullptr); }},
        {"two passive skills",
         [](rt::Value& f) {
             f.set(5, rt::Value::array({0, 0}));
         }},
        {"two inner skills",
         [](rt::Value& f) {
             f.set(6, rt::Value::array({0, 0}));
         }},
        {"skill as a number", [](rt::Value& f) { f[4].set(1, 71); }},
        {"skill as a text", [](rt::Value& f) { f[5].set(2, "skill"); }},
        {"skill as an object", [](rt::Value& f) { f[6].set(0, rt::Value::object()); }},
    };
    // The same role goes through the whole list of cases without being rebuilt, so a change made
    // by one case would also show in those after it.
    auto role = FightRoleBaseVO::serverDataToVO(fightRole(sixSkills(), 3));
    ASSERT_TRUE(role);
    for (const auto& [what, mend] : cases) {
        // The form differs from the role in each value checked below: team a against b, hp 1
        // against 800, vip 8 against 3, skill level 9 against 1, and an empty second seat. A
        // partial fill would therefore be seen.
        rt::Value form = fightRole(rt::Value::array({skill(9, 9), 0, 0, 0, 0, 0}), 8);
        form[0].set(0, "a");
        form[2].set(0, 1);
        // The damage is done last, since the lines above index into the form and could not do so
        // once it is null or an object.
        mend(form);
        EXPECT_FALSE(FightRoleBaseVO::serverDataToVO(form)) << what;
        EXPECT_FALSE(FightRoleBaseVO::serverDataToVO(form, role)) << what;
        EXPECT_EQ(role->team, "b") << what;
        EXPECT_EQ(role->hp, 800) << what;
        EXPECT_EQ(role->vip(), 3) << what;
        EXPECT_EQ(role->skillList[0]->lv, 1) << what;
        // The form leaves this seat empty, so a skill still here shows that the lists were not
        // cleared before the refusal.
        EXPECT_TRUE(role->skillList[1]) << what;
    }
}

}  // namespace

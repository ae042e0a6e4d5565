/*
 * Checks the partner roster: how pushes build and refresh it, how the ready set and party follow
 * it, and which requests its calls send. A login push brings the ready ids and the partner
 * records; from them come the sorted list, the trait list, one memoir partner per kind, and the
 * party held by LineupData. Local calls change the ready set at once and then wait for replies,
 * which are matched by type. The models and kind tables are static, so the fixture registers two
 * kinds before it starts the model and resets everything afterwards.
 */
#include "game/data/player/PartnerData.h"

#include <string>
#include <vector>

#include "game/LanguageConfig.h"
#include "game/data/player/HeroMemoiristData.h"
#include "game/data/player/LineupData.h"
#include "game/data/player/ModelLink.h"
#include "game/data/player/PartnerForms.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateRelationTable.h"
#include "game/data/vo/SkillVO.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/PartnerPack.h"

namespace {

using packtest::Heard;
using partnertest::json;
using partnertest::partnerForm;

// The relations are ids into MateRelationTable, given as text: "7" leads to the row with
// relationId 7.
void kind(int id, int skill, std::vector<std::string> relations = {}) {
    auto row = std::make_shared<MateRecruitTableVO>();
    row->id = id;
    row->skill = skill;
    row->relationId = std::move(relations);
    MateRecruitTable::data[id] = row;
}

std::vector<int> ids(const std::vector<PartnerData::Partner>& list) {
    std::vector<int> out;
    for (const auto& p : list) out.push_back(p->serverId);
    return out;
}

// Partners appear in the party under the negative of their server id, so partner 4 reads -4.
std::vector<int> partyUids() {
    std::vector<int> out;
    for (const auto& r : LineupData::teamVector) out.push_back(r->uid());
    return out;
}

class PartnerDataTest : public modeltest::ModelLinkTest {
protected:
    void SetUp() override {
        ModelLinkTest::SetUp();
        // Kind 10 has skill 1 and a relation, kind 20 has skill 2 and none. The skill and relation
        // queries below rest on this difference.
        kind(10, 1, {"7"});
        kind(20, 2);
        PartnerData::init();
    }
    void TearDown() override {
        PartnerData::reset();
        LineupData::reset();
        HeroMemoiristData::reset();
        MateRecruitTable::data.clear();
        MateRelationTable::data.clear();
        ModelLinkTest::TearDown();
    }
    // Partners 1 (kind 10, lv 5), 2 (kind 10, lv 9), 3 (kind 20, lv 0,
    // aiding 2) and 4 (kind 20, lv 5, quality 4); 1 and 3 are ready.
    void login() {
        // The last record has just two fields. It is dropped with one log line and does not stop
        // the others from loading.
        rt::Value list =
            rt::Value::array({partnerForm(1, 10, 5), partnerForm(2, 10, 9), partnerForm(3, 20, 0, 3, 0, 2),
                              partnerForm(4, 20, 5, 4), rt::Value::array({5, 20})});
        push(PackConfig::PARTNER, PartnerPack::UPDATE_ALL,
             json(rt::Value::array({rt::Value::array({1, 3}), list})));
    }
};

TEST_F(PartnerDataTest, TheLoginRosterSortsListsFillsThePartyAndReports) {
    Heard updates{std::string(PartnerData::UPDATE)};
    Heard memoirs{std::string(HeroMemoiristData::UPDATE)};
    login();
    // The highest level comes first: 9, 5, 5, 0. Partners 4 and 1 are level at 5, and 4, of
    // quality 4, leads.
    EXPECT_EQ(ids(PartnerData::data), (std::vector<int>{2, 4, 1, 3}));
    // Partner 3 is at level 0 and has no place among the traits yet.
    EXPECT_EQ(ids(PartnerData::traitData), (std::vector<int>{2, 4, 1}));
    // One partner stands for each kind: 1 for kind 10 and 3 for kind 20.
    EXPECT_EQ(ids(PartnerData::heroData), (std::vector<int>{1, 3}));
    EXPECT_EQ(PartnerData::readyArr, (std::vector<int>{1, 3}));
    // Partner 3 aids another: ready, but not in the party.
    EXPECT_EQ(partyUids(), (std::vector<int>{-1}));
    // The party holds the partner's own fight object, not a copy, so a refreshed partner is
    // refreshed in the party too.
    EXPECT_EQ(LineupData::teamVector[0], PartnerData::dataPool[1]->fightPlayerVO);
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    EXPECT_EQ(memoirs.values.size(), 1u);
    // The login list tells the memoirs but sends no roster update; the single-partner pushes in
    // the next test do.
    EXPECT_TRUE(updates.values.empty());
    EXPECT_EQ(logged.size(), 1u);  // the short record
}

TEST_F(PartnerDataTest, APushRefillsTheSameRecordAndNewKindsJoinTheMemoirs) {
    login();
    // Both pointers are kept to show that a push writes into the existing objects. Anything that
    // holds them, the party included, would go stale if they were replaced.
    const auto two = PartnerData::dataPool[2];
    const auto fight = two->fightPlayerVO;
    Heard updates{std::string(PartnerData::UPDATE)};

    push(PackConfig::PARTNER, PartnerPack::UPDATE_ONE, json(partnerForm(2, 10, 12)));
    EXPECT_EQ(PartnerData::dataPool[2], two);
    EXPECT_EQ(two->fightPlayerVO, fight);
    EXPECT_EQ(fight->lv(), 12);
    EXPECT_EQ(PartnerData::data.size(), 4u);

    // Kind 10 already has partner 1 in the memoirs, so partner 6 adds nothing there.
    push(PackConfig::PARTNER, PartnerPack::UPDATE_ONE, json(partnerForm(6, 10, 1)));
    // Kind 30 is new and joins the memoirs although the fixture gave it no recruit row.
    push(PackConfig::PARTNER, PartnerPack::UPDATE_ONE, json(partnerForm(7, 30, 1)));
    EXPECT_EQ(ids(PartnerData::heroData), (std::vector<int>{1, 3, 7}));
    EXPECT_EQ(updates.values.size(), 3u);

    // A level-0 partner reaching level 1 joins the trait list once.
    push(PackConfig::PARTNER, PartnerPack::UPDATE_ONE, json(partnerForm(3, 20, 1, 3, 0, 2)));
    // The second push finds partner 3 already above level 0 and must not list it again.
    push(PackConfig::PARTNER, PartnerPack::UPDATE_ONE, json(partnerForm(3, 20, 1, 3, 0, 2)));
    EXPECT_EQ(
        std::count(PartnerData::traitData.begin(), PartnerData::traitData.end(), PartnerData::dataPool[3]),
        1);

    // A ready list replaces the ids alone.
    push(PackConfig::PARTNER, PartnerPack::READY_BATTLE_LIST, "[[2]]");
    EXPECT_TRUE(PartnerData::isReadyBattle(two));
    EXPECT_EQ(partyUids(), (std::vector<int>{-1}));
}

TEST_F(PartnerDataTest, TheReadySetChangesBeforeTheServerAnswers) {
    login();
    auto p = [](int id) { return PartnerData::dataPool[id]; };
    std::vector<std::string> calls;
    auto done = [&](std::string what) { return [&calls, what] { calls.push_back(what); }; };

    PartnerData::readyBattle(p(4), done("ready"));
    // No reply has come yet; the party changed during the call.
    EXPECT_EQ(partyUids(), (std::vector<int>{-1, -4}));
    // An aider becomes ready without joining the party.
    PartnerData::cancelReady(p(3), done("unready 3"));
    PartnerData::readyBattle(p(3), done("ready 3"));
    EXPECT_EQ(partyUids(), (std::vector<int>{-1, -4}));
    // Cancelling a partner that is not ready changes nothing and still sends.
    PartnerData::cancelReady(p(2), done("unready 2"));
    PartnerData::aid(p(1), 4, 2, done("aid"));
    EXPECT_EQ(partyUids(), (std::vector<int>{-4}));
    // Step by step: [1,3] gains 4, loses 3 and gets it back at the end, giving [1,4,3]. Then
    // partner 1 becomes an aider, which takes it out of the ready ids and the party.
    EXPECT_EQ(PartnerData::readyArr, (std::vector<int>{4, 3}));
    PartnerData::cancelAid(p(3), done("cancel aid"));

    // Type 7 makes ready, 8 cancels it, 3 sends partner, target and seat, and 4 ends an aid. All
    // six calls reach the server in the order they were made.
    const std::string expected[] = {"7 4", "8 3", "7 3", "8 2", "3 [1,4,2]", "4 3"};
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(request(i + 1), expected[i]);
    // The first 8 likewise ends both waits on its type, so the second 7 and the second 8 find no
    // one waiting.
    for (int type : {7, 8, 7, 8, 3, 4}) push(PackConfig::PARTNER, type, "[0]");
    EXPECT_EQ(p(1)->aidServerId, 4);
    EXPECT_EQ(p(3)->aidServerId, 0);
    // Replies are matched by type: the first reply 7 completed both waits on it.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"ready", "ready 3", "unready 3", "unready 2", "aid", "cancel aid"}));
}

TEST_F(PartnerDataTest, SkillAndTrainingRequestsSendAndCallBack) {
    login();
    std::vector<std::string> calls;
    PartnerData::styleUp(1, 0, [&] { calls.push_back("style"); });
    PartnerData::washSkill(1, [&](std::shared_ptr<SkillVO> s) {
        calls.push_back("wash " + std::to_string(s->tableId) + " " + std::to_string(s->lv) + " " +
                        std::to_string(s->styleLvList[0]) + std::to_string(s->styleLvList[1]));
    });
    PartnerData::train(1, [&](const rt::Value& r) { calls.push_back("train " + r[0].toString()); });
    PartnerData::passOn(rt::Value::array({rt::Value::array({2, 3}), 1}), [&] { calls.push_back("pass"); });
    PartnerData::chooseMyPartner(2, [&](int id) { calls.push_back("chose " + std::to_string(id)); });
    // A partner the roster never received: nothing goes out, the wait ends.
    PartnerData::skillUp(99, [&] { calls.push_back("no partner"); });

    // The style index 0 goes out as 1: styles are counted from 0 in the call and from 1 on the
    // wire.
    const std::string expected[] = {"11 [1,1]", "12 1", "5 1", "9 [[2,3],1]", "20 2"};
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(request(i + 1), expected[i]);
    // Counting turns the loop first, so a frame sent for the unknown partner 99 would have arrived
    // and made six.
    EXPECT_EQ(requestCount(), std::size(expected));
    push(PackConfig::PARTNER, PartnerPack::STYLE_UP, "[0]");
    push(PackConfig::PARTNER, PartnerPack::WASH_SKILL, "[5011,20]");
    push(PackConfig::PARTNER, PartnerPack::TRAIN, "[10,20,30,40,50]");
    push(PackConfig::PARTNER, PartnerPack::PASS_ON, "[0]");
    push(PackConfig::PARTNER, PartnerPack::CHOOSE_PARTNER, "[4]");
    // "no partner" is first because that callback runs inside the call, before any reply is
    // pushed. The washed skill starts at level 1 with its first style at 1 and the second at 0.
    EXPECT_EQ(calls, (std::vector<std::string>{"no partner", "style", "wash 5011 1 10", "train 10", "pass",
                                               "chose 4"}));
    // Out of all these calls a single ingot spending is reported, one use for 20.
    EXPECT_EQ(spending->spent, (std::vector<std::string>{LanguageConfig::getMsg(202) + " 1 20"}));
}

TEST_F(PartnerDataTest, LocalQueriesAndRemovals) {
    auto relation = std::make_shared<MateRelationTableVO>();
    relation->relationId = 7;
    relation->mateId = 20;
    // Kind 10 names relation 7, and that row points at kind 20. So partner 1 is related to partner
    // 2 but not the other way round, as kind 20 names no relation.
    MateRelationTable::data[7] = relation;
    rt::Value seats = partnertest::emptySeats();
    // Seat 1 of partner 1 holds partner 3 with its two lists, the second one empty. That filled
    // seat is what makes isByAid true for partner 1.
    seats.set(1, rt::Value::array({3, rt::Value::array({rt::Value::array({8, 50})}), rt::Value::array()}));
    push(PackConfig::PARTNER, PartnerPack::UPDATE_ALL,
         json(rt::Value::array(
             {rt::Value::array({1, 2}), rt::Value::array({partnerForm(1, 10, 5, 3, 0, 0, seats),
                                                          partnerForm(2, 20, 4), partnerForm(3, 20, 3)})})));
    auto p = [](int id) { return PartnerData::dataPool[id]; };
    EXPECT_TRUE(PartnerData::isRelation(p(1), p(2)));
    EXPECT_FALSE(PartnerData::isRelation(p(2), p(1)));
    EXPECT_TRUE(PartnerData::isByAid(p(1)));
    EXPECT_FALSE(PartnerData::isByAid(p(2)));
    // The skill belongs to the kind, so both partners of kind 20 match skill 2.
    EXPECT_EQ(ids(PartnerData::selectMateOfSkill(2)), (std::vector<int>{2, 3}));

    // Removal clears the sorted list, the ready ids and the party. The pool keeps its three
    // entries and the memoirs still show partner 2 for kind 20.
    PartnerData::delPartner({p(2), p(3)});
    EXPECT_EQ(ids(PartnerData::data), (std::vector<int>{1}));
    EXPECT_EQ(PartnerData::readyArr, (std::vector<int>{1}));
    EXPECT_EQ(partyUids(), (std::vector<int>{-1}));
    EXPECT_EQ(PartnerData::dataPool.size(), 3u);
    EXPECT_EQ(ids(PartnerData::heroData), (std::vector<int>{1, 2}));
}

TEST_F(PartnerDataTest, MalformedRecordsAreDropped) {
    login();
    rt::Value longSeats = partnertest::emptySeats();
    longSeats.push(rt::Value::array({0}));
    // Seat 0 names aider 4 but has a number where its first list belongs.
    rt::Value badAider = partnertest::emptySeats();
    badAider.set(0, rt::Value::array({4, 5, rt::Value::array()}));
    const rt::Value bad[] = {
        partnerForm(0, 10),                          // no server id
        partnerForm(2, -1, 30),                      // negative kind
        partnerForm(2, 10, 30, 3, 0, 0, longSeats),  // six aid seats
        partnerForm(2, 10, 30, 3, 0, 0, badAider),   // an aider without its lists
        rt::Value::array({2, 10, partnertest::emptySeats(), 0, 5, rt::Value::array({1, 2, 3, 4, 5})}),
        // A fight record that names another role.
        rt::Value::array({2, 10, partnertest::emptySeats(), 0, partnertest::fightForm({50, 30}),
                          rt::Value::array({1, 2, 3, 4, 5})}),
    };
    // Most of these aim at partner 2 with another level, so one that slipped through would move it
    // off level 9. The fifth has a plain number in place of the fight record.
    for (const rt::Value& b : bad) push(PackConfig::PARTNER, PartnerPack::UPDATE_ONE, json(b));
    EXPECT_EQ(PartnerData::dataPool[2]->fightPlayerVO->lv(), 9);
    // The record with server id 0 must not have added a fifth entry.
    EXPECT_EQ(PartnerData::dataPool.size(), 4u);
}

// The trait list starts at the trait level itself.
TEST_F(PartnerDataTest, APartnerExactlyAtTheTraitLevelHasTraits) {
    const int at = PartnerData::TRAIT_lIMIT;
    // Both levels are derived from the constant, so the pair stays on the boundary if the limit
    // changes. Partner 2, one level short, is left out.
    rt::Value list = rt::Value::array({partnerForm(1, 10, at), partnerForm(2, 10, at - 1)});
    push(PackConfig::PARTNER, PartnerPack::UPDATE_ALL, json(rt::Value::array({rt::Value::array(), list})));
    EXPECT_EQ(ids(PartnerData::traitData), (std::vector<int>{1}));
}

}  // namespace

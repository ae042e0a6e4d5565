/*
 * Checks how the line-up model combines three inputs: the partner roster, the party message and
 * the saved formations. Formations place uids in cells 1 to 9, and the party list says which of
 * those uids exist, with partners under negative uids. The inputs may arrive in different orders,
 * so tests push them in varying sequences. Queries such as strength and blood then join the
 * formation in use with the party list.
 */
#include "game/data/player/LineupData.h"

#include <string>
#include <vector>

#include "game/LanguageConfig.h"
#include "game/data/player/ModelLink.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/PartnerForms.h"
#include "game/data/player/PlayerData.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/LineupPack.h"
#include "game/server/pack/PartnerPack.h"

namespace {

using packtest::Heard;
using partnertest::Fighter;
using partnertest::fightForm;
using partnertest::json;
using partnertest::partnerForm;

constexpr int PLAYER = 50;
constexpr int TEAMER = 60;

std::vector<int> partyUids() {
    std::vector<int> out;
    for (const auto& r : LineupData::teamVector) out.push_back(r->uid());
    return out;
}

// The party message: the player, a teammate and whatever else is given.
std::string party(std::vector<Fighter> more = {}, int teamerHp = 100) {
    // The fourth value is the strength, which decides the order behind the player, and the fifth
    // the hit points.
    rt::Value list =
        rt::Value::array({fightForm({PLAYER, 30, 0, 500}), fightForm({TEAMER, 30, 0, 300, teamerHp})});
    for (const Fighter& f : more) list.push(fightForm(f));
    return json(list);
}

class LineupDataTest : public modeltest::ModelLinkTest {
protected:
    // Both models are static, so both are reset before either is started; nothing from the last
    // test is then left when init runs.
    void SetUp() override {
        ModelLinkTest::SetUp();
        PlayerData::setUid(PLAYER);
        PartnerData::reset();
        LineupData::reset();
        PartnerData::init();
        LineupData::init();
    }
    // Partners 1 (strength 900) and 2 (strength 100), both ready.
    void roster() {
        push(PackConfig::PARTNER, PartnerPack::UPDATE_ALL,
             json(rt::Value::array(
                 {rt::Value::array({1, 2}),
                  rt::Value::array({partnerForm(1, 10, 5, 3, 900), partnerForm(2, 10, 5, 3, 100)})})));
    }
    // The leading 7 is the formation in use. Each row is a server id, a table id and the nine
    // cells, with 0 for an empty one. Row 9 has one value too many and is still accepted.
    void formations() {
        push(PackConfig::LINEUP, LineupPack::UPDATE_ALL,
             "[7,[[7,1,50,-1,60,0,0,0,0,0,-2],[8,2,60,50,0,0,0,0,0,0,-1],[9,1,0,0,0,0,0,0,0,0,0,0]]]");
    }
};

TEST_F(LineupDataTest, ThePlayerStaysFirstWhicheverOfRosterAndPartyComesFirst) {
    for (bool rosterFirst : {true, false}) {
        LineupData::reset();
        PartnerData::reset();
        PartnerData::init();
        LineupData::init();
        if (rosterFirst) roster();
        push(PackConfig::LINEUP, LineupPack::FIGHT_ROLE_BASE, party());
        if (!rosterFirst) roster();
        // Behind the player the order is by strength: partner 1 with 900, the teammate with 300,
        // partner 2 with 100. The player's 500 would otherwise put him second.
        EXPECT_EQ(partyUids(), (std::vector<int>{PLAYER, -1, TEAMER, -2})) << rosterFirst;
    }
}

TEST_F(LineupDataTest, ALaterPartyRebuildsTheListAndEmptiesCellsOfRolesThatLeft) {
    Heard updates{std::string(LineupData::UPDATE)};
    roster();
    formations();
    // The roster and the formations alone announce nothing; the first update comes with the party.
    EXPECT_TRUE(updates.values.empty());
    push(PackConfig::LINEUP, LineupPack::FIGHT_ROLE_BASE, party());
    EXPECT_EQ(DataManager::currentInitDataNum(), 2);  // the roster's report and the party's

    // The teammate left and partner 2 is no longer ready.
    PartnerData::readyArr = {1};
    push(PackConfig::LINEUP, LineupPack::FIGHT_ROLE_BASE,
         json(rt::Value::array({fightForm({PLAYER, 30, 0, 500})})));
    EXPECT_EQ(partyUids(), (std::vector<int>{PLAYER, -1}));
    const auto& first = LineupData::dataServerIdKey[7]->gridUidVector;
    const auto& second = LineupData::dataServerIdKey[8]->gridUidVector;
    // Element 0 is not a cell, so the comparison starts at 1. The cells that held 60 and -2 become
    // 0, and the other roles keep their places.
    EXPECT_EQ(std::vector<int>(first.begin() + 1, first.end()),
              (std::vector<int>{PLAYER, -1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(std::vector<int>(second.begin() + 1, second.end()),
              (std::vector<int>{0, PLAYER, 0, 0, 0, 0, 0, 0, -1}));
    // The second party message updates the list but must not count towards the login again.
    EXPECT_EQ(DataManager::currentInitDataNum(), 2);
    EXPECT_EQ(updates.values.size(), 2u);
}

TEST_F(LineupDataTest, FormationPushesAndHitPoints) {
    roster();
    formations();
    push(PackConfig::LINEUP, LineupPack::FIGHT_ROLE_BASE, party());
    ASSERT_EQ(LineupData::data.size(), 3u);
    EXPECT_EQ(LineupData::usingServerId, 7);
    Heard updates{std::string(LineupData::UPDATE)};

    push(PackConfig::LINEUP, LineupPack::UPDATE_ALL_LINEUP, "[8,3,0,0,0,0,50,0,0,0,0]");
    // Server id 99 matches no formation, and the next push has text in a cell. Neither may disturb
    // formation 8.
    push(PackConfig::LINEUP, LineupPack::UPDATE_ALL_LINEUP, "[99,3,0,0,0,0,50,0,0,0,0]");
    push(PackConfig::LINEUP, LineupPack::UPDATE_ALL_LINEUP, "[8,3,0,0,0,0,\"x\",0,0,0,0]");
    EXPECT_EQ(LineupData::dataServerIdKey[8]->tableId, 3);
    EXPECT_EQ(LineupData::dataServerIdKey[8]->gridUidVector[5], PLAYER);
    // Unknown uid 77 and the uid sent as text must not stop the entries behind them: the last one
    // still sets the teammate to 90.
    push(PackConfig::LINEUP, LineupPack::UPDATE_HP, "[[-1,40],[77,1],[\"60\",1],[60,90]]");
    EXPECT_EQ(LineupData::getFightRoleVo(-1)->hp, 40);
    EXPECT_EQ(LineupData::getFightRoleVo(TEAMER)->hp, 90);
    EXPECT_EQ(updates.values.size(), 3u);
}

TEST_F(LineupDataTest, QueriesOnTheFormationInUse) {
    roster();
    formations();
    // Formation 7 holds the player, partner 1, the teammate and partner 2.
    push(PackConfig::LINEUP, LineupPack::FIGHT_ROLE_BASE, party({}, 40));
    PlayerData::setScore(500);
    EXPECT_FALSE(LineupData::isEnoughBlood());  // the wounded teammate counts, placed or not
    LineupData::getFightRoleVo(TEAMER)->hp = 100;
    EXPECT_TRUE(LineupData::isEnoughBlood());
    LineupData::getFightRoleVo(-2)->hp = 10;
    EXPECT_FALSE(LineupData::isEnoughBlood());
    // The choice takes effect at once, as no reply is pushed before the next check. Partner 2
    // still has 10 hit points but is no longer placed, so he stops counting.
    LineupData::sendUseLineup(9);  // partner 2 stands in no cell of 9
    EXPECT_TRUE(LineupData::isEnoughBlood());
    EXPECT_EQ(request(1), "4 9");

    LineupData::sendUseLineup(7);
    // The sum covers the player, partner 1, the teammate and partner 2 in that order. The two head
    // counts below leave the player out.
    EXPECT_EQ(LineupData::getTeamStrengh(), 500 + 900 + 300 + 100);
    EXPECT_EQ(LineupData::getTeamNumOnline(), 1);
    EXPECT_EQ(LineupData::getPartnerNumOnline(), 2);
    EXPECT_TRUE(LineupData::isBattle(-2));
    // A placed partner no longer in the party counts nothing.
    LineupData::delPartnerFromTeam(PartnerData::dataPool[2]);
    EXPECT_EQ(LineupData::getTeamStrengh(), 500 + 900 + 300);
    EXPECT_EQ(LineupData::getTeamerName(), "role");
    // No formation has id 42, so the queries must answer false and 0 without finding a grid.
    LineupData::sendUseLineup(42);
    EXPECT_FALSE(LineupData::isBattle(-1));
    EXPECT_EQ(LineupData::getTeamStrengh(), 0);

    // Partner 2 has already left the list, so index 2 is the teammate, and the name falls back to
    // a fixed text.
    LineupData::teamVector.erase(LineupData::teamVector.begin() + 2);
    EXPECT_EQ(LineupData::getTeamerName(), LanguageConfig::getMsg(191));
}

TEST_F(LineupDataTest, CellChangesAreSentOnlyWhenPendingAndEveryWaitEndsOnTheFirstReply) {
    formations();
    auto lineup = LineupData::dataServerIdKey[7];
    int calls = 0;
    // Nothing is pending, so the callback runs at once and no frame goes out.
    LineupData::sendChangeLineup(lineup, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    LineupData::changeSiteUid(*lineup, 1, 9);
    // Cells run from 1 to 9, so 0 and 10 must leave the grid as it is.
    LineupData::changeSiteUid(*lineup, 0, 10);  // no such cells
    lineup->needSend = true;
    LineupData::sendChangeLineup(lineup, [&] { ++calls; });
    lineup->needSend = true;
    LineupData::sendChangeLineup(lineup, [&] { ++calls; });
    // Cells 1 and 9 have changed places. The request carries the server id and the nine cells,
    // without the table id.
    EXPECT_EQ(request(1), "6 [7,-2,-1,60,0,0,0,0,0,50]");
    EXPECT_EQ(requestCount(), 2u);
    push(PackConfig::LINEUP, LineupPack::UPDATE_LINEUP, "[0]");
    // One call came at once without sending; the single reply ends both outstanding waits.
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(lineup->needSend);
}

}  // namespace

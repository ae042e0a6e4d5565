/*
 * Checks the guild's workshop plots and the daily total worked out from them. A plot list from the
 * server is held back until the member list has been refreshed, then turned into entries with the
 * guild's own workshop in front. The total adds the own yield and the shares owed by others, and
 * takes off the share owed to them. Giving up a plot, a new own level or losing the guild changes
 * the entries and recounts the total.
 */
#include "game/data/league/WorkshopData.h"

#include <string>
#include <vector>

#include "game/data/league/LeagueBuildingData.h"
#include "game/data/league/WorkshopTable.h"
#include "game/data/player/LeagueData.h"
#include "game/data/vo/LeagueVO.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/LeagueBuildingPack.h"
#include "game/server/pack/PackLink.h"
#include "runtime/codec/Json.h"

namespace {

using packtest::Heard;
using Pack = LeagueBuildingPack;

void push(int type, std::string_view json) {
    rt::ByteArray bytes(json);
    Pack::recvData(type, bytes);
}

void memberUpdate() {
    EventManager::dispatchEvent(LeagueData::LEAGUE_MEMBER_UPDATE, true);
}

// Shows an entry as state:guild:level. State 1 is the own workshop, 2 a plot that adds a share, 4
// one that costs a share, and 3 a plot without a guild.
std::vector<std::string> entries() {
    std::vector<std::string> out;
    for (const auto& vo : WorkshopData::workshopLogData)
        out.push_back(std::to_string(vo->state) + ":" + std::to_string(vo->guildId) + ":" +
                      std::to_string(vo->lv));
    return out;
}

class WorkshopDataTest : public packtest::PackLinkTest {
protected:
    void SetUp() override {
        PackLinkTest::SetUp();
        LeagueData::selfLeagueVO = std::make_shared<LeagueVO>();
        LeagueData::selfLeagueVO->leagueId = 9;
        // The own level is looked up in the building list under 28; without this building there
        // would be no level for the first entry.
        auto own = std::make_shared<LeaguebuildingVO>();
        own->type = 28;
        own->lv = 1;
        LeagueBuildingData::buildingList[28] = own;
        // Own level 1: 1000 a day, tribute share 1500/10000 = 150; level 2's share 800 * 1250 = 100.
        WorkshopTable::onComplete(
            rt::Json::parse("[[1,1000,1500,3600],[2,800,1250,3600],[3,333,1000,60]]").value());
        WorkshopData::init();
    }
    void TearDown() override {
        WorkshopData::init();
        // The total and the table are static as well, so they are cleared by hand for the next
        // test.
        WorkshopData::sumValue = 0;
        WorkshopTable::data.clear();
        LeagueBuildingData::buildingList.clear();
        LeagueData::selfLeagueVO = nullptr;
        PackLinkTest::TearDown();
    }
};

TEST_F(WorkshopDataTest, APlotListIsBuiltAtTheNextMemberUpdateWithItsDailyTotal) {
    Heard list(std::string(WorkshopData::MINE_LOG_UPDATE_DATA));
    Heard total(std::string(WorkshopData::SUM_VALUE_UPDATE));
    // The sign of the guild id carries the relation: 5 becomes state 2, -5 becomes state 4 with
    // the id stored as 5, and 0 becomes state 3.
    push(Pack::MINE_LOG_DATA, "[[5,2,100],[-5,3,200],[0,1,0],[7]]");
    EXPECT_TRUE(WorkshopData::workshopLogData.empty());
    // The member list is asked for first.
    EXPECT_EQ(sent(1)[0].id, 1090);
    // The entries appear only now, when the member update arrives.
    memberUpdate();
    EXPECT_EQ(entries(), (std::vector<std::string>{"1:9:1", "2:5:2", "4:5:3", "3:0:1"}));
    EXPECT_EQ(WorkshopData::workshopLogData[1]->time, 100);
    EXPECT_EQ(logged.size(), 1u);  // the short plot
    // 1000 + 100 - 150.
    EXPECT_EQ(WorkshopData::sumValue, 950);
    EXPECT_EQ(list.values.size(), 1u);
    EXPECT_EQ(total.values.size(), 1u);

    // An empty list leaves everything as it was.
    push(Pack::MINE_LOG_DATA, "[]");
    memberUpdate();
    EXPECT_EQ(WorkshopData::workshopLogData.size(), 4u);
    EXPECT_EQ(list.values.size(), 1u);
}

TEST_F(WorkshopDataTest, GivingUpAndTheOwnLevelRecountTheTotal) {
    push(Pack::MINE_LOG_DATA, "[[5,2,100],[-5,3,200]]");
    memberUpdate();
    ASSERT_EQ(WorkshopData::sumValue, 950);
    Heard list(std::string(WorkshopData::MINE_LOG_UPDATE_DATA));
    // The index counts the own workshop as 0, so 2 is the plot sent as -5. It keeps its level but
    // loses its guild, and with it the 150 deduction: 1000 + 100 = 1100.
    push(Pack::GIVE_UP_MINE, "[2]");
    EXPECT_EQ(entries()[2], "3:0:3");
    EXPECT_EQ(WorkshopData::sumValue, 1100);
    push(Pack::GIVE_UP_MINE, "[6]");  // outside the list: dropped
    push(Pack::GIVE_UP_MINE, "[-1]");
    // One event for three messages, so the two dropped indexes were not announced.
    EXPECT_EQ(list.values.size(), 1u);

    // An unchanged level announces nothing; a new one without a table row
    // yields nothing.
    EventManager::dispatchEvent(LeagueBuildingData::MINE_LVL, true);
    EXPECT_EQ(list.values.size(), 1u);
    LeagueBuildingData::buildingList[28]->lv = 4;
    EventManager::dispatchEvent(LeagueBuildingData::MINE_LVL, true);
    EXPECT_EQ(entries()[0], "1:9:4");
    // Level 4 has no row, so the own yield is 0 and only the level 2 plot's 100 remains.
    EXPECT_EQ(WorkshopData::sumValue, 100);
    EXPECT_EQ(list.values.size(), 2u);
}

TEST_F(WorkshopDataTest, WithoutAGuildThePlotsAreCleared) {
    push(Pack::MINE_LOG_DATA, "[[5,2,100]]");
    memberUpdate();
    ASSERT_FALSE(WorkshopData::workshopLogData.empty());
    Heard list(std::string(WorkshopData::MINE_LOG_UPDATE_DATA));
    Heard total(std::string(WorkshopData::SUM_VALUE_UPDATE));
    LeagueData::selfLeagueVO = nullptr;
    // With no guild there is nobody to wait for: the list is cleared at once, without a member
    // update, and both events fire so that views empty themselves.
    push(Pack::MINE_LOG_DATA, "[[5,2,100]]");
    EXPECT_TRUE(WorkshopData::workshopLogData.empty());
    EXPECT_EQ(WorkshopData::sumValue, 0);
    EXPECT_EQ(list.values.size(), 1u);
    EXPECT_EQ(total.values.size(), 1u);
    // A level change on an empty list does nothing.
    EventManager::dispatchEvent(LeagueBuildingData::MINE_LVL, true);
    EXPECT_EQ(list.values.size(), 1u);

    WorkshopData::seedGiveUpMine(3);
    // Frame 0 is the member request from the first list. The give-up standing right behind it
    // shows that the list received without a guild asked for no members.
    EXPECT_EQ(sent(2)[1].type, Pack::GIVE_UP_MINE);
    // The request is a bare number, unlike the server's message, which wraps the index in an
    // array.
    EXPECT_EQ(sent(2)[1].text(), "3");
}

}  // namespace

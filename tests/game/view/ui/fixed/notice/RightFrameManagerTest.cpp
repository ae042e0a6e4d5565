// The notice sources the manager starts: each raises its button on its
// feature's news and lowers it on the news that nothing waits, with the
// gates some of them keep (a guild member's right, a closed function), and
// the list forgotten on the way back to the login screens.
#include "game/view/ui/fixed/rightFrameManager/RightFrameManager.h"

#include <functional>

#include "NoticeFixture.h"
#include "game/data/answer/AnswerData.h"
#include "game/data/arena/ArenaData.h"
#include "game/data/fight/WorldBossData.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/player/HotelData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/MailData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/reward/RechargePrizeData.h"
#include "game/data/table/league/LeagueJobTable.h"
#include "game/data/ticket/TicketData.h"
#include "game/data/vo/LeagueMemberVO.h"
#include "game/view/league/LeagueHouseFrame.h"
#include "game/view/ui/fixed/notice/Answer.h"
#include "game/view/ui/fixed/notice/ArenaReward.h"
#include "game/view/ui/fixed/notice/Boss.h"
#include "game/view/ui/fixed/notice/GuildAttack.h"
#include "game/view/ui/fixed/notice/Hotel.h"
#include "game/view/ui/fixed/notice/LeagueApply.h"
#include "game/view/ui/fixed/notice/Mail.h"
#include "game/view/ui/fixed/notice/RechargePrize.h"
#include "game/view/ui/fixed/notice/Ticket.h"

namespace {

using noticetest::NoticeFixture;

// The data classes these tests write to are static, so whatever a test sets there outlives it.
// TearDown empties the function table, the player's own guild record and the job table, then lets
// the base fixture close the connection. Other statics are put back by the test that sets them.
class RightFrameManagerTest : public NoticeFixture {
protected:
    void TearDown() override {
        FunOpenData::data.clear();
        LeagueData::selfMemberVO.reset();
        LeagueJobTable::data.clear();
        NoticeFixture::TearDown();
    }
};

struct Follow {
    const char* source;
    // A getter rather than a pointer, because the table is built before start() runs: the source's
    // static button is read afresh at each check.
    std::function<std::shared_ptr<NoticeBtn>()> btn;
    std::string event;
    // The payloads differ by feature: a flag for most, a number for the ticket and answer rows,
    // where 0 lowers the notice.
    rt::Value up, down;
};

TEST_F(RightFrameManagerTest, EachSourceFollowsItsFeaturesNews) {
    // Needed before the Boss row's news is sent, since that source ignores news while its function
    // is closed.
    FunOpenData::data[Boss::FUN_ID] = true;
    const std::vector<Follow> table = {
        {"Hotel", [] { return Hotel::btn; }, std::string(HotelData::CAN_DISH), true, false},
        {"Mail", [] { return Mail::btn; }, std::string(MailData::RECV_RIGHT), true, false},
        {"ArenaReward", [] { return ArenaReward::btn; }, std::string(ArenaData::CAN_REWARD), true, false},
        {"Ticket get", [] { return Ticket::getbtn; }, std::string(TicketData::GET_TICKET_RIGHTFRAME), 3, 0},
        {"Ticket open", [] { return Ticket::openbtn; }, std::string(TicketData::OPEN_TICKET_RIGHTFRAME), 1,
         0},
        {"RechargePrize", [] { return RechargePrize::btn; }, std::string(RechargePrizeData::RIGHT_UPDATE),
         true, false},
        {"Answer", [] { return Answer::btn; }, std::string(AnswerData::RIGHT_UPDATE), 1, 0},
        {"Boss", [] { return Boss::btn; }, std::string(WorldBossData::BOSS_START), true, false},
    };
    start();
    EXPECT_TRUE(RightFrameManager::dataList.empty());
    for (const auto& row : table) {
        SCOPED_TRACE(row.source);
        EventManager::dispatchEvent(row.event, row.up);
        // The first raise may have to wait for the face's movie before the button joins the list.
        // Lowering, and the raise that ends the pass, need no such wait.
        settle();
        EXPECT_TRUE(listed(row.btn()));
        EventManager::dispatchEvent(row.event, row.down);
        EXPECT_FALSE(listed(row.btn()));
        EventManager::dispatchEvent(row.event, row.up);
    }
    // Checks the unchecked last raise of every row at once: eight rows must leave exactly eight
    // buttons, with no duplicate and no notice from another source.
    EXPECT_EQ(RightFrameManager::dataList.size(), table.size());
    EXPECT_EQ(RightFrameManager::dataList.front(), Hotel::btn->btn);

    // The guild war comes and goes on two events of its own.
    EventManager::dispatchEvent(LeagueFightData::FIGHT_START, true);
    EXPECT_TRUE(listed(GuildAttack::btn));
    // The payload is true here as well; it is the event itself that lowers this notice.
    EventManager::dispatchEvent(LeagueFightData::FIGHT_OVER_UPDATE, true);
    EXPECT_FALSE(listed(GuildAttack::btn));

    // Back at the login screens the list empties and the sources forget, so
    // the next login's news raises them again.
    RightFrameManager::clear();
    // The loop left Mail raised, and a second raise tells the list nothing. This one is listed
    // only if clear() also reset the source's own raised state.
    EventManager::dispatchEvent(MailData::RECV_RIGHT, true);
    EXPECT_EQ(RightFrameManager::dataList, std::vector{Mail::btn->btn});
}

TEST_F(RightFrameManagerTest, StateThatHoldsAtTheStartRaisesAtOnce) {
    // No event is sent in this test, so the state must be in place before start() for the sources
    // to find it.
    HotelData::isCanDish = true;
    LeagueFightData::isFight = true;
    // The first number belongs to the get notice and the second to the open one, so {0, 2} raises
    // only the latter.
    TicketData::rightArr = rt::Value::array({0, 2});
    start();
    EXPECT_TRUE(listed(Hotel::btn));
    EXPECT_TRUE(listed(GuildAttack::btn));
    EXPECT_TRUE(listed(Ticket::openbtn));
    EXPECT_FALSE(listed(Ticket::getbtn));
    // TearDown does not touch these three, and left set they would raise notices in later tests.
    HotelData::isCanDish = false;
    LeagueFightData::isFight = false;
    TicketData::rightArr = rt::Value::array();
}

TEST_F(RightFrameManagerTest, GuildApplicationsNeedThePowerToTakeMembersIn) {
    start();
    LeagueData::selfMemberVO = std::make_shared<LeagueMemberVO>();
    // Position 4 selects row 4 of the job table, whose powers {1, 2} do not yet include POWER_3.
    LeagueData::selfMemberVO->positionLv = 4;
    auto job = std::make_shared<LeagueJobTableVO>();
    job->power = {1, 2};
    LeagueJobTable::data[4] = job;
    EventManager::dispatchEvent(LeagueData::RECV_APPLY, true);
    settle();
    EXPECT_FALSE(listed(LeagueApply::btn));

    // The table shares this row, so the push takes effect in place. The earlier news was dropped,
    // hence the second dispatch.
    job->power.push_back(LeagueJobTable::POWER_3);
    EventManager::dispatchEvent(LeagueData::RECV_APPLY, true);
    settle();
    EXPECT_TRUE(listed(LeagueApply::btn));
    // A tap leads to the hall's applications and leaves the notice up.
    tap(LeagueApply::btn);
    EXPECT_TRUE(LeagueHouseFrame::isGoto);
    EXPECT_EQ(opened, std::vector{FrameClass::of<LeagueHouseFrame>()});
    EXPECT_TRUE(listed(LeagueApply::btn));
    EventManager::dispatchEvent(LeagueData::RECV_APPLY, false);
    EXPECT_FALSE(listed(LeagueApply::btn));
    LeagueHouseFrame::isGoto = false;
}

TEST_F(RightFrameManagerTest, TheBossNoticeIgnoresTheBossWhileItsFunctionIsClosed) {
    start();
    EventManager::dispatchEvent(WorldBossData::BOSS_START, true);
    settle();
    EXPECT_FALSE(listed(Boss::btn));
    FunOpenData::data[Boss::FUN_ID] = true;
    EventManager::dispatchEvent(WorldBossData::BOSS_START, true);
    settle();
    // The gate works both ways: with the function closed again, the false news is ignored too and
    // the raised notice stays.
    FunOpenData::data.clear();
    EventManager::dispatchEvent(WorldBossData::BOSS_START, false);
    EXPECT_TRUE(listed(Boss::btn));
}

}  // namespace

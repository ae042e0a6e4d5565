// The lottery's notices lead to the activity keeper: from the neutral valley
// the dialog is asked for at once (message 1096 type 0); from elsewhere a
// refused teleport leaves neither the request nor the busy indicator behind.
#include "game/view/ui/fixed/notice/Ticket.h"

#include "NoticeFixture.h"
#include "game/LanguageConfig.h"
#include "game/data/map/MapData.h"
#include "game/data/map/RegData.h"
#include "game/data/map/RegVO.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/ticket/TicketData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/TicketPack.h"
#include "game/view/ui/popup/npc/ElderDialogFrame.h"
#include "game/view/ui/progress/SmallLoading.h"

namespace {

// Each case sets the gang id on the player's region record, raises the lottery button with a
// dispatched event, taps it, and looks at the queued requests, the busy indicator and the toasts.
// The id given to standIn decides which way the tap goes, so it is set before raiseGet. The
// region, player, item and price data are static and outlive a test object, which is why TearDown
// resets them before the base fixture.
class TicketTest : public noticetest::NoticeFixture {
protected:
    void TearDown() override {
        RegData::init();
        PlayerData::reset();
        ItemData::reset();
        ElderDialogFrame::money = 0;
        NoticeFixture::TearDown();
    }
    // The record takes the current map coordinates, so a lookup of the region the player stands in
    // finds this gang id.
    static void standIn(int gangId) {
        auto reg = std::make_shared<RegVO>();
        reg->regX = MapData::regX();
        reg->regY = MapData::regY();
        reg->baseRoleVO = std::make_shared<BaseRoleVO>();
        reg->baseRoleVO->gangId = gangId;
        RegData::setReg(reg);
    }
    // A failed ASSERT_TRUE leaves only this helper, not the test that called it.
    void raiseGet() {
        start();
        EventManager::dispatchEvent(TicketData::GET_TICKET_RIGHTFRAME, 1);
        settle();
        ASSERT_TRUE(listed(Ticket::getbtn));
    }
};

TEST_F(TicketTest, InTheValleyTheDialogIsAskedForAtOnce) {
    standIn(0);
    raiseGet();
    tap(Ticket::getbtn);
    EXPECT_FALSE(listed(Ticket::getbtn));
    auto asked = requests(PackConfig::TICKET, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].type, TicketPack::IS_SHOW);
    EXPECT_FALSE(SmallLoading::isShow());
}

TEST_F(TicketTest, ARefusedTeleportLeavesNoBusyIndicator) {
    standIn(3);
    // A price of 100 against 0 gold forces the refusal.
    ElderDialogFrame::money = 100;
    PlayerData::setGold(0);
    raiseGet();
    tap(Ticket::getbtn);
    EXPECT_FALSE(listed(Ticket::getbtn));
    EXPECT_EQ(SmallLoading::count(), 0);
    EXPECT_EQ(toasts(), std::vector{LanguageConfig::getMsg(ElderDialogFrame::NO_MEANS_MSG)});
    EXPECT_TRUE(requests(PackConfig::TICKET).empty());
}

}  // namespace

/*
 * Pushes VIP and recharge messages at VipData and ChargeData and checks the static state, events,
 * toasts and requests that follow. Both models are initialised before each test, because their
 * listeners must be in place before the first push. The static fields are put back by hand
 * afterwards, so one test's level or claims do not leak into the next.
 */
#include "game/data/player/VipData.h"

#include <string>

#include "game/LanguageConfig.h"
#include "game/data/player/ChargeData.h"
#include "game/data/player/ModelLink.h"
#include "game/data/table/VipTable.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/VipPack.h"

namespace {

using packtest::Heard;

constexpr int VIP = PackConfig::VIP;

std::shared_ptr<VipTableVO> row(int lv, int expMax) {
    auto vo = std::make_shared<VipTableVO>();
    vo->lv = lv;
    vo->expMax = expMax;
    return vo;
}

class VipDataTest : public modeltest::ModelLinkTest {
protected:
    void SetUp() override {
        ModelLinkTest::SetUp();
        VipData::init();
        ChargeData::init();
    }
    void TearDown() override {
        VipData::lv = VipData::oldVipLv = VipData::isFirstCharge = VipData::hasReceived = 0;
        VipData::hasReceivedObj.clear();
        ChargeData::data.clear();
        VipTable::data.clear();
        ModelLinkTest::TearDown();
    }
};

TEST_F(VipDataTest, StatePushesReplaceTheStateReportOnceAndKeepTheOldLevel) {
    Heard update(std::string(VipData::UPDATE));
    push(VIP, 2, "[3,120,1,1,[[2,1],[3,9]]]");
    push(VIP, 2, "[4,600,1,0,[[2,1]]]");
    // The malformed state is dropped whole and logged once. Level 5 is not taken even though it is
    // readable, and the old level stays 3.
    push(VIP, 2, "[5,\"x\"]");
    EXPECT_EQ(VipData::lv, 4);
    EXPECT_EQ(VipData::oldVipLv, 3);
    EXPECT_EQ(VipData::exp, 600);
    EXPECT_EQ(VipData::hasReceivedObj, (std::map<int, int>{{2, 1}}));
    // Level 4 has no entry in the claims. The entry for level 3 from the first push is gone too,
    // since each state replaces the map and does not add to it.
    EXPECT_FALSE(VipData::checkVipReceived());
    EXPECT_EQ(update.values.size(), 2u);
    // Two good states arrived, but the login barrier counts this model once.
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
    EXPECT_EQ(logged.size(), 1u);
}

TEST_F(VipDataTest, FirstRechargeIsAnnouncedOnceHoweverOftenTheStateCameBefore) {
    Heard finish(std::string(VipData::FINISH_CHARGE));
    push(VIP, 2, "[0,0,0,0,[]]");
    push(VIP, 2, "[0,0,0,0,[]]");
    push(VIP, 0, "0");
    EXPECT_EQ(VipData::isFirstCharge, 1);
    EXPECT_EQ(finish.values.size(), 1u);
    EXPECT_TRUE(VipData::checkVipReceived());  // level 0: nothing to claim
}

TEST_F(VipDataTest, PayRecordsAreSortedByTimeAndArrivalsToastTheIngots) {
    // The entry [3] has no time and is left out, while the other three are kept. Sorting by the
    // second number gives 100, 200, 300.
    push(VIP, 6, "[[1,300],[2,100],[3],[4,200]]");
    ASSERT_EQ(VipData::payData.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(VipData::payData[i][1].toInt(), 100 * (i + 1)) << i;
    push(VIP, 7, "[60]");
    EXPECT_EQ(toast(), LanguageConfig::getMsg(VipData::MSG_RECHARGED) + "x60");
}

TEST_F(VipDataTest, TheExperienceCapIsTheNextRowPlusRowZeroAndAtTheTopTheTopRow) {
    // Row lv holds lv * 100 + 5. At level 3 the cap is row 4 plus row 0, 405 + 5 = 410. Level 9
    // has no next row, so row 9 is used: 905 + 5 = 910, the same as at level 8.
    for (int lv = 0; lv <= 9; ++lv) VipTable::data[lv] = row(lv, lv * 100 + 5);
    struct Case {
        int lv, cap;
    };
    for (const Case& c : {Case{0, 110}, Case{3, 410}, Case{8, 910}, Case{9, 910}}) {
        VipData::lv = c.lv;
        EXPECT_EQ(VipData::getCurrMaxExp(), c.cap) << c.lv;
    }
}

TEST_F(VipDataTest, ClaimsSendTheirTypesAndTheirRepliesAreTakenOnce) {
    int paidBack = 0;
    VipData::getLoginItem(3, 1);
    VipData::getRechargePrize(500, [&] { ++paidBack; });
    EXPECT_EQ(request(1), "5 [3,1]");
    EXPECT_EQ(request(2), "9 500");
    push(VIP, 5, "[1,99,20]");
    // A result of 0 from rfind with position 0 means that the toast begins with this text; what
    // follows the colon is left open.
    EXPECT_EQ(toast().rfind(LanguageConfig::getMsg(VipData::MSG_GOT) + ":", 0), 0u);
    push(VIP, 9, "0");
    // The first reply closed the wait, so this repeat must not run the callback again.
    push(VIP, 9, "0");
    EXPECT_EQ(paidBack, 1);
    EXPECT_EQ(ReplyWait::openCount(), 0u);
}

TEST_F(VipDataTest, OnlyTheFirstPrizeListOfALoginIsTaken) {
    push(VIP, 3, "[[1,2,100],[1,\"x\",1],[1,3,5]]");
    push(VIP, 3, "[[1,4,1]]");
    ASSERT_EQ(ChargeData::data.size(), 2u);
    // The malformed middle entry is skipped and the list closes up, so the third entry of the push
    // lands at index 1.
    EXPECT_EQ(ChargeData::data[1]->num, 5);
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);
}

}  // namespace

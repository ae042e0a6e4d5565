/*
 * Drives the month card through pushed server replies and a settable server clock. A state reply
 * gives the purchase time and the claim times, and CornucopiaData derives days left, today's claim
 * and the glow from them and the current game day. The second test follows the card's three
 * requests to their replies, toasts and callback.
 */
#include "game/data/reward/CornucopiaData.h"

#include <string>
#include <vector>

#include "engine/util/TimeUtils.h"
#include "game/data/player/ModelLink.h"
#include "game/data/table/CornucopiaTable.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/VipPack.h"

namespace {

// A game-day midnight (UTC+8) in server seconds, and an hour.
constexpr int MIDNIGHT = 1'699'977'600, HOUR = 3600;

class CornucopiaDataTest : public modeltest::ModelLinkTest {
protected:
    void SetUp() override {
        ModelLinkTest::SetUp();
        CornucopiaData::init();
        CornucopiaTable::onComplete(rt::Json::parse("[[1,30,100]]").value());
    }
    void TearDown() override {
        CornucopiaTable::data.clear();
        // The card state is a shared static, so a fresh object keeps this test's purchase from
        // reaching the next one.
        CornucopiaData::curCornucopia = std::make_shared<CornucopiaVO>();
        ModelLinkTest::TearDown();
    }
    // Packs the purchase time and the claim times, both in server seconds, into a state reply. A
    // start of 0 stands for no card.
    void state(int start, std::vector<int> claims) {
        rt::Value times = rt::Value::array();
        for (int t : claims) times.push(t);
        rt::Value arr = rt::Value::array({1, start, times, 40});
        push(PackConfig::VIP, VipPack::CORNUCIPIA_TABLE, rt::Json::stringify(arr));
    }
    static void at(double seconds) { TimeUtils::setServerTime(seconds * 1000); }
};

TEST_F(CornucopiaDataTest, DaysLeftAndTheGlowFollowTheGameDay) {
    state(0, {});
    // The glow is on without a card, with an unclaimed day and after the card has run out; a claim
    // made today turns it off.
    EXPECT_TRUE(CornucopiaData::checkSelectMc());
    EXPECT_EQ(CornucopiaData::getLastTime(), 0);
    EXPECT_FALSE(CornucopiaData::isTodayGetPrize());
    EXPECT_EQ(DataManager::currentInitDataNum(), 1);

    const int bought = MIDNIGHT + 10 * HOUR;
    at(bought + HOUR);
    state(bought, {});
    // Day one still counts while it is unclaimed, giving 30. The claim at 12:00 brings it to 29 at
    // 13:00.
    EXPECT_EQ(CornucopiaData::getLeftDays(), 30);
    EXPECT_TRUE(CornucopiaData::checkSelectMc());
    state(bought, {bought + 2 * HOUR, MIDNIGHT - 100});
    // The newer claim is reported although an older one follows it in the list.
    EXPECT_EQ(CornucopiaData::getLastTime(), bought + 2 * HOUR);
    at(bought + 3 * HOUR);
    EXPECT_EQ(CornucopiaData::getLeftDays(), 29);
    EXPECT_FALSE(CornucopiaData::checkSelectMc());
    // From the next midnight the claim is yesterday's.
    at(MIDNIGHT + 24 * HOUR + 1);
    EXPECT_FALSE(CornucopiaData::isTodayGetPrize());
    EXPECT_TRUE(CornucopiaData::checkSelectMc());
    // The 30th day, and past the card's end.
    at(MIDNIGHT + 29 * 24 * HOUR + HOUR);
    EXPECT_TRUE(CornucopiaData::checkIsLastDay());
    at(CornucopiaData::getFinishTime() + 1);
    EXPECT_TRUE(CornucopiaData::checkSelectMc());
    EXPECT_EQ(CornucopiaData::getLeftDays(), 0);
}

TEST_F(CornucopiaDataTest, RepliesWaitForANonZeroFirstElementAndToast) {
    int claimed = 0;
    CornucopiaData::exchangeCards(1);
    push(PackConfig::VIP, VipPack::EXCHANGE_CARDS, "[1]");
    EXPECT_EQ(toast(), "兑换30元月卡成功");
    CornucopiaData::getCardsPrize([&] { ++claimed; });
    push(PackConfig::VIP, VipPack::GET_CARDS_PRIZE, "[0]");
    // A zero reply neither runs the callback nor uses it up: the later [100] still reaches it.
    EXPECT_EQ(claimed, 0);
    push(PackConfig::VIP, VipPack::GET_CARDS_PRIZE, "[100]");
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(toast(), "领取成功,获得元宝x100");
    CornucopiaData::exchangeCardsBalance(5);
    push(PackConfig::VIP, VipPack::EXCHANGE_CARDS_BALANCE, "[5]");
    // The reply's 5 is shown as 50 in the toast.
    EXPECT_EQ(toast(), "兑换成功,获得元宝x50");
    EXPECT_EQ(request(1), "10 1");
    EXPECT_EQ(request(3), "12 5");
}

}  // namespace

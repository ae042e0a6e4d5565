/*
 * Checks the guild shop's goods list, its local expiry and the purchase request. A list reply
 * fills one table with the goods received and another with those still on sale, and the entry with
 * the nearest end date is kept in timeVO to drive the next removal. The server clock has to be set
 * before a list arrives, because end dates are compared with it.
 */
#include "game/data/league/LeagueShopData.h"

#include <string>
#include <vector>

#include "engine/manager/TimeManager.h"
#include "engine/util/TimeUtils.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/LeagueShopPack.h"
#include "game/server/pack/PackLink.h"

namespace {

using packtest::Heard;

void reply(int type, std::string_view json) {
    rt::ByteArray bytes(json);
    LeagueShopPack::recvData(type, bytes);
}

// The expected lists below are in ascending item id, not in the order the server sent.
std::vector<int> visible() {
    std::vector<int> out;
    for (const auto& [itemId, vo] : LeagueShopData::leagueShopKey) out.push_back(itemId);
    return out;
}

constexpr double NOW = 1'700'000'000;

class LeagueShopDataTest : public packtest::PackLinkTest {
protected:
    void SetUp() override {
        PackLinkTest::SetUp();
        TimeUtils::setServerTime(NOW * 1000);
        LeagueShopData::init();
    }
    void TearDown() override {
        TimeManager::reset();
        LeagueShopData::init();
        PackLinkTest::TearDown();
    }
};

TEST_F(LeagueShopDataTest, TheFirstListOfALoginShowsGoodsUntilTheirEndPassesLocally) {
    Heard data(std::string(LeagueShopData::LEAGUE_SHOP_DATA));
    Heard update(std::string(LeagueShopData::LEAGUE_SHOP_UPDATE));
    LeagueShopData::getData();
    // The request goes out before the reply is fed in, and it stays the only one up to the end of
    // the test.
    EXPECT_EQ(sent(1)[0].id, 1092);
    // Item 5 sold twice keeps the later; item 9 has ended; item 4 ends first.
    reply(LeagueShopPack::GET_DATA, R"([[1,5,0,10,1,108,0,0],[2,5,0,20,1,108],[3,9,0,1,1,2,0,1699999999],)"
                                    R"([4,4,0,1,1,2,0,1700000010],[5,6,0,1,1,2,0,1700000500],["x"]])");
    EXPECT_TRUE(LeagueShopData::isInit);
    // Five well-formed entries leave four, as item 5 appears twice. Item 9 ended one second before
    // NOW, so it is stored here but not visible.
    EXPECT_EQ(LeagueShopData::leagueShopServerIdKey.size(), 4u);
    EXPECT_EQ(LeagueShopData::leagueShopServerIdKey[5]->id, 2);
    // An end date of 0, or none at all as in item 5's later entry, means the goods stay on sale.
    EXPECT_EQ(visible(), (std::vector<int>{4, 5, 6}));
    // Item 4 ends at NOW + 10, before item 6 at NOW + 500.
    EXPECT_EQ(LeagueShopData::timeVO->itemId, 4);
    EXPECT_EQ(data.values.size(), 1u);
    EXPECT_EQ(logged.size(), 1u);

    // A later list of the same login is not taken in.
    ReplyWait::once(LeagueShopPack::eventOf(LeagueShopPack::GET_DATA), [](const rt::Value&) {});
    reply(LeagueShopPack::GET_DATA, "[[7,7,0,1,1,2,0,0]]");
    EXPECT_EQ(LeagueShopData::leagueShopServerIdKey.size(), 4u);

    // The first end date hides its goods without a request; the next is armed.
    loop.advance(12'000);
    EXPECT_EQ(visible(), (std::vector<int>{5, 6}));
    EXPECT_EQ(update.values.size(), 1u);
    EXPECT_EQ(LeagueShopData::timeVO->itemId, 6);
    // 12 + 500 = 512 seconds in all pass item 6's end. Only item 5 is left, so timeVO falls back
    // to an end date of 0.
    loop.advance(500'000);
    EXPECT_EQ(visible(), (std::vector<int>{5}));
    EXPECT_EQ(LeagueShopData::timeVO->endDate, 0);
    EXPECT_EQ(sent(1).size(), 1u);
}

TEST_F(LeagueShopDataTest, APurchaseSendsItsEntryAndCountAndHandsTheReplyOn) {
    rt::Value answer;
    // The callback gets the decoded reply itself; the shop does not interpret the result code.
    LeagueShopData::sellerBuy(3, 7, [&](const rt::Value& r) { answer = r; });
    const auto& frames = sent(1);
    EXPECT_EQ(frames[0].type, LeagueShopPack::LEAGUE_SHOP_BUY);
    EXPECT_EQ(frames[0].text(), "[3,7]");
    reply(LeagueShopPack::LEAGUE_SHOP_BUY, "[12]");
    EXPECT_EQ(answer[0].toInt(), 12);
}

}  // namespace

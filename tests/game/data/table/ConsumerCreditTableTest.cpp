/*
 * Checks how the server's price table overrides the client's built-in prices. readTable takes the
 * rows and a list pairing row ids with pointers, stores usable rows by id and writes each price
 * through the pointers listed for its id; settings without a row keep their values. Further tests
 * fetch the table over the test connection and run the client's own settings through onTable and
 * restoreDefaults.
 */
#include "game/data/table/ConsumerCreditTable.h"

#include "game/data/player/ChatData.h"
#include "game/data/player/HerbalGardenData.h"
#include "game/data/player/HotelData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/LearnData.h"
#include "game/data/table/TableLink.h"
#include "runtime/codec/Json.h"

namespace {

using namespace tabletest;

rt::Value json(std::string_view text) {
    return rt::Json::parse(text).value();
}

// Settings of the kinds the features declare: int prices, a double
// per-minute price, one row writing two settings, array elements.
struct Settings {
    int anyDice = 10;
    int worldSpend = 20;
    int strengthenCd = 1;
    int mateStrengthenCd = 1;
    double queueGold = 1;
    double grooves[3] = {100, 200, 300};

    // The pointers lead into this object, which has to outlive the list. Id 20 appears twice, so
    // one row sets both cooldowns.
    std::vector<ConsumerCreditTable::PriceSetting> list() {
        return {{1, &anyDice},    {7, &worldSpend},  {20, &strengthenCd}, {20, &mateStrengthenCd},
                {27, &queueGold}, {40, &grooves[0]}, {41, &grooves[1]},   {42, &grooves[2]}};
    }
};

class ConsumerCreditTableTest : public TableLinkTest {
protected:
    void SetUp() override {
        TableLinkTest::SetUp();
        // The row map is static and would otherwise still hold the previous test's rows.
        ConsumerCreditTable::data.clear();
    }
};

TEST_F(ConsumerCreditTableTest, RowsWriteTheirSettingsAndTheRestKeepTheirDefaults) {
    struct Case {
        const char* table;
        Settings expected;
    };
    // An int setting cuts the fraction toward zero, 12.9 to 12 and -3.7 to -3, while a double
    // keeps 1.5 and 250.5. Of two rows for id 7 the later price 35 stands. Rows 24 and 25 have no
    // setting in the list and change nothing. 4294967297 is 2^32 + 1 and wraps to 1. A table that
    // is an object and not an array leaves the defaults.
    const Case cases[] = {
        {R"([[7,"world",1,30]])", {10, 30, 1, 1, 1, {100, 200, 300}}},
        {R"([[1,"",1,12.9],[27,"",1,1.5]])", {12, 20, 1, 1, 1.5, {100, 200, 300}}},
        {R"([[1,"",1,-3.7],[20,"",1,5],[24,"",1,99],[25,"",1,99]])", {-3, 20, 5, 5, 1, {100, 200, 300}}},
        {R"([[41,"",1,250.5]])", {10, 20, 1, 1, 1, {100, 250.5, 300}}},
        {R"([[7,"",1,30],[7,"",1,35]])", {10, 35, 1, 1, 1, {100, 200, 300}}},
        // Beyond the int range an int setting wraps as ToInt32 does.
        {R"([[1,"",1,4294967297]])", {1, 20, 1, 1, 1, {100, 200, 300}}},
        // Rows that are not [id, txt, type, num] are skipped.
        {R"([7,[7],["7","",1,30],[7.5,"",1,30],[7,"",1,"30"],[7,"",1],[1,"",1,2]])",
         {2, 20, 1, 1, 1, {100, 200, 300}}},
        {R"({"7":[7,"",1,30]})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // Each case starts from fresh defaults, so a price written by one case cannot hide a
        // missing write in the next.
        Settings s;
        const auto list = s.list();
        ConsumerCreditTable::readTable(json(c.table), list);
        EXPECT_EQ(s.anyDice, c.expected.anyDice);
        EXPECT_EQ(s.worldSpend, c.expected.worldSpend);
        EXPECT_EQ(s.strengthenCd, c.expected.strengthenCd);
        EXPECT_EQ(s.mateStrengthenCd, c.expected.mateStrengthenCd);
        EXPECT_EQ(s.queueGold, c.expected.queueGold);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(s.grooves[i], c.expected.grooves[i]);
    }
}

TEST_F(ConsumerCreditTableTest, EveryRowIsKeptByIdTheLaterOfTwoWinning) {
    // With an empty settings list no price is written, but the rows are still stored. Row 99 shows
    // that a second read replaces the whole map and does not add to it.
    ConsumerCreditTable::readTable(json(R"([[99,"old",1,1]])"), {});
    ConsumerCreditTable::readTable(json(R"([[7,"world",2,30],[24,"kept",3,8.25],[7,"world again",2,35]])"),
                                   {});
    ASSERT_EQ(ConsumerCreditTable::data.size(), 2u);
    const auto& world = *ConsumerCreditTable::data.at(7);
    EXPECT_EQ(world.txt, "world again");
    EXPECT_EQ(world.type, 2);
    EXPECT_EQ(world.num, 35);
    EXPECT_EQ(ConsumerCreditTable::data.at(24)->num, 8.25);
}

TEST_F(ConsumerCreditTableTest, InitFetchesThePriceTableUnderItsKey) {
    ConsumerCreditTable::init();
    EXPECT_TRUE(request(1).empty());
    answer(join({{0}, version(0x42), bytesOf(R"([[7,"world",1,30],[49,"revive",1,20]])")}));
    // The answer comes in through the loop, so the test waits for both rows. It stops here if they
    // do not arrive, as at(49) below would throw without its row.
    ASSERT_TRUE(loop.runUntil([] { return ConsumerCreditTable::data.size() == 2; }));
    EXPECT_EQ(ConsumerCreditTable::data.at(49)->num, 20);
    // The version sent along with the table is stored under the table's key.
    EXPECT_EQ(storedVersion("consumer_credit_table"), version(0x42));
}

}  // namespace

namespace {

// The home, social and guild prices the server's table sets after login.
TEST(ConsumerCreditPriceSettingsTest, TheClientsOwnPricesFollowTheirRows) {
    // Calls onTable directly, so no connection or fixture is needed. The rows reach static
    // settings spread over several data classes.
    ConsumerCreditTable::onTable(rt::Json::parse(R"([[2,"",1,80],[6,"",1,12],[7,"",1,60],[10,"",1,30],)"
                                                 R"([12,"",1,6],[22,"",1,7.5],[23,"",1,2],[33,"",1,25]])")
                                     .value());
    // The guild founding price and level.
    EXPECT_EQ(LeagueData::SPEND_CREATE, 80);
    // Row 33 holds a level, not a price, and is written the same way.
    EXPECT_EQ(LeagueData::CREATE_LV, 25);
    EXPECT_EQ(ChatData::HORN_SPEND, 12);
    EXPECT_EQ(ChatData::WORLD_SPEND, 60);
    EXPECT_EQ(LearnData::GET_RMB, 30);
    EXPECT_EQ(HotelData::ADD_ROLE_SPEND, 6);
    EXPECT_DOUBLE_EQ(HerbalGardenData::GOLD, 7.5);
    EXPECT_EQ(HotelData::RIGHT_NOW_SPEND_TIME, 2);
    // The compiled-in values come back whole, an int and a double alike.
    ConsumerCreditTable::restoreDefaults();
    // These settings are shared by the whole test process, so putting them back also keeps the
    // changed prices out of later tests.
    EXPECT_EQ(LeagueData::CREATE_LV, 30);
    EXPECT_EQ(ChatData::WORLD_SPEND, 50);
    EXPECT_DOUBLE_EQ(HerbalGardenData::GOLD, 10);
    EXPECT_EQ(HotelData::RIGHT_NOW_SPEND_TIME, 60);
    // The stored rows are separate from the settings and are cleared on their own.
    ConsumerCreditTable::data.clear();
}

}  // namespace

/*
 * Pushes item packets into the bag model and checks stacks, expiry of temporary items, fragment
 * combining, use requests and learned recipes. The fixture registers four kinds of item and a bag
 * of 32 places. login sends the first full list, which the model takes in without a toast, and
 * single updates or replies follow. Requests are compared as text, type first and then the JSON
 * body.
 */
#include "game/data/player/ItemData.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/manager/TimeManager.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/BagData.h"
#include "game/data/player/ModelLink.h"
#include "game/data/system/BusyIndicator.h"
#include "game/data/table/ItemTable.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/ItemPack.h"

namespace {

// A double, so that NOW * 1000 cannot overflow an int.
constexpr double NOW = 1767225600;
constexpr int ORE = 13005;
constexpr int GIFT = 31001;
constexpr int CHIP = 32001;  // five make one
constexpr int SCROLL = 32002;

// For a fragment num_1 is how many make one item; for SCROLL it is 0, a divisor the combining must
// not use.
void itemRow(int id, int mainType, int minorType, int num_1 = 0, std::string name = "物") {
    auto row = std::make_shared<ItemTableVO>();
    row->id = id;
    row->name = std::move(name);
    row->maxNum = 99;
    row->mainType = mainType;
    row->minorType = minorType;
    row->num_1 = num_1;
    ItemTable::data[id] = row;
}

std::string rec(int id, int num, std::string_view state = "normal", double time = 0) {
    // The cast matters: to_string on a double would print 1767225600.000000 instead of a whole
    // number.
    return "[0," + std::to_string(id) + "," + std::to_string(num) + ",\"" + std::string(state) + "\"," +
           std::to_string(static_cast<long long>(time)) + "]";
}

class ItemDataTest : public modeltest::ModelLinkTest {
protected:
    void SetUp() override {
        ModelLinkTest::SetUp();
        // Listening starts before the model is initialised, so no request for the indicator is
        // missed by busy().
        busyShown = std::make_unique<packtest::Heard>(std::string(BusyIndicator::SHOW));
        busyHidden = std::make_unique<packtest::Heard>(std::string(BusyIndicator::HIDE));
        TimeUtils::setServerTime(NOW * 1000);
        ItemTable::data.clear();
        itemRow(ORE, 1, 1);
        itemRow(GIFT, 3, 1, 1);
        itemRow(CHIP, 3, 2, 5, "剑谱");
        itemRow(SCROLL, 3, 5, 0);
        BagData::reset();
        BagData::setSize(32);
        ItemData::init();
    }
    void TearDown() override {
        ItemData::reset();
        BagData::reset();
        ItemTable::data.clear();
        TimeManager::reset();
        ModelLinkTest::TearDown();
    }
    // Whether the busy indicator was asked for more often than it was let go.
    bool busy() const { return busyShown->values.size() > busyHidden->values.size(); }
    void login(const std::string& records) {
        push(PackConfig::ITEM, ItemPack::RECV_ALL_DATA, "[" + records + "]");
    }

    std::unique_ptr<packtest::Heard> busyShown, busyHidden;
};

TEST_F(ItemDataTest, TheFirstListIsMergedSilentlyAndMalformedRecordsAreDropped) {
    // Two good records and two bad ones: the first bad one has text as its count, the second an
    // unknown state. Both are logged, and the good ones are kept.
    login(rec(ORE, 120) + "," + rec(ORE, 3, "temporary", NOW) +
          ",[0,1,\"x\",\"normal\",0],[0,2,1,\"lost\",0]");
    EXPECT_EQ(ItemData::getItemNum(ORE), 120);
    EXPECT_EQ(ItemData::dataTableIdKey[ORE].size(), 2u);
    EXPECT_EQ(toast(), "");
    EXPECT_EQ(logged.size(), 2u);
    // One record later toasts as the bag says.
    push(PackConfig::ITEM, ItemPack::UPDATE_ONE, rec(GIFT, 1, "temporary", NOW));
    EXPECT_EQ(toast(), LanguageConfig::getMsg(35));
    EXPECT_EQ(ItemData::getItemNum(GIFT), 0);  // temporary stacks do not count
}

TEST_F(ItemDataTest, TemporaryStacksExpireADayAfterTheyCame) {
    // The gift came exactly a day ago and is already gone after login, so the limit itself counts
    // as expired. The ore has 86300 s left and keeps the timer running.
    login(rec(ORE, 3, "temporary", NOW - 100) + "," + rec(GIFT, 1, "temporary", NOW - 86400));
    EXPECT_TRUE(ItemData::temporaryDataTableIdKey[GIFT].empty());
    ASSERT_EQ(ItemData::temporaryDataTableIdKey[ORE].size(), 1u);
    // Copied before the expiry, because the list is empty afterwards and the bag must still be
    // asked about this very stack.
    auto ore = ItemData::temporaryDataTableIdKey[ORE][0];
    EXPECT_TRUE(TimeManager::has(rt::listener(&ItemData::checkTime)));
    TimeUtils::setServerTime((NOW - 100 + 86400) * 1000);
    ItemData::checkTime();
    EXPECT_FALSE(BagData::holds(ore));
    EXPECT_TRUE(ItemData::temporaryDataTableIdKey[ORE].empty());
    // With no temporary stack left the model takes its own timer away.
    EXPECT_FALSE(TimeManager::has(rt::listener(&ItemData::checkTime)));
}

TEST_F(ItemDataTest, FragmentMarksAndNames) {
    login(rec(CHIP, 3));
    // 0 is not a fragment, 1 a fragment with too few to combine (3 of 5), 2 one with enough.
    EXPECT_EQ(ItemData::isChip(ItemTable::getTableVO(GIFT)), 0);
    EXPECT_EQ(ItemData::isChip(ItemTable::getTableVO(CHIP)), 1);
    push(PackConfig::ITEM, ItemPack::UPDATE_ONE, rec(CHIP, 5));
    EXPECT_EQ(ItemData::isChip(ItemTable::getTableVO(CHIP)), 2);
    EXPECT_EQ(ItemData::getItemName(ItemTable::getTableVO(CHIP)), "剑谱" + LanguageConfig::getMsg(174));
    EXPECT_EQ(ItemData::getItemName(nullptr), LanguageConfig::getMsg(173));
    // Main type 3 alone adds no suffix: minor type 2 gets one above, 9 keeps its bare name.
    ItemTableVO nine;
    nine.name = "谱";
    nine.mainType = 3;
    nine.minorType = 9;
    EXPECT_EQ(ItemData::getItemName(&nine), "谱");
}

TEST_F(ItemDataTest, AUseSendsTheCountWhenGivenElseTheValue) {
    // The value 5 gives way to the count 2 here; the next call has no count and sends the 5. The
    // drug sends its target and number as a nested pair.
    ItemData::useItem(ORE, 5, nullptr, 2);
    ItemData::useItem(ORE, 5);
    ItemData::useExpDrug(ORE, 77, 3, nullptr);
    EXPECT_EQ(request(1), "3 [13005,2]");
    EXPECT_EQ(request(2), "3 [13005,5]");
    EXPECT_EQ(request(3), "3 [13005,[77,3]]");
}

TEST_F(ItemDataTest, WithNoFragmentsTheTidyButtonTidiesAtOnce) {
    // Four fragments are one short of five, and the nine scrolls cannot be combined, so nothing is
    // sent and the indicator stays hidden.
    login(rec(CHIP, 4) + "," + rec(SCROLL, 9));
    ItemData::Fragments();
    EXPECT_FALSE(busy());
    EXPECT_EQ(requestCount(), 0u);
}

TEST_F(ItemDataTest, FragmentsAreCombinedOneByOneThenTheBagIsTidied) {
    login(rec(CHIP, 11));
    ItemData::Fragments();
    EXPECT_TRUE(busy());
    // 11 / 5 = 2 whole items, so one request asks for both and one fragment stays over.
    EXPECT_EQ(request(1), "3 [32001,2]");
    // An answer without a prize toasts nothing and the chain goes on.
    push(PackConfig::ITEM, ItemPack::USE, "[1,[],\"\"]");
    EXPECT_EQ(toast(), "");
    EXPECT_TRUE(busy());
    // The reply alone does not end the chain: the indicator stays until a delay of at most 300 ms
    // has passed.
    loop.advance(300);
    EXPECT_FALSE(busy());
}

TEST_F(ItemDataTest, ACombinationToastsThePrizesName) {
    login(rec(CHIP, 5));
    ItemData::Fragments();
    push(PackConfig::ITEM, ItemPack::USE, "[0,[[3,31001,1]],\"\"]");
    // The prize is item 31001, once; its name comes from the item table, where the fixture's
    // default is 物.
    EXPECT_EQ(toast(), LanguageConfig::getMsg(1226) + "物x1");
}

TEST_F(ItemDataTest, LearnedRecipesAreMarked) {
    // The text entry is skipped: two ids from the list and one added later make three.
    push(PackConfig::ITEM, ItemPack::RECV_GEM_LV_UP_DATA, "[61001,\"x\",61002]");
    push(PackConfig::ITEM, ItemPack::ADD_GEM_LV_UP, "[61003]");
    EXPECT_EQ(ItemData::gemLvUpData.size(), 3u);
    // The third argument is what gets checked: 61009 was not learned and gives a message, while
    // 61002 was and gives an empty one.
    EXPECT_EQ(ItemData::getGemChangeError(1, 0, 61009, 61001, 2),
              LanguageConfig::getMsg(170) + LanguageConfig::getMsg(171));
    EXPECT_EQ(ItemData::getGemChangeError(1, 0, 61002, 61001, 2), "");
    EXPECT_EQ(ItemData::getGemChangeError(0, 0), LanguageConfig::getMsg(169));
}

}  // namespace

/*
 * Checks the bag as one array of cells, where the first maxNum cells form the normal area and the
 * rest the temporary one. The tests put equipment and item records in, then sell, take, swap, tidy
 * or open rows, either directly or through server pushes. ItemData lists the stacks by table id
 * while BagData gives them cells, so both are examined after a change. Two running counters,
 * nullNum for free normal cells and falseNum for free temporary ones, are compared with a fresh
 * count of the cells.
 */
#include "game/data/player/BagData.h"

#include <string>
#include <vector>

#include "game/LanguageConfig.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/ModelLink.h"
#include "game/data/table/ItemTable.h"
#include "game/data/vo/EquVO.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/BagPack.h"

namespace {

constexpr int ORE = 13005;  // stacks of 99, sold for 10 silver each
constexpr int GEM = 61001;

// The sell type picks the wording of the sale toast: 3 leads to message 38 and 2 to message 39.
void itemRow(int id, int maxNum, int mainType = 1, int minorType = 1, int sellType = 3, int sellGold = 10) {
    auto row = std::make_shared<ItemTableVO>();
    row->id = id;
    row->maxNum = maxNum;
    row->mainType = mainType;
    row->minorType = minorType;
    row->sellType = sellType;
    row->sellGold = sellGold;
    ItemTable::data[id] = row;
}

// The count is the total the player now has of that id in that state, not a difference: 250
// followed by 120 leaves 120.
std::shared_ptr<ItemVO> record(int id, int num, std::string_view state = "normal", double time = 0) {
    auto vo = std::make_shared<ItemVO>();
    vo->tableId = id;
    vo->num = num;
    vo->state = state;
    vo->time = time;
    return vo;
}

std::shared_ptr<EquVO> piece(std::string_view state = "normal") {
    auto equ = std::make_shared<EquVO>();
    equ->state = state;
    return equ;
}

// Recounted from the cells without looking at nullNum, so that a counter that drifted shows up.
int nulls() {
    int n = 0;
    for (int i = 0; i < BagData::maxNum; ++i) n += !BagData::data[i];
    return n;
}

int falses() {
    int n = 0;
    for (size_t i = BagData::maxNum; i < BagData::data.size(); ++i) n += !BagData::data[i];
    return n;
}

// Keeps the order of the stack list, so a test can tell a full stack in front from the remainder
// behind it.
std::vector<int> counts(const ItemData::Stacks& stacks) {
    std::vector<int> out;
    for (const auto& s : stacks) out.push_back(s->num);
    return out;
}

class BagDataTest : public modeltest::ModelLinkTest {
protected:
    void SetUp() override {
        ModelLinkTest::SetUp();
        ItemTable::data.clear();
        itemRow(ORE, 99);
        itemRow(GEM, 99, 6, 1, 2, 5);
    }
    void TearDown() override {
        BagData::reset();
        ItemData::reset();
        ItemTable::data.clear();
        ModelLinkTest::TearDown();
    }
    // The counters must always match the cells, and the array stay in pages.
    void expectConsistent() {
        EXPECT_EQ(BagData::data.size() % BagData::PAGE_SIZE, 0u);
        EXPECT_EQ(BagData::nullNum, nulls());
        EXPECT_EQ(BagData::falseNum, falses());
        // At least one temporary cell has to stay free, so that the next temporary good finds a
        // place.
        EXPECT_GT(BagData::falseNum, 0);
    }
};

TEST_F(BagDataTest, TheSizePushBuildsTheNormalAreaAndAPageOfTemporaryCells) {
    struct Case {
        int size;
        size_t length;
        int falseNum;
    };
    // The length is the first multiple of 16 above the size. 28 ends inside a page and gets the 4
    // cells left in it, while 32 ends exactly on a page and needs a whole further one, giving 48.
    for (Case c : {Case{32, 48, 16}, Case{28, 32, 4}, Case{0, 16, 16}}) {
        BagData::setSize(c.size);
        EXPECT_EQ(BagData::data.size(), c.length) << c.size;
        EXPECT_EQ(BagData::nullNum, c.size);
        EXPECT_EQ(BagData::falseNum, c.falseNum) << c.size;
    }
}

TEST_F(BagDataTest, TheSizePushArrivesOverTheLinkAndOnlyTheFirstCounts) {
    BagData::init();
    push(PackConfig::BAG, BagPack::SIZE, "[\"x\"]");
    EXPECT_TRUE(BagData::data.empty());
    EXPECT_FALSE(logged.empty());
    BagData::init();
    push(PackConfig::BAG, BagPack::SIZE, "[32]");
    // Ignored, because a size has already arrived. Direct calls of setSize are not held back this
    // way, which is why other tests can resize at will.
    push(PackConfig::BAG, BagPack::SIZE, "[16]");
    EXPECT_EQ(BagData::maxNum, 32);
}

TEST_F(BagDataTest, OpeningARowMovesTheTemporaryAreaBackByFour) {
    BagData::setSize(28);
    BagData::inBagEqu(piece("temporary"));
    ASSERT_EQ(BagData::indexOf(BagData::data[28]), 28);
    auto good = BagData::data[28];
    bool called = false;
    BagData::openNum([&] { called = true; });
    // The text is the message type, a space and the payload; opening a row sends no payload.
    EXPECT_EQ(request(1), "2 ");
    push(PackConfig::BAG, BagPack::OPEN_NUM, "[0,10]");
    EXPECT_TRUE(called);
    EXPECT_EQ(BagData::maxNum, 32);
    // The piece moves from 28 to 32 because four normal cells now lie before it. The 32 old cells
    // cannot hold the shifted area, so a page is added: 48 cells less 32 normal and one taken
    // leaves 15 free.
    EXPECT_EQ(BagData::indexOf(good), 32);
    EXPECT_EQ(BagData::data.size(), 48u);
    EXPECT_EQ(BagData::falseNum, 15);
    EXPECT_EQ(spending->spent, std::vector<std::string>{LanguageConfig::getMsg(33) + " 1 10"});
    expectConsistent();

    // At 32 cells with a whole free page behind: 36 cells and 12 free.
    BagData::reset();
    BagData::setSize(32);
    BagData::openNum();
    push(PackConfig::BAG, BagPack::OPEN_NUM, "[0,20]");
    EXPECT_EQ(BagData::maxNum, 36);
    EXPECT_EQ(BagData::data.size(), 48u);
    EXPECT_EQ(BagData::falseNum, 12);
}

TEST_F(BagDataTest, AMalformedOpenReplyGrantsNoRowButEndsTheWait) {
    BagData::setSize(32);
    bool called = false;
    BagData::openNum([&] { called = true; });
    // An object instead of a list carries no price to book, yet the callback must still run or the
    // caller would wait on.
    push(PackConfig::BAG, BagPack::OPEN_NUM, "{}");
    EXPECT_TRUE(called);
    EXPECT_EQ(BagData::maxNum, 32);
}

TEST_F(BagDataTest, TheRowPriceAndTheCap) {
    struct Case {
        int size;
        int price;
        bool canOpen;
    };
    // The price is 10 for each full 16 cells: 28 holds one such page and costs 10, 108 holds six
    // and costs 60. The last row can be opened at 108, which leads to 112, where opening ends.
    for (Case c : {Case{16, 10, true}, Case{28, 10, true}, Case{32, 20, true}, Case{48, 30, true},
                   Case{96, 60, true}, Case{108, 60, true}, Case{112, 70, false}}) {
        BagData::setSize(c.size);
        EXPECT_EQ(BagData::getOpenRmb(), c.price) << c.size;
        EXPECT_EQ(BagData::canOpenRow(), c.canOpen) << c.size;
    }
}

TEST_F(BagDataTest, TheLastFreeTemporaryCellTakenAppendsAPageFirst) {
    BagData::setSize(31);  // 32 cells: one free temporary cell
    ASSERT_EQ(BagData::falseNum, 1);
    auto equ = piece("temporary");
    BagData::inBagEqu(equ);
    EXPECT_EQ(BagData::indexOf(equ), 31);
    // One free cell plus a page of 16, less the one taken, leaves 16.
    EXPECT_EQ(BagData::falseNum, 16);
    EXPECT_EQ(BagData::data.size(), 48u);
    expectConsistent();
}

TEST_F(BagDataTest, ANormalPieceTakesItsChosenCellOrTheFirstFreeOne) {
    BagData::setSize(4);
    auto a = piece();
    auto b = piece();
    BagData::inBagEqu(a, 2);
    // Cell 2 is already taken by the first piece, which must not be overwritten, so this one falls
    // back to cell 0.
    BagData::inBagEqu(b, 2);
    EXPECT_EQ(BagData::indexOf(a), 2);
    EXPECT_EQ(BagData::indexOf(b), 0);
    // A normal good with no free normal cell waits in the temporary area.
    BagData::inBagEqu(piece());
    BagData::inBagEqu(piece());
    auto late = piece();
    BagData::inBagEqu(late);
    EXPECT_GE(BagData::indexOf(late), 4);
    expectConsistent();
}

TEST_F(BagDataTest, ItemRecordsSplitIntoStacksAndLaterRecordsSettleThem) {
    BagData::setSize(32);
    // With 99 to a stack, 250 splits into 99, 99 and 52.
    BagData::inBagItem(record(ORE, 250), true);
    EXPECT_EQ(counts(ItemData::dataTableIdKey[ORE]), (std::vector<int>{99, 99, 52}));
    auto third = ItemData::dataTableIdKey[ORE][2];
    // The new total is filled in from the front: the first stack keeps 99, the second drops to 21,
    // and the third has nothing left and gives up its cell.
    BagData::inBagItem(record(ORE, 120));
    EXPECT_EQ(counts(ItemData::dataTableIdKey[ORE]), (std::vector<int>{99, 21}));
    EXPECT_FALSE(BagData::holds(third));
    BagData::inBagItem(record(ORE, 0));
    EXPECT_TRUE(ItemData::dataTableIdKey[ORE].empty());
    EXPECT_EQ(BagData::nullNum, 32);
    expectConsistent();
}

TEST_F(BagDataTest, ARecordOfMoreStacksThanAnyBagHoldsIsDropped) {
    BagData::setSize(32);
    // At 99 each this would need over twenty million stacks. The record is refused as a whole and
    // logged before the array grows.
    BagData::inBagItem(record(ORE, 2000000000));
    EXPECT_TRUE(ItemData::dataTableIdKey[ORE].empty());
    EXPECT_EQ(BagData::data.size(), 48u);
    EXPECT_FALSE(logged.empty());
}

TEST_F(BagDataTest, TemporaryRecordsToastUnlessTheStackBeforeWasSoldWhole) {
    BagData::setSize(32);
    BagData::inBagItem(record(GEM, 2, "temporary"));
    EXPECT_EQ(toast(), LanguageConfig::getMsg(35));
    auto stack = ItemData::temporaryDataTableIdKey[GEM][0];
    EXPECT_GE(BagData::indexOf(stack), 32);
    // The toast layer is rebuilt so that the next toast read cannot be the earlier one.
    Message::reset();
    Message::init(toastLayer);
    ASSERT_TRUE(BagData::sell(stack, 2));
    Message::reset();
    Message::init(toastLayer);
    // The server's confirmation of the sale brings the count to 0. The player already knows, so it
    // stays silent, and the record after it toasts again.
    BagData::inBagItem(record(GEM, 0, "temporary"));
    EXPECT_EQ(toast(), "");
    BagData::inBagItem(record(GEM, 1, "temporary"));
    EXPECT_EQ(toast(), LanguageConfig::getMsg(35));
}

TEST_F(BagDataTest, SellingLowersTheStackAtOnceAndToastsThePrice) {
    BagData::setSize(32);
    BagData::inBagItem(record(ORE, 5), true);
    auto stack = ItemData::dataTableIdKey[ORE][0];
    EXPECT_TRUE(BagData::sell(stack, 1));
    EXPECT_EQ(request(1), "4 [13005,1,\"normal\"]");
    // No reply has been pushed yet: the count drops on sending, and a later record settles it.
    EXPECT_EQ(stack->num, 4);
    EXPECT_EQ(toast(), LanguageConfig::getMsg(40) + " 10 " + LanguageConfig::getMsg(38));
    BagData::inBagItem(record(GEM, 3), true);
    // Three gems at 5 each make 15, and selling the whole stack also removes it from the list and
    // frees its cell.
    EXPECT_TRUE(BagData::sell(ItemData::dataTableIdKey[GEM][0], 3));
    EXPECT_EQ(toast(), LanguageConfig::getMsg(40) + " 15 " + LanguageConfig::getMsg(39));
    EXPECT_TRUE(ItemData::dataTableIdKey[GEM].empty());
    expectConsistent();
}

TEST_F(BagDataTest, SellingNothingOrMoreThanTheStackIsRefused) {
    BagData::setSize(32);
    BagData::inBagItem(record(ORE, 5), true);
    auto stack = ItemData::dataTableIdKey[ORE][0];
    // Zero, a negative number and one more than the stack holds: none may change the count, send a
    // request or show a toast.
    for (int num : {0, -1, 6}) {
        EXPECT_FALSE(BagData::sell(stack, num)) << num;
        EXPECT_EQ(stack->num, 5);
    }
    // Same id and count as the held stack, but another object; a sale needs the very stack that
    // sits in a cell.
    EXPECT_FALSE(BagData::sell(record(ORE, 5), 1));  // not in the bag
    EXPECT_EQ(requestCount(), 0u);
    EXPECT_EQ(toast(), "");
}

TEST_F(BagDataTest, TakingATemporaryStackMergesWithTheServersNextRecord) {
    BagData::setSize(32);
    BagData::inBagItem(record(ORE, 50), true);
    BagData::inBagItem(record(ORE, 5, "temporary"), true);
    auto taken = ItemData::temporaryDataTableIdKey[ORE][0];
    BagData::getGoods(taken);
    EXPECT_EQ(request(1), "200 [13005,5]");
    // Cell 0 holds the 50, so the taken stack lands in cell 1 as a stack of its own, without
    // merging yet.
    EXPECT_EQ(BagData::indexOf(taken), 1);
    EXPECT_EQ(taken->state, GoodsVO::NORMAL);
    // The total of 55 fits in the first stack, so the second one empties and its cell is freed.
    BagData::inBagItem(record(ORE, 55));
    EXPECT_EQ(counts(ItemData::dataTableIdKey[ORE]), std::vector<int>{55});
    EXPECT_EQ(BagData::data[1], nullptr);
    expectConsistent();
}

TEST_F(BagDataTest, TakingWithAFullNormalAreaChangesNothing) {
    // A single normal cell, filled by the next piece, leaves no room to take anything over.
    BagData::setSize(1);
    BagData::inBagEqu(piece());
    auto temporary = piece("temporary");
    BagData::inBagEqu(temporary);
    const int cell = BagData::indexOf(temporary);
    BagData::getGoods(temporary);
    EXPECT_EQ(toast(), LanguageConfig::getMsg(34));
    EXPECT_EQ(BagData::indexOf(temporary), cell);
    EXPECT_EQ(requestCount(), 0u);
}

TEST_F(BagDataTest, SwappingWorksOnlyInsideTheNormalArea) {
    BagData::setSize(4);
    auto a = piece();
    BagData::inBagEqu(a, 0);
    // Swapping with an empty cell amounts to a move, and the number of free cells stays the same.
    BagData::interchange(0, 3);
    EXPECT_EQ(BagData::indexOf(a), 3);
    EXPECT_EQ(BagData::data[0], nullptr);
    // Cell 4 is the first temporary one, -1 lies before the array and 100 beyond its 16 cells.
    for (auto [from, to] : {std::pair{3, 4}, std::pair{-1, 3}, std::pair{3, 100}}) {
        BagData::interchange(from, to);
        EXPECT_EQ(BagData::indexOf(a), 3);
        EXPECT_EQ(toast(), LanguageConfig::getMsg(36));
    }
    expectConsistent();
}

TEST_F(BagDataTest, ReplacingAndFreeingCellsKeepsTheCounters) {
    BagData::setSize(4);
    auto worn = piece();
    auto spare = piece();
    BagData::inBagEqu(worn, 1);
    BagData::replaceVO(worn, spare);
    EXPECT_EQ(BagData::data[1], spare);
    // Without a replacement the cell is emptied, which must raise nullNum by one.
    BagData::replaceVO(spare);
    EXPECT_EQ(BagData::data[1], nullptr);
    auto temporary = piece("temporary");
    BagData::inBagEqu(temporary);
    // The good sits in the temporary area, so freeing it must raise falseNum and leave nullNum
    // alone.
    BagData::setNullNum(temporary);
    BagData::setFalseNum(temporary);  // already freed: counted once
    EXPECT_FALSE(BagData::holds(temporary));
    expectConsistent();
}

TEST_F(BagDataTest, TidyingSortsEachAreaApartAndLeavesOneToSixteenFreeTemporaryCells) {
    BagData::setSize(32);
    // The sixteenth piece takes the last free cell and brings a new page, so the seventeenth
    // leaves 64 cells with 15 free.
    for (int i = 0; i < 17; ++i) BagData::inBagEqu(piece("temporary"));
    BagData::data[32] = nullptr;  // a hole left by a good that went
    // Writing the cell directly bypasses the counter, so it is raised by hand to keep the two in
    // step.
    ++BagData::falseNum;
    BagData::tidy();
    EXPECT_EQ(BagData::data.size(), 64u);
    EXPECT_EQ(BagData::falseNum, 16);
    EXPECT_NE(BagData::data[32], nullptr);
    expectConsistent();

    BagData::reset();
    BagData::setSize(32);
    // With no temporary goods the one free page stays: the area is not trimmed away to nothing.
    BagData::tidy();
    EXPECT_EQ(BagData::data.size(), 48u);
    EXPECT_EQ(BagData::falseNum, 16);
}

TEST_F(BagDataTest, TidyingOrdersEquipmentFirstThenItemsByRankAndId) {
    itemRow(31001, 1, 3, 1);   // gift pack, rank 10
    itemRow(23001, 99, 2, 3);  // experience drug: unranked, so first among items
    itemRow(13001, 99, 1, 3);  // gild stone, rank 270
    itemRow(13002, 99, 1, 3);
    // Seven of the eight cells get filled, as 120 ore takes two. The two gild stones go in with
    // the higher id first, so only sorting can put them in id order.
    BagData::setSize(8);
    BagData::inBagItem(record(13002, 1), true);
    BagData::inBagItem(record(ORE, 120), true);
    BagData::inBagItem(record(13001, 1), true);
    BagData::inBagItem(record(31001, 1), true);
    BagData::inBagItem(record(23001, 1), true);
    auto equ = piece();
    BagData::inBagEqu(equ);
    BagData::inBagItem(record(GEM, 1, "temporary"), true);
    BagData::tidy();
    std::vector<int> ids;
    for (int i = 1; i < 8; ++i) {
        auto item = std::dynamic_pointer_cast<ItemVO>(BagData::data[i]);
        // An empty cell gives a null cast and is written down as 0.
        ids.push_back(item ? item->tableId : 0);
    }
    EXPECT_EQ(BagData::data[0], equ);
    EXPECT_EQ(ids, (std::vector<int>{23001, 31001, 13001, 13002, ORE, ORE, 0}));
    // The temporary gem stays in the temporary area however it ranks.
    EXPECT_EQ(std::dynamic_pointer_cast<ItemVO>(BagData::data[8])->tableId, GEM);
    expectConsistent();
}

TEST_F(BagDataTest, SmithyListsKeepTheirPositionsAsPiecesMove) {
    BagData::setSize(8);
    BagData::inBagItem(record(GEM, 2), true);
    BagData::createSmithyData(BagData::GEM_CHANGE);
    ASSERT_EQ(BagData::smithyData.size(), 1u);
    auto gem = BagData::smithyData[0];
    auto x = piece();
    // The first argument leaves the list and the second enters it; null means that side is
    // missing.
    BagData::changeGoods(nullptr, x);  // no hole: appended
    EXPECT_EQ(BagData::smithyData.size(), 2u);
    // The place is kept as null instead of closing up, so the pieces behind it do not shift.
    BagData::changeGoods(gem, nullptr);  // leaves a hole
    EXPECT_EQ(BagData::smithyData[0], nullptr);
    BagData::changeGoods(nullptr, gem);  // fills the first hole
    EXPECT_EQ(BagData::smithyData[0], gem);
    BagData::delSmithyGild();  // nothing behind the last piece, and no gild stones held
    EXPECT_EQ(BagData::smithyData.size(), 2u);
    // A kind with no list of its own yields an empty one, and the earlier pieces do not linger.
    BagData::createSmithyData(9);
    EXPECT_TRUE(BagData::smithyData.empty());
}

}  // namespace

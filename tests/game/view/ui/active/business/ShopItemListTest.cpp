// The shop's rules that do not need its skin: which goods a tab lists and in
// which order, how the quantity steps, and what a refused purchase says.
#include "game/view/ui/active/business/ShopItemList.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/data/player/PlayerData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/view/ui/active/business/BusinessAttrFrame.h"
#include "game/view/ui/active/business/BusinessManFrame.h"
#include "runtime/text/TextField.h"
#include "support/world/ViewWorld.h"

namespace {

// Goods and item rows are separate: chooseData looks up each good's quality through its item id,
// so a test plants the items before it lists the goods.
class ShopItemListTest : public ViewWorldTest {
protected:
    void TearDown() override {
        ItemTable::data.clear();
        PlayerData::setLv(0);
        ViewWorldTest::TearDown();
    }
    static void item(int id, int quality) {
        auto row = std::make_shared<ItemTableVO>();
        row->id = id;
        row->quality = quality;
        ItemTable::data[id] = row;
    }
    // Price and payment are the same for all goods, so only the id, item, level and stock can set
    // them apart.
    static std::shared_ptr<SellerVO> goods(int id, int itemId, int lv, int num = 5) {
        auto vo = std::make_shared<SellerVO>();
        vo->id = id;
        vo->itemId = itemId;
        vo->lv = lv;
        vo->num = num;
        vo->prize = 10;
        vo->payType = BusinessAttrFrame::PAY_GOLD;
        return vo;
    }
    // Reduces a list to its ids, so that one comparison covers both the choice and the order.
    static std::vector<int> ids(const std::vector<std::shared_ptr<SellerVO>>& list) {
        std::vector<int> out;
        for (const auto& vo : list) out.push_back(vo->id);
        return out;
    }
};

// Quality runs downwards, and within a quality the level runs downwards as text, where "9" is
// greater than "11" and "11" greater than "10".
TEST_F(ShopItemListTest, TabsKeepDescribedGoodsWithinReachBestQualityFirstKeysAsText) {
    item(21, 2);
    item(22, 4);
    item(23, 2);
    PlayerData::setLv(10);
    const int level = PlayerData::lv();
    // 1 and 3 share the quality; level 9 comes before level 10 as text does.
    std::vector<std::shared_ptr<SellerVO>> all{goods(1, 21, 10), goods(2, 22, 1), goods(3, 23, 9),
                                               goods(4, 99, 1), goods(5, 21, level + 1)};
    EXPECT_EQ(ids(ShopItemList::chooseData(all, 11)), (std::vector<int>{2, 3, 1}))
        << "unknown item 99 and goods above level " << level << " are left out";
    // The rare tab keeps goods above the player's level, so good 5 appears. Levels 9, 11, 10 give
    // the order 3, 5, 1, which a numeric sort would not. Good 4 is still left out, having no item
    // row.
    EXPECT_EQ(ids(ShopItemList::chooseData(all, ShopItemList::RARE_TAB)), (std::vector<int>{2, 3, 5, 1}));
    EXPECT_TRUE(ShopItemList::chooseData(all, ShopItemList::MATE_EQUIP_TAB).empty());
    EXPECT_EQ(ShopItemList::getItemDataByTpye(15), nullptr);
}

// With five in stock, up from 5 goes to 1 and down from 1 goes to 5.
TEST_F(ShopItemListTest, TheQuantityWrapsBetweenOneAndTheStockAndStandsStillWithoutStock) {
    BusinessAttrFrame attr(nullptr, nullptr);
    // The frame is built without a skin, so the test supplies the quantity field itself.
    attr.numTxt = std::make_shared<rt::TextField>();
    attr.sellerVO = goods(1, 21, 1, 5);
    struct Case {
        int from;
        bool up;
        int to;
    };
    for (const Case c : {Case{5, true, 1}, Case{1, false, 5}, Case{2, true, 3}, Case{3, false, 2}}) {
        attr.updateNum(c.from);
        attr.step(c.up);
        EXPECT_EQ(attr.getNum(), c.to) << c.from << (c.up ? " up" : " down");
    }
    // With no stock there is no range to wrap in, so a step up must leave 0 and not offer 1.
    attr.sellerVO->num = 0;
    attr.updateNum(0);
    attr.step(true);
    EXPECT_EQ(attr.getNum(), 0);
}

// Codes 1 and 6 share a message. A result of 0 means there is none to show, as for code 0 and the
// unlisted 7.
TEST_F(ShopItemListTest, RefusedPurchasesNameTheirReason) {
    const std::pair<int, int> cases[] = {{1, 699}, {2, 700}, {3, 22}, {4, 99995},
                                         {5, 701}, {6, 699}, {7, 0},  {0, 0}};
    for (const auto& [code, message] : cases) EXPECT_EQ(BusinessManFrame::refusalMsg(code), message) << code;
}

}  // namespace

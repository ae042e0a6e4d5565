/*
 * Tests the guild shop's detail panel: how many pieces the player can pay for, what a repeated tap
 * does to the chosen count, and how the level requirement is shown. The panel runs on a bare
 * sprite with three named text fields instead of a loaded skin. Contribution, player level and
 * item rows are static data which the panel reads when it is updated, so a test sets them first.
 * addSkip comes before update, and clear ends each use.
 */
#include "game/view/league/shop/LeagueShopAttrFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/player/LeagueData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/data/vo/LeagueMemberVO.h"
#include "game/data/vo/LeagueShopVO.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int ITEM = 61001;

// Item and id are the same in all goods; the tests vary only price and currency, with contribution
// as the default.
std::shared_ptr<LeagueShopVO> goods(int price, int pay = LeagueShopVO::PAY_CONTRIBUTION) {
    auto vo = std::make_shared<LeagueShopVO>();
    vo->id = 4;
    vo->itemId = ITEM;
    vo->price = price;
    vo->pay = pay;
    return vo;
}

class LeagueShopAttrFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        LeagueData::selfMemberVO = std::make_shared<LeagueMemberVO>();
        // The panel takes name and description from the item table, so the goods' item needs a
        // row. TearDown erases this one row and leaves the rest of the table alone.
        auto row = std::make_shared<ItemTableVO>();
        row->id = ITEM;
        row->name = "一级红宝石";
        row->quality = 2;
        row->txt = "可镶嵌在装备上";
        ItemTable::data[ITEM] = row;
        skin = std::make_shared<rt::Sprite>();
        // The names matter: field() and desc() look the text fields up by them.
        for (const char* name : {"nameTxt", "descTxt", "numTxt"}) {
            auto field = std::make_shared<rt::TextField>();
            field->setName(name);
            skin->addChild(field);
        }
        parent = std::make_shared<rt::Sprite>();
        panel = std::make_shared<LeagueShopAttrFrame>(skin, parent);
        panel->addSkip();
    }
    void TearDown() override {
        panel->clear();
        LeagueData::selfMemberVO.reset();
        ItemTable::data.erase(ITEM);
    }
    static void contribution(int n) { LeagueData::selfMemberVO->currentContribute = n; }
    std::string field(const char* name) { return skin->getChild<rt::TextField>(name)->text(); }
    std::string desc() { return skin->getChild<rt::TextField>("descTxt")->htmlText(); }

    std::shared_ptr<rt::Sprite> skin, parent;
    std::shared_ptr<LeagueShopAttrFrame> panel;
};

TEST_F(LeagueShopAttrFrameTest, TheLargestCountIsTheContributionOverThePriceUpTo999) {
    const struct {
        int contribution, price, pay, largest;
    } cases[] = {
        {10000, 1, LeagueShopVO::PAY_CONTRIBUTION, 999},
        {120, 40, LeagueShopVO::PAY_CONTRIBUTION, 3},
        {10, 20, LeagueShopVO::PAY_CONTRIBUTION, 0},
        // Counted in contribution also for goods priced in ingots.
        {10, 20, LeagueShopVO::PAY_RMB, 0},
        {100, 0, LeagueShopVO::PAY_CONTRIBUTION, 0},
    };
    // 120 over 40 gives 3, 10 over 20 rounds down to 0, and 10000 over 1 is cut to 999. A price of
    // 0 gives 0 and must not be divided by.
    for (const auto& c : cases) {
        contribution(c.contribution);
        auto vo = goods(c.price, c.pay);
        EXPECT_EQ(LeagueShopAttrFrame::canBuyNum(vo.get()), c.largest) << c.contribution << "/" << c.price;
    }
    // A null goods pointer is accepted and counts as nothing to buy.
    EXPECT_EQ(LeagueShopAttrFrame::canBuyNum(nullptr), 0);
}

TEST_F(LeagueShopAttrFrameTest, ASecondTapKeepsOnlyACountAboveTheLargestAsTheLargest) {
    const struct {
        int contribution, count;
        const char* after;
    } cases[] = {{120, 7, "3"}, {120, 2, "1"}, {120, 3, "1"}, {10, 5, "1"}};
    // The largest count is 120 / 40 = 3. A count of 7 lies above it and becomes 3, while 2 and 3
    // do not and fall back to 1. With a contribution of 10 the largest is 0, yet the field shows
    // 1, so the count does not drop below one.
    for (const auto& c : cases) {
        contribution(c.contribution);
        auto vo = goods(40);
        panel->update(vo);
        panel->updateNum(c.count);
        // The same goods object is passed again, which makes this the second tap and not the
        // choice of another item.
        panel->update(vo);
        EXPECT_EQ(field("numTxt"), c.after) << c.contribution << " " << c.count;
        panel->clear();
        panel->addSkip();
    }
}

TEST_F(LeagueShopAttrFrameTest, TheRequiredLevelFollowsTheDescriptionRedWhileThePlayerIsBelowIt) {
    // The player's level is static and not covered by TearDown, so the test keeps the old value
    // and puts it back at its end.
    const int lv = PlayerData::lv();
    PlayerData::setLv(3);
    const struct {
        int required;
        bool shown, red;
    } cases[] = {{0, false, false}, {5, true, true}, {3, true, false}};
    for (const auto& c : cases) {
        ItemTable::data[ITEM]->lv = c.required;
        // The panel is emptied and started again after the item row has changed, so each update
        // draws the goods as a first choice.
        panel->clear();
        panel->addSkip();
        panel->update(goods(10));
        const std::string html = desc(), plain = field("descTxt");
        // A search that may match only at position 0, so the description must come first and the
        // requirement after it.
        EXPECT_EQ(plain.rfind("可镶嵌在装备上", 0), 0u) << plain;
        // With 5 required ":5" must appear; with 0 required not even ":0" may. The player has
        // level 3, so 5 is red and 3, being reached exactly, is not.
        EXPECT_EQ(plain.find(":" + std::to_string(c.required)) != std::string::npos, c.shown) << plain;
        EXPECT_EQ(html.find("FF0000") != std::string::npos, c.red) << c.required << html;
    }
    PlayerData::setLv(lv);
}

}  // namespace

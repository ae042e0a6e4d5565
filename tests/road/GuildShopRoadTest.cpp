// The guild shop's road, for a member with 120 contribution: the station's
// shop building opens the goods of this login that are still on sale (a
// sale that ended is gone, and of two goods of one item only the later is
// on show). The count wraps between 1 and what the contribution covers; the
// server refuses one purchase for want of contribution and grants another;
// goods priced above the contribution are refused here with a countdown to
// their sale's end; ingot goods count in ingots. A second opening shows the
// same goods without fetching them again.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/building/BuildingVO.h"
#include "game/data/league/LeagueShopData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/tableVO/BuildingTableVO.h"
#include "game/data/vo/LeagueMemberVO.h"
#include "game/view/game/active/BuildingView.h"
#include "game/view/league/LeagueShopMainFrame.h"
#include "game/view/league/shop/LeagueShopAttrFrame.h"
#include "game/view/league/shop/LeagueShopItemList.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "road/LoginRoad.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int SHOP = 23;
const std::string ICONS = "shopInfoMc.shopItemListMc.tile_0.icon_";
const std::string ATTR = "shopInfoMc.attrMc.";

class GuildShopRoadTest : public tovan::test::LoginRoad {
protected:
    static std::shared_ptr<LeagueShopMainFrame> shop() {
        return std::dynamic_pointer_cast<LeagueShopMainFrame>(ActiveLayer::childFrame);
    }
    static bool settled() { return shop() && shop()->isShowing() && !SmallLoading::isShow(); }
    void tapShop() {
        auto vo = std::make_shared<BuildingVO>();
        vo->id = 1000 + SHOP;
        vo->tableVO = std::make_shared<BuildingTableVO>();
        vo->tableVO->type = SHOP;
        BuildingView::onClickS(vo);
        ASSERT_TRUE(road.runUntil(settled, 10000)) << logged();
        road.runFor(500);
    }
    void waitToasts() { road.runFor(2500); }
    bool visible(const std::string& path) {
        auto part = road.find(path);
        return part && part->visible();
    }
    bool onPanel(const std::string& part) { return road.find(ATTR + part) != nullptr; }
    std::string total() { return text(ATTR + "moneyMc.goldTxt"); }
    int moneyFrame() const { return frameOf(ATTR + "moneyMc"); }
    bool buyGreyed() {
        auto btn = std::dynamic_pointer_cast<TouchBtn>(road.find(ATTR + "fusionBtn"));
        return btn && btn->disable();
    }
};

TEST_F(GuildShopRoadTest, AMemberBuysForContributionAtTheGuildShop) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_TRUE(LeagueData::selfMemberVO);
    ASSERT_EQ(LeagueData::selfMemberVO->currentContribute, 120);

    ASSERT_NO_FATAL_FAILURE(tapShop());
    EXPECT_EQ(heardCount("1092/1"), 1u);
    // Five goods on one page, by item id: the sale that ended is gone, and
    // the later of the two records of 经验丹 is the one on show.
    EXPECT_EQ(shop()->list()->pageCount(), 1);
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(visible(ICONS + std::to_string(n))) << n;
    EXPECT_FALSE(visible(ICONS + "6"));
    EXPECT_EQ(text(ICONS + "1.nameTxt"), "金创药");
    EXPECT_EQ(text(ICONS + "2.nameTxt"), "经验丹");
    EXPECT_TRUE(visible(ICONS + "4.timeFlag"));
    EXPECT_FALSE(visible(ICONS + "1.timeFlag"));
    EXPECT_EQ(text("shopInfoMc.contributionTxt"), "120");
    EXPECT_EQ(text("shopInfoMc.goldTxt"), UiConfig::setMoney(PlayerData::rmb()));
    EXPECT_FALSE(onPanel("nameTxt"));
    EXPECT_TRUE(road.matches("guild-shop"));

    // 经验丹 at 40: the count wraps between 1 and 3.
    ASSERT_TRUE(road.tap(ICONS + "2"));
    road.runFor(200);
    ASSERT_TRUE(onPanel("nameTxt"));
    EXPECT_EQ(text(ATTR + "numTxt"), "1");
    EXPECT_EQ(total(), "40");
    EXPECT_EQ(moneyFrame(), LeagueShopAttrFrame::MONEY_CONTRIBUTION_FRAME);
    EXPECT_FALSE(onPanel("timeMc"));
    for (const char* expected : {"2", "3", "1"}) {
        ASSERT_TRUE(road.tap(ATTR + "nextBtn"));
        EXPECT_EQ(text(ATTR + "numTxt"), expected);
    }
    ASSERT_TRUE(road.tap(ATTR + "prevBtn"));
    EXPECT_EQ(text(ATTR + "numTxt"), "3");
    EXPECT_EQ(total(), "120");
    // A second tap on the goods shown keeps a count the contribution covers
    // only when it was above it: here it goes back to 1.
    ASSERT_TRUE(road.tap(ICONS + "2"));
    EXPECT_EQ(text(ATTR + "numTxt"), "1");
    ASSERT_TRUE(road.tap(ATTR + "nextBtn"));
    EXPECT_TRUE(road.matches("guild-shop-goods"));

    // The server refuses two of them for want of contribution.
    ASSERT_TRUE(road.tap(ATTR + "fusionBtn"));
    ASSERT_TRUE(
        road.runUntil([&] { return toasted(LanguageConfig::getMsg(515)) && !SmallLoading::isShow(); }, 3000))
        << logged();
    EXPECT_EQ(text("shopInfoMc.contributionTxt"), "120");
    waitToasts();

    // 金创药 at 20 is granted.
    ASSERT_TRUE(road.tap(ICONS + "1"));
    EXPECT_EQ(total(), "20");
    const size_t members = heardCount("1090/20");
    ASSERT_TRUE(road.tap(ATTR + "fusionBtn"));
    ASSERT_TRUE(road.runUntil([&] { return toasted(LanguageConfig::getMsg(99991) + ":金创药x1"); }, 3000))
        << logged();
    ASSERT_TRUE(
        road.runUntil([&] { return heardCount("1090/20") > members && !SmallLoading::isShow(); }, 3000))
        << logged();
    EXPECT_EQ(text(ATTR + "numTxt"), "1");
    waitToasts();

    // 一级红宝石 at 200 is above the contribution: red, greyed, refused here,
    // with the time left of its sale.
    ASSERT_TRUE(road.tap(ICONS + "4"));
    road.runFor(1100);
    EXPECT_TRUE(onPanel("timeMc"));
    EXPECT_NE(text(ATTR + "timeMc.timeTxt"), "");
    EXPECT_TRUE(buyGreyed());
    ASSERT_TRUE(road.tap(ATTR + "nextBtn"));
    EXPECT_EQ(text(ATTR + "numTxt"), "1");
    ASSERT_TRUE(road.tap(ATTR + "prevBtn"));
    EXPECT_EQ(text(ATTR + "numTxt"), "0");
    const size_t buys = heardCount("1092/2");
    ASSERT_TRUE(road.tap(ATTR + "fusionBtn"));
    road.runFor(200);
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(515)));
    EXPECT_EQ(heardCount("1092/2"), buys);
    EXPECT_TRUE(road.matches("guild-shop-limited"));
    waitToasts();

    // 镀金石 is priced in ingots, and the player holds plenty.
    ASSERT_TRUE(road.tap(ICONS + "3"));
    EXPECT_EQ(moneyFrame(), LeagueShopAttrFrame::MONEY_RMB_FRAME);
    EXPECT_FALSE(onPanel("timeMc"));
    EXPECT_FALSE(buyGreyed());

    ASSERT_TRUE(road.tap("leagueShopMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000));

    // Opened again: the same goods, the panel closed, no second fetch.
    ASSERT_NO_FATAL_FAILURE(tapShop());
    EXPECT_EQ(heardCount("1092/1"), 1u);
    EXPECT_FALSE(onPanel("nameTxt"));
    EXPECT_TRUE(visible(ICONS + "5"));
}

}  // namespace

// The guild shrine's road: the station's shrine building opens the prayer
// page with its three cheapest offers, the member's contribution and the
// guild's prayer log. A prayer is asked about and made (the box ticked, so
// the next goes without asking), the dearest is refused by the server for
// want of ingots; the incense tab shows the guild's wealth and its log, and
// a new opening returns to the page shown last.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/building/BuildingVO.h"
#include "game/data/league/PrayData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/tableVO/BuildingTableVO.h"
#include "game/view/game/active/BuildingView.h"
#include "game/view/league/PrayMainFrame.h"
#include "game/view/league/pray/PrayFrame.h"
#include "game/view/league/pray/PrayItem.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/LoginRoad.h"
#include "road/RoadToasts.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

using tovan::test::toasted;

constexpr int SHRINE = 24;

class GuildShrineRoadTest : public tovan::test::LoginRoad {
protected:
    static std::shared_ptr<PrayMainFrame> shrine() {
        return std::dynamic_pointer_cast<PrayMainFrame>(ActiveLayer::childFrame);
    }
    static bool settled() { return shrine() && shrine()->isShowing() && !SmallLoading::isShow(); }
    void tapShrine() {
        auto vo = std::make_shared<BuildingVO>();
        vo->id = 1000 + SHRINE;
        vo->tableVO = std::make_shared<BuildingTableVO>();
        vo->tableVO->type = SHRINE;
        BuildingView::onClickS(vo);
        ASSERT_TRUE(road.runUntil(settled, 10000)) << logged();
        road.runFor(500);
    }
    int tabFrame(const char* name) const { return frameOf(std::string("sunvelMc.") + name); }
};

TEST_F(GuildShrineRoadTest, AMemberPraysAndBurnsIncenseAtTheGuildShrine) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_EQ(PrayData::offersOf(1).size(), 3u);
    PrayItem::isSpecialNotPrompt = false;

    ASSERT_NO_FATAL_FAILURE(tapShrine());
    EXPECT_EQ(tabFrame("prayBtn"), 2);
    EXPECT_EQ(text("sunvelMc.sxMc_0.moneyTxt"), "10");
    EXPECT_EQ(text("sunvelMc.sxMc_2.moneyTxt"), "200");
    EXPECT_EQ(text("sunvelMc.sxMc_1.gxTxt"), LanguageConfig::getMsg(PrayItem::PRAY_GAIN_MSG) + "+120");
    EXPECT_EQ(text("sunvelMc.sxMc_0.nameTxt"), PrayLogVO::getTypeByTypeName(1, 0));
    EXPECT_EQ(text("prayTxt"), LanguageConfig::getMsg(PrayFrame::CONTRIBUTION_MSG) + "120");
    EXPECT_NE(text("sunvelMc.outPutMc.tile_0.txt"), "");
    EXPECT_TRUE(road.matches("guild-shrine-pray"));

    // The first prayer asks; the box ticked, the next goes at once.
    ASSERT_TRUE(road.tap("sunvelMc.sxMc_0.sxBtn"));
    road.runFor(300);
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_NE(NormalWarn::text().find("10"), std::string::npos);
    EXPECT_TRUE(road.matches("guild-shrine-ask"));
    const size_t prayers = heardCount("1090/28");
    ASSERT_TRUE(road.tap("notPromptBtn"));
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(
        road.runUntil([&] { return toasted(PrayFrame::PRAYED_MSG) && !SmallLoading::isShow(); }, 3000))
        << logged();
    EXPECT_EQ(heardCount("1090/28"), prayers + 1);
    EXPECT_TRUE(PrayItem::isSpecialNotPrompt);
    road.runFor(2500);

    // The dearest: the prayer took ten of the 200 ingots, so the 200 it asks
    // are too many; the recharge prompt answers and nothing is sent.
    EXPECT_EQ(PlayerData::rmb(), 190);
    ASSERT_TRUE(road.tap("sunvelMc.sxMc_2.sxBtn"));
    road.runFor(300);
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_EQ(heardCount("1090/28"), prayers + 1);
    ASSERT_TRUE(road.tap("falseBtn"));
    road.runFor(300);

    // Incense: the guild's wealth and its own log.
    ASSERT_TRUE(road.tap("sunvelMc.shangxiangBtn.shangxiangBtn"));
    road.runFor(300);
    EXPECT_EQ(tabFrame("shangxiangBtn"), 2);
    EXPECT_EQ(tabFrame("prayBtn"), 1);
    EXPECT_NE(text("shangxiangTxt").find("250"), std::string::npos) << text("shangxiangTxt");
    EXPECT_EQ(text("sunvelMc.sxMc_2.moneyTxt"), "200");
    EXPECT_NE(text("sunvelMc.outPutMc.tile_0.txt"), "");
    ASSERT_TRUE(road.tap("sunvelMc.sxMc_1.sxBtn"));
    ASSERT_TRUE(
        road.runUntil([&] { return toasted(PrayFrame::INCENSED_MSG) && !SmallLoading::isShow(); }, 3000))
        << logged();
    EXPECT_TRUE(road.matches("guild-shrine-incense"));

    ASSERT_TRUE(road.tap("sunvelMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000));
    ASSERT_NO_FATAL_FAILURE(tapShrine());
    EXPECT_EQ(tabFrame("shangxiangBtn"), 2);
    PrayItem::isSpecialNotPrompt = false;
}

}  // namespace

// The guild war's road: the housekeeper's war button opens the window on
// the guilds that may be challenged, with the day's challenge window and
// the own guild's protection. Protection is bought and its cancelling
// refused; a challenge asks for a choice first, is refused by the server
// for a guild under protection, and succeeds against another, which turns
// the tab into the enter view. The war log lists past wars, and a new
// opening returns to the tab chosen last. When the battlefield opens, the
// war notice's tap asks to enter, and the server's refusal is told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/building/BuildingVO.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/table/tableVO/BuildingTableVO.h"
#include "game/data/vo/LeagueVO.h"
#include "game/view/game/active/BuildingView.h"
#include "game/view/league/LeagueWarFrame.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/fixed/notice/GuildAttack.h"
#include "game/view/ui/fixed/notice/NoticeBtn.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameBtnBase.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/LoginRoad.h"
#include "road/RoadToasts.h"
#include "runtime/display/MovieClip.h"
#include "runtime/loop/Clock.h"
#include "runtime/text/TextField.h"

namespace {

using tovan::test::toasted;

using W = LeagueWarFrame;
constexpr int HOUSEKEEPER = 16;
constexpr double NOW = 1767225600;

class GuildWarRoadTest : public tovan::test::LoginRoad {
protected:
    void SetUp() override {
        LoginRoad::SetUp();
        // The game's own zone, so the times read the same on every machine.
        zone_ = rt::Clock::localOffsetMinutes();
        rt::Clock::setLocalOffsetMinutes(8 * 60);
    }
    void TearDown() override {
        rt::Clock::setLocalOffsetMinutes(zone_);
        LoginRoad::TearDown();
    }
    static std::shared_ptr<W> war() { return std::dynamic_pointer_cast<W>(ActiveLayer::childFrame); }
    static bool settled() { return war() && war()->isShowing() && !SmallLoading::isShow(); }
    void openFromTheHousekeeper() {
        auto vo = std::make_shared<BuildingVO>();
        vo->id = 1000 + HOUSEKEEPER;
        vo->tableVO = std::make_shared<BuildingTableVO>();
        vo->tableVO->type = HOUSEKEEPER;
        BuildingView::onClickS(vo);
        ASSERT_TRUE(
            road.runUntil([&] { return road.find("leagueWarBtn") && !SmallLoading::isShow(); }, 10000))
            << logged();
        road.runFor(300);
        ASSERT_TRUE(road.tap("leagueWarBtn"));
        ASSERT_TRUE(road.runUntil(settled, 10000)) << logged();
        road.runFor(500);
    }
    void settle() { road.runFor(2500); }
    // The row that shows the guild, by its name.
    std::string rowOf(const std::string& name) {
        for (int i = 0; i < 8; ++i)
            if (text("listMc.tileMc.tile_" + std::to_string(i) + ".txt_leagueName") == name)
                return "listMc.tileMc.tile_" + std::to_string(i);
        return {};
    }
    void confirm() {
        ASSERT_TRUE(road.runUntil([] { return NormalWarn::isShowing(); }, 2000));
        ASSERT_TRUE(road.tap("trueBtn"));
    }
    int zone_ = 0;
};

TEST_F(GuildWarRoadTest, AMemberProtectsChallengesAndReadsTheWarLogThenTheNoticeAsksToEnter) {
    const double fightStart = NOW + 180;
    // The challenge the server takes opens its war three minutes on.
    answerFirst(R"([{"id":1103,"type":2,"payload":2,"reply":[{"id":1103,"type":2,"json":[0]},)"
                R"({"id":1103,"type":1,"json":[1,2,)" +
                std::to_string(static_cast<long long>(NOW + 14400)) + "," +
                std::to_string(static_cast<long long>(NOW + 16200)) + "," +
                std::to_string(static_cast<long long>(fightStart)) + "," +
                std::to_string(static_cast<long long>(fightStart + 1800)) + "," +
                std::to_string(static_cast<long long>(fightStart + 1800)) + "," +
                std::to_string(static_cast<long long>(NOW)) + "]}]}]");
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_NO_FATAL_FAILURE(openFromTheHousekeeper());

    // At peace: the others at peace, strongest first; the own guild and the
    // one at war are left out.
    EXPECT_FALSE(war()->isLogTab());
    EXPECT_EQ(text("listMc.tileMc.tile_0.txt_leagueName"), "落霞庄");
    EXPECT_EQ(text("listMc.tileMc.tile_1.txt_leagueName"), "听雨楼");
    EXPECT_EQ(text("listMc.tileMc.tile_2.txt_leagueName"), "青云阁");
    EXPECT_EQ(rowOf("演武堂"), "");
    EXPECT_EQ(rowOf("铁剑门"), "");
    EXPECT_EQ(text("listMc.tileMc.tile_0.txt_leagueProtecedTime").substr(0, 4), "01:0");
    EXPECT_EQ(frameOf("listMc.tileMc.tile_0.lode_1"), 1);
    EXPECT_EQ(frameOf("listMc.tileMc.tile_0.lode_3"), 3);
    EXPECT_NE(text("listMc.timeTxt").find("20:00-20:30"), std::string::npos) << text("listMc.timeTxt");
    EXPECT_EQ(frameOf("listMc.proMc"), 1);
    EXPECT_TRUE(road.matches("guild-war-list"));

    // Protection: asked with its price and length, bought, then its
    // cancelling refused by the server.
    ASSERT_TRUE(road.tap("listMc.proMc.proBtn"));
    road.runFor(200);
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_EQ(NormalWarn::text(), W::protectionQuestion(200, 10800));
    ASSERT_NO_FATAL_FAILURE(confirm());
    ASSERT_TRUE(road.runUntil([&] { return frameOf("listMc.proMc") == 2 && !SmallLoading::isShow(); }, 5000))
        << logged();
    road.runFor(1500);
    EXPECT_EQ(frameOf("listMc.proMc"), 2);
    EXPECT_EQ(war()->proState(), W::PRO_AVOID);
    EXPECT_NE(text("listMc.proMc.timeTxt"), "");
    EXPECT_TRUE(road.matches("guild-war-protected"));
    ASSERT_TRUE(road.tap("listMc.proMc.cancelBtn"));
    ASSERT_NO_FATAL_FAILURE(confirm());
    ASSERT_TRUE(road.runUntil([&] { return toasted(W::ALREADY_ENDED_MSG) && !SmallLoading::isShow(); }, 5000))
        << logged();
    settle();

    // A challenge needs a choice; a guild under protection is refused.
    ASSERT_TRUE(road.tap("listMc.challengeBtn"));
    road.runFor(200);
    EXPECT_TRUE(toasted(W::CHOOSE_MSG));
    EXPECT_FALSE(NormalWarn::isShowing());
    settle();
    ASSERT_TRUE(road.tap(rowOf("听雨楼")));
    road.runFor(200);
    EXPECT_EQ(war()->challengeId(), 4);
    EXPECT_EQ(frameOf(rowOf("听雨楼")), 2);
    ASSERT_TRUE(road.tap("listMc.challengeBtn"));
    ASSERT_NO_FATAL_FAILURE(confirm());
    ASSERT_TRUE(road.runUntil([&] { return toasted(559) && !SmallLoading::isShow(); }, 5000)) << logged();
    settle();

    // The war log, then back to a new opening on it.
    ASSERT_TRUE(road.tap("tagMc.logTagBtn"));
    ASSERT_TRUE(road.runUntil(
        [&] { return !SmallLoading::isShow() && text("logMc.tileMc.tile_0.winTxt") != ""; }, 5000))
        << logged();
    EXPECT_EQ(text("logMc.tileMc.tile_0.winTxt"), "落霞庄");
    EXPECT_EQ(text("logMc.tileMc.tile_0.loseTxt"), "听雨楼");
    EXPECT_EQ(text("logMc.tileMc.tile_0.timeTxt"), "2025-12-30");
    EXPECT_EQ(text("logMc.tileMc.tile_2.winTxt"), "演武堂");
    EXPECT_EQ(frameOf("tagMc.logTagBtn"), 2);
    EXPECT_TRUE(road.matches("guild-war-log"));
    ASSERT_TRUE(road.tap("leagueWarMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000));
    ASSERT_NO_FATAL_FAILURE(openFromTheHousekeeper());
    EXPECT_TRUE(war()->isLogTab());
    EXPECT_EQ(war()->challengeId(), W::NO_CHOICE);
    ASSERT_TRUE(road.tap("tagMc.applyTagBtn"));
    ASSERT_TRUE(road.runUntil(settled, 5000)) << logged();
    road.runFor(300);

    // The challenge that the server takes.
    ASSERT_TRUE(road.tap(rowOf("青云阁")));
    ASSERT_TRUE(road.tap("listMc.challengeBtn"));
    ASSERT_NO_FATAL_FAILURE(confirm());
    ASSERT_TRUE(road.runUntil([&] { return toasted(551); }, 5000)) << logged();
    ASSERT_TRUE(road.runUntil(
        [&] {
            return road.find("enterMc") && text("enterMc.defenseNameTxt") == "青云阁" &&
                   !SmallLoading::isShow();
        },
        5000))
        << logged();
    EXPECT_EQ(heardTexts("1103/2").back(), "2");
    EXPECT_EQ(text("enterMc.atkNameTxt"), "演武堂");
    EXPECT_EQ(text("enterMc.nameTxt"), W::fightStartText(fightStart));
    EXPECT_EQ(text("enterMc.timeBar.txt").substr(0, 6), "00:02:");
    EXPECT_TRUE(road.matches("guild-war-enter"));

    // Before the opening the enter button is refused by the server.
    ASSERT_TRUE(road.tap("enterMc.enterWarBtn"));
    ASSERT_TRUE(road.runUntil([&] { return toasted(W::ENTER_REFUSED_MSG) && !SmallLoading::isShow(); }, 5000))
        << logged();
    settle();
    ASSERT_TRUE(road.tap("leagueWarMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000)) << logged();

    // The battlefield opens: the war notice offers the way in.
    const size_t asked = heardTexts("1000/105").size();
    ASSERT_TRUE(road.runUntil([] { return LeagueFightData::isFight; }, 240000)) << logged();
    ASSERT_TRUE(road.runUntil([] { return GuildAttack::btn && GuildAttack::btn->isAdd; }, 5000));
    // The demo world raises more notices than the panel's eight places, and
    // this one comes after them, so its button is pressed as the panel's
    // tap would.
    ASSERT_TRUE(GuildAttack::btn->btn);
    GuildAttack::btn->btn->click();
    ASSERT_TRUE(road.runUntil(
        [&] { return heardTexts("1000/105").size() == asked + 1 && !SmallLoading::isShow(); }, 5000))
        << logged();
    EXPECT_TRUE(toasted(W::ENTER_REFUSED_MSG));
}

}  // namespace

// The guild hall's road, for the demo guild's vice leader: the station's
// hall building opens the overview, where the shop is upgraded, the shrine's
// price is above the guild's wealth and the hall is at the height its guild
// level allows; the notice is refused for want of power and then changed;
// the salary is taken once. On the members tab the level column sorts, the
// applications are granted and refused until the panel closes, another
// member's popup refuses the leader's seat and removes an ordinary member,
// and the log names who did what. First of all, the notice of waiting
// applications opens the window on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/building/BuildingVO.h"
#include "game/data/player/LeagueData.h"
#include "game/data/table/tableVO/BuildingTableVO.h"
#include "game/data/vo/LeagueMemberVO.h"
#include "game/data/vo/LeagueVO.h"
#include "game/view/game/active/BuildingView.h"
#include "game/view/league/LeagueHouseFrame.h"
#include "game/view/league/house/LeagueHouseGetPaid.h"
#include "game/view/league/house/LeagueHouseMember.h"
#include "game/view/league/house/LeagueHouseOverview.h"
#include "game/view/league/house/LeagueHouseOverviewTile.h"
#include "game/view/league/house/LeagueHouseRatifyFrame.h"
#include "game/view/league/house/LeagueLogFrame.h"
#include "game/view/league/house/LeagueMemPopup.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/fixed/notice/LeagueApply.h"
#include "game/view/ui/fixed/notice/NoticeBtn.h"
#include "game/view/ui/fixed/rightFrame/RightFrame.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameManager.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/LoginRoad.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int HALL = 22;

class GuildHallRoadTest : public tovan::test::LoginRoad {
protected:
    static std::shared_ptr<LeagueHouseFrame> hall() {
        return std::dynamic_pointer_cast<LeagueHouseFrame>(ActiveLayer::childFrame);
    }
    static bool settled() { return hall() && hall()->skin() && !SmallLoading::isShow(); }
    void tapHall() {
        auto vo = std::make_shared<BuildingVO>();
        vo->id = 1000 + HALL;
        vo->tableVO = std::make_shared<BuildingTableVO>();
        vo->tableVO->type = HALL;
        BuildingView::onClickS(vo);
        ASSERT_TRUE(road.runUntil(settled, 10000)) << logged();
        road.runFor(500);
    }
    void waitToasts() { road.runFor(2500); }
    // The row of the members tab that shows uid.
    std::string memberRow(int uid) {
        for (int row = 0; row < 8; ++row) {
            const std::string path = "memberMc.listMc.tile_" + std::to_string(row);
            for (const auto& vo : LeagueData::memberList)
                if (vo->uid() == uid && text(path + ".nameTxt") == vo->baseRoleVO->name) return path;
        }
        return "";
    }
};

TEST_F(GuildHallRoadTest, AViceLeaderRunsTheGuildFromItsHall) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_TRUE(LeagueData::selfMemberVO);
    ASSERT_EQ(LeagueData::selfMemberVO->positionLv, 4);

    // The notice of waiting applications opens the hall on them.
    ASSERT_TRUE(road.runUntil(
        [] { return LeagueApply::btn && LeagueApply::btn->isAdd && LeagueApply::btn->btn; }, 5000));
    PopupLayer::show(FrameClass::of<RightFrame>());
    road.runFor(1000);
    const auto& list = RightFrameManager::dataList;
    const auto at = std::find(list.begin(), list.end(), LeagueApply::btn->btn);
    ASSERT_NE(at, list.end());
    ASSERT_TRUE(road.tap("tile_" + std::to_string(at - list.begin())));
    ASSERT_TRUE(road.runUntil(settled, 5000)) << logged();
    road.runFor(300);
    EXPECT_EQ(hall()->currentTab(), LeagueHouseFrame::MEMBER_TAB);
    EXPECT_TRUE(hall()->member()->ratifyFrame()->isShowing());
    ASSERT_TRUE(road.tap("ratifyMc.closeBtn"));
    ASSERT_TRUE(road.tap("leagueHouseMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000));

    // The hall building reopens the tab shown last.
    ASSERT_NO_FATAL_FAILURE(tapHall());
    EXPECT_EQ(hall()->currentTab(), LeagueHouseFrame::MEMBER_TAB);
    ASSERT_TRUE(road.tap("leagueHouseMc.overviewFlagMc"));
    road.runFor(500);

    // The overview: the guild's figures and its buildings by type.
    EXPECT_EQ(hall()->currentTab(), LeagueHouseFrame::OVERVIEW_TAB);
    EXPECT_EQ(text("overviewMc.nameTxt"), "演武堂");
    EXPECT_EQ(text("overviewMc.wealthTxt"), "250");
    EXPECT_EQ(text("overviewMc.noticeTxt"), "同心协力");
    EXPECT_EQ(text("overviewMc.listMc.tile_1.lvTxt"), "1" + LanguageConfig::getMsg(99999));
    EXPECT_TRUE(road.matches("guild-hall-overview"));

    // The hall stands at its guild level's height, the shrine costs more
    // than the guild holds: refused here. The shop rises.
    ASSERT_TRUE(road.tap("overviewMc.listMc.tile_0.btnMc.upBtn"));
    road.runFor(200);
    EXPECT_TRUE(toasted(LeagueHouseOverviewTile::MAX_NOW_MSG));
    ASSERT_TRUE(road.tap("overviewMc.listMc.tile_2.btnMc.upBtn"));
    road.runFor(200);
    EXPECT_TRUE(toasted(LeagueHouseOverviewTile::POOR_MSG));
    EXPECT_FALSE(heard("1095/3"));
    ASSERT_TRUE(road.tap("overviewMc.listMc.tile_1.btnMc.upBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1095/3") && !SmallLoading::isShow(); }, 3000)) << logged();
    waitToasts();

    // The notice: refused for want of power (the old text comes back), then
    // changed.
    retype("overviewMc.noticeTxt", "盟主不在");
    ASSERT_TRUE(road.tap("overviewMc.editBtn"));
    ASSERT_TRUE(road.runUntil([&] { return toasted(LeagueHouseOverview::NO_RIGHT_MSG); }, 3000)) << logged();
    EXPECT_EQ(text("overviewMc.noticeTxt"), "同心协力");
    waitToasts();
    retype("overviewMc.noticeTxt", "今晚盟战");
    ASSERT_TRUE(road.tap("overviewMc.editBtn"));
    ASSERT_TRUE(road.runUntil([&] { return toasted(LeagueHouseOverview::EDITED_MSG); }, 3000)) << logged();
    waitToasts();

    // The salary, once.
    ASSERT_TRUE(road.tap("overviewMc.getBtn"));
    road.runFor(500);
    ASSERT_TRUE(hall()->overview()->getPaid()->isShowing());
    EXPECT_TRUE(road.matches("guild-hall-salary"));
    ASSERT_TRUE(road.tap("getPaidMc.getBtn"));
    ASSERT_TRUE(road.runUntil(
        [&] {
            return toasted(LanguageConfig::getMsg(LeagueHouseGetPaid::GOT_MSG) + "50" +
                           LanguageConfig::getMsg(LeagueHouseGetPaid::LEARN_MSG));
        },
        3000))
        << logged();
    waitToasts();
    ASSERT_TRUE(road.tap("getPaidMc.getBtn"));
    road.runFor(200);
    EXPECT_TRUE(toasted(LeagueHouseGetPaid::TAKEN_MSG));
    ASSERT_TRUE(road.tap("getPaidMc.closeBtn"));
    road.runFor(300);
    EXPECT_FALSE(hall()->overview()->getPaid()->isShowing());
    waitToasts();

    // The members tab: by position first, then by level.
    ASSERT_TRUE(road.tap("leagueHouseMc.memberFlagMc"));
    road.runFor(500);
    EXPECT_EQ(hall()->currentTab(), LeagueHouseFrame::MEMBER_TAB);
    EXPECT_EQ(text("memberMc.listMc.tile_0.nameTxt"), "萧逸");
    EXPECT_EQ(text("memberMc.listMc.tile_1.nameTxt"), "云中鹤");
    EXPECT_TRUE(road.matches("guild-hall-members"));
    ASSERT_TRUE(road.tap("memberMc.lvBtn"));
    road.runFor(200);
    EXPECT_EQ(text("memberMc.listMc.tile_0.nameTxt"), "同门");
    EXPECT_EQ(hall()->member()->sortState(0), LeagueHouseMember::UP);

    // Applications, strongest first: one granted, one refused, and the
    // panel closes with its last row.
    ASSERT_TRUE(road.tap("memberMc.applyBtn"));
    road.runFor(300);
    const auto& ratify = hall()->member()->ratifyFrame();
    ASSERT_TRUE(ratify->isShowing());
    ASSERT_TRUE(ratify->selectedVO());
    EXPECT_EQ(ratify->selectedVO()->uid(), 6005);
    EXPECT_EQ(text("ratifyMc.listMc.tile_0.nameTxt"), "<b>剑客</b>");
    EXPECT_TRUE(road.matches("guild-hall-applications"));
    ASSERT_TRUE(road.tap("ratifyMc.agreeBtn"));
    ASSERT_TRUE(road.runUntil([&] { return toasted(LeagueHouseRatifyFrame::GRANTED_MSG); }, 3000))
        << logged();
    EXPECT_EQ(ratify->rows().size(), 1u);
    EXPECT_EQ(LeagueData::memberList.size(), 5u);
    waitToasts();
    ASSERT_TRUE(road.tap("ratifyMc.ignoreBtn"));
    ASSERT_TRUE(road.runUntil([&] { return toasted(LeagueHouseRatifyFrame::REFUSED_MSG); }, 3000))
        << logged();
    EXPECT_FALSE(ratify->isShowing());
    EXPECT_TRUE(LeagueData::applyMemberList.empty());
    waitToasts();

    // The leader's popup: removing is greyed and refused.
    const std::string leader = memberRow(900001);
    ASSERT_FALSE(leader.empty());
    ASSERT_TRUE(road.tap(leader));
    road.runFor(300);
    const auto& popup = hall()->member()->memPopup();
    ASSERT_TRUE(popup && popup->isShowing());
    ASSERT_TRUE(road.tap("memPopupMc.kickOutBtn"));
    road.runFor(200);
    EXPECT_TRUE(toasted(LeagueMemPopup::NO_KICK_RIGHT_MSG));
    EXPECT_FALSE(heard("1090/6"));
    waitToasts();

    // An ordinary member: the leader's seat is not the vice leader's to give,
    // and the member is removed after the question.
    const std::string member = memberRow(6002);
    ASSERT_FALSE(member.empty());
    ASSERT_TRUE(road.tap(member));
    road.runFor(300);
    ASSERT_TRUE(road.tap("memPopupMc.appointBtn"));
    ASSERT_TRUE(road.runUntil([&] { return popup->isPosShowing(); }, 2000));
    road.runFor(200);
    EXPECT_TRUE(road.matches("guild-hall-positions"));
    ASSERT_TRUE(road.tap("posPopupMc.appointBtn5"));
    road.runFor(200);
    EXPECT_TRUE(toasted(LeagueMemPopup::NO_RIGHT_MSG));
    EXPECT_FALSE(popup->isShowing());
    EXPECT_FALSE(heard("1090/22"));
    ASSERT_TRUE(road.tap(memberRow(6002)));
    road.runFor(300);
    ASSERT_TRUE(road.tap("memPopupMc.kickOutBtn"));
    ASSERT_TRUE(road.runUntil([] { return NormalWarn::isShowing(); }, 2000));
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([&] { return toasted(LeagueMemPopup::KICKED_MSG); }, 3000)) << logged();
    EXPECT_EQ(LeagueData::memberList.size(), 4u);
    waitToasts();

    // The log, once its players are known.
    ASSERT_TRUE(road.tap("memberMc.logBtn"));
    ASSERT_TRUE(road.runUntil([&] { return hall()->member()->logFrame()->isShowing(); }, 5000)) << logged();
    road.runFor(300);
    EXPECT_NE(text("leagueLogMc.listMc.tile_0.txt").find("加入了盟会"), std::string::npos);
    EXPECT_TRUE(road.matches("guild-hall-log"));
    ASSERT_TRUE(road.tap("leagueLogMc.closeBtn"));
    road.runFor(200);

    ASSERT_TRUE(road.tap("leagueHouseMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000));
}

}  // namespace

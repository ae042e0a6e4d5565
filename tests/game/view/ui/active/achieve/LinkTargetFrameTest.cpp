/*
 * Follows links to the screens they name: a test builds a row from a main type and a subtype, asks
 * getClassByType for the window's class and hands both to showTargetFrame. The outcome is read
 * from ActiveLayer::childFrame and from the last toast. A plain frame is open beforehand, so the
 * same frame afterwards means the link was refused, and no frame means the window was closed with
 * nothing in its place. The gates depend on static state in FunOpenData, LeagueData and TaskTable,
 * so a test sets that state before it follows the link.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../../ViewFixture.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/message/TxtMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/funOpenData/FunLockToast.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/LinkTable.h"
#include "game/data/table/TaskTable.h"
#include "game/data/table/tableVO/TaskTableVO.h"
#include "game/data/vo/LeagueVO.h"
#include "game/view/league/LeagueShopMainFrame.h"
#include "game/view/league/WorkshopMainFrame.h"
#include "game/view/league/applyLeague/LeagueMainFrame.h"
#include "game/view/league/task/LeagueTaskFrame.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/achieve/LinkTargetFrame.h"
#include "game/view/ui/active/instance/InstanceFrame.h"
#include "game/view/ui/active/partnerFrame/PartnerMainFrame.h"
#include "game/view/ui/active/task/TaskMainFrame.h"

namespace {

// Gates the smithy's subtype 2. The task filed under this code in TaskTable lends its name to the
// toast of the closed function.
constexpr int SMITHY_WASH_FUN = 20202;

// Only the pair that picks the screen is set; the other fields keep their defaults.
std::shared_ptr<LinkTableVO> link(int mainType, int subType) {
    auto row = std::make_shared<LinkTableVO>();
    row->mainnType = mainType;
    row->subType = subType;
    return row;
}

// The world up, with a counting frame standing for the achievement window the
// links are followed from.
class LinkTargetFrameTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        stage = worldStage();
        // Toasts as plain text, so the test reads the last one.
        Message::reset();
        Message::init(ViewManager::ALL_LAYER);
        // A function without an entry here counts as closed, so the closed-gate cases need no
        // further setup.
        FunOpenData::data.clear();
        LeagueData::selfLeagueVO.reset();
        TaskTable::reset();
        auto opener = std::make_shared<TaskTableVO>();
        // The lock toast is built around this name: message 1248, the name, then message 1252.
        opener->name = "铁匠的请求";
        TaskTable::dataByFunCode[SMITHY_WASH_FUN] = opener;
        auto guildOpener = std::make_shared<TaskTableVO>();
        guildOpener->name = "初入江湖";
        TaskTable::dataByFunCode[LinkTargetFrame::GUILD_FUN] = guildOpener;
        openFrame(viewtest::FrameA::cls());
        // Kept as a shared pointer so that later checks compare identity: the frame stays alive,
        // and a newly opened one cannot turn up at the same address.
        achieveWindow = ActiveLayer::childFrame;
        ASSERT_TRUE(achieveWindow);
    }
    void TearDown() override {
        // These are statics and would carry an opened function or a joined guild into the next
        // test.
        FunOpenData::data.clear();
        LeagueData::selfLeagueVO.reset();
        TaskTable::reset();
        ViewFixture::TearDown();
    }
    // The class may be null for a pair that names no screen. It is passed on all the same, because
    // closing the window in that case is showTargetFrame's work.
    static void follow(const std::shared_ptr<LinkTableVO>& row) {
        LinkTargetFrame::showTargetFrame(LinkTargetFrame::getClassByType(*row), row);
    }
    // Empty as long as no text message exists, so comparing with "" checks that nothing was
    // toasted.
    static std::string toast() {
        return Message::txtMessage() ? Message::txtMessage()->text() : std::string();
    }
    // Having a LeagueVO at all is what counts as membership; its fields stay at their defaults.
    static void joinGuild() { LeagueData::selfLeagueVO = std::make_shared<LeagueVO>(); }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<IChildFrame> achieveWindow;
};

TEST_F(LinkTargetFrameTest, InstanceLinksOpenTheChapterOnTheInstanceWithItsMode) {
    for (int mode : {LinkTable::INSTANCE_0, LinkTable::INSTANCE_1}) {
        SCOPED_TRACE(mode);
        follow(link(mode, 12));
        // On the second pass the first pass's InstanceFrame is what the link starts from, so the
        // cast alone would prove little; the held type shows that the new link was taken.
        auto frame = std::dynamic_pointer_cast<InstanceFrame>(ActiveLayer::childFrame);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->gotoInstanceId(), 12);
        EXPECT_EQ(frame->heldInfo()["id"].toInt(), 12);
        EXPECT_EQ(frame->heldInfo()["type"].toInt(), mode);
    }
}

TEST_F(LinkTargetFrameTest, AClosedGateOnlyToastsAndLeavesTheWindowOpen) {
    const std::string guildLocked = FunLockToast::text(LinkTargetFrame::GUILD_FUN);
    // The cases below compare the toast with FunLockToast's own text, so the task's name is looked
    // for here once, independently.
    EXPECT_NE(guildLocked.find("初入江湖"), std::string::npos);
    struct Case {
        const char* what;
        int mainType, subType;
        bool inGuild;
        std::string toast;
    };
    // Two cases fail both gates and so fix their order: with the guild function closed, the shop
    // without a guild and the list inside a guild still toast about membership, not about the
    // function.
    const Case cases[] = {
        {"smithy wash tab, function closed", LinkTable::SMITHY, 2, false,
         LanguageConfig::getMsg(1248) + " 铁匠的请求 " + LanguageConfig::getMsg(1252)},
        {"guild shop without a guild", LinkTable::LEAGUESHOP, 0, false,
         LanguageConfig::getMsg(LinkTargetFrame::MSG_NO_GUILD)},
        {"guild shop, guild function closed", LinkTable::LEAGUESHOP, 0, true, guildLocked},
        {"escort without a guild", LinkTable::ESCORT, 0, false,
         LanguageConfig::getMsg(LinkTargetFrame::MSG_NO_GUILD)},
        {"guild list while in a guild", LinkTable::LEAGUEAPPLY, 0, true,
         LanguageConfig::getMsg(LinkTargetFrame::MSG_IN_GUILD)},
        {"guild list, guild function closed", LinkTable::LEAGUEAPPLY, 0, false, guildLocked},
        {"world map, function closed", LinkTable::WORLD, 0, false,
         FunLockToast::text(LinkTargetFrame::WORLD_MAP_FUN)},
    };
    // Neighbouring cases toast different words, so each toast shows anew.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Membership is set afresh for each case, or a guild joined in one would leak into the
        // next.
        LeagueData::selfLeagueVO.reset();
        if (c.inGuild) joinGuild();
        follow(link(c.mainType, c.subType));
        EXPECT_EQ(toast(), c.toast);
        EXPECT_EQ(ActiveLayer::childFrame, achieveWindow);
    }
}

TEST_F(LinkTargetFrameTest, AnOpenGateOpensTheScreen) {
    joinGuild();
    FunOpenData::data[LinkTargetFrame::GUILD_FUN] = true;
    follow(link(LinkTable::LEAGUESHOP, 0));
    EXPECT_TRUE(std::dynamic_pointer_cast<LeagueShopMainFrame>(ActiveLayer::childFrame));

    // The same function gates both screens, but the shop wants a guild and the list wants none, so
    // the guild is left in between.
    LeagueData::selfLeagueVO.reset();
    follow(link(LinkTable::LEAGUEAPPLY, 0));
    EXPECT_TRUE(std::dynamic_pointer_cast<LeagueMainFrame>(ActiveLayer::childFrame));
}

TEST_F(LinkTargetFrameTest, TheGuildTaskAndWorkshopJumpsOpenTheirWindows) {
    joinGuild();
    FunOpenData::data[LinkTargetFrame::GUILD_FUN] = true;
    // Subtype 1 leads to the task window, while the same main type with subtype 0 names no screen.
    follow(link(LinkTable::LEAGUEELDER, 1));
    EXPECT_TRUE(std::dynamic_pointer_cast<LeagueTaskFrame>(ActiveLayer::childFrame));
    follow(link(LinkTable::LEAGUEMINE, 0));
    EXPECT_TRUE(std::dynamic_pointer_cast<WorkshopMainFrame>(ActiveLayer::childFrame));
}

TEST_F(LinkTargetFrameTest, ThePartnerJumpOpensThePartnerWindow) {
    // No function has been opened here, so this jump passes without a gate.
    follow(link(LinkTable::PARTNER, 0));
    EXPECT_NE(ActiveLayer::childFrame, achieveWindow);
    EXPECT_TRUE(std::dynamic_pointer_cast<PartnerMainFrame>(ActiveLayer::childFrame));
}

TEST_F(LinkTargetFrameTest, PairsNamingNoScreenCloseTheWindowAndOpenNothing) {
    const std::pair<int, int> pairs[] = {
        {12, 0}, {LinkTable::EXCHANGE, 3}, {LinkTable::QRQZ, 4}, {LinkTable::LEAGUEELDER, 0}, {32, 0},
        {-1, 0}};
    for (auto [mainType, subType] : pairs) {
        SCOPED_TRACE(std::to_string(mainType) + "," + std::to_string(subType));
        EXPECT_FALSE(LinkTargetFrame::getClassByType(*link(mainType, subType)));
        // The pass before closed the window, so one is opened again; otherwise the empty
        // childFrame below would prove nothing.
        openFrame(viewtest::FrameA::cls());
        follow(link(mainType, subType));
        EXPECT_FALSE(ActiveLayer::childFrame);
    }
}

TEST_F(LinkTargetFrameTest, ASmithyTabOutsideTheSixDoesNothingAtAll) {
    // With these functions open, 20202 among them, a lock toast cannot be the reason the window
    // stays. Unlike a pair without a screen, a tab out of range keeps the window.
    for (int fun = 20201; fun <= 20206; ++fun) FunOpenData::data[fun] = true;
    follow(link(LinkTable::SMITHY, 7));
    EXPECT_EQ(ActiveLayer::childFrame, achieveWindow);
    EXPECT_EQ(toast(), "");
}

TEST_F(LinkTargetFrameTest, ATaskLinkReplacesTheWindowWithTheTaskWindow) {
    follow(link(LinkTable::TASK, 0));
    EXPECT_TRUE(std::dynamic_pointer_cast<TaskMainFrame>(ActiveLayer::childFrame));
}

}  // namespace

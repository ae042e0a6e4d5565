// The lineup window as the one-role demo account meets it: the main bar's
// lineup button opens it on the formation in use with the player and two
// partners, one of whom stands; the player's own tip refuses to put the
// player out; the second partner is refused (only one partner may stand
// while the function of two is closed) and the standing one is put out of
// the formation in use; the look button shows a partner read-only; the
// second formation is chosen in the list (the pending change of the first
// goes then), the player's figure is dragged to the middle cell, the
// formation is put in use, and the close sends the edit, whose answer the
// grid follows.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/data/player/LineupData.h"
#include "game/data/vo/LineupVO.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/lineupFrame/LineupMainFrame.h"
#include "game/view/ui/active/lineupFrame/team/TeamFrame.h"
#include "game/view/ui/active/lineupFrame/team/TeamTips.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/lookFrame/LookFrame.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "road/LoginRoad.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int PLAYER = 900041;

class LineupRoadTest : public tovan::test::LoginRoad {
protected:
    void openLineup() {
        ASSERT_NO_FATAL_FAILURE(enterTheWorld());
        const auto& bar = UiLayer::instance->fixedLayer->mainBar;
        ASSERT_TRUE(bar);
        ASSERT_TRUE(road.tap("mainBar.btn"));
        ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000));
        road.runFor(500);
        ASSERT_TRUE(road.tap("lineupBtn")) << logged();
        ASSERT_TRUE(road.runUntil([&] { return frame() && frame()->skin && !SmallLoading::isShow(); }, 10000))
            << logged();
        road.runFor(1000);
    }
    static std::shared_ptr<LineupMainFrame> frame() {
        return std::dynamic_pointer_cast<LineupMainFrame>(ActiveLayer::childFrame);
    }
    std::string toast() const {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    // A press, a drag in steps and a release, in stage pixels.
    void drag(rt::Point from, rt::Point to) {
        rt::Stage& stage = road.stage();
        stage.injectPointer(rt::PointerPhase::Down, from.x, from.y);
        road.runFor(tovan::test::Road::FRAME_MS);
        for (int step = 1; step <= 4; ++step) {
            stage.injectPointer(rt::PointerPhase::Move, from.x + (to.x - from.x) * step / 4,
                                from.y + (to.y - from.y) * step / 4);
            road.runFor(2 * tovan::test::Road::FRAME_MS);
        }
        stage.injectPointer(rt::PointerPhase::Up, to.x, to.y);
        road.runFor(500);
    }
    rt::Point centreOf(const std::string& path) {
        auto part = road.find(path);
        if (!part) return {};
        const auto box = part->getBounds(&road.stage());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
};

TEST_F(LineupRoadTest, FormationsArePlacedRefusedLookedAtUsedAndSent) {
    ASSERT_NO_FATAL_FAILURE(openLineup());
    auto lineup = frame();
    ASSERT_EQ(lineup->lineupVo, LineupData::usingLineup());
    EXPECT_TRUE(road.matches("lineup-window"));

    // The player is the first of the party, and may not leave.
    ASSERT_TRUE(road.tap("roleListMc.tile_0"));
    road.runFor(300);
    ASSERT_TRUE(lineup->teamFrame->tip()->isShow());
    ASSERT_TRUE(road.tap("putOutBtn"));
    road.runFor(100);
    EXPECT_EQ(toast(), "自己无法下阵");
    EXPECT_TRUE(lineup->teamFrame->tip()->isShow());
    road.runFor(3000);

    // With 林冲 standing, 鲁达 waits for the function of two partners.
    ASSERT_TRUE(road.tap("roleListMc.tile_2"));
    road.runFor(300);
    ASSERT_TRUE(road.tap("putInBtn"));
    road.runFor(100);
    EXPECT_EQ(toast(), "需完成20级任务“使用速成丹”");
    EXPECT_EQ(LineupData::usingLineup()->gridUidVector[4], 0);
    EXPECT_FALSE(LineupData::usingLineup()->needSend);
    EXPECT_TRUE(road.matches("lineup-partner-refused"));
    road.runFor(3000);

    // 林冲 goes out of the formation in use.
    ASSERT_TRUE(road.tap("roleListMc.tile_1"));
    road.runFor(300);
    ASSERT_TRUE(road.tap("putOutBtn"));
    road.runFor(300);
    EXPECT_EQ(LineupData::usingLineup()->gridUidVector[2], 0);
    EXPECT_TRUE(LineupData::usingLineup()->needSend);

    // 林冲 looked at: the popup of the window, on the attributes.
    ASSERT_TRUE(road.tap("roleListMc.tile_1"));
    road.runFor(300);
    ASSERT_TRUE(road.tap("lookBtn"));
    road.runFor(500);
    ASSERT_TRUE(lineup->lookFrame->isShow());
    EXPECT_TRUE(road.matches("lineup-look"));
    ASSERT_TRUE(road.tap("lookMc.closeBtn"));
    road.runFor(300);
    EXPECT_FALSE(lineup->lookFrame->isShow());

    // The second formation: the first one's edit goes first.
    ASSERT_TRUE(road.tap("lineupListMc.lineup_1"));
    ASSERT_TRUE(road.runUntil([&] { return !SmallLoading::isShow(); }, 5000)) << logged();
    EXPECT_EQ(lastHeard("1006/6"), "[11,900041,0,0,0,0,0,0,0,0]");
    ASSERT_EQ(lineup->lineupVo->serverId, 12);
    road.runFor(500);

    // The player's figure from cell 2 to the middle cell.
    const rt::Point from = centreOf("nineGridMc.role_2.roleMc");
    drag(from, centreOf("nineGridMc.hit5"));
    EXPECT_EQ(lineup->lineupVo->gridUidVector[5], PLAYER);
    EXPECT_EQ(lineup->lineupVo->gridUidVector[2], 0);
    road.runFor(1000);
    EXPECT_TRUE(road.matches("lineup-second-moved"));

    ASSERT_TRUE(road.tap("startBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1006/4"); }, 3000));
    EXPECT_EQ(LineupData::usingServerId, 12);

    ASSERT_TRUE(road.tap("lineupMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([&] { return !SmallLoading::isShow() && !lineup->skin->parent(); }, 5000))
        << logged();
    EXPECT_EQ(lastHeard("1006/6"), "[12,0,0,0,0,900041,0,0,0,0]");
    road.runFor(500);
    EXPECT_EQ(LineupData::dataServerIdKey[12]->gridUidVector[5], PLAYER);
    EXPECT_FALSE(LineupData::dataServerIdKey[12]->needSend);
}

}  // namespace

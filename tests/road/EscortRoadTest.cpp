// The guild escort as the demo account meets it at the station's escort
// hall: the mission window offers three missions, one above the player's
// level; the server refuses one run for want of runs left and starts
// another. On the run window the cases turn over one by one: a windfall
// that adds to the guild's gain, a walked place, a breakdown with its
// countdown and a quiet road after which the board moves on. Left and
// opened again, the run comes back with its turned cases, and finishing it
// for ingots ends it.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/building/BuildingVO.h"
#include "game/data/escort/EscortData.h"
#include "game/data/table/tableVO/BuildingTableVO.h"
#include "game/view/game/active/BuildingView.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/escort/EscortFrame.h"
#include "game/view/ui/active/escort/EscortLandmine.h"
#include "game/view/ui/active/escort/EscortingFrame.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/LoginRoad.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int ESCORT_HALL = 25;
const std::string MISSIONS = "escortWindowMc.";
const std::string PANEL = "escortWindowMc.selectMc.";
const std::string RUN = "escortingWindowMc.";
const std::string BOARD = "escortingWindowMc.boardMc.";

class EscortRoadTest : public tovan::test::LoginRoad {
protected:
    static std::shared_ptr<EscortFrame> missions() {
        return std::dynamic_pointer_cast<EscortFrame>(ActiveLayer::childFrame);
    }
    static std::shared_ptr<EscortingFrame> run() {
        return std::dynamic_pointer_cast<EscortingFrame>(ActiveLayer::childFrame);
    }
    static bool missionsUp() {
        return missions() && missions()->skin() && missions()->skin()->stage() && !SmallLoading::isShow();
    }
    static bool runUp() {
        return run() && run()->skin() && run()->skin()->stage() && run()->takesTaps() &&
               !SmallLoading::isShow();
    }
    void tapHall() {
        auto vo = std::make_shared<BuildingVO>();
        vo->id = 1000 + ESCORT_HALL;
        vo->tableVO = std::make_shared<BuildingTableVO>();
        vo->tableVO->type = ESCORT_HALL;
        BuildingView::onClickS(vo);
    }
    bool visible(const std::string& path) {
        auto part = road.find(path);
        return part && part->visible();
    }
    int caseFace(int index) {
        auto landmine = run()->landmine()->landmineOf(index);
        if (!landmine || landmine->currentFrame() != 2) return 0;
        auto front = landmine->getChild<rt::MovieClip>("landmineFront");
        return front ? front->currentFrame() : 0;
    }
    void tapCase(int index) {
        ASSERT_TRUE(road.tap(BOARD + "case_" + std::to_string(index)));
        ASSERT_TRUE(road.runUntil(runUp, 5000)) << logged();
        road.runFor(300);
    }
    static std::string msg(int id) { return LanguageConfig::getMsg(id); }
};

TEST_F(EscortRoadTest, AMemberRunsAnEscortFromTheHallToItsEnd) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_EQ(EscortData::escortingSurplusNumber, 3);

    tapHall();
    ASSERT_TRUE(road.runUntil(missionsUp, 10000)) << logged();
    road.runFor(500);
    // Once from the hall and once from the window's first show, whose answer
    // fills the slots.
    EXPECT_EQ(heardCount("1093/1"), 2u);
    EXPECT_EQ(EscortFrame::epLen, 4);
    EXPECT_EQ(text(MISSIONS + "tile_0.nameTxt"), "普通镖");
    EXPECT_EQ(text(MISSIONS + "tile_1.nameTxt"), "精良镖");
    EXPECT_EQ(text(MISSIONS + "tile_2.nameTxt"), "珍贵镖");
    EXPECT_FALSE(visible(MISSIONS + "tile_3"));
    EXPECT_FALSE(visible("escortWindowMc.selectMc"));
    EXPECT_TRUE(road.matches("escort-missions"));

    // Above the player's level: the level it needs, no accept button.
    ASSERT_TRUE(road.tap(MISSIONS + "tile_2"));
    road.runFor(300);
    EXPECT_EQ(frameOf(PANEL + "requairedLevel"), 2);
    EXPECT_EQ(text(PANEL + "requairedLevel.requairedLevelTxt"), msg(205) + "30" + msg(99999));
    EXPECT_EQ(road.find(PANEL + "requairedLevel.acceptBtn"), nullptr);
    EXPECT_EQ(text(PANEL + "proBar.escortProgressTxt"), msg(722) + "  0/15");
    EXPECT_TRUE(road.matches("escort-mission-level"));

    // The server has no run left for this mission.
    ASSERT_TRUE(road.tap(MISSIONS + "tile_1"));
    road.runFor(300);
    EXPECT_EQ(frameOf(PANEL + "requairedLevel"), 1);
    EXPECT_EQ(text(PANEL + "requairedLevel.goldTxt"), "150");
    EXPECT_EQ(text(PANEL + "requairedLevel.contributeTxt"), "15");
    ASSERT_TRUE(road.tap(PANEL + "requairedLevel.acceptBtn"));
    road.runFor(500);
    EXPECT_EQ(lastHeard("1093/2"), "[2]");
    EXPECT_TRUE(toasted(msg(725)));
    EXPECT_TRUE(missions() != nullptr);
    EXPECT_TRUE(road.matches("escort-runs-over"));

    road.runFor(3000);
    ASSERT_TRUE(road.tap(MISSIONS + "tile_0"));
    road.runFor(300);
    ASSERT_TRUE(road.tap(PANEL + "requairedLevel.acceptBtn"));
    ASSERT_TRUE(road.runUntil(runUp, 10000)) << logged();
    road.runFor(500);
    EXPECT_EQ(lastHeard("1093/2"), "[1]");
    EXPECT_EQ(text(RUN + "nameTxt"), "普通镖");
    EXPECT_EQ(text(RUN + "goldTxt"), msg(514) + " 100");
    EXPECT_EQ(text(RUN + "contributeTxt"), msg(513) + " 10");
    EXPECT_EQ(text(RUN + "spendingTxt"), "20");
    EXPECT_EQ(text(RUN + "proBar.escortProgressTxt"), msg(722) + " 0/10");
    EXPECT_EQ(run()->landmine()->caseCount(), 6);
    EXPECT_TRUE(road.matches("escort-run"));

    // A windfall: the case shows its face, the event's text, and the
    // guild's gain grows by the server's change.
    ASSERT_NO_FATAL_FAILURE(tapCase(0));
    EXPECT_EQ(lastHeard("1093/9"), "[1]");
    EXPECT_EQ(lastHeard("1093/3"), "[1,3]");
    EXPECT_EQ(caseFace(0), 3);
    EXPECT_TRUE(toasted("捡到盟会财富50"));
    EXPECT_TRUE(toasted("+ " + msg(17) + msg(514) + " 50"));
    EXPECT_EQ(text(RUN + "goldTxt"), msg(514) + " 150");
    EXPECT_EQ(text(RUN + "contributeTxt"), msg(513) + " 15");
    EXPECT_TRUE(road.matches("escort-windfall"));
    road.runFor(3000);

    // A turned case is only named; a place walked already is refused.
    ASSERT_TRUE(road.tap(BOARD + "case_0"));
    road.runFor(300);
    EXPECT_TRUE(toasted("意外之财(" + msg(727) + ")"));
    EXPECT_EQ(heardCount("1093/9"), 1u);
    ASSERT_NO_FATAL_FAILURE(tapCase(2));
    EXPECT_TRUE(toasted(msg(731)));
    EXPECT_EQ(caseFace(2), 0);
    road.runFor(3000);

    // A breakdown of five seconds holds the run behind its countdown.
    ASSERT_TRUE(road.tap(BOARD + "case_1"));
    ASSERT_TRUE(road.runUntil([] { return run() && !run()->takesTaps() && !SmallLoading::isShow(); }, 5000));
    road.runFor(1500);
    EXPECT_FALSE(run()->takesTaps());
    EXPECT_TRUE(road.matches("escort-breakdown"));
    ASSERT_TRUE(road.runUntil([] { return run()->takesTaps(); }, 8000));
    EXPECT_TRUE(toasted(msg(729)));
    road.runFor(3000);

    // A quiet road: the board moves on and the route grows.
    ASSERT_NO_FATAL_FAILURE(tapCase(3));
    ASSERT_TRUE(
        road.runUntil([&] { return text(RUN + "proBar.escortProgressTxt") == msg(722) + " 3/10"; }, 5000))
        << logged();
    road.runFor(1000);
    EXPECT_EQ(text(RUN + "spendingTxt"), "15");
    EXPECT_TRUE(run()->landmine()->landmineStage.empty());
    EXPECT_EQ(caseFace(0), 0);

    // Leaving keeps the run at the server; the hall brings it back.
    ASSERT_TRUE(road.tap(RUN + "closeBtn"));
    road.runFor(500);
    EXPECT_FALSE(run());
    tapHall();
    ASSERT_TRUE(road.runUntil(runUp, 10000)) << logged();
    road.runFor(500);
    EXPECT_EQ(caseFace(0), 3);
    EXPECT_EQ(caseFace(1), 5);
    EXPECT_EQ(text(RUN + "proBar.escortProgressTxt"), msg(722) + " 4/10");
    EXPECT_EQ(text(RUN + "goldTxt"), msg(514) + " 180");
    EXPECT_EQ(text(RUN + "contributeTxt"), msg(513) + " 20");
    EXPECT_TRUE(road.matches("escort-continued"));
    ASSERT_TRUE(road.tap(BOARD + "case_1"));
    road.runFor(300);
    EXPECT_TRUE(toasted("奇遇(" + msg(727) + ")"));
    road.runFor(3000);

    // Finished for ingots: the guild's gain is told and the window closes.
    ASSERT_TRUE(road.tap(RUN + "rightNowBtn"));
    road.runFor(500);
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_EQ(NormalWarn::text(), msg(428) + "15" + msg(517));
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([] { return !run(); }, 10000)) << logged();
    EXPECT_EQ(heardCount("1093/4"), 1u);
    EXPECT_TRUE(toasted(msg(730) + " " + msg(17) + msg(514) + " 100"));
    EXPECT_TRUE(toasted(msg(730) + " " + msg(17) + msg(513) + " 30"));
}

}  // namespace

// The get-stronger guide road: the queue tab's help button, once the server
// opens it, brings up the guide on its first goal; another goal shows its
// ways, a drag brings a later way into view and its go button jumps to the
// bag; back on the first goal, a way whose function is still closed leaves
// the guide up and says which task opens it.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/bagFrame/BagFrame.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/queue/QueueMain.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/promote/PromotehelpFrame.h"
#include "game/view/ui/progress/BigProgress.h"
#include "road/LoginRoad.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace {

class PromoteRoadTest : public tovan::test::LoginRoad {
protected:
    static bool guideShowing() { return PopupLayer::isShowing(FrameClass::of<PromotehelpFrame>()); }
    static std::string lastToast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    // The server opens the function behind the queue tab's help button.
    void openHelpButton() {
        devserver::Scenario::Frame frame;
        frame.id = 1035;
        frame.type = 2;
        const std::string json = "[" + std::to_string(QueueMain::HELP_FUN_ID) + "]";
        frame.payload.assign(json.begin(), json.end());
        road.server().push(frame);
        road.runFor(300);
    }
    // The number of the list's tile that shows that name, or -1.
    int tileShowing(const std::string& list, const std::string& name) {
        for (int i = 0;; ++i) {
            const std::string tile = list + ".tile_" + std::to_string(i);
            if (!road.find(tile)) return -1;
            auto txt = std::dynamic_pointer_cast<rt::TextField>(road.find(tile + ".nameTxt"));
            if (txt && txt->text() == name) return i;
        }
    }
    // A drag on the stage from one point to another, a display frame a step.
    void drag(double x, double y0, double y1) {
        rt::Stage& stage = road.stage();
        stage.injectPointer(rt::PointerPhase::Down, x, y0);
        road.runFor(tovan::test::Road::FRAME_MS);
        for (int step = 1; step <= 8; ++step) {
            stage.injectPointer(rt::PointerPhase::Move, x, y0 + (y1 - y0) * step / 8);
            road.runFor(tovan::test::Road::FRAME_MS);
        }
        stage.injectPointer(rt::PointerPhase::Up, x, y1);
        road.runFor(1500);
    }
};

TEST_F(PromoteRoadTest, TheGuideShowsGoalsAndWaysJumpsToAnOpenScreenAndExplainsAClosedGate) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());

    openHelpButton();
    ASSERT_TRUE(road.tap("queueTab.helpBtn")) << logged();
    ASSERT_TRUE(road.runUntil([&] { return road.find("promoteList.tile_0") != nullptr; }, 5000)) << logged();
    road.runFor(500);
    EXPECT_TRUE(road.matches("promote-first-goal"));

    // "Get stronger": its seven ways, four in view; a drag shows the realm.
    ASSERT_TRUE(road.tap("promoteList.tile_3"));
    road.runFor(300);
    EXPECT_TRUE(road.matches("promote-get-stronger"));
    auto chooseList = road.find("chooseList");
    ASSERT_TRUE(chooseList);
    const auto box = chooseList->getBounds(&road.stage());
    drag(box.x + 200, box.y + 300, box.y + 100);
    const int realmTile = tileShowing("chooseList", LanguageConfig::getMsg(122));
    ASSERT_GE(realmTile, 0);
    EXPECT_TRUE(road.matches("promote-ways-scrolled"));
    ASSERT_TRUE(road.tap("chooseList.tile_" + std::to_string(realmTile) + ".gotoBtn"));
    EXPECT_FALSE(guideShowing());
    ASSERT_TRUE(road.runUntil(
        [] { return std::dynamic_pointer_cast<BagFrame>(ActiveLayer::childFrame) != nullptr; }, 5000))
        << logged();
    road.runFor(1000);
    EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    ASSERT_TRUE(road.runUntil(worldIsUp, 5000));
    road.runFor(500);

    // Back on the first goal: the chivalry tasks open with a task not done.
    ASSERT_FALSE(FunOpenData::isOpen(21002));
    ASSERT_TRUE(road.tap("queueTab.helpBtn"));
    ASSERT_TRUE(road.runUntil(guideShowing, 3000));
    road.runFor(300);
    ASSERT_EQ(tileShowing("chooseList", LanguageConfig::getMsg(101)), 1);
    ASSERT_TRUE(road.tap("chooseList.tile_1.gotoBtn"));
    road.runFor(300);
    EXPECT_TRUE(guideShowing());
    EXPECT_EQ(lastToast(), "完成 仗义江湖 任务后开启");
    EXPECT_TRUE(road.matches("promote-closed-gate"));
}

}  // namespace

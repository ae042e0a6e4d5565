// Another player met on the map: a ranger of the other camp walks up beside
// the demo role; a tap on the figure opens the player popup beside the
// finger with the ranger's level and name. Its greyed team button answers
// with the camp refusal and sends nothing, its friend button asks the
// server and leaves the popup open, a press outside closes it, and the PvP
// button sends the invitation and closes it. Looking at the ranger is
// refused by the server, and the popup is gone.
#include <gtest/gtest.h>

#include <string>

#include "engine/gpu/DisplayObject3D.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/look/LookData.h"
#include "game/data/map/MapData.h"
#include "game/data/player/ChatData.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/game/active/PlayerView.h"
#include "game/view/game/manager/PlayerManager.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/social/PlayerDialogFrame.h"
#include "road/LoginRoad.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int RANGER = 6009;  // 游侠<b>, of the other camp; the demo cannot look him up
constexpr double BODY_ABOVE_FOOT = 50;

class PlayerDialogRoadTest : public tovan::test::LoginRoad {
protected:
    // The ranger's first move, ending a little right of the demo role.
    void rangerArrives() {
        const int x = int(MainRole::instance->x) + 160, y = int(MainRole::instance->y);
        const std::string json =
            "[" + std::to_string(RANGER) + ",[[" + std::to_string(x) + "," + std::to_string(y) + "]],0,0]";
        devserver::Scenario::Frame frame;
        frame.id = 1000;
        frame.type = 11;
        frame.payload.assign(json.begin(), json.end());
        road.server().push(frame);
    }
    static std::shared_ptr<PlayerView> ranger() {
        auto found = PlayerManager::POOL.find(RANGER);
        return found == PlayerManager::POOL.end() ? nullptr : found->second;
    }
    // The popup's skin on the popup layer: the card with the PvP button.
    static std::shared_ptr<rt::MovieClip> popupSkin() {
        const auto& layer = PopupLayer::instance;
        for (int i = 0; layer && i < layer->numChildren(); ++i)
            if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(layer->getChildAt(i)))
                if (clip->getChildByName("PvpBtn")) return clip;
        return nullptr;
    }
    static bool showing() { return PopupLayer::isShowing(FrameClass::of<PlayerDialogFrame>()); }
    void tapAt(rt::Point p) {
        road.stage().injectPointer(rt::PointerPhase::Down, p.x, p.y);
        road.runFor(tovan::test::Road::FRAME_MS);
        road.stage().injectPointer(rt::PointerPhase::Up, p.x, p.y);
        road.runFor(300);
    }
    // The ranger's body on the window: the scene draws the world around the
    // map's centre, and a figure stands over its foot point.
    static rt::Point rangerPoint() {
        return {ranger()->x - MapData::centerX() + DisplayObject3D::widthHalf,
                ranger()->y - MapData::centerY() + DisplayObject3D::heightHalf - BODY_ABOVE_FOOT};
    }
    static std::string lastToast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
};

TEST_F(PlayerDialogRoadTest, ATapOnAnotherPlayerOffersTheActionsOnHim) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    // The demo server's notice scrolls across the top first.
    ASSERT_TRUE(road.runUntil([] { return ChatData::systemNoticList.empty(); }, 60000));
    road.allowUnanswered("1203/1");
    rangerArrives();
    ASSERT_TRUE(road.runUntil([] { return ranger() != nullptr; }, 5000)) << logged();
    road.runFor(1000);

    const rt::Point at = rangerPoint();
    tapAt(at);
    ASSERT_TRUE(showing()) << logged();
    const auto skin = popupSkin();
    ASSERT_TRUE(skin && skin->stage());
    EXPECT_EQ(skin->getChild<rt::TextField>("nameTxt")->text(), "Lv.18 游侠<b>");
    EXPECT_GT(skin->x(), at.x - 1);

    // The other camp: the team button is grey and only says why.
    ASSERT_TRUE(road.tap("addTeamBtn"));
    road.runFor(300);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(PlayerDialogFrame::MSG_OTHER_CAMP));
    EXPECT_EQ(heardCount("1015/100"), 0u);
    EXPECT_TRUE(showing());
    EXPECT_TRUE(road.matches("world-player-popup"));

    ASSERT_TRUE(road.tap("addFriendBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heardCount("1015/10") == 1; }, 3000)) << logged();
    road.runFor(1000);
    EXPECT_TRUE(showing());

    // A press on the ground beside the role closes it (and the role takes
    // the step there).
    tapAt({double(DisplayObject3D::widthHalf), double(DisplayObject3D::heightHalf + 80)});
    EXPECT_FALSE(showing());
    ASSERT_TRUE(road.runUntil([] { return !MainRole::instance->isPathWalking(); }, 5000));
    road.runFor(500);

    tapAt(rangerPoint());
    ASSERT_TRUE(showing());
    ASSERT_TRUE(road.tap("PvpBtn"));
    road.runFor(300);
    EXPECT_EQ(heardCount("1203/1"), 1u);
    EXPECT_FALSE(showing());

    tapAt(rangerPoint());
    ASSERT_TRUE(showing());
    ASSERT_TRUE(road.tap("lookBtn"));
    EXPECT_FALSE(showing());
    ASSERT_TRUE(road.runUntil([&] { return heardCount("1017/1") == 1; }, 3000));
    ASSERT_TRUE(road.runUntil([] { return lastToast() == LanguageConfig::getMsg(12); }, 5000)) << logged();
}

}  // namespace

// The world's player popup: placed right of the finger in the UI root's
// logical stage and pulled in at the right and bottom, closed by a press
// outside it, its PvP button refusing by the player's state and otherwise
// sending and closing.
#include "game/view/ui/popup/social/PlayerDialogFrame.h"

#include <gtest/gtest.h>

#include "../../../ViewFixture.h"
#include "game/LanguageConfig.h"
#include "game/data/map/MapRoleInfo.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunOpenConfig.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/view/ViewManager.h"
#include "game/view/game/manager/PlayerManager.h"
#include "runtime/display/MovieClip.h"

namespace {

// A file that cannot be read gives an empty string instead of a failure here, so a missing asset
// shows up later, where a test needs the popup's skin.
std::string readAsset(const char* name) {
    auto bytes = rt::fs::readAll(std::string(TOVAN_SOURCE_DIR "/assets/ui/") + name);
    return bytes.ok() ? std::string(bytes.value().begin(), bytes.value().end()) : std::string();
}

class PlayerDialogFrameTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        writeSkin(UiLayer::publicAssetUrl(), readAsset("login.skn"));
        stage = worldStage();
        // The player is uid 1 of camp 1 and the role below is uid 7 of the same camp, so the popup
        // starts out on an ally. A test that wants another camp changes the role's camp and opens
        // again.
        PlayerData::setUid(1);
        PlayerData::setCamp(1);
        auto info = std::make_shared<MapRoleInfo>();
        info->uid = 7;
        info->baseRoleVO = std::make_shared<BaseRoleVO>();
        info->baseRoleVO->uid = 7;
        info->baseRoleVO->name = "丙";
        info->baseRoleVO->lv = 31;
        info->baseRoleVO->camp = 1;
        // The popup is given no argument when shown; the role it displays is handed over through
        // this static, which must be set before open().
        PlayerManager::currentInfo = info;
        FunOpenData::data[FunOpenConfig::PVP] = true;
    }
    // The open functions, the flag, the current role and the layer scale are static and outlive
    // the fixture, so each is put back before the base class tears the view down. ALL_LAYER is
    // checked because scale() dereferences it.
    void TearDown() override {
        FunOpenData::data.clear();
        PlayerData::changeFlag(0);
        PlayerManager::currentInfo.reset();
        if (ViewManager::ALL_LAYER) scale(1);
        ViewFixture::TearDown();
    }
    // Gives null when the layer returns no frame or one of another type. The frame object is
    // reused: tests keep the pointer from their first open() and read the results of later
    // openings through it.
    std::shared_ptr<PlayerDialogFrame> open() {
        return std::dynamic_pointer_cast<PlayerDialogFrame>(
            PopupLayer::show(FrameClass::of<PlayerDialogFrame>()));
    }
    static void scale(double s) {
        ViewManager::ALL_LAYER->setScaleX(s);
        ViewManager::ALL_LAYER->setScaleY(s);
    }
    static bool showing() { return PopupLayer::isShowing(FrameClass::of<PlayerDialogFrame>()); }
    std::string toast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    // The part's bounds are taken in stage coordinates, so the tap lands on its centre wherever
    // the popup was placed. A failed ASSERT only leaves this helper, which is why callers wrap it
    // in ASSERT_NO_FATAL_FAILURE.
    void tapPart(const PlayerDialogFrame& popup, std::string_view name) {
        auto part = popup.skin()->getChildByName(name);
        ASSERT_TRUE(part) << name;
        const auto box = part->getBounds(stage.get());
        tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    }

    std::shared_ptr<rt::Stage> stage;
};

TEST_F(PlayerDialogFrameTest, ItOpensRightOfTheFingerAndStaysOnTheStage) {
    auto popup = open();
    ASSERT_TRUE(popup && popup->skin());
    const double w = popup->skin()->width(), h = popup->skin()->height();
    struct Case {
        double scale, pointerX, pointerY, wantX, wantY;
    };
    // The popup opens 50 stage pixels right of the pointer: 100 gives 150. At 900 it would start
    // at 950 and overrun the 960 wide stage, so it ends flush at 960 - w; 630 is pulled up to 640
    // - h likewise. At scale 2 the offset is added before dividing: (301 + 50) / 2 = 175.5, cut to
    // 175, and 401 / 2 = 200.5, cut to 200.
    const Case cases[] = {
        {1, 100, 100, 150, 100},
        {1, 900, 100, 960 - w, 100},
        {1, 100, 630, 150, 640 - h},
        {2, 301, 401, 175, 200},  // stage pixels over the UI root's scale, cut to whole pixels
    };
    for (const Case& c : cases) {
        // Scale and pointer are set before the popup is hidden and shown again, because the
        // position is worked out on opening.
        scale(c.scale);
        stage->injectPointer(rt::PointerPhase::Move, c.pointerX, c.pointerY);
        PopupLayer::hide(FrameClass::of<PlayerDialogFrame>());
        open();
        EXPECT_DOUBLE_EQ(popup->skin()->x(), c.wantX) << c.pointerX;
        EXPECT_DOUBLE_EQ(popup->skin()->y(), c.wantY) << c.pointerY;
    }
    scale(1);
    EXPECT_EQ(popup->skin()->getChild<rt::TextField>("nameTxt")->text(), "Lv.31 丙");
    EXPECT_TRUE(popup->skin()->getChildByName("addTeamBtn")->filters().empty());
}

TEST_F(PlayerDialogFrameTest, APressOutsideClosesItAndItsOwnButtonsDoNot) {
    stage->injectPointer(rt::PointerPhase::Move, 200, 200);
    auto popup = open();
    // The camp changes while the popup is up, so it is hidden and opened again for the button to
    // be drawn from the new value.
    PlayerManager::currentInfo->baseRoleVO->camp = 2;
    PopupLayer::hide(FrameClass::of<PlayerDialogFrame>());
    open();
    EXPECT_FALSE(popup->skin()->getChildByName("addTeamBtn")->filters().empty());
    // The filter only marks the button: it still takes the tap and answers with a toast, and the
    // popup stays.
    ASSERT_NO_FATAL_FAILURE(tapPart(*popup, "addTeamBtn"));
    EXPECT_EQ(toast(), LanguageConfig::getMsg(PlayerDialogFrame::MSG_OTHER_CAMP));
    EXPECT_TRUE(showing());
    tapOn(*stage, 900, 600);
    EXPECT_FALSE(showing());
    EXPECT_FALSE(popup->skin()->parent());
}

TEST_F(PlayerDialogFrameTest, ThePvpChallengeIsRefusedByThePlayersStateElseSentAndClosed) {
    struct Case {
        bool open;
        int flag;
        int toastMsg;  // 0: sent, the popup closes
    };
    // The first row fails on the closed function alone, the next two on the player's flag alone,
    // and the last passes both checks.
    const Case cases[] = {
        {false, 0, PlayerDialogFrame::MSG_PVP_NOT_OPEN},
        {true, 1, PlayerDialogFrame::MSG_IN_INSTANCE},
        {true, 3, PlayerDialogFrame::MSG_BUSY},
        {true, 0, 0},
    };
    stage->injectPointer(rt::PointerPhase::Move, 200, 200);
    // A refused case leaves the popup up, so the next open() meets one already showing, and its
    // button must still follow the new state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        FunOpenData::data[FunOpenConfig::PVP] = c.open;
        PlayerData::changeFlag(c.flag);
        auto popup = open();
        // The filter follows only whether the function is open. With flags 1 and 3 the button
        // looks normal and the refusal comes on the tap.
        EXPECT_EQ(popup->skin()->getChildByName("PvpBtn")->filters().empty(), c.open);
        // Toasts of earlier cases may still be listed, so the sent case compares the count with
        // this one instead of expecting an empty list.
        const size_t toasts = Message::stageList().size();
        ASSERT_NO_FATAL_FAILURE(tapPart(*popup, "PvpBtn"));
        EXPECT_EQ(showing(), c.toastMsg != 0);
        if (c.toastMsg) {
            EXPECT_EQ(toast(), LanguageConfig::getMsg(c.toastMsg));
        } else {
            EXPECT_EQ(Message::stageList().size(), toasts);
        }
    }
}

}  // namespace

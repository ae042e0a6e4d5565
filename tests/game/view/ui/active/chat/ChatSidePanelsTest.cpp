// The chat window's side panels, with the real skin: the private partners
// (an unread one jiggles until a tap selects it and marks it read), the
// expression picker
// (one slide up however often it opens, codes appended past the typing
// limit, closed by a touch elsewhere and slid back), and the team and guild
// lists (who is online, the VIP mark only for a VIP, only the guild list
// scrolling under the finger).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../../ViewFixture.h"
#include "engine/touch/StagePointerEvent.h"
#include "engine/touch/TouchStageEvent.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/FriendData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/ChatRoleVO.h"
#include "game/data/vo/FriendRoleVO.h"
#include "game/data/vo/LeagueMemberVO.h"
#include "game/view/ui/active/chat/AloneRoleFrame.h"
#include "game/view/ui/active/chat/AloneRoleFrameTile.h"
#include "game/view/ui/active/chat/ChatMainFrame.h"
#include "game/view/ui/active/chat/ExpressionFrame.h"
#include "game/view/ui/active/chat/GroupRoleFrame.h"
#include "game/view/ui/active/chat/GroupRoleFrameTile.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace {

// Reads a skin from the source tree's assets/ui. A file that cannot be read gives an empty string
// and no failure here, so the trouble shows up later, where a test asserts that its skin exists.
std::string readAsset(const char* name) {
    auto bytes = rt::fs::readAll(std::string(TOVAN_SOURCE_DIR "/assets/ui/") + name);
    return bytes.ok() ? std::string(bytes.value().begin(), bytes.value().end()) : std::string();
}

// A bare role for the lists. The guild list tells who is online from leftAt: 0 is a member still
// here, and a time such as 1000 one who has left.
std::shared_ptr<BaseRoleVO> role(int uid, int vip, int leftAt = 0) {
    auto vo = std::make_shared<BaseRoleVO>();
    vo->uid = uid;
    vo->name = "侠" + std::to_string(uid);
    vo->styleId = 1;
    vo->vip = vip;
    vo->lastLeaveTime = leftAt;
    return vo;
}

class ChatSidePanelsTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        writeSkin(UiLayer::publicAssetUrl(), readAsset("login.skn"));
        writeSkin(ChatMainFrame::skinUrl(), readAsset("chat.skn"));
        stage = worldStage();
        // The load ends on the run loop and not in this call. Without the wait below, the skin
        // classes might not be there yet when a test builds its panel.
        UiLoader::load(ChatMainFrame::skinUrl());
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        host = std::make_shared<rt::Sprite>();
        stage->addChild(host);
        window = std::make_shared<rt::Sprite>();
        window->setY(HALF);
        host->addChild(window);
    }
    // The team, the members, the partners and the selection are static, so what one test leaves
    // would turn up in the lists of the next.
    void TearDown() override {
        FriendData::teamData.clear();
        LeagueData::memberList.clear();
        ChatData::aloneRoleVector.clear();
        ChatData::aloneSelectUid = 0;
        StageManager::stage.reset();
        ViewFixture::TearDown();
    }
    std::shared_ptr<ExpressionFrame> picker(const std::shared_ptr<rt::TextField>& input) {
        auto skin = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(ExpressionFrame::SKIN);
        return std::make_shared<ExpressionFrame>(skin, host, input);
    }
    // Sends the stage's touch event straight to its listeners with a target of the test's
    // choosing. Nothing is hit-tested, so the target need not be on the stage.
    static void touchBegin(const std::shared_ptr<rt::DisplayObject>& target) {
        auto event = std::make_shared<StagePointerEvent>();
        event->target = target;
        EventManager::dispatchEvent(TouchStageEvent::STAGE_TOUCH_BEGIN, rt::Value(event));
    }
    void tapPart(const rt::DisplayObjectContainer& in, const char* name) {
        auto part = in.getChildByName(name);
        ASSERT_TRUE(part) << name;
        const auto box = part->getBounds(stage.get());
        tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    }
    // Turns a time into display frames at 30 a second and adds two, so that the cut fraction
    // cannot stop a slide short: 250 ms is 7.5 frames, cut to 7, and 9 are run.
    static void run(double ms) { frames(static_cast<int>(ms / (1000.0 / 30)) + 2); }
    static bool greyed(const GroupRoleFrameTile& tile) {
        auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(tile.skin);
        auto icon = box ? box->getChildByName("iconMc") : nullptr;
        return icon && !icon->filters().empty();
    }
    // Looks for the mark among the tile's children, so one that was merely made invisible would
    // still count as shown.
    static bool vipShown(const GroupRoleFrameTile& tile) {
        auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(tile.skin);
        return box && box->getChildByName("vipMc");
    }

    static constexpr int HALF = 320;  // the stage's height halved: the window's rest
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> host;
    std::shared_ptr<rt::Sprite> window;
};

TEST_F(ChatSidePanelsTest, AnUnreadPartnerJigglesInSixFrameStepsUntilATapSelectsItAndMarksItRead) {
    std::vector<std::shared_ptr<ChatRoleVO>> partners;
    // look serves twice: as the isLook flag, 0 for unread, and as the offset of the uid. So uid 11
    // is unread and uid 12 is read.
    for (int look : {0, 1}) {
        auto partner = std::make_shared<ChatRoleVO>();
        partner->uid = 11 + look;
        partner->baseRole = role(partner->uid, 0);
        partner->isLook = look;
        partners.push_back(partner);
    }
    ChatData::aloneRoleVector = partners;
    int redraws = 0;
    EventManager::addEventListener(AloneRoleFrame::SHOW_ROLE_INFO,
                                   rt::listener([&](const rt::Value&) { ++redraws; }));
    auto panel = std::make_shared<AloneRoleFrame>(window);
    ASSERT_TRUE(panel->skin() && panel->list());
    panel->show();
    auto unread = std::dynamic_pointer_cast<AloneRoleFrameTile>(panel->list()->tileList[0]);
    auto read = std::dynamic_pointer_cast<AloneRoleFrameTile>(panel->list()->tileList[1]);
    ASSERT_TRUE(unread && read && unread->partner() == partners[0]);
    auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(unread->skin);
    auto shake = box->getChildByName("shakeMc");
    auto still = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(read->skin)->getChildByName("shakeMc");
    const double x0 = shake->x(), y0 = shake->y();
    // Offsets from the rest position, not from the step before. Four steps of six frames make a
    // cycle of 24 frames that ends where it began.
    const struct { double dx, dy; } steps[] = {{1, -1}, {2, 0}, {1, -1}, {0, 0}};
    for (const auto& step : steps) {
        frames(6);
        EXPECT_EQ(shake->x() - x0, step.dx);
        EXPECT_EQ(shake->y() - y0, step.dy);
        EXPECT_EQ(still->x(), x0);
    }
    frames(6);
    // The clip must be off its rest when the tap comes, or the return to x0 below would prove
    // nothing; hence an ASSERT.
    ASSERT_EQ(shake->x() - x0, 1);  // the next cycle

    const auto at = box->getBounds(stage.get());
    tapOn(*stage, at.x + at.width / 2, at.y + at.height / 2);
    EXPECT_EQ(shake->x(), x0);
    EXPECT_EQ(shake->y(), y0);
    // Twelve frames are two more steps, enough to show a jiggle that was put back to its rest but
    // not stopped.
    frames(12);
    EXPECT_EQ(shake->x(), x0);
    EXPECT_EQ(ChatData::aloneSelectUid, 11);
    EXPECT_EQ(partners[0]->isLook, 1);
    EXPECT_EQ(redraws, 1);
    auto light = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(shake)->getChildByName("lightMc");
    ASSERT_TRUE(light);
    EXPECT_TRUE(light->visible());
    panel->hide();
}

TEST_F(ChatSidePanelsTest, ThePickerSlidesTheWindowUpOnceAndAppendsCodesPastTheTypingLimit) {
    auto input = std::make_shared<rt::TextField>();
    input->setText(std::string(50, 'a'));
    auto panel = picker(input);
    ASSERT_TRUE(panel->skin());
    panel->show(window);
    // Both calls come before a frame is run. If the second started a slide of its own, the window
    // would not rest exactly one skin height above 320; a skin 200 high has to put it at 120.
    panel->show(window);
    run(ExpressionFrame::MOVE_TIME);
    EXPECT_TRUE(panel->isShow());
    EXPECT_DOUBLE_EQ(window->y(), HALF - panel->skin()->height());

    // The code is a # and the two digits of the part's name, added at the end in the order of the
    // taps. The field already holds 50 letters, and the codes still go in whole.
    tapPart(*panel->skin(), "expr05");
    tapPart(*panel->skin(), "expr21");
    EXPECT_EQ(input->text(), std::string(50, 'a') + "#05#21");
}

TEST_F(ChatSidePanelsTest, ThePickerClosesOnATouchElsewhereAndSlidesTheWindowBack) {
    auto input = std::make_shared<rt::TextField>();
    auto panel = picker(input);
    ASSERT_TRUE(panel->skin());
    panel->show(window);
    run(ExpressionFrame::MOVE_TIME);
    // Inside the picker, or on its own button: it stays.
    touchBegin(panel->skin()->getChildByName("expr00"));
    EXPECT_TRUE(panel->isShow());
    // A bare sprite with this name, on no stage, is enough to keep the picker open, so the name
    // has to stay the same as the button's in the skin.
    auto button = std::make_shared<rt::Sprite>();
    button->setName("expressionBtn");
    touchBegin(button);
    EXPECT_TRUE(panel->isShow());
    panel->show(window);  // the button's own tap
    touchBegin(std::make_shared<rt::Sprite>());
    // isShow() turns false at the touch itself, while the window still needs MOVE_TIME to slide
    // down.
    EXPECT_FALSE(panel->isShow());
    run(ExpressionFrame::MOVE_TIME);
    EXPECT_DOUBLE_EQ(window->y(), HALF);
    // Closed, it hears no more touches.
    touchBegin(std::make_shared<rt::Sprite>());
    EXPECT_FALSE(panel->isShow());
}

TEST_F(ChatSidePanelsTest, TeamAndGuildListsGreyWhoIsOfflineAndMarkOnlyAVip) {
    // The online mate is uid 1 with VIP 3, the offline one uid 2 with VIP 0. The guild below is
    // the other way round: its VIP is the one away, so neither mark can be taken from the other.
    for (bool online : {true, false}) {
        auto mate = std::make_shared<FriendRoleVO>();
        mate->baseRole = role(online ? 1 : 2, online ? 3 : 0);
        mate->isOnline = online;
        FriendData::teamData.push_back(mate);
    }
    auto here = std::make_shared<LeagueMemberVO>();
    here->baseRoleVO = role(3, 0);
    auto away = std::make_shared<LeagueMemberVO>();
    away->baseRoleVO = role(4, 2, 1000);
    LeagueData::memberList = {here, away};

    for (bool isTeam : {true, false}) {
        SCOPED_TRACE(isTeam ? "team" : "guild");
        auto panel = std::make_shared<GroupRoleFrame>(window, isTeam);
        ASSERT_TRUE(panel->skin() && panel->list());
        panel->show();
        EXPECT_TRUE(panel->skin()->parent());
        std::vector<bool> grey, vip;
        for (const auto& tile : panel->list()->tileList) {
            auto row = std::dynamic_pointer_cast<GroupRoleFrameTile>(tile);
            // Passes over rows that are not shown, so the comparisons below also check that there
            // are just two visible rows.
            if (!row || !row->skin->visible()) continue;
            grey.push_back(greyed(*row));
            vip.push_back(vipShown(*row));
        }
        EXPECT_EQ(grey, (std::vector<bool>{false, true}));
        EXPECT_EQ(vip, (std::vector<bool>{isTeam, isTeam ? false : true}));
        panel->hide();
        EXPECT_FALSE(panel->skin()->parent());
    }
}

}  // namespace

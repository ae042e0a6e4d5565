// The heads-up display over the world, as the one-role demo account meets
// it after entering: its pieces on show with the role's records, the big
// map with a mark for everyone around, a function that a guide opens flying
// into the main bar, the pad walking the role in its eight directions, and
// buying vitality within the day's allowance and beyond it, and the demo
// world's notices in the notice panel until the return to the login screens.
//
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "devserver/Scenario.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/mailFrame/MailMainFrame.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/desktopBtn/DesktopBtn.h"
#include "game/view/ui/fixed/direction/Direction.h"
#include "game/view/ui/fixed/headFrame/HeadFrame.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/fixed/map/BigMap.h"
#include "game/view/ui/fixed/map/MarkBitmap.h"
#include "game/view/ui/fixed/map/SmallMap.h"
#include "game/view/ui/fixed/notice/Mail.h"
#include "game/view/ui/fixed/notice/NoticeBtn.h"
#include "game/view/ui/fixed/rightFrame/RightFrame.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameBtnBase.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameManager.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/taskEvent/ScriptEvents.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/LoginRoad.h"
#include "runtime/codec/Json.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace {

constexpr int GUILD_FUN = 11000;

class HudRoadTest : public tovan::test::LoginRoad {
protected:
    // Into the world, with every skin of the display in; guildClosed takes
    // the guild function out of the server's list of open ones, for a guide
    // to open it.
    void enterWorld(bool guildClosed = false) {
        ASSERT_TRUE(road.sendPushesAfter(3, 6, R"([900041,"10001","",0])"));
        if (guildClosed) closeTheGuildFunction();
        toStartBlock();
        startAndFetchTables();
        ASSERT_TRUE(toWorldLoading()) << logged();
        ASSERT_TRUE(road.runUntil(worldIsUp, 60000)) << logged();
        ASSERT_TRUE(road.runUntil([&] { return road.find("smallMap") && road.find("touchMc"); }, 10000));
        road.runFor(1000);
        layer = UiLayer::instance->fixedLayer;
        bar = layer->mainBar;
        ASSERT_TRUE(bar && bar->skin());
    }
    void closeTheGuildFunction() {
        for (auto& rule : road.scenario().rules) {
            if (rule.id != 3 || rule.type != 6) continue;
            for (auto& f : rule.reply) {
                if (f.id != 1035 || f.type != 1) continue;
                auto ids = rt::Json::parse(std::string(f.payload.begin(), f.payload.end()));
                ASSERT_TRUE(ids);
                rt::Value open = rt::Value::array();
                for (size_t i = 0; i < ids.value().size(); ++i)
                    if (ids.value()[i].toInt() != GUILD_FUN) open.push(ids.value()[i]);
                const std::string text = rt::Json::stringify(open);
                f.payload.assign(text.begin(), text.end());
            }
        }
    }
    // The stage point at the centre of a part.
    rt::Point centreOf(std::string_view path) {
        auto part = road.find(path);
        if (!part) return {};
        const auto box = part->getBounds(&road.stage());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    static std::string lastToast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    static size_t marks(const BaseMap& map) {
        size_t n = 0;
        for (const MarkBitmap* at = map.marksHead().get(); at; at = at->next.get())
            n += at->parent() != nullptr;
        return n;
    }

    std::shared_ptr<FixedLayer> layer;
    std::shared_ptr<MainBar> bar;
};

// The role's records in the head frame, the small map of its region with
// the people around, and the big map over the world, everyone named.
TEST_F(HudRoadTest, TheDisplayStandsOverTheWorldWithTheMapsOfTheRegion) {
    enterWorld();
    for (const char* part : {"lvTxt", "buyBtn", "vipBtn", "touchMc", "btn", "chargeBtn"})
        EXPECT_TRUE(road.find(part)) << part;
    EXPECT_EQ(text("hpBer.txt"),
              std::to_string(PlayerData::hp()) + "/" + std::to_string(PlayerData::maxHp()));
    EXPECT_LE(PlayerData::hp(), PlayerData::maxHp()) << "the party entry and the fight record disagree";
    EXPECT_EQ(text("vitBer.txt"), "95/100");
    EXPECT_EQ(text("smallMap.xyTxt"), "0,0");
    // The desktop row stands between the head frame and the small map, all
    // three along the top edge.
    ASSERT_TRUE(layer->headFrame && layer->desktopBtn && layer->desktopBtn->skin());
    const auto mapBox = road.find("smallMap")->getBounds(&road.stage());
    const auto headBox = layer->headFrame->skin()->getBounds(&road.stage());
    for (const char* name : {"chargeBtn", "exerciseBtn", "onlineRewardBtn", "targetBtn", "shakeBtn"}) {
        auto button = layer->desktopBtn->skin()->getChildByName(name);
        if (!button || !button->visible()) continue;
        const auto box = button->getBounds(&road.stage());
        EXPECT_LE(box.x + box.width, mapBox.x) << name << " over the small map";
        EXPECT_GE(box.x, headBox.x + headBox.width) << name << " over the head frame";
    }
    const auto& small = layer->smallMap;
    ASSERT_TRUE(small);
    EXPECT_GE(marks(*small), 3u);

    ASSERT_TRUE(road.tap("smallMap"));
    road.runFor(500);
    const auto& big = small->bigMap();
    ASSERT_TRUE(big && big->isShow);
    EXPECT_EQ(marks(*big), marks(*small));
    for (auto at = big->marksHead(); at; at = at->next) {
        if (!at->parent()) continue;
        ASSERT_TRUE(at->text);
        EXPECT_FALSE(at->text->text().empty());
        EXPECT_EQ(at->text->parent(), at->parent());
    }
    EXPECT_TRUE(road.matches("hud-big-map"));
    ASSERT_TRUE(road.tap("closeBtn"));
    EXPECT_FALSE(big->isShow);
}

// The head frame takes every tap in its box: one on the portrait, which
// opens nothing, stays on the frame instead of walking the role there.
TEST_F(HudRoadTest, ATapOnTheHeadFramesPortraitDoesNotWalkTheRole) {
    enterWorld();
    ASSERT_TRUE(layer->headFrame && layer->headFrame->skin() && MainRole::instance);
    const rt::Point portrait = layer->headFrame->skin()->localToGlobal({52, 52});
    const double x = MainRole::instance->x, y = MainRole::instance->y;
    road.stage().injectPointer(rt::PointerPhase::Down, portrait.x, portrait.y);
    road.runFor(100);
    road.stage().injectPointer(rt::PointerPhase::Up, portrait.x, portrait.y);
    road.runFor(1500);
    EXPECT_FALSE(MainRole::instance->isPathWalking());
    EXPECT_EQ(MainRole::instance->x, x);
    EXPECT_EQ(MainRole::instance->y, y);
}

// A guide step's "openFun" opens the function on the client, which flies
// its button in from the middle of the screen; the step's event
// "main_bar_fun_open_over" lands it in the opened fan.
TEST_F(HudRoadTest, AFunctionAGuideOpensFliesIntoTheMainBar) {
    enterWorld(true);
    ASSERT_FALSE(FunOpenData::isOpen(GUILD_FUN));
    FunOpenData::open(GUILD_FUN);
    EXPECT_EQ(bar->openIng, "leagueBtn");
    ASSERT_TRUE(road.runUntil([&] { return !bar->isOpening; }, 3000));
    road.runFor(200);
    const auto league = road.find("leagueBtn");
    ASSERT_TRUE(league);
    EXPECT_EQ(league->alpha(), 1);
    const rt::Point middle = centreOf("leagueBtn");
    EXPECT_NEAR(middle.x, tovan::test::Road::WIDTH / 2, 40);
    EXPECT_NEAR(middle.y, tovan::test::Road::HEIGHT / 2, 60);
    EXPECT_FALSE(bar->isOpen);

    ASSERT_TRUE(ScriptEvents::dispatch(MainBar::FUN_OPEN_OVER, true));
    EXPECT_TRUE(bar->isOpen);
    road.runFor(1000);
    const auto target = bar->targetOf("leagueBtn");
    ASSERT_TRUE(target);
    EXPECT_EQ(league->x(), target->x);
    EXPECT_EQ(league->y(), target->y);
    // The guide's hand finds it there, and the fan stays open for the tap.
    EXPECT_TRUE(bar->getBtnXY("leagueBtn", true));
    road.runFor(1000);
    EXPECT_TRUE(bar->isOpen);
    EXPECT_TRUE(road.matches("hud-fun-open"));
}

// Held at an offset from the pad's centre, the thumb walks the role that
// way on every display frame; the release stands it.
TEST_F(HudRoadTest, ThePadWalksTheRoleInEightDirections) {
    enterWorld();
    const auto& role = MainRole::instance;
    ASSERT_TRUE(role);
    const rt::Point centre = centreOf("touchMc");
    ASSERT_GT(centre.x, 0);
    struct Way {
        int dir;
        double dx, dy;
    };
    // Keypad numbering: 8 up, 2 down, 4 left, 6 right.
    const Way ways[] = {{6, 60, 0},  {3, 45, 45},   {2, 0, 60},  {1, -45, 45},
                        {4, -60, 0}, {7, -45, -45}, {8, 0, -60}, {9, 45, -45}};
    rt::Stage& stage = road.stage();
    for (const Way& w : ways) {
        const double x0 = role->x, y0 = role->y;
        stage.injectPointer(rt::PointerPhase::Down, centre.x, centre.y);
        road.runFor(tovan::test::Road::FRAME_MS);
        stage.injectPointer(rt::PointerPhase::Move, centre.x + w.dx, centre.y + w.dy);
        road.runFor(500);
        EXPECT_EQ(layer->direction->dir(), w.dir);
        EXPECT_EQ(role->currentDir, w.dir);
        EXPECT_EQ(role->currentAction, "run") << "dir " << w.dir;
        stage.injectPointer(rt::PointerPhase::Up, centre.x + w.dx, centre.y + w.dy);
        road.runFor(300);
        // Where the way is blocked the role slides along the obstacle, never
        // more than 45 degrees off.
        const double mx = role->x - x0, my = role->y - y0;
        EXPECT_GT(mx * w.dx + my * w.dy, 0) << "dir " << w.dir << ": moved " << mx << "," << my;
        EXPECT_FALSE(layer->direction->isHeld());
        EXPECT_EQ(role->currentAction, "stand") << "dir " << w.dir;
    }
    EXPECT_TRUE(road.matches("hud-pad-walked"));
}

// The role's record with the day's vitality purchases, ingots and vitality
// set; the rest as the demo world sends it.
std::string record(int buyVitNum, int rmb, int vit) {
    return R"(["云中鹤",1,"",2,2,1,1,12,50,1000,)" + std::to_string(rmb) + "," + std::to_string(vit) +
           R"(,5,6,7,8,9,1000,"",1767225600,10,3,2,5,1,)" + std::to_string(buyVitNum) +
           R"(,4,0,1767225600,500,0])";
}

// VIP level 1 of the demo world allows three purchases a day. With two made,
// the third is priced by the price table, confirmed and bought; the server's
// record brings the new vitality. A fourth is refused on the screen, with
// nothing sent.
TEST_F(HudRoadTest, VitalityIsBoughtWithinTheDaysAllowanceAndRefusedBeyond) {
    answerFirst(R"([{"id":1005,"type":101,"reply":[{"id":1005,"type":101,"parts":[{"u8":0},)"
                R"({"hex":"00112233445566778899aabbccddeeff"},{"json":[[1,10],[2,20],[3,40]]}]}]},)"
                R"({"id":1005,"type":1004,"reply":[{"id":1005,"type":1004,"json":[1]},)"
                R"({"id":1005,"type":1,"json":)" +
                record(3, 180, 145) + "}]}]");
    enterWorld();
    auto pushed = devserver::Scenario::parse(
        R"({"onConnect":[{"id":1005,"type":1,"json":)" + record(2, 200, 95) + "}]}", {});
    ASSERT_TRUE(pushed) << pushed.error();
    road.server().push(pushed.value().onConnect.at(0));
    ASSERT_TRUE(road.runUntil([] { return PlayerData::buyVitNum() == 2; }, 3000));

    ASSERT_TRUE(road.tap("buyBtn"));
    road.runFor(500);
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_TRUE(road.matches("hud-vit-confirm"));
    EXPECT_EQ(NormalWarn::text(), LanguageConfig::getMsg(HeadFrame::MSG_SPEND) + "40" +
                                      LanguageConfig::getMsg(HeadFrame::MSG_BUY_VIT));
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([] { return PlayerData::buyVitNum() == 3; }, 5000)) << logged();
    road.runFor(500);
    EXPECT_EQ(heardCount("1005/1004"), 1u);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(HeadFrame::MSG_BUY_OK));
    EXPECT_EQ(text("vitBer.txt"), "145/100");
    EXPECT_EQ(text("rmbTxt"), "180");

    road.runFor(3000);  // the toast goes
    ASSERT_TRUE(road.tap("buyBtn"));
    road.runFor(1000);
    EXPECT_FALSE(NormalWarn::isShowing());
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(HeadFrame::MSG_USED_UP));
    EXPECT_EQ(heardCount("1005/1004"), 1u);
    EXPECT_TRUE(road.matches("hud-vit-refused"));
}

// The demo world's notices, raised by their sources as the world comes up,
// show in the notice panel, the first eight of them; the letters' notice
// leads to the mailbox and stays while a letter waits, and the list goes
// with the return to the login screens, which tells the sources to forget
// what they raised.
TEST_F(HudRoadTest, RaisedNoticesShowInThePanelAndGoWithTheReturnToLogin) {
    enterWorld();
    int cleared = 0;
    EventManager::addEventListener(RightFrameManager::CLEAR,
                                   rt::listener([&](const rt::Value&) { ++cleared; }));
    ASSERT_TRUE(road.runUntil([] { return Mail::btn && Mail::btn->isAdd && Mail::btn->btn; }, 5000));
    ASSERT_GT(RightFrameManager::dataList.size(), RightFrame::BTN_NUM);
    const auto face = Mail::btn->btn->skin;

    // The marquee's notice button opens the panel.
    PopupLayer::show(FrameClass::of<RightFrame>());
    ASSERT_TRUE(road.runUntil([&] { return face->parent() != nullptr; }, 5000));
    road.runFor(1000);
    EXPECT_EQ(RightFrameManager::dataList[RightFrame::BTN_NUM]->skin->parent(), nullptr);
    EXPECT_TRUE(road.matches("hud-notice-panel"));
    const auto at =
        std::find(RightFrameManager::dataList.begin(), RightFrameManager::dataList.end(), Mail::btn->btn);
    ASSERT_TRUE(road.tap("tile_" + std::to_string(at - RightFrameManager::dataList.begin())));
    ASSERT_TRUE(road.runUntil(
        [] {
            auto mail = std::dynamic_pointer_cast<MailMainFrame>(ActiveLayer::childFrame);
            return mail && mail->skin() && mail->skin()->stage();
        },
        10000))
        << logged();
    road.runFor(500);
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<RightFrame>()));
    EXPECT_TRUE(Mail::btn->isAdd);
    ASSERT_TRUE(road.tap("letterMc.closeBtn"));
    road.runFor(500);

    // Back to the login screens through the system menu.
    ASSERT_TRUE(road.tap("mainBar.btn"));
    ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000));
    road.runFor(500);
    ASSERT_TRUE(road.tap("systemBtn"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("returnBtn") != nullptr; }, 5000)) << logged();
    road.runFor(500);
    ASSERT_TRUE(road.tap("returnBtn"));
    ASSERT_TRUE(road.runUntil([] { return MainLogin::isShow; }, 10000)) << logged();
    EXPECT_TRUE(RightFrameManager::dataList.empty());
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(face->parent());
    EXPECT_FALSE(Mail::btn->isAdd);
}

}  // namespace

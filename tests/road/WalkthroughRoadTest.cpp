// A new player's first half hour, played by taps on the account form as
// scripts/run offers it: the demo account logs in with its password, picks
// a server, plays the first task's story and guide into the task window,
// visits the master by tapping him in the world and claims the visit's gift,
// starts a fight with a wild bandit by tapping it, wins it, sees its drops,
// opens the bag, puts the second formation in use and opens the mines
// window on the mine it holds; a new account creates its role; an account
// with several roles chooses one. Every step is compared at a quarter of its size and
// kept at the window's full size on the contact sheet (ContactSheet), which
// each case composes again from every step kept so far.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "devserver/Scenario.h"
#include "engine/event/EventManager.h"
#include "engine/gpu/DisplayObject3D.h"
#include "engine/touch/Touch.h"
#include "game/data/building/BuildingData.h"
#include "game/data/building/BuildingVO.h"
#include "game/data/fight/FightData.h"
#include "game/data/login/LoginData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/MapRoleData.h"
#include "game/data/player/LineupData.h"
#include "game/data/player/MineData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/TaskEventTable.h"
#include "game/data/task/TaskData.h"
#include "game/view/fight/FightMain.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/bagFrame/BagFrame.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/login/MainLogin.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/taskEvent/Guide.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "road/LoginRoad.h"
#include "runtime/display/Stage.h"
#include "support/Snapshot.h"
#include "support/road/ContactSheet.h"

namespace {

using tovan::test::ContactSheet;

class WalkthroughRoadTest : public tovan::test::LoginRoad {
protected:
    void SetUp() override {
        LoginRoad::SetUp();
        road.useAccountForm();
    }
    void TearDown() override {
        auto sheet = ContactSheet::compose();
        EXPECT_TRUE(sheet) << sheet.error();
    }

    // The step as the window shows it: compared at a quarter, kept whole.
    void step(const std::string& name) {
        auto shot = road.snapshot();
        ASSERT_TRUE(shot) << shot.error();
        EXPECT_TRUE(ContactSheet::keep(name, shot.value()));
        std::error_code ec;
        std::filesystem::create_directories(tovan::test::snapshot_detail::outputFolder() / "road", ec);
        EXPECT_TRUE(
            tovan::test::matchesSnapshot(tovan::test::Road::quarter(shot.value()), "road/walk-" + name));
    }
    void tapAt(double x, double y) {
        road.stage().injectPointer(rt::PointerPhase::Down, x, y);
        road.runFor(100);
        road.stage().injectPointer(rt::PointerPhase::Up, x, y);
        road.runFor(100);
    }
    // A tap in the middle of the window, where the story's screens take it.
    void tapThrough() { tapAt(480, 300); }
    // The main bar's fan, opened by its toggle when it is closed.
    void openTheFan() {
        const auto& bar = UiLayer::instance->fixedLayer->mainBar;
        if (bar->isOpen) return;
        tapAt(910, 590);
        ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000)) << logged();
        road.runFor(600);
    }

    // From a fresh install through the notice to the account form, then the
    // account's name and password and the form's confirm.
    void logInWithTheForm(const std::string& account, const std::string& prefix) {
        road.start();
        ASSERT_TRUE(road.runUntil([] { return MainLogin::isShow && !BigProgress::isShow(); }, 30000));
        ASSERT_TRUE(road.runUntil([&] { return road.find("okBtn") != nullptr; }, 5000)) << logged();
        road.runFor(500);
        if (prefix == "1") step("1-01-notice");
        ASSERT_TRUE(road.tap("okBtn"));
        ASSERT_TRUE(road.runUntil([&] { return road.find("nameTxt") && road.find("trueBtn"); }, 5000))
            << logged();
        road.runFor(600);
        EXPECT_FALSE(road.find("okBtn")) << "one OK closes the notice";
        ASSERT_TRUE(road.type("nameTxt", account));
        ASSERT_TRUE(road.type("passTxt", "demo123"));
        road.runFor(100);
        step(prefix + "-02-account-form");
        ASSERT_TRUE(road.tap("trueBtn"));
        ASSERT_TRUE(road.runUntil([&] { return road.find("fastBtn") && !road.find("trueBtn"); }, 8000))
            << logged();
        road.runFor(800);
        EXPECT_EQ(LoginData::name, account);
    }
    bool playing(const std::shared_ptr<BaseTaskEvent>& player) const {
        return player->isPlaying() && !player->isWaiting();
    }
    // The master's building in the world, and the point of his figure.
    static std::shared_ptr<BuildingVO> master() {
        for (const auto& [x, column] : BuildingData::buildingVoObj)
            for (const auto& [y, vo] : column)
                if (vo && vo->tableVO && vo->tableVO->type == MASTER) return vo;
        return nullptr;
    }
    static double worldXOf(const BuildingVO& vo) { return (vo.y - vo.x) * 32.0; }
    static double worldYOf(const BuildingVO& vo) { return (vo.y + vo.x + 1) * 16.0; }
    static constexpr int MASTER = 15;
};

TEST_F(WalkthroughRoadTest, TheDemoAccountLogsInPlaysItsFirstTaskAndWinsAWildFight) {
    road.playStory();
    ASSERT_NO_FATAL_FAILURE(logInWithTheForm("demo", "1"));
    step("1-03-start-block");

    // The server list, and another server made current.
    ASSERT_TRUE(road.tap("newServer"));
    ASSERT_TRUE(road.runUntil([&] { return road.find("tile_0") != nullptr; }, 3000));
    road.runFor(600);
    step("1-04-server-list");
    ASSERT_TRUE(road.tap("tile_2"));
    ASSERT_TRUE(road.runUntil([&] { return !road.find("tile_0") && road.find("fastBtn"); }, 3000));
    ASSERT_TRUE(LoginData::currentServer);
    road.runFor(800);

    // The role's first data follows the story's table, as scripts/run holds
    // the pushes back until the role is chosen.
    startAndFetchTables();
    ASSERT_TRUE(road.runUntil([&] { return heard("3/6") && !TaskEventTable::data.empty(); }, 30000))
        << logged();
    for (const devserver::Scenario::Frame& frame : road.rolePushes()) road.server().push(frame);
    ASSERT_TRUE(toWorldLoading()) << logged();
    EXPECT_EQ(LoginData::uid, 900001u);
    ASSERT_TRUE(road.runUntil([] { return !BigProgress::isShow() && TaskEventMain::isBusy; }, 60000))
        << logged();
    EXPECT_LE(PlayerData::hp(), PlayerData::maxHp()) << "the head frame's hit points are within their most";
    auto main = TaskEventMain::instance;
    ASSERT_TRUE(main);

    // The prologue: the caption, the drama chat, the first reward's choice.
    ASSERT_TRUE(road.runUntil([&] { return playing(main->dialogue); }, 5000)) << logged();
    road.runFor(500);
    step("1-05-prologue-caption");
    tapThrough();
    road.runFor(300);
    tapThrough();
    ASSERT_TRUE(road.runUntil([&] { return playing(main->chat) && TaskEventMain::isChat; }, 5000))
        << logged();
    road.runFor(1500);
    step("1-06-prologue-chat");
    for (int line = 0; line < 3; ++line) {
        tapThrough();
        road.runFor(400);
    }
    ASSERT_TRUE(road.runUntil([&] { return playing(main->choose); }, 5000)) << logged();
    road.runFor(1000);
    step("1-07-gift-choice");
    const int silver = PlayerData::gold();
    ASSERT_TRUE(road.tap("choose_1"));
    // The chosen prize's silver reaches the counter that its toast names.
    EXPECT_TRUE(road.runUntil([&] { return PlayerData::gold() == silver + 500; }, 3000)) << silver;

    // The guide over the main bar and the bag; its end completes the first
    // task and opens the task window.
    // The guided first fight plays by itself after the choice, and the
    // cartoon after it; its 2D part goes at a tap.
    ASSERT_TRUE(road.runUntil(
        [&] {
            const auto& row = main->cartoon3D->taskEventTableVO;
            return playing(main->guide) || (playing(main->cartoon3D) && row && row->doId == 3);
        },
        150000))
        << logged();
    if (!playing(main->guide)) {
        road.runFor(500);
        step("1-08-cartoon");
        tapThrough();
        // The banner's tap ends the guide task's story, which completes it.
        EXPECT_TRUE(
            road.runUntil([&] { return heardWith("1013/4", "700101") && !TaskData::getTask(700101); }, 5000))
            << logged();
    }
    ASSERT_TRUE(road.runUntil([&] { return playing(main->guide); }, 5000)) << logged();
    road.runFor(1500);
    step("1-09-guide");
    ASSERT_TRUE(road.tap("btn"));
    road.runFor(500);
    tapAt(910, 590);  // the main bar's toggle, where the hand points
    const auto& bar = UiLayer::instance->fixedLayer->mainBar;
    ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000)) << logged();
    road.runFor(600);
    ASSERT_TRUE(road.tap("itemBtn"));
    ASSERT_TRUE(road.runUntil([&] { return main->guide->step == 3 && Guide::skin->visible(); }, 8000))
        << logged();
    road.runFor(1500);
    step("1-10-guide-bag");
    const rt::Rectangle hole = std::dynamic_pointer_cast<Guide>(main->guide)->clickRect;
    tapAt(hole.x + hole.width / 2, hole.y + hole.height / 2);
    road.runFor(1000);
    ASSERT_TRUE(road.tap("btn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1013/4"); }, 3000)) << logged();
    ASSERT_TRUE(road.runUntil([&] { return road.find("taskFrameMc") != nullptr; }, 8000)) << logged();
    ASSERT_TRUE(road.runUntil([] { return !TaskEventMain::isBusy; }, 5000)) << logged();
    road.runFor(1500);
    EXPECT_FALSE(TaskData::getTask(100101)) << "the first task is done and claimed";
    EXPECT_TRUE(TaskData::getTask(100102)) << "the second is held";
    step("1-11-task-window");
    // The task window over the bag that the guide opened: each closes.
    for (int open = 0; open < 2 && !worldIsUp(); ++open) {
        ASSERT_TRUE(road.tap("closeBtn")) << logged();
        road.runFor(800);
    }
    ASSERT_TRUE(road.runUntil(worldIsUp, 5000)) << logged();
    EXPECT_FALSE(TipsManager::currentTips()) << "no tip stays after the bag closes";
    road.runFor(1000);

    // The second task: the master, tapped where the world shows him, talks;
    // the talk's end reports the visit, and the bar that slides up with the
    // task claims it at the next press, which shows the master's gift.
    const auto teacher = master();
    ASSERT_TRUE(teacher);
    ASSERT_NO_FATAL_FAILURE(walkTowards(worldXOf(*teacher), worldYOf(*teacher)));
    road.runFor(500);
    step("1-12-walked-to-the-master");
    tapAt(screenX(worldXOf(*teacher)), screenY(worldYOf(*teacher)) - 60);
    ASSERT_TRUE(road.runUntil([&] { return playing(main->chat) && TaskEventMain::isChat; }, 5000))
        << logged();
    road.runFor(1500);
    step("1-13-master-talks");
    for (int line = 0; line < 2 && TaskEventMain::isChat; ++line) {
        tapThrough();
        road.runFor(400);
    }
    ASSERT_TRUE(road.runUntil(
        [&] { return heardWith("1013/4", "100102") && !TaskData::enableGetData.empty(); }, 5000))
        << logged();
    ASSERT_TRUE(road.runUntil([&] { return road.find("taskPopup") != nullptr; }, 5000)) << logged();
    road.runFor(800);
    step("1-14-visit-claimable");
    const int beforeGift = PlayerData::gold();
    tapAt(480, 200);
    ASSERT_TRUE(road.runUntil([&] { return heardWith("1013/3", "100102"); }, 3000)) << logged();
    EXPECT_TRUE(road.runUntil([&] { return PlayerData::gold() == beforeGift + 1000; }, 3000)) << beforeGift;
    road.runFor(1200);
    step("1-15-master-gift");
    EXPECT_FALSE(TaskData::getTask(100102)) << "the second task is done and claimed";
    EXPECT_TRUE(TaskData::getTask(100103)) << "the third is held";
    road.runFor(2000);

    // The bandit by the road, tapped where the world shows him.
    const auto bandit = MapRoleData::wildData[600][700];
    ASSERT_TRUE(bandit);
    int result = 0;
    EventManager::addEventListener(FightData::FIGHT_OVER,
                                   rt::listener([&](const rt::Value& r) { result = r.toInt(); }));
    // He stands off the screen, beyond the buildings: the pad walks the
    // role there; then a tap on his figure.
    ASSERT_NO_FATAL_FAILURE(walkTowards(bandit->x, bandit->y));
    road.runFor(500);
    step("1-16-walked-to-the-bandit");
    tapAt(screenX(bandit->x), screenY(bandit->y) - 40);
    ASSERT_TRUE(road.runUntil([&] { return road.find("attBtn") != nullptr; }, 8000)) << logged();
    road.runFor(500);
    step("1-17-wild-dialog");
    ASSERT_TRUE(road.tap("attBtn"));
    road.runFor(300);
    if (NormalWarn::isShowing()) {
        ASSERT_TRUE(road.tap("trueBtn"));
    }
    ASSERT_TRUE(
        road.runUntil([&] { return FightMain::isFightIng && road.find("diceBtn") != nullptr; }, 30000))
        << logged();
    road.runFor(500);
    step("1-18-fight");
    const int beforeFight = PlayerData::gold();
    ASSERT_TRUE(road.tap("diceBtn"));
    ASSERT_TRUE(road.runUntil([&] { return result != 0; }, 60000)) << logged();
    EXPECT_EQ(result, 1);
    road.runFor(300);
    step("1-19-fight-won");
    // The bandit's drops come after the win and fly up over the world.
    ASSERT_TRUE(road.runUntil(worldIsUp, 10000)) << logged();
    EXPECT_TRUE(road.runUntil([&] { return PlayerData::gold() == beforeFight + 200; }, 5000)) << beforeFight;
    road.runFor(700);
    step("1-20-fight-drops");
    road.runFor(3000);

    // The bag, through the main bar's fan.
    ASSERT_NO_FATAL_FAILURE(openTheFan());
    ASSERT_TRUE(road.tap("itemBtn"));
    ASSERT_TRUE(road.runUntil([&] { return BagFrame::isBagOk && !SmallLoading::isShow(); }, 10000))
        << logged();
    road.runFor(800);
    step("1-21-bag");
    // The attributes beside it: the critical and block rates in per cent.
    ASSERT_TRUE(road.tap("attrbuteBtn"));
    road.runFor(500);
    EXPECT_EQ(PlayerData::crit(), 2500);
    step("1-22-attributes");
    ASSERT_TRUE(road.tap("closeBtn")) << logged();
    ASSERT_TRUE(road.runUntil(worldIsUp, 5000)) << logged();
    road.runFor(500);

    // The fan's formation button: the second formation put in use, as the
    // server's answer marks it.
    ASSERT_NO_FATAL_FAILURE(openTheFan());
    ASSERT_TRUE(road.tap("lineupBtn")) << logged();
    ASSERT_TRUE(
        road.runUntil([&] { return road.find("lineupListMc.lineup_1") && !SmallLoading::isShow(); }, 10000))
        << logged();
    road.runFor(1000);
    ASSERT_TRUE(road.tap("lineupListMc.lineup_1"));
    ASSERT_TRUE(road.runUntil([] { return !SmallLoading::isShow(); }, 5000)) << logged();
    road.runFor(500);
    ASSERT_TRUE(road.tap("startBtn"));
    ASSERT_TRUE(
        road.runUntil([&] { return heardWith("1006/4", "12") && LineupData::usingServerId == 12; }, 3000))
        << logged();
    road.runFor(800);
    step("1-23-formation-in-use");
    ASSERT_TRUE(road.tap("lineupMc.closeBtn"));
    ASSERT_TRUE(road.runUntil(worldIsUp, 5000)) << logged();
    road.runFor(500);

    // The fan's mines button: the window shows the mine the player holds.
    ASSERT_NO_FATAL_FAILURE(openTheFan());
    ASSERT_TRUE(road.tap("mainBar.house")) << logged();
    ASSERT_TRUE(road.runUntil([&] { return road.find("houseMc.mineMc1") && !SmallLoading::isShow(); }, 10000))
        << logged();
    road.runFor(1200);
    EXPECT_EQ(MineData::mineList.size(), 1u);
    step("1-24-mines");
    ASSERT_TRUE(road.tap("houseMc.closeBtn"));
    ASSERT_TRUE(road.runUntil(worldIsUp, 5000)) << logged();
    for (const std::string& line : road.log()) EXPECT_FALSE(line.starts_with("[stand-in]")) << line;
}

// The new role enters the world on its first data, which comes with the
// answer to its creation as it comes with a role's login.
TEST_F(WalkthroughRoadTest, ANewAccountCreatesItsRole) {
    ASSERT_TRUE(road.sendPushesAfter(1018, 1, R"(["江南少侠",2,1])"));
    ASSERT_NO_FATAL_FAILURE(logInWithTheForm("newbie", "2"));
    startAndFetchTables();
    ASSERT_TRUE(
        road.runUntil([&] { return road.find("nextBtn") != nullptr && !BigProgress::isShow(); }, 60000));
    ASSERT_TRUE(road.tap("leftBtn"));
    road.runFor(300);
    step("2-03-camp");
    ASSERT_TRUE(road.tap("nextBtn"));
    ASSERT_TRUE(
        road.runUntil([&] { return road.find("createBtn") != nullptr && !BigProgress::isShow(); }, 30000));
    ASSERT_TRUE(road.tap("randomBtn"));
    ASSERT_TRUE(road.runUntil([&] { return text("nameTxt") == "江南少侠"; }, 3000));
    road.runFor(300);
    step("2-04-create-role");
    ASSERT_TRUE(road.tap("createBtn"));
    ASSERT_TRUE(toWorldLoading()) << logged();
    EXPECT_EQ(LoginData::uid, 900031u);
    road.runFor(300);
    step("2-05-world-loading");
    ASSERT_TRUE(road.runUntil(worldIsUp, 60000)) << logged();
    road.runFor(1000);
    step("2-06-world");
}

TEST_F(WalkthroughRoadTest, AnAccountWithSeveralRolesChoosesOne) {
    ASSERT_TRUE(road.sendPushesAfter(3, 6, R"([900022,"roles","demo123",0])"));
    ASSERT_NO_FATAL_FAILURE(logInWithTheForm("roles", "3"));
    startAndFetchTables();
    ASSERT_TRUE(road.runUntil([&] { return road.find("enterBtn") != nullptr; }, 60000)) << logged();
    road.runFor(500);
    ASSERT_TRUE(road.tap("tile_1"));
    road.runFor(300);
    step("3-03-select-role");
    ASSERT_TRUE(road.tap("enterBtn"));
    ASSERT_TRUE(toWorldLoading()) << logged();
    EXPECT_EQ(LoginData::uid, 900022u);
    road.runFor(300);
    step("3-04-world-loading");
    ASSERT_TRUE(road.runUntil(worldIsUp, 60000)) << logged();
    road.runFor(1000);
    step("3-05-world");
}

}  // namespace

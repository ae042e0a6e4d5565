/*
 * Runs the guide popup, in which a tap on a goal in nameList() fills chooseList() with the ways
 * that serve it. Going a way whose gate is open hides the guide and opens a screen or another
 * popup; a closed one leaves the guide up and shows a toast. The gates are read from static game
 * data, which the main fixture empties before and after each test. Lists and buttons can be used
 * only once the skin has loaded, so tests go through open() or run the loop themselves. A second,
 * bare fixture covers a skin that is not there.
 */
#include "game/view/ui/popup/building/BuildingPopup.h"
#include "game/view/ui/popup/promote/PromotehelpFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../../../ViewFixture.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/UiClasses.h"
#include "game/LanguageConfig.h"
#include "game/data/help/HelpData.h"
#include "game/data/instance/InstanceData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/system/System.h"
#include "game/data/table/TaskTable.h"
#include "game/view/ui/active/acu/AcuFrame.h"
#include "game/view/ui/active/bagFrame/BagFrame.h"
#include "game/view/ui/active/instance/InstanceFrame.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/popup/npc/BusinessDialogFrame.h"
#include "game/view/ui/popup/npc/ElderDialogFrame.h"
#include "game/view/ui/popup/promote/PromoteChooseList.h"
#include "game/view/ui/popup/promote/PromoteChooseTile.h"
#include "game/view/ui/popup/promote/PromoteNameFrameTile.h"
#include "game/view/ui/popup/promote/PromoteNameList.h"
#include "game/view/ui/popup/social/ShakeMainFrame.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

// The guide with its real skin over the views of a world.
class PromotehelpFrameTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        const auto ui = dir.path() / "install" / Config::ASSET_UI_URL;
        std::filesystem::create_directories(ui);
        for (const char* skin : {"login.skn", "help.skn"})
            std::filesystem::copy_file(std::filesystem::path(TOVAN_SOURCE_DIR "/assets/ui") / skin, ui / skin,
                                       std::filesystem::copy_options::overwrite_existing);
        UiClasses::registerAll(rt::ClassRegistry::instance());
        stage = worldStage();
        HelpData::init();
        // With no functions, tasks, dungeons or buildings and the merchant away, the gated ways
        // start closed, and a test opens just the gates it needs.
        FunOpenData::data.clear();
        TaskTable::reset();
        InstanceData::data.clear();
        MyRegData::regVO->buildingLvList.clear();
        System::isShowBussinessMan = false;
        // Records each window's class as it opens, so a window that closes itself again at once
        // still counts. The raw pointers are only compared by address with
        // FrameClass::of<T>().get().
        EventManager::addEventListener(ActiveLayer::OPEN, rt::listener([this](const rt::Value& cls) {
                                           opened.push_back(cls.native<FrameClass>().get());
                                       }));
    }
    void TearDown() override {
        PopupLayer::hideAll();
        FunOpenData::data.clear();
        TaskTable::reset();
        InstanceData::data.clear();
        MyRegData::regVO->buildingLvList.clear();
        System::isShowBussinessMan = false;
        ViewFixture::TearDown();
    }
    // The guide is returned by show() before its skin is there; running the loop until the loader
    // is idle is what makes skin() and the lists usable for the caller.
    std::shared_ptr<PromotehelpFrame> open() {
        auto guide =
            std::dynamic_pointer_cast<PromotehelpFrame>(PopupLayer::show(FrameClass::of<PromotehelpFrame>()));
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        frames(1);
        return guide;
    }
    static bool showing() { return PopupLayer::isShowing(FrameClass::of<PromotehelpFrame>()); }
    // The newest toast is at the back of the list. With no toast yet the result is an empty
    // string, so a comparison fails instead of reading past the list.
    static std::string lastToast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    // The way ids the way list shows, tile by tile.
    static std::vector<int> waysShown(const PromoteChooseList& list) {
        std::vector<int> ids;
        // A tile without a parent is not on screen and one without an object holds no way; both
        // are passed over, so the result has only the ways a player could see.
        for (const auto& tile : list.tileList)
            if (tile->skin->parent() && tile->data().isObject()) ids.push_back(tile->data()["id"].toInt());
        return ids;
    }
    void tapPart(const rt::DisplayObject& part) {
        const auto box = part.getBounds(stage.get());
        tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    }
    // A press, ten moves of a tenth of dy each and a release, then the glide.
    void drag(double x, double y, double dy) {
        stage->injectPointer(rt::PointerPhase::Down, x, y);
        frames(1);
        for (int step = 1; step <= 10; ++step) {
            // The offset is taken from the starting point, not from the last move: for a dy of
            // -200 the moves go to -20, -40 and so on down to -200.
            stage->injectPointer(rt::PointerPhase::Move, x, y + dy * step / 10);
            frames(1);
        }
        stage->injectPointer(rt::PointerPhase::Up, x, y + dy);
        // Gives the glide after the release time to run out, so that positions are checked at
        // rest.
        frames(120);
    }
    // Frame 2 of the background is the highlighted look, frame 1 the plain one.
    static int bgFrame(const PromoteNameList& names, int tile) {
        auto clip = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(names.getTile(tile)->skin);
        return clip->getChild<rt::MovieClip>("bgMc")->currentFrame();
    }
    // Files the task under the function code or the building it opens. 0 leaves it out of that
    // index, so one task can stand for either kind of gate.
    static void addTask(int id, const std::string& name, int fun, int building) {
        auto vo = std::make_shared<TaskTableVO>();
        vo->id = id;
        vo->name = name;
        if (fun) TaskTable::dataByFunCode[fun] = vo;
        if (building) TaskTable::dataByOpenBuilding[building] = vo;
    }
    std::shared_ptr<rt::Stage> stage;
    std::vector<const FrameClass*> opened;
};

TEST_F(PromotehelpFrameTest, EveryOpeningStartsOnTheFirstGoalAndATapShowsAnotherGoalsWays) {
    auto guide = open();
    ASSERT_TRUE(guide && guide->skin() && showing());
    auto& names = *guide->nameList();
    auto& ways = *guide->chooseList();
    EXPECT_EQ(waysShown(ways), (std::vector<int>{1, 2}));
    auto first = std::dynamic_pointer_cast<PromoteNameFrameTile>(names.getTile(0));
    EXPECT_EQ(names.prevTile(), first);
    auto bg =
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(first->skin)->getChild<rt::MovieClip>("bgMc");
    EXPECT_EQ(bg->currentFrame(), 2);

    // Tiles count from 0 and goals from 1, so tile 3 holds goal 4. That is why curClick() gives
    // tileId 3 but iconId 4.
    tapPart(*names.getTile(3)->skin);
    EXPECT_EQ(waysShown(ways), (std::vector<int>{8, 9, 10, 11, 12}));
    EXPECT_EQ(names.curClick().tileId, 3);
    EXPECT_EQ(names.curClick().iconId, 4);
    // Only one goal is highlighted at a time, so the first tile falls back to the plain frame.
    EXPECT_EQ(bg->currentFrame(), 1);

    PopupLayer::hide(FrameClass::of<PromotehelpFrame>());
    EXPECT_FALSE(guide->skin()->parent());
    // names, ways and bg were taken before the guide was hidden and are used again here. This
    // relies on the popup layer handing back the same guide with the same lists, reset to the
    // first goal.
    guide = open();
    EXPECT_EQ(waysShown(ways), (std::vector<int>{1, 2}));
    EXPECT_EQ(names.curClick().iconId, 1);
    EXPECT_EQ(bg->currentFrame(), 2);
}

TEST_F(PromotehelpFrameTest, DragsScrollBothListsAndAfterwardsOnlyTheTappedGoalIsHighlighted) {
    auto guide = open();
    auto& names = *guide->nameList();
    auto& ways = *guide->chooseList();
    // "Get stronger" has more ways than the list shows.
    tapPart(*names.getTile(3)->skin);
    const auto wayBox = ways.getTile(2)->skin->getBounds(stage.get());
    drag(wayBox.x + 150, wayBox.y + 40, -200);
    // A pointer above 0 shows that the way list has scrolled. The goal column must not have moved
    // with it: tile 3 still holds goal 4 and its highlight.
    EXPECT_GT(ways.pointer, 0);
    EXPECT_EQ(names.getData(3)["type"].toInt(), 4);
    EXPECT_EQ(bgFrame(names, 3), 2);

    // The goal column scrolled far enough moves goal 4 off tile 3.
    const auto box = names.getTile(5)->skin->getBounds(stage.get());
    drag(box.x + box.width / 2, box.y + box.height / 2, -300);
    // Scrolling gives the tiles new data and does not create new tiles. Tile 3 now holds another
    // goal and has to drop its highlight, or a goal nobody tapped would look chosen.
    EXPECT_NE(names.getData(3)["type"].toInt(), 4);
    for (int i = 0; i < names.tileListLength; ++i) EXPECT_EQ(bgFrame(names, i), 1) << i;
}

TEST_F(PromotehelpFrameTest, GoButtonsGreyExactlyWhileTheirGateIsClosed) {
    // Opens the gate of way 1 only. The first goal offers ways 1 and 2, so one button has to be
    // lit and the other grey.
    FunOpenData::data[10800] = true;
    auto guide = open();
    auto& ways = *guide->chooseList();
    auto tile = [&](int i) { return std::dynamic_pointer_cast<PromoteChooseTile>(ways.getTile(i)); };
    EXPECT_FALSE(tile(0)->gotoBtn()->disable());  // dungeons: open
    EXPECT_TRUE(tile(1)->gotoBtn()->disable());   // chivalry tasks: closed
    // Skill upgrading never looks closed; recharge and chat have no gate.
    for (int id : {14, 15, 17, 19}) EXPECT_FALSE(PromoteChooseList::looksClosed(id)) << id;
    // Looking closed and being closed are separate questions. Way 14 is closed here yet its button
    // is not grey; going there ends in the toast that the closed-way test expects.
    EXPECT_FALSE(PromoteChooseList::isGateOpen(14));
    EXPECT_TRUE(PromoteChooseList::looksClosed(4));
    // Two gates that do not depend on function codes: way 4 follows the merchant flag, and way 27
    // follows the level entry of building 4. Both are read at the call, so a change shows without
    // reopening the guide.
    System::isShowBussinessMan = true;
    EXPECT_FALSE(PromoteChooseList::looksClosed(4));
    EXPECT_TRUE(PromoteChooseList::looksClosed(27));
    MyRegData::regVO->buildingLvList[4] = 1;
    EXPECT_FALSE(PromoteChooseList::looksClosed(27));
}

TEST_F(PromotehelpFrameTest, ATapOnAnOpenWayHidesTheGuideAndOpensItsScreen) {
    // The dungeon window stays open only with its skin in.
    std::ifstream skin(TOVAN_SOURCE_DIR "/assets/ui/instance.skn");
    // The iterator pair reads the whole file, with the empty braces standing for the end of the
    // stream. The text is written to the url from which InstanceFrame loads its skin.
    writeSkin(InstanceFrame::skinUrl(), std::string(std::istreambuf_iterator<char>(skin), {}));
    for (int fun : {10800, 10603, 10400, 20201, 10200, 21002}) FunOpenData::data[fun] = true;
    // operator[] creates a missing entry, so these two statements are enough to put dungeons 101
    // and 104 in the map. The higher one is where way 26 has to lead at the end.
    InstanceData::data[101];
    InstanceData::data[104];
    struct Case {
        int way;
        const FrameClass* frame;  // or null: a popup, below
    };
    const Case cases[] = {
        {1, FrameClass::of<InstanceFrame>().get()},
        {12, FrameClass::of<BagFrame>().get()},
        {13, FrameClass::of<AcuFrame>().get()},
        {15, FrameClass::of<VipFrame>().get()},
        {18, nullptr},  // the shake popup, below
        {8, nullptr},   // the own building popup, below
        {2, nullptr},   // the elder's dialog, below
    };
    for (const Case& c : cases) {
        // Going an open way hides the guide, so each round opens it anew. The list is cleared
        // after that, so opened.back() can only come from the way under test.
        auto guide = open();
        opened.clear();
        guide->chooseList()->goTo(c.way);
        EXPECT_FALSE(showing()) << c.way;
        // Ways with a null frame lead to popups. Those do not count as the active window, so they
        // are checked through PopupLayer below.
        if (c.frame) {
            ASSERT_FALSE(opened.empty()) << c.way;
            EXPECT_EQ(opened.back(), c.frame) << c.way;
        }
        if (c.way == 2) {
            EXPECT_TRUE(PopupLayer::isShowing(FrameClass::of<ElderDialogFrame>()));
        }
        if (c.way == 18) {
            EXPECT_TRUE(PopupLayer::isShowing(FrameClass::of<ShakeMainFrame>()));
            PopupLayer::hide(FrameClass::of<ShakeMainFrame>());
        }
        if (c.way == 8) {
            EXPECT_TRUE(PopupLayer::isShowing(FrameClass::of<BuildingPopup>()));
            PopupLayer::hide(FrameClass::of<BuildingPopup>());
        }
        // Closes the active window and lets two frames pass, so the next round starts without it.
        closeFrame();
        frames(2);
    }
    // The dungeon screen goes to the furthest dungeon passed.
    auto guide = open();
    guide->chooseList()->goTo(26);
    auto instance = std::dynamic_pointer_cast<InstanceFrame>(ActiveLayer::childFrame);
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->gotoInstanceId(), 104);
}

TEST_F(PromotehelpFrameTest, ATapOnAClosedWayLeavesTheGuideUpAndNamesTheTaskThatOpensIt) {
    // The tasks cover both indexes: function 21002 gates way 2, building 4 gates way 27 and
    // function 10504 gates way 14. Way 21 gets no task on purpose, and its toast then consists of
    // the closing words alone.
    addTask(100201, "仗义相助", 21002, 0);
    addTask(100301, "药房开张", 0, 4);
    addTask(100401, "<b>武学</b>初成", 10504, 0);
    struct Case {
        int way;
        std::string toast;
    };
    const Case cases[] = {
        {2, "完成 仗义相助 任务后开启"},
        {27, "完成 药房开张 任务后开启"},
        // The server's name shows as written, not as markup.
        {14, "完成 <b>武学</b>初成 任务后开启"},
        // No task opens the recruiting: the toast still says it is closed.
        {21, "任务后开启"},
    };
    // Opened once for all cases: a closed way must leave the guide up, so each further case also
    // depends on the one before not having hidden it.
    auto guide = open();
    for (const Case& c : cases) {
        opened.clear();
        guide->chooseList()->goTo(c.way);
        EXPECT_TRUE(showing()) << c.way;
        EXPECT_TRUE(opened.empty()) << c.way;
        EXPECT_EQ(lastToast(), c.toast) << c.way;
    }
}

TEST_F(PromotehelpFrameTest, TheMerchantWayTellsHisHoursUntilHeIsInTown) {
    auto guide = open();
    // Goal 2, then the go button of its second way, the merchant.
    tapPart(*guide->nameList()->getTile(1)->skin);
    auto merchant = std::dynamic_pointer_cast<PromoteChooseTile>(guide->chooseList()->getTile(1));
    // Stops the test if the tile holds another way, since the taps below would then check the
    // wrong gate.
    ASSERT_EQ(merchant->data()["id"].toInt(), 4);
    tapPart(*merchant->gotoBtn());
    EXPECT_TRUE(showing());
    const auto times = System::getBusinessTime();
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(1177) + times[0] + "~" + times[1]);

    // The guide is still up from the first tap. Raising the flag now shows that the gate is read
    // at the tap and not when the list was filled.
    System::isShowBussinessMan = true;
    tapPart(*merchant->gotoBtn());
    EXPECT_FALSE(showing());
    EXPECT_TRUE(PopupLayer::isShowing(FrameClass::of<BusinessDialogFrame>()));
}

TEST_F(PromotehelpFrameTest, TheCloseButtonHidesTheGuideAndAShowWhileLoadingWaitsForTheSkin) {
    auto guide =
        std::dynamic_pointer_cast<PromotehelpFrame>(PopupLayer::show(FrameClass::of<PromotehelpFrame>()));
    // Shown a second time before the loop has run, so the skin cannot have arrived. The guide must
    // bear this and still come up once loading ends.
    PopupLayer::show(FrameClass::of<PromotehelpFrame>());
    EXPECT_FALSE(guide->skin());
    rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
    frames(1);
    ASSERT_TRUE(guide->skin() && guide->skin()->parent());
    tapPart(*guide->skin()->getChildByName("closeBtn"));
    EXPECT_FALSE(showing());
    EXPECT_FALSE(guide->skin()->parent());
    // A second hide changes nothing.
    PopupLayer::hide(FrameClass::of<PromotehelpFrame>());
    EXPECT_FALSE(guide->skin()->parent());
}

// Hidden before its skin came, the guide does not pop up when it comes.
TEST_F(PromotehelpFrameTest, AHideWhileLoadingKeepsTheGuideOffTheScreen) {
    auto guide =
        std::dynamic_pointer_cast<PromotehelpFrame>(PopupLayer::show(FrameClass::of<PromotehelpFrame>()));
    PopupLayer::hide(FrameClass::of<PromotehelpFrame>());
    rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
    frames(1);
    // Hiding does not stop the load: the skin arrives but is not put on screen. The later show()
    // therefore finds it ready and displays it without another turn of the loop.
    ASSERT_TRUE(guide->skin());
    EXPECT_FALSE(guide->skin()->parent());
    EXPECT_FALSE(showing());
    PopupLayer::show(FrameClass::of<PromotehelpFrame>());
    EXPECT_TRUE(guide->skin()->parent());
}

}  // namespace

// The guide's skin missing: the popup stays empty, with no backdrop.
class PromotehelpFrameWithoutSkinTest : public viewtest::ViewFixture {};

// This fixture installs no help.skn, so loading ends without a skin and the guide object exists
// with nothing to draw.
TEST_F(PromotehelpFrameWithoutSkinTest, AMissingSkinLeavesThePopupEmpty) {
    auto stage = worldStage();
    auto guide =
        std::dynamic_pointer_cast<PromotehelpFrame>(PopupLayer::show(FrameClass::of<PromotehelpFrame>()));
    rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
    frames(1);
    ASSERT_TRUE(guide);
    EXPECT_FALSE(guide->skin());
    // Both calls have to cope with a null skin. The layer must stay without children, because a
    // backdrop alone would cover the game with no button to close it.
    guide->hide();
    guide->show();
    EXPECT_EQ(PopupLayer::instance->numChildren(), 0);
    // The fixture has no TearDown of its own, so the test itself lets go of the static stage.
    StageManager::stage.reset();
}

/*
 * Runs the Dialogue, Cartoon3D and Fight players on pools that the tests fill by hand, so no
 * script file has to load. scriptPool gives a row its pool, start begins the run, and taps,
 * dispatched events or advanced loop time carry it on step by step. The done key and the return
 * callback both write into one list, so a single comparison checks that each came once and in
 * which order. Players show themselves in TaskEventMain::SPR or in the layers of ViewManager,
 * which are shared statics, so SetUp prepares the views and a new SPR before a player starts.
 */
#include "game/view/ui/taskEvent/BaseTaskEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TaskEventFixture.h"
#include "engine/gpu/group/Sprite3DGroup.h"
#include "engine/system/StageManager.h"
#include "game/Config.h"
#include "game/data/fight/FightData.h"
#include "game/view/GameLayer.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/taskEvent/Cartoon3D.h"
#include "game/view/ui/taskEvent/Cartoon3DPool.h"
#include "game/view/ui/taskEvent/CartoonPool.h"
#include "game/view/ui/taskEvent/Dialogue.h"
#include "game/view/ui/taskEvent/DialoguePool.h"
#include "game/view/ui/taskEvent/Fight.h"
#include "game/view/ui/taskEvent/FightPool.h"
#include "game/view/ui/taskEvent/ScriptPath.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

// The players' shared run (start, waiting for a pool, the end report) shown
// on the caption player, and the cartoon and scripted-fight players.
namespace {

using Row = BaseTaskEvent::Row;
using taskeventtest::makeRow;
using taskeventtest::scriptPool;

constexpr std::string_view TWO_CAPTIONS = "<Dialogue><Step>first</Step><Step>second</Step></Dialogue>";
// Its text differs from both texts of TWO_CAPTIONS, so a test that plays the two scripts in turn
// can tell which one is on screen.
constexpr std::string_view ONE_CAPTION = "<Dialogue><Step>only</Step></Dialogue>";

// Holds no player itself: each test makes its own and shares only the views and the record of what
// the run reported.
class BaseTaskEventTest : public taskeventtest::TaskEventFixture {
protected:
    void SetUp() override {
        TaskEventFixture::SetUp();
        initViews();
        TaskEventMain::SPR = std::make_shared<rt::Sprite>();
    }
    // Records the done keys and the returns in the order they come.
    BaseTaskEvent::CallBack recorder(const Row& row) {
        // For doId 4 and doAcc 7 the key reads "TaskEventData_task_event4,7"; the listener records
        // the value that arrives with it, and the tests expect that to be the key's own text.
        const std::string key = TaskEventData::keyOf(row->doId, row->doAcc);
        EventManager::addEventListener(
            key, rt::listener([this](const rt::Value& v) { order.push_back(v.toString()); }));
        // A null follow-up row is recorded as plain "back", so a run that wrongly handed a row on
        // would fail the comparison.
        return [this](const Row& followUp) { order.push_back(followUp ? "back with row" : "back"); };
    }
    std::vector<std::string> order;
};

TEST_F(BaseTaskEventTest, ACaptionShowsEachStepAndEndsWithTheDoneKeyBeforeTheReturn) {
    auto captionPlayer = std::make_shared<Dialogue>();
    Dialogue& caption = *captionPlayer;
    const Row row = makeRow(4, 7);
    auto pool = scriptPool<DialoguePool>(row, TWO_CAPTIONS);
    caption.start(row, recorder(row));
    // The mark matters to the release of pools: one in use is dropped from the table without being
    // disposed.
    EXPECT_TRUE(pool->isUsing);
    EXPECT_EQ(caption.container()->parent(), TaskEventMain::SPR.get());
    EXPECT_EQ(caption.field()->text(), "first");
    tap();
    EXPECT_EQ(caption.field()->text(), "second");
    // Showing the last caption is not the end. The run ends at the tap after it, so two steps take
    // two taps.
    EXPECT_TRUE(order.empty());
    // A load under way somewhere holds the caption.
    SmallLoading::show();
    // This tap would have ended the run; it is dropped, not kept for later, which is why another
    // one follows after hide.
    tap();
    EXPECT_TRUE(order.empty());
    SmallLoading::hide();
    tap();
    EXPECT_EQ(order, (std::vector<std::string>{"TaskEventData_task_event4,7", "back"}));
    EXPECT_FALSE(caption.container()->parent());
    EXPECT_FALSE(pool->isUsing);
    EXPECT_FALSE(caption.isPlaying());
    tap();  // no longer heard
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(BaseTaskEventTest, ARunWaitsBehindAnInvisibleBackdropUntilItsPoolHasLoaded) {
    auto captionPlayer = std::make_shared<Dialogue>();
    Dialogue& caption = *captionPlayer;
    const Row row = makeRow(4, 1);
    auto pool = scriptPool<DialoguePool>(row, ONE_CAPTION);
    // Set by hand to put the pool in the state of a load under way, which is what makes start
    // wait.
    pool->isLoading = true;
    caption.start(row, recorder(row));
    EXPECT_FALSE(caption.container()->parent());
    EXPECT_TRUE(SmallLoading::isShow());
    // The backdrop is there to hold the screen, not to be seen: fully transparent and without a
    // spinner.
    EXPECT_EQ(SmallLoading::alpha(), 0);
    EXPECT_FALSE(SmallLoading::hasSpinner());
    // start has left its continuation in the pool; whoever finishes the load calls it.
    ASSERT_TRUE(pool->loadEndCall);
    // The flag is cleared before the call, so the continuation finds a pool that has finished
    // loading.
    pool->isLoading = false;
    pool->loadEndCall();
    EXPECT_TRUE(caption.container()->parent());
    EXPECT_FALSE(SmallLoading::isShow());
    tap();
    // The done key and the return, one entry each, as in a run that never had to wait.
    EXPECT_EQ(order.size(), 2u);
}

// The return to login can end a run whose pool still loads: the counted
// busy indicator goes with it, and the pool's late end shows nothing.
TEST_F(BaseTaskEventTest, ARunEndedWhileItsPoolLoadsTakesItsBackdropAndShowsNothingLater) {
    auto captionPlayer = std::make_shared<Dialogue>();
    Dialogue& caption = *captionPlayer;
    const Row row = makeRow(4, 1);
    auto pool = scriptPool<DialoguePool>(row, ONE_CAPTION);
    pool->isLoading = true;
    caption.start(row, recorder(row));
    // Ending a waiting run still reports: the done key and the return come although no caption was
    // shown.
    caption.hide();
    EXPECT_FALSE(SmallLoading::isShow());
    // With the continuation gone from the pool, the loadOver below has no way back into the ended
    // run.
    EXPECT_FALSE(pool->loadEndCall);
    EXPECT_EQ(order, (std::vector<std::string>{"TaskEventData_task_event4,1", "back"}));
    pool->loadOver();
    EXPECT_FALSE(caption.container()->parent());
}

TEST_F(BaseTaskEventTest, ACaptionStartedByTheEndOfAnotherStaysOnScreenAndHearsTaps) {
    auto captionPlayer = std::make_shared<Dialogue>();
    Dialogue& caption = *captionPlayer;
    const Row first = makeRow(4, 1), second = makeRow(4, 2);
    scriptPool<DialoguePool>(first, ONE_CAPTION);
    scriptPool<DialoguePool>(second, TWO_CAPTIONS);
    // The second start runs inside the end of the first. The player must have taken down its
    // container and tap listener before it calls back, or that clean-up would hit the new run
    // instead.
    caption.start(first, [&](const Row&) { caption.start(second, recorder(second)); });
    tap();
    EXPECT_TRUE(caption.isPlaying());
    EXPECT_TRUE(caption.container()->parent());
    // This is the opening caption of the second script. The tap that ended the first run must not
    // also count as a tap on the new one.
    EXPECT_EQ(caption.field()->text(), "first");
    tap();
    EXPECT_EQ(caption.field()->text(), "second");
}

TEST_F(BaseTaskEventTest, IdlePlayersAndRowsWithoutAScript) {
    auto captionPlayer = std::make_shared<Dialogue>();
    Dialogue& caption = *captionPlayer;
    int keys = 0;
    EventManager::addEventListener("TaskEventData_task_event4,3",
                                   rt::listener([&](const rt::Value&) { ++keys; }));
    // Without a run there is no row to report, so hide on an idle player raises nothing.
    caption.hide();
    EXPECT_EQ(keys, 0);
    // A row whose script never loaded ends at once rather than holding the
    // runner busy.
    int backs = 0;
    // No pool was made for this row. start itself reports the end, once by key and once by
    // callback, before it returns.
    caption.start(makeRow(4, 3), [&](const Row&) { ++backs; });
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(caption.isPlaying());
}

TEST_F(BaseTaskEventTest, TheCartoonFadesToBlackForASecondAfterItsLastFrame) {
    auto cartoonPlayer = std::make_shared<Cartoon3D>();
    Cartoon3D& cartoon = *cartoonPlayer;
    const Row row = makeRow(32, 1);
    // The script has no steps and needs none: this player takes its animation from the pool's
    // sp3dGroup, set on the next line.
    auto pool = scriptPool<Cartoon3DPool>(row, "<x/>");
    pool->sp3dGroup = std::make_shared<Sprite3DGroup>();
    cartoon.start(row, recorder(row));
    ASSERT_EQ(cartoon.animation(), pool->sp3dGroup);
    EXPECT_EQ(ViewManager::list().front(), LayerEntry(ViewManager::ONLY_TOP_3D));
    EXPECT_EQ(pool->sp3dGroup->parent(), GameLayer::getInstance()->topLayer.get());
    EXPECT_TRUE(pool->sp3dGroup->isPlaying());
    // Sent by hand in place of playing the group to its end; the fade starts from this event.
    pool->sp3dGroup->dispatchEvent(Sprite3D::PLAY_END, true);
    EXPECT_FALSE(pool->sp3dGroup->isPlaying());
    // 900 ms lies inside the one-second fade and the further 200 ms pass its end at 1000, so the
    // two checks enclose the moment of the report.
    rt::RunLoop::instance().advance(900);
    EXPECT_TRUE(order.empty());
    rt::RunLoop::instance().advance(200);
    EXPECT_EQ(order, (std::vector<std::string>{"TaskEventData_task_event32,1", "back"}));
    EXPECT_EQ(pool->sp3dGroup->red, 0);
    EXPECT_EQ(pool->sp3dGroup->blue, 0);
    EXPECT_EQ(pool->sp3dGroup->alpha, 0);
    // The faded group leaves the top layer and its view entry goes too, so the world is not left
    // hidden behind a black animation.
    EXPECT_FALSE(pool->sp3dGroup->parent());
    EXPECT_TRUE(ViewManager::list().empty());
}

// The clips of a 2D cartoon are drawn about their origin; each stands in the
// middle of the stage and goes at a tap.
TEST_F(BaseTaskEventTest, A2DCartoonsClipsStandInTheMiddleOfTheStage) {
    auto cartoonPlayer = std::make_shared<Cartoon3D>();
    Cartoon3D& cartoon = *cartoonPlayer;
    const Row row = makeRow(3, 1);
    auto pool = scriptPool<CartoonPool>(row, "<x><Step url=\"m/a.skn\"/><Step url=\"m/b.skn\"/></x>");
    std::vector<std::string> urls;
    for (const char* step : {"m/a.skn", "m/b.skn"}) {
        // The pool must hold each clip under the resolved address, since the player looks it up
        // that way; the raw step is used only where resolve gives nothing.
        urls.push_back(ScriptPath::resolve(Config::ASSET_URL, step).value_or(step));
        pool->mcPool[urls.back()] = std::make_shared<rt::MovieClip>();
    }
    cartoon.start(row, recorder(row));
    for (const std::string& url : urls) {
        const auto& clip = pool->mcPool[url];
        EXPECT_EQ(clip->parent(), TaskEventMain::SPR.get()) << url;
        EXPECT_DOUBLE_EQ(clip->x(), StageManager::width / 2) << url;
        EXPECT_DOUBLE_EQ(clip->y(), StageManager::height / 2) << url;
        // Each tap takes the current clip away and brings in the next, so the following pass finds
        // its clip already placed. The second tap ends the run.
        EventManager::dispatchEvent(TouchStageEvent::STAGE_TOUCH_END, true);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"TaskEventData_task_event3,1", "back"}));
}

// Three fights in a row keep the fight layer open between them, a lost one
// included, and close it once before the end report; a step whose fight was
// never prepared is passed over.
TEST_F(BaseTaskEventTest, AScriptedFightPlaysEveryStepAndClosesTheFightLayerOnce) {
    auto fightPlayer = std::make_shared<Fight>();
    Fight& fight = *fightPlayer;
    const Row row = makeRow(25, 1);
    auto pool = scriptPool<FightPool>(
        row, R"(<Fight><Step url="fight/a.amf"/><Step url="fight/missing.amf"/><Step url="fight/b.amf"/>)"
             R"(<Step url="fight/a.amf"/></Fight>)");
    // The script says "fight/a.amf" while the pool's key is "taskEvent/fight/a.amf": a step's
    // address is read relative to the script folder.
    pool->fightObj["taskEvent/fight/a.amf"] = std::make_shared<FightInfo>();
    pool->fightObj["taskEvent/fight/b.amf"] = std::make_shared<FightInfo>();
    std::vector<FightInfo*> started;
    int closes = 0;
    EventManager::addEventListener(FightData::FIGHT_START, rt::listener([&](const rt::Value&) {
                                       // The raw pointer is kept for identity only; the pool owns
                                       // the fights for the length of the test.
                                       started.push_back(FightData::fightInfo.get());
                                   }));
    EventManager::addEventListener(ViewManager::HIDE_LAYER, rt::listener([&](const rt::Value& entry) {
                                       // Other layers may be hidden through the same event, so
                                       // only the fight layer is counted.
                                       if (entry.toInt() == ViewManager::FIGHT_LAYER) ++closes;
                                   }));
    fight.start(row, recorder(row));
    // Two of the three fights end here with different results. After each, the run is unfinished
    // and the fight layer is still in front.
    for (int result : {2, 1}) {
        EventManager::dispatchEvent(FightData::FIGHT_OVER, result);
        EXPECT_TRUE(order.empty());
        EXPECT_EQ(ViewManager::list().front(), LayerEntry(ViewManager::FIGHT_LAYER));
    }
    EventManager::dispatchEvent(FightData::FIGHT_OVER, 3);
    // Four steps give three starts: a, b and a again. The same FightInfo serves twice, so playing
    // a fight does not use up its entry in the pool.
    EXPECT_EQ(started, (std::vector<FightInfo*>{pool->fightObj["taskEvent/fight/a.amf"].get(),
                                                pool->fightObj["taskEvent/fight/b.amf"].get(),
                                                pool->fightObj["taskEvent/fight/a.amf"].get()}));
    EXPECT_EQ(order, (std::vector<std::string>{"TaskEventData_task_event25,1", "back"}));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(ViewManager::list().empty());
}

}  // namespace

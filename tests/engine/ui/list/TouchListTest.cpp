/*
 * Tests a list that shows many items with a few tile clips, reusing them as a ring while it is
 * dragged. A drag is a row of move() calls closed by moveEnd(), after which the list snaps to a
 * tile, glides on or stays, over the following frames. The tests watch pointer (the item in the
 * ring's first tile), tilePoint() (where that tile lies) and currentTileId (the item at rest).
 * Most call the list directly; the last two send real pointer input through Touch and DragList.
 */
#include "engine/ui/list/TouchList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/BaseUiTile.h"
#include "engine/ui/list/DragList.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Point.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/EngineWorld.h"

// Lists over skins made in code (tile clips in a row or column, page
// indicators of two frames), driven through move and moveEnd as a screen's
// recogniser drives them, on the virtual loop whose frames send the hub's
// "enterFrame" (tweens and glides step there).
namespace {

// Keeps the item it was given and nothing else, so a test can ask a tile what it shows. A cleared
// tile holds null, which marks a spare one.
class ItemTile : public BaseUiTile {
public:
    void update(const rt::Value& item) override { item_ = item; }
    void clear() override { item_ = rt::Value::null(); }
};

// Builds n whole numbers counting up from first. With first = 100, item 2 reads 102, so a
// refreshed tile can be told from one that kept its old value.
rt::Value items(int n, int first = 0) {
    rt::Value list = rt::Value::array();
    for (int i = 0; i < n; ++i) list.push(first + i);
    return list;
}

std::shared_ptr<rt::Sprite> rect(const std::string& name, double x, double y, double w, double h) {
    auto s = std::make_shared<rt::Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x224466);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

// `tiles` tile clips of `size` px spaced `interval` px along x (or y), and
// `pages` indicators 20 px apart from x = 400.
std::shared_ptr<rt::Sprite> skin(int tiles, int interval, int size, bool horizontal = true, int pages = 0) {
    auto s = std::make_shared<rt::Sprite>();
    for (int i = 0; i < tiles; ++i) {
        // Spacing and size are separate, so a test can ask for a spacing of zero or below, with
        // tiles on one spot or running backwards.
        const double along = double(i) * interval;
        s->addChild(horizontal ? rect("tile_" + std::to_string(i), along, 0, size, 50)
                               : rect("tile_" + std::to_string(i), 0, along, 50, size));
    }
    // One timeline with two empty frames serves all the indicators; frame 2 is the one the list
    // shows for the current page.
    auto twoFrames = std::make_shared<rt::Timeline>();
    twoFrames->addFrame({});
    twoFrames->addFrame({});
    for (int i = 0; i < pages; ++i) {
        auto page = std::make_shared<rt::MovieClip>(twoFrames);
        page->setName("page_" + std::to_string(i));
        page->setX(400 + 20 * i);
        s->addChild(page);
    }
    return s;
}

class TouchListTest : public EngineWorldTest {
protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        rt::RunLoop::instance().addFrameHandler(
            rt::listener([] { EventManager::dispatchEvent(rt::Event::ENTER_FRAME); }));
    }

    std::shared_ptr<TouchList> make(const std::shared_ptr<rt::Sprite>& from, int n, bool paged = true,
                                    int obligate = 1) {
        auto list = std::make_shared<TouchList>();
        // The page prefix is passed when the skin has a page_0, and otherwise the list is set up
        // without indicators.
        list->setup(from, TouchList::tileClass<ItemTile>(), "tile_",
                    from->getChildByName("page_0") ? std::optional<std::string>("page_") : std::nullopt,
                    obligate);
        list->isAuto = paged;
        // Every list made in a test writes into the same turns, so a test that makes several has
        // to clear it in between.
        list->addEventListener(TouchList::PAGE_TURN, rt::listener([this](const rt::Value& v) {
                                   turns.push_back(v.toBool() ? "forward" : "back");
                               }));
        list->update(items(n));
        return list;
    }
    // The items the ring shows from its first tile on, and where the tiles lie.
    static std::vector<int> shown(const TouchList& list) {
        std::vector<int> out;
        for (int k = 0; k < list.tileListLength; ++k) {
            // The ring's first tile can be any clip, so the index wraps: with startTileId 2 and 5
            // tiles, k = 4 gives clip 6 % 5 = 1.
            out.push_back(
                list.tileList[size_t((list.startTileId + k) % list.tileListLength)]->data().toInt());
        }
        return out;
    }
    static std::vector<int> places(const TouchList& list) {
        std::vector<int> out;
        for (int k = 0; k < list.tileListLength; ++k) {
            const auto& tile = *list.tileList[size_t((list.startTileId + k) % list.tileListLength)];
            // Reads the coordinate along the list's own direction, so the same check serves rows
            // and columns.
            out.push_back(int(list.dir == TouchList::DIR_X ? tile.skin->x() : tile.skin->y()));
        }
        return out;
    }
    // The steps are distances from where the drag began, not moves added together: {10, 40} ends
    // at 40 px, with a last step of 30. Positive values move on through the data, which shifts the
    // tiles left or up.
    static void drag(TouchList& list, std::vector<int> steps) {
        for (int d : steps) list.move(d);
        list.moveEnd();
    }
    void frame(int n = 1) { rt::RunLoop::instance().runFrames(n); }

    std::vector<std::string> turns;
};

using Ints = std::vector<int>;

TEST_F(TouchListTest, DraggingRecyclesTheTilesAsARingOverTheData) {
    auto list = make(skin(5, 100, 100), 20, false);
    EXPECT_EQ(list->dir, "x");
    EXPECT_EQ(list->tileListLength, 5);
    // 250 px are two whole tiles and a half. Two clips go round to the far end, the pointer
    // becomes 2, and item 2 lies at 200 - 250 = -50.
    list->move(250);
    EXPECT_EQ(list->pointer, 2);
    EXPECT_EQ(shown(*list), (Ints{2, 3, 4, 5, 6}));
    EXPECT_EQ(places(*list), (Ints{-50, 50, 150, 250, 350}));
    list->move(260);
    EXPECT_EQ(places(*list), (Ints{-60, 40, 140, 240, 340})) << "the drag goes on from the recycled ring";
    // The last window begins at 20 - 5 = 15. The pointer stops there, but the tiles still follow
    // the finger: item 15 lies at 1500 - 1700 = -200.
    list->move(1700);
    EXPECT_EQ(list->pointer, 15) << "the window stops at the end of the data";
    EXPECT_EQ(shown(*list), (Ints{15, 16, 17, 18, 19}));
    EXPECT_EQ(places(*list), (Ints{-200, -100, 0, 100, 200}));
    list->move(0);
    EXPECT_EQ(list->pointer, 0);
    EXPECT_EQ(shown(*list), (Ints{0, 1, 2, 3, 4}));
    EXPECT_EQ(places(*list), (Ints{0, 100, 200, 300, 400}));
}

// With tiles of 120 px a third is 40, and the distance must exceed it: 40 stays, 41 turns. A last
// step above 10 px turns too, however short the drag. Going back on the first page reports "back"
// although the list stays on item 0.
TEST_F(TouchListTest, APagedListTurnsOnAFlickOrPastAThirdOfATile) {
    struct Case {
        const char* what;
        Ints steps;
        int current;
        int rest;
        std::vector<std::string> turns;
    } cases[] = {
        {"slow, 40 px", {5, 10, 15, 20, 25, 30, 35, 40}, 0, 0, {}},
        {"slow, 41 px", {5, 10, 15, 20, 25, 30, 35, 40, 41}, 1, -120, {"forward"}},
        {"a last step of 11 px", {1, 12}, 1, -120, {"forward"}},
        {"a last step of 10 px", {1, 11}, 0, 0, {}},
        {"back on the first page", {-5, -10}, 0, 0, {"back"}},
    };
    for (const Case& c : cases) {
        turns.clear();
        auto list = make(skin(5, 120, 120), 20);
        drag(*list, c.steps);
        EXPECT_EQ(list->currentTileId, c.current) << c.what;
        EXPECT_TRUE(turns.empty()) << c.what << ": the turn is told when the snap ends";
        // Ten frames are enough for the snap to finish, and the turn is reported at its end.
        frame(10);
        EXPECT_EQ(list->tilePoint(), c.rest) << c.what;
        EXPECT_EQ(turns, c.turns) << c.what;
        EXPECT_EQ(list->getData().toInt(), c.current) << c.what;
    }
}

TEST_F(TouchListTest, PagesOnAndBackWithTheIndicatorsFollowing) {
    // Three items run over just two tile clips here, so paging works with the smallest ring that
    // can recycle.
    auto list = make(skin(2, 120, 120, true, 4), 3);
    auto frameOf = [&](int i) { return std::static_pointer_cast<rt::MovieClip>(list->pageList[size_t(i)]); };
    // Three pages centred on the row of four: 430 - 20 x (3 >> 1).
    EXPECT_EQ(frameOf(0)->x(), 410);
    EXPECT_EQ(frameOf(2)->x(), 450);
    EXPECT_FALSE(frameOf(3)->visible());
    EXPECT_EQ(frameOf(0)->currentFrame(), 2);
    EXPECT_FALSE(frameOf(0)->mouseEnabled());

    for (int page = 1; page <= 2; ++page) {
        // 41 px is just past a third of the 120 px tile, so each drag turns one page.
        drag(*list, {41});
        frame(10);
        EXPECT_EQ(list->currentTileId, page);
        EXPECT_EQ(list->getData().toInt(), page);
        EXPECT_EQ(frameOf(page)->currentFrame(), 2);
        EXPECT_EQ(frameOf(page - 1)->currentFrame(), 1);
    }
    EXPECT_EQ(turns, (std::vector<std::string>{"forward", "forward"}));
    drag(*list, {-41});
    frame(10);
    EXPECT_EQ(list->currentTileId, 1);
    EXPECT_EQ(frameOf(1)->currentFrame(), 2);

    // More items than indicators: the row goes, and stays gone.
    auto kept = list->pageList;
    list->update(items(6));
    EXPECT_TRUE(list->pageList.empty());
    list->update(items(2));
    for (const auto& page : kept) EXPECT_FALSE(page->visible());
}

TEST_F(TouchListTest, UpdateKeepsTheWindowWhileItFitsAndOtherwiseJumps) {
    auto list = make(skin(5, 100, 100), 20, false);
    list->move(250);
    list->moveEnd();
    // The window of five from item 2 fits into 30 items, so position and offset stay and the tiles
    // just take the new values.
    list->update(items(30, 100));
    EXPECT_EQ(list->pointer, 2);
    EXPECT_EQ(shown(*list), (Ints{102, 103, 104, 105, 106})) << "refreshed in place";
    EXPECT_EQ(places(*list), (Ints{-50, 50, 150, 250, 350}));

    // From item 2 the window would need 2 + 5 = 7 items and there are 6, so the list returns to
    // the start.
    list->update(items(6));
    EXPECT_EQ(list->pointer, 0) << "the window no longer fits: back to item 0";
    EXPECT_EQ(places(*list), (Ints{0, 100, 200, 300, 400}));

    // The pointer cannot pass 20 - 5 = 15, so item 19 is reached by shifting the ring: it is the
    // fifth tile, and 4 x 100 px to the left puts it at 0. Items 15 to 19 have a tile, and asking
    // for 14 gives null.
    list->update(items(20), 19);
    EXPECT_EQ(list->pointer, 15);
    EXPECT_EQ(list->currentTileId, 19);
    EXPECT_EQ(list->tilePoint(), -400) << "item 19 rests at the start";
    EXPECT_EQ(list->getData().toInt(), 19);
    EXPECT_EQ(list->dataIdToTile(17)->data().toInt(), 17);
    EXPECT_EQ(list->dataIdToTile(14), nullptr);
    EXPECT_EQ(list->getData(0).toInt(), 15) << "tile clip 0 shows the window's first item";

    // A window that ends exactly at the end of the data still fits.
    list->update(items(20, 200));
    EXPECT_EQ(list->pointer, 15);
    EXPECT_EQ(shown(*list), (Ints{215, 216, 217, 218, 219})) << "refreshed in place";
    EXPECT_EQ(list->tilePoint(), -400);

    // Targets outside the data, above or below, lead to item 0.
    for (int gotoIndex : {25, -7}) {
        list->update(items(20), gotoIndex);
        EXPECT_EQ(list->currentTileId, 0) << gotoIndex;
        EXPECT_EQ(list->tilePoint(), 0) << gotoIndex;
    }
    // Null data counts as an empty list: the current item is null and the tiles are cleared.
    list->update(rt::Value::null());
    EXPECT_TRUE(list->getData().isNull());
    EXPECT_TRUE(list->tileList[0]->data().isNull());
}

// Three items leave two of the five tiles over, and those hold null. As everything fits, there is
// nowhere to turn to: even 90 px with a last step of 30, enough to turn a longer list, goes back
// to 0, in the paged mode and the free one.
TEST_F(TouchListTest, AShortListClearsItsSpareTilesAndAlwaysSnapsBack) {
    for (bool paged : {true, false}) {
        auto list = make(skin(5, 100, 100, false), 3, paged);
        EXPECT_EQ(list->dir, "y");
        EXPECT_TRUE(list->tileList[3]->data().isNull());
        EXPECT_TRUE(list->tileList[4]->data().isNull());
        for (const Ints& steps : {Ints{20, 60, 90}, Ints{-30, -80}, Ints{5, 30}}) {
            drag(*list, steps);
            frame(12);
            EXPECT_EQ(list->tilePoint(), 0) << (paged ? "paged " : "free ") << steps.back();
        }
    }
}

TEST_F(TouchListTest, AGlidePastTheEndStopsAndTheListSnapsFiveFramesLater) {
    auto list = make(skin(5, 100, 100), 20, false);
    list->isInertia = true;
    // Item 14 is one before the last possible pointer, 15, so the flick soon runs past the end.
    list->update(items(20), 14);
    ASSERT_EQ(list->pointer, 14);
    drag(*list, {10, 40});  // a flick of 30 px a frame
    EXPECT_TRUE(list->isInertiaing);
    // The speed falls by 1 each frame before it is applied: 29 + 28 + ... + 19 = 264 px in 11
    // frames, and 40 by hand makes 304. Item 14 is then at -304 and item 15 at -204. The frame
    // before it was at -185, still within 100 px of the resting place at -100.
    frame(11);
    EXPECT_EQ(list->pointer, 15);
    EXPECT_EQ(list->tilePoint(), -204) << "more than 100 px past the last resting place";
    // For five frames nothing moves, yet isInertiaing stays true, since the glide counts as
    // running until the snap takes over.
    frame(5);
    EXPECT_EQ(list->tilePoint(), -204);
    EXPECT_TRUE(list->isInertiaing);
    EXPECT_FALSE(QvTween::has(list.get()));
    frame();
    EXPECT_FALSE(list->isInertiaing);
    EXPECT_TRUE(QvTween::has(list.get())) << "the snap starts at the fifth frame after the glide";
    frame(12);
    EXPECT_EQ(list->tilePoint(), -100);
}

TEST_F(TouchListTest, AGlideSlowsToAStopInTheMiddleWithoutASnap) {
    auto list = make(skin(5, 100, 100), 40, false);
    list->isInertia = true;
    list->inertiaMinusSpeed = 2;
    list->inertiaMax = 40;
    list->update(items(40), 10);
    // The glide starts from the last step, 60 - 5 = 55, cut down to inertiaMax. The 440 px in all
    // carry item 10 four tiles and 40 px on, to item 14 at -40.
    drag(*list, {5, 60});  // 55 px, held to 40
    // Twenty frames bring the speed to 0. The others show that the list then stays off the tile
    // grid and no snap follows.
    frame(40);
    // 60 by hand, then 38 + 36 + ... + 2 + 0 = 380 gliding.
    EXPECT_EQ(list->pointer + 0, 14);
    EXPECT_EQ(list->tilePoint(), -40);
    EXPECT_FALSE(list->isInertiaing);
    EXPECT_FALSE(QvTween::has(list.get()));
}

TEST_F(TouchListTest, ANewDragOrAFreezeCancelsAGlideAndItsWaitingSnap) {
    auto list = make(skin(5, 100, 100), 20, false);
    list->isInertia = true;
    list->update(items(20), 14);
    drag(*list, {10, 40});
    // The glide ends in frame 11, so this stops two frames into the five-frame wait before the
    // snap. The new move has to cancel that wait.
    frame(13);  // ended, now waiting
    list->move(5);
    EXPECT_FALSE(list->isInertiaing);
    frame(20);
    EXPECT_TRUE(list->isMoveing) << "no snap under the finger";
    EXPECT_FALSE(QvTween::has(list.get()));

    list->update(items(20), 10);
    // The drag begun by move(5) never got its moveEnd(), so it is closed here before the next one
    // starts.
    list->moveStop();
    drag(*list, {10, 40});
    frame(2);
    // Taken in the middle of the glide. moveStop() must hold the list at this very spot, with
    // neither more gliding nor a snap to a tile.
    const int at = list->tilePoint();
    list->moveStop();
    frame(40);
    EXPECT_EQ(list->tilePoint(), at);
    EXPECT_FALSE(list->isInertiaing);
    EXPECT_FALSE(list->isMoveing);
}

// Skins with no usable spacing or too few tiles must not lead to an endless recycling loop, a
// division by zero or an index outside the ring. The calls have to return, and the pointer has to
// stay between 0 and the last window's start.
TEST_F(TouchListTest, SkinsThatCannotBeLaidOutAreHarmless) {
    struct Case {
        const char* what;
        std::shared_ptr<rt::Sprite> from;
        int obligate;
    } cases[] = {
        {"no tiles", skin(0, 100, 100), 1},
        {"one tile", skin(1, 100, 100), 1},
        {"no spare tile before the window", skin(5, 100, 100), 0},
        {"tiles laid out backwards", skin(5, -100, 100), 1},
        {"tiles on one spot", skin(5, 0, 100), 1},
    };
    for (const Case& c : cases) {
        auto list = make(c.from, 20, true, c.obligate);
        // Goes forward, far past the window, far back and forward again, so that recycling is
        // tried in both directions.
        for (int d : {150, 900, -3000, 70}) list->move(d);
        list->moveEnd();
        frame(10);
        // The results do not matter here; what is tested is that looking up an item works on such
        // a ring.
        list->getData();
        list->dataIdToTile(3);
        list->update(items(20), 19);
        SCOPED_TRACE(c.what);
        EXPECT_LE(list->pointer, std::max(0, 20 - list->tileListLength));
        EXPECT_GE(list->pointer, 0);
    }
}

TEST_F(TouchListTest, ARecogniserOnTheSkinDrivesTheList) {
    auto stage = std::make_shared<rt::Stage>(960, 640);
    StageManager::stage = stage;
    Touch::init(stage);
    auto from = skin(5, 120, 120);
    stage->addChild(from);
    auto list = make(from, 20);
    auto touch = std::make_shared<Touch>(from);
    // Start minus current position gives a positive distance when the finger goes left, which is
    // forward for move(). The lambda takes touch by reference: a copy of the pointer stored in
    // touch's own listener would keep it alive for good.
    touch->addEventListener(
        Touch::MOVE, rt::listener([&](const rt::Value&) { list->move(touch->startX - touch->stageX); }));
    touch->addEventListener(Touch::MOVE_END, rt::listener([&](const rt::Value&) { list->moveEnd(); }));
    touch->start();

    stage->injectPointer(rt::PointerPhase::Down, 300, 20);
    // Each move is followed by a frame because Touch passes moves on once per frame. The steps of
    // 5 px are too slow for a flick, so the turn comes from the distance: 60 px is more than 40.
    for (int x = 295; x >= 240; x -= 5) {
        stage->injectPointer(rt::PointerPhase::Move, x, 20);
        frame();
    }
    stage->injectPointer(rt::PointerPhase::Up, 240, 20);
    // Checked before another frame runs, while the snap has not yet moved the tiles from where the
    // finger left them.
    EXPECT_EQ(list->tilePoint(), -60) << "the drag ended 60 px to the left";
    frame(10);
    EXPECT_EQ(list->currentTileId, 1);
    EXPECT_EQ(list->tilePoint(), -120);
    EXPECT_EQ(turns, std::vector<std::string>{"forward"});
    // The static pointer would otherwise keep this test's stage alive after the test.
    StageManager::stage.reset();
}

// The drag follows the direction the tiles lie in, whichever the owner named.
TEST_F(TouchListTest, ADragListMovesAlongItsTilesUnderTheFinger) {
    const struct {
        const char* what;
        bool horizontal;
    } cases[] = {{"a row", true}, {"a column", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto stage = std::make_shared<rt::Stage>(960, 640);
        StageManager::stage = stage;
        Touch::init(stage);
        auto from = skin(5, 120, 120, c.horizontal);
        stage->addChild(from);
        // Inertia is switched off so that the list does not glide on after the release.
        DragList drag(from, TouchList::tileClass<ItemTile>(), DragList::Options{.inertia = false});
        drag.list()->update(items(20));
        drag.start();
        // Puts the distance on the axis the tiles follow and keeps the other coordinate at 20,
        // inside the tiles' 50 px breadth, so the same drag serves both layouts.
        auto at = [&](int along) {
            return c.horizontal ? rt::Point{double(along), 20} : rt::Point{20, double(along)};
        };
        stage->injectPointer(rt::PointerPhase::Down, at(300).x, at(300).y);
        for (int along = 295; along >= 240; along -= 5) {
            stage->injectPointer(rt::PointerPhase::Move, at(along).x, at(along).y);
            frame();
        }
        stage->injectPointer(rt::PointerPhase::Up, at(240).x, at(240).y);
        EXPECT_EQ(drag.list()->tilePoint(), -60) << "the drag ended 60 px back";
        StageManager::stage.reset();
    }
}

}  // namespace

/*
 * Checks what a Stage reports as needing a redraw, and which events it sends out on frames,
 * resizes and activation. The fixture supplies a new 960 x 640 stage on a reset virtual run loop.
 * The redraw tests build a small tree, call markRendered() to forget what adding it dirtied, make
 * a change and compare the dirty region with a rectangle worked out by hand. Without that call the
 * earlier changes would still be in the region and widen the result.
 */
#include "runtime/display/Stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StageWorld.h"
#include "runtime/display/MovieClip.h"

namespace rt {
namespace {

// GoogleTest makes a new fixture object for each test, so the StageWorld constructor resets the
// shared RunLoop singleton every time and no frame state carries over between tests.
struct StageTest : ::testing::Test, test::StageWorld {};

TEST_F(StageTest, EachFrameMovesClipsThenBroadcastsEnterFrame) {
    auto t = std::make_shared<Timeline>();
    t->addFrame({});
    t->addFrame({});
    auto clip = std::make_shared<MovieClip>(t);
    stage->addChild(clip);
    std::vector<std::string> log;
    auto loose = std::make_shared<Sprite>();  // never on the stage
    loose->addEventListener(Event::ENTER_FRAME, eventListener([&](Event&) { log.push_back("loose"); }));
    clip->addEventListener(Event::ENTER_FRAME, eventListener([&](Event&) {
                               log.push_back("clip on " + std::to_string(clip->currentFrame()));
                           }));
    // The clip starts on frame 1, so "clip on 2" in the first frame shows that the playhead moved
    // before the event went out. The second frame wraps the two-frame timeline back to 1. The
    // loose sprite hears both frames though it has no parent.
    RunLoop::instance().runFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"loose", "clip on 2", "loose", "clip on 1"}));
    EXPECT_EQ(stage->frameRate(), 30);
    stage->setFrameRate(60);
    EXPECT_EQ(RunLoop::instance().frameRate(), 60);
}

TEST_F(StageTest, ResizeAndActivation) {
    int resized = 0;
    std::vector<std::string> seen;
    stage->addEventListener(Event::RESIZE, eventListener([&](Event&) { ++resized; }));
    auto loose = std::make_shared<Sprite>();
    for (auto type : {Event::ACTIVATE, Event::DEACTIVATE}) {
        loose->addEventListener(type, eventListener([&](Event& e) { seen.push_back(e.type()); }));
    }
    stage->markRendered();
    // The size the stage already has, so no RESIZE may be sent. Only the real change below counts,
    // and it dirties the whole new area.
    stage->setStageSize(960, 640);
    EXPECT_EQ(resized, 0);
    stage->setStageSize(1280, 720);
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(stage->stageWidth(), 1280);
    EXPECT_EQ(stage->dirtyRect(), Rectangle(0, 0, 1280, 720));
    stage->setActive(false);
    // Repeating a state sends nothing, which is why two deactivations leave a single "deactivate"
    // in the list.
    stage->setActive(false);
    stage->setActive(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate"}));
}

TEST_F(StageTest, DirtyRegionCoversOldAndNewPlaces) {
    auto a = box(0, 0, 10, 10);
    auto b = box(500, 500, 10, 10);
    stage->addChild(a);
    stage->addChild(b);
    EXPECT_TRUE(stage->hasChanges());
    stage->markRendered();
    EXPECT_FALSE(stage->hasChanges());
    EXPECT_TRUE(stage->dirtyRect().isEmpty());

    a->setX(100);
    a->setX(200);  // only where it was drawn and where it ends up count
    // The union of the drawn place, x 0 to 10, and the final one, x 200 to 210. The stop at x =
    // 100 was never rendered.
    EXPECT_EQ(stage->dirtyRect(), Rectangle(0, 0, 210, 10));
    stage->markRendered();

    auto loose = box(0, 0, 5, 5);
    loose->setX(50);  // off the stage: nothing to redraw
    EXPECT_FALSE(stage->hasChanges());
    stage->removeChild(b.get());
    EXPECT_EQ(stage->dirtyRect(), Rectangle(500, 500, 10, 10));
    stage->markRendered();

    a->setFilters({GlowFilter{}});  // the glow reaches 3 pixels out
    // The box now stands at x = 200, so 3 pixels on every side give 200 - 3 = 197 and 10 + 2 * 3 =
    // 16.
    EXPECT_EQ(stage->dirtyRect(), Rectangle(197, -3, 16, 16));
    stage->markRendered();

    auto mask = art(0, 0, 1, 1);  // a mask off the tree still changes what shows
    a->setMask(mask);
    stage->markRendered();
    mask->setScaleX(5);
    EXPECT_TRUE(stage->hasChanges());
}

TEST_F(StageTest, ChangesFarApartAreRedrawnAsSeparateAreas) {
    auto a = box(0, 0, 10, 10);
    auto b = box(500, 500, 10, 10);
    stage->addChild(a);
    stage->addChild(b);
    stage->markRendered();
    a->setX(5);
    b->setY(505);
    const auto areas = stage->dirtyAreas();
    std::vector<Rectangle> kept(areas.begin(), areas.end());
    // The order of the areas is not part of what is tested, so they are sorted by x before the
    // comparison.
    std::sort(kept.begin(), kept.end(), [](const Rectangle& l, const Rectangle& r) { return l.x < r.x; });
    EXPECT_EQ(kept, (std::vector<Rectangle>{{0, 0, 15, 10}, {500, 500, 10, 15}}));
    // dirtyRect() is the bounding box of all areas: the right edge is b's 510, the bottom edge b's
    // new 505 + 10 = 515.
    EXPECT_EQ(stage->dirtyRect(), Rectangle(0, 0, 510, 515));
}

TEST_F(StageTest, ChangesInsideAScrollWindowAreCutToIt) {
    // A band at 100,50 showing 80 x 20 of its content, scrolled 10 along.
    auto band = std::make_shared<Sprite>();
    band->setX(100);
    band->setY(50);
    band->setScrollRect(Rectangle{10, 0, 80, 20});
    auto text = box(60, 0, 200, 10);
    band->addChild(text);
    stage->addChild(band);
    stage->markRendered();

    // Content x shows at stage x 100 + (x - 10), for x from 10 to 90. The text showed at 60 to 90,
    // stage 150 to 180, and now fills the window, stage 100 to 180. The union is 80 wide and as
    // high as the text, 10.
    text->setX(-100);  // from under the window's right part to past its left edge
    EXPECT_EQ(stage->dirtyRect(), Rectangle(100, 50, 80, 10));
    stage->markRendered();
    text->setX(-400);  // out past the left edge: only where it showed
    EXPECT_EQ(stage->dirtyRect(), Rectangle(100, 50, 80, 10));
    stage->markRendered();
    text->setX(-500);  // further out: nothing that shows changed
    EXPECT_TRUE(stage->dirtyRect().isEmpty());
    stage->markRendered();
    band->setY(60);  // the band's own move still covers where it was and is
    // The band moves as its whole 80 x 20 window although the text is out of sight: y 50 to 70
    // joined with 60 to 80 is 30 high.
    EXPECT_EQ(stage->dirtyRect(), Rectangle(100, 50, 80, 30));
}

TEST_F(StageTest, ManyChangesBetweenRendersStayBounded) {
    std::vector<std::shared_ptr<Sprite>> boxes;
    // More boxes than the region notes one by one. The expected height of 142 needs exactly 42
    // rows of up to 100 boxes, so a change of MAX_NOTED that alters the row count must change that
    // number too.
    for (size_t i = 0; i < DirtyRegion::MAX_NOTED + 10; ++i) {
        boxes.push_back(box(double(i % 100), double(i / 100), 1, 1));
        stage->addChild(boxes.back());
    }
    stage->markRendered();
    for (auto& b : boxes) b->setY(b->y() + 100);
    EXPECT_EQ(stage->dirtyRect(), Rectangle(0, 0, 100, 142));  // rows 0..41, then 100..141
    boxes.front()->setX(-5);                                   // noted again after the fold
    EXPECT_EQ(stage->dirtyRect().x, -5);
}

}  // namespace
}  // namespace rt

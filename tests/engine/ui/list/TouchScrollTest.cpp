/*
 * Drives a drag scroller with finger distances and checks where the content ends up. A distance
 * counts from the start of the drag and is subtracted from the content's position at that moment,
 * so a positive one moves the content up. setup() must come first, since it fixes the bounds;
 * moveEnd() then turns the last step into a glide that the loop's frames carry on.
 */
#include "engine/ui/list/TouchScroll.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/event/EventManager.h"
#include "runtime/display/Event.h"
#include "runtime/display/Sprite.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/EngineWorld.h"

// A content sprite dragged inside a window at y = 50, 200 px tall, on the
// virtual loop whose frames send the hub's "enterFrame".
namespace {

std::shared_ptr<rt::Sprite> block(double y, double height) {
    auto s = std::make_shared<rt::Sprite>();
    s->graphics().beginFill(0x808080);
    s->graphics().drawRect(0, 0, 300, height);
    s->graphics().endFill();
    s->setY(y);
    return s;
}

class TouchScrollTest : public EngineWorldTest {
protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        rt::RunLoop::instance().addFrameHandler(
            rt::listener([] { EventManager::dispatchEvent(rt::Event::ENTER_FRAME); }));
    }

    // The content's position after each of the next frames.
    std::vector<double> glide(int frames) {
        // Reads content on each frame, so a test must assign it before calling this.
        std::vector<double> at;
        for (int i = 0; i < frames; ++i) {
            rt::RunLoop::instance().runFrames(1);
            at.push_back(content->y());
        }
        return at;
    }

    std::shared_ptr<rt::Sprite> window = block(50, 200);
    std::shared_ptr<rt::Sprite> content;
    TouchScroll scroll;
};

TEST_F(TouchScrollTest, ContentShorterThanItsWindowStaysAtTheWindowsStart) {
    content = block(50, 120);
    scroll.setup(content, TouchScroll::DIR_Y, window);
    // Unbounded, these distances would give 20, 90 and -450; with 120 px in a 200 px window there
    // is nothing to scroll.
    for (int d : {30, -40, 500}) {
        scroll.move(d);
        EXPECT_EQ(content->y(), 50) << d;
    }
    scroll.moveEnd();
    glide(30);
    EXPECT_EQ(content->y(), 50);
}

TEST_F(TouchScrollTest, DragsStayWithinTheBoundsAndGlideSlowingBySpeedThenByTwo) {
    content = block(50, 1000);
    scroll.setup(content, TouchScroll::DIR_Y, window);
    EXPECT_EQ(scroll.minSite, 50 - 800);
    EXPECT_EQ(scroll.maxSite, 50);
    scroll.move(-30);
    EXPECT_EQ(content->y(), 50) << "held at the window's start";
    scroll.move(3000);
    EXPECT_EQ(content->y(), -750) << "held where the content's end meets the window's";

    // Still the same drag: 50 - 60 = -10, then 50 - 100 = -50, whatever the clamped moves before
    // did.
    scroll.move(60);
    scroll.move(100);  // 40 px in the last step
    scroll.moveEnd();
    EXPECT_EQ(content->y(), -50);
    scroll.SPEED = 9;
    const std::vector<double> at = glide(12);
    std::vector<double> steps;
    // The first step is measured from -50, where the finger let go.
    for (size_t i = 0; i < at.size(); ++i) steps.push_back((i ? at[i - 1] : -50) - at[i]);
    EXPECT_EQ(steps, (std::vector<double>{31, 22, 13, 11, 9, 7, 5, 3, 1, 0, 0, 0}));

    // The last distance is kept: a new drag starting at it waits for a change.
    scroll.move(100);
    EXPECT_FALSE(scroll.isMoveing);
    // The glide covered 102 px and stopped at -152, so this drag puts the content at -262.
    scroll.move(110);
    EXPECT_TRUE(scroll.isMoveing);
    EXPECT_EQ(content->y(), at.back() - 110) << "from where the content stood";
}

TEST_F(TouchScrollTest, ADragStopsAGlide) {
    content = block(50, 1000);
    scroll.setup(content, TouchScroll::DIR_Y, window);
    scroll.move(20);
    scroll.move(50);
    scroll.moveEnd();
    glide(2);
    const double at = content->y();
    scroll.move(40);
    // A repeated distance adds no movement, and without moveEnd() no new glide starts.
    scroll.move(40);
    glide(10);
    EXPECT_EQ(content->y(), at - 40) << "moved by the finger only, from where the glide was";
}

}  // namespace

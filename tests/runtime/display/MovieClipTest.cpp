/*
 * Plays clips built from hand-made timelines and checks which frame they show, which children
 * exist and which instances are kept. Frames makes the placements and counts each object that a
 * factory creates, so a test can tell a reused part from a rebuilt one. Jumps to a frame take
 * effect at once, even off the stage, while playing needs a clip on the stage and frames run
 * through the run loop. StageWorld supplies the stage that the fixture's tests add their clips to.
 */
#include "runtime/display/MovieClip.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "StageWorld.h"

namespace rt {
namespace {

// Builds timelines from a compact description and counts what the factories make.
struct Frames {
    std::map<std::string, int> made;

    // Describes a part without making it; the count rises only when the clip calls the factory.
    // The factory holds this, so the Frames object must outlive any use of it. The symbol is just
    // a label here, since a Shape is made whatever it says.
    ChildPlacement part(const std::string& name, double x = 0, const std::string& symbol = "Shape") {
        ChildPlacement p;
        p.name = name;
        p.symbol = symbol;
        p.matrix.tx = x;
        p.factory = [this, name]() -> std::shared_ptr<DisplayObject> {
            ++made[name];
            return std::make_shared<Shape>();
        };
        return p;
    }
    static TimelineFrame frame(std::vector<ChildPlacement> children, std::string label = "",
                               bool stop = false) {
        return TimelineFrame{std::move(children), std::move(label), stop};
    }
    static std::shared_ptr<Timeline> timeline(std::vector<TimelineFrame> frames) {
        auto t = std::make_shared<Timeline>();
        for (auto& f : frames) t->addFrame(std::move(f));
        return t;
    }
};

// Lists the children in their display list order, so the tests check order and presence together.
std::string names(const MovieClip& clip) {
    std::string s;
    for (const auto& c : clip.children()) s += (s.empty() ? "" : " ") + c->name();
    return s;
}

struct MovieClipTest : ::testing::Test, test::StageWorld {
    Frames f;
    void frames(int n) { RunLoop::instance().runFrames(n); }
};

TEST_F(MovieClipTest, ChildrenAndLabelsFollowTheFrame) {
    // The two "bg" placements that follow the first are separate objects with their own factories.
    // They count as one part because name and symbol match on neighbouring frames, which is why
    // made["bg"] ends at 1.
    MovieClip clip(Frames::timeline({
        Frames::frame({f.part("bg"), f.part("closed")}, "shut"),
        Frames::frame({f.part("bg"), f.part("open")}, "open"),
        Frames::frame({f.part("bg")}),
    }));
    EXPECT_EQ(clip.totalFrames(), 3);
    EXPECT_EQ(names(clip), "bg closed");
    auto bg = clip.getChildByName("bg");
    EXPECT_TRUE(clip.gotoAndStop("open"));
    EXPECT_EQ(clip.currentFrame(), 2);
    EXPECT_EQ(names(clip), "bg open");
    EXPECT_EQ(clip.getChildByName("bg"), bg);
    // A number past the end goes to the last frame, but an unknown label is refused and leaves the
    // frame alone.
    clip.gotoAndStop(99);
    EXPECT_EQ(clip.currentFrame(), 3);
    EXPECT_EQ(clip.currentLabel(), "open");  // the nearest label before
    EXPECT_EQ(clip.currentFrameLabel(), "");
    EXPECT_FALSE(clip.gotoAndStop("nowhere"));
    EXPECT_EQ(clip.currentFrame(), 3);
    clip.prevFrame();
    clip.prevFrame();
    EXPECT_EQ(clip.currentLabel(), "shut");
    EXPECT_EQ(f.made["bg"], 1);
}

TEST_F(MovieClipTest, PlaysLoopsAndStopsOnTheStage) {
    auto looping = std::make_shared<MovieClip>(
        Frames::timeline({Frames::frame({}), Frames::frame({}), Frames::frame({})}));
    auto once = std::make_shared<MovieClip>(
        Frames::timeline({Frames::frame({}), Frames::frame({}), Frames::frame({}, "", true)}));
    auto still =
        std::make_shared<MovieClip>(Frames::timeline({Frames::frame({}, "", true), Frames::frame({})}));
    auto single = std::make_shared<MovieClip>();
    for (auto& c : {looping, once, still, single}) stage->addChild(c);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_FALSE(still->isPlaying());
    EXPECT_FALSE(single->isPlaying());
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        frames(1);
        // Packs both positions into one number, tens for the looping clip and units for the one
        // that stops. So 13 means that the first went back to frame 1 while the second stayed on
        // 3.
        seen.push_back(looping->currentFrame() * 10 + once->currentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{22, 33, 13, 23}));
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(still->currentFrame(), 1);
    // play() overrides the stop mark of the frame the clip already rests on, so the next frame
    // moves it on.
    still->play();
    frames(1);
    EXPECT_EQ(still->currentFrame(), 2);
    stage->removeChild(looping.get());
    frames(3);  // off the stage nothing moves
    EXPECT_EQ(looping->currentFrame(), 3);
}

TEST_F(MovieClipTest, APartOnConsecutiveFramesIsOneInstance) {
    auto moving = f.part("slide", 0);
    auto moved = f.part("slide", 50);
    // A part lives for a run of neighbouring frames with the same name and symbol. Here x has
    // three runs, frames 1 to 2, frame 3 and frame 4, and the return to frame 1 starts the first
    // anew: four objects in all. "always" has a single run over the whole timeline, so it survives
    // the loop.
    auto clip = std::make_shared<MovieClip>(Frames::timeline({
        Frames::frame({f.part("x"), f.part("always"), f.part("pin", 5), moving}),
        Frames::frame({f.part("x"), f.part("always"), f.part("pin", 5), moved}),
        Frames::frame({f.part("always"), f.part("pin", 5), f.part("x", 0, "OtherSymbol")}),
        Frames::frame({f.part("x"), f.part("always"), f.part("pin", 5)}),
    }));
    stage->addChild(clip);
    // Holding the pointer keeps the old object alive, so a new one cannot get the same address and
    // make the comparisons below misleading.
    auto x1 = clip->getChildByName("x");
    auto always = clip->getChildByName("always");
    // The matrix of "pin" is the same on each frame, so nothing is applied again and the 500
    // stays. "slide" goes from 0 to 50 and is therefore set.
    clip->getChildByName("pin")->setX(500);  // code moves a part the timeline holds still
    frames(1);
    EXPECT_EQ(clip->getChildByName("x"), x1);
    EXPECT_DOUBLE_EQ(clip->getChildByName("slide")->x(), 50);  // the timeline moves it
    EXPECT_DOUBLE_EQ(clip->getChildByName("pin")->x(), 500);   // not this one
    frames(1);
    EXPECT_NE(clip->getChildByName("x"), x1);  // same name, another symbol
    frames(1);
    auto x4 = clip->getChildByName("x");
    EXPECT_NE(x4, x1);
    frames(1);  // loops to frame 1: x's run there is not the one of frame 4
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_NE(clip->getChildByName("x"), x4);
    EXPECT_EQ(clip->getChildByName("always"), always);
    EXPECT_EQ(f.made["x"], 4);
    EXPECT_EQ(f.made["always"], 1);
    EXPECT_EQ(names(*clip), "x always pin slide");
}

TEST_F(MovieClipTest, AFrameSetOffTheStageHoldsWhenItIsAdded) {
    auto clip = std::make_shared<MovieClip>(Frames::timeline({
        Frames::frame({f.part("normal")}),
        Frames::frame({f.part("hasReceive")}),
        Frames::frame({}),
    }));
    clip->gotoAndStop(2);
    EXPECT_NE(clip->getChildByName("hasReceive"), nullptr);  // parts exist at once
    stage->addChild(clip);
    frames(2);
    EXPECT_EQ(clip->currentFrame(), 2);
    stage->removeChild(clip.get());
    clip->gotoAndPlay(2);
    frames(2);
    EXPECT_EQ(clip->currentFrame(), 2);  // playing, but only the stage moves it
    stage->addChild(clip);
    // The clip was left playing on frame 2, so one frame on the stage brings it to 3.
    frames(1);
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST_F(MovieClipTest, NestedClipsMoveOnTheSameFrame) {
    auto innerTimeline = Frames::timeline({Frames::frame({}), Frames::frame({}), Frames::frame({})});
    ChildPlacement inner{
        "inner", "Inner", [&] { return std::make_shared<MovieClip>(innerTimeline); }, {}, {}};
    ChildPlacement late{"late", "Inner", [&] { return std::make_shared<MovieClip>(innerTimeline); }, {}, {}};
    auto outer = std::make_shared<MovieClip>(Frames::timeline(
        {Frames::frame({inner}), Frames::frame({inner, late}), Frames::frame({inner, late})}));
    stage->addChild(outer);
    frames(1);
    auto in = outer->getChild<MovieClip>("inner");
    auto lately = outer->getChild<MovieClip>("late");
    EXPECT_EQ(outer->currentFrame(), 2);
    EXPECT_EQ(in->currentFrame(), 2);
    EXPECT_EQ(lately->currentFrame(), 1);  // made during this frame: moves from the next one
    frames(1);
    EXPECT_EQ(in->currentFrame(), 3);
    EXPECT_EQ(lately->currentFrame(), 2);
}

TEST_F(MovieClipTest, FrameScriptsAndTheLastFrameWatch) {
    auto clip = std::make_shared<MovieClip>(
        Frames::timeline({Frames::frame({}), Frames::frame({f.part("spark")}), Frames::frame({})}));
    std::vector<std::string> log;
    // Scripts are numbered from 0, so index 1 belongs to frame 2. Index 7 has no frame here and
    // its script does not run.
    clip->addFrameScript(0, listener([&] { log.push_back("script 1"); }));
    clip->addFrameScript(
        1, listener(
               [&] { log.push_back("script 2, spark " + std::to_string(!!clip->getChildByName("spark"))); }));
    clip->addFrameScript(7, listener([&] { log.push_back("never"); }));
    stage->addChild(clip);
    // The way screens notice the end of an animation: on "enterFrame", at the last frame.
    int ends = 0;
    clip->addEventListener(Event::ENTER_FRAME, eventListener([&](Event&) {
                               if (clip->currentFrame() != clip->totalFrames()) return;
                               ++ends;
                               clip->stop();
                               // The clip takes itself off the stage during its own event; the
                               // test's shared pointer keeps it alive meanwhile.
                               if (clip->parent()) clip->parent()->removeChild(clip.get());
                           }));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"script 1", "script 2, spark 1"}));
    // Two scripts that send each other back and forth end instead of hanging.
    clip->addFrameScript(1, listener([&] { clip->gotoAndPlay(3); }));
    clip->addFrameScript(2, listener([&] { clip->gotoAndPlay(2); }));
    frames(3);
    EXPECT_EQ(ends, 0);
    // An empty task removes a script. Without the jumps, one frame goes from 2 to 3, and
    // "enterFrame" must come after that move for the listener to count the end at once.
    clip->addFrameScript(1, Task());
    clip->addFrameScript(2, Task());
    clip->gotoAndPlay(2);
    frames(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(clip->stage(), nullptr);
}

TEST_F(MovieClipTest, ChildrenAddedByCodeStay) {
    auto clip = std::make_shared<MovieClip>(
        Frames::timeline({Frames::frame({f.part("a")}), Frames::frame({f.part("b")})}));
    auto mine = std::make_shared<Sprite>();
    mine->setName("mine");
    clip->addChild(mine);
    clip->gotoAndStop(2);
    // The part from the timeline takes the place of "a", below the child that code added.
    EXPECT_EQ(names(*clip), "b mine");
    clip->removeChild(clip->getChildByName("b").get());
    clip->gotoAndStop(2);
    EXPECT_EQ(names(*clip), "mine");  // taken away by code, not brought back within its run
}

}  // namespace
}  // namespace rt

// The scene root's per-frame pass, its trips to the background with the
// context probe and texture reload, and the entry of stage presses into the
// GPU tree, on the recording context and the virtual loop.
#include <gmock/gmock.h>

#include "SpriteTestSupport.h"
#include "engine/gpu/InteractiveEvent.h"
#include "engine/system/StageManager.h"
#include "engine/touch/StagePointerEvent.h"
#include "engine/touch/TouchStageEvent.h"
#include "runtime/display/Event.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace gpu_test {
namespace {

using ::testing::ElementsAre;

// Tests drive the root from outside, through stage activation, EventManager events and presentAll,
// and judge it by the calls the recording context logged. A typical test clears that log just
// before the step it checks.
class Qv3DTest : public SpriteTest {
protected:
    // The stage has to be in StageManager before the root is constructed, because the root hooks
    // itself to the stage it finds there.
    void SetUp() override {
        SpriteTest::SetUp();
        stage = std::make_shared<rt::Stage>(W, H);
        StageManager::stage = stage;
        root = std::make_shared<Qv3D>();  // listens to this stage
        startContext();
        Files::put("a.png", png(16, 16));
        Files::put("b.png", png(32, 32));
        Files::put("anim.xml", atlas("a.png", {{0, 0, 8, 8}, {8, 0, 8, 8}}));
    }
    // The root goes first, while the stage it listens to still exists; the base fixture is torn
    // down last.
    void TearDown() override {
        root.reset();
        StageManager::stage.reset();
        stage.reset();
        SpriteTest::TearDown();
    }

    // One display frame as the game runs it.
    void displayFrame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The order matters: the frame event and the loop turn may finish loads or move nodes,
            // and presentAll then draws the result within the same frame.
            EventManager::dispatchEvent(rt::Event::ENTER_FRAME);
            turn();
            root->presentAll();
        }
    }

    // The recorded calls reduced to their first word, without state changes.
    std::vector<std::string> passCalls() const {
        std::vector<std::string> out;
        for (const auto& c : context->calls()) {
            // A call without arguments has no space, so find returns npos and substr keeps the
            // whole string; "clear 0.25 0.5 1 1" becomes "clear".
            const std::string word = c.substr(0, c.find(' '));
            if (word == "clear" || word == "uploadVertices" || word == "drawTriangles" || word == "present" ||
                word == "keepPresent") {
                out.push_back(word);
            }
        }
        return out;
    }

    // The root's touch events, as "type x y target".
    std::vector<std::string>& listenTouches(const std::shared_ptr<Sprite3D>& node) {
        // The listeners write into the fixture's member, so the returned reference keeps showing
        // later events and a test can clear it between steps. A second call would add further
        // listeners to the same log.
        auto* log = &touches;
        for (auto type :
             {InteractiveEvent::TOUCH_BEGIN, InteractiveEvent::TOUCH_MOVE, InteractiveEvent::TOUCH_END}) {
            node->addEventListener(type, rt::listener([log, this](const rt::Value& v) {
                                       auto e = v.native<InteractiveEvent>();
                                       // The target is read while the listener runs. A null one
                                       // gives "none", the root is recognised by pointer, and
                                       // anything else counts as "node".
                                       std::string target = !e->target                      ? "none"
                                                            : e->target.get() == root.get() ? "root"
                                                                                            : "node";
                                       log->push_back(e->type + " " + std::to_string(e->stageX) + " " +
                                                      std::to_string(e->stageY) + " " + target);
                                   }));
        }
        return touches;
    }

    // Dispatches a stage touch straight to EventManager with a target of the caller's choice, so a
    // test can claim that a 2D object, or the bare stage, received the press.
    void pointer(std::string_view type, double x, double y, std::shared_ptr<rt::DisplayObject> target) {
        auto e = std::make_shared<StagePointerEvent>();
        e->stageX = x;
        e->stageY = y;
        e->target = std::move(target);
        EventManager::dispatchEvent(type, rt::Value(std::static_pointer_cast<rt::Object>(e)));
    }

    // A record can be present while its texture is missing or invalid, as after a context loss, so
    // each level is checked before the next is used. Tests poll this with a frame limit, so a
    // failed reload ends in a failed expectation and not in an endless loop.
    static bool drawable(const Sprite3D& s) {
        const auto& data = s.getTextureData();
        return data && data->texture() && data->texture()->valid();
    }

    std::shared_ptr<rt::Stage> stage;
    // Filled through a pointer held by the listeners, so it has to outlive the nodes they are
    // attached to; TearDown drops the root before this member is destroyed.
    std::vector<std::string> touches;
};

TEST_F(Qv3DTest, PassWalksClearsDrawsInWalkOrderThenPresents) {
    auto a = sprite("a.png");
    auto b = sprite("b.png");
    root->setBg(0.25, 0.5, 1);
    root->startOrStopPresent(true);
    context->clearCalls();
    root->presentAll();
    // Two quads share a single upload of coordinates but get a draw call each.
    EXPECT_THAT(passCalls(),
                ElementsAre("clear", "uploadVertices", "drawTriangles", "drawTriangles", "present"));
    EXPECT_THAT(calls("clear "), ElementsAre("clear 0.25 0.5 1 1"));
    EXPECT_THAT(drawnSlots(), ElementsAre(0, 1)) << "earlier children first, so later ones lie on top";
}

TEST_F(Qv3DTest, AnUnchangedSceneIsKeptAndEachKindOfChangeDrawsAgain) {
    Files::put("strip.xml", atlas("b.png", {{0, 0, 8, 8}, {8, 0, 8, 8}}));
    auto layer = sprite("a.png");  // a parent that moves, as the map's camera does
    auto a = sprite("a.png", layer.get());
    auto strip = sprite("strip.xml");
    struct Change {
        std::string what;
        std::function<void()> make;
    };
    // The entries run in this order on one scene and build on each other: "a shown" needs "a
    // hidden" before it, and the strip must change its frame before it is removed. Both strip
    // frames are 8 x 8, so that step alters the texture coordinates but not the quad's size.
    const std::vector<Change> changes = {
        {"a moved", [&] { a->x += 1; }},
        {"a scaled", [&] { a->scaleX = 2; }},
        {"a turned", [&] { a->rotation = 90; }},
        {"a faded", [&] { a->alpha = 0.5; }},
        {"a hidden", [&] { a->visible = false; }},
        {"a shown", [&] { a->visible = true; }},
        {"the camera moved", [&] { layer->y -= 4; }},
        {"another texture", [&] { a->setup(strip->getTextureData()); }},
        {"another frame of the same size", [&] { strip->setCurrentFrame(1); }},
        {"a sprite added", [&] { root->addChild(sprite("b.png")); }},
        {"a sprite removed", [&] { root->removeChild(strip.get()); }},
        {"the clear colour", [&] { root->setBg(0, 0.5, 0); }},
        {"a texture uploaded", [&] { (void)load("c.png"); }},
        {"a new back buffer", [&] { DisplayObject3D::rendererInit(W, H, W, H, 300); }},
    };
    // The file is stored before the loop, but the texture is loaded when its entry runs; loading
    // it earlier would leave that entry without an upload to detect.
    Files::put("c.png", png(16, 16));
    root->startOrStopPresent(true);
    displayFrame();
    // Each round starts from a scene already drawn in its present state. Two frames must therefore
    // be kept before the change, and the one after it must draw; this also shows that the previous
    // change does not cause repeated drawing.
    for (const Change& change : changes) {
        context->clearCalls();
        displayFrame(2);
        EXPECT_THAT(passCalls(), ElementsAre("keepPresent", "keepPresent")) << "before: " << change.what;
        change.make();
        context->clearCalls();
        displayFrame();
        // An assertion and not an expectation, because back() is called on a fresh list below and
        // is undefined on an empty vector.
        ASSERT_FALSE(passCalls().empty()) << change.what;
        // Drawn again: cleared first, unless an opaque sprite lies over
        // all of the changed area.
        EXPECT_THAT(passCalls(), ::testing::Contains("uploadVertices")) << change.what;
        EXPECT_EQ(passCalls().back(), "present") << change.what;
    }

    // A playing animation changes every pass, so it is drawn every pass.
    auto anim = sprite("anim.xml");
    anim->setIsPlaying(true);
    displayFrame();
    context->clearCalls();
    displayFrame(3);
    EXPECT_EQ(calls("present").size(), 3u);
    EXPECT_TRUE(calls("keepPresent").empty());
}

TEST_F(Qv3DTest, AKeptPictureIsDrawnAgainOnRequestAndNotOnceHidden) {
    auto a = sprite("a.png");
    auto b = sprite("b.png");
    // Half alpha makes this quad a tinted one, so the recorded pass also holds fragment constants
    // that the redraw has to repeat.
    b->alpha = 0.5;
    root->setBg(0.25, 0.5, 1);
    root->startOrStopPresent(true);
    context->clearCalls();
    displayFrame();
    // A copy, since the context's log is cleared before the comparison. The next frame is a kept
    // one, so the redraw must reach back to this earlier pass.
    const std::vector<std::string> drawn = context->calls();
    displayFrame();
    // The nodes may change or go before the window asks: the picture comes
    // from the record of the pass, not from the tree.
    a->x = 300;
    root->removeChild(b.get());
    b.reset();
    context->clearCalls();
    context->requestRedraw();
    // Compares the complete calls with their arguments, so a moved sprite or a missing quad would
    // show, which the reduced words of passCalls could hide.
    EXPECT_EQ(context->calls(), drawn);

    root->startOrStopPresent(false);
    context->clearCalls();
    context->requestRedraw();
    EXPECT_TRUE(context->calls().empty()) << "a hidden scene has no picture to give";
}

TEST_F(Qv3DTest, EmptySceneOverAColourClearsAndPresentsAndHiddenSurfaceDoesNothing) {
    auto anim = sprite("anim.xml");
    anim->setIsPlaying(true);
    int ends = 0;
    anim->addEventListener(Sprite3D::PLAY_END, rt::listener([&ends](const rt::Value&) { ++ends; }));
    context->clearCalls();
    // Six frames would take a playing two-frame animation past its end, so the zero count and
    // frame 0 below show that the tree was not walked.
    displayFrame(6);
    EXPECT_TRUE(context->calls().empty()) << "the surface starts hidden";
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(anim->currentFrame(), 0) << "no walk, no step";

    root->removeChildren();
    root->startOrStopPresent(true);
    root->startOrStopPresent(true);  // already shown: nothing changes
    root->presentAll();
    // Over black an empty pass is what the window shows without a scene.
    EXPECT_TRUE(passCalls().empty());
    // With a colour other than black the clear itself is visible, so the same empty tree now needs
    // a pass, though without an upload or a draw.
    root->setBg(0, 0, 0.5);
    root->presentAll();
    EXPECT_THAT(passCalls(), ElementsAre("clear", "present"));
}

TEST_F(Qv3DTest, InTheBackgroundTheTreeStepsAndPlayEndGoesOutButNothingIsDrawn) {
    auto anim = sprite("anim.xml");
    anim->setIsPlaying(true);
    int ends = 0;
    anim->addEventListener(Sprite3D::PLAY_END, rt::listener([&ends](const rt::Value&) { ++ends; }));
    root->startOrStopPresent(true);
    stage->setActive(false);
    EXPECT_FALSE(Qv3D::isActivate);
    context->clearCalls();
    // Four walks take the two-frame animation past its end at least once. The exact number of
    // events is left open, as the point is that they still go out.
    displayFrame(4);
    EXPECT_TRUE(passCalls().empty());
    EXPECT_GE(ends, 1);

    stage->setActive(true);
    EXPECT_TRUE(Qv3D::isActivate);
    root->presentAll();
    // The log was last cleared before the background frames, so this list also proves that the
    // activation added no pass calls of its own.
    EXPECT_THAT(passCalls(), ElementsAre("clear", "uploadVertices", "drawTriangles", "present"));
}

TEST_F(Qv3DTest, ContextRecreatedInTheBackgroundIsReloadedOnceAtTheFirstActivation) {
    auto a = sprite("a.png");
    root->startOrStopPresent(true);
    int reloads = 0;
    EventManager::addEventListener(DisplayObject3D::RE_CREATE_3D,
                                   rt::listener([&reloads](const rt::Value&) { ++reloads; }));
    stage->setActive(false);
    // Losing and recreating the context while inactive sets needReload but sends no RE_CREATE_3D;
    // the event is held back until the stage becomes active.
    context->loseContext();
    context->createContext();
    EXPECT_EQ(reloads, 0) << "waits for the foreground";
    EXPECT_TRUE(DisplayObject3D::needReload);

    // A press on the stage brings the application back, as activation does.
    stage->injectPointer(rt::PointerPhase::Down, 10, 10);
    stage->injectPointer(rt::PointerPhase::Up, 10, 10);
    EXPECT_TRUE(Qv3D::isActivate);
    EXPECT_EQ(reloads, 1);
    stage->setActive(false);
    stage->setActive(true);
    EXPECT_EQ(reloads, 1) << "later activations reload nothing";

    context->clearCalls();
    // Frames before the texture returns have nothing to draw over black and log no pass calls. In
    // the frame where it becomes valid, presentAll draws it and the loop ends, so the extra
    // presentAll finds an unchanged scene and yields "keepPresent".
    for (int i = 0; i < 10 && !drawable(*a); ++i) displayFrame();
    root->presentAll();
    EXPECT_THAT(passCalls(),
                ElementsAre("clear", "uploadVertices", "drawTriangles", "present", "keepPresent"))
        << "drawn once its texture is back, then kept";
}

TEST_F(Qv3DTest, LostContextSkipsWholePassesUntilAProbeSucceeds) {
    auto anim = sprite("anim.xml");
    anim->setIsPlaying(true);
    int ends = 0;
    anim->addEventListener(Sprite3D::PLAY_END, rt::listener([&ends](const rt::Value&) { ++ends; }));
    root->startOrStopPresent(true);
    context->loseContext();
    // An activation while the context is gone: the probe fails and marks it.
    stage->setActive(false);
    stage->setActive(true);
    EXPECT_FALSE(Qv3D::isContextReady);
    context->clearCalls();
    displayFrame(4);
    EXPECT_TRUE(context->calls().empty()) << "the failed probe leaves no call behind";
    EXPECT_EQ(ends, 0) << "no walk, no events";
    EXPECT_EQ(anim->currentFrame(), 0);

    context->createContext();
    for (int i = 0; i < 10 && !drawable(*anim); ++i) displayFrame();
    // The waiting frames may already have drawn, so their calls are dropped. The next pass still
    // draws in full and is not kept, because a playing animation changes on each pass.
    context->clearCalls();
    root->presentAll();
    EXPECT_THAT(passCalls(), ElementsAre("clear", "uploadVertices", "drawTriangles", "present"));
}

TEST_F(Qv3DTest, DecodingGoesOnOneImagePerFrameAndWaitsInTheBackground) {
    root->startOrStopPresent(true);
    Files::put("c.png", png(16, 16));
    auto a = std::make_shared<Sprite3D>();
    auto c = std::make_shared<Sprite3D>();
    root->addChild(a);
    root->addChild(c);
    a->setupUrl("a.png");
    c->setupUrl("c.png");
    // Both loads are requested but still pending when the stage goes inactive, so the six frames
    // that follow would show an upload if decoding went on.
    stage->setActive(false);
    displayFrame(6);
    EXPECT_TRUE(calls("uploadBgra").empty()) << "no decoding in the background";
    stage->setActive(true);
    std::vector<size_t> uploads;
    for (int i = 0; i < 8; ++i) {
        context->clearCalls();
        displayFrame();
        uploads.push_back(calls("uploadBgra").size());
    }
    for (size_t n : uploads) EXPECT_LE(n, 1u) << "one pipeline step per frame";
    // The limit of one upload per frame would also hold if nothing were loaded, so this checks
    // that both images did arrive within the eight frames.
    EXPECT_TRUE(a->getTextureData() && c->getTextureData());
}

TEST_F(Qv3DTest, PressesOnTheBareStageBecomeGpuTouchesInLogicalUnits) {
    // Stage positions are halved here and the fraction is dropped: 101, 61 becomes 50, 30 and 301,
    // 99 becomes 150, 49.
    DisplayObject3D::tWidth = W * 2;  // a back buffer of twice the logical size
    DisplayObject3D::tHeight = H * 2;
    auto& log = listenTouches(root);
    auto button = std::make_shared<rt::Sprite>();
    root->startOrStopPresent(true);

    pointer(TouchStageEvent::STAGE_TOUCH_BEGIN, 100, 100, button);
    pointer(TouchStageEvent::STAGE_TOUCH_END, 100, 100, button);
    EXPECT_TRUE(log.empty()) << "a press a 2D object took never reaches the tree";

    pointer(TouchStageEvent::STAGE_TOUCH_BEGIN, 101, 61, stage);
    pointer(TouchStageEvent::STAGE_TOUCH_MOVE, 201, 81, stage);
    // An end over a 2D object still closes a touch that began on the bare stage; the move after it
    // belongs to no open touch and is not reported. Moves arrive without a target, hence "none".
    pointer(TouchStageEvent::STAGE_TOUCH_END, 301, 99, button);
    pointer(TouchStageEvent::STAGE_TOUCH_MOVE, 5, 5, stage);
    EXPECT_THAT(log, ElementsAre("touchBegin 50 30 root", "touchMove 100 40 none", "touchEnd 150 49 root"));

    log.clear();
    root->startOrStopPresent(false);
    pointer(TouchStageEvent::STAGE_TOUCH_BEGIN, 10, 10, stage);
    EXPECT_TRUE(log.empty()) << "a hidden surface takes no touches";
}

TEST_F(Qv3DTest, APressOnASpriteIsSentAsTheHitNode) {
    auto a = sprite("a.png");
    // Without this flag the sprite would be passed over in the hit search and the press would not
    // be sent as its own.
    a->mouseEnabled = true;
    auto& log = listenTouches(root);
    root->startOrStopPresent(true);
    root->presentAll();  // places the sprite
    pointer(TouchStageEvent::STAGE_TOUCH_BEGIN, 4, 4, stage);
    // The sprite covers 16 x 16 from the origin, so 4, 4 hits it while 500, 500 misses. The end is
    // aimed afresh at what lies under it, the root, and not at the node that took the begin.
    pointer(TouchStageEvent::STAGE_TOUCH_END, 500, 500, stage);
    EXPECT_THAT(log, ElementsAre("touchBegin 4 4 node", "touchEnd 500 500 root"));
}

}  // namespace
}  // namespace gpu_test

#include "engine/gpu/Sprite3D.h"

#include <gmock/gmock.h>

#include <cmath>

#include "SpriteTestSupport.h"
#include "runtime/display/Event.h"
#include "runtime/display/Shape.h"
#include "runtime/render/BitmapDraw.h"

// The walk and the draw loop on the recording context: accumulated state,
// the quad matrix and coordinates, draw order, the quad budget, slots of
// textures not yet usable, binding on change, the play head and "play_end",
// and how textures are set on a node.
namespace gpu_test {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Pointwise;

class Sprite3DTest : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        startContext();
        // Four 16 x 16 frames side by side in a 64 x 32 image.
        Files::put("a/role.png", png(64, 32));
        Files::put("a/role.xml",
                   atlas("role.png", {{0, 0, 16, 16}, {16, 0, 16, 16}, {32, 0, 16, 16}, {48, 0, 16, 16}}));
        Files::put("a/one.xml", atlas("role.png", {{0, 16, 16, 16}}));
        Files::put("p.png", png(32, 16));
    }

    // The frame index the last pass drew in slot 0, read from its texture
    // coordinates (frame k starts at u = k / 4).
    static int drawnFrame(int slot = 0) {
        return int(std::lround(DisplayObject3D::uvList[size_t(slot) * 8] * 4));
    }
};

TEST_F(Sprite3DTest, StateAccumulatesDownTheTree) {
    auto parent = std::make_shared<Sprite3D>();
    parent->x = 100, parent->y = 50, parent->scaleX = parent->scaleY = 2, parent->rotation = 90;
    parent->alpha = 0.5, parent->playSpeed = 2;
    root->addChild(parent);
    auto child = sprite("p.png", parent.get());
    child->x = 10, child->alpha = 0.5, child->red = 0.5, child->playSpeed = 0.25, child->rotation = 10;
    pass();

    const StageValue& s = child->stageValue;
    // Scaled by the parent's scale, not turned by its rotation.
    EXPECT_EQ(s.toString(), "x:120 y:50 scaleX:2 scaleY:2");
    EXPECT_EQ(s.rotation, 100);
    EXPECT_EQ(s.playSpeed, 0.5);
    EXPECT_THAT(s.rgba, ElementsAre(0.5, 1, 1, 0.25));

    // The root's children start from the root state, whatever the root's own.
    root->x = 500, root->alpha = 0;
    Qv3D::STAGE_VALUE.y = -30;
    pass();
    EXPECT_EQ(parent->stageValue.toString(), "x:100 y:20 scaleX:2 scaleY:2");
}

TEST_F(Sprite3DTest, QuadMatrixPlacesScalesMirrorsAndTurns) {
    // A 32 x 16 image at (100, 50): its centre is at (116, 58) unscaled.
    auto s = sprite("p.png");
    s->x = 100, s->y = 50;
    const double sx = 32.0 / W, sy = 16.0 / H;
    struct Case {
        double scaleX, rotation;
        std::vector<double> registers;  // the matrix rows, as uploaded
    } cases[] = {
        {1, 0, {sx, 0, 0, 116.0 / 480 - 1, 0, sy, 0, 1 - 58.0 / 320, 0, 0, 1, 0, 0, 0, 0, 1}},
        // Mirrored: the centre moves to the left of the position.
        {-1, 0, {-sx, 0, 0, 84.0 / 480 - 1, 0, sy, 0, 1 - 58.0 / 320, 0, 0, 1, 0, 0, 0, 0, 1}},
        // A quarter turn about the screen centre: x' = -y, y' = x.
        {1, 90, {0, -sy, 0, -(1 - 58.0 / 320), sx, 0, 0, 116.0 / 480 - 1, 0, 0, 1, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        s->scaleX = c.scaleX, s->rotation = c.rotation;
        context->clearCalls();
        pass();
        EXPECT_THAT(numbersOf("setConstants vertex 0"), Pointwise(DoubleNear(1e-6), c.registers))
            << c.scaleX << " " << c.rotation;
        EXPECT_THAT(drawnSlots(), ElementsAre(0)) << "mirrored quads are drawn, not culled";
    }
    // The whole image, corners bottom-left, top-left, top-right, bottom-right.
    EXPECT_THAT(std::vector<float>(DisplayObject3D::uvList.begin(), DisplayObject3D::uvList.begin() + 8),
                ElementsAre(0, 1, 0, 0, 1, 0, 1, 1));
}

TEST_F(Sprite3DTest, DrawOrderIsWalkOrderWithOneSlotPerQuad) {
    auto a = sprite("a/role.xml");
    auto b = sprite("a/role.xml", a.get());
    auto c = sprite("a/role.xml", a.get());
    auto d = sprite("a/role.xml");
    auto hidden = sprite("a/role.xml");
    auto hiddenChild = sprite("a/role.xml", hidden.get());
    hidden->visible = false;
    b->setCurrentFrame(1), c->setCurrentFrame(2), d->setCurrentFrame(3);
    pass();
    EXPECT_EQ(DisplayObject3D::presentNum, 4);
    EXPECT_THAT(drawnSlots(), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(drawnFrame(0), 0);
    EXPECT_EQ(drawnFrame(1), 1);
    EXPECT_EQ(drawnFrame(2), 2);
    EXPECT_EQ(drawnFrame(3), 3);
    EXPECT_EQ(calls("setTextureAt").size(), 1u) << "one atlas: one bind";
    EXPECT_EQ(calls("uploadVertices").size(), 1u) << "one upload of the coordinates per pass";
    EXPECT_EQ(calls("present").size(), 1u);
}

TEST_F(Sprite3DTest, BudgetStopsTheWalkAtCapacity) {
    startContext(3);
    std::vector<std::shared_ptr<Sprite3D>> sprites;
    for (int i = 0; i < 4; ++i) {
        sprites.push_back(sprite("a/role.xml"));
        sprites.back()->setIsPlaying(true);
    }
    auto lateChild = sprite("a/role.xml", sprites[2].get());
    lateChild->setIsPlaying(true);
    pass();
    EXPECT_THAT(drawnSlots(), ElementsAre(0, 1, 2));
    EXPECT_EQ(sprites[0]->currentFrame(), 1);
    EXPECT_EQ(sprites[2]->currentFrame(), 1);
    // Neither drawn nor stepped: the child of the third and the fourth.
    EXPECT_EQ(lateChild->currentFrame(), 0);
    EXPECT_EQ(sprites[3]->currentFrame(), 0);
}

TEST_F(Sprite3DTest, TextureNotYetUsableKeepsItsSlotAndDrawsNothing) {
    rt::BitmapDraw::install();
    Files::put("c/fx.atf", container(TextureFormat::CompressedAlpha, 64, 32));
    Files::put("c/fx.xml", atlas("fx.atf", {{0, 0, 32, 32}}));
    auto uploading = sprite("c/fx.xml");
    ASSERT_TRUE(uploading->getTextureData());
    auto drawn = std::make_shared<Sprite3D>();
    rt::Shape label;
    label.graphics().beginFill(0xFF0000);
    label.graphics().drawRect(0, 0, 20, 10);
    drawn->setup2d(label);
    root->addChild(drawn);

    // A new context: the drawn texture is uploaded again at once, the atlas
    // waits for its bytes and then for its background upload.
    const auto record = uploading->getTextureData();
    context->loseContext();
    context->createContext();
    frame();                                              // fetch
    EventManager::dispatchEvent(rt::Event::ENTER_FRAME);  // decode; the upload reports on a later turn
    ASSERT_TRUE(record->texture());
    ASSERT_FALSE(record->canUse());
    context->clearCalls();
    pass();
    EXPECT_EQ(DisplayObject3D::presentNum, 2);
    EXPECT_THAT(drawnSlots(), ElementsAre(1)) << "slot 0 is kept for the uploading atlas";

    turn();
    EXPECT_TRUE(record->canUse());
    EXPECT_EQ(uploading->getTextureData(), record) << "reloaded in place";
    context->clearCalls();
    pass();
    EXPECT_THAT(drawnSlots(), ElementsAre(0, 1));
}

TEST_F(Sprite3DTest, TextureAndProgramAreBoundOnlyWhenTheyChange) {
    Files::put("b/dxt.atf", container(TextureFormat::Compressed, 32, 32));
    auto s1 = sprite("a/role.xml");
    auto s2 = sprite("a/role.xml");
    auto s3 = sprite("a/role.xml");
    auto s4 = sprite("b/dxt.atf");
    auto s5 = sprite("b/dxt.atf");
    s2->alpha = 0.999;
    s3->alpha = 0.999;
    ASSERT_EQ(programs.size(), 2u);  // plain and tinted, shared by the texture kinds
    context->clearCalls();
    pass();
    // What each quad bound, by the call's first word.
    std::vector<std::string> binds;
    for (const auto& c : context->calls()) {
        const std::string word = c.substr(0, c.find(' '));
        if (word == "setTextureAt" || word == "setProgram" || word == "drawTriangles" ||
            c.rfind("setConstants fragment", 0) == 0) {
            binds.push_back(word);
        }
    }
    EXPECT_THAT(binds, ElementsAre("setTextureAt", "setProgram", "drawTriangles",  // s1 plain
                                   "setConstants", "setProgram", "drawTriangles",  // s2 tinted
                                   "setConstants", "drawTriangles",                // s3 as s2
                                   "setTextureAt", "setProgram", "drawTriangles",  // s4 DXT1
                                   "drawTriangles"));                              // s5 as s4
    // bgra plain, bgra tinted, DXT1 plain; the factors only for tinted quads.
    EXPECT_THAT(calls("setProgram "), ElementsAre("setProgram " + programs[0], "setProgram " + programs[1],
                                                  "setProgram " + programs[0]));
    EXPECT_THAT(calls("setConstants fragment"), ElementsAre("setConstants fragment 0 [1 1 1 0.999]",
                                                            "setConstants fragment 0 [1 1 1 0.999]"));
}

TEST_F(Sprite3DTest, PlayHeadStepsByAccumulatedSpeedAndPlayEndFollowsThePass) {
    struct Case {
        double parentSpeed, speed;
        std::vector<int> drawn;     // frame drawn by each pass
        std::vector<int> playEnds;  // passes after which "play_end" came
    } cases[] = {
        {1, 1, {0, 1, 2, 3, 0, 1, 2, 3, 0}, {3, 7}},
        {1, 0.5, {0, 0, 1, 1, 2, 2, 3, 3, 0}, {7}},
        {2, 0.5, {0, 1, 2, 3, 0, 1, 2, 3, 0}, {3, 7}},
    };
    for (const Case& c : cases) {
        root->removeChildren();
        auto parent = std::make_shared<Sprite3D>();
        parent->playSpeed = c.parentSpeed;
        root->addChild(parent);
        auto s = sprite("a/role.xml", parent.get());
        s->playSpeed = c.speed;
        s->setIsPlaying(true);
        int passNumber = 0;
        std::vector<int> drawn, playEnds;
        s->addEventListener(Sprite3D::PLAY_END, rt::listener([&](const rt::Value& v) {
                                EXPECT_EQ(v.native<Sprite3D>(), s);
                                playEnds.push_back(passNumber);
                            }));
        for (size_t i = 0; i < c.drawn.size(); ++i) {
            ++passNumber;
            pass();
            drawn.push_back(drawnFrame());
        }
        EXPECT_EQ(drawn, c.drawn) << c.parentSpeed << " x " << c.speed;
        EXPECT_EQ(playEnds, c.playEnds) << c.parentSpeed << " x " << c.speed;
    }
}

TEST_F(Sprite3DTest, StoppingOnPlayEndLeavesTheLastFrameOnScreen) {
    auto s = sprite("a/role.xml");
    s->setIsPlaying(true);
    s->addEventListener(Sprite3D::PLAY_END, rt::listener([&](const rt::Value&) { s->setIsPlaying(false); }));
    std::vector<int> drawn;
    for (int i = 0; i < 6; ++i) {
        pass();
        drawn.push_back(drawnFrame());
    }
    EXPECT_THAT(drawn, ElementsAre(0, 1, 2, 3, 3, 3));
}

TEST_F(Sprite3DTest, PlayEndOnlyForListenedAnimationsOfSeveralFrames) {
    auto single = sprite("a/one.xml");
    auto multi = sprite("a/role.xml");
    single->setIsPlaying(true);
    multi->setIsPlaying(true);
    int singleEnds = 0, multiEnds = 0;
    const auto countSingle = rt::listener([&](const rt::Value&) { ++singleEnds; });
    const auto first = rt::listener([&](const rt::Value&) { ++multiEnds; });
    const auto second = rt::listener([&](const rt::Value&) { ++multiEnds; });
    single->addEventListener(Sprite3D::PLAY_END, countSingle);
    multi->addEventListener(Sprite3D::PLAY_END, first);
    multi->addEventListener(Sprite3D::PLAY_END, second);
    for (int i = 0; i < 4; ++i) pass();
    EXPECT_EQ(singleEnds, 0) << "a one-frame texture never wraps";
    EXPECT_EQ(multiEnds, 2);
    // Removing one of two callbacks stops "play_end" for the node.
    multi->removeEventListener(Sprite3D::PLAY_END, first);
    for (int i = 0; i < 8; ++i) pass();
    EXPECT_EQ(multiEnds, 2);
}

TEST_F(Sprite3DTest, SetupUrlAndSetupAnswerAsTheyShould) {
    auto s = std::make_shared<Sprite3D>();
    int setupEnds = 0;
    s->addEventListener(Sprite3D::SETUP_END, rt::listener([&](const rt::Value&) { ++setupEnds; }));

    // Waiting for one URL and then asked for another: the first is dropped.
    Files::put("b/late.png", png(16, 16));
    s->setupUrl("b/late.png");
    s->setupUrl("a/role.xml");
    EXPECT_EQ(s->waitingUrl(), "a/role.xml");
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_EQ(setupEnds, 1);
    EXPECT_EQ(s->getTextureData()->fullUrl(), "a/role.xml");
    EXPECT_EQ(s->totalFrame, 4);
    EXPECT_EQ(s->getTextureData()->useNum(), 1);

    // The URL it shows: "setup_end" again at once, from frame 0.
    s->setCurrentFrame(2);
    s->setupUrl("a/role.xml");
    EXPECT_EQ(setupEnds, 2);
    EXPECT_EQ(s->currentFrame(), 0);
    // The record it holds: from frame 0, no event, no second reference.
    s->setCurrentFrame(3);
    s->setup(s->getTextureData());
    EXPECT_EQ(setupEnds, 2);
    EXPECT_EQ(s->currentFrame(), 0);
    EXPECT_EQ(s->getTextureData()->useNum(), 1);

    // A texture that cannot be had: released what it held, waits for nothing.
    const auto held = s->getTextureData();
    s->setupUrl("missing.png");
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_EQ(setupEnds, 2);
    EXPECT_FALSE(s->getTextureData());
    EXPECT_TRUE(s->waitingUrl().empty());
    EXPECT_EQ(held->useNum(), 0);
}

TEST_F(Sprite3DTest, FrameSoundsArePreloadedAndPlayedWhilePlaying) {
    std::vector<std::string> loaded, played;
    FrameSound::setHooks([&](std::string_view url) { loaded.emplace_back(url); },
                         [&](std::string_view url) { played.emplace_back(url); });
    Files::put("a/step.xml", atlas("role.png", {{0, 0, 16, 16}, {16, 0, 16, 16, 0, 0, "step.mp3"}}));
    auto s = sprite("a/step.xml");
    EXPECT_THAT(loaded, ElementsAre("step.mp3"));
    s->setCurrentFrame(1);
    pass();
    pass();
    EXPECT_TRUE(played.empty()) << "a stopped node is silent";
    s->setIsPlaying(true);
    for (int i = 0; i < 4; ++i) pass();  // draws frames 1, 0, 1, 0
    EXPECT_THAT(played, ElementsAre("step.mp3", "step.mp3"));

    auto child = sprite("a/step.xml", s.get());
    child->setIsPlaying(true);
    root->stopAllPlaying();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(child->isPlaying());
}

}  // namespace
}  // namespace gpu_test

/*
 * Runs the renderer's static state against a recording context, which keeps its calls as text for
 * the tests to compare. create3d sets the sizes at once, but the context answers on a later turn
 * of the loop; only then are the buffers configured, the ready flag set and an event sent. The
 * fixture collects those events, which tell a first context, a re-created one and a texture reload
 * apart. Losing and creating the context again by hand plays the part of a device that went away.
 */
#include "engine/gpu/DisplayObject3D.h"

#include <gmock/gmock.h>

#include "SpriteTestSupport.h"
#include "engine/gpu/util/Util3D.h"

namespace gpu_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

class DisplayObject3DTest : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        // Registered before a test creates its context, so no event is missed. The listeners
        // capture this and may only be called while the fixture lives.
        EventManager::addEventListener(DisplayObject3D::CREATE_3D, rt::listener([this](const rt::Value& v) {
                                           created.push_back(v.toBool());
                                       }));
        EventManager::addEventListener(DisplayObject3D::RE_CREATE_3D,
                                       rt::listener([this](const rt::Value&) { ++recreated; }));
        EventManager::addEventListener(TextureManager::RE_LOAD_EVENT,
                                       rt::listener([this](const rt::Value&) { ++reloads; }));
    }

    // One entry for each creation event, in order: true for a context, false for an error.
    std::vector<bool> created;
    int recreated = 0;
    int reloads = 0;
};

TEST_F(DisplayObject3DTest, SizesAreRoundedUpToEven) {
    context = rt::gpu::RecordingContext3D::create();
    // An odd size grows by one: 1067 becomes 1068 with a half of 534, while 640 stays. The back
    // buffer takes the second pair, 1601 by 1081, as 1602 by 1082.
    DisplayObject3D::create3d(context, 1067, 640, 1601, 1081, 300);
    EXPECT_EQ(DisplayObject3D::width, 1068);
    EXPECT_EQ(DisplayObject3D::widthHalf, 534);
    EXPECT_EQ(DisplayObject3D::height, 640);
    EXPECT_EQ(DisplayObject3D::heightHalf, 320);
    EXPECT_EQ(DisplayObject3D::tWidth, 1602);
    EXPECT_EQ(DisplayObject3D::tHeight, 1082);
    EXPECT_EQ(DisplayObject3D::max, 300);
    turn();
    EXPECT_EQ(calls("configureBackBuffer"), std::vector<std::string>{"configureBackBuffer 1602x1082"});
}

TEST_F(DisplayObject3DTest, FirstContextConfiguresTheRendererAndAnnouncesIt) {
    context = rt::gpu::RecordingContext3D::create();
    DisplayObject3D::create3d(context, W, H, W, H, 300);
    EXPECT_TRUE(created.empty()) << "the context answers on a later turn";
    EXPECT_FALSE(Qv3D::isContextReady);
    turn();
    EXPECT_THAT(created, ElementsAre(true));
    EXPECT_TRUE(Qv3D::isContextReady);
    // The fixed settings, and buffers for the whole capacity.
    EXPECT_THAT(context->calls(),
                IsSupersetOf({"configureBackBuffer 960x640", "setCulling none",
                              "setBlendFactors sourceAlpha oneMinusSourceAlpha",
                              "setScissorRectangle 0 0 960 640", "createVertexBuffer 1 1200x3",
                              "uploadVertices 1 at 0 14400 bytes", "setVertexBufferAt 0 1 0 float3",
                              "createVertexBuffer 2 1200x2", "setVertexBufferAt 1 2 0 float2",
                              "createIndexBuffer 3 1800", "uploadIndices 3 at 0 1800"}));
    EXPECT_EQ(calls("uploadProgram").size(), 2u);  // plain and tinted, whatever the texture kind
    // Eight floats a quad, two for each of its four corners, which matches the 1200 vertices of
    // two floats above.
    EXPECT_EQ(DisplayObject3D::uvList.size(), 300u * 8);

    // A later context is a re-created one, never a first.
    context->loseContext();
    context->createContext();
    EXPECT_THAT(created, ElementsAre(true)) << "create_3d goes out once in the life of the process";
    EXPECT_EQ(recreated, 1);
}

TEST_F(DisplayObject3DTest, ContextErrorAnnouncesFalseAndNothingIsConfigured) {
    context = rt::gpu::RecordingContext3D::create();
    DisplayObject3D::create3d(context, W, H, W, H, 300);
    // Fails the request while it is still waiting for its turn, so the only announcement is the
    // false one.
    context->failContext("no device");
    EXPECT_THAT(created, ElementsAre(false));
    EXPECT_FALSE(Qv3D::isContextReady);
    EXPECT_TRUE(calls("configureBackBuffer").empty());
}

TEST_F(DisplayObject3DTest, RecreatedContextReloadsNowWhenActiveOrAtActivation) {
    startContext();
    // Active: configured again and reloaded at once.
    context->loseContext();
    EXPECT_FALSE(Qv3D::isContextReady);
    context->createContext();
    EXPECT_TRUE(Qv3D::isContextReady);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(recreated, 1);
    EXPECT_EQ(calls("configureBackBuffer").size(), 1u);

    // In the background the reload waits for the application to come back.
    Qv3D::isActivate = false;
    context->loseContext();
    context->createContext();
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(DisplayObject3D::needReload);
    Qv3D::isActivate = true;
    // Makes up for the reload that needReload remembered: reloads goes from 1 to 2 and the flag is
    // cleared.
    DisplayObject3D::reloadTextures();
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(recreated, 2);
    EXPECT_FALSE(DisplayObject3D::needReload);
}

TEST_F(DisplayObject3DTest, CapacityIsHeldToWhatIndicesCanName) {
    context = rt::gpu::RecordingContext3D::create();
    // At four vertices a quad this would need 400000 vertices, more than the indices can name, so
    // the capacity is cut down instead of refused.
    DisplayObject3D::create3d(context, W, H, W, H, 100000);
    EXPECT_EQ(DisplayObject3D::max, DisplayObject3D::MAX_CAPACITY);
    // Zero is raised to 1, so the capacity never drops to nothing.
    DisplayObject3D::create3d(context, W, H, W, H, 0);
    EXPECT_EQ(DisplayObject3D::max, 1);
}

TEST(Util3DTest, NextPowerOfTwo) {
    // A power of two is its own answer, and 0 stays 0. Above 0x80000000 the next power would be 2
    // to the 32nd, which does not fit in 32 bits, so the result is 0.
    const std::pair<uint32_t, uint32_t> cases[] = {{0, 0},          {1, 1},       {2, 2},
                                                   {3, 4},          {5, 8},       {100, 128},
                                                   {1024, 1024},    {1025, 2048}, {0x80000000u, 0x80000000u},
                                                   {0x80000001u, 0}};
    for (auto [v, expected] : cases) EXPECT_EQ(Util3D::nextPowerOfTwo(v), expected) << v;
}

}  // namespace
}  // namespace gpu_test

#include "LoginRoad.h"
#include "runtime/app/Application.h"

// A standing screen costs what changes on it: at the login's start block
// only the drifting clouds move, half a pixel or so a frame, so the window
// draws a frame in two or fewer, and each only where the clouds are.
namespace tovan::test {
namespace {

class StandingRoadTest : public LoginRoad {};

TEST_F(StandingRoadTest, TheStandingLoginScreenDrawsOnlyWhereItsCloudsMovedAPixel) {
    toStartBlock();
    road.runFor(3000);
    const rt::Window& window = road.application().window();
    ASSERT_TRUE(window.keepsComposite());
    const uint64_t shown = window.framesShown(), composed = window.pixelsComposed();
    constexpr int FRAMES = 90;
    road.runFor(FRAMES * Road::FRAME_MS);
    const uint64_t drawn = window.framesShown() - shown;
    EXPECT_GT(drawn, 0u) << "the clouds drift";
    EXPECT_LE(drawn, uint64_t(FRAMES * 2 / 3)) << "a cloud is drawn again once it moved a pixel";
    const uint64_t perFrame = (window.pixelsComposed() - composed) / drawn;
    EXPECT_LT(perFrame, uint64_t(Road::WIDTH * Road::HEIGHT / 3)) << "only the clouds' rectangles";
    // What was drawn in pieces is the picture drawn whole.
    rt::Application& app = road.application();
    const rt::Result<rt::Image> pieces = app.captureFrame();
    ASSERT_TRUE(pieces) << pieces.error();
    const uint64_t before = window.pixelsComposed();
    app.renderer().invalidateAll();
    const rt::Result<rt::Image> whole = app.captureFrame();
    ASSERT_TRUE(whole) << whole.error();
    EXPECT_EQ(window.pixelsComposed() - before, uint64_t(Road::WIDTH * Road::HEIGHT)) << "drawn whole";
    EXPECT_TRUE(pieces.value().bgra == whole.value().bgra);
}

}  // namespace
}  // namespace tovan::test

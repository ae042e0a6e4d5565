// Counts heap allocations of an idle display frame of the whole application:
// the stage's frame, the engine's scene, the 2D layer and the swap. Replacing
// the global allocation functions affects the whole test program; they only
// count. (The GL driver and SDL allocate with malloc, which is not counted:
// this watches the client's own code.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "runtime/app/Application.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "support/GlDriverLeaks.h"

#include "support/AllocationCounter.h"

using tovan::test::allocations;

namespace rt {
namespace {

TEST(AppFrameAllocationTest, AnIdleFrameAllocatesNothing) {
    RunLoop& loop = RunLoop::instance();
    loop.reset(RunLoop::Driver::Virtual);
    ApplicationOptions options;
    options.window = {64, 48, "frames", true};
    auto opened = Application::open(options);
    ASSERT_TRUE(opened) << opened.error();
    Application& app = *opened.value();
    tovan::test::pinDriverLibraries();
    gpu::Context3D& gpu = app.context3D();
    gpu.requestContext();
    loop.runUntil([&] { return gpu.ready(); });
    gpu.configureBackBuffer(64, 48);
    app.stage().addEventListener(Event::ENTER_FRAME, eventListener([&gpu](Event&) {
                                     gpu.clear(0, 0.5f, 0);
                                     gpu.present();
                                 }));
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawRect(4, 4, 10, 10);
    app.stage().addChild(shape);
    loop.runFrames(2);  // warm up: the first frame draws and uploads everything

    const long before = allocations;
    const uint64_t shown = app.window().framesShown();
    loop.runFrames(60);
    EXPECT_EQ(allocations, before);
    EXPECT_EQ(app.window().framesShown(), shown + 60);
}

}  // namespace
}  // namespace rt

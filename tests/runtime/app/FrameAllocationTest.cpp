// Counts heap allocations of an idle display frame of the whole application:
// the stage's frame, the engine's scene, the 2D layer and the swap. Replacing
// the global allocation functions affects the whole test program; they only
// count. (The GL driver and SDL allocate with malloc, which is not counted:
// this watches the client's own code.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "support/GlDriverLeaks.h"
#include "runtime/app/Application.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace {
long allocations = 0;
}

// Every plain and array form is replaced, so whatever a library allocates
// with one form and frees with another (the GL driver's LLVM does) meets
// malloc and free on both sides. Not inlined, so the compiler does not pair a
// replaced new with free() and warn.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    return operator new(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace rt {
namespace {

TEST(FrameAllocationTest, AnIdleFrameAllocatesNothing) {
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

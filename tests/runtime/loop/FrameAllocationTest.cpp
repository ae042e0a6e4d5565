// Counts heap allocations around the loop's frame path. Replacing the global
// allocation functions affects the whole test program; they only count.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "runtime/loop/RunLoop.h"

namespace {
long allocations = 0;
}

// Not inlined, so the compiler does not pair a replaced new with free() and warn.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace rt {
namespace {

struct Stepper : Object {
    int steps = 0;
    void step() { ++steps; }
};

TEST(FrameAllocationTest, FramesAllocateNothing) {
    RunLoop& loop = RunLoop::instance();
    loop.reset(RunLoop::Driver::Virtual);
    auto owned = std::make_shared<Stepper>();
    Stepper plain;
    int lambdaSteps = 0;
    loop.addFrameHandler(listener(owned.get(), &Stepper::step));
    loop.addFrameHandler(listener(&plain, &Stepper::step));
    loop.addFrameHandler(listener([&lambdaSteps] { ++lambdaSteps; }));
    loop.runFrames(1);  // warm up

    const long before = allocations;
    loop.runFrames(300);
    EXPECT_EQ(allocations, before);
    EXPECT_EQ(owned->steps, 301);
    EXPECT_EQ(plain.steps, 301);
    EXPECT_EQ(lambdaSteps, 301);
    loop.reset(RunLoop::Driver::Virtual);
}

}  // namespace
}  // namespace rt

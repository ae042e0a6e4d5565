// Counts heap allocations around the loop's frame path. Replacing the global
// allocation functions affects the whole test program; they only count.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "runtime/loop/RunLoop.h"

#include "support/AllocationCounter.h"

using tovan::test::allocations;

namespace rt {
namespace {

struct Stepper : Object {
    int steps = 0;
    void step() { ++steps; }
};

TEST(LoopFrameAllocationTest, FramesAllocateNothing) {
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

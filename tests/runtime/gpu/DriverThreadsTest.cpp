#include "runtime/gpu/DriverThreads.h"

#include <gtest/gtest.h>

namespace rt::gpu {
namespace {

TEST(DriverThreadsTest, CountFitsTheSurfaceAndTheProcessors) {
    struct Case {
        int width, height, processors, expected;
    };
    const Case cases[] = {
        {960, 640, 15, 0},    // the client's window: drawn by the calling thread
        {1280, 800, 15, 0},   // just under a megapixel
        {1920, 1080, 15, 1},  // full screen: one helper
        {3840, 2160, 15, 7},  // each further megapixel another
        {3840, 2160, 4, 3},   // never more than the other processors
        {3840, 2160, 1, 0},   // one processor: no helper
        {3840, 2160, 0, 0},   // processors unknown
        {-5, 640, 15, 0},     // a degenerate size
        {100000, 100000, 8, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DriverThreads::countFor(c.width, c.height, c.processors), c.expected)
            << c.width << "x" << c.height << " on " << c.processors;
    }
}

}  // namespace
}  // namespace rt::gpu

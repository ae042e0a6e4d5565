/*
 * Derives a thread count from surface area and processors, then publishes it through the
 * environment.
 */
#include "runtime/gpu/DriverThreads.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

namespace rt::gpu {

// 1920 x 1080 on 8 processors gives min(2073600 / 1048576, 7) = 1; an unknown processor count of 0
// gives 0.
int DriverThreads::countFor(int width, int height, int processors) {
    const long long pixels = static_cast<long long>(std::max(0, width)) * std::max(0, height);
    const long long others = std::max(0, processors - 1);
    return static_cast<int>(std::min(pixels / PIXELS_PER_THREAD, others));
}

int DriverThreads::fit(int width, int height) {
    if (std::getenv("LP_NUM_THREADS")) return -1;
    const int count = countFor(width, height, static_cast<int>(std::thread::hardware_concurrency()));
    setenv("LP_NUM_THREADS", std::to_string(count).c_str(), 0);
    return count;
}

}  // namespace rt::gpu

#pragma once

namespace rt::gpu {

// The software GL driver (Mesa's llvmpipe) starts one rasterizer thread per
// processor, each woken for every frame however small the surface: on a
// many-core machine a standing 960 x 640 window then costs more in waking
// and joining those threads, and in their stacks and heaps, than in drawing.
// Up to about a megapixel the calling thread rasterizes faster alone; a
// bigger surface gets a thread for each further megapixel, never more than
// the other processors there are. fit() sets that count before the first GL
// context exists, when the driver reads it (LP_NUM_THREADS); a count the
// user set stands, and a hardware driver ignores the setting.
class DriverThreads {
public:
    static constexpr long long PIXELS_PER_THREAD = 1024 * 1024;

    static int countFor(int width, int height, int processors);
    // Sets LP_NUM_THREADS unless it is set; returns the count set, or -1
    // when the user's own setting stands.
    static int fit(int width, int height);
};

}  // namespace rt::gpu

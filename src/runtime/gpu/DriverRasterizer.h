#pragma once

namespace rt::gpu {

// The software GL driver (Mesa's llvmpipe) has a second rasterizer of its
// own, for screen-aligned textured rectangles, which it takes only when the
// framebuffer is of its native B, G, R, A order: the window's own, but not
// a framebuffer object of R, G, B, A. It samples and blends a few pixels a
// shade differently from the general one, so a picture would differ by
// where it was composed (the window, a composite, a snapshot), and it saves
// nothing measurable on what the client draws. keepGeneral() asks the driver
// for the general one alone (LP_PERF=no_rast_linear) before the first GL
// context exists, when the driver reads it; a setting the user made stands,
// and a hardware driver ignores it.
class DriverRasterizer {
public:
    // False when the user's own setting stands.
    static bool keepGeneral();
};

}  // namespace rt::gpu

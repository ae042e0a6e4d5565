#pragma once

namespace rt::gpu {

// What every GL surface of the client asks SDL for before it creates its
// window, the shown one and the offscreen one alike, so that both get the
// same kind of context: OpenGL ES 3.0 on 8-bit red, green, blue and alpha,
// with no depth, stencil or multisampling buffers, double-buffered.
class GlAttributes {
public:
    static void requestEs3();
};

}  // namespace rt::gpu

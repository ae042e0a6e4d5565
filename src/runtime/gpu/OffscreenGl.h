#pragma once

#include <memory>

#include "runtime/gpu/Status.h"
#include "runtime/value/Result.h"

struct SDL_Window;

namespace rt::gpu {

// A GL ES 3 context with nowhere to show, for tests and headless runs: a
// hidden SDL window on SDL's offscreen video driver (EGL on Mesa), unless
// SDL_VIDEODRIVER names another driver. Its framebuffer 0 is width x height
// with 8-bit RGBA, and the context is current after create().
//
// dropContext() and createContext() destroy the GL context and make a new
// one, the way a real loss behaves: every object of the old context is gone.
class OffscreenGl {
public:
    static Result<std::shared_ptr<OffscreenGl>> create(int width, int height);
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;
    ~OffscreenGl();

    void dropContext();
    Status createContext();
    bool hasContext() const { return context_ != nullptr; }
    void swap();
    int width() const { return width_; }
    int height() const { return height_; }

private:
    OffscreenGl(int width, int height) : width_(width), height_(height) {}

    int width_;
    int height_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace rt::gpu

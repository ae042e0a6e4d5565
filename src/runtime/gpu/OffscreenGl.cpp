/*
 * Starts SDL video, opens a hidden window and makes a GL context in it, passing on SDL's own error
 * when one of these fails. The window lives as long as the object, while the context inside it can
 * be dropped and made again. Teardown runs in reverse: context, window, then the hold on the video
 * subsystem.
 */
#include "runtime/gpu/OffscreenGl.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>

#include "runtime/gpu/DriverRasterizer.h"
#include "runtime/gpu/DriverThreads.h"
#include "runtime/gpu/GlAttributes.h"

namespace rt::gpu {

Result<std::shared_ptr<OffscreenGl>> OffscreenGl::create(int width, int height) {
    using R = Result<std::shared_ptr<OffscreenGl>>;
    if (width < 1 || height < 1) return R::failure("offscreen size must be positive");
    DriverThreads::fit(width, height);
    DriverRasterizer::keepGeneral();
    // Only when nothing chose a driver: a test run in a desktop session stays
    // off the screen, and SDL_VIDEODRIVER can still pick another.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && !std::getenv("SDL_VIDEODRIVER")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return R::failure(std::string("SDL video could not start: ") + SDL_GetError());
    }
    // Built as soon as the subsystem has started, because the destructor gives that start back;
    // the failure returns below rely on it for cleanup.
    std::shared_ptr<OffscreenGl> gl(new OffscreenGl(width, height));
    // SDL uses the GL attributes when it creates the window, so they are set before it.
    GlAttributes::requestEs3();
    gl->window_ = SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!gl->window_) return R::failure(ErrorKind::Io, std::string("no offscreen window: ") + SDL_GetError());
    if (Status s = gl->createContext(); !s) return R::failure(s.kind(), s.error());
    return R::success(gl);
}

OffscreenGl::~OffscreenGl() {
    dropContext();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void OffscreenGl::dropContext() {
    if (!context_) return;
    // Unbound first, so the thread is not left with a deleted context as its current one.
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
}

Status OffscreenGl::createContext() {
    // With a context already there, this keeps it and its objects and reports success.
    if (context_) return {};
    SDL_GLContext context = SDL_GL_CreateContext(window_);
    if (!context) return Status::failure(ErrorKind::Io, std::string("no GL ES 3 context: ") + SDL_GetError());
    context_ = context;
    SDL_GL_MakeCurrent(window_, context);
    return {};
}

void OffscreenGl::swap() {
    if (context_) SDL_GL_SwapWindow(window_);
}

}  // namespace rt::gpu

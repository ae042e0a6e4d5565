#include "runtime/app/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "runtime/app/DriverPages.h"
#include "runtime/display/AreaSet.h"
#include "runtime/gpu/DriverRasterizer.h"
#include "runtime/gpu/DriverThreads.h"
#include "runtime/gpu/GlAttributes.h"
#include "runtime/io/Log.h"

namespace rt {

namespace {

bool hasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// Video on the driver SDL picks, or on the offscreen one when asked, when
// there is no display to pick, or when the display's driver fails.
bool startVideo(bool offscreen) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const bool chosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (offscreen || (!chosen && !hasDisplay())) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    if (offscreen) return false;
    log("window", std::string("no video on the display (") + SDL_GetError() + "), going offscreen");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

}  // namespace

Result<std::unique_ptr<Window>> Window::open(const WindowOptions& options) {
    using R = Result<std::unique_ptr<Window>>;
    if (options.width < 1 || options.height < 1) return R::failure("window size must be positive");
    // Before the driver starts: its thread count and rasterizer are fixed then.
    gpu::DriverThreads::fit(options.width, options.height);
    gpu::DriverRasterizer::keepGeneral();
    if (!startVideo(options.offscreen))
        return R::failure(std::string("SDL video could not start: ") + SDL_GetError());
    std::unique_ptr<Window> w(new Window());
    const char* driver = SDL_GetCurrentVideoDriver();
    w->offscreen_ = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    w->vsync_ = options.vsync && !w->offscreen_;
    gpu::GlAttributes::requestEs3();
    uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!w->window_) return R::failure(std::string("no window: ") + SDL_GetError());
    w->id_ = SDL_GetWindowID(w->window_);
    if (gpu::Status s = w->makeContext(); !s) return R::failure(s.error());
    if (!w->offscreen_) w->subBuffer_ = SubBufferCopy::find(w->window_);
    w->refreshSize();
    w->ensureComposite();
    w->gpu_ = gpu::GlContext3D::create();
    Window* self = w.get();
    w->gpu_->setPresentHook([self] { self->notePresent(); });
    w->gpu_->setKeepHook([self] { self->sceneKept_ = true; });
    return R::success(std::move(w));
}

Window::~Window() {
    // What is freed below belongs to this context, whichever was current.
    if (context_) SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    if (gpu_) {
        gpu_->setPresentHook(nullptr);
        gpu_->setKeepHook(nullptr);
        // Frees its objects while the context is still current (a context
        // already lost has none); whoever still holds it gets refusals from
        // now on.
        gpu_->dispose();
    }
    if (context_) overlay_.release(true);
    if (context_) releaseComposite(true);
    if (context_) {
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    }
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

gpu::Status Window::makeContext() {
    SDL_GLContext context = SDL_GL_CreateContext(window_);
    if (!context) return gpu::Status::failure(std::string("no GL ES 3 context: ") + SDL_GetError());
    context_ = context;
    SDL_GL_MakeCurrent(window_, context);
    // The driver has loaded and started, and no shader is compiled yet.
    DriverPages::releaseAfterFirstContext();
    if (SDL_GL_SetSwapInterval(vsync_ ? 1 : 0) != 0 && vsync_) {
        log("window", std::string("no vsync: ") + SDL_GetError());
    }
    return {};
}

int Window::screenWidth() const {
    SDL_Rect bounds;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (offscreen_ || display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) return pixelWidth_;
    return int(bounds.w * (double(pixelWidth_) / width_) + 0.5);
}

int Window::screenHeight() const {
    SDL_Rect bounds;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (offscreen_ || display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) return pixelHeight_;
    return int(bounds.h * (double(pixelHeight_) / height_) + 0.5);
}

bool Window::refreshSize() {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    // A minimised window may report nothing; the last real size stands.
    if (w < 1 || h < 1 || pw < 1 || ph < 1) return false;
    const bool changed = w != width_ || h != height_ || pw != pixelWidth_ || ph != pixelHeight_;
    width_ = w;
    height_ = h;
    pixelWidth_ = pw;
    pixelHeight_ = ph;
    if (changed) {
        stale_ = true;
        if (context_ && subBuffer_) {
            SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
            subBuffer_->resized();
        }
        if (context_) ensureComposite();
    }
    return changed;
}

void Window::setFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log("window", std::string("full screen refused: ") + SDL_GetError());
    }
}

gpu::Status Window::drawFrame(Image* capture) {
    if (!context_) return gpu::Status::failure("no GL context");
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    if (sceneDrawer_) sceneDrawer_.invoke();
    // The drawer may have dropped the context (a simulated loss).
    if (!context_) return gpu::Status::failure("no GL context");
    const bool kept = sceneKept_ && sceneShown_ && !scenePresented_;
    findChangedAreas(kept);
    const PixelRect all{0, 0, pixelWidth_, pixelHeight_};
    // The layer is laid over the scene as it is now wherever it is laid: a
    // kept scene, or one that drew less than that, draws again there, and
    // a scene that cannot be drawn leaves it clear.
    if (kept || scenePresented_) {
        for (const PixelRect& area : areas_) {
            if (sceneCovers(area) || !gpu_ || !context_) continue;
            (void)gpu_->setDrawArea(
                area == all ? std::nullopt
                            : std::optional(gpu::ScissorRect{area.x, area.y, area.width, area.height}));
            gpu_->requestRedraw();
        }
    }
    if (!context_) return gpu::Status::failure("no GL context");
    const bool clear = !scenePresented_;
    sceneShown_ = scenePresented_ || (kept && areas_.empty());
    scenePresented_ = false;
    sceneWhole_ = false;
    sceneAreas_.clear();
    sceneKept_ = false;
    stale_ = false;
    // A failed overlay (logged where it failed) still leaves the scene to show.
    for (const PixelRect& area : areas_) {
        overlay_.draw(pixelWidth_, pixelHeight_, clear, area);
        pixelsComposed_ += uint64_t(area.width) * uint64_t(area.height);
    }
    if (gpu_ && gpu_->ready()) (void)gpu_->setDrawArea(std::nullopt);
    if (capture) readFrame(*capture);
    swap();
    ++framesShown_;
    return {};
}

void Window::findChangedAreas(bool sceneKept) {
    areas_.clear();
    const PixelRect all{0, 0, pixelWidth_, pixelHeight_};
    // Nothing kept to draw over: a first frame, a new context or size, a
    // scene that went (its picture must be cleared), a scene drawn on demand.
    const bool sceneGone = sceneShown_ && !scenePresented_ && !sceneKept;
    // The scene's areas are in its back buffer's pixels, which are the
    // framebuffer's only when the two are the same size; so are the layer's.
    const bool aligned =
        gpu_ && gpu_->backBufferWidth() == pixelWidth_ && gpu_->backBufferHeight() == pixelHeight_;
    const bool layerAligned = !overlay_.hasSurface() || (overlay_.surfaceWidth() == pixelWidth_ &&
                                                         overlay_.surfaceHeight() == pixelHeight_);
    if (!keepsComposite() || stale_ || sceneGone || sceneDrawer_ || !layerAligned ||
        (scenePresented_ && (sceneWhole_ || !aligned))) {
        areas_.push_back(all);
        return;
    }
    // The layer's changed areas and the scene's, each pixel once: the layer
    // is laid over the scene a single time wherever it is laid, and two
    // areas that overlap are not composed as the box around both. Too many
    // pieces: the areas joined wherever they meet.
    std::array<PixelRect, Areas::MOST_SOURCES> changed{};
    AreaSet<PixelRect, Areas::MOST_SOURCES> joined;
    size_t count = 0;
    auto add = [&](const PixelRect& area) {
        const PixelRect inside = area.intersection(all);
        if (inside.empty()) return;
        joined.add(inside);
        if (count < changed.size()) changed[count] = inside;
        ++count;
    };
    for (const PixelRect& area : overlay_.pendingAreas()) add(area);
    if (scenePresented_)
        for (const PixelRect& area : sceneAreas_) add(area);
    Areas pieces;
    if (count <= changed.size() && pieces.cover(std::span<const PixelRect>(changed.data(), count))) {
        areas_.assign(pieces.begin(), pieces.end());
    } else {
        areas_.assign(joined.begin(), joined.end());
    }
}

bool Window::sceneCovers(const PixelRect& area) const {
    if (!scenePresented_) return false;
    if (sceneWhole_) return true;
    // The scene's areas may overlap: the area is covered when the pieces
    // of it they hold add up to all of it.
    std::array<PixelRect, Areas::MOST_SOURCES> held{};
    size_t count = 0;
    for (const PixelRect& drawn : sceneAreas_) {
        if (drawn.contains(area)) return true;
        const PixelRect part = drawn.intersection(area);
        if (part.empty()) continue;
        if (count == held.size()) return false;
        held[count++] = part;
    }
    Areas pieces;
    if (!pieces.cover(std::span<const PixelRect>(held.data(), count))) return false;
    long long covered = 0;
    for (const PixelRect& piece : pieces) covered += piece.area();
    return covered == area.area();
}

void Window::notePresent() {
    scenePresented_ = true;
    const auto drawn = gpu_ ? gpu_->presentedAreas() : std::nullopt;
    if (!drawn) {
        sceneWhole_ = true;
        return;
    }
    for (const gpu::ScissorRect& a : *drawn) sceneAreas_.push_back(PixelRect{a.x, a.y, a.width, a.height});
}

bool Window::ensureComposite() {
    if (windowKeepsPixels() || compositeRefused_ || pixelWidth_ < 1 || pixelHeight_ < 1) return false;
    if (compositeFb_ && compositeWidth_ == pixelWidth_ && compositeHeight_ == pixelHeight_) return true;
    if (!compositeFb_) {
        glGenFramebuffers(1, &compositeFb_);
        glGenRenderbuffers(1, &compositeColour_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, compositeColour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, pixelWidth_, pixelHeight_);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, compositeFb_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, compositeColour_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log("window", "no framebuffer object for the composite: every frame is drawn whole");
        releaseComposite(true);
        compositeRefused_ = true;
        return false;
    }
    compositeWidth_ = pixelWidth_;
    compositeHeight_ = pixelHeight_;
    // What it holds is not a picture yet.
    stale_ = true;
    return true;
}

void Window::releaseComposite(bool stillCurrent) {
    if (stillCurrent) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (compositeFb_) glDeleteFramebuffers(1, &compositeFb_);
        if (compositeColour_) glDeleteRenderbuffers(1, &compositeColour_);
    }
    compositeFb_ = compositeColour_ = 0;
    compositeWidth_ = compositeHeight_ = 0;
}

void Window::swap() {
    // A window that swaps holds no known picture in its back buffer after
    // the swap: the composite is copied into it whole.
    if (compositeFb_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, compositeFb_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
        glDisable(GL_SCISSOR_TEST);
        blit({0, 0, compositeWidth_, compositeHeight_});
        if (scissor) glEnable(GL_SCISSOR_TEST);
    }
    if (subBuffer_) {
        for (const PixelRect& a : areas_) subBuffer_->copy(a, pixelHeight_);
    } else {
        SDL_GL_SwapWindow(window_);
    }
    // Offscreen the surface is a pbuffer, whose swap does nothing: without a
    // flush the driver keeps binning every frame's draws into one scene,
    // tens of megabytes, until its own limit forces the flush.
    if (offscreen_) glFlush();
    // The scene's next pass draws into the composite again.
    if (compositeFb_) glBindFramebuffer(GL_FRAMEBUFFER, compositeFb_);
}

void Window::blit(const PixelRect& area) {
    // GL counts rows from the bottom.
    const int x0 = area.x, y0 = compositeHeight_ - area.y - area.height;
    const int x1 = area.x + area.width, y1 = compositeHeight_ - area.y;
    glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    pixelsCopied_ += uint64_t(area.width) * uint64_t(area.height);
}

bool Window::needsFrame(bool layerChanged) const {
    return layerChanged || stale_ || bool(sceneDrawer_) || scenePresented_ || (sceneShown_ && !sceneKept_);
}

void Window::showFrame(bool layerChanged) {
    if (needsFrame(layerChanged)) (void)drawFrame();
    sceneKept_ = false;
}

void Window::readFrame(Image& capture) const {
    const int w = pixelWidth_, h = pixelHeight_;
    const size_t row = size_t(w) * 4;
    std::vector<uint8_t> rgba(row * size_t(h));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    capture.width = w;
    capture.height = h;
    capture.bgra.resize(rgba.size());
    // GL's rows run from the bottom; the window is opaque whatever the
    // blending left in alpha.
    for (int y = 0; y < h; ++y) {
        const uint8_t* from = rgba.data() + size_t(h - 1 - y) * row;
        uint8_t* to = capture.bgra.data() + size_t(y) * row;
        for (int x = 0; x < w; ++x, from += 4, to += 4) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
            to[3] = 255;
        }
    }
}

void Window::dropContext() {
    if (!context_) return;
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    overlay_.release(true);
    releaseComposite(true);
    announce_ = gpu_->ready();
    gpu_->contextLost(true);
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
    scenePresented_ = false;
    sceneWhole_ = false;
    sceneAreas_.clear();
    stale_ = true;
}

gpu::Status Window::recreateContext() {
    if (context_) return {};
    if (gpu::Status s = makeContext(); !s) return s;
    ensureComposite();
    // Only a context that was in use is announced again; one nobody has
    // asked for yet comes when it is asked for.
    if (announce_) gpu_->contextCreated();
    announce_ = false;
    return {};
}

}  // namespace rt

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/app/StageOverlay.h"
#include "runtime/gpu/GlContext3D.h"
#include "runtime/loop/Listener.h"
#include "runtime/value/Result.h"
#include "runtime/zip/Image.h"

struct SDL_Window;

namespace rt {

struct WindowOptions {
    int width = 960;
    int height = 640;
    std::string title = "tovan";
    // SDL's offscreen driver (EGL on Mesa, nothing shown) even where there is
    // a display; it is taken anyway when there is none.
    bool offscreen = false;
    bool fullscreen = false;
    // Swap with the display's refresh; never on the offscreen driver, whose
    // frames nobody watches.
    bool vsync = true;
};

// The SDL window with its GL ES 3 context, the GPU context that draws into
// it (GlContext3D), and the frame that shows both layers.
//
// A frame is composed here, not by the GPU context: present() of the context
// only marks the scene as drawn, and drawFrame() lays the 2D stage surface
// over it (StageOverlay) before the one buffer swap. So the engine draws and
// presents its scene as it likes during the frame, and a frame in which it
// presented nothing (the scene hidden, the application in the background)
// still shows the interface, over black. A scene drawer, when set, is called
// at the start of drawFrame() for a scene drawn on demand.
//
// The context can be dropped and made again, as a lost context would be: the
// overlay's objects and every handle of the GPU context are freed while the
// old context is still current, "Lost" and later "Created" go out, and
// nothing of the old context is ever used again.
//
// The window owns the GL context; the GPU context may be held by others
// beyond the window's life, but is disposed (refusing every call) when the
// window goes.
class Window {
public:
    static Result<std::unique_ptr<Window>> open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    uint32_t id() const { return id_; }
    bool offscreen() const { return offscreen_; }
    // In SDL's window units, and in drawable pixels (more on a dense display).
    int width() const { return width_; }
    int height() const { return height_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    // The full-screen size in pixels: the bounds of the window's display, or
    // the window's own size offscreen.
    int screenWidth() const;
    int screenHeight() const;
    // Reads the sizes again after SDL reported a change; true when they differ.
    bool refreshSize();
    void setFullscreen(bool on);

    const std::shared_ptr<gpu::GlContext3D>& context3D() const { return gpu_; }
    void setSceneDrawer(Task drawer) { sceneDrawer_ = std::move(drawer); }
    StageOverlay& overlay() { return overlay_; }

    // One frame: the scene, the 2D layer over it, the swap. With capture the
    // finished frame is read back into it (opaque BGRA, rows from the top)
    // before the swap. Refused while there is no GL context.
    // A scene kept since the last frame (keepPresent) is asked to present
    // again first, so the frame shows it under the new 2D layer.
    gpu::Status drawFrame(Image* capture = nullptr);
    uint64_t framesShown() const { return framesShown_; }
    // Whether a frame would show anything new, given whether the 2D layer
    // changed: a swap of the same picture costs the software driver a whole
    // composite, so an idle screen is not drawn again. The scene needs a frame
    // when it was presented since the last one, or was on the last one shown
    // and is gone now (neither presented nor kept); a scene drawer or a new
    // context or size always does.
    bool needsFrame(bool layerChanged) const;
    // The loop's frame: drawn when needsFrame says so, else the window goes
    // on showing the last one. Either way the scene's keep is spent.
    void showFrame(bool layerChanged);
    // The scene of the last frame shown stands for the next one, as its
    // keepPresent says; also for a frame composed outside the loop's pass
    // (the snapshot at exit), which should show what the window showed.
    void keepScene() { sceneKept_ = true; }

    bool hasContext() const { return context_ != nullptr; }
    void dropContext();
    gpu::Status recreateContext();

private:
    Window() = default;
    gpu::Status makeContext();
    void readFrame(Image& capture) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    uint32_t id_ = 0;
    bool offscreen_ = false;
    bool vsync_ = false;
    int width_ = 0;
    int height_ = 0;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    std::shared_ptr<gpu::GlContext3D> gpu_;
    StageOverlay overlay_;
    Task sceneDrawer_;
    bool scenePresented_ = false;
    bool sceneKept_ = false;
    bool sceneShown_ = false;
    // Nothing is on screen yet, or what is there belongs to another context
    // or size.
    bool stale_ = true;
    bool announce_ = false;
    uint64_t framesShown_ = 0;
};

}  // namespace rt

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/app/StageOverlay.h"
#include "runtime/app/SubBufferCopy.h"
#include "runtime/gpu/DisjointAreas.h"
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
// over it (StageOverlay) before the one buffer swap.
//
// A frame costs what changed on it. Scene and layer are composed into a
// picture that outlives the frame, and each frame draws again only where
// either changed, as rectangles that do not overlap (DisjointAreas: the
// pixels of two overlapping changes once each, not the box around both):
// the scene's pass tells its areas through the GPU context's draw area, the
// layer its uploaded areas; inside each the scene is drawn (again, when its
// own area was smaller) and the layer laid over it. Where the window keeps
// its pixels (offscreen, where the swap leaves the one surface as it is; on
// X11 where the driver shows parts of the back buffer without a swap,
// SubBufferCopy) that picture is the window's own framebuffer, and only the
// changed areas are shown. Elsewhere it is a framebuffer object of the
// window's (the composite), copied into the window whole before the swap:
// a copy into the window's framebuffer costs the software driver a pass of
// its own over every pixel, which a window that keeps its pixels is spared.
// A first frame, a new
// context or size, or a scene that went, compose everything. So the engine draws and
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
    // Pixels composed again over all frames shown: the cost of what changed.
    uint64_t pixelsComposed() const { return pixelsComposed_; }
    // Pixels copied from the composite into the window over all frames.
    uint64_t pixelsCopied() const { return pixelsCopied_; }
    // Whether frames are composed in a picture kept between frames: the
    // window's own, or the composite (false where the window swaps and the
    // driver offers no framebuffer object: every frame is whole).
    bool keepsComposite() const { return windowKeepsPixels() || compositeFb_ != 0; }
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
    // The display lost what the window showed (it was covered, or
    // minimised): the next frame is drawn and shown whole.
    void exposed() { stale_ = true; }

    bool hasContext() const { return context_ != nullptr; }
    void dropContext();
    gpu::Status recreateContext();

private:
    Window() = default;
    gpu::Status makeContext();
    void readFrame(Image& capture) const;
    // The scene presented, within the GPU context's draw area.
    void notePresent();
    // Where this frame must be composed again, in framebuffer pixels: a
    // few rectangles apart from each other (areas_).
    void findChangedAreas(bool sceneKept);
    bool sceneCovers(const PixelRect& area) const;
    // Whether the window's own framebuffer keeps the last frame: offscreen,
    // where the swap leaves the one pbuffer as it is, and on X11 where the
    // driver shows parts of the back buffer without a swap (SubBufferCopy).
    // Frames are then composed in it directly, and no composite is made.
    bool windowKeepsPixels() const { return offscreen_ || subBuffer_ != nullptr; }
    // The composite at the drawable's size, bound for drawing; false when
    // the window keeps its own pixels, or when the driver refuses it (the
    // window's own framebuffer is drawn then).
    bool ensureComposite();
    void releaseComposite(bool stillCurrent);
    // The composite into the window, and the swap.
    void swap();
    // An area of the composite into the window's framebuffer.
    void blit(const PixelRect& area);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    uint32_t id_ = 0;
    bool offscreen_ = false;
    std::unique_ptr<SubBufferCopy> subBuffer_;
    bool vsync_ = false;
    int width_ = 0;
    int height_ = 0;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    std::shared_ptr<gpu::GlContext3D> gpu_;
    StageOverlay overlay_;
    Task sceneDrawer_;
    bool scenePresented_ = false;
    // Where the scene's presents of this frame drew; all of it when whole.
    std::vector<PixelRect> sceneAreas_;
    bool sceneWhole_ = false;
    // This frame's changed areas, apart from each other.
    using Areas = gpu::DisjointAreas<PixelRect, 16>;
    std::vector<PixelRect> areas_;
    uint32_t compositeFb_ = 0;
    uint32_t compositeColour_ = 0;
    int compositeWidth_ = 0;
    int compositeHeight_ = 0;
    bool compositeRefused_ = false;
    uint64_t pixelsComposed_ = 0;
    uint64_t pixelsCopied_ = 0;
    bool sceneKept_ = false;
    bool sceneShown_ = false;
    // Nothing is on screen yet, or what is there belongs to another context
    // or size.
    bool stale_ = true;
    bool announce_ = false;
    uint64_t framesShown_ = 0;
};

}  // namespace rt

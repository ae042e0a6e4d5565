#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/DirtyRegion.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/loop/RunLoop.h"

namespace rt {

namespace gpu {
class Context3D;
}

class MovieClip;
class Sprite;

enum class PointerPhase : uint8_t { Down, Move, Up };

// The root of the display tree and its door to the world: the stage size, the
// frame rate (the run loop's), the focus, and the input entry points that the
// window layer (and tests) call with stage pixels.
//
// Every display frame of the run loop it moves the clips on it (see
// MovieClip) and then broadcasts "enterFrame" to every listener of it. Input
// is hit-tested against the tree (the deepest object that takes input under
// the point, else the stage) and dispatched with capture and bubbling; a
// release on the object that took the press adds a "click". In touch-point
// mode fingers are sent as touch events, and the primary one also as pointer
// events, so code written for the mouse works with a finger.
//
// The renderer asks hasChanges() and dirtyAreas() before a frame and calls
// markRendered() after drawing it.
//
// One stage per process: broadcasts reach every listener, whichever stage.
// Create it after the run loop's reset; it removes its frame handler when it
// goes.
class Stage : public DisplayObjectContainer {
public:
    Stage(double width, double height);
    ~Stage() override;

    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    // Dispatches "resize" on the stage when the size changes.
    void setStageSize(double width, double height);
    double fullScreenWidth() const { return fullScreenWidth_; }
    double fullScreenHeight() const { return fullScreenHeight_; }
    void setFullScreenSize(double width, double height);
    double frameRate() const { return RunLoop::instance().frameRate(); }
    void setFrameRate(double framesPerSecond) { RunLoop::instance().setFrameRate(framesPerSecond); }
    const std::string& scaleMode() const { return scaleMode_; }
    void setScaleMode(std::string_view mode) { scaleMode_ = std::string(mode); }
    const std::string& align() const { return align_; }
    void setAlign(std::string_view align) { align_ = std::string(align); }
    // The GPU surface drawn below the 2D stage; null where nothing draws (a
    // stage made by a test). The window owns it, so the stage only points
    // at it and never keeps it past the window's GL context.
    std::shared_ptr<gpu::Context3D> context3D() const { return context3D_.lock(); }
    void setContext3D(const std::shared_ptr<gpu::Context3D>& surface) { context3D_ = surface; }

    // Only objects on this stage can hold the focus; false for others.
    // "focusOut" goes to the old holder, then "focusIn" to the new one.
    InteractiveObject* focus() const { return focus_; }
    bool setFocus(InteractiveObject* object);

    // Broadcasts "activate" or "deactivate" when the state changes.
    bool isActive() const { return active_; }
    void setActive(bool active);

    // The runtime's touch-point input mode: off (the default), a finger is
    // reported as the pointer only; on, as touch events too.
    bool touchPointMode() const { return touchPointMode_; }
    void setTouchPointMode(bool on) { touchPointMode_ = on; }

    void injectPointer(PointerPhase phase, double x, double y);
    void injectTouch(PointerPhase phase, int touchId, double x, double y);
    void injectWheel(double x, double y, int delta);
    // To the focus, or the stage; false when a listener prevented the default.
    bool injectKey(bool down, uint32_t keyCode, uint32_t charCode = 0, bool shiftKey = false,
                   bool ctrlKey = false, bool altKey = false);
    // To the focus only; false when there is none or the text was refused.
    bool injectText(std::string_view text);
    // "softKeyboardActivating" and "softKeyboardActivate", or
    // "softKeyboardDeactivate", to the focus, or the stage; area is where the
    // keyboard covers the stage while it shows.
    void injectSoftKeyboard(bool shown, Rectangle area = {});
    // Where the on-screen keyboard covers the stage; empty while none shows.
    Rectangle softKeyboardRect() const { return softKeyboardRect_; }
    // The latest pointer position, in stage pixels.
    Point pointer() const { return pointer_; }
    // The object a press at the point would go to (the stage when nothing else).
    InteractiveObject* hitTarget(double x, double y);

    // One display frame: clips move, then "enterFrame" goes out.
    void advanceFrame();

    bool hasChanges() const { return !dirty_.empty(); }
    // The stage areas to redraw: where changed objects were and where they
    // are, a few rectangles apart from each other.
    DirtyRegion::Areas dirtyAreas() const { return dirty_.areas(*this); }
    // All of them in one box.
    Rectangle dirtyRect() const { return dirty_.bounds(*this); }
    void markRendered();

private:
    friend class DisplayObject;
    friend class DisplayObjectContainer;
    friend class MovieClip;
    friend class Sprite;

    struct ClipEntry {
        MovieClip* clip;
        std::weak_ptr<void> token;
    };
    struct Drag {
        Sprite* sprite = nullptr;
        std::weak_ptr<void> token;
        Point offset;
        std::optional<Rectangle> bounds;
    };

    void noteChange(DisplayObject& object);
    void forget(DisplayObject& object);
    void registerClip(MovieClip& clip);
    void unregisterClip(MovieClip& clip);
    void beginDrag(Sprite& sprite, bool lockCenter, const std::optional<Rectangle>& bounds);
    void endDrag(Sprite& sprite);
    void followDrag();
    void dispatchMouse(std::string_view type, InteractiveObject* target, int delta = 0);
    void focusOnPress(InteractiveObject* target);

    double width_;
    double height_;
    double fullScreenWidth_;
    double fullScreenHeight_;
    std::string scaleMode_ = "showAll";
    std::string align_;
    std::weak_ptr<gpu::Context3D> context3D_;
    Rectangle softKeyboardRect_;
    bool active_ = true;
    bool touchPointMode_ = false;
    RunLoop::Id frameHandler_ = 0;

    InteractiveObject* focus_ = nullptr;
    Point pointer_;
    bool buttonDown_ = false;
    InteractiveObject* pressed_ = nullptr;
    std::weak_ptr<void> pressedToken_;
    std::vector<int> touches_;
    int primaryTouch_ = -1;
    Drag drag_;

    std::vector<ClipEntry> clips_;
    std::vector<ClipEntry> ticking_;
    DirtyRegion dirty_;
    uint64_t round_ = 1;
};

}  // namespace rt

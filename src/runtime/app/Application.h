#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/app/Window.h"
#include "runtime/input/SdlAccelerometer.h"
#include "runtime/input/SdlInput.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/render/CairoRenderer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Result.h"
#include "runtime/zip/Image.h"

union SDL_Event;

namespace rt {

class Stage;

struct ApplicationOptions {
    WindowOptions window;
    // Raise the soft-keyboard events as a phone would (for tests; a desktop
    // has a physical keyboard and shows none).
    bool forceSoftKeyboard = false;
};

// The running client as the platform sees it: the window (with its GPU
// context), the stage the size of the window's drawable, SDL input turned
// into stage events, and the life cycle: activation, resize, keep-awake and
// exit.
//
// open() makes the window, the stage and the input; it is made after the
// run loop's reset, and only one lives at a time (there is one stage per
// process). Every turn of the run loop drains SDL's events; every display
// frame, after the stage's own frame (where the engine moves things and draws
// its GPU scene), the Cairo renderer redraws the stage where it changed and
// the window shows both layers, uploading the 2D layer only where it was
// redrawn. run() turns the loop until quit().
//
// The window's focus is the application's activation: losing it deactivates
// the stage ("deactivate"), regaining it activates it. A resize of the window
// resizes the stage ("resize"). The processor is reported as "x86", the
// runtime's answer on a desktop, so start-up sizes the screen from the stage.
class Application : public Object, private RunLoop::Source {
public:
    using SnapshotListener = std::function<void(const Result<Image>&)>;

    static Result<std::unique_ptr<Application>> open(const ApplicationOptions& options);
    ~Application() override;

    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stagePointer() const { return stage_; }
    Window& window() { return *window_; }
    gpu::GlContext3D& context3D() { return *window_->context3D(); }
    SdlInput& input() { return *input_; }
    CairoRenderer& renderer() { return *renderer_; }

    static std::string_view cpuArchitecture() { return "x86"; }
    // The full-screen size in pixels.
    int screenResolutionX() const { return window_->screenWidth(); }
    int screenResolutionY() const { return window_->screenHeight(); }

    void run();
    // Runs the exit hooks (once), then ends run().
    void quit();
    void addExitHook(Task hook);
    // Keeps the screen from blanking while on.
    void setKeepAwake(bool on);

    // The next frame, read back as shown: the GPU scene with the 2D stage over it.
    void requestSnapshot(SnapshotListener listener);
    // The same written as a PNG file (replaced whole, or left as it was);
    // done, when given, hears how the write went.
    void requestSnapshotPng(std::filesystem::path file, std::function<void(const Result<bool>&)> done = {});

    // A frame drawn now and read back, outside the loop's frames: for the
    // last picture of a run, whose loop has stopped.
    Result<Image> captureFrame();

    // An SDL event as it came from the queue; public so tests can hand in
    // what the queue would deliver.
    void handleEvent(const SDL_Event& event);

private:
    Application() = default;
    bool poll() override;
    void frame();
    void handleWindowEvent(const SDL_Event& event);
    void resized();

    std::unique_ptr<Window> window_;
    std::shared_ptr<Stage> stage_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<SdlAccelerometer> accelerometer_;
    std::unique_ptr<CairoRenderer> renderer_;
    RunLoop::Id frameHandler_ = 0;
    std::vector<Task> exitHooks_;
    std::vector<SnapshotListener> snapshots_;
    bool quitting_ = false;
};

}  // namespace rt

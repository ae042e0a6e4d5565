#include "runtime/app/Application.h"

#include <SDL2/SDL.h>

#include "runtime/display/Stage.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "runtime/text/FontSetup.h"
#include "runtime/zip/Png.h"

namespace rt {

Result<std::unique_ptr<Application>> Application::open(const ApplicationOptions& options) {
    using R = Result<std::unique_ptr<Application>>;
    // Texts measure and draw with the install's own font mapping, so the CJK
    // font and the names the skins use are the same on every machine.
    FontSetup::setConfigFile(Folders::install() / "fonts.conf");
    Result<std::unique_ptr<Window>> window = Window::open(options.window);
    if (!window) return R::failure(window.error());
    std::unique_ptr<Application> app(new Application());
    app->window_ = std::move(window.value());
    Window& w = *app->window_;
    // Stage pixels are drawable pixels, so the 2D layer maps one to one.
    app->stage_ = std::make_shared<Stage>(w.pixelWidth(), w.pixelHeight());
    app->stage_->setFullScreenSize(w.screenWidth(), w.screenHeight());
    app->stage_->setContext3D(w.context3D());
    app->renderer_ = std::make_unique<CairoRenderer>(*app->stage_);
    app->input_ = std::make_unique<SdlInput>(*app->stage_);
    app->input_->setWindowSize(w.width(), w.height(), w.pixelWidth(), w.pixelHeight());
    app->input_->textInput().setForceSoftKeyboard(options.forceSoftKeyboard);
    app->accelerometer_ = std::make_unique<SdlAccelerometer>();
    // SDL keeps the screen awake by default; the runtime lets it sleep until
    // asked not to.
    SDL_EnableScreenSaver();
    // Added after the stage's own frame handler, so the frame is shown after
    // the stage's "enterFrame" has moved and drawn everything.
    app->frameHandler_ = RunLoop::instance().addFrameHandler(listener(app.get(), &Application::frame));
    RunLoop::instance().addSource(app.get());
    return R::success(std::move(app));
}

Application::~Application() {
    RunLoop::instance().removeSource(this);
    RunLoop::instance().removeFrameHandler(frameHandler_);
}

void Application::run() {
    if (!quitting_) RunLoop::instance().run();
}

void Application::quit() {
    if (!quitting_) {
        quitting_ = true;
        // Hooks may add hooks or quit again; those are not run.
        std::vector<Task> hooks = std::move(exitHooks_);
        exitHooks_.clear();
        for (const Task& hook : hooks) hook.invoke();
    }
    RunLoop::instance().quit();
}

void Application::addExitHook(Task hook) {
    if (hook) exitHooks_.push_back(std::move(hook));
}

void Application::setKeepAwake(bool on) {
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void Application::requestSnapshot(SnapshotListener listener) {
    if (listener) snapshots_.push_back(std::move(listener));
}

void Application::requestSnapshotPng(std::filesystem::path file,
                                     std::function<void(const Result<bool>&)> done) {
    requestSnapshot([file = std::move(file), done = std::move(done)](const Result<Image>& image) {
        Result<bool> written =
            Result<bool>::failure(image ? "the frame could not be encoded" : image.error());
        if (image) {
            const std::vector<uint8_t> png = Png::encode(image.value());
            if (!png.empty()) written = fs::writeAtomic(file, png);
        }
        if (!written) log("window", "no snapshot written to " + file.string() + ": " + written.error());
        if (done) done(written);
    });
}

bool Application::poll() {
    SDL_Event event;
    bool any = false;
    while (SDL_PollEvent(&event)) {
        handleEvent(event);
        any = true;
    }
    return any;
}

void Application::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID == window_->id()) handleWindowEvent(event);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            stage_->setActive(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            stage_->setActive(true);
            break;
        case SDL_SENSORUPDATE:
            if (accelerometer_) accelerometer_->handle(event);
            break;
        default:
            input_->handle(event);
            break;
    }
}

void Application::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            resized();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            window_->exposed();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            stage_->setActive(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            stage_->setActive(false);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            quit();
            break;
        default:
            break;
    }
}

void Application::resized() {
    Window& w = *window_;
    w.refreshSize();
    input_->setWindowSize(w.width(), w.height(), w.pixelWidth(), w.pixelHeight());
    stage_->setFullScreenSize(w.screenWidth(), w.screenHeight());
    // Last, so "resize" listeners find every size already new.
    stage_->setStageSize(w.pixelWidth(), w.pixelHeight());
}

Result<Image> Application::captureFrame() {
    const RenderStats& drawn = renderer_->renderFrame();
    const SurfaceView surface{renderer_->pixels(), renderer_->width(), renderer_->height(),
                              renderer_->stride()};
    window_->overlay().setSurface(surface, drawn.regions);
    // Outside the loop's pass no scene was presented since the last frame;
    // the picture wanted is the one the window shows.
    window_->keepScene();
    Image image;
    const gpu::Status shown = window_->drawFrame(&image);
    return shown ? Result<Image>::success(std::move(image)) : Result<Image>::failure(shown.error());
}

void Application::frame() {
    const RenderStats& drawn = renderer_->renderFrame();
    const SurfaceView surface{renderer_->pixels(), renderer_->width(), renderer_->height(),
                              renderer_->stride()};
    window_->overlay().setSurface(surface, drawn.regions);
    if (snapshots_.empty()) {
        // The window keeps showing the last frame when this one would be the same.
        window_->showFrame(!drawn.regions.empty());
        return;
    }
    Image image;
    const gpu::Status shown = window_->drawFrame(&image);
    const Result<Image> result =
        shown ? Result<Image>::success(std::move(image)) : Result<Image>::failure(shown.error());
    std::vector<SnapshotListener> listeners = std::move(snapshots_);
    snapshots_.clear();
    for (const SnapshotListener& listener : listeners) listener(result);
}

}  // namespace rt

#pragma once

#include <memory>
#include <string_view>

#include "engine/gpu/Sprite3D.h"
#include "engine/gpu/StageValue.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/display/EventDispatcher.h"

class InteractiveEvent;

// The root of the GPU scene tree. The game's root layer is its one instance;
// the display frame calls presentAll once, after the hub's "enterFrame":
//
//     root->startOrStopPresent(true);   // the surface starts hidden
//     root->presentAll();               // walk, clear, draw, present, "play_end"s
//
// It also holds the state the renderer and the texture cache share with the
// root: whether the application is in the foreground, whether the GPU
// context is known to work, and the state the root hands to its children.
// The root's own position, scale, colour and texture take no part in
// drawing.
//
// Trips to the background: the stage's "deactivate" clears isActivate; the
// stage's "activate" or the next press on the stage brings it back, probes
// the context and reloads the textures of a context re-created meanwhile.
// While in the background the tree is still walked every frame (animations
// and "play_end" go on) but nothing is drawn.
//
// Presses that no 2D object took ("stage_touch_begin" on the hub with the
// stage as target) become GPU touches in logical scene units: the root
// hit-tests its tree and sends "touchBegin", "touchMove" and "touchEnd"
// with an InteractiveEvent, as the hit node or, when nothing was hit, itself.
class Qv3D : public Sprite3D {
public:
    // The application is in the foreground; nothing is drawn or decoded
    // while it is not.
    static inline bool isActivate = true;
    // The GPU context is known to work: set by its creation, cleared by its
    // loss and by a failed probe.
    static inline bool isContextReady = false;
    // The parent state of the root's children.
    static inline StageValue STAGE_VALUE;

    // Makes a small buffer on the context and frees it at once: whether the
    // context works. Sets isContextReady to the answer.
    static bool probeContext();

    // Listens for the stage's deactivation (StageManager::stage, when set).
    Qv3D();
    ~Qv3D() override;

    // The colour each pass clears to, 0 to 1.
    double bgRed = 0;
    double bgGreen = 0;
    double bgBlue = 0;

    // The per-frame pass.
    void presentAll();
    void setBg(double red = 0, double green = 0, double blue = 0);
    // Shows or hides the GPU surface: hidden, no pass runs and no press
    // reaches the tree.
    void startOrStopPresent(bool show);
    bool isPresenting() const { return isShow_; }

    void activate(rt::Event& event);
    void deactivate(rt::Event& event);

private:
    void onStageTouchBegin(const rt::Value& payload);
    void onStageTouchMove(const rt::Value& payload);
    void onStageTouchEnd(const rt::Value& payload);
    // The GPU touch for a stage pointer event, in logical scene units; null
    // when the payload is none.
    static std::shared_ptr<InteractiveEvent> toInteractive(const rt::Value& payload, std::string_view type);
    // Hit-tests the tree; the root sends the event itself when nothing took it.
    void hitAndSend(const std::shared_ptr<InteractiveEvent>& event);
    void listenMoves(bool on);
    void listenForActivation(bool on);
    rt::Stage* liveStage() const;

    bool isShow_ = false;
    rt::Stage* stage_ = nullptr;
    std::weak_ptr<void> stageAlive_;
};

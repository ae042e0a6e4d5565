#include "engine/gpu/Qv3D.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/gpu/InteractiveEvent.h"
#include "engine/system/StageManager.h"
#include "engine/touch/StagePointerEvent.h"
#include "engine/touch/TouchStageEvent.h"
#include "runtime/display/Event.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"

namespace {

// Stage pixels to logical scene units, truncated, held inside int.
int toScene(double position, int logical, int backBuffer) {
    const double scaled = backBuffer > 0 ? position * logical / backBuffer : position;
    if (!std::isfinite(scaled)) return 0;
    return int(std::clamp(scaled, double(INT_MIN), double(INT_MAX)));
}

}  // namespace

Qv3D::Qv3D() {
    mouseEnabled = true;
    mouseChildren = true;
    if (StageManager::stage) {
        stage_ = StageManager::stage.get();
        stageAlive_ = StageManager::stage->lifetimeToken();
        stage_->addEventListener(rt::Event::DEACTIVATE, rt::eventListener(this, &Qv3D::deactivate));
    }
}

Qv3D::~Qv3D() {
    startOrStopPresent(false);
    if (rt::Stage* stage = liveStage()) {
        stage->removeEventListener(rt::Event::DEACTIVATE, rt::eventListener(this, &Qv3D::deactivate));
        listenForActivation(false);
    }
}

rt::Stage* Qv3D::liveStage() const {
    return stageAlive_.expired() ? nullptr : stage_;
}

bool Qv3D::probeContext() {
    const auto& context = DisplayObject3D::context3D;
    auto buffer = context ? context->createVertexBuffer(4, 2)
                          : rt::Result<std::shared_ptr<rt::gpu::VertexBuffer3D>>::failure("no context");
    isContextReady = buffer.ok();
    if (isContextReady) buffer.value()->dispose();
    return isContextReady;
}

void Qv3D::presentAll() {
    if (!isShow_) return;
    if (isActivate && !isContextReady && !probeContext()) return;
    beginPass(this);
    addChildrenUv(STAGE_VALUE);
    // The context may have gone during the walk (a notice from a listener);
    // a refused call is no reason to stop the frame, so statuses are dropped.
    // A pass that collected nothing over the black default is the very frame
    // the window shows when no scene was presented, so it is not drawn: a
    // screen of 2D parts alone then costs nothing while it stands still.
    const bool blankScene = presentNum == 0 && bgRed == 0 && bgGreen == 0 && bgBlue == 0;
    if (isActivate && isContextReady && context3D && !blankScene) {
        presentList();
        // A pass that would draw the picture already on screen is kept: the
        // window then shows its last frame, or asks for the picture again
        // ("Redraw") when it composes a new 2D layer over it.
        const std::array<float, 3> bg = {float(bgRed), float(bgGreen), float(bgBlue)};
        if (passRecord.finish(uvList, posUVLen, bg, context3D->textureUploads())) {
            // Only where the picture changed: the window keeps the rest.
            if (const auto areas = passRecord.changedAreas()) {
                for (const rt::gpu::ScissorRect& area : *areas) {
                    (void)context3D->setDrawArea(area);
                    // A backdrop laid opaque over the area hides a clear.
                    if (!opaqueUnder(area)) (void)context3D->clear(bg[0], bg[1], bg[2], 1);
                    drawRecorded(uvList);
                }
            } else {
                (void)context3D->setDrawArea(std::nullopt);
                (void)context3D->clear(bg[0], bg[1], bg[2], 1);
                drawRecorded(uvList);
            }
            (void)context3D->present();
        } else {
            (void)context3D->keepPresent();
        }
    } else {
        passRecord.forget();
    }
    sendPresentOver();
}

void Qv3D::setBg(double red, double green, double blue) {
    bgRed = red;
    bgGreen = green;
    bgBlue = blue;
}

void Qv3D::startOrStopPresent(bool show) {
    if (show == isShow_) return;
    isShow_ = show;
    passRecord.forget();
    if (show) {
        EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                       rt::listener(this, &Qv3D::onStageTouchBegin));
    } else {
        EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                          rt::listener(this, &Qv3D::onStageTouchBegin));
        listenMoves(false);
    }
}

// --- Foreground and background ---

void Qv3D::deactivate(rt::Event&) {
    isActivate = false;
    listenForActivation(true);
}

void Qv3D::activate(rt::Event&) {
    listenForActivation(false);
    isActivate = true;
    passRecord.forget();
    presentNum = 0;
    currentPresent = 0;
    posUVLen = 0;
    if (probeContext() && needReload) reloadTextures();
}

void Qv3D::listenForActivation(bool on) {
    rt::Stage* stage = liveStage();
    if (!stage) return;
    const rt::EventListener listener = rt::eventListener(this, &Qv3D::activate);
    if (on) {
        stage->addEventListener(rt::Event::ACTIVATE, listener);
        stage->addEventListener(rt::MouseEvent::MOUSE_DOWN, listener);
    } else {
        stage->removeEventListener(rt::Event::ACTIVATE, listener);
        stage->removeEventListener(rt::MouseEvent::MOUSE_DOWN, listener);
    }
}

// --- Pointer entry ---

std::shared_ptr<InteractiveEvent> Qv3D::toInteractive(const rt::Value& payload, std::string_view type) {
    auto pointer = payload.native<StagePointerEvent>();
    if (!pointer) return nullptr;
    return std::make_shared<InteractiveEvent>(toScene(pointer->stageX, width, tWidth),
                                              toScene(pointer->stageY, height, tHeight),
                                              pointer->touchPointID, type);
}

void Qv3D::hitAndSend(const std::shared_ptr<InteractiveEvent>& event) {
    if (interactive(event)) return;  // the hit path has sent it
    event->target = std::static_pointer_cast<DisplayObject3D>(weak_from_this().lock());
    dispatchEvent(event->type, rt::Value(std::static_pointer_cast<rt::Object>(event)));
}

void Qv3D::onStageTouchBegin(const rt::Value& payload) {
    // Presses that an object of the 2D interface took are not the scene's.
    auto pointer = payload.native<StagePointerEvent>();
    if (!pointer || !StageManager::stage || pointer->target.get() != StageManager::stage.get()) return;
    auto event = toInteractive(payload, InteractiveEvent::TOUCH_BEGIN);
    hitAndSend(event);
    if (isShow_) listenMoves(true);
}

void Qv3D::onStageTouchMove(const rt::Value& payload) {
    auto event = toInteractive(payload, InteractiveEvent::TOUCH_MOVE);
    if (event) dispatchEvent(event->type, rt::Value(std::static_pointer_cast<rt::Object>(event)));
}

void Qv3D::onStageTouchEnd(const rt::Value& payload) {
    auto event = toInteractive(payload, InteractiveEvent::TOUCH_END);
    if (event) hitAndSend(event);
    listenMoves(false);
}

void Qv3D::listenMoves(bool on) {
    const rt::Callback move = rt::listener(this, &Qv3D::onStageTouchMove);
    const rt::Callback end = rt::listener(this, &Qv3D::onStageTouchEnd);
    if (on) {
        EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_MOVE, move);
        EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_END, end);
    } else {
        EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_MOVE, move);
        EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_END, end);
    }
}

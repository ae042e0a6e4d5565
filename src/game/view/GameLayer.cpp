/*
 * Keeps the GPU scene in step with the layer stack: openLayer puts the world or the fight at the
 * bottom and turns drawing on or off, and closeLayer takes a scene away again. Both scenes stay
 * owned by this object while detached, so a swap changes the display tree without rebuilding them.
 * World changes do nothing until startLoad has made the world scene.
 */
#include "game/view/GameLayer.h"

#include "engine/system/QvConfig.h"
#include "engine/touch/Touch3d.h"
#include "game/view/ViewManager.h"
#include "game/view/fight/Fight3D.h"
#include "game/view/fight/FightMain.h"
#include "game/view/game/active/ActiveLayer3d.h"

namespace {

// A null or already detached child is ignored, so callers need not track which scene is showing.
void remove(const std::shared_ptr<DisplayObject3D>& child) {
    if (child && child->parent()) child->parent()->removeChild(child.get());
}

}  // namespace

const std::shared_ptr<GameLayer>& GameLayer::getInstance() {
    if (!instance) {
        instance = std::make_shared<GameLayer>();
        // The recogniser holds the root by a shared_ptr, which the
        // constructor does not have yet.
        Touch3d::init(instance);
    }
    return instance;
}

void GameLayer::resetInstance() {
    // Drawing stops while the instance still exists; FightMain shares ownership of the fight
    // scene, so its pointer is cleared too or the scene would outlive the root.
    if (instance) instance->startOrStopPresent(false);
    instance.reset();
    FightMain::fight3D.reset();
}

GameLayer::GameLayer() {
    middleLayer = std::make_shared<Sprite3D>();
    middleLayer->mouseChildren = true;
    topLayer = std::make_shared<Sprite3D>();
    fight3D = std::make_shared<Fight3D>();
    FightMain::fight3D = fight3D;
    // Order of adding is order of depth: topLayer has to come second to lie over middleLayer.
    addChild(middleLayer);
    addChild(topLayer);
    needColsePresent = !QvConfig::isBigFrame();
}

void GameLayer::startLoad() {
    if (!activeLayer) activeLayer = std::make_shared<ActiveLayer3d>();
}

void GameLayer::setPresent(bool on) {
    // Acts on a change alone, so the repeated setPresent(true) calls in openLayer do not start
    // drawing twice.
    if (isPresenting() != on) startOrStopPresent(on);
}

void GameLayer::showWorld() {
    if (!activeLayer) return;
    activeLayer->show();
    addChildAt(activeLayer, 0);
}

void GameLayer::hideWorld() {
    if (!activeLayer) return;
    activeLayer->hide();
    remove(activeLayer);
}

void GameLayer::openLayer(const LayerEntry& entry) {
    if (entry.isFrame()) {
        // closeLayer ignores frames, so drawing switched off here resumes when a numbered layer
        // that calls setPresent(true) is opened.
        if (needColsePresent) setPresent(false);
        return;
    }
    switch (entry.layer) {
        case ViewManager::FIXED_LAYER:
        case ViewManager::WORLD_BOSS:
            showWorld();
            setPresent(true);
            remove(fight3D);
            break;
        case ViewManager::FIGHT_LAYER:
            // The fight goes in before the world is taken out; both use index 0, which keeps them
            // beneath middleLayer and topLayer.
            addChildAt(fight3D, 0);
            setPresent(true);
            hideWorld();
            break;
        case ViewManager::BIG_PROGRESS:
            // During the first load there is no world scene yet, so the swap is skipped and just
            // drawing is turned on.
            if (activeLayer) {
                hideWorld();
                remove(fight3D);
            }
            setPresent(true);
            break;
        case ViewManager::CHAT:
            setPresent(true);
            break;
        case ViewManager::WORLD_MAP:
            hideWorld();
            setPresent(true);
            break;
        case ViewManager::ONLY_TOP_3D:
            setPresent(true);
            hideWorld();
            remove(fight3D);
            break;
        default:
            break;
    }
}

void GameLayer::closeLayer(const LayerEntry& entry) {
    if (entry.isFrame()) return;
    switch (entry.layer) {
        case ViewManager::FIXED_LAYER:
            hideWorld();
            break;
        case ViewManager::FIGHT_LAYER:
            remove(fight3D);
            // On the larger stages the world shows behind a frame, so it comes
            // back as soon as the fight over it ends.
            if (!needColsePresent) showWorld();
            break;
        default:
            break;
    }
}

void GameLayer::align() {
    if (!activeLayer) return;
    activeLayer->align();
    fight3D->align();
}

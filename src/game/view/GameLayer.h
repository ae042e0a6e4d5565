#pragma once

#include <memory>

#include "engine/gpu/Qv3D.h"
#include "game/view/LayerEntry.h"

class ActiveLayer3d;
class Fight3D;

// The game's root of the GPU scene, made once for the whole process by its
// first caller (the big loading screen, which needs topLayer):
//
//     GameLayer::getInstance()->topLayer->addChild(logo);
//
// Bottom to top it holds the world or the fight scene (always inserted at
// index 0), middleLayer (GPU parts of screens that take touches: the login
// backdrop, the world map) and topLayer (loading backgrounds, the cartoon).
// The layer stack swaps the scene in openLayer and closeLayer and switches
// drawing on or off with them; the world scene is made by the first
// startLoad and kept for the process.
class GameLayer : public Qv3D {
public:
    static const std::shared_ptr<GameLayer>& getInstance();
    // Forgets the instance, so the next getInstance makes a new one; for tests.
    static void resetInstance();

    GameLayer();

    void startLoad();
    void openLayer(const LayerEntry& entry);
    void closeLayer(const LayerEntry& entry);
    void align();

    std::shared_ptr<Fight3D> fight3D;
    std::shared_ptr<Sprite3D> middleLayer;
    std::shared_ptr<Sprite3D> topLayer;
    // Whether opening a full-screen frame switches GPU drawing off: on the
    // standard stage sizes the frame's backdrop covers the whole scene.
    bool needColsePresent = false;

    // The world scene, once startLoad has made it.
    const std::shared_ptr<ActiveLayer3d>& worldScene() const { return activeLayer; }

private:
    void setPresent(bool on);
    void showWorld();
    void hideWorld();

    static inline std::shared_ptr<GameLayer> instance;
    std::shared_ptr<ActiveLayer3d> activeLayer;
};

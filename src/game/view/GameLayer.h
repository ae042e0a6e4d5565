#pragma once

#include <memory>

#include "engine/gpu/Qv3D.h"

// The game's root of the GPU scene, made once for the whole process by its
// first caller (the big loading screen, which needs topLayer):
//
//     GameLayer::getInstance()->topLayer->addChild(logo);
//
// Bottom to top it holds the world or the fight scene (always inserted at
// index 0), middleLayer (GPU parts of screens that take touches: the login
// backdrop, the world map) and topLayer (loading backgrounds, the cartoon).
class GameLayer : public Qv3D {
public:
    static const std::shared_ptr<GameLayer>& getInstance();
    // Forgets the instance, so the next getInstance makes a new one; for tests.
    static void resetInstance();

    GameLayer();

    std::shared_ptr<Sprite3D> middleLayer;
    std::shared_ptr<Sprite3D> topLayer;
    // Whether opening a full-screen frame switches GPU drawing off: on the
    // standard stage sizes the frame's backdrop covers the whole scene.
    bool needColsePresent = false;

private:
    static inline std::shared_ptr<GameLayer> instance;
};

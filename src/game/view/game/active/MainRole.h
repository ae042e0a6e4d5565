#pragma once

#include <memory>

#include "engine/gpu/Sprite3D.h"

// The player's role in the world; made with the world scene. stop halts
// its walk; sprite is the role's figure, whose stageValue is where it stands
// on screen.
// stand-in: subsystem 6 (world scene)
class MainRole {
public:
    static inline std::shared_ptr<MainRole> instance;
    void stop() {}

    std::shared_ptr<Sprite3D> sprite;
};

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/gpu/Sprite3D.h"

// The player's role in the world; made with the world scene. stop halts
// its walk; sprite is the role's figure, whose stageValue is where it stands
// on screen.
// stand-in: subsystem 6 (world scene)
class MainRole {
public:
    // Payload the arrival text of the walk that ended.
    static constexpr std::string_view MOVE_OVER = "MAIN_ROLE_MOVE_OVER";
    // Payload whether a tap may cancel the go-home cast.
    static constexpr std::string_view GO_HOME = "main_role_go_home";

    static inline std::shared_ptr<MainRole> instance;
    void stop() {}

    // stand-in: subsystem 6 (world scene)
    // Walks the role to a world point; "MAIN_ROLE_MOVE_OVER" with arriveText
    // follows on arrival. Until the world scene's walking exists this keeps
    // the target only.
    void searchPath(double x, double y, std::string arriveText) {
        targetX = x;
        targetY = y;
        this->arriveText = std::move(arriveText);
    }
    double targetX = 0;
    double targetY = 0;
    std::string arriveText;

    std::shared_ptr<Sprite3D> sprite;
};

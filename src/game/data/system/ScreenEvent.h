#pragma once

#include <string_view>

#include "engine/event/EventName.h"

// The hub events of the screens that models listen to. The screens raise
// them under these names (ViewManager::IN_GAME and ActiveLayer::OPEN_OVER
// are these constants), and they are defined here, below the screens, so a
// model can listen without including a screen.
class ScreenEvent {
public:
    // The world entry's loading has begun: the data barrier is through.
    static constexpr EventName IN_GAME = "ViewManager_game_in";
    // A full-screen frame has finished opening.
    static constexpr EventName OPEN_OVER = "ui_active_open_over";
};

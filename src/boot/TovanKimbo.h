#pragma once

#include <memory>

#include "runtime/display/Sprite.h"

class AndroidConfig;

// The game module's document object in the channel build: once on the
// stage it makes the channel SDK's start-up record, the channel adapter and
// the analytics adapter, and hands them with the channel's platform id to
// AndroidConfig, which starts the game.
class TovanKimbo : public rt::Sprite {
public:
    TovanKimbo();

    // The start-up that runs the game; null until the object is on a stage.
    const std::shared_ptr<AndroidConfig>& config() const { return config_; }

private:
    void onAddedToStage(rt::Event& event);
    void start();

    std::shared_ptr<AndroidConfig> config_;
};

#pragma once

#include "game/view/fight/scene/action/BaseAction.h"

// The end of a killed role: it stops answering taps, freezes on its frame,
// loses its buffs and fades out over a second with its shadow and bar. It
// stays in the scene, invisible; the action ends at once.
class DieAction : public BaseAction {
public:
    static constexpr int FADE_TIME = 1000;

    void play() override;
    void clear() override;

private:
    bool fading_ = false;
};

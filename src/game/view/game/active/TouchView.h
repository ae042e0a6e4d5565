#pragma once

#include <optional>

#include "engine/gpu/Sprite3D.h"

// A GPU sprite of the world the player can tap: darkened while pressed, and
// told of a tap by the scene layer. Buildings and roles are touch views. The
// scene's scale is 1, so the sprite's own walk places it as any sprite.
class TouchView : public Sprite3D {
public:
    static constexpr double PRESSED = 0.7;

    virtual void onDown();
    virtual void onUp();
    virtual void onClick() {}
    // Views drawn over everything, whatever their depth.
    virtual bool onTopLayer() const { return false; }
};

#pragma once

#include "engine/gpu/Sprite3D.h"
#include "engine/gpu/StageValue.h"

// The root of the GPU scene tree. The game's root layer is its one instance;
// its per-frame pass walks the tree and draws it through the renderer of
// DisplayObject3D.
//
// This holds the state the renderer and the texture cache share with the
// root: whether the application is in the foreground, whether the GPU
// context is known to work, and the state the root hands to its children.
class Qv3D : public Sprite3D {
public:
    // The application is in the foreground; nothing is drawn or decoded
    // while it is not.
    static inline bool isActivate = true;
    // The GPU context is known to work: set by its creation, cleared by its
    // loss and by a failed probe.
    static inline bool isContextReady = false;
    // The parent state of the root's children.
    static inline StageValue STAGE_VALUE;
};

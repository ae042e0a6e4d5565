#pragma once

#include "runtime/display/Sprite.h"

// A container that lets every pointer through, itself and its children: the
// base class of drawn symbols that only decorate ("NoMouseSprite" in a skin),
// so presses reach what lies below them.
class NoMouseSprite : public rt::Sprite {
public:
    NoMouseSprite() {
        setMouseEnabled(false);
        setMouseChildren(false);
    }
};

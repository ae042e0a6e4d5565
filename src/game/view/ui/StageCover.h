#pragma once

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

// The backdrop behind a popup: a rectangle one pixel past every edge of the
// stage, see-through or dimmed by alpha, so a tap anywhere outside the popup
// lands on it (a Sprite's; a Shape's only dims). Drawn again at every align,
// as the stage may have changed.
class StageCover {
public:
    static void draw(rt::Sprite& backdrop, double alpha = 0);
    static void draw(rt::Shape& backdrop, double alpha = 0);

private:
    static void drawOn(rt::Graphics& g, double alpha);
};

/*
 * Both overloads pass their Graphics to one routine that paints the black rectangle.
 */
#include "game/view/ui/StageCover.h"

#include "engine/system/StageManager.h"
#include "runtime/display/Graphics.h"

void StageCover::draw(rt::Sprite& backdrop, double alpha) {
    drawOn(backdrop.graphics(), alpha);
}

void StageCover::draw(rt::Shape& backdrop, double alpha) {
    drawOn(backdrop.graphics(), alpha);
}

void StageCover::drawOn(rt::Graphics& g, double alpha) {
    // Without this, repeated draws would stack and darken the dimming.
    g.clear();
    g.beginFill(0x000000, alpha);
    g.drawRect(-1, -1, StageManager::width + 2, StageManager::height + 2);
    g.endFill();
}

#include "game/view/ui/StageCover.h"

#include "engine/system/StageManager.h"

void StageCover::draw(rt::Sprite& backdrop, double alpha) {
    auto& g = backdrop.graphics();
    g.clear();
    g.beginFill(0x000000, alpha);
    g.drawRect(-1, -1, StageManager::width + 2, StageManager::height + 2);
    g.endFill();
}

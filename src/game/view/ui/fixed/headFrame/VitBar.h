#pragma once

#include "game/view/ui/base/BarAddTextProgress.h"

// The vitality bar of the head frame: the player's vitality over its cap.
class VitBar : public BarAddTextProgress {
public:
    void update(bool b = true);
};

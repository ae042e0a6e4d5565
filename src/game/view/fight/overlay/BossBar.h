#pragma once

#include "engine/ui/progressBar/BaseProgressBar.h"

// The boss's HP bar: unlike the base bar it empties from its left end
// towards its right, the fill sliding out to the right as the value falls.
// The boss portraits of the fight overlay and of the world boss screen draw
// a fill and a slower trailing fill with it.
class BossBar : public BaseProgressBar {
public:
    void setProgress(double v, rt::Callback onComplete = {}) override;
};

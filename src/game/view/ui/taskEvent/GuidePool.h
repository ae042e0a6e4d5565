#pragma once

#include "game/view/ui/taskEvent/BaseTaskEventPool.h"

// The script pool of a tutorial guide (doId 14): the script alone, loaded once it is read.
class GuidePool : public BaseTaskEventPool {
public:
    GuidePool() : BaseTaskEventPool("guide_") {}
};

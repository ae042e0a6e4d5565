#pragma once

#include "game/view/ui/taskEvent/BaseTaskEventPool.h"

// The script pool of a choice event (doId 5): the script alone, loaded once it is read.
class ChoosePool : public BaseTaskEventPool {
public:
    ChoosePool() : BaseTaskEventPool("choose_") {}
};

#pragma once

#include "game/view/ui/taskEvent/BaseTaskEventPool.h"

// The script pool of a caption event (doId 4): the script alone, loaded once it is read.
class DialoguePool : public BaseTaskEventPool {
public:
    DialoguePool() : BaseTaskEventPool("dialogue_") {}
};

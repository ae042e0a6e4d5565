#pragma once

#include "game/data/player/QueueData.h"

// The partner skill page. So far only the price per minute of skill-queue
// time that the queue panel asks for a finish at once; the price table's
// row 26 overwrites it in the queue model.
// stand-in: subsystem 12 (partners)
class SkillFrame {
public:
    static inline double& GOLD = QueueData::SKILL_GOLD;
};

#pragma once

#include <memory>

#include "engine/util/StandIn.h"
#include "game/data/player/QueueData.h"

class PartnerVO;
namespace rt {
class Sprite;
}

// The partner skill page. So far the price per minute of skill-queue time
// that the queue panel asks for a finish at once (the price table's row 26
// overwrites it in the queue model) and the members the partner panel calls.
// stand-in: subsystem 12 (partners)
class SkillFrame {
public:
    static inline double& GOLD = QueueData::SKILL_GOLD;

    explicit SkillFrame(const std::shared_ptr<rt::Sprite>& /*backdrop*/) {}

    void show(const std::shared_ptr<PartnerVO>& /*vo*/) { StandIn::reached("SkillFrame"); }
    void hide() {}
    void align() {}
};

#pragma once

#include <memory>

#include "engine/util/StandIn.h"

class PartnerVO;
namespace rt {
class Sprite;
}

// The look popup of one partner, read only: its attributes with its fates
// and its six dice-seat skills, on the tips layer over the backdrop its
// owner passes in. So far only the members the partner panel calls.
// stand-in: subsystem 12 (partners)
class LookFrame {
public:
    explicit LookFrame(const std::shared_ptr<rt::Sprite>& /*backdrop*/) {}

    void show(const std::shared_ptr<PartnerVO>& /*vo*/) { StandIn::reached("LookFrame"); }
    void hide() {}
    void align() {}
};

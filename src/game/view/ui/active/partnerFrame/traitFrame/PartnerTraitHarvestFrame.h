#pragma once

#include <memory>

#include "engine/util/StandIn.h"

namespace rt {
class DisplayObjectContainer;
}

// The trait-harvest tab of the partner window. So far only the members the
// window calls.
// stand-in: subsystem 13 (partner equipment and traits)
class PartnerTraitHarvestFrame {
public:
    explicit PartnerTraitHarvestFrame(const std::shared_ptr<rt::DisplayObjectContainer>& /*windowSkin*/) {}

    void show() { StandIn::reached("PartnerTraitHarvestFrame"); }
    void hide() {}
};

#pragma once

#include <memory>

#include "engine/util/StandIn.h"

class PartnerVO;
namespace rt {
class DisplayObjectContainer;
}

// The trait-equipment tab of the partner window: the partner chosen in it
// goes back to the roster list when the player returns to the partner or
// training tab. So far only the members the window calls.
// stand-in: subsystem 13 (partner equipment and traits)
class PartnerTraitEquipFrame {
public:
    explicit PartnerTraitEquipFrame(const std::shared_ptr<rt::DisplayObjectContainer>& /*windowSkin*/) {}

    void show(const std::shared_ptr<PartnerVO>& vo) {
        StandIn::reached("PartnerTraitEquipFrame");
        clicked_ = vo;
    }
    void hide() {}
    // The partner last chosen in the tab or handed to it; null until then.
    std::shared_ptr<PartnerVO> getClickPartnerInfo() const { return clicked_; }

private:
    std::shared_ptr<PartnerVO> clicked_;
};

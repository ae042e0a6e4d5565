#pragma once

#include <memory>

#include "engine/util/StandIn.h"
#include "runtime/display/DisplayObjectContainer.h"

// The card that presents a newly gained partner over a dimming backdrop.
// stand-in: subsystem 12 (partners)
class RecruitCard {
public:
    explicit RecruitCard(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {}

    void align(int /*num*/ = 0) {}
    void show(int /*serverId*/, bool /*b*/ = false) { StandIn::reached("RecruitCard"); }

private:
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
};

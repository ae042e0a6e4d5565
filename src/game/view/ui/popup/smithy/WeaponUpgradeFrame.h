#pragma once

#include <memory>

#include "engine/util/StandIn.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"

// The popup that makes a weapon from its drawing. So far only the entry
// point the item use opens through the popup host.
// stand-in: subsystem 11 (equipment and smithy)
class WeaponUpgradeFrame : public rt::Object, public IChildFrame {
public:
    explicit WeaponUpgradeFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
        StandIn::reached("WeaponUpgradeFrame");
    }

    void show() override { StandIn::reached("WeaponUpgradeFrame"); }
    void hide() override {}
    void align() override {}

private:
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
};

#pragma once

#include <memory>

#include "engine/util/StandIn.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"

// The popup in which a partner eats experience drugs. So far only the entry
// point the item use opens through the popup host.
// stand-in: subsystem 12 (partners)
class EatExpFrame : public rt::Object, public IChildFrame {
public:
    explicit EatExpFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
        StandIn::reached("EatExpFrame");
    }

    void show() override { StandIn::reached("EatExpFrame"); }
    void hide() override {}
    void align() override {}

private:
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
};

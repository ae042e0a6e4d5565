#pragma once

#include <memory>

#include "engine/util/StandIn.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"

// The popup asking how many of the item tooltip's item to sell.
// So far only the entry point the item tooltip opens through the popup host;
// its skin and controls come with the bag, which fills it in.
// stand-in: subsystem 10 (bag and items)
class SellFrame : public rt::Object, public IChildFrame {
public:
    // A new popup shows itself once its skin is in, which this one has not
    // got: reaching it is making it.
    explicit SellFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
        StandIn::reached("SellFrame");
    }

    void show() override { StandIn::reached("SellFrame"); }
    void hide() override {}
    void align() override {}

private:
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
};

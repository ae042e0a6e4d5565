#pragma once

#include <memory>

#include "engine/util/StandIn.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"

// The popup telling the one place an item comes from.
// So far only the entry point the item tooltip opens through the popup host;
// its skin and controls come with the bag, which fills it in.
// stand-in: subsystem 10 (bag and items)
class SourceItemFrame : public rt::Object, public IChildFrame {
public:
    // A new popup shows itself once its skin is in, which this one has not
    // got: reaching it is making it.
    explicit SourceItemFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
        StandIn::reached("SourceItemFrame");
    }

    void show() override { StandIn::reached("SourceItemFrame"); }
    void hide() override {}
    void align() override {}

    // The item table id whose sources it tells.
    void update(int id) { itemId = id; }
    int itemId = 0;

private:
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
};

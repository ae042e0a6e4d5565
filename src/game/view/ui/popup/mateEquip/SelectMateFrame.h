#pragma once

#include <memory>

#include "engine/util/StandIn.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"

// The popup choosing the partner that wears a piece.
// So far only the entry point the item tooltip opens through the popup host;
// its skin and controls come with partner equipment, which fills it in.
// stand-in: subsystem 13 (partner equipment and traits)
class SelectMateFrame : public rt::Object, public IChildFrame {
public:
    // A new popup shows itself once its skin is in, which this one has not
    // got: reaching it is making it.
    explicit SelectMateFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
        StandIn::reached("SelectMateFrame");
    }

    void show() override { StandIn::reached("SelectMateFrame"); }
    void hide() override {}
    void align() override {}

private:
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
};

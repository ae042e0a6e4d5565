#pragma once

#include <memory>
#include <string>

#include "engine/util/StandIn.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"

// The common part of the popups a later screen completes: showing one only
// notes that the game reached it.
class StandInPopup : public rt::Object, public IChildFrame {
public:
    StandInPopup(const std::shared_ptr<rt::DisplayObjectContainer>& parent, std::string name)
        : parent_(parent), name_(std::move(name)) {
        StandIn::reached(name_);
    }

    void show() override { StandIn::reached(name_); }
    void hide() override {}
    void align() override {}

private:
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::string name_;
};

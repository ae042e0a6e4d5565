#pragma once

#include <memory>
#include <string_view>

#include "engine/util/StandIn.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"

// The smithy window. So far the entry the item use reaches: opened with
// "ui_active_open" and turned to a tab; its tabs and pickers come with the
// smithy.
// stand-in: subsystem 11 (equipment and smithy)
class SmithyMainFrame : public rt::Object, public IChildFrame {
public:
    explicit SmithyMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
        StandIn::reached("SmithyMainFrame");
    }

    void show() override { StandIn::reached("SmithyMainFrame"); }
    void hide() override {}
    void align() override {}
    // Turns the open window to a tab ("gildTagBtn" the gild tab).
    void gotoTag(std::string_view /*tag*/) { StandIn::reached("SmithyMainFrame"); }

private:
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
};

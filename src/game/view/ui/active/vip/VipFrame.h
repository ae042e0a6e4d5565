#pragma once

#include <memory>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"

// The VIP window, whose tabs include recharge; opened through the frame
// host. Until its screens exist each opening closes it again on the next
// turn, so the player is never left on an empty frame.
// stand-in: subsystem 19 (rewards, VIP and recharge)
class VipFrame : public rt::Object, public IChildFrame {
public:
    explicit VipFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host);
    void show() override;
    void hide() override {}
    void align() override {}

    std::weak_ptr<rt::DisplayObjectContainer> parent;

private:
    void closeSoon();
};

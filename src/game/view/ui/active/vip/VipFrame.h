#pragma once

#include <memory>

#include "engine/event/EventManager.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/StandInFrame.h"

// The VIP window, whose tabs include recharge and pay-back; opened through
// the frame host, on a tab through its two entry operations.
// stand-in: subsystem 19 (rewards, VIP and recharge)
class VipFrame : public StandInFrame {
public:
    explicit VipFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host)
        : StandInFrame(host, "VipFrame") {}

    // Opens the window on its recharge page in that recharge mode.
    static void gotoRechargeFrame(int rechargeMode = 0) {
        EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<VipFrame>());
        if (auto vip = std::dynamic_pointer_cast<VipFrame>(ActiveLayer::childFrame))
            vip->gotoPage(rechargeMode);
    }
    // Opens the window on its pay-back page.
    static void gotoPayBackFrame() {
        EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<VipFrame>());
        if (auto vip = std::dynamic_pointer_cast<VipFrame>(ActiveLayer::childFrame)) vip->gotoBackPage();
    }

    void gotoPage(int mode) { rechargeMode = mode; }
    void gotoBackPage() {}

    // The mode the pay page hands the channel: 0 a recharge, 1 a cornucopia
    // purchase.
    int rechargeMode = 0;
};

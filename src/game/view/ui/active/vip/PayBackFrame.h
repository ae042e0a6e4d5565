#pragma once

#include <memory>
#include <vector>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayObjectContainer.h"

class ChargeFrame;
class PayBackTile;
class VipLevelInfo;
class Touch;

// The pay-back page of the VIP window: six slots, filled in display order
// from the tier table with each tier's state (out of reach, reached, claimed)
// from RechargePrizeData. The page is built once with the window and redrawn
// each time it is shown; a tier push while it shows does not redraw it.
//
// The window owns the page and places it in its own skin (the parent here),
// beneath the window's help button when the skin has one.
class PayBackFrame {
public:
    static constexpr const char* SKIN_CLASS = "asset.ui.active.vipMc.payBackMc";
    static constexpr int SLOTS = 6;
    static constexpr int TYPES = 3;

    explicit PayBackFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~PayBackFrame();

    void show();
    void hide();
    void update();
    void closeTouch();

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    // One per slot "payChoose_0" to "payChoose_5" the skin holds.
    std::vector<std::shared_ptr<PayBackTile>> tiles;
    const std::shared_ptr<ChargeFrame>& chargeFrame() const { return chargeFrame_; }
    const std::shared_ptr<VipLevelInfo>& vipLevelInfo() const { return vipLevelInfo_; }

private:
    void showTopStrip();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<Touch> touch_;
    size_t filled_ = 0;
    bool shown_ = false;
    std::shared_ptr<ChargeFrame> chargeFrame_;
    std::shared_ptr<VipLevelInfo> vipLevelInfo_;
};

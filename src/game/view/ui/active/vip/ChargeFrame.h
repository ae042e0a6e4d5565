#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class PrizeIcon;
class PrizeVO;
class Touch;

// The first-recharge strip at the top of the pay-back page until the first
// recharge is done: the first five first-recharge prizes, each with its tip
// on a tap, and a button that leads to payment. The pay-back page builds it
// over its own skin and shows it with itself.
class ChargeFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.vipMc.firstPayMc";
    static constexpr int SLOTS = 5;

    explicit ChargeFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~ChargeFrame() override;

    void show() override;
    void hide() override;
    void align() override {}
    void showItems();

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::vector<std::shared_ptr<PrizeVO>> chargeItems;
    // One per slot "item_0" to "item_4"; null where the skin lacks it.
    std::vector<std::shared_ptr<PrizeIcon>> icons;

private:
    void onClick(const rt::Value& target);
    void gotoCharge();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<Touch> touch_;
};

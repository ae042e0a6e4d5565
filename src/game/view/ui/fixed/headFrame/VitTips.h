#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/view/ui/tips/BaseTips.h"

class Touch;

// The vitality tip: what vitality is for and how it returns, with a buy
// button that runs the same checks as the head frame's and then asks the
// head frame to confirm ("vit_tips_buy_vit_warn"). One tip at a time, shown
// by the tips manager and hidden by a press outside it.
class VitTips : public BaseTips {
public:
    static constexpr EventName BUY_VIT_WARN = "vit_tips_buy_vit_warn";
    static constexpr std::string_view BUY_BTN_CLASS = "asset.ui.BuyVitBtn";
    static constexpr int MSG_TEXT = 1097;

    VitTips();
    ~VitTips() override;

    void show(int x, int y);
    const std::shared_ptr<rt::DisplayObject>& buyBtn() const { return buyBtn_; }

private:
    void onClick(const rt::Value& target);
    void onHide(const rt::Value&);

    std::shared_ptr<rt::DisplayObject> buyBtn_;
    std::shared_ptr<Touch> touch_;
};

#pragma once

#include <memory>
#include <string_view>

#include "game/view/ui/tips/BaseTips.h"
#include "runtime/value/Value.h"

class ItemTableVO;
class Touch;

// The prize tooltip of the reward screens. For a VIP gift (an item row) it
// shows the item's name and text and a claim button, live only when the
// opener says the gift can be claimed; the claim runs the gift's own tests
// again (level, already taken, ingots) before it asks the server.
//
// Each opener keeps an instance of its own; the tips manager shows one
// tooltip at a time and hides it at a press outside it.
class BriskInfoTips : public BaseTips {
public:
    static constexpr std::string_view GET_BTN_CLASS = "asset.ui.GetPrizeBtn";
    static constexpr int MSG_TAKEN = 695, MSG_LEVEL_LOW = 696, MSG_CLAIMED = 1262, MSG_WRONG_LEVEL = 1280;
    static constexpr int MSG_NO_RMB = 99995, MSG_RECHARGE = 430;
    // type: 1 the level gift bought with ingots, 0 the free daily gift.
    static constexpr int PAID_GIFT = 1, DAILY_GIFT = 0;

    BriskInfoTips();
    ~BriskInfoTips() override;

    void show(int x, int y, const std::shared_ptr<ItemTableVO>& data, bool isLeft = false,
              bool isShow = false, int vipLv = 0, int type = 0);

    const std::shared_ptr<rt::DisplayObject>& getBtn() const { return getBtn_; }
    bool claimEnabled() const { return enabled_; }
    // The claim, with its tests; public for the screens that test it.
    void claimVipPrize();

private:
    void addWrapped(std::string_view text);
    void onClick(const rt::Value& target);
    void onHide(const rt::Value&);

    std::shared_ptr<rt::DisplayObject> getBtn_;
    std::shared_ptr<Touch> touch_;
    int vipLv_ = 0;
    int type_ = 0;
    bool enabled_ = false;
};

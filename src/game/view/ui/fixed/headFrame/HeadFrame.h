#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/base/BarAddTextProgress.h"
#include "game/view/ui/fixed/headFrame/VitBar.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class PopupSkinLoad;
class Touch;
class VitTips;
// The head frame in the top-left corner: portrait, level, VIP level, silver,
// learn points, ingots, the HP and vitality bars, and the vitality purchase.
// The day's purchases are limited by the VIP level and each has its own
// price; the ingots are not taken here, the player record follows from the
// server. A tap on either bar shows the vitality tip under the vitality bar.
//
// Made once by the fixed layer; it follows the player's data only between
// show and hide, and show catches up on everything. Before its skin movie
// "headFrame" is in, show, hide and align do nothing.
class HeadFrame : public rt::Object {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.fixed.HeadFrame";
    static constexpr std::string_view ICON_CLASS = "asset.ui.fixed.HeadIcon_";
    static constexpr double ICON_X = 11;
    static constexpr double ICON_Y = 10;
    static constexpr int MSG_USED_UP = 1093;
    static constexpr int MSG_VIT_FULL = 1094;
    static constexpr int MSG_BUY_OK = 1096;
    static constexpr int MSG_SPEND = 428;
    static constexpr int MSG_BUY_VIT = 1095;
    static constexpr int MSG_NO_RMB = 99995;
    static constexpr int MSG_RECHARGE = 430;
    static constexpr int MSG_TIME_OUT = 1111;
    static constexpr double BUY_TIME_OUT = 15000;

    // Once a purchase was confirmed with the don't-ask-again box ticked,
    // later ones skip the question until the process ends.
    static inline bool isNotPrompt = false;

    explicit HeadFrame(rt::DisplayObjectContainer& parent);
    ~HeadFrame() override;

    static std::string skinUrl();
    // The day's allowance and a vitality below its cap; toasts why not.
    static bool testBuy();

    void show();
    void hide();
    void align() {}

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<VitTips>& vitTips() const { return vitTips_; }

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void listen(bool on);
    void refresh(const rt::Value& = rt::Value());
    void setText(std::string_view part, const std::string& text);
    void updateHp(const rt::Value& = rt::Value());
    void updateVit(const rt::Value& = rt::Value());
    void updateVip(const rt::Value& = rt::Value());
    void updateIcon();
    void onClick(const rt::Value& target);
    void showTips();
    void onBuyWarn(const rt::Value& = rt::Value());
    void confirmed(bool box);
    void buy();

    rt::DisplayObjectContainer* parent_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<rt::Bitmap> icon_;
    int iconStyle_ = -1;
    BarAddTextProgress hpBar_;
    VitBar vitBar_;
    std::shared_ptr<rt::DisplayObjectContainer> hpBer_, vitBer_;
    std::shared_ptr<VitTips> vitTips_;
    bool listening_ = false;
    uint64_t buyTimeOut_ = 0;
    uint64_t buySerial_ = 0;
};

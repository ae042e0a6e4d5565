#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"

class BarAddTextProgress;

// The strip that tells the player's VIP standing: the level badge, the VIP
// experience against the next level's cap, and how many ingots are still
// missing for it. Type 1 is the VIP page's strip, type 2 the pay-back page's
// once the first recharge is done; they differ only in the skin. Its owner
// calls updateCurrent whenever it shows the strip.
class VipLevelInfo : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS_1 = "asset.ui.active.vipMc.vipLvInfo";
    static constexpr std::string_view SKIN_CLASS_2 = "asset.ui.active.vipMc.vipLvInfo2";
    static constexpr int TOP_LEVEL = 9;
    static constexpr int MSG_MORE = 1054, MSG_TO_BECOME = 1055, MSG_TOP = 1056;

    VipLevelInfo(const std::shared_ptr<rt::DisplayObjectContainer>& parent, int type);
    ~VipLevelInfo() override;

    // The line for the level, experience and cap.
    static std::string describe(int lv, int exp, int cap);

    void updateCurrent();
    void show() override;
    void hide() override;
    void align() override {}

    const int type;
    std::shared_ptr<rt::DisplayObjectContainer> skin;

private:
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<BarAddTextProgress> bar_;
};

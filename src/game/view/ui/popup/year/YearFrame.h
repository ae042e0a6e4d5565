#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/view/ui/active/IChildFrame.h"
#include "game/view/ui/popup/PopupCover.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseIcon;
class PopupSkinLoad;

// The year gift popup: one gift pack a day free, then four more a day at
// rising ingot prices. A purchase waits behind the busy indicator; the
// server's answer is the new day state.
class YearFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.year.prizeMc";
    static constexpr EventName UPDATA_EXE_SELECT = "year_updata_exe_select";
    static constexpr int PRIZE_TOTAL_NUM = 5;
    static constexpr int GIFT_ITEM = 110022;
    static constexpr int MSG_DAY_LIMIT = 1201, MSG_BOUGHT = 1202, MSG_NO_RMB = 99995, MSG_RECHARGE = 430;
    static constexpr uint32_t SHORT_COLOR = 0xFF0000, PRICE_COLOR = 0xFFFFFF;

    explicit YearFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~YearFrame() override;

    static std::string skinUrl();
    // Whether the server clock lies in the gift's season.
    static bool inSeason();
    // Gift packs taken today, 0 to PRIZE_TOTAL_NUM.
    static int taken();

    void show() override;
    void hide() override;
    void align() override;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void draw();
    void onClick(const rt::Value& target);
    void buy();
    void onBought();
    void showItemTip();

    PopupCover cover_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<BaseIcon> icon_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
};

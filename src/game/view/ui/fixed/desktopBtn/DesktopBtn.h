#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/view/ui/popup/year/YearFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class PopupSkinLoad;
class Touch;
// The shortcut buttons in the top-right corner: recharge (first recharge),
// rewards, the online prize with its countdown, achievements, shake for
// friends and, in the simplified-script edition, the month card. Each shows
// while its function is open; rewards, achievements and the month card
// carry a playing highlight while something waits to be claimed.
//
// Made once by the fixed layer, shown in the world and the guild station,
// hidden on the guild battlefield and the boss map. It follows the player's
// data only between show and hide; show refreshes everything.
class DesktopBtn : public rt::Object {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.fixed.DesktopBtn";
    static constexpr std::string_view SELECT_CLASS = "asset.ui.fixed.SelectMc";
    static constexpr EventName YEAR_SELECT = YearFrame::UPDATA_EXE_SELECT;

    explicit DesktopBtn(rt::DisplayObjectContainer& parent);
    ~DesktopBtn() override;

    static std::string skinUrl();

    void show();
    void hide();
    void align();

    // Set by the first tap on the month card; its highlight stays off until
    // the process ends.
    bool isFirstClickCor = false;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    std::shared_ptr<rt::DisplayObject> part(std::string_view name) const;
    void listen(bool on);
    void refresh(const rt::Value& = rt::Value());
    void refreshCharge();
    void onFinishCharge(const rt::Value&);
    void showSelect(const std::shared_ptr<rt::MovieClip>& select,
                    const std::shared_ptr<rt::DisplayObject>& on, bool shown);
    void putIn(std::string_view name, bool in);
    void setVisible(std::string_view name, bool visible);
    void onlineRefresh(const rt::Value& = rt::Value());
    void countDown(const rt::Value& = rt::Value());
    void onFunOpen(const rt::Value& id);
    void onFunHideOpen(const rt::Value& id);
    void onClick(const rt::Value& target);
    void recharge();

    rt::DisplayObjectContainer* parent_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<rt::MovieClip> chargeBtn_;
    std::shared_ptr<rt::DisplayObject> targetBtn_, shakeBtn_;
    std::shared_ptr<rt::MovieClip> exerciseSelect_, targetSelect_, cornucopiaSelect_;
    bool listening_ = false;
    bool ticking_ = false;
    bool chargeListening_ = false;
};

#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "game/view/ui/active/IChildFrame.h"
#include "game/view/ui/popup/PopupCover.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class PopupSkinLoad;
class PrizeVO;

namespace onlineReward {
class PrizeIcon;
}

// The online ladder popup of the desktop's online button: the prizes of the
// step to claim next for the player's level, the countdown until it may be
// claimed, and the claim. The popup hides at the claim; the model moves to
// the next step, which the next opening shows.
class OnlineRewardFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.OnlineRewardMc";
    static constexpr int MSG_NOT_YET = 1176;

    explicit OnlineRewardFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~OnlineRewardFrame() override;

    static std::string skinUrl();
    // The prizes of ladder step `step` in the row of the player's level.
    static std::vector<std::shared_ptr<PrizeVO>> prizesOf(int step);

    void show() override;
    void hide() override;
    void align() override;

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::array<std::shared_ptr<onlineReward::PrizeIcon>, 3>& icons() const { return icons_; }
    bool counting() const { return counting_; }

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void draw();
    void onTime(const rt::Value& = rt::Value());
    void onClick(const rt::Value& target);
    void claim();
    void showTip(const onlineReward::PrizeIcon& icon);
    void onTipHide(const rt::Value&);
    void listenTime(bool on);

    PopupCover cover_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObject> timeMc_;
    std::shared_ptr<rt::DisplayObject> selected_;
    std::array<std::shared_ptr<onlineReward::PrizeIcon>, 3> icons_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
    bool counting_ = false;
};

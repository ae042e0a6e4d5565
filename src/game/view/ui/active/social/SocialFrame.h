#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class AddFriendFrame;
class FriendFrame;
class GiftFrame;
class Touch;
// The friends window: the team mates and friends with the role panel of the
// chosen one, from which every player action is reached; the friend counter;
// and two popups of its own over a shared half-dark backdrop, add friend (by
// name or at random) and gifts. The help button glows at the first opening
// of each role.
//
// The chat's name popup is also called SocialFrame; that one lives in the
// chat namespace.
class SocialFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.SocialMc";
    static constexpr int HELP_ID = 103001;

    explicit SocialFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~SocialFrame() override;

    static std::string skinUrl();

    void align() override;

    const std::shared_ptr<FriendFrame>& friendFrame() const { return friendFrame_; }
    const std::shared_ptr<AddFriendFrame>& addFriendFrame() const { return addFriendFrame_; }
    const std::shared_ptr<GiftFrame>& giftFrame() const { return giftFrame_; }

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void drawBackdrop();
    void onClick(const rt::Value& target);
    void onShowGift(const rt::Value& entry);
    void help();

    std::shared_ptr<rt::Shape> backdrop_;
    std::shared_ptr<FriendFrame> friendFrame_;
    std::shared_ptr<AddFriendFrame> addFriendFrame_;
    std::shared_ptr<GiftFrame> giftFrame_;
    std::shared_ptr<Touch> touch_;
    bool listening_ = false;
};

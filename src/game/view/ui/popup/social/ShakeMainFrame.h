#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class PopupSkinLoad;
class Touch;
namespace shake {
class FriendFrame;
class Shake;
}  // namespace shake

// The shake popup, shown through the popup layer: shaking the device, or a
// tap on the phone picture, splits the screen open and shut and then asks
// the server for random players to meet, shown in the result view with the
// actions to look at, chat with, befriend, team up with or duel them.
//
//     PopupLayer::show(FrameClass::of<ShakeMainFrame>());
//
// One instance, made at the first opening with its skin and reused.
class ShakeMainFrame : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.ShakeMc";
    static constexpr int MOVE_MS = 500;
    static constexpr int MSG_NOBODY = 1180;

    // From the start of a shake until its suggestions arrive; the device's
    // shakes are ignored meanwhile.
    static inline bool isPlayShake = false;

    explicit ShakeMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~ShakeMainFrame() override;

    static std::string skinUrl();

    void show() override;
    void hide() override;
    void align() override;

    bool isShowing() const { return showing_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<shake::FriendFrame>& friendFrame() const { return friendFrame_; }
    const std::shared_ptr<rt::Sprite>& upPanel() const { return upPanel_; }

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void build();
    void listen(bool on);
    void onClick(const rt::Value& target);
    void onPlayShake(const rt::Value&);
    void onRandom(const rt::Value& list);
    void playShake();
    void onApart(bool upper);
    void onShut();
    void showIdle(bool on);
    void drawPanels();
    void endWait();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::Sprite> backdrop_;
    std::shared_ptr<rt::Sprite> upPanel_;
    std::shared_ptr<rt::Sprite> downPanel_;
    std::shared_ptr<rt::DisplayObjectContainer> upEdge_;
    std::shared_ptr<rt::DisplayObjectContainer> downEdge_;
    std::shared_ptr<shake::FriendFrame> friendFrame_;
    std::shared_ptr<shake::Shake> shake_;
    std::shared_ptr<Touch> touch_;
    std::function<bool()> endBusy_;
    rt::RunLoop::Id waitTimeOut_ = 0;
    int moveDistance_ = 0;
    // Halves of the animation still moving back.
    int moving_ = 0;
    bool showing_ = false;
    bool listening_ = false;
};

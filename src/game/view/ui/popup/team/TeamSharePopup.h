#pragma once

#include <memory>
#include <string_view>

#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
// The shares of experience, silver and learn points that team mates left
// the player: up to four rows, in the order of the sharers' uids, and one
// button that takes them all. The share notice loads the skin movie before
// it shows its button, so the popup loads nothing itself. A sharer who is no
// longer a friend or team mate shows the amounts without name or level.
class TeamSharePopup : public rt::Object, public IChildFrame {
public:
    static constexpr std::string_view SKIN = "asset.ui.fixed.team.ShareMc";
    static constexpr int ROWS = 4;
    static constexpr int MSG_LEVEL = 99999, MSG_TAKEN = 1193;

    explicit TeamSharePopup(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~TeamSharePopup() override;

    void show() override;
    void hide() override;
    void align() override;
    void update();

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void onClick(const rt::Value& target);
    void onShares(const rt::Value&);
    void take();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::Shape> cover_;
    std::shared_ptr<Touch> touch_;
    bool listening_ = false;
};

#pragma once

#include <memory>
#include <string_view>

#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
class TouchList;
namespace chat {
class SocialFrame;
}
namespace rt {
class DisplayObjectContainer;
}

// The member list beside a page: the player's team mates (team mode,
// redrawn when the friends model changes; it does not scroll) or the guild's
// members (guild mode, drawn when the page is, scrolled by dragging). A tap
// on a member opens the name popup at the touch point.
class GroupRoleFrame : public rt::Object {
public:
    static constexpr std::string_view SKIN = "asset.ui.active.chatMc.TeamRoleListMc";

    GroupRoleFrame(std::shared_ptr<rt::DisplayObjectContainer> parent, bool isTeam);
    ~GroupRoleFrame() override;

    void show();
    void hide();

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<TouchList>& list() const { return list_; }

private:
    void fill(const rt::Value& = {});
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    bool isTeam_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<chat::SocialFrame> socialFrame_;
    bool listening_ = false;
};

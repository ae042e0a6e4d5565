#pragma once

#include <memory>
#include <string_view>

#include "game/view/ui/active/chat/ChatRoleListFrame.h"

// The member list beside a page: the player's team mates (team mode,
// redrawn when the friends model changes; it does not scroll) or the guild's
// members (guild mode, drawn when the page is, scrolled by dragging). A tap
// on a member opens the name popup at the touch point.
class GroupRoleFrame : public ChatRoleListFrame {
public:
    static constexpr std::string_view SKIN = "asset.ui.active.chatMc.TeamRoleListMc";

    GroupRoleFrame(std::shared_ptr<rt::DisplayObjectContainer> parent, bool isTeam);

private:
    void draw() override;
    // The friends model changed.
    void onFollowed(const rt::Value&) override;
    void onClick(const rt::Value& target) override;

    bool isTeam_;
};

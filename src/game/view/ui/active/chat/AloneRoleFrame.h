#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/view/ui/active/chat/ChatRoleListFrame.h"

class AloneRoleFrameTile;

// The list of private-chat partners beside the private page: who the player
// has conversations with, online or not, which one is chosen, and which
// have unread lines (they jiggle). A tap chooses that conversation, marks
// it read and opens the name popup, with its remove button, left of the
// tile. Partners chosen from other screens arrive through the chat model.
class AloneRoleFrame : public ChatRoleListFrame {
public:
    static constexpr std::string_view SKIN = "asset.ui.active.chatMc.PrivateRoleListMc";
    // The private page draws the chosen partner's lines again; payload null.
    static constexpr EventName SHOW_ROLE_INFO = "show_role_info";

    explicit AloneRoleFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);

    void chooseRoleFromSocial(const std::shared_ptr<AloneRoleFrameTile>& tile, int uid);

private:
    void draw() override;
    // A partner removed through the popup.
    void onFollowed(const rt::Value&) override;
    void onClick(const rt::Value& target) override;

    std::weak_ptr<AloneRoleFrameTile> selected_;
};

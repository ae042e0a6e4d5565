#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/chat/ChatFrame.h"

class GroupRoleFrame;

// The guild page of the chat window: the channel page on its own skin with
// the guild's members beside it. It empties its input as soon as it hands
// a line over, and cuts horn lines without their server's name.
class GroupChatFrame : public ChatFrame {
public:
    static constexpr std::string_view GROUP_SKIN = "asset.ui.active.chatMc.TeamChatMc";

    GroupChatFrame(std::shared_ptr<rt::DisplayObjectContainer> container,
                   std::shared_ptr<rt::DisplayObjectContainer> windowSkin, int frameChannelId);
    ~GroupChatFrame() override;

    const std::shared_ptr<GroupRoleFrame>& roleFrame() const { return roleFrame_; }

protected:
    void onSend(std::string_view event) override;
    bool namesServer() const override { return false; }
    bool emptiesOnInputTxt() const override { return false; }
    void showSide() override;
    void hideSide() override;

private:
    std::shared_ptr<GroupRoleFrame> roleFrame_;
};

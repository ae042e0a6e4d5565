/*
 * Adds a member list to the channel page when built for the guild channel; for another channel
 * roleFrame_ stays null and showSide and hideSide do nothing.
 */
#include "game/view/ui/active/chat/GroupChatFrame.h"

#include "engine/event/EventManager.h"
#include "game/data/player/ChatData.h"
#include "game/view/ui/active/chat/GroupRoleFrame.h"

GroupChatFrame::GroupChatFrame(std::shared_ptr<rt::DisplayObjectContainer> container,
                               std::shared_ptr<rt::DisplayObjectContainer> windowSkin, int frameChannelId)
    : ChatFrame(std::move(container), windowSkin, frameChannelId, GROUP_SKIN) {
    if (frameChannelId == ChatData::GANG_CHANNEL_ID)
        roleFrame_ = std::make_shared<GroupRoleFrame>(windowSkin, false);
}

GroupChatFrame::~GroupChatFrame() = default;

void GroupChatFrame::onSend(std::string_view event) {
    const std::string text = input();
    if (!getEnabelSendInfo(text)) return;
    // text was copied before the input is emptied, so listeners still receive the whole line. A
    // refused line never gets here and stays in the input.
    setInput("");
    EventManager::dispatchEvent(event, text);
}

void GroupChatFrame::showSide() {
    if (roleFrame_) roleFrame_->show();
}

void GroupChatFrame::hideSide() {
    if (roleFrame_) roleFrame_->hide();
}

#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/view/ui/active/chat/AloneRoleFrame.h"
#include "game/view/ui/active/chat/GroupChatFrame.h"

// The private page of the chat window: the lines with the selected partner
// (aloneSelectUid of ChatData), cut behind the partner's own index. It
// draws again on "show_role_info", which the partner list sends when the
// player picks or removes a partner.
class AloneChatFrame : public GroupChatFrame {
public:
    AloneChatFrame(std::shared_ptr<rt::DisplayObjectContainer> container,
                   std::shared_ptr<rt::DisplayObjectContainer> windowSkin, int frameChannelId);
    ~AloneChatFrame() override;

    const std::shared_ptr<AloneRoleFrame>& aloneRoleFrame() const { return aloneRoleFrame_; }

    void show() override;
    void clear() override;
    void updateFrame(const ChatData::Lines& list) override;

protected:
    void showSide() override;
    void hideSide() override;

private:
    void onShowRoleInfo(const rt::Value& = {});
    std::shared_ptr<AloneRoleFrame> aloneRoleFrame_;
    bool listening_ = false;
};

#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class AloneRoleFrameTile;
class Touch;
class TouchList;
namespace chat {
class SocialFrame;
}
namespace rt {
class DisplayObjectContainer;
}

// The list of private-chat partners beside the private page: who the player
// has conversations with, online or not, which one is chosen, and which
// have unread lines (they jiggle). A tap chooses that conversation, marks
// it read and opens the name popup, with its remove button, left of the
// tile. Partners chosen from other screens arrive through the chat model.
class AloneRoleFrame : public rt::Object {
public:
    static constexpr std::string_view SKIN = "asset.ui.active.chatMc.PrivateRoleListMc";
    // The private page draws the chosen partner's lines again; payload null.
    static constexpr EventName SHOW_ROLE_INFO = "show_role_info";

    explicit AloneRoleFrame(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~AloneRoleFrame() override;

    void show();
    void hide();
    void chooseRoleFromSocial(const std::shared_ptr<AloneRoleFrameTile>& tile, int uid);

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<TouchList>& list() const { return list_; }
    const std::shared_ptr<chat::SocialFrame>& socialFrame() const { return socialFrame_; }

private:
    void refresh();
    void onRemoved(const rt::Value&);
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<chat::SocialFrame> socialFrame_;
    std::weak_ptr<AloneRoleFrameTile> selected_;
    bool listening_ = false;
};

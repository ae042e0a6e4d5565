#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "engine/ui/list/TouchList.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
namespace chat {
class SocialFrame;
}
// A list of roles beside a chat page (AloneRoleFrame: the private-chat
// partners; GroupRoleFrame: the team mates or the guild's members): a skin
// whose "roleList" is a vertical list, dragged to scroll where it is long
// enough, and the chat name popup that a tap on a role opens. The base keeps
// the skin's life: show puts it on the parent, draws it and follows one
// model event while it shows; hide takes it away, empties the list and
// closes the popup. A subclass draws the list and answers taps.
class ChatRoleListFrame : public rt::Object {
public:
    ~ChatRoleListFrame() override;

    void show();
    void hide();

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<TouchList>& list() const { return list_; }
    const std::shared_ptr<chat::SocialFrame>& socialFrame() const { return socialFrame_; }

protected:
    struct Options {
        std::string_view skin;
        TouchList::TileClass tileClass;
        // The popup's remove button in place of its private chat.
        bool removeOption = false;
        bool drags = true;
        // The event that changes the list while it shows.
        EventName followed;
    };

    ChatRoleListFrame(std::shared_ptr<rt::DisplayObjectContainer> parent, const Options& options);

    // On show, once the skin is on the parent.
    virtual void draw() = 0;
    virtual void onFollowed(const rt::Value& payload) = 0;
    virtual void onClick(const rt::Value& target) = 0;

private:
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    EventName followed_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<chat::SocialFrame> socialFrame_;
    bool listening_ = false;
};

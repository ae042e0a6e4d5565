#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/vo/ChatVO.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
namespace rt {
class TextField;
}

// One chat line on a skin with the text field "txt": a first line shows the
// channel label, then the sender in the camp colour and the message; a
// continuation line shows the message alone. A tap on a first line from a
// player of this server asks for the player's card ("chat_show_social" with
// {uid, x, y} in design units). Expression codes stay text for now.
// stand-in: subsystem 16 (social)
class ChatFrameTile : public rt::Object {
public:
    static constexpr EventName SHOW_SOCIAL = "chat_show_social";
    static constexpr std::string_view SYSTEM_COLOR = "#FEC515";

    ~ChatFrameTile() override;

    void setup(std::shared_ptr<rt::DisplayObjectContainer> skin);
    void update(std::shared_ptr<ChatVO> vo);
    void clear();

    // The line's markup; players' texts escaped, a system message kept as
    // the markup its sender wrote.
    static std::string lineHtml(const ChatVO& vo, int ownServerId);

    const std::shared_ptr<ChatVO>& data() const { return data_; }
    const std::shared_ptr<rt::TextField>& txt() const { return txt_; }

private:
    void onClick(const rt::Value&);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::TextField> txt_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<ChatVO> data_;
};

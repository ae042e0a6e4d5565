#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "engine/ui/list/BaseUiTile.h"
#include "game/data/vo/ChatVO.h"
#include "game/view/ui/active/chat/ChatExpression.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class Touch;
// One display line of chat on a tile skin with the text field "txt", drawn
// by the chat pages' lists and by the marquee. A first line shows the
// channel label, the VIP badge, the sender in the camp colour (underlined,
// tappable) and the message; a continuation line shows the message alone.
// A system line is all in the system colour and carries no name.
//
// Expression codes (ChatExpression) in a player's message become 40-pixel
// slots with their picture over them.
//
// A tap on the name dispatches "chat_show_social" with {uid, x, y}, the tap
// point in design units; a horn sender on another server cannot be looked
// up, so such names do not answer.
class ChatFrameTile : public BaseUiTile {
public:
    static constexpr EventName SHOW_SOCIAL = "chat_show_social";
    static constexpr std::string_view SYSTEM_COLOR = "#FEC515";
    static constexpr int EXPR_WIDTH = 40;
    static constexpr int LABEL_END = 92;
    static constexpr int NAME_HEIGHT = 26;
    static constexpr uint32_t UNDERLINE_COLOR = 209437;

    ~ChatFrameTile() override;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void setup(const std::shared_ptr<rt::DisplayObjectContainer>& skin) {
        setup(std::static_pointer_cast<rt::DisplayObject>(skin),
              std::shared_ptr<rt::DisplayObjectContainer>());
    }
    void update(const rt::Value& item) override;
    void update(std::shared_ptr<ChatVO> vo);
    void clear() override;
    rt::Value data() const override;

    // The line's markup as text: players' texts escaped, a system message
    // kept as the markup its sender wrote, expression codes as typed.
    static std::string lineHtml(const ChatVO& vo, int ownServerId);

    const std::shared_ptr<ChatVO>& line() const { return data_; }
    const std::shared_ptr<rt::TextField>& txt() const { return txt_; }
    const std::shared_ptr<rt::Sprite>& nameArea() const { return nameArea_; }
    const std::shared_ptr<rt::DisplayObject>& badge() const { return vipMc_; }
    const std::vector<std::shared_ptr<rt::DisplayObject>>& expressions() const { return expressions_; }

private:
    void draw();
    void placeExpressions(const std::string& before, std::u32string_view text,
                          const std::vector<ChatExpression::Code>& found);
    void showNameArea(int x, int w);
    void onClick(const rt::Value&);
    int measure(const std::string& html);

    std::shared_ptr<rt::DisplayObjectContainer> box_;
    std::shared_ptr<rt::TextField> txt_;
    std::shared_ptr<rt::DisplayObject> vipMc_;
    std::shared_ptr<rt::Sprite> nameArea_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<ChatVO> data_;
    std::vector<std::shared_ptr<rt::DisplayObject>> expressions_;
    std::string exprSlot_;
    std::string vipSlot_;
    int exprY_ = 0;
};

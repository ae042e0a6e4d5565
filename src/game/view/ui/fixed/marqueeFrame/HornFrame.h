#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/vo/ChatVO.h"
#include "game/view/ui/active/chat/ChatExpression.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// The horn line inside the marquee: horn messages scroll across it one after
// the other, each in the same time, so a longer one moves faster. The queue
// is the chat model's hornList; the record on screen is its first, removed
// when it has scrolled off. A horn keeps scrolling while the marquee is
// hidden, and the queue goes on from it.
//
// Expression codes (ChatExpression) become pictures over a gap in the text.
// Senders' names and messages are the players' own and are escaped before
// they become markup.
class HornFrame : public rt::Object {
public:
    static constexpr double START_X = 500;
    static constexpr int SCROLL_FRAMES = 640;

    explicit HornFrame(std::shared_ptr<rt::DisplayObjectContainer> hornMc);
    ~HornFrame() override;

    void show(const std::shared_ptr<ChatVO>& vo);

    bool isEnd() const { return isEnd_; }
    int time() const { return time_; }
    const std::shared_ptr<ChatVO>& data() const { return data_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& moveMc() const { return moveMc_; }
    const std::vector<std::shared_ptr<rt::DisplayObject>>& expressions() const { return expressions_; }

    // A horn line that names a server other than the player's; a line that
    // names none is from the player's own server.
    static bool isOtherServer(const ChatVO& vo, int ownServerId);
    // The markup of the sender's part: the VIP gap, the sender in the camp
    // colour (with the server's name for another server's horn) and ":".
    static std::string senderHtml(const ChatVO& vo, int ownServerId);
    // The markup of the message with every code replaced by the gap of one
    // picture; `cut` ends it after that many code points of the message.
    static std::string messageHtml(std::u32string_view text, const std::vector<ChatExpression::Code>& codes,
                                   size_t cut = std::u32string_view::npos);

private:
    void decode();
    void onScrolled(const rt::Value&);
    void clearPictures();

    std::shared_ptr<rt::DisplayObjectContainer> hornMc_;
    std::shared_ptr<rt::DisplayObjectContainer> moveMc_;
    std::shared_ptr<rt::TextField> txt_;
    // A clip with a frame per VIP level where the public movie has one.
    std::shared_ptr<rt::DisplayObject> vipMc_;
    std::shared_ptr<ChatVO> data_;
    std::vector<std::shared_ptr<rt::DisplayObject>> expressions_;
    int time_ = 0;
    bool isEnd_ = true;
    double exprY_ = 0;
};

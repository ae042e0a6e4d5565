#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/player/ChatData.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class ExpressionFrame;
class Touch;
class TouchList;
// One page of the chat window: a scrolling list of display lines over the
// skin's "outPutMc" (tiles "tile_0", ... of ChatFrameTile), the input field
// "inputTxt" and the buttons "expressionBtn", "sentBtn" and "hornBtn". The
// all-view, world, camp and system pages are of this class; the guild and
// private pages derive from it (GroupChatFrame, AloneChatFrame).
//
// A page cuts the model's raw lines into display lines that fit a tile:
// each raw line once, behind its list's cut index. It checks a typed line
// (empty text, one send per 3 s, shared by every page for the process) and
// hands it to the window with "send_info" or "send_horn"; the window
// decides the rest. The typed text survives tab changes and is emptied on
// "inputTxt" (a line is being sent) and when the window hides.
class ChatFrame : public rt::Object {
public:
    static constexpr std::string_view SKIN = "asset.ui.active.chatMc.ChatMc";
    // A checked line handed to the window; payload: the text.
    static constexpr EventName SEND_INFO = "send_info";
    static constexpr EventName SEND_HORN = "send_horn";
    static constexpr int MAX_CHARS = 50;
    static constexpr int INERTIA_MAX = 50;
    static constexpr int MSG_EMPTY = 707;
    static constexpr int MSG_TOO_OFTEN = 708;
    static constexpr int SEND_WAIT = 3;

    // The whole server second of the last accepted send; lives for the process.
    static inline int sendTime = 0;

    ChatFrame(std::shared_ptr<rt::DisplayObjectContainer> container,
              std::shared_ptr<rt::DisplayObjectContainer> windowSkin, int frameChannelId,
              std::string_view skinClass = SKIN);
    ~ChatFrame() override;

    virtual void show();
    virtual void clear();
    virtual void hide();
    virtual void updateFrame(const ChatData::Lines& list);
    // Cuts one raw line into display lines appended to list.
    void machiningOne(const ChatVO& vo, ChatData::Lines& list);

    // The send check: a toast and false for an empty text or a send within
    // 3 s of the last; else the time is taken and true.
    static bool getEnabelSendInfo(std::string_view input);

    int frameChannelId() const { return frameChannelId_; }
    const std::shared_ptr<rt::MovieClip>& skin() const { return skin_; }
    const std::shared_ptr<TouchList>& list() const { return list_; }
    const std::shared_ptr<rt::TextField>& inputTxt() const { return inputTxt_; }
    const std::shared_ptr<ExpressionFrame>& expression() const { return expression_; }
    std::string input() const;
    void setInput(std::string_view text);

protected:
    virtual void onSend(std::string_view event);
    // Whether a horn line from another server shows its server's name.
    virtual bool namesServer() const { return true; }
    // The member or partner list beside the page, shown and hidden with it.
    virtual void showSide() {}
    virtual void hideSide() {}
    // Channel pages empty their input when any line is sent.
    virtual bool emptiesOnInputTxt() const { return true; }
    void drawList(const ChatData::Lines& list);
    void emptyTiles();

    std::weak_ptr<rt::DisplayObjectContainer> container_;
    std::weak_ptr<rt::DisplayObjectContainer> windowSkin_;
    int frameChannelId_;
    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::TextField> inputTxt_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<ExpressionFrame> expression_;
    bool shown_ = false;

private:
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);
    void onInputTxt(const rt::Value&);
    void measureOnce();
    int measure(std::u32string_view text);

    std::shared_ptr<rt::TextField> ruler_;
    int tileWidth_ = 0;
    int badgeLess_ = 0;
    bool measured_ = false;
    int drawnLength_ = -1;
};

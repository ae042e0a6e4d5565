/*
 * Runs a chat page: the input row, the scrolling lines and the cutting of messages to the width of
 * a tile. Taps on the send and horn buttons pass the input through getEnabelSendInfo and leave as
 * events. machiningOne measures text in a field borrowed from the first tile and appends the
 * pieces to a list, which drawList shows. clear only takes the page out of the window, while hide
 * also ends the input listener and forgets the text and scroll state.
 */
#include "game/view/ui/active/chat/ChatFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "engine/ui/message/Message.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/login/LoginData.h"
#include "game/data/login/ServerVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/chat/ChatFrameTile.h"
#include "game/view/ui/active/chat/ExpressionFrame.h"
#include "game/view/ui/fixed/marqueeFrame/HornFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Utf8.h"

ChatFrame::ChatFrame(std::shared_ptr<rt::DisplayObjectContainer> container,
                     std::shared_ptr<rt::DisplayObjectContainer> windowSkin, int frameChannelId,
                     std::string_view skinClass)
    : container_(container), windowSkin_(windowSkin), frameChannelId_(frameChannelId) {
    skin_ = rt::ClassRegistry::instance().create<rt::MovieClip>(skinClass);
    // Without a skin touch_ and list_ stay null; show and clear then return at once.
    if (!skin_) return;
    // The skin's input field bears the name of the event that empties it.
    inputTxt_ = skin_->getChild<rt::TextField>(ChatData::INPUTTXT);
    if (inputTxt_) inputTxt_->setMaxChars(MAX_CHARS);
    // onClick compares the name of the touched object itself, so a button's children must not
    // become the target.
    for (std::string_view name : {"expressionBtn", "sentBtn", "hornBtn"})
        if (auto btn = skin_->getChild<rt::DisplayObjectContainer>(name)) btn->setMouseChildren(false);
    if (auto out = skin_->getChild<rt::DisplayObjectContainer>("outPutMc")) {
        list_ = std::make_shared<TouchList>();
        list_->isAuto = false;
        list_->isInertia = true;
        list_->inertiaMax = INERTIA_MAX;
        list_->dir = std::string(TouchList::DIR_Y);
        list_->setup(out, TouchList::tileClass<ChatFrameTile>());
        if (auto tile0 = out->getChild<rt::DisplayObjectContainer>("tile_0"))
            ruler_ = tile0->getChild<rt::TextField>("txt");
    }
    expression_ = std::make_shared<ExpressionFrame>(
        rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(ExpressionFrame::SKIN), container,
        inputTxt_);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &ChatFrame::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &ChatFrame::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &ChatFrame::onMoveEnd));
}

ChatFrame::~ChatFrame() {
    if (touch_) touch_->stop();
    // shown_ tells whether the INPUTTXT listener is registered, not whether the page is in view:
    // clear leaves it set.
    if (shown_)
        EventManager::removeEventListener(ChatData::INPUTTXT, rt::listener(this, &ChatFrame::onInputTxt));
}

std::string ChatFrame::input() const {
    return inputTxt_ ? inputTxt_->text() : std::string();
}

void ChatFrame::setInput(std::string_view text) {
    if (inputTxt_) inputTxt_->setText(text);
}

void ChatFrame::show() {
    if (!skin_) return;
    touch_->start();
    // Places the page just above the window's lowest child, or at 0 in an empty window.
    if (auto window = windowSkin_.lock()) window->addChildAt(skin_, std::min(1, window->numChildren()));
    showSide();
    if (!shown_ && emptiesOnInputTxt()) {
        shown_ = true;
        EventManager::addEventListener(ChatData::INPUTTXT, rt::listener(this, &ChatFrame::onInputTxt));
    }
}

void ChatFrame::clear() {
    if (!skin_) return;
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
    hideSide();
    emptyTiles();
}

void ChatFrame::hide() {
    if (shown_) {
        shown_ = false;
        EventManager::removeEventListener(ChatData::INPUTTXT, rt::listener(this, &ChatFrame::onInputTxt));
    }
    clear();
    setInput("");
    if (expression_) expression_->hide();
    // Makes the next drawList go to the end of the lines, wherever the view stood before.
    drawnLength_ = -1;
}

void ChatFrame::emptyTiles() {
    if (list_) list_->update(rt::Value::null());
}

void ChatFrame::onInputTxt(const rt::Value&) {
    setInput("");
}

bool ChatFrame::getEnabelSendInfo(std::string_view input) {
    if (input.empty()) {
        Message::show(LanguageConfig::getMsg(MSG_EMPTY));
        return false;
    }
    // Milliseconds to whole seconds, the unit of sendTime and SEND_WAIT.
    const int now = static_cast<int>(std::floor(TimeUtils::getTime() / 1000));
    // A gap of exactly SEND_WAIT seconds is still refused. A refusal leaves sendTime alone, so
    // trying again does not lengthen the wait.
    if (now - sendTime <= SEND_WAIT) {
        Message::show(LanguageConfig::getMsg(MSG_TOO_OFTEN));
        return false;
    }
    // Passing the check counts as sending, so call this once for each message.
    sendTime = now;
    return true;
}

void ChatFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    if (name == "sentBtn") {
        onSend(SEND_INFO);
    } else if (name == "hornBtn") {
        onSend(SEND_HORN);
    } else if (name == "expressionBtn") {
        if (expression_) expression_->show(windowSkin_.lock());
    }
}

void ChatFrame::onSend(std::string_view event) {
    const std::string text = input();
    if (!getEnabelSendInfo(text)) return;
    // The input keeps its text here; it is emptied when the INPUTTXT event arrives.
    EventManager::dispatchEvent(event, text);
}

void ChatFrame::onMove(const rt::Value&) {
    // Start minus present position, so a finger moving up gives a positive distance.
    if (list_) list_->move(touch_->startY - touch_->stageY);
}

void ChatFrame::onMoveEnd(const rt::Value&) {
    if (list_) list_->moveEnd();
}

void ChatFrame::measureOnce() {
    if (measured_ || !ruler_) return;
    measured_ = true;
    const double size = ruler_->defaultTextFormat().size.value_or(12);
    // One font size is held back because a piece ends with the character that reaches the limit. A
    // field 400 wide at size 20 gives 380: a piece at 375 takes one more character and still fits
    // at 395.
    tileWidth_ = static_cast<int>(ruler_->width() - size);
    const int space = measure(U" ");
    auto badge = PublicAsset::vipMc();
    // machiningOne already puts a space where the badge goes, so only the rest is taken off: a
    // badge 40 wide and a space of 6 shorten the line by 34.
    badgeLess_ = badge ? static_cast<int>(badge->width()) - space : 0;
    ruler_->setText("");
}

int ChatFrame::measure(std::u32string_view text) {
    // Overwrites the ruler's text, which belongs to a real tile, so callers empty it when they are
    // done. They must also make sure ruler_ is not null.
    ruler_->setText(rt::Utf8::encode(text));
    UiConfig::setTextFont(*ruler_);
    return static_cast<int>(ruler_->textWidth());
}

void ChatFrame::machiningOne(const ChatVO& vo, ChatData::Lines& list) {
    measureOnce();
    const bool system = vo.outputChannelId == ChatData::SYSTEM_CHANNEL_ID;
    // head is the part before the message text and full is the whole line. Both grow in step, so
    // that head's length can later separate the two.
    std::u32string head = U"【";
    const auto channel = ChatData::OUTPUT_CHANNE.find(vo.outputChannelId);
    if (channel != ChatData::OUTPUT_CHANNE.end()) head += rt::Utf8::decode(channel->second[0]);
    head += U"】";
    std::u32string full = head;
    const bool vip = !system && vo.vipLv != 0;
    if (system) {
        full += rt::Utf8::decode(vo.desc);
    } else {
        if (vip) {
            head += U' ';
            full += U' ';
        }
        const int own = LoginData::currentServer ? LoginData::currentServer->serverId : 0;
        const bool other = namesServer() && vo.outputChannelId == ChatData::HORN_CHANNEL_ID &&
                           HornFrame::isOtherServer(vo, own);
        // A horn line from another server reads "server-name" on pages where namesServer allows
        // it.
        const std::u32string name = rt::Utf8::decode(other ? vo.serverName + "-" + vo.name : vo.name);
        head += name + U":";
        full += name + U":" + rt::Utf8::decode(vo.desc);
    }
    std::vector<std::u32string> pieces;
    std::u32string piece;
    for (char32_t c : full) {
        piece += c;
        // Only the first line carries the badge, so only that one is shorter.
        const int limit = pieces.empty() && vip ? tileWidth_ - badgeLess_ : tileWidth_;
        if (!ruler_ || measure(piece) >= limit) {
            pieces.push_back(std::move(piece));
            piece.clear();
        }
    }
    if (!piece.empty() || pieces.empty()) pieces.push_back(std::move(piece));
    if (ruler_) ruler_->setText("");
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i == 0) {
            auto first = ChatData::clone(vo);
            // The first line keeps the sender's fields, so its desc loses the head: with a head of
            // 8 and a piece of 20 characters, 8 to 19 remain. If the head alone overflows the
            // line, min keeps substr in range and desc is empty.
            first->desc = rt::Utf8::encode(pieces[0].substr(std::min(head.size(), pieces[0].size())));
            list.push_back(std::move(first));
        } else {
            // Continuation lines carry just their text and the channel.
            list.push_back(ChatData::getNewChatVo(rt::Utf8::encode(pieces[i]), vo.outputChannelId));
        }
    }
}

void ChatFrame::updateFrame(const ChatData::Lines& list) {
    drawList(list);
}

// While the player has scrolled back the view stays; at the end it follows
// new lines, the last line ending the view.
void ChatFrame::drawList(const ChatData::Lines& list) {
    if (!list_) return;
    rt::Value items = rt::Value::array();
    for (const auto& line : list) items.push(rt::Value(line));
    const int n = static_cast<int>(list.size());
    const int t = list_->tileListLength;
    // Compares the view with the end position of the last draw. With 20 lines drawn and 8 tiles
    // the end is 13: a view at 13 moves to 15 when 22 lines come, and a view at 5 stays.
    if (drawnLength_ >= 0 && list_->currentTileId != std::max(0, drawnLength_ - t + 1)) {
        list_->update(items, -1);
    } else {
        list_->update(items, std::max(0, n - t + 1));
    }
    // Stored after the comparison, which needs the count of the previous draw.
    drawnLength_ = n;
}

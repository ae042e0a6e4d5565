/*
 * Runs the chat window: it switches between the channel pages, decides where a typed line goes and
 * what it costs, and leads from a player's name to a private chat. build() makes one page per tab,
 * opened() starts listening and shows the remembered tab, and closed() stops listening and hides
 * the pages. New lines and checked input arrive as events: chooseTab() cuts the lines for display,
 * and onSendInfo() routes the input by the input channel, which can differ from the tab shown.
 * Dialogs and server lookups answer later, through callbacks that hold copies and weak pointers.
 */
#include "game/view/ui/active/chat/ChatMainFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/FriendData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/server/ReplyWait.h"
#include "game/server/ServerManager.h"
#include "game/server/pack/AttrPack.h"
#include "game/view/fight/Fight2D.h"
#include "game/view/fight/FightMain.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/chat/AloneChatFrame.h"
#include "game/view/ui/active/chat/ChatFrame.h"
#include "game/view/ui/active/chat/ChatFrameTile.h"
#include "game/view/ui/active/chat/GroupChatFrame.h"
#include "game/view/ui/active/chat/SocialFrame.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/FocusEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/loop/Timer.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// Ids for LanguageConfig: msg() fetches the plain text for toasts and the search hint, while the
// dialogs take LanguageConfig::markup().
constexpr int MSG_NO_GUILD = 713, MSG_WORLD_NEEDS = 714, MSG_SILVER = 274, MSG_NO_SILVER = 99997;
constexpr int MSG_HORN_USED_UP = 711, MSG_HORN_INGOTS = 712, MSG_NO_RMB = 99995, MSG_RECHARGE = 430;
constexpr int MSG_NO_PARTNER = 715, MSG_ENTER_NAME = 709, MSG_NO_PLAYER = 710, MSG_NOT_FOUND = 87;

// Ties a tab button to the channel it shows and to the channel that typed lines go to once it is
// chosen. The guild tab has 4 and 4, so choosing it also directs the input to the guild; the
// system tab has 5 and 0, so the input channel stays what it was.
struct Tab {
    std::string_view button;
    int channel;
    int input;  // 0: the input channel stays
};
constexpr Tab TABS[] = {{"allBtn", 6, 0},  {"worldBtn", 3, 3},  {"campBtn", 2, 2},
                        {"gangBtn", 4, 4}, {"systemBtn", 5, 0}, {"aloneChatBtn", 7, 7}};
// "channelBtn" + i (1 to 6) and the frame i of "channelMc1" show this channel.
constexpr int CHANNEL_OF_FRAME[] = {0, 6, 3, 2, 1, 4, 7};

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

}  // namespace

ChatMainFrame::ChatMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveClipFrame(parent, skinUrl(), SKIN) {
    load();
}

// The event listeners and touches call back into this frame, so they are ended here even if
// closed() did not run; listen(false) does nothing when it did.
ChatMainFrame::~ChatMainFrame() {
    listen(false);
    if (touch_) touch_->stop();
    if (searchTouch_) searchTouch_->stop();
}

// Puts the remembered tab, the input channel and the "do not ask again" answers back to their
// starting values. The send time is cleared too, so the wait between two sends does not carry
// over.
void ChatMainFrame::reset() {
    currTagId = 6;
    inputChannelId = 3;
    isNotPrompt = false;
    isWoldNotPrompt = false;
    isShowAloneChat = false;
    ChatFrame::sendTime = 0;
}

std::string ChatMainFrame::skinUrl() {
    return Config::ASSET_UI_URL + std::string(SKIN_FILE);
}

// Searches CHANNEL_OF_FRAME backwards, from value to index: channel 4 gives frame 5. The search
// starts at 1 because clip frames count from 1 and entry 0 only fills the gap. A channel without a
// frame, such as 5, falls back to frame 2, which stands for channel 3.
int ChatMainFrame::frameOfChannel(int channel) {
    for (int frame = 1; frame <= 6; ++frame)
        if (CHANNEL_OF_FRAME[frame] == channel) return frame;
    return 2;
}

// Returns a reference, so an unknown channel, including the 0 of "no page shown", needs a lasting
// null pointer to refer to. Callers test the result before use.
const std::shared_ptr<ChatFrame>& ChatMainFrame::page(int channel) const {
    static const std::shared_ptr<ChatFrame> none;
    auto found = pages_.find(channel);
    return found == pages_.end() ? none : found->second;
}

void ChatMainFrame::build() {
    auto parent = parent_.lock();
    for (const Tab& tab : TABS) {
        if (auto clip = skin_->getChild<rt::MovieClip>(tab.button)) {
            // With its children out of hit testing, a tap on the button's inner art reports the
            // button itself, and onClick() can go by the name. The other buttons below are treated
            // alike for the same reason.
            clip->setMouseChildren(false);
            clip->gotoAndStop(1);
        }
        std::shared_ptr<ChatFrame> page;
        if (tab.channel == ChatData::GANG_CHANNEL_ID) {
            page = std::make_shared<GroupChatFrame>(parent, skin_, tab.channel);
        } else if (tab.channel == ChatData::ALONE_CHAT_CHANNEL_ID) {
            page = std::make_shared<AloneChatFrame>(parent, skin_, tab.channel);
        } else {
            page = std::make_shared<ChatFrame>(parent, skin_, tab.channel);
        }
        pages_[tab.channel] = std::move(page);
    }
    channelMc1_ = skin_->getChild<rt::MovieClip>("channelMc1");
    channelMc2_ = skin_->getChild<rt::DisplayObjectContainer>("channelMc2");
    // The channel list starts closed. Taking it off the skin is enough, because having a parent is
    // what marks it as open; channelMc2_ keeps it alive meanwhile.
    if (channelMc2_) {
        skin_->removeChild(channelMc2_.get());
        for (int i = 1; i <= 6; ++i)
            if (auto btn =
                    channelMc2_->getChild<rt::DisplayObjectContainer>("channelBtn" + std::to_string(i)))
                btn->setMouseChildren(false);
    }
    if (auto close = skin_->getChild<rt::DisplayObjectContainer>("closeBtn")) close->setMouseChildren(false);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &ChatMainFrame::onClick));
}

// The early return keeps a second opened() from registering the handlers twice. Removal builds its
// callbacks anew, so it relies on rt::listener giving matching callbacks for the same object and
// method.
void ChatMainFrame::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    const std::pair<std::string_view, rt::Callback> events[] = {
        {ChatFrame::SEND_INFO, rt::listener(this, &ChatMainFrame::onSendInfo)},
        {ChatFrame::SEND_HORN, rt::listener(this, &ChatMainFrame::onSendHorn)},
        {ChatData::CHAT_UPDATE, rt::listener(this, &ChatMainFrame::redraw)},
        {ChatFrameTile::SHOW_SOCIAL, rt::listener(this, &ChatMainFrame::onShowSocial)},
    };
    for (const auto& [event, callback] : events) {
        if (on) {
            EventManager::addEventListener(event, callback);
        } else {
            EventManager::removeEventListener(event, callback);
        }
    }
}

// The tab buttons are set here because chooseTab() repaints them only when the tab changes, and
// the remembered tab usually equals currTagId. Without this the chosen button would stay on frame
// 1 after the first opening.
void ChatMainFrame::opened(rt::DisplayObjectContainer& host) {
    listen(true);
    host.addChild(skin_);
    align();
    touch_->start();
    for (const Tab& tab : TABS)
        if (auto clip = skin_->getChild<rt::MovieClip>(tab.button))
            clip->gotoAndStop(tab.channel == currTagId ? 2 : 1);
    if (channelMc1_) channelMc1_->gotoAndStop(frameOfChannel(inputChannelId));
    if (isShowAloneChat) {
        clickAloneBtn();
    } else {
        chooseTab(currTagId);
    }
}

void ChatMainFrame::closed() {
    listen(false);
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
    for (const auto& [channel, page] : pages_) page->hide();
    hideSearch();
    openChannelList(false);
    if (socialFrame_) socialFrame_->hide();
    // With no page shown, the next chooseTab() has no old page to clear. The request for the
    // private page counts for one opening, so it is dropped here, while currTagId stays and brings
    // back the last tab.
    shownTag_ = 0;
    isShowAloneChat = false;
}

void ChatMainFrame::clickAloneBtn() {
    chooseTab(ChatData::ALONE_CHAT_CHANNEL_ID);
}

// Both switches tabs and refreshes the current one. The old page is cleared first, even if it is
// the same page, then the new one is shown and gets its lines. An id without a tab changes
// nothing.
void ChatMainFrame::chooseTab(int tagId) {
    const Tab* chosen = nullptr;
    for (const Tab& tab : TABS)
        if (tab.channel == tagId) chosen = &tab;
    if (!chosen) return;
    if (shownTag_ != 0)
        if (auto old = page(shownTag_)) old->clear();
    const auto& shown = page(tagId);
    if (!shown) return;
    shown->show();
    if (tagId != ChatData::ALONE_CHAT_CHANNEL_ID) {
        auto& raw = ChatData::basicData[tagId];
        auto& index = ChatData::basicDataIndex[tagId];
        auto& lines = ChatData::data[tagId];
        // Only raw lines from the cut index on are cut, and the results are appended to those kept
        // from before. With 12 raw lines and index 9, entries 9, 10 and 11 are cut and the index
        // becomes 12, so the next call adds nothing twice. Null entries are skipped but still
        // counted.
        for (size_t i = static_cast<size_t>(std::max(0, index)); i < raw.size(); ++i)
            if (raw[i]) shown->machiningOne(*raw[i], lines);
        index = static_cast<int>(raw.size());
        shown->updateFrame(lines);
    } else {
        // Private lines are not cut here; the page is handed an empty list.
        shown->updateFrame({});
    }
    openChannelList(false);
    // A tab with its own input channel sets it; for the others the current channel is set again,
    // which also brings the frame of channelMc1 in line.
    setChannel(chosen->input != 0 ? chosen->input : inputChannelId);
    if (tagId != currTagId) {
        for (const Tab& tab : TABS)
            if (auto clip = skin_->getChild<rt::MovieClip>(tab.button))
                clip->gotoAndStop(tab.channel == tagId ? 2 : 1);
        currTagId = tagId;
    }
    shownTag_ = tagId;
}

// Choosing the current tab again picks up the lines that have arrived since the last cut.
void ChatMainFrame::redraw(const rt::Value&) {
    chooseTab(currTagId);
}

void ChatMainFrame::setChannel(int channel) {
    inputChannelId = channel;
    if (channelMc1_) channelMc1_->gotoAndStop(frameOfChannel(channel));
}

void ChatMainFrame::openChannelList(bool open) {
    if (!channelMc2_ || !skin_) return;
    if (open) {
        skin_->addChild(channelMc2_);
    } else if (channelMc2_->parent()) {
        channelMc2_->parent()->removeChild(channelMc2_.get());
    }
}

// Handles a tap by the name of the object hit. Channel buttons come first, since they act on the
// open list; a tap on anything else closes that list before its own action runs.
void ChatMainFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    const bool listOpen = channelMc2_ && channelMc2_->parent();
    // The prefix has 10 letters, so length 11 means exactly one more character. "channelBtn3"
    // gives frame 3 and so channel 2; a last character outside 1 to 6 is swallowed without effect.
    if (name.rfind("channelBtn", 0) == 0 && name.size() == 11) {
        const int frame = name.back() - '0';
        if (frame >= 1 && frame <= 6) {
            openChannelList(false);
            setChannel(CHANNEL_OF_FRAME[frame]);
            if (CHANNEL_OF_FRAME[frame] == ChatData::ALONE_CHAT_CHANNEL_ID) showSearch();
        }
        return;
    }
    if (listOpen) openChannelList(false);
    // The button inside channelMc1 toggles the list. The list has already been closed above, so
    // the state taken before that decides: if it was open it stays closed, else it opens.
    if (name.rfind("btn", 0) == 0 && name.size() == 4 && object->parent() == channelMc1_.get()) {
        openChannelList(!listOpen);
        return;
    }
    if (name == "closeBtn") {
        EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
        if (FightMain::isFightIng && FightMain::fight2D) FightMain::fight2D->showMarqueeFrame();
        return;
    }
    for (const Tab& tab : TABS)
        if (name == tab.button) chooseTab(tab.channel);
}

// The text has passed the page's send check. The input channel decides the route, not the visible
// tab: the guild needs a league, a private line needs a chosen partner (uid 0 means none), and
// world and horn lines go through their own payment steps.
void ChatMainFrame::onSendInfo(const rt::Value& value) {
    const std::string text = value.toString();
    switch (inputChannelId) {
        case ChatData::GANG_CHANNEL_ID:
            if (!LeagueData::selfLeagueVO) {
                Message::show(msg(MSG_NO_GUILD));
                return;
            }
            ChatData::sendInfo(inputChannelId, text);
            return;
        case ChatData::HORN_CHANNEL_ID:
            sendHorn(text);
            return;
        case ChatData::WORLD_CHANNEL_ID:
            sendWorld(text);
            return;
        case ChatData::ALONE_CHAT_CHANNEL_ID:
            if (ChatData::aloneSelectUid == 0) {
                Message::show(msg(MSG_NO_PARTNER));
                return;
            }
            ChatData::sendAloneInfo(text, ChatData::aloneSelectUid);
            return;
        default:
            ChatData::sendInfo(inputChannelId, text);
    }
}

void ChatMainFrame::onSendHorn(const rt::Value& value) {
    sendHorn(value.toString());
}

// The answer may come after the window is gone, so send holds a copy of the text and otherwise
// touches only static state. The same function serves the direct path, where no checkbox exists
// and nullopt leaves the stored choice alone.
void ChatMainFrame::sendWorld(const std::string& text) {
    auto send = [text](bool ok, std::optional<bool> box) {
        if (!ok) return;
        // The checkbox is stored before the balance is checked, so "do not ask again" holds even
        // if this send then fails for lack of silver. A refused dialog stores nothing.
        if (box) isWoldNotPrompt = *box;
        if (PlayerData::gold() < ChatData::WORLD_SPEND) {
            Message::show(msg(MSG_NO_SILVER));
            return;
        }
        // The price is taken from the local balance before the line is sent. A balance equal to
        // WORLD_SPEND is enough and leaves 0.
        PlayerData::setGold(PlayerData::gold() - ChatData::WORLD_SPEND);
        ChatData::sendInfo(ChatData::WORLD_CHANNEL_ID, text);
    };
    if (isWoldNotPrompt) {
        send(true, std::nullopt);
        return;
    }
    NormalWarn::show(StringUtil::compose(LanguageConfig::markup(MSG_WORLD_NEEDS), ChatData::WORLD_SPEND,
                                         LanguageConfig::markup(MSG_SILVER)),
                     send, true, true, true);
}

// A horn item in the bag goes first: the line is sent without a question and without touching the
// ingots. Only when there is none does the line cost HORN_SPEND, after a dialog unless the player
// has switched it off.
void ChatMainFrame::sendHorn(const std::string& text) {
    if (ItemData::getItemNum(HORN_ITEM) >= 1) {
        ChatData::sendInfo(ChatData::HORN_CHANNEL_ID, text);
        return;
    }
    auto send = [text](bool ok, std::optional<bool> box) {
        if (!ok) return;
        if (box) isNotPrompt = *box;
        if (PlayerData::rmb() < ChatData::HORN_SPEND) {
            // The first dialog is still closing: ask on the next turn.
            rt::delay(0, rt::listener([] {
                          NormalWarn::show(StringUtil::compose(LanguageConfig::markup(MSG_NO_RMB), "，",
                                                               LanguageConfig::markup(MSG_RECHARGE)),
                                           [](bool yes, std::optional<bool>) {
                                               if (!yes) return;
                                               // The current window is closed before the VIP window
                                               // is requested, so the two events must keep this
                                               // order.
                                               EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
                                               EventManager::dispatchEvent(ActiveLayer::OPEN,
                                                                           FrameClass::of<VipFrame>());
                                           });
                      }));
            return;
        }
        PlayerData::setRmb(PlayerData::rmb() - ChatData::HORN_SPEND);
        ChatData::sendInfo(ChatData::HORN_CHANNEL_ID, text);
    };
    if (isNotPrompt) {
        send(true, std::nullopt);
        return;
    }
    NormalWarn::show(StringUtil::compose(LanguageConfig::markup(MSG_HORN_USED_UP), ChatData::HORN_SPEND,
                                         LanguageConfig::markup(MSG_HORN_INGOTS)),
                     send, true, true, true);
}

// The lookup ends on the first of: the role's summary, the server's word
// that no such role exists (answered under the name-keyed event), a lost
// link or the busy wait's time-out; only a summary shows the popup.
void ChatMainFrame::onShowSocial(const rt::Value& at) {
    // A uid of 0 stands for no player and starts no lookup. The tap point is copied out, because
    // the reply comes after this event has ended.
    const int uid = at["uid"].toInt();
    if (uid == 0) return;
    const double x = at["x"].toNumber(), y = at["y"].toNumber();
    // One finish is shared by the three waits below; the first to call it settles the lookup, and
    // later replies are turned away by its false result.
    auto finish = BusyReply::begin(0);
    // A weak pointer keeps a pending reply from holding the window alive. shared_from_this() needs
    // the frame to be owned by a shared_ptr, so this cannot run from the constructor.
    std::weak_ptr<ChatMainFrame> self = std::static_pointer_cast<ChatMainFrame>(shared_from_this());
    ReplyWait::once(AttrPack::roleFromUidEvent(uid), [finish, self, x, y](const rt::Value& reply) {
        if (!finish()) return;
        auto role = BaseRoleVO::serverDataToVO(reply);
        auto frame = self.lock();
        if (!role) {
            Message::show(msg(MSG_NOT_FOUND));
            return;
        }
        // A summary that arrives after the window was closed shows nothing. The popup is made on
        // first use and kept for later taps.
        if (!frame || !frame->skin_ || !frame->skin_->parent()) return;
        if (!frame->socialFrame_) frame->socialFrame_ = std::make_shared<chat::SocialFrame>(false);
        frame->socialFrame_->show(role, x, y);
    });
    // The uid is turned into text to form the key, so a lookup of uid 4711 also listens under the
    // name "4711".
    ReplyWait::once(AttrPack::roleFromNameEvent(std::to_string(uid)), [finish](const rt::Value&) {
        if (finish()) Message::show(msg(MSG_NOT_FOUND));
    });
    ReplyWait::once(ServerManager::SOCKET_CLOSE, [finish](const rt::Value&) { finish(); });
    // The request goes out last, once the waits for its possible outcomes are in place.
    AttrPack::selectBaseRoleFromUid(uid);
}

// The search box is created on first use and then reused. If its skin class cannot be created,
// nothing opens and the next call tries again.
void ChatMainFrame::showSearch() {
    if (!selectNameMc_) {
        selectNameMc_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SELECT_NAME_SKIN);
        if (!selectNameMc_) return;
        selectNameMc_->setName("selectNameMc");
        for (std::string_view name : {"okBtn", "noBtn", "closeBtn1"})
            if (auto btn = selectNameMc_->getChild<rt::DisplayObjectContainer>(name))
                btn->setMouseChildren(false);
        if (auto txt = selectNameMc_->getChild<rt::TextField>("txt"))
            txt->addEventListener(rt::FocusEvent::FOCUS_IN,
                                  rt::eventListener(this, &ChatMainFrame::onSearchFocus));
        searchTouch_ = std::make_shared<Touch>(selectNameMc_);
        searchTouch_->addEventListener(Touch::CLICK, rt::listener([this](const rt::Value& target) {
                                           auto object = target.native<rt::DisplayObject>();
                                           if (!object) return;
                                           if (object->name() == "okBtn") search();
                                           if (object->name() == "noBtn" || object->name() == "closeBtn1")
                                               hideSearch();
                                       }));
    }
    // Each opening puts the hint back and so drops a name typed earlier. The message is escaped so
    // that the field's plain text equals it again, which onSearchFocus() and search() compare
    // against.
    if (auto txt = selectNameMc_->getChild<rt::TextField>("txt"))
        txt->setHtmlText(StringUtil::setColor(StringUtil::escapeHtml(msg(MSG_ENTER_NAME)), HINT_COLOR));
    skin_->addChild(selectNameMc_);
    searchTouch_->start();
}

// Only the hint is removed on focus; a name the player has already typed stays for editing.
void ChatMainFrame::onSearchFocus(rt::Event&) {
    auto txt = selectNameMc_ ? selectNameMc_->getChild<rt::TextField>("txt") : nullptr;
    if (txt && txt->text() == msg(MSG_ENTER_NAME)) txt->setText("");
}

void ChatMainFrame::hideSearch() {
    if (searchTouch_) searchTouch_->stop();
    if (selectNameMc_ && selectNameMc_->parent()) selectNameMc_->parent()->removeChild(selectNameMc_.get());
}

// Takes two lookups: the name gives the role, and the role's uid then gives the chat partner. Each
// has its own busy wait, and a refused name stops before the first. The box stays open when the
// name is refused or no player is found, so the player can correct it.
void ChatMainFrame::search() {
    auto txt = selectNameMc_ ? selectNameMc_->getChild<rt::TextField>("txt") : nullptr;
    std::string name = txt ? txt->text() : std::string();
    // An untouched hint counts as an empty name, so it is not looked up as if it were a player.
    if (name == msg(MSG_ENTER_NAME)) name.clear();
    if (auto refused = Config::deNameLimit(name)) {
        Message::show(*refused);
        return;
    }
    auto finish = BusyReply::begin(0.5);
    std::weak_ptr<ChatMainFrame> self = std::static_pointer_cast<ChatMainFrame>(shared_from_this());
    FriendData::selectBaseRoleFromName(name, [finish, self](std::shared_ptr<BaseRoleVO> role) {
        if (!finish()) return;
        if (!role) {
            Message::show(msg(MSG_NO_PLAYER));
            return;
        }
        auto frame = self.lock();
        // Locks the window only when the work is finished; if it has gone by then, there is
        // nothing left to switch.
        auto done = [self] {
            auto frame = self.lock();
            if (!frame) return;
            frame->hideSearch();
            frame->clickAloneBtn();
        };
        // A partner already in the list needs no second lookup.
        if (ChatData::isExistAloneRole(role->uid)) {
            done();
            return;
        }
        // The partner joins the list but is not chosen: the player picks it
        // there before sending.
        auto finishAdd = BusyReply::begin(0.5);
        ChatRoleVO::serverDataToVO(role->uid, 1, [finishAdd, done](std::shared_ptr<ChatRoleVO> partner) {
            if (!finishAdd()) return;
            // Checked again because the list may have gained this partner while the reply was on
            // its way; without it the same player could be listed twice.
            if (!ChatData::isExistAloneRole(partner->uid)) ChatData::aloneRoleVector.push_back(partner);
            done();
        });
    });
}

// Unlike the name search, this also chooses the partner, so the next private line goes to that
// player. A null role changes nothing.
void ChatMainFrame::socialToAloneChat(const std::shared_ptr<BaseRoleVO>& baseRole) {
    if (!baseRole) return;
    ChatData::aloneSelectUid = baseRole->uid;
    // Must be set before the window opens, since opened() reads it to choose between the private
    // page and the remembered tab.
    isShowAloneChat = true;
    // If the chat window is already the active one it is shown again, else the layer is asked to
    // open it. The function captures nothing, so it can run after a late reply.
    auto open = [] {
        if (auto current = std::dynamic_pointer_cast<ChatMainFrame>(ActiveLayer::childFrame)) {
            current->show();
        } else {
            EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<ChatMainFrame>());
        }
    };
    if (ChatData::isExistAloneRole(baseRole->uid)) {
        open();
        return;
    }
    // The window opens only once the partner is in the list; a reply that finish() turns away
    // neither adds the partner nor opens anything.
    auto finish = BusyReply::begin(0.5);
    ChatRoleVO::serverDataToVO(baseRole->uid, 1, [finish, open](std::shared_ptr<ChatRoleVO> partner) {
        if (!finish()) return;
        if (!ChatData::isExistAloneRole(partner->uid)) ChatData::aloneRoleVector.push_back(partner);
        open();
    });
}

/*
 * Cuts chat records into display lines, draws the newest two, and handles the strip's buttons and
 * the lookup of a tapped sender. getInstance() starts the skin load, onSkin() builds the parts,
 * and show() and hide() switch the listeners and the place on the display. The chat model holds
 * the raw records, the cut lines and the index between them, so updateFrame() can catch up after a
 * time when the strip was hidden. A lookup runs apart from this, with its own listeners and
 * time-out, from onShowSocial() to endLookup().
 */
#include "game/view/ui/fixed/marqueeFrame/MarqueeFrame.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "engine/util/MarkupText.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/login/LoginData.h"
#include "game/data/login/ServerVO.h"
#include "game/data/map/MapData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/server/ServerManager.h"
#include "game/server/pack/AttrPack.h"
#include "game/view/fight/FightMain.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/chat/ChatFrameTile.h"
#include "game/view/ui/active/chat/ChatMainFrame.h"
#include "game/view/ui/active/chat/SocialFrame.h"
#include "game/view/ui/fixed/marqueeFrame/HornFrame.h"
#include "game/view/ui/fixed/rightFrame/RightFrame.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameManager.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/display/MovieClip.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Utf8.h"

namespace {

int ownServerId() {
    return LoginData::currentServer ? LoginData::currentServer->serverId : 0;
}

// The first text of the channel's entry in brackets; a channel without an entry gives empty
// brackets.
std::u32string label(int channel) {
    const auto it = ChatData::OUTPUT_CHANNE.find(channel);
    return rt::Utf8::decode("【" + (it == ChatData::OUTPUT_CHANNE.end() ? std::string() : it->second[0]) +
                            "】");
}

// Plays or stops the named clip, as the flag says; a null holder or a missing clip is passed over.
void stopClip(const std::shared_ptr<rt::DisplayObjectContainer>& holder, std::string_view name, bool play) {
    auto clip = holder ? holder->getChild<rt::MovieClip>(name) : nullptr;
    if (!clip) return;
    if (play) {
        clip->play();
    } else {
        clip->stop();
    }
}

}  // namespace

std::string MarqueeFrame::skinUrl() {
    return Config::ASSET_UI_URL + "marquee.skn";
}

std::shared_ptr<MarqueeFrame> MarqueeFrame::getInstance(
    const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    if (!instance_) {
        instance_ = std::make_shared<MarqueeFrame>();
        auto* self = instance_.get();
        instance_->skinLoad_ = std::make_unique<PopupSkinLoad>(skinUrl(), std::string(CLASS_NAME),
                                                               [self](auto loaded) { self->onSkin(loaded); });
    }
    // The container is just noted here, and the skin moves at the next show(). The pointer is
    // weak, so the strip does not keep a closed panel alive, and show() does nothing once the
    // container is gone.
    instance_->parent_ = parent;
    return instance_;
}

void MarqueeFrame::reset() {
    instance_.reset();
}

MarqueeFrame::MarqueeFrame() = default;

MarqueeFrame::~MarqueeFrame() {
    // The load goes first because its callback holds a bare pointer to this object. endLookup()
    // then also cancels the time-out and takes the loading sign away if a lookup is still open.
    skinLoad_.reset();
    listen(false);
    endLookup();
    if (touch_) touch_->stop();
}

void MarqueeFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    if (!loaded) {
        rt::log("ui", "the marquee's skin did not load; the strip stays off the screen");
        return;
    }
    skin_ = std::move(loaded);
    auto chatMc = skin_->getChild<rt::DisplayObjectContainer>("chatMc");
    tile0_ = std::make_shared<ChatFrameTile>();
    tile1_ = std::make_shared<ChatFrameTile>();
    tile0_->setup(chatMc ? chatMc->getChild<rt::DisplayObjectContainer>("tile_0") : nullptr);
    tile1_->setup(chatMc ? chatMc->getChild<rt::DisplayObjectContainer>("tile_1") : nullptr);
    // The ruler is the upper tile's own text field, so measuring overwrites what that tile shows.
    ruler_ = tile0_->txt();
    if (ruler_) {
        const double size = ruler_->defaultTextFormat().size.value_or(12);
        // The limit is one font size under the field's width, because getStrArr() closes a line
        // with the character that reaches the limit. In a field 300 wide with size 12 the limit is
        // 288: a line of 280 that takes a character 12 wide closes at 292 and still fits.
        tileTxtWidth_ = static_cast<int>(ruler_->width() - size);
        ruler_->setText(" ");
        UiConfig::setTextFont(*ruler_);
        spaceWidth_ = static_cast<int>(ruler_->textWidth());
        ruler_->setText("");
    }
    if (auto vip = PublicAsset::vipMc()) vipWidth_ = static_cast<int>(vip->width());
    horn_ = std::make_shared<HornFrame>(skin_->getChild<rt::DisplayObjectContainer>("hornMc"));
    popoBtn_ = skin_->getChild<rt::DisplayObjectContainer>("popoBtn");
    infoBtn_ = skin_->getChild<rt::DisplayObjectContainer>("infoBtn");
    for (const auto& btn : {popoBtn_, infoBtn_})
        if (btn) btn->setMouseChildren(false);
    selectMc_ = rt::ClassRegistry::instance().create<rt::MovieClip>(SELECT_CLASS);
    if (selectMc_) selectMc_->setMouseEnabled(false);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &MarqueeFrame::onClick));
    align();
    show();
}

void MarqueeFrame::listen(bool on) {
    // Repeated calls with the same value do nothing, so show() may be called again without
    // doubling the listeners. One table serves both directions, which keeps the removed pairs the
    // same as the added ones.
    if (on == listening_) return;
    listening_ = on;
    const std::pair<std::string_view, rt::Callback> events[] = {
        {ChatData::CHAT_MARQUEE_UPDATE, rt::listener(this, &MarqueeFrame::updateFrame)},
        {ChatFrameTile::SHOW_SOCIAL, rt::listener(this, &MarqueeFrame::onShowSocial)},
        {RightFrameManager::INFO_BTN_UPDATE, rt::listener(this, &MarqueeFrame::showInfoBtn)},
        {FunOpenData::HIDE_OPEN, rt::listener(this, &MarqueeFrame::onFunOpen)},
    };
    for (const auto& [event, callback] : events) {
        if (on) {
            EventManager::addEventListener(event, callback);
        } else {
            EventManager::removeEventListener(event, callback);
        }
    }
}

void MarqueeFrame::show() {
    if (!skin_) return;
    auto parent = parent_.lock();
    if (!parent) return;
    listen(true);
    touch_->start();
    parent->addChildAt(skin_, 0);
    // Chat and notice events went unheard while the strip was hidden, so both parts are brought up
    // to date here.
    updateFrame();
    showInfoBtn();
}

// The horn's tween and a running lookup are left alone. The lookup's listeners are not among those
// of listen(), and onLookupFound() checks for itself whether the strip is still on display.
void MarqueeFrame::hide() {
    if (!skin_) return;
    listen(false);
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
    if (infoBtn_ && infoBtn_->parent()) infoBtn_->parent()->removeChild(infoBtn_.get());
    stopClip(infoBtn_, "lightMc", false);
    if (socialFrame_) socialFrame_->hide();
}

// On a stage 1000 by 640 the strip rests at x = 500 and y = 545. The rest position is kept because
// moveUp() counts from it.
void MarqueeFrame::align() {
    if (!skin_) return;
    flagX_ = StageManager::width >> 1;
    flagY_ = StageManager::height - BOTTOM;
    skin_->setX(flagX_);
    skin_->setY(flagY_);
}

void MarqueeFrame::moveUp(bool b) {
    if (!skin_) return;
    // The target is counted from the rest position and not from the present y, so calls in a row
    // do not add up: from a rest at 545 the raised strip stands at 395 each time.
    QvTween::to(skin_, MOVE_TIME, {{"y", b ? flagY_ - MOVE_UP : flagY_}});
}

int MarqueeFrame::measure(std::u32string_view text) {
    ruler_->setText(rt::Utf8::encode(text));
    UiConfig::setTextFont(*ruler_);
    return static_cast<int>(ruler_->textWidth());
}

// Grows a line by one character at a time and measures it whole after each, in the font the tile
// shows. A line takes at least one character, so the loop moves on even if the limit is tiny.
// Empty text gives no lines; without a ruler the text comes back uncut.
std::vector<std::u32string> MarqueeFrame::getStrArr(std::u32string_view text, bool shortened) {
    std::vector<std::u32string> lines;
    if (!ruler_) return {std::u32string(text)};
    std::u32string line;
    for (char32_t c : text) {
        line += c;
        // The head already has a space where the badge goes, so just the rest of the badge's width
        // is taken off. With a limit of 288, a badge of 40 and a space of 4, the first line closes
        // at 252.
        const int limit =
            lines.empty() && shortened ? tileTxtWidth_ - (vipWidth_ - spaceWidth_) : tileTxtWidth_;
        if (measure(line) >= limit) {
            lines.push_back(std::move(line));
            // A moved-from string has no promised content, so it is emptied before the next line
            // starts.
            line.clear();
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    ruler_->setText("");
    return lines;
}

// A system record's message is the server's markup: it is cut by the
// characters it shows and each line written back as whole markup, or a cut
// inside a tag would leave the tag's rest showing as text. Players' messages
// are plain text, cut as they are; the line tile escapes them.
void MarqueeFrame::machiningOne(const ChatVO& vo, ChatData::Lines& list) {
    const bool system = vo.outputChannelId == ChatData::SYSTEM_CHANNEL_ID;
    std::u32string head = label(vo.outputChannelId);
    bool shortened = false;
    if (!system) {
        if (vo.vipLv != 0) {
            head += U' ';
            shortened = true;
        }
        const bool other =
            vo.outputChannelId == ChatData::HORN_CHANNEL_ID && HornFrame::isOtherServer(vo, ownServerId());
        head += rt::Utf8::decode(other ? vo.serverName + "-" + vo.name : vo.name);
        head += U':';
    }
    const MarkupText markup(system ? vo.desc : std::string());
    const std::u32string body = system ? markup.text() : rt::Utf8::decode(vo.desc);
    // The line's text for the characters [begin, end) of head and body.
    const size_t h = head.size();
    auto lineText = [&](size_t begin, size_t end) {
        // Positions count through head and body as one text, and the clamps share them out. With a
        // head of 8 characters, the range 0 to 20 gives the whole head and body characters 0 to
        // 12; the range 20 to 35 gives no head and body characters 12 to 27.
        const std::u32string ofHead = head.substr(std::min(begin, h), std::min(end, h) - std::min(begin, h));
        const size_t from = std::max(begin, h) - h, to = std::max(end, h) - h;
        if (!system) return rt::Utf8::encode(ofHead + body.substr(from, to - from));
        return StringUtil::escapeHtml(rt::Utf8::encode(ofHead)) + markup.html(from, to);
    };
    const std::vector<std::u32string> lines = getStrArr(head + body, shortened);
    size_t at = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t end = at + lines[i].size();
        if (i == 0) {
            auto first = ChatData::clone(vo);
            // The first line keeps the record's own fields, and its desc holds the body's part
            // alone, without label and sender. If the head fills more than one line, this desc is
            // empty and the next line starts with the rest of the head.
            first->desc = lineText(std::max(at, h), std::max(end, h));
            list.push_back(std::move(first));
        } else {
            list.push_back(ChatData::getNewChatVo(lineText(at, end), vo.outputChannelId));
        }
        // The cut lines together hold each character of head and body once, so adding up their
        // sizes gives the place in the joined text.
        at = end;
    }
}

void MarqueeFrame::updateFrame(const rt::Value&) {
    if (!skin_) return;
    auto& raw = ChatData::marqueeBasicData;
    // With the index at 3 and five records, records 3 and 4 are cut and the index becomes 5. If
    // the model's list has become shorter than the index, nothing is cut and the index drops to
    // the new size.
    for (size_t i = static_cast<size_t>(std::max(0, ChatData::marqueeBasicDataIndex)); i < raw.size(); ++i)
        if (raw[i]) machiningOne(*raw[i], ChatData::marqueeData);
    ChatData::marqueeBasicDataIndex = static_cast<int>(raw.size());
    const auto& lines = ChatData::marqueeData;
    const size_t n = lines.size();
    // Drawn after the cutting, which has used and emptied the upper tile's field. The newest line
    // goes to the lower tile, and a single line stands in the upper one.
    if (n == 0) {
        tile0_->clear();
        tile1_->clear();
    } else if (n == 1) {
        tile0_->update(lines[0]);
        tile1_->clear();
    } else {
        tile0_->update(lines[n - 2]);
        tile1_->update(lines[n - 1]);
    }
    // Harmless on each update: HornFrame ignores the call while a horn is scrolling and takes the
    // next from the queue itself.
    if (!ChatData::hornList.empty()) horn_->show(ChatData::hornList.front());
    if (selectMc_ && popoBtn_) {
        if (ChatData::checkAloneChat() != -1) {
            popoBtn_->addChild(selectMc_);
            selectMc_->play();
        } else {
            if (selectMc_->parent()) selectMc_->parent()->removeChild(selectMc_.get());
            selectMc_->stop();
        }
    }
}

void MarqueeFrame::onFunOpen(const rt::Value& id) {
    // Other functions' openings do not touch the strip.
    if (id.toInt() == INFO_FUN_ID) showInfoBtn();
}

void MarqueeFrame::showInfoBtn(const rt::Value&) {
    if (!skin_ || !infoBtn_) return;
    // The button needs the function open, at least one notice, and neither a guild fight, the boss
    // scene nor a running fight. Those scene conditions send no event listened to here, so they
    // are read again at show(), at a notice update or when the function opens.
    const bool shown = FunOpenData::isOpen(INFO_FUN_ID) && !MapData::isGangFight() &&
                       MapData::state != MapData::BOSS && !FightMain::isFightIng &&
                       !RightFrameManager::dataList.empty();
    if (shown) {
        if (infoBtn_->parent() != skin_.get()) skin_->addChild(infoBtn_);
    } else if (infoBtn_->parent()) {
        infoBtn_->parent()->removeChild(infoBtn_.get());
    }
    stopClip(infoBtn_, "lightMc", shown);
}

void MarqueeFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    // Climbs from the tapped object towards the skin, so a tap on something inside a button counts
    // as the button. Reaching the skin, or a null target, ends the search with no action.
    for (const rt::DisplayObject* at = object.get(); at && at != skin_.get(); at = at->parent()) {
        if (at == popoBtn_.get()) {
            EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<ChatMainFrame>());
            return;
        }
        if (at == infoBtn_.get()) {
            PopupLayer::show(FrameClass::of<RightFrame>());
            return;
        }
    }
}

// The lookup ends on the first of: the role's summary, the server's word
// that no such role exists (answered under the name-keyed event), a lost
// link, or the time-out; only a summary shows the card.
void MarqueeFrame::onShowSocial(const rt::Value& at) {
    const int uid = at["uid"].toInt();
    if (uid == 0) return;
    // A second tap replaces the first lookup: its listeners, time-out and loading sign go before
    // the new uid is stored. A uid of 0 was turned away above because 0 stands for no lookup.
    endLookup();
    lookupUid_ = uid;
    lookupX_ = at["x"].toNumber();
    lookupY_ = at["y"].toNumber();
    SmallLoading::show(0);
    // The listeners go on after lookupUid_ is set, as the event names are built from it, and
    // before the request is sent, so that no answer can come unheard.
    listenLookup(true);
    lookupTimeOut_ = rt::RunLoop::instance().schedule(LOOKUP_TIME_OUT, rt::listener([this] {
                                                          // The timer has fired, so its id is cleared first
                                                          // and endLookup() does not try to cancel it.
                                                          lookupTimeOut_ = 0;
                                                          onLookupMissing(rt::Value());
                                                      }));
    AttrPack::selectBaseRoleFromUid(uid);
}

// Both directions build the event names from lookupUid_, so it must hold the same uid when the
// listeners are removed as when they were added. For uid 1234 the "no such role" answer is awaited
// under the name "1234".
void MarqueeFrame::listenLookup(bool on) {
    const std::string found = AttrPack::roleFromUidEvent(lookupUid_);
    const std::string missing = AttrPack::roleFromNameEvent(std::to_string(lookupUid_));
    const auto onFound = rt::listener(this, &MarqueeFrame::onLookupFound);
    const auto onMissing = rt::listener(this, &MarqueeFrame::onLookupMissing);
    if (on) {
        EventManager::addEventListener(found, onFound);
        for (std::string_view event :
             {std::string_view(missing), ServerManager::SOCKET_CLOSE, ServerManager::SOCKET_ERROR})
            EventManager::addEventListener(event, onMissing);
    } else {
        EventManager::removeEventListener(found, onFound);
        for (std::string_view event :
             {std::string_view(missing), ServerManager::SOCKET_CLOSE, ServerManager::SOCKET_ERROR})
            EventManager::removeEventListener(event, onMissing);
    }
}

void MarqueeFrame::endLookup() {
    if (lookupUid_ == 0) return;
    // Comes before the uid is cleared, or the names built for removal would belong to uid 0 and
    // the listeners would stay. With no lookup open the method returns above, so it can be called
    // at any time.
    listenLookup(false);
    lookupUid_ = 0;
    SmallLoading::hide();
    if (lookupTimeOut_) rt::RunLoop::instance().cancel(lookupTimeOut_);
    lookupTimeOut_ = 0;
}

void MarqueeFrame::onLookupFound(const rt::Value& reply) {
    // The lookup is closed whatever the reply holds; the tap's position survives it and is used
    // for the card below. A reply that yields no role is reported like a missing player.
    endLookup();
    auto role = BaseRoleVO::serverDataToVO(reply);
    if (!role) {
        Message::show(LanguageConfig::getMsg(MSG_NOT_FOUND));
        return;
    }
    // The strip may have been hidden (a fight, the world map) while the
    // server looked the role up; the card then stays closed.
    if (!skin_ || !skin_->parent()) return;
    // Made once and used again for later names; hide() closes it together with the strip.
    if (!socialFrame_) socialFrame_ = std::make_shared<chat::SocialFrame>(false);
    socialFrame_->show(role, lookupX_, lookupY_);
}

// Serves the server's refusal, a closed or failed socket and the time-out alike, so the player
// sees the same message for all of them.
void MarqueeFrame::onLookupMissing(const rt::Value&) {
    endLookup();
    Message::show(LanguageConfig::getMsg(MSG_NOT_FOUND));
}

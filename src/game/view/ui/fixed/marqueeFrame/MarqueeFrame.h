#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/player/ChatData.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class ChatFrameTile;
class HornFrame;
class PopupSkinLoad;
class Touch;
namespace chat {
class SocialFrame;
}  // namespace chat
// The chat strip at the bottom centre: the two newest chat lines of every
// channel, the horn line, the chat button (blinking while a private chat is
// unread) and the info button that opens the notice panel while there are
// notices. A tap on a sender's name looks the player up and shows the chat's
// player card.
//
// One instance for the process, shared by the world's display and the
// fight's panel: each getInstance moves it into the container given.
// Records are cut into display lines once, from the chat model's index on,
// and the strip draws only the last two. Before the movie "marquee" is in,
// show and hide do nothing; once it is in, the strip shows in the container
// given last.
class MarqueeFrame : public rt::Object {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.MarqueeMc";
    static constexpr std::string_view SELECT_CLASS = "asset.ui.active.MarqueeMc.selectMc";
    static constexpr int INFO_FUN_ID = 40105;
    static constexpr int MSG_NOT_FOUND = 87;
    static constexpr double LOOKUP_TIME_OUT = 15000;
    static constexpr double BOTTOM = 95;
    static constexpr double MOVE_UP = 150;
    static constexpr int MOVE_TIME = 200;

    static std::shared_ptr<MarqueeFrame> getInstance(
        const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    static const std::shared_ptr<MarqueeFrame>& instance() { return instance_; }
    static std::string skinUrl();
    // Drops the instance, as a new process would; for tests.
    static void reset();

    MarqueeFrame();
    ~MarqueeFrame() override;

    void show();
    void hide();
    void align();
    void moveUp(bool b);
    // Appends the display lines of one record to list.
    void machiningOne(const ChatVO& vo, ChatData::Lines& list);
    // The text cut into lines at the upper tile's width; the first line of a
    // shortened text leaves room for the VIP badge.
    std::vector<std::u32string> getStrArr(std::u32string_view text, bool shortened);

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<ChatFrameTile>& tile(int i) const { return i == 0 ? tile0_ : tile1_; }
    const std::shared_ptr<HornFrame>& horn() const { return horn_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& infoBtn() const { return infoBtn_; }
    const std::shared_ptr<rt::MovieClip>& selectMc() const { return selectMc_; }
    const std::shared_ptr<chat::SocialFrame>& socialFrame() const { return socialFrame_; }
    bool isLookingUp() const { return lookupUid_ != 0; }
    int tileTxtWidth() const { return tileTxtWidth_; }
    int vipWidth() const { return vipWidth_; }
    int spaceWidth() const { return spaceWidth_; }

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void listen(bool on);
    void updateFrame(const rt::Value& = rt::Value());
    void showInfoBtn(const rt::Value& = rt::Value());
    void onFunOpen(const rt::Value& id);
    void onClick(const rt::Value& target);
    void onShowSocial(const rt::Value& at);
    void listenLookup(bool on);
    void endLookup();
    void onLookupFound(const rt::Value& reply);
    void onLookupMissing(const rt::Value&);
    int measure(std::u32string_view text);

    static inline std::shared_ptr<MarqueeFrame> instance_;

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<ChatFrameTile> tile0_, tile1_;
    std::shared_ptr<rt::TextField> ruler_;
    std::shared_ptr<HornFrame> horn_;
    std::shared_ptr<rt::DisplayObjectContainer> popoBtn_, infoBtn_;
    std::shared_ptr<rt::MovieClip> selectMc_;
    double flagX_ = 0, flagY_ = 0;
    int tileTxtWidth_ = 0, vipWidth_ = 0, spaceWidth_ = 0;
    bool listening_ = false;
    // The uid being looked up, 0 when none.
    int lookupUid_ = 0;
    // Where the tapped name was: the card opens there.
    double lookupX_ = 0, lookupY_ = 0;
    uint64_t lookupTimeOut_ = 0;
    // The chat's name card, made on the first name found.
    std::shared_ptr<chat::SocialFrame> socialFrame_;
};

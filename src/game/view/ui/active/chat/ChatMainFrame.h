#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class BaseRoleVO;
class ChatFrame;
class Touch;
namespace chat {
class SocialFrame;
}
namespace rt {
class Event;
}

// The chat window: six tabs (all, world, camp, guild, system, private) over
// their pages, the input channel chosen from a drop-down list, the price
// prompts of world and horn lines, the search of a private partner by name
// and the name popup for a tapped name. The pages check a typed line; the
// window checks what depends on the player (a guild, the price, a chosen
// partner) and hands the line to the chat model.
//
// Opened with "ui_active_open" and its class: by the main bar's and the
// marquee's chat buttons, a scripted task step, the promote help, and on a
// private partner by socialToAloneChat. One instance lives for the process;
// the chosen tab, the input channel and the two prompt switches are statics
// that last until the application restarts.
class ChatMainFrame : public ActiveClipFrame {
public:
    static constexpr std::string_view SKIN = "asset.ui.active.ChatMc";
    static constexpr std::string_view SKIN_FILE = "chat.skn";
    static constexpr std::string_view SELECT_NAME_SKIN = "asset.ui.active.chatMc.SelectNameMc";
    static constexpr int HORN_ITEM = 126001;
    static constexpr std::string_view HINT_COLOR = "#6B6458";

    static inline int currTagId = 6;
    static inline int inputChannelId = 3;
    static inline bool isNotPrompt = false;
    static inline bool isWoldNotPrompt = false;
    static inline bool isShowAloneChat = false;

    explicit ChatMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~ChatMainFrame() override;

    void clickAloneBtn();

    // Selects the role as private partner (adding it when new) and shows the
    // window on the private tab.
    static void socialToAloneChat(const std::shared_ptr<BaseRoleVO>& baseRole);

    static std::string skinUrl();
    // Puts the process-wide choices back, as a new process would; for tests.
    static void reset();
    // The frame of "channelMc1" that shows an input channel.
    static int frameOfChannel(int channel);

    const std::shared_ptr<ChatFrame>& page(int channel) const;
    const std::shared_ptr<rt::DisplayObjectContainer>& searchBox() const { return selectNameMc_; }
    const std::shared_ptr<chat::SocialFrame>& socialFrame() const { return socialFrame_; }

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void listen(bool on);
    void onClick(const rt::Value& target);
    void chooseTab(int tagId);
    void setChannel(int channel);
    void openChannelList(bool open);
    void redraw(const rt::Value& = {});
    void onSendInfo(const rt::Value& text);
    void onSendHorn(const rt::Value& text);
    void sendWorld(const std::string& text);
    void sendHorn(const std::string& text);
    void onShowSocial(const rt::Value& at);
    void showSearch();
    void hideSearch();
    void search();
    void onSearchFocus(rt::Event&);

    std::shared_ptr<Touch> touch_;
    std::map<int, std::shared_ptr<ChatFrame>> pages_;
    std::shared_ptr<rt::MovieClip> channelMc1_;
    std::shared_ptr<rt::DisplayObjectContainer> channelMc2_;
    std::shared_ptr<rt::DisplayObjectContainer> selectNameMc_;
    std::shared_ptr<Touch> searchTouch_;
    std::shared_ptr<chat::SocialFrame> socialFrame_;
    int shownTag_ = 0;
    bool listening_ = false;
};

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class MateRecruitTableVO;
class Touch;
// The card that presents a partner just gained, over a dimming backdrop: its
// quality frame, weapon kind, attribute mark, name and large portrait. The
// inn shows one on its own skin after each recruit; the view layer shows one
// on the top root for a partner a scripted choice gave.
//
//     card = std::make_shared<RecruitCard>(ViewManager::ALL_LAYER);
//     card->align(1);
//     card->show(serverId, true);   // centred; goes by itself after 2 s
//
// The card goes at the next touch anywhere (during a scripted event, at a
// tap on the card itself), and then tells the player whom they gained, once
// for each card shown. Its class lives in the inn's movie; a card made
// before that movie is in loads it and shows itself when it arrives.
class RecruitCard : public rt::Object {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.active.RecruitCardMc";
    static constexpr std::string_view SKIN_NAME = "recruitCardMc";
    static constexpr double AUTO_HIDE_MS = 2000;
    static constexpr int MSG_GAINED = 812;
    // Frames at which the content is filled again while the card plays.
    static constexpr int FILL_FRAMES[] = {10, 15};

    static std::string URL();

    explicit RecruitCard(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~RecruitCard() override;

    void show(int serverId, bool b = false);
    void align(int num = 0);
    // Ends a timed card at once, with its message.
    void getHide();
    void hide();

    bool isShow() const;
    const std::shared_ptr<rt::MovieClip>& skin() const { return skin_; }

private:
    void build();
    void onSkin(const rt::Value&);
    void fill();
    void onFrame(const rt::Value&);
    void onIcon(const rt::Value& bitmap);
    void onStageBegin(const rt::Value&);
    void onClick(const rt::Value&);
    void onTimer();
    void hideWithMessage();
    void stopListening();

    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::DisplayObjectContainer> cardMc_;
    std::shared_ptr<rt::Shape> bg_;
    std::shared_ptr<rt::Bitmap> portrait_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<MateRecruitTableVO> row_;
    std::string name_;
    std::string iconUrl_;
    int alignNum_ = 0;
    int pendingId_ = 0;
    bool pendingB_ = false;
    bool skinWait_ = false;
    bool messageShown_ = true;
    bool listeningStage_ = false;
    uint64_t timer_ = 0;
};

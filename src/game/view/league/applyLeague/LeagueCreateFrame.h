#pragma once

#include <memory>
#include <string>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
namespace rt {
class Event;
}

// The founding panel over the guild list: a name, the level it needs and its
// ingot price. The level, an empty name and an existing guild are refused
// here; the price is confirmed (once per run when the player ticks the
// dialog's box) and short ingots lead to the recharge question before
// anything is sent. The name's length and characters are the server's to
// judge. A panel of the window's container, not a frame of its own.
class LeagueCreateFrame : public rt::Object {
public:
    static constexpr const char* SKIN_CLASS = "asset.ui.active.leagueMc.CreateMc";
    static constexpr int PROMPT_MSG = 423;
    static constexpr int CONDITION_MSG = 424;
    static constexpr int LEVEL_MSG = 425;
    static constexpr int NO_NAME_MSG = 426;
    static constexpr int IN_GUILD_MSG = 427;
    static constexpr int ASK_MSG = 428;
    static constexpr int ASK_END_MSG = 429;
    static constexpr int DONE_MSG = 431;
    static constexpr int NAME_TAKEN_MSG = 432;
    static constexpr int BAD_NAME_MSG = 433;
    static constexpr int ALREADY_MSG = 434;
    static constexpr int LEVEL_UNIT_MSG = 99999;
    static constexpr uint32_t PROMPT_COLOR = 0x6B6458;

    // The player ticked "do not ask again" on the founding price this run.
    static inline bool isNotPrompt = false;

    explicit LeagueCreateFrame(std::shared_ptr<rt::DisplayObjectContainer> container);
    ~LeagueCreateFrame() override;

    void show();
    void hide();
    void align();
    void touchClick(const std::shared_ptr<rt::DisplayObject>& target);

    bool isShowing() const { return showing_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

    // The level text of messages 425 and 424: "<msg><level><级>".
    static std::string levelText(int msgId);

private:
    void onClick(const rt::Value& target);
    void onFocusIn(rt::Event&);
    void onFocusOut(rt::Event&);
    void putPrompt();
    void ok();
    void confirmed();
    void send(const std::string& name);

    std::weak_ptr<rt::DisplayObjectContainer> container_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::Sprite> backdrop_;
    std::shared_ptr<rt::TextField> nameTxt_;
    std::shared_ptr<Touch> touch_;
    bool showing_ = false;
};

#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class DigitalButting;
class PositiveRole;
class QvSound;
class Touch;

namespace mail {
class PrizeFrame;
}

namespace arena {
class ArenaList;
class RoleFrame;
}  // namespace arena

// The arena ladder of the player's own home: four rivals, the player's
// rank, team strength and figure, the challenges left (or left to buy), the
// rank prizes with the countdown to their hand-out, the cool-down after a
// challenge, and the two currencies. Each opening asks the server for the
// whole state and draws it when it comes.
//
// A challenge is checked here first: an empty slot, the player's own slot,
// the day's buy allowance, the ingots for a bought challenge and for
// clearing the cool-down, the party's health; then the versus clip plays
// and the challenge goes out. The server sends the fight as a recording,
// played back as an automatic fight; at its end the window closes the fight
// layer, asks for the new state and tells the fight's prizes.
class ArenaFrame : public ActiveSkinFrame {
public:
    static constexpr int COOL_CD = 600;
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.ArenaMc";
    static constexpr std::string_view RING_CLASS = "asset.ui.active.IconSelected85x85";
    static constexpr std::string_view HELP_KEY = "arenaHelpBtnSelectClick";
    static constexpr std::string_view RANK_KEY = "arenaRankListBtnSelectClick";
    static constexpr int HELP = 113001;
    static constexpr int NO_RIVAL_MSG = 665, LIMIT_MSG = 666, USED_UP_MSG = 667, SPEND_MSG = 428,
                         BUY_MSG = 668, CD_MSG = 664, NO_RMB_MSG = 99995, RECHARGE_MSG = 430,
                         MY_RANK_MSG = 669, UNRANKED_MSG = 670, MY_STRENGTH_MSG = 671, COUNTDOWN_MSG = 672,
                         GOT_MSG = 99991;
    static constexpr int AUTO_FIGHT = 2;

    // Process-wide: a ticked don't-ask-again box answers yes from then on.
    static inline bool isCdNotPrompt = false;
    static inline bool isNumNotPrompt = false;

    explicit ArenaFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~ArenaFrame() override;

    static std::string skinUrl();
    // Seconds of cool-down left, now from the server clock.
    static double remaining();
    // Ingots to clear a cool-down: one per begun minute.
    static int clearPrice(double remaining);

    void align() override;
    void playVs(arena::RoleFrame& roleFrame);

    arena::RoleFrame* slot(int i) const { return i >= 0 && i < 4 ? slots_[i].get() : nullptr; }
    arena::ArenaList* list() const { return list_.get(); }
    mail::PrizeFrame* prizes() const { return prizes_.get(); }
    bool isShown() const;

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void listen(bool on);
    void update(const rt::Value&);
    void drawMoney(const rt::Value& = {});
    void drawCount();
    void drawPrizeTime(const rt::Value& = {});
    void drawCool(const rt::Value& = {});
    void setHits(bool on);
    void onClick(const rt::Value& target);
    void challenge(int n);
    void afterBuy(int n);
    void fight(int n);
    void clearCd(std::function<void()> followUp);
    void rechargeQuestion();
    void onFightOver(const rt::Value& result);
    void openList();
    void onListClosed(const rt::Value&);
    void ask();
    void onAskTimeOut();
    void endAsk();
    void showRings();
    void ringTouched(std::string_view button, std::string_view key);
    void playMusic();
    void stopMusic();
    void setHtml(std::string_view name, const std::string& html);

    std::shared_ptr<rt::DisplayObject> coolMc_, bigFrame_;
    std::shared_ptr<Touch> touch_;
    std::array<std::shared_ptr<arena::RoleFrame>, 4> slots_;
    std::shared_ptr<PositiveRole> myRole_;
    std::unique_ptr<DigitalButting> count_;
    std::shared_ptr<mail::PrizeFrame> prizes_;
    std::shared_ptr<arena::ArenaList> list_;
    std::shared_ptr<rt::DisplayObjectContainer> helpRing_, rankRing_;
    std::shared_ptr<QvSound> music_;
    bool asking_ = false, prizeCounting_ = false, coolCounting_ = false;
};

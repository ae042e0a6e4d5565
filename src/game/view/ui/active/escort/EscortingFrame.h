#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/Value.h"

class BaseIcon;
class BaseProgressBar;
class EscortCaseItemTableVO;
class EscortLandmine;
class Touch;
// The run window of an escort: the mission, its route progress, the guild
// wealth and contribution gathered, the finish-now price and the board of
// face-down cases that the player turns one by one. Opened by
// EscortMainFrame (a new run or one in progress) and closed through it when
// the run ends or the player leaves; a run left goes on at the server, and
// what arrives meanwhile waits in EscortData for the next show.
//
// While the server decides a turned case or a finish-now, the window takes
// no taps; the wait ends on the answer or after BusyReply's time-out.
class EscortingFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.EscortingMc";
    static constexpr int ESCORT_HALL = 25;

    explicit EscortingFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~EscortingFrame() override;

    void align() override;

    bool isShowing() const { return showing_; }
    bool takesTaps() const { return taking_; }
    int totalWealth() const { return wealth_; }
    int totalContribution() const { return contribution_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& board() const { return board_; }
    const std::shared_ptr<EscortLandmine>& landmine() const { return landmine_; }

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void listen(bool on);
    void showRewards();
    void chooseBoard();

    void onClick(const rt::Value& target);
    void tapCase(int n);
    void rightNow();
    void finishNow(int price);
    void recharge();

    void onNewBoard(const rt::Value&);
    void onRoute(const rt::Value& data);
    void changeBoard(const rt::Value* route);
    void onCartoon(const rt::Value&);
    void afterChange();
    void applyRoute(const rt::Value& route);

    void onLandmineEvent(const rt::Value& data);
    void onEventResult(const rt::Value& data);
    void onComplete(const rt::Value&);
    void onLastReward(const rt::Value& data);
    void onRewardChange(const rt::Value& data);
    void playOver();
    void onOver(const rt::Value&);
    void breakdown(int seconds);
    void onTick(const rt::Value& = {});
    void endBreakdown();
    void onFightEvent();

    void setTaps(bool on);
    void waitServer();
    void endWait();
    void setText(std::string_view name, const std::string& text, bool html = false);
    void setRewardText(std::string_view name, int msg, int value);

    std::shared_ptr<rt::DisplayObjectContainer> smallBoard_, bigBoard_, board_;
    std::shared_ptr<rt::MovieClip> smallCartoon_, bigCartoon_, cartoon_;
    std::shared_ptr<rt::MovieClip> overCartoon_;
    std::shared_ptr<rt::MovieClip> desc_;
    std::shared_ptr<rt::Sprite> backdrop_;
    std::unique_ptr<BaseProgressBar> bar_;
    std::unique_ptr<BaseIcon> icon_;
    std::shared_ptr<EscortLandmine> landmine_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<EscortCaseItemTableVO> currentEscort_;
    // A route progress that waits for the board's change animation.
    rt::Value pendingRoute_;
    bool routePending_ = false;
    int wealth_ = 0;
    int contribution_ = 0;
    int tapped_ = -1;
    double breakdownEnd_ = 0;
    // The finish-now confirmation's "do not ask again", for the process.
    bool notAsk_ = false;
    bool listening_ = false;
    bool taking_ = false;
    // Ends the busy wait on the server; empty while none is open.
    std::function<bool()> endBusy_;
    rt::RunLoop::Id waitTimeOut_ = 0;
};

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/progressBar/BaseProgressBar.h"
#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

class LeagueWarLogFrame;
class LeagueWarTile;
class Touch;
class TouchList;
// The guild war window. Its war tab follows the own guild's war state: at
// peace, the guilds that may be challenged, the day's challenge window and
// the own guild's protection (bought with guild wealth, or given by a
// defeat); with a war pending or running, both guilds, the fight start, the
// countdown to it and the way onto the battlefield. The log tab lists past
// wars. The window reopens on the tab chosen last.
class LeagueWarFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.ElderBGMc";
    static constexpr std::string_view TAG_CLASS = "asset.ui.active.leagueWar.TagMc";
    static constexpr std::string_view LIST_CLASS = "asset.ui.active.leagueWar.ListMc";
    static constexpr std::string_view ENTER_CLASS = "asset.ui.active.leagueWar.EnterMc";
    static constexpr int HELP = 119002;
    static constexpr int POWER_18 = 18;
    static constexpr int NO_CHOICE = -1;
    static constexpr int BAR_TWEEN_MS = 200;
    static constexpr double ENTER_LOADING_MS = 2000;

    static constexpr int NO_POWER_MSG = 460;
    static constexpr int COST_MSG = 428;
    static constexpr int WEALTH_FOR_MSG = 522;
    static constexpr int NOT_ATTACKED_MSG = 523;
    static constexpr int NO_WEALTH_MSG = 524;
    static constexpr int PROTECTED_MSG = 525;
    static constexpr int CANCEL_ASK_MSG = 520;
    static constexpr int ALREADY_ENDED_MSG = 521;
    static constexpr int NOT_FULL_HP_MSG = 526;
    // Entry refused with codes 1 to 5: messages 527 to 531.
    static constexpr int ENTER_REFUSED_MSG = 527;
    static constexpr int CHOOSE_MSG = 532;
    static constexpr int CHALLENGE_ASK_MSG = 533;
    static constexpr int WINDOW_MSG = 534;
    static constexpr int FIGHT_TIME_MSG = 535;
    static constexpr int OPENED_MSG = 540;
    static constexpr int MONTH_MSG = 99994;
    static constexpr int DAY_MSG = 99993;

    // Protection panel states and their frames.
    static constexpr int PRO_NONE = 0, PRO_LOSE = 1, PRO_AVOID = 2;

    explicit LeagueWarFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~LeagueWarFrame() override;

    static std::string skinUrl();
    // Onto the guild battlefield, from the enter button and the war notice.
    static void enterLeagueFight();

    // "HH:MM" of a server second in the device's zone.
    static std::string timeOfDay(double serverSeconds);
    // "开战时间:" month "月" day "日" "HH:MM".
    static std::string fightStartText(double serverSeconds);
    // "盟战申请时间" and the window, the range in white.
    static std::string challengeWindowText(double start, double end);
    // The protection question: its price and duration.
    static std::string protectionQuestion(int cost, double seconds);
    // The panel frame of a protection state.
    static int panelFrame(int proState);

    void align() override;

    bool isShowing() const { return shown_; }
    bool isLogTab() const { return logTab_; }
    int challengeId() const { return challengeId_; }
    int proState() const { return proState_; }

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void onClick(const rt::Value& target);
    void onMove(const rt::Value&);
    void onMoveEnd(const rt::Value&);
    void onRedraw(const rt::Value&);
    void chooseTab(bool log);
    void drawTab();
    void askChallengeList();
    void onChallengeList();
    void showEnterView();
    void showProtection(int state);
    void onPanelTick(const rt::Value& = rt::Value());
    void onCountdownTick(const rt::Value& = rt::Value());
    void stopTicks();
    void setPanelFrame(int frame);
    void selectRow(int row);
    void challenge();
    void buyProtection();
    void cancelProtection();
    bool hasPower18() const;
    void help();
    void removeLight();
    void place(const std::shared_ptr<rt::DisplayObjectContainer>& view);
    void unplace(const std::shared_ptr<rt::DisplayObjectContainer>& view);
    // Ends the request waiting behind the busy indicator, if any.
    void endWait();
    // The same for a reply: true when its wait was still open.
    bool endWaitFor();

    std::shared_ptr<rt::DisplayObjectContainer> tag_;
    std::shared_ptr<rt::DisplayObjectContainer> listView_;
    std::shared_ptr<rt::DisplayObjectContainer> enterView_;
    std::shared_ptr<rt::MovieClip> proMc_;
    std::shared_ptr<Touch> touch_;
    std::shared_ptr<TouchList> touchList;
    std::shared_ptr<LeagueWarTile> prevTile;
    std::shared_ptr<LeagueWarLogFrame> logFrame;
    std::function<bool()> wait_;
    // Counts the guild list requests, so a late answer to one that a redraw
    // replaced neither ends the newer wait nor draws.
    int listAsk_ = 0;
    BaseProgressBar timeBar;
    int challengeId_ = NO_CHOICE;
    int proState_ = PRO_NONE;
    bool logTab_ = false;
    bool listScrolls_ = false;
    bool panelTicking_ = false;
    bool countdownTicking_ = false;
    bool shown_ = false;
};

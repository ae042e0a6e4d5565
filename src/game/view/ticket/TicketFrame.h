#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/table/tableVO/TicketVO.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class BaseIcon;
class BaseProgressBar;
class TicketWeekItem;

// The panel of the day or the week lottery inside the lottery window: the
// needed and gathered activity points while numbers are given out, the
// player's six digits, and in the claim phase the winning digits with the
// win mark. Its buttons check what they can before asking the server; the
// server's answers come back as the lottery model's events while it shows.
//
// The window owns it and puts the panel's skin into its holder; both panel
// skins are made once and kept.
class TicketFrame : public rt::Object {
public:
    static constexpr std::string_view DAY_CLASS = "asset.ui.active.dayMc";
    static constexpr std::string_view WEEK_CLASS = "asset.ui.active.weekMc";
    static constexpr int NUMBER_TIME_MSG = 1000, DRAW_TIME_MSG = 1001, CLAIM_TIME_MSG = 1002;
    static constexpr int NOT_STARTED_MSG = 1003, NUMBER_OVER_MSG = 1004, HAS_NUMBER_MSG = 1005,
                         NOT_DRAWN_MSG = 1006, NO_NUMBER_MSG = 1007, CLAIMED_MSG = 1008, WON_MSG = 1009,
                         NO_WIN_MSG = 1010, CLAIMED_ALREADY_MSG = 1013, NO_POINTS_MSG = 65;
    static constexpr int BLANK_DIGIT = 11;

    explicit TicketFrame(std::shared_ptr<rt::DisplayObjectContainer> holder);
    ~TicketFrame() override;

    void show();
    void hide();
    void update();
    // Taps on the panel's parts; stageX/Y for the prize tip.
    bool onTap(const std::string& name, double stageX, double stageY);
    void showTips(double x, double y);

    // The lottery state's readings.
    static int phase();
    static bool hasNumber();
    static int points(size_t day);
    // What the lottery of iType needs on day (0 Monday); the day lottery
    // has one need.
    static int need(int iType, size_t day = 0);
    // The phase's time text.
    static std::string timeText(int phase);
    // Toast of a refused get (type 3) or of a claim result (type 4); empty
    // where the code is no refusal.
    static std::string getRefusal(int result);
    static std::string openResult(int result);

    int iType = 1;
    const std::shared_ptr<rt::MovieClip>& panel() const { return current_; }
    const std::vector<TicketWeekItem>& list() const { return list_; }

private:
    void listen(bool on);
    void drawCollecting();
    void drawNumbers();
    void drawDigits(const std::string& prefix, const std::string& digits);
    void drawNeed(int value);
    void setIcon();
    void grey(const std::string& name, bool on);
    void getNumber();
    void getReward();
    void onGetTicket(const rt::Value& reply);
    void onOpenTicket(const rt::Value& reply);
    const TicketVO* row() const;

    std::shared_ptr<rt::DisplayObjectContainer> holder_;
    std::shared_ptr<rt::MovieClip> day_, week_, current_;
    std::vector<TicketWeekItem> list_;
    std::shared_ptr<BaseProgressBar> bar_;
    std::shared_ptr<BaseIcon> icon_;
    bool listening_ = false;
};

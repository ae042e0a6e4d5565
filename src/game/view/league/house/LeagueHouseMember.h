#pragma once

#include <array>
#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class LeagueHouseRatifyFrame;
class LeagueLogFrame;
class LeagueMemPopup;
class DragList;
class TouchList;
// The guild hall's members tab: the members by position or by one of five
// columns, leaving or (for the leader) disbanding the guild, and the ways to
// the applications, the guild log and, through a tap on another member's
// row, the member popup. Membership changes are refused here while a guild
// war runs; the server decides everything else.
class LeagueHouseMember : public rt::Object {
public:
    static constexpr const char* SKIN_CLASS = "asset.ui.active.leagueMc.houseMc.MemberMc";
    static constexpr int LEADER = 5;
    // Sort states of a column and the frames of its mark.
    static constexpr int UP = 1, DOWN = 2, OFF = 3;
    static constexpr int MARK_DOWN = 1, MARK_UP = 2, MARK_OFF = 3;
    static constexpr int COLUMNS = 5;
    static constexpr const char* COLUMN_BTNS[COLUMNS] = {"lvBtn", "memLvBtn", "contributionBtn", "strenBtn",
                                                         "timeBtn"};
    static constexpr int AT_WAR_EXIT_MSG = 451, ASK_EXIT_MSG = 452, ASK_EXIT_RANKED_MSG = 453,
                         NO_GUILD_MSG = 454, LEADER_STAYS_MSG = 455;
    static constexpr int AT_WAR_DISBAND_MSG = 448, ASK_DISBAND_MSG = 449, ASK_DISBAND_AGAIN_MSG = 450;
    static constexpr int NO_APPLY_RIGHT_MSG = 456, NO_APPLICATIONS_MSG = 457;

    LeagueHouseMember(std::shared_ptr<rt::DisplayObjectContainer> window,
                      std::shared_ptr<rt::DisplayObjectContainer> host);
    ~LeagueHouseMember() override;

    void show();
    void hide();
    void align();
    void exit();
    void disband();
    void showRatifyFrame();

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<TouchList>& list() const { return list_; }
    const std::shared_ptr<LeagueHouseRatifyFrame>& ratifyFrame() const { return ratify_; }
    const std::shared_ptr<LeagueLogFrame>& logFrame() const { return log_; }
    const std::shared_ptr<LeagueMemPopup>& memPopup() const { return popup_; }
    int sortState(int column) const { return sort_[column]; }

private:
    void onMembers(const rt::Value& = {});
    void onClick(const rt::Value& target);
    void updateBtn();
    void toggle(int column);
    void sortBy(int column, bool isUp);
    void redraw();
    void tapRow(const std::shared_ptr<rt::DisplayObject>& target);
    void showLog();

    std::weak_ptr<rt::DisplayObjectContainer> window_;
    std::weak_ptr<rt::DisplayObjectContainer> host_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<TouchList> list_;
    std::shared_ptr<DragList> drag_;
    std::shared_ptr<LeagueHouseRatifyFrame> ratify_;
    std::shared_ptr<LeagueLogFrame> log_;
    std::shared_ptr<LeagueMemPopup> popup_;
    std::array<int, COLUMNS> sort_{OFF, OFF, OFF, OFF, OFF};
    bool showing_ = false;
};

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/active/ActiveSkinFrame.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class LeagueHouseMember;
class LeagueHouseOverview;
class Touch;
// The guild hall: a member's window on the own guild, with the overview tab
// (figures, notice, buildings, salary) and the members tab (members,
// applications, log). Each showing fetches the member list first and then
// shows the tab shown last, or the applications when the notice of waiting
// applications opened the window (isGoto).
class LeagueHouseFrame : public ActiveSkinFrame {
public:
    static constexpr std::string_view SKIN_CLASS = "asset.ui.active.leagueMc.HouseMc";
    static constexpr int HELP = 117001;
    static constexpr const char* OVERVIEW_TAB = "overviewFlagMc";
    static constexpr const char* MEMBER_TAB = "memberFlagMc";

    // The next showing opens the members tab on its applications.
    static inline bool isGoto = false;

    explicit LeagueHouseFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent);
    ~LeagueHouseFrame() override;

    static std::string skinUrl();
    // A fresh member list behind the busy indicator; callBack runs when it
    // has arrived. Without a guild nothing is sent.
    static void getMember(std::function<void()> callBack = nullptr);

    void align() override;

    const std::shared_ptr<LeagueHouseOverview>& overview() const { return overview_; }
    const std::shared_ptr<LeagueHouseMember>& member() const { return member_; }
    const std::string& currentTab() const { return currentTab_; }

private:
    void build() override;
    void opened(rt::DisplayObjectContainer& host) override;
    void closed() override;
    void forget() override;
    void onClick(const rt::Value& target);
    void onMembers();
    void selectTab(const std::string& tab);
    void showPanel(const std::string& tab, bool on);

    std::shared_ptr<LeagueHouseOverview> overview_;
    std::shared_ptr<LeagueHouseMember> member_;
    std::string currentTab_ = OVERVIEW_TAB;
    std::shared_ptr<Touch> touch_;
};

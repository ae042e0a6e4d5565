#pragma once

#include <memory>
#include <vector>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class LeagueHouseGetPaid;
class LeagueHouseOverviewList;
class LeaguebuildingVO;
class Touch;
// The guild hall's overview tab: the guild's figures and level bar, the
// notice the player may rewrite (the server decides who may), the station's
// buildings with their open and upgrade buttons, and the salary panel. It
// draws from the guild and building models whenever they change while it is
// shown.
class LeagueHouseOverview : public rt::Object {
public:
    static constexpr const char* SKIN_CLASS = "asset.ui.active.leagueMc.houseMc.OverviewMc";
    static constexpr int DAY_MSG = 99987;
    static constexpr int EDITED_MSG = 459;
    static constexpr int NO_RIGHT_MSG = 460;
    static constexpr int NOT_MEMBER_MSG = 461;

    LeagueHouseOverview(std::shared_ptr<rt::DisplayObjectContainer> window,
                        std::shared_ptr<rt::DisplayObjectContainer> host);
    ~LeagueHouseOverview() override;

    void show();
    void hide();
    void align();

    // One row per building type of the building table (16, 26 and 27
    // aside) and per guardian animal, at the guild's level of it (0 when
    // not built), by type.
    static std::vector<std::shared_ptr<LeaguebuildingVO>> getNewBuilidingList();

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    const std::shared_ptr<LeagueHouseGetPaid>& getPaid() const { return getPaid_; }
    const std::shared_ptr<LeagueHouseOverviewList>& list() const { return list_; }

private:
    void fill(const rt::Value& = {});
    void listen(bool on);
    void onClick(const rt::Value& target);
    void edit();
    void putNoticeBack();

    std::weak_ptr<rt::DisplayObjectContainer> window_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<LeagueHouseOverviewList> list_;
    std::shared_ptr<LeagueHouseGetPaid> getPaid_;
    std::shared_ptr<Touch> touch_;
    bool showing_ = false;
};

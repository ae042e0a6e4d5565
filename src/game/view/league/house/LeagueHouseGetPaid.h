#pragma once

#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Touch;
// The salary panel over the guild hall: the guild's level and wealth, the
// member's position, contribution, member level and daily salary in learn
// points, which can be taken once a day. Whether it was taken and how much
// it is come with the server's member record; a successful take marks the
// record at once so the button greys before the next record arrives.
class LeagueHouseGetPaid : public rt::Object {
public:
    static constexpr const char* SKIN_CLASS = "asset.ui.active.leagueMc.houseMc.getPaidMc";
    static constexpr int LEAGUE_MSG = 183, LV_MSG = 272, WEALTH_MSG = 445, POSITION_MSG = 446,
                         CONTRIBUTE_MSG = 447, LEVEL_MSG = 99999, DAY_MSG = 99987;
    static constexpr int TAKEN_MSG = 441, NO_PAY_MSG = 442, GOT_MSG = 443, LEARN_MSG = 275,
                         NO_RIGHT_MSG = 444;
    static constexpr int BAR_MS = 300;

    explicit LeagueHouseGetPaid(std::shared_ptr<rt::DisplayObjectContainer> host);
    ~LeagueHouseGetPaid() override;

    void show();
    void hide();
    void align();
    void getLearn();

    bool isShowing() const { return showing_; }
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }

private:
    void fill(const rt::Value& = {});
    void listen(bool on);
    void onClick(const rt::Value& target);

    std::weak_ptr<rt::DisplayObjectContainer> host_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::Sprite> backdrop_;
    std::shared_ptr<Touch> touch_;
    bool showing_ = false;
};

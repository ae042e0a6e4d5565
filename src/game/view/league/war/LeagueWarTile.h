#pragma once

#include <memory>
#include <string>

#include "game/data/vo/LeagueVO.h"
#include "game/view/ui/base/RecordTile.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

// One guild that may be challenged: its name, level, strength, members and
// wealth, the marks of its workshop plots, and the protection that keeps it
// from being challenged, counted down to its end. The highlighted guild is
// selectId, shared by every row, so the highlight follows the guild while
// the list recycles rows.
class LeagueWarTile : public RecordTile<LeagueVO> {
public:
    static constexpr int NO_SELECT = -1;
    static inline int selectId = NO_SELECT;

    LeagueWarTile() : RecordTile({.cached = true}) {}
    ~LeagueWarTile() override;

    void update(const rt::Value& item) override;
    void clear() override;

    void selected();
    void unSelected();
    const std::shared_ptr<LeagueVO>& leagueVO() const { return vo_; }
    // The row counts down the defeat protection rather than the bought one.
    bool isLoseProTime = false;

    // The frame of a plot mark: 1 a plot held (positive entry), 3 one held
    // against the guild (negative), 2 an empty plot.
    static int lodeFrame(int entry);

private:
    void draw();
    void onTick(const rt::Value& = rt::Value());
    void stopTick();

    bool ticking_ = false;
};

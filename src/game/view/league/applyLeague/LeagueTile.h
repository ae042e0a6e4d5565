#pragma once

#include <memory>

#include "game/data/vo/LeagueVO.h"
#include "game/view/ui/base/RecordTile.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

// One guild of the guild list: rank medal or number, name, leader, level,
// strength and member count, and the mark of the guild the player applied
// to or belongs to. The selected row (frame 2) is kept in selectId, shared
// by every row, so the mark follows the guild while the list recycles rows.
class LeagueTile : public RecordTile<LeagueVO> {
public:
    static constexpr int NO_SELECT = -1;
    static constexpr int MEDALS = 3;
    static constexpr int PLAIN_RANK_FRAME = 4;

    static inline int selectId = NO_SELECT;

    LeagueTile() : RecordTile({.cached = true}) {}

    void update(const rt::Value& item) override;
    void clear() override;

    void selected();
    const std::shared_ptr<LeagueVO>& leagueVO() const { return vo_; }

private:
    void drawRank();
    void drawApply();
};

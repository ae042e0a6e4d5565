#pragma once

#include <memory>

#include "engine/ui/list/BaseUiTile.h"
#include "runtime/value/Value.h"

class LeagueVO;
namespace rt {
class MovieClip;
}

// One guild of the guild list: rank medal or number, name, leader, level,
// strength and member count, and the mark of the guild the player applied
// to or belongs to. The selected row (frame 2) is kept in selectId, shared
// by every row, so the mark follows the guild while the list recycles rows.
class LeagueTile : public BaseUiTile {
public:
    static constexpr int NO_SELECT = -1;
    static constexpr int MEDALS = 3;
    static constexpr int PLAIN_RANK_FRAME = 4;

    static inline int selectId = NO_SELECT;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;
    rt::Value data() const override;

    void selected();
    const std::shared_ptr<LeagueVO>& leagueVO() const { return vo_; }

private:
    void write(const char* part, const std::string& text);
    void drawRank();
    void drawApply();

    std::shared_ptr<LeagueVO> vo_;
    std::shared_ptr<rt::MovieClip> clip_;
};

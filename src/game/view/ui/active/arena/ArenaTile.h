#pragma once

#include <memory>

#include "game/data/vo/BaseRoleVO.h"
#include "game/view/ui/base/RecordTile.h"

namespace arena {

// A row of the arena's top 20: the rank badge (a medal for the first three),
// the name and the team strength, green on the player's own row. The row
// of the rank last tapped keeps its selected look, also when the list is
// opened again.
class ArenaTile : public RecordTile<BaseRoleVO> {
public:
    static inline int selectRank = 0;

    void update(const rt::Value& item) override;
    void clear() override;

    void selected();
    void unSelected();
    const std::shared_ptr<BaseRoleVO>& role() const { return vo_; }
};

}  // namespace arena

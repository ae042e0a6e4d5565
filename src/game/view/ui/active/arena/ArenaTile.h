#pragma once

#include <memory>

#include "engine/ui/list/BaseUiTile.h"

class BaseRoleVO;

namespace arena {

// A row of the arena's top 20: the rank badge (a medal for the first three),
// the name and the team strength, green on the player's own row. The row
// of the rank last tapped keeps its selected look, also when the list is
// opened again.
class ArenaTile : public BaseUiTile {
public:
    static inline int selectRank = 0;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;
    rt::Value data() const override;

    void selected();
    void unSelected();
    const std::shared_ptr<BaseRoleVO>& role() const { return role_; }

private:
    std::shared_ptr<BaseRoleVO> role_;
};

}  // namespace arena

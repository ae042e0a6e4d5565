#pragma once

#include <memory>

#include "engine/ui/list/BaseUiTile.h"
#include "game/data/vo/BaseRoleVO.h"

// One place of the role list: the role's figure (the tile's frame is the
// figure's style id), its name and level. The list recycles tiles while it
// scrolls, so `role` is what this place shows now, not a fixed list index.
// A touch anywhere on the tile reports the tile itself.
class SelectRolesFrameTile : public BaseUiTile {
public:
    static constexpr int LEVEL_MSG = 272;

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;
    rt::Value data() const override;

    std::shared_ptr<BaseRoleVO> role;
};

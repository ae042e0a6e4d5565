#pragma once

#include <memory>

#include "game/data/vo/GoodsVO.h"
#include "game/view/ui/base/BaseIcon.h"

// One cell's icon in the bag grid and on the role panel's slots: the good's
// quality frame and picture, an item stack's count and its fragment mark.
// The icon holds the good it shows (null when none).
class ItemIcon : public BaseIcon {
public:
    explicit ItemIcon(std::shared_ptr<rt::DisplayObjectContainer> skin = nullptr)
        : BaseIcon(std::move(skin)) {}

    void update(const std::shared_ptr<GoodsVO>& goods);
    void clear();

    std::shared_ptr<GoodsVO> data;
};

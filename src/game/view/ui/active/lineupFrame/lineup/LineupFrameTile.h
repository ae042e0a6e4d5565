#pragma once

#include <memory>

#include "game/data/vo/LineupVO.h"
#include "game/view/ui/base/RecordTile.h"

class BaseIcon;

// One tile of the formation list: the kind's name and icon. The list puts
// the in-use sign and the selection mark on it; its children take no
// touches, so a tap reports the tile.
class LineupFrameTile : public RecordTile<LineupVO, rt::DisplayObjectContainer> {
public:
    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    // item: a LineupVO.
    void update(const rt::Value& item) override;
    void clear() override;

    const std::shared_ptr<LineupVO>& lineupVO() const { return vo_; }
    std::shared_ptr<BaseIcon> icon;
};

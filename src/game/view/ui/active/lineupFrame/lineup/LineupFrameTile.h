#pragma once

#include <memory>

#include "engine/ui/list/BaseUiTile.h"

class BaseIcon;
class LineupVO;

// One tile of the formation list: the kind's name and icon. The list puts
// the in-use sign and the selection mark on it; its children take no
// touches, so a tap reports the tile.
class LineupFrameTile : public BaseUiTile {
public:
    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    // item: a LineupVO.
    void update(const rt::Value& item) override;
    void clear() override;
    rt::Value data() const override;

    std::shared_ptr<LineupVO> lineupVO;
    std::shared_ptr<BaseIcon> icon;
};

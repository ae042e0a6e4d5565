#pragma once

#include <memory>

#include "engine/ui/list/BaseUiTile.h"

class FightRoleBaseVO;
class IconBitmap;

// One member of the fighting party in the lineup window: name, avatar and
// the mark of one standing in the formation shown. Its children take no
// touches, so a tap reports the tile.
class TeamTile : public BaseUiTile {
public:
    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    // item: a FightRoleBaseVO.
    void update(const rt::Value& item) override;
    void clear() override;
    rt::Value data() const override;
    void addSelected(const std::shared_ptr<rt::DisplayObject>& mark);

    std::shared_ptr<FightRoleBaseVO> fightBaseVo;

private:
    std::shared_ptr<IconBitmap> avatar_;
};

#pragma once

#include <memory>

#include "game/data/vo/FightRoleBaseVO.h"
#include "game/view/ui/base/RecordTile.h"

class IconBitmap;

// One member of the fighting party in the lineup window: name, avatar and
// the mark of one standing in the formation shown. Its children take no
// touches, so a tap reports the tile.
class TeamTile : public RecordTile<FightRoleBaseVO, rt::DisplayObjectContainer> {
public:
    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    // item: a FightRoleBaseVO.
    void update(const rt::Value& item) override;
    void clear() override;
    void addSelected(const std::shared_ptr<rt::DisplayObject>& mark);

    const std::shared_ptr<FightRoleBaseVO>& fightBaseVo() const { return vo_; }

private:
    std::shared_ptr<IconBitmap> avatar_;
};

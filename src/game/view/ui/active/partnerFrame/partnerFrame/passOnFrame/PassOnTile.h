#pragma once

#include <memory>

#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/base/RecordTile.h"

class IconBitmap;

// One candidate of the pass-on list: the partner's portrait, name, level,
// strength, weapon-kind and tendency marks, and whether it aids. A tap
// reports the tile; its partner is data().
class PassOnTile : public RecordTile<PartnerVO, rt::DisplayObjectContainer> {
public:
    PassOnTile() : RecordTile({.cached = true}) {}

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;

protected:
    std::shared_ptr<IconBitmap> portrait_;
    int iconId_ = 0;
};

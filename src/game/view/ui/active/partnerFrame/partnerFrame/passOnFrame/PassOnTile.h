#pragma once

#include <memory>

#include "engine/ui/list/BaseUiTile.h"

class IconBitmap;
class PartnerVO;

// One candidate of the pass-on list: the partner's portrait, name, level,
// strength, weapon-kind and tendency marks, and whether it aids. A tap
// reports the tile; its partner is data().
class PassOnTile : public BaseUiTile {
public:
    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;
    rt::Value data() const override;

protected:
    std::shared_ptr<PartnerVO> vo_;
    std::shared_ptr<IconBitmap> portrait_;
    int iconId_ = 0;
};

#pragma once

#include <memory>

#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/base/RecordTile.h"
#include "runtime/display/DisplayFwd.h"

class IconBitmap;
class MateRecruitTableVO;
// One partner of the trait equip tab's list: portrait, name in its quality
// colour, fight level and the aid mark. The tab's one selection frame
// follows the chosen partner, never a tile: the list recycles tiles as it
// scrolls, so each redraw and each setSelect walk puts the frame back on the
// tile that shows that partner, or on none.
class TraitPartnerFrameTile : public RecordTile<PartnerVO, rt::DisplayObjectContainer> {
public:
    TraitPartnerFrameTile() : RecordTile({.cached = true}) {}

    void setup(const std::shared_ptr<rt::DisplayObject>& skin,
               const std::shared_ptr<rt::DisplayObjectContainer>& parent) override;
    void update(const rt::Value& item) override;
    void clear() override;

    // False when this tile shows the partner serverId (the frame then sits
    // on it, or with no frame the tile's frame comes off); true otherwise,
    // so a walk over the tiles stops at the first false.
    bool setSelect(const std::shared_ptr<rt::DisplayObject>& frame, int serverId);

    const std::shared_ptr<PartnerVO>& vo() const { return vo_; }

private:
    const MateRecruitTableVO* recruit_ = nullptr;
    std::shared_ptr<IconBitmap> portrait_;
    std::shared_ptr<rt::DisplayObject> frame_;
    int frameServerId_ = 0;
};

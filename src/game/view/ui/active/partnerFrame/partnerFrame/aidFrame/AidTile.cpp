#include "game/view/ui/active/partnerFrame/partnerFrame/aidFrame/AidTile.h"

#include "game/data/player/PartnerData.h"
#include "game/data/vo/PartnerVO.h"
#include "runtime/display/DisplayObjectContainer.h"

void AidTile::update(const rt::Value& item) {
    PassOnTile::update(item);
    auto clip = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(skin);
    if (!clip || !vo_) return;
    if (auto relation = clip->getChildByName("relationMc"))
        relation->setVisible(host_ && PartnerData::isRelation(host_, vo_));
}

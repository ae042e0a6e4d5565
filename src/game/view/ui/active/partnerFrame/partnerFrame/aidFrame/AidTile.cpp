/*
 * Adds the relation mark once the base row has been drawn; the mark stays hidden while no host has
 * been set.
 */
#include "game/view/ui/active/partnerFrame/partnerFrame/aidFrame/AidTile.h"

#include "game/data/player/PartnerData.h"
#include "game/data/vo/PartnerVO.h"
#include "runtime/display/DisplayObjectContainer.h"

void AidTile::update(const rt::Value& item) {
    PassOnTile::update(item);
    if (!row_ || !vo_) return;
    if (auto relation = row_->getChildByName("relationMc"))
        relation->setVisible(host_ && PartnerData::isRelation(host_, vo_));
}

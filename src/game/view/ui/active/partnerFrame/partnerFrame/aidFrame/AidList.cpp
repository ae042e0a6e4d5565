/*
 * Filters the roster into candidates for one host and announces a tapped one by event, leaving the
 * checks to the popup.
 */
#include "game/view/ui/active/partnerFrame/partnerFrame/aidFrame/AidList.h"

#include "engine/event/EventManager.h"
#include "game/data/player/PartnerData.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/aidFrame/AidTile.h"

AidList::AidList(const std::shared_ptr<rt::DisplayObjectContainer>& skin)
    : CandidateList(skin, TouchList::tileClass<AidTile>()) {}

void AidList::update(const std::shared_ptr<PartnerVO>& host) {
    if (!list_ || !host) return;
    // Tiles need the host before redraw, because each decides its relation mark from it while
    // updating.
    for (const auto& tile : list_->tileList)
        if (auto row = std::dynamic_pointer_cast<AidTile>(tile)) row->setByAid(host);
    items_.clear();
    for (const auto& vo : PartnerData::data) {
        // Partners aiding a different host stay in the list; the popup asks before moving them.
        if (vo == host || PartnerData::isByAid(vo) || vo->aidServerId == host->serverId) continue;
        items_.push_back(vo);
    }
    redraw();
}

void AidList::pick(const std::shared_ptr<PartnerVO>& vo) {
    EventManager::dispatchEvent(ADD_AID_ROLE, rt::Value(vo));
}

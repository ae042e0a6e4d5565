/*
 * Fills, shrinks and refills the candidate list, and turns a tap into an offer. A full rebuild
 * goes through update; afterwards delRole and addRole move single partners out and back without a
 * new pass over the roster. A tap arrives at pick, goes to take, and leaves as an ADD_ROLE event;
 * nothing here removes the tapped partner, so a candidate stays listed until delRole is called for
 * it.
 */
#include "game/view/ui/active/partnerFrame/partnerFrame/passOnFrame/PassOnList.h"

#include <algorithm>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/player/MateEquipData.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/TraitData.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateRecruitTableVO.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/active/partnerFrame/partnerFrame/passOnFrame/PassOnTile.h"
#include "game/view/ui/tips/NormalWarn.h"

namespace {

constexpr int HIGH_QUALITY = 4;

}  // namespace

PassOnList::PassOnList(const std::shared_ptr<rt::DisplayObjectContainer>& skin)
    : CandidateList(skin, TouchList::tileClass<PassOnTile>()) {}

void PassOnList::update(const std::shared_ptr<PartnerVO>& host) {
    items_.clear();
    // The roster runs highest first; the list starts with the lowest.
    for (auto it = PartnerData::data.rbegin(); it != PartnerData::data.rend(); ++it)
        if (*it != host) items_.push_back(*it);
    redraw(-1);
}

void PassOnList::delRole(const std::shared_ptr<PartnerVO>& vo) {
    const auto at = std::find(items_.begin(), items_.end(), vo);
    if (at == items_.end()) return;
    items_.erase(at);
    // A window that would run past the shortened list steps back one.
    const int length = static_cast<int>(items_.size());
    // With 4 tiles, pointer 3 and 7 candidates, losing one leaves 6; 4 + 3 > 6, so the window
    // moves to pointer 2. At pointer 0 there is nothing to step back to.
    if (list_ && list_->tileListLength + list_->pointer > length && list_->pointer > 0)
        redraw(list_->pointer - 1);
    else
        redraw(-1);
}

// A null or already listed partner changes nothing. One coming back goes to the front, not to its
// roster place, and the redraw from 0 brings it into view.
void PassOnList::addRole(const std::shared_ptr<PartnerVO>& vo) {
    if (!vo || std::find(items_.begin(), items_.end(), vo) != items_.end()) return;
    items_.insert(items_.begin(), vo);
    redraw(0);
}

// The first match decides, so a partner that is both of high quality and aiding gets only the
// quality text. A partner without a recruit row does not count as high.
std::string PassOnList::warning(const PartnerVO& vo) {
    const auto* row = MateRecruitTable::getTableVO(vo.tableId);
    const bool high = row && row->quality >= HIGH_QUALITY;
    const bool ready = std::find(PartnerData::readyArr.begin(), PartnerData::readyArr.end(), vo.serverId) !=
                       PartnerData::readyArr.end();
    if (high && ready) return LanguageConfig::getMsg(878) + LanguageConfig::getMsg(877);
    if (high) return LanguageConfig::getMsg(879) + LanguageConfig::getMsg(877);
    if (ready) return LanguageConfig::getMsg(880) + LanguageConfig::getMsg(877);
    if (vo.aidServerId != 0) return LanguageConfig::getMsg(881);
    for (const auto& seat : vo.aidArr)
        if (seat.serverId != 0) return LanguageConfig::getMsg(882);
    return "";
}

void PassOnList::take(const std::shared_ptr<PartnerVO>& vo) {
    // Traits are asked about first: a candidate wearing both hears of them.
    if (TraitData::checkIsEmptyTrait(vo->serverId) == -1) {
        Message::show(LanguageConfig::getMsg(875));
        return;
    }
    if (MateEquipData::checkMateEqu(vo) != 0) {
        Message::show(LanguageConfig::getMsg(876));
        return;
    }
    const std::string text = warning(*vo);
    if (text.empty()) {
        EventManager::dispatchEvent(ADD_ROLE, rt::Value(vo));
        return;
    }
    // The callback holds its own pointer to the partner and nothing of the list, so the list may
    // be redrawn while the question is open.
    NormalWarn::show(text, [vo](bool ok, std::optional<bool>) {
        if (ok) EventManager::dispatchEvent(ADD_ROLE, rt::Value(vo));
    });
}

void PassOnList::pick(const std::shared_ptr<PartnerVO>& vo) {
    take(vo);
}

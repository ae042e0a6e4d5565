/*
 * Draws one partner into a recycled list row. setup runs once the row's skin is known and makes
 * the portraits and the two highlight marks; update then binds a partner and clear lets it go, any
 * number of times. The highlight is worked out afresh on each binding by comparing the partner
 * with selectServerId, which all tiles share.
 */
#include "game/view/ui/active/partnerFrame/PartnerTile.h"

#include <string>

#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/LineupData.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/RecruitData.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateRecruitTableVO.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/partnerFrame/PartnerLook.h"
#include "game/view/ui/base/IconBitmap.h"
#include "game/view/ui/base/TilePortrait.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int PORTRAIT_BOX = 72;
constexpr int AID_PORTRAIT_BOX = 22;

}  // namespace

void PartnerTile::setup(const std::shared_ptr<rt::DisplayObject>& tileSkin,
                        const std::shared_ptr<rt::DisplayObjectContainer>& listSkin) {
    RecordTile::setup(tileSkin, listSkin);
    // Without a row the portraits stay null; update tests row_ before it touches them.
    if (!row_) return;
    portraits[0] = tilePortrait(*row_, "avatarMc", PORTRAIT_BOX);
    for (int seat = 1; seat <= AID_SEATS; ++seat)
        portraits[seat] = tilePortrait(*row_, "icon" + std::to_string(seat), AID_PORTRAIT_BOX);
    auto& classes = rt::ClassRegistry::instance();
    battleSelect = classes.create<rt::MovieClip>(BATTLE_SELECT);
    noBattleSelect = classes.create<rt::MovieClip>(NO_BATTLE_SELECT);
    // A mark is added on top of the row's content, where it could otherwise take the tap.
    for (const auto& mark : {battleSelect, noBattleSelect})
        if (mark) mark->setMouseEnabled(false);
}

void PartnerTile::update(const rt::Value& item) {
    vo_ = item.native<PartnerVO>();
    if (!row_ || !vo_) return;
    tableVO_ = MateRecruitTable::getTableVO(vo_->tableId);
    const auto& base = *vo_->fightPlayerVO->baseRoleVO;
    const int icon = tableVO_ ? tableVO_->icon : 0;
    // avatarIconId outlives clear, as the portrait keeps its picture: a tile bound again to a
    // partner with the same icon does not ask for it twice.
    if (icon != avatarIconId) {
        avatarIconId = icon;
        portraits[0]->update(icon, {}, true);
    }
    for (int seat = 1; seat <= AID_SEATS; ++seat) {
        // Emptied first, since the seat may still show an aider of the partner bound before. Seat
        // 2 reads aidArr[1]; with three entries in aidArr, seats 4 and 5 stay empty, as does a
        // seat whose aider is not found.
        portraits[seat]->update(0);
        const size_t at = static_cast<size_t>(seat - 1);
        if (at >= vo_->aidArr.size() || vo_->aidArr[at].serverId == 0) continue;
        const auto aider = PartnerData::getPartner(vo_->aidArr[at].serverId);
        const auto* row = aider ? MateRecruitTable::getTableVO(aider->tableId) : nullptr;
        if (row) portraits[seat]->update(row->icon, {}, true);
    }
    if (auto name = row_->getChild<rt::TextField>("nameTxt"))
        name->setHtmlText(PartnerLook::qualityName(tableVO_));
    if (auto lv = row_->getChild<rt::TextField>("lvTxt")) lv->setText("Lv." + std::to_string(base.lv));
    if (auto strength = row_->getChild<rt::TextField>("strengthTxt"))
        strength->setText(LanguageConfig::getMsg(673) + " " + std::to_string(base.strength));
    PartnerLook::weaponAndTendency(*row_, tableVO_);
    if (auto aid = row_->getChildByName("aidMc")) aid->setVisible(vo_->aidServerId != 0);
    updateReadyBattle();
    showRow();
}

void PartnerTile::updateReadyBattle() {
    if (!row_ || !vo_) return;
    const bool inFormation = LineupData::isBattle(vo_->fightPlayerVO->uid());
    if (auto bottom = row_->getChild<rt::MovieClip>("bottomMc")) bottom->gotoAndStop(inFormation ? 1 : 2);
    // Both marks come off first: a partner who has just joined the formation still carries the
    // other one.
    removeSelect();
    if (vo_->serverId != selectServerId) return;
    const auto& mark = inFormation ? battleSelect : noBattleSelect;
    if (mark) row_->addChild(mark);
}

// Redraws this tile only. A tile highlighted before keeps its mark until removeSelect or
// updateReadyBattle runs on it.
void PartnerTile::select() {
    if (!vo_) return;
    selectServerId = vo_->serverId;
    updateReadyBattle();
}

// Takes the marks off the row but leaves selectServerId alone, so the selection survives when
// clear runs on a tile.
void PartnerTile::removeSelect() {
    for (const auto& mark : {battleSelect, noBattleSelect})
        if (mark && mark->parent()) mark->parent()->removeChild(mark.get());
}

void PartnerTile::clear() {
    vo_.reset();
    removeSelect();
    removeRow();
}

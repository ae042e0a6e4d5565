/*
 * Draws one page of partners and remembers for each cell the piece its partner already wears in
 * the slot being filled. drawCell() writes worn_ and getMateEquVO() reads it back for the popup,
 * so a cell must be drawn before it can report a piece.
 */
#include "game/view/ui/popup/mateEquip/SelectMateFrameTile.h"

#include <string>

#include "game/data/player/MateEquipData.h"
#include "game/data/table/MateEquipTable.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateRecruitTableVO.h"
#include "game/data/table/tableVO/MateEquipTableVO.h"
#include "game/data/vo/MateEquVO.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/partnerFrame/PartnerLook.h"
#include "game/view/ui/popup/mateEquip/MateEquIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

std::shared_ptr<PartnerVO> SelectMateFrameTile::getData(int index) const {
    return entry(index).native<PartnerVO>();
}

std::shared_ptr<MateEquVO> SelectMateFrameTile::getMateEquVO(int index) const {
    // worn_ is empty until the first drawing, hence the range check. The entry test keeps a cell
    // that no longer has a partner from returning a piece stored earlier.
    return index >= 0 && index < static_cast<int>(worn_.size()) && !entry(index).isNull() ? worn_[index]
                                                                                          : nullptr;
}

void SelectMateFrameTile::drawCell(int index, rt::DisplayObjectContainer& cell, const rt::Value& entry) {
    worn_.resize(cells_.size());
    // Cleared before the partner test below, so an early return does not leave the previous
    // partner's piece in this place.
    worn_[index].reset();
    auto vo = entry.native<PartnerVO>();
    if (!vo) return;
    const auto* row = MateRecruitTable::getTableVO(vo->tableId);
    if (auto lv = cell.getChild<rt::TextField>("lvTxt"))
        lv->setText("Lv." + std::to_string(vo->fightPlayerVO->lv()));
    if (auto name = cell.getChild<rt::TextField>("nameTxt")) {
        name->setHtmlText(PartnerLook::qualityName(row));
        UiConfig::setTextFont(*name);
    }
    // A partner without a recruit row gets the icon of quality 1.
    if (icons_[index])
        icons_[index]->baseIcon.setIcon(row ? row->quality : 1, vo->fightPlayerVO->icon, std::nullopt, 0,
                                        true);
    const auto& piece = MateEquipData::currentSelectMateEquVO;
    const MateEquipTableVO* pieceRow = piece ? MateEquipTable::getTableVO(piece->tableId) : nullptr;
    // Only the main type goes into the lookup, so for a weapon the minor type of the worn piece
    // plays no part.
    if (pieceRow) worn_[index] = MateEquipData::checkMateIsWear(vo->serverId, pieceRow->mainType);
    if (auto flag = cell.getChildByName("equipFlag")) flag->setVisible(worn_[index] != nullptr);
}

/*
 * Draws one page of bag pieces. drawCell() takes the piece out of the cell's entry and hands it to
 * the static drawPiece(), which looks up its table row and fills in name and icon; getData()
 * returns the same piece when the popup asks what was tapped.
 */
#include "game/view/ui/popup/mateEquip/SelectEquFrameTile.h"

#include "engine/util/StringUtil.h"
#include "game/data/table/MateEquipTable.h"
#include "game/data/table/tableVO/MateEquipTableVO.h"
#include "game/data/vo/MateEquVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/partnerFrame/PartnerLook.h"
#include "game/view/ui/popup/mateEquip/MateEquIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

std::shared_ptr<MateEquVO> SelectEquFrameTile::getData(int index) const {
    return entry(index).native<MateEquVO>();
}

void SelectEquFrameTile::drawPiece(rt::DisplayObjectContainer& cell, MateEquIcon& icon, const MateEquVO& vo) {
    const MateEquipTableVO* row = MateEquipTable::getTableVO(vo.tableId);
    if (auto name = cell.getChild<rt::TextField>("nameTxt")) {
        // Without a table row the name is blanked and the icon id becomes 0, so the cell does not
        // keep an earlier name.
        name->setHtmlText(row ? UiConfig::qualityText(row->name, vo.quality) : std::string());
        UiConfig::setTextFont(*name);
    }
    icon.baseIcon.setIcon(vo.quality, row ? row->icon : 0);
    if (auto worn = cell.getChildByName("isWearMc")) worn->setVisible(false);
}

void SelectEquFrameTile::drawCell(int index, rt::DisplayObjectContainer& cell, const rt::Value& entry) {
    auto vo = entry.native<MateEquVO>();
    if (vo && icons_[index]) drawPiece(cell, *icons_[index], *vo);
}

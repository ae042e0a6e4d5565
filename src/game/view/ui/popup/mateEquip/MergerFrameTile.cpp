/*
 * Draws each merge candidate through the piece drawing shared with SelectEquFrameTile, then sets
 * its marks.
 */
#include "game/view/ui/popup/mateEquip/MergerFrameTile.h"

#include "game/data/vo/MateEquVO.h"
#include "game/view/ui/popup/mateEquip/MateEquIcon.h"
#include "game/view/ui/popup/mateEquip/SelectEquFrameTile.h"

std::shared_ptr<MateEquVO> MergerFrameTile::getData(int index) const {
    return entry(index).native<MateEquVO>();
}

void MergerFrameTile::drawCell(int index, rt::DisplayObjectContainer& cell, const rt::Value& entry) {
    auto vo = entry.native<MateEquVO>();
    auto& icon = icons_[index];
    if (!vo || !icon) return;
    SelectEquFrameTile::drawPiece(cell, *icon, *vo);
    // Icons are reused between pages, so both marks are set anew; without a chosen set nothing is
    // ticked.
    icon->isSelect(false);
    icon->isFlag(chosen && chosen->count(vo->ServerId));
}

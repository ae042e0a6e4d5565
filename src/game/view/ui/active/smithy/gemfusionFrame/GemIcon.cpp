/*
 * Fills one cell of the fusion list from a gem's table id, or hides the cell when there is no
 * fusion row for it; gemlvUpTableVO stays null while the cell is empty, which GemList relies on to
 * ignore taps.
 */
#include "game/view/ui/active/smithy/gemfusionFrame/GemIcon.h"

#include <string>

#include "game/data/player/ItemData.h"
#include "game/data/table/GemLvUpTable.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/tableVO/GemLvUpTableVO.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/view/ui/base/BaseIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace smithy {

GemIcon::GemIcon(std::shared_ptr<rt::DisplayObjectContainer> p_skin) : IconCell(std::move(p_skin)) {
    if (skin) numMc_ = skin->getChild<rt::DisplayObjectContainer>("numMc");
}

void GemIcon::update(int gemTableId) {
    gemlvUpTableVO = GemLvUpTable::getTableVO(gemTableId);
    const ItemTableVO* row = ItemTable::getTableVO(gemTableId);
    // The row was already stored above, so clear also resets it when just the skin is absent.
    if (!skin || !gemlvUpTableVO) return clear();
    if (icon_) icon_->setIcon(row ? row->quality : 0, row ? row->icon : 0);
    const int held = ItemData::getGemLvUpNum(*gemlvUpTableVO);
    // Whole fusions, rounded down: 7 gems held at 3 each give 2. A need of 0 counts as none and
    // avoids dividing by zero.
    const int fusions = gemlvUpTableVO->needGemNum > 0 ? held / gemlvUpTableVO->needGemNum : 0;
    if (numMc_) {
        numMc_->setVisible(fusions > 0);
        if (auto num = numMc_->getChild<rt::TextField>("numTxt")) num->setText(std::to_string(fusions));
    }
    skin->setVisible(true);
}

void GemIcon::clear() {
    gemlvUpTableVO = nullptr;
    if (skin) skin->setVisible(false);
}

}  // namespace smithy

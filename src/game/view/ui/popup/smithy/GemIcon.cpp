/*
 * Fills one gem tile from an item row, or hides the tile when there is no row. A null itemTableVO
 * marks the tile as empty, and StudyGemFrame tests it before choosing a tile or using a voucher.
 */
#include "game/view/ui/popup/smithy/GemIcon.h"

#include "game/data/player/ItemData.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/view/ui/base/BaseIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

namespace studyGem {

GemIcon::GemIcon(std::shared_ptr<rt::DisplayObjectContainer> p_skin, int p_id)
    : IconCell(std::move(p_skin)), id(p_id) {}

void GemIcon::update(const ItemTableVO* row) {
    itemTableVO = row;
    if (!skin || !row) return clear();
    gem_ = ItemData::getItemVO(row->id);
    if (icon_) icon_->setIcon(row->quality, row->icon);
    // minorType picks the frame here, and StudyGemFrame::study() sends the same number with the
    // voucher.
    if (auto attr = skin->getChild<rt::MovieClip>("attrMc")) attr->gotoAndStop(row->minorType);
    skin->setVisible(true);
}

void GemIcon::clear() {
    itemTableVO = nullptr;
    gem_ = nullptr;
    if (skin) skin->setVisible(false);
}

}  // namespace studyGem

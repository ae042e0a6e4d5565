/*
 * Lays the learned recipes of one colour over a fixed row of cells and turns a tap on a filled
 * cell into an ATTR_UPDATE event. One marker object is shared by all cells: a tap moves it to the
 * tapped cell, and clearSelect detaches it while selected_ keeps it alive for the next tap.
 */
#include "game/view/ui/active/smithy/gemfusionFrame/GemList.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/data/player/ItemData.h"
#include "game/data/table/GemLvUpTable.h"
#include "game/data/table/tableVO/GemLvUpTableVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/active/smithy/gemfusionFrame/FusionFrame.h"
#include "game/view/ui/active/smithy/gemfusionFrame/GemIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"

namespace smithy {

GemList::GemList(const std::shared_ptr<rt::DisplayObjectContainer>& skin) {
    for (int i = 1; i <= ICON_ALL_NUM; ++i)
        icons_.push_back(std::make_shared<GemIcon>(
            skin ? skin->getChild<rt::DisplayObjectContainer>("icon_" + std::to_string(i)) : nullptr));
    selected_ = PublicAsset::iconSelected();
    // Without this the marker lying over a cell could become the tap's target, and touchClick
    // compares the target with the cell's own skin.
    if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(selected_))
        interactive->setMouseEnabled(false);
}

GemList::~GemList() = default;

void GemList::update(int type) {
    // A type outside 1 to 5 falls back to the red page, which keeps the index off the empty entry
    // 0.
    const Ids& ids = allTypeGemArray[type >= 1 && type <= 5 ? type : 1];
    size_t next = 0;
    // A level-1 gem is never made, so its recipe is never listed.
    for (size_t level = 1; level < ids.size() && next < icons_.size(); ++level) {
        // next moves on just for learned recipes, so the cells fill without gaps: with 61002 and
        // 61005 learned they take icon_1 and icon_2, and the rest are cleared.
        if (!ItemData::gemLvUpData.count(ids[level])) continue;
        icons_[next++]->update(ids[level]);
    }
    for (; next < icons_.size(); ++next) icons_[next]->clear();
}

bool GemList::touchClick(const std::shared_ptr<rt::DisplayObject>& target) {
    for (const auto& icon : icons_) {
        if (!icon->skin || icon->skin != target || !icon->gemlvUpTableVO) continue;
        auto row = GemLvUpTable::data.find(icon->gemlvUpTableVO->itemId);
        if (row == GemLvUpTable::data.end()) return false;
        icon->addSelect(selected_);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->play();
        EventManager::dispatchEvent(FusionFrame::ATTR_UPDATE, rt::Value(row->second));
        return true;
    }
    return false;
}

void GemList::clearSelect() {
    if (!selected_) return;
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
    if (auto* owner = selected_->parent()) owner->removeChild(selected_.get());
}

}  // namespace smithy

// PartnerTraitEquipFrame's moving touches: the scrolling of its two lists,
// the long press that lifts a trait from a bag cell or a groove, and the
// drop with its rule for every pair of source and target.
#include <cstdlib>
#include <utility>

#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/player/TraitData.h"
#include "game/data/table/TraitTable.h"
#include "game/data/table/tableVO/TraitTableVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/active/partnerFrame/traitFrame/PartnerTraitEquipFrame.h"
#include "game/view/ui/active/partnerFrame/traitFrame/TraitBagFrameTile.h"
#include "game/view/ui/active/partnerFrame/traitFrame/TraitIcon.h"
#include "game/view/ui/active/partnerFrame/traitFrame/TraitPartnerFrameTile.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/base/IconBitmap.h"
#include "game/view/ui/tips/DragManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/loop/Timer.h"

namespace {

// Never returns 0, because the callers divide stage positions by it.
double uiScale() {
    const double s = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleX() : 1;
    return s == 0 ? 1 : s;
}

int typeOf(const rt::Value& record) {
    return record[1].toInt();
}

// Entries 1 and 2 of a trait record together pick its table row; an unknown pair counts as quality
// 0.
int qualityOf(const rt::Value& record) {
    const TraitTableVO* row = TraitTable::getTableVO(record[1].toInt(), record[2].toInt());
    return row ? row->quality : 0;
}

// True for the box itself as well as for anything nested in it.
bool inside(const std::shared_ptr<rt::DisplayObjectContainer>& box, const rt::DisplayObject* object) {
    return box && object && (box.get() == object || box->contains(object));
}

}  // namespace

// Null when the touch began outside both lists, in which case onMove() has nothing to scroll.
TouchList* PartnerTraitEquipFrame::scrolledList() const {
    if (scroll_ == Scroll::PARTNERS) return partnerList_.get();
    if (scroll_ == Scroll::BAG) return bagList_.get();
    return nullptr;
}

// Settles two things separately: which list this touch may scroll, and whether a trait lies under
// it that a long press could lift. Both can be open at once; moving far enough decides for the
// scroll, holding still until the timer fires decides for the drag.
void PartnerTraitEquipFrame::onBegin(const rt::Value& target) {
    const Hit hit = hitOf(target);
    auto object = target.native<rt::DisplayObject>();
    scroll_ = Scroll::NONE;
    listMoving_ = false;
    if (hit.part == Part::PARTNER || inside(partnerList_->listSkin, object.get()))
        scroll_ = Scroll::PARTNERS;
    else if (inside(bagList_->listSkin, object.get()))
        scroll_ = Scroll::BAG;
    // A long press already waiting keeps its own source; a further touch must not replace it.
    if (upIconId_) return;
    if (hit.part == Part::BAG_ICON) {
        const int p = pageOf(hit.pageTile);
        const rt::Value cell = p >= 0 ? cellAt(p, hit.index) : rt::Value::null();
        // A bag cell reads as [state, record], and only state 1 carries a trait that can be
        // lifted.
        if (cell[0].toInt() != 1 || !hit.pageTile) return;
        source_ = Source::BAG;
        sourceIndex_ = hit.index;
        dragRecord_ = cell[1];
        dragIcon_.reset();
        // The pointer aims at the baseIcon member but shares ownership of the whole trait icon, so
        // the picture can't vanish while the press is waiting.
        if (auto icon = hit.pageTile->getTraitIcon(hit.index))
            dragIcon_ = std::shared_ptr<BaseIcon>(icon, &icon->baseIcon);
    } else if (hit.part == Part::GROOVE_ICON) {
        const rt::Value worn = wornAt(hit.index);
        if (worn.isNull()) return;
        source_ = Source::GROOVE;
        sourceIndex_ = hit.index;
        dragRecord_ = worn;
        dragIcon_ = grooveIcons_[hit.index];
    } else {
        return;
    }
    upIconId_ = rt::delay(UP_ICON_TIME, rt::listener(this, &PartnerTraitEquipFrame::onLongPress));
}

void PartnerTraitEquipFrame::onLongPress() {
    // The timer has fired, so its id is cleared and cancelLongPress() won't try to cancel it
    // later.
    upIconId_ = 0;
    if (!touch_ || dragRecord_.isNull()) return;
    // From here on onMove() leaves the lists alone, so they don't scroll under the dragged trait.
    dragging_ = true;
    std::shared_ptr<rt::BitmapData> picture;
    if (dragIcon_ && dragIcon_->icon) picture = dragIcon_->icon->bitmapData();
    DragManager::show(picture, dragRecord_, sourceIndex_, static_cast<int>(touch_->stageX / uiScale()),
                      static_cast<int>(touch_->stageY / uiScale()), touch_->touchPointID,
                      qualityOf(dragRecord_));
}

void PartnerTraitEquipFrame::onMoveBegin(const rt::Value&) {
    removeHighlight();
}

void PartnerTraitEquipFrame::onMove(const rt::Value&) {
    TouchList* list = scrolledList();
    if (dragging_ || !list || !touch_) return;
    // Start minus present position, so moving left or up is positive: from 300 to 260 gives 40.
    const int distance =
        list->dir == TouchList::DIR_X ? touch_->startX - touch_->stageX : touch_->startY - touch_->stageY;
    // Small movements are ignored until scrolling has begun. After that listMoving_ lets them all
    // through, even when the finger returns close to its start.
    if (!listMoving_ && !list->isMoveing && std::abs(distance) <= touch_->moveStart) return;
    listMoving_ = true;
    // A touch that has turned into a scroll must no longer lift a trait.
    cancelLongPress();
    list->move(distance);
    // The selection frame is placed separately, so it has to be moved along with the partner list.
    if (list == partnerList_.get()) placeSelectFrame();
}

// Ends the scroll in both lists, whichever one was moving, and then either carries out the drop or
// just clears the drag state.
void PartnerTraitEquipFrame::onMoveEnd(const rt::Value& target) {
    cancelLongPress();
    partnerList_->moveEnd();
    bagList_->moveEnd();
    scroll_ = Scroll::NONE;
    placeSelectFrame();
    if (dragging_) {
        // The drop is read from the lists as they now stand.
        const Hit hit = hitOf(target);
        // endDrag() wipes the index and the record, yet drop() reads them from the fields. They
        // are saved, put back for the drop, and cleared again once it is done.
        const Source source = source_;
        const int from = sourceIndex_;
        const rt::Value record = dragRecord_;
        endDrag();
        source_ = source;
        sourceIndex_ = from;
        dragRecord_ = record;
        drop(hit);
        dragRecord_ = rt::Value::null();
        sourceIndex_ = -1;
    } else {
        endDrag();
    }
}

// An id of 0 means no timer is waiting, so calling this repeatedly does no harm.
void PartnerTraitEquipFrame::cancelLongPress() {
    if (upIconId_) rt::cancelDelay(upIconId_);
    upIconId_ = 0;
}

void PartnerTraitEquipFrame::endDrag() {
    cancelLongPress();
    if (dragging_) DragManager::hide();
    dragging_ = false;
    listMoving_ = false;
    sourceIndex_ = -1;
    dragRecord_ = rt::Value::null();
    dragIcon_.reset();
}

void PartnerTraitEquipFrame::drop(const Hit& target) {
    if (dragRecord_.isNull()) return;
    if (source_ == Source::BAG)
        dropFromBag(target);
    else
        dropFromGroove(target);
}

// Handles a trait lifted from the bag. Another bag cell leads to a local swap, a filled groove to
// an exchange with the worn trait, and an empty groove to a request to wear it; other targets
// change nothing.
void PartnerTraitEquipFrame::dropFromBag(const Hit& target) {
    const int p = page();
    if (p < 0 || static_cast<size_t>(p) >= TraitData::traitBagDataPack.size()) return;
    auto& cells = TraitData::traitBagDataPack[p];
    switch (target.part) {
        case Part::BAG_ICON:
        case Part::BAG_LOCK: {
            const int b = target.index;
            // Both cells must be on the present page and within its bounds, because the swap
            // indexes them directly. Dropping a trait on its own cell does nothing.
            if (pageOf(target.pageTile) != p || b == sourceIndex_ || b < 0 || sourceIndex_ < 0 ||
                static_cast<size_t>(b) >= cells.size() || static_cast<size_t>(sourceIndex_) >= cells.size())
                return;
            // The cell's state decides, not the part that was hit, since an empty cell can also be
            // reported as BAG_LOCK.
            if (cells[b].state == TraitData::LOCKED) return;
            // A local rearrangement: it lasts until the model rebuilds its pages.
            std::swap(cells[b], cells[sourceIndex_]);
            drawBag();
            return;
        }
        case Part::GROOVE_ICON: {
            const rt::Value worn = wornAt(target.index);
            // A trait of the experience-only type can't be worn, so neither kind of groove accepts
            // it.
            if (typeOf(dragRecord_) == TraitData::EXP_ONLY_TYPE || worn.isNull()) return;
            refreshSet();
            if (!grooveSet_.isArray()) return;
            TraitData::moveBagToEquip(grooveSet_, worn, dragRecord_, callBack(), p, sourceIndex_);
            return;
        }
        case Part::GROOVE_LOCK: {
            // In grooveSet_ the grooves start at entry 2, so groove 0 is entry 2 and groove 3 is
            // entry 5. Only an empty groove takes the trait; a locked one is refused.
            if (!grooveSet_.isArray() ||
                grooveSet_[static_cast<size_t>(target.index + 2)].toInt() != TraitData::EMPTY)
                return;
            if (typeOf(dragRecord_) == TraitData::EXP_ONLY_TYPE) return;
            refreshSet();
            TraitData::fixTrait(grooveSet_, dragRecord_[0].toInt(), callBack());
            return;
        }
        default:
            return;
    }
}

// Handles a worn trait. An empty bag cell leads to a request to take it off, a filled cell to an
// exchange, and another groove to a local swap.
void PartnerTraitEquipFrame::dropFromGroove(const Hit& target) {
    if (!grooveSet_.isArray()) return;
    const int p = page();
    switch (target.part) {
        case Part::BAG_LOCK: {
            if (pageOf(target.pageTile) != p) return;
            const rt::Value cell = cellAt(p, target.index);
            if (cell[0].toInt() != TraitData::EMPTY) return;
            refreshSet();
            // Should the cell be taken by the time the answer comes, the
            // model asks for the trait lying there to be worn instead.
            listenRequests(true, false, false, false);
            TraitData::unFixTrait(grooveSet_[0].toInt(), dragRecord_[0].toInt(), callBack(), p, target.index);
            return;
        }
        case Part::BAG_ICON: {
            if (pageOf(target.pageTile) != p) return;
            const rt::Value cell = cellAt(p, target.index);
            // An exchange would put the bag's trait into the groove, so one of the experience-only
            // type is refused here too.
            if (cell[0].toInt() != 1 || typeOf(cell[1]) == TraitData::EXP_ONLY_TYPE) return;
            refreshSet();
            TraitData::moveEquipToBag(grooveSet_, cell[1], dragRecord_, callBack(), p, target.index);
            return;
        }
        case Part::GROOVE_ICON:
        case Part::GROOVE_LOCK: {
            const int b = target.index;
            // The bounds keep both entries within the groove part of the set, and dropping on the
            // groove it came from does nothing.
            if (b == sourceIndex_ || b < 0 || b >= GROOVEMAXNUM || sourceIndex_ < 0) return;
            const size_t to = static_cast<size_t>(b + 2), from = static_cast<size_t>(sourceIndex_ + 2);
            // An empty groove passes this test, and the swap then moves the trait there and leaves
            // its old groove empty. From groove 1 to groove 3, entries 3 and 5 change places.
            if (grooveSet_[to].toInt() == TraitData::LOCKED) return;
            // A local rearrangement: it lasts until the set is received again.
            const rt::Value kept = grooveSet_[to];
            grooveSet_.set(to, grooveSet_[from]);
            grooveSet_.set(from, kept);
            drawGrooves();
            return;
        }
        default:
            return;
    }
}

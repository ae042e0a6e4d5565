/*
 * Feeds a TouchList with pages cut from the partner roster and keeps the chosen partner in vo,
 * which the popup reads when its use button is tapped. show() starts the touch, takes a snapshot
 * of the pages and may choose the first icon; hide() undoes this. Taps go through onClick() to
 * choose(), which moves the mark and sets vo together, and unchoose() clears both together. Drags
 * go to the TouchList and drop the choice on the way.
 */
#include "game/view/ui/popup/partner/PartnerByEatList.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/player/PartnerData.h"
#include "game/data/vo/PartnerVO.h"
#include "game/view/ui/popup/partner/PartnerByEatTile.h"
#include "game/view/ui/popup/partner/PartnerIcon.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/value/ValueArray.h"

PartnerByEatList::PartnerByEatList(std::shared_ptr<rt::DisplayObjectContainer> skin,
                                   std::shared_ptr<rt::DisplayObject> selected)
    : skin_(std::move(skin)), selected_(std::move(selected)) {
    // An empty container stands in for an absent skin, so the list and the touch have something to
    // work on.
    if (!skin_) skin_ = std::make_shared<rt::DisplayObjectContainer>();
    list_ = std::make_shared<TouchList>();
    list_->setup(skin_, TouchList::tileClass<PartnerByEatTile>(), TILE_NAME, std::string("page_"));
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &PartnerByEatList::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &PartnerByEatList::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &PartnerByEatList::onMoveEnd));
}

PartnerByEatList::~PartnerByEatList() {
    hide();
}

rt::Value PartnerByEatList::pages() {
    auto all = rt::ValueArray::make();
    std::shared_ptr<rt::ValueArray> page;
    for (size_t i = 0; i < PartnerData::data.size(); ++i) {
        // Indexes 0, 6, 12 and so on open a new page: 14 partners give pages of 6, 6 and 2. An
        // empty roster gives no page at all.
        if (i % PAGE_SIZE == 0) {
            page = rt::ValueArray::make();
            all->push(rt::Value(page));
        }
        page->push(rt::Value(PartnerData::data[i]));
    }
    return rt::Value(all);
}

void PartnerByEatList::show() {
    touch_->start();
    EventManager::addEventListener(PartnerData::UPDATE, rt::listener(this, &PartnerByEatList::onUpdate));
    pages_ = pages();
    list_->update(pages_, 0);
    // The old choice is dropped after the redraw and before choose(1), which asks the list for its
    // current tile and so needs the pages in place.
    unchoose();
    if (!TaskEventMain::isBusy) choose(1);
}

void PartnerByEatList::hide() {
    if (touch_) touch_->stop();
    EventManager::removeEventListener(PartnerData::UPDATE, rt::listener(this, &PartnerByEatList::onUpdate));
    unchoose();
}

// The same pages again: partners gained or lost since the showing wait for
// the next one.
void PartnerByEatList::onUpdate(const rt::Value&) {
    // vo and the mark are left alone, so an update that arrives while the popup is open does not
    // cost the player the choice.
    draw();
}

void PartnerByEatList::draw() {
    list_->update(pages_);
}

void PartnerByEatList::choose(int index) {
    auto page = std::dynamic_pointer_cast<PartnerByEatTile>(list_->getTile());
    if (!page) return;
    const auto& icon = page->getItemIcon(index);
    // A hidden icon still holds the partner it showed last, so vo alone does not prove that the
    // place is filled; visibility must be tested too.
    if (!icon || !icon->vo || !icon->skin->visible()) return;
    page->addSelect(selected_, index);
    vo = icon->vo;
}

void PartnerByEatList::unchoose() {
    vo.reset();
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->stop();
    // Only the mark's place on the display is given up. selected_ keeps the object for the next
    // choice.
    if (selected_ && selected_->parent()) selected_->parent()->removeChild(selected_.get());
}

void PartnerByEatList::onClick(const rt::Value& target) {
    const std::string prefix(PartnerByEatTile::ICON_NAME);
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        // The name must be the prefix plus exactly one character: "gemIcon3" gives 3, while
        // "gemIcon12" is passed over and the climb goes on. A last character that is no digit from
        // 1 to 6 gives an index getItemIcon() refuses.
        if (name.size() != prefix.size() + 1 || name.rfind(prefix, 0) != 0) continue;
        const int index = name.back() - '0';
        auto page = std::dynamic_pointer_cast<PartnerByEatTile>(list_->getTile());
        // Only the icons of the page on show can be chosen.
        if (!page || !page->skin || at->parent() != page->skin.get()) return;
        choose(index);
        return;
    }
}

void PartnerByEatList::onMove(const rt::Value&) {
    unchoose();
    // The distance is start minus current position: a finger going from 300 to 220 gives 80, so a
    // drag to the left is positive.
    list_->move(static_cast<int32_t>(touch_->startX - touch_->stageX));
}

void PartnerByEatList::onMoveEnd(const rt::Value&) {
    list_->moveEnd();
}

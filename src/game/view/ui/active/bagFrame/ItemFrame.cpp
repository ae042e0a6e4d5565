/*
 * Shows BagData in pages and turns touches on the cells into bag actions. Cells are known by their
 * index in the whole bag: dividing by BagData::PAGE_SIZE gives the page, and the remainder the
 * place on it. Touches that begin on the grid come through touch_, while a piece dragged from the
 * role panel is followed through stage events, because that touch began elsewhere. Changes are
 * asked of BagData and EquData, and the redraw comes back through BagData::UPDATE to updateEvent.
 * show and hide must be paired, as they add and remove these listeners and set current_, through
 * which the static dataIndexToXY finds the grid.
 */
#include "game/view/ui/active/bagFrame/ItemFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/StagePointerEvent.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchStageEvent.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/player/BagData.h"
#include "game/data/player/EquData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/vo/EquVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/data/vo/MateEquVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/bagFrame/ItemFrameTile.h"
#include "game/view/ui/active/bagFrame/ItemUse.h"
#include "game/view/ui/active/bagFrame/RoleFrame.h"
#include "game/view/ui/active/skill/RechargePrompt.h"
#include "game/view/ui/base/IconBitmap.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/DragManager.h"
#include "game/view/ui/tips/ItemTips.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Point.h"
#include "runtime/loop/Timer.h"

namespace {

// The rectangle given to setupGrid. It runs from x -25 to 416 and from y -26 to 523, so the four
// columns of 101 (404 in all) fit across it with a margin.
constexpr double LIST_X = -25;
constexpr double LIST_Y = -26;
constexpr double MASK_WIDTH = 441;
constexpr double MASK_HEIGHT = 549;
constexpr int MSG_CELLS_TOP = 678;
constexpr int MSG_SPEND = 428;
constexpr int MSG_OPEN_ROW = 677;

std::shared_ptr<rt::DisplayObject> objectOf(const rt::Value& v) {
    return v.native<rt::DisplayObject>();
}

// The bag cut into pages of 16 for the list.
rt::Value pages() {
    rt::Value list = rt::Value::array();
    const auto& data = BagData::data;
    // Whole division: with 16 to a page, 64 entries make 4 pages, numbered 0 to 3.
    const int count = static_cast<int>(data.size()) / BagData::PAGE_SIZE;
    for (int p = 0; p < count; ++p) {
        rt::Value cells = rt::Value::array();
        for (int i = 0; i < BagData::PAGE_SIZE; ++i) {
            const auto& goods = data[p * BagData::PAGE_SIZE + i];
            cells.push(goods ? rt::Value(std::static_pointer_cast<rt::Object>(goods)) : rt::Value::null());
        }
        // Every page carries maxNum, since a tile has to work out by itself which of its free
        // cells are locked.
        list.push(rt::Value::object({{"index", p}, {"maxNum", BagData::maxNum}, {"cells", cells}}));
    }
    return list;
}

}  // namespace

void ItemFrame::reset() {
    needToPage = -1;
    isNotPrompt = false;
    current_.reset();
}

void ItemFrame::init(const std::shared_ptr<rt::DisplayObjectContainer>& skin) {
    skin_ = skin;
    // Made even without a skin, so list_ is never null after init. touch_ is not, which is why
    // show and hide test it.
    list_ = std::make_shared<TouchList>();
    if (!skin_) return;
    setupGrid(skin_, TouchList::tileClass<ItemFrameTile>(),
              rt::Rectangle{LIST_X, LIST_Y, MASK_WIDTH, MASK_HEIGHT});
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &ItemFrame::onClick));
    touch_->addEventListener(Touch::BEGIN, rt::listener(this, &ItemFrame::onBegin));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &ItemFrame::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &ItemFrame::onMoveEnd));
    touch_->addEventListener(Touch::DOUBLE_CLICK, rt::listener(this, &ItemFrame::onDoubleClick));
}

void ItemFrame::show() {
    shown_ = true;
    // Marks this grid as the one on screen. The pointer is weak, so it does not keep the grid
    // alive.
    current_ = std::static_pointer_cast<ItemFrame>(shared_from_this());
    EventManager::addEventListener(RoleFrame::DRAG_ROLE_FRAME,
                                   rt::listener(this, &ItemFrame::onDragRoleFrame));
    EventManager::addEventListener(BagData::UPDATE, rt::listener(this, &ItemFrame::updateEvent));
    // The listener for UPDATE is already on at this point, so the redraw caused by the tidy is not
    // missed. Later openings just redraw, and false asks for no particular page.
    if (isFirst_) {
        isFirst_ = false;
        // The tidy redraws the grid on its first page.
        BagData::tidy();
    } else {
        updateEvent(false);
    }
    if (touch_) touch_->start();
}

void ItemFrame::hide() {
    shown_ = false;
    // Another grid may have been shown since, and its claim must not be wiped by this one hiding.
    if (current_.lock().get() == this) current_.reset();
    EventManager::removeEventListener(RoleFrame::DRAG_ROLE_FRAME,
                                      rt::listener(this, &ItemFrame::onDragRoleFrame));
    EventManager::removeEventListener(BagData::UPDATE, rt::listener(this, &ItemFrame::updateEvent));
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &ItemFrame::onTipsHide));
    // The window can close in the middle of a drag, so the stage listeners and the drag are ended
    // here too.
    followStage(false);
    endDrag();
    if (touch_) touch_->stop();
}

void ItemFrame::updateEvent(const rt::Value& b) {
    if (!skin_) return;
    int gotoIndex = -1;
    // A page asked for by dataIndexToXY comes before the first page that a true value asks for,
    // and is used once. With needToPage 2 and b true the list goes to page 2, and the next update
    // with true goes to page 0. With neither, -1 is passed.
    if (needToPage >= 0) {
        gotoIndex = needToPage;
        needToPage = -1;
    } else if (b.toBool()) {
        gotoIndex = 0;
    }
    list_->update(pages(), gotoIndex);
    // Another feature's busy indicator is not the grid's to hide.
    if (raisedLoading_) {
        raisedLoading_ = false;
        if (SmallLoading::isShow()) SmallLoading::hide();
    }
}

// Null for an empty cell and for an index outside the bag, including the negative index of a touch
// that hit no cell. Callers need only one test.
std::shared_ptr<GoodsVO> ItemFrame::goodsAt(int index) const {
    return index >= 0 && static_cast<size_t>(index) < BagData::data.size() ? BagData::data[index] : nullptr;
}

void ItemFrame::onClick(const rt::Value& v) {
    auto target = objectOf(v);
    const int index = indexOf(target);
    if (index >= 0) {
        // The lock is tested before the goods, so a tap on a locked cell leads to the offer of a
        // new row. A free, empty cell does neither.
        if (BagData::isFalse(index)) {
            tapLocked();
        } else if (auto goods = goodsAt(index)) {
            showSelected(index, target);
            // The cell's corner is in stage pixels and the tips take interface units, hence the
            // division. At a scale of 1.5 a corner at x 300 becomes 200.
            const rt::Point corner = target->localToGlobal({0, 0});
            if (const auto& tips = ItemTips::getInstance())
                tips->show(goods, static_cast<int>(corner.x / uiScale(true)),
                           static_cast<int>(corner.y / uiScale(false)), ItemTips::BAG_FRAME, true);
        }
    }
    endDrag();
}

void ItemFrame::tapLocked() {
    // An extension item in the bag goes first: the row is opened without any question about
    // ingots.
    if (ItemData::getItemNum(ItemData::BAG_EXTEND_VOLUME) > 0) {
        if (BagData::canOpenRow()) return openRow();
        return Message::show(LanguageConfig::getMsg(MSG_CELLS_TOP));
    }
    // The player has ticked the box before, so the dialog is skipped. Passing true keeps the
    // choice.
    if (isNotPrompt) return confirmRow(true);
    const std::string text = LanguageConfig::getMsg(MSG_SPEND) + std::to_string(BagData::getOpenRmb()) +
                             LanguageConfig::getMsg(MSG_OPEN_ROW);
    // The callback holds a strong reference, so the grid is still there when the player answers,
    // even if the window has closed meanwhile.
    auto self = std::static_pointer_cast<ItemFrame>(shared_from_this());
    NormalWarn::show(
        text,
        [self](bool ok, std::optional<bool> box) {
            if (ok) self->confirmRow(box.value_or(false));
        },
        true, true, true);
}

void ItemFrame::confirmRow(bool box) {
    // Stored before the checks, so a ticked box counts even when the row cannot be paid for. The
    // next tap then comes straight here.
    isNotPrompt = box;
    if (PlayerData::rmb() < BagData::getOpenRmb()) {
        RechargePrompt::show();
        return;
    }
    if (!BagData::canOpenRow()) return Message::show(LanguageConfig::getMsg(MSG_CELLS_TOP));
    openRow();
}

void ItemFrame::openRow() {
    SmallLoading::show(0);
    // Set before the request, so an answer that arrives at once still finds it. Either the
    // callback or updateEvent takes the indicator down, whichever comes first, and clearing the
    // flag keeps the other from hiding one raised by someone else.
    raisedLoading_ = true;
    auto self = std::static_pointer_cast<ItemFrame>(shared_from_this());
    BagData::openNum([weak = std::weak_ptr<ItemFrame>(self)] {
        auto grid = weak.lock();
        if (grid && grid->raisedLoading_) {
            grid->raisedLoading_ = false;
            SmallLoading::hide();
        }
    });
}

void ItemFrame::showSelected(int /*index*/, const std::shared_ptr<rt::DisplayObject>& cell) {
    if (!selected_ || !cell || !cell->parent()) return;
    // Read before addChild, which gives the marker a parent. Moving a marker already on show must
    // neither restart its clip nor add the listener again.
    const bool wasShown = selected_->parent() != nullptr;
    selected_->setX(cell->x());
    selected_->setY(cell->y());
    cell->parent()->addChild(selected_);
    if (!wasShown) {
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->play();
        EventManager::addEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &ItemFrame::onTipsHide));
    }
}

void ItemFrame::onDoubleClick(const rt::Value& v) {
    auto goods = goodsAt(indexOf(objectOf(v)));
    if (goods) {
        // Tested before the kind of good: a temporary piece of equipment is first taken into the
        // bag, not worn.
        if (goods->state == GoodsVO::TEMPORARY) {
            BagData::getGoods(goods);
        } else if (auto equ = std::dynamic_pointer_cast<EquVO>(goods)) {
            EquData::wearEqu(equ);
        } else if (auto item = std::dynamic_pointer_cast<ItemVO>(goods)) {
            ItemUse::useItem(item);
        }
    }
    endDrag();
}

void ItemFrame::onBegin(const rt::Value& v) {
    auto target = objectOf(v);
    beginIconId_ = indexOf(target);
    beginCell_ = target;
    // The start is recorded even for an empty cell. onMoveEnd and onLongPress look the good up
    // again from this index.
    listMoving_ = false;
    auto goods = goodsAt(beginIconId_);
    if (!goods) return;
    cancelLongPress();
    // Only normal goods can be lifted, so a temporary one never starts the timer.
    if (goods->state == GoodsVO::NORMAL)
        upIconId_ = rt::delay(UP_ICON_TIME, rt::listener(this, &ItemFrame::onLongPress));
}

void ItemFrame::onLongPress() {
    upIconId_ = 0;
    // Looked up again, since the bag may have changed while the finger was held down.
    auto goods = goodsAt(beginIconId_);
    if (!goods || !touch_) return;
    isDragItem_ = true;
    std::shared_ptr<rt::BitmapData> picture;
    if (auto tile = std::dynamic_pointer_cast<ItemFrameTile>(tileAt(beginCell_))) {
        // The index is for the whole bag and the tile knows only its own cells: 37 is cell 5 of
        // page 2. Without a tile or icon the drag still starts, with a null picture.
        auto icon = tile->getTile(beginIconId_ % BagData::PAGE_SIZE);
        if (icon && icon->icon) picture = icon->icon->bitmapData();
    }
    DragManager::show(picture, rt::Value(std::static_pointer_cast<rt::Object>(goods)), beginIconId_,
                      static_cast<int>(touch_->stageX / uiScale(true)),
                      static_cast<int>(touch_->stageY / uiScale(false)), touch_->touchPointID,
                      qualityOf(*goods));
    EventManager::dispatchEvent(DRAG_ITEM_FRAME, true);
}

void ItemFrame::onMove(const rt::Value&) {
    // Once the list follows the finger the touch is a page flip, and a long press must not lift a
    // good out of it.
    if (moveList()) cancelLongPress();
}

void ItemFrame::onMoveEnd(const rt::Value& v) {
    cancelLongPress();
    if (list_) list_->moveEnd();
    if (isDragItem_ && goodsAt(beginIconId_)) {
        const int to = indexOf(objectOf(v));
        // Swaps stay within one page: 18 and 30 are both on page 1, while 15 and 16 are on
        // different pages. The test for to >= 0 is needed because -1 / 16 is 0 in C++, so a drop
        // outside the cells would pass for page 0.
        const bool samePage = to >= 0 && to / BagData::PAGE_SIZE == beginIconId_ / BagData::PAGE_SIZE;
        if (samePage && to != beginIconId_) BagData::interchange(beginIconId_, to);
    }
    endDrag();
}

void ItemFrame::onDragRoleFrame(const rt::Value&) {
    isDragRoleFrameNoIn_ = true;
    followStage(true);
}

void ItemFrame::followStage(bool on) {
    // Repeated calls are ignored, so the two stage listeners are added once and removed once
    // however often a drag begins or the grid is hidden.
    if (on == following_) return;
    following_ = on;
    if (on) {
        EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_MOVE,
                                       rt::listener(this, &ItemFrame::onStageMove));
        EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_END,
                                       rt::listener(this, &ItemFrame::onStageEnd));
    } else {
        EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_MOVE,
                                          rt::listener(this, &ItemFrame::onStageMove));
        EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_END,
                                          rt::listener(this, &ItemFrame::onStageEnd));
    }
}

bool ItemFrame::overGrid(const std::shared_ptr<rt::DisplayObject>& target) const {
    return skin_ && target && (target.get() == skin_.get() || skin_->contains(target.get()));
}

void ItemFrame::onStageMove(const rt::Value& payload) {
    auto event = payload.native<StagePointerEvent>();
    // Acts once per drag, on the first move that enters the grid, so the list does not keep
    // turning under the finger.
    if (!isDragRoleFrameNoIn_ || !event || !overGrid(event->target)) return;
    isDragRoleFrameNoIn_ = false;
    const int first = page() * BagData::PAGE_SIZE;
    // The shown page is kept if it has an empty, unlocked cell. Otherwise the first such cell in
    // the bag decides: with page 0 full and cell 21 empty, 21 / 16 turns the list to page 1. If
    // the bag is full the page stays.
    for (int i = first; i < first + BagData::PAGE_SIZE && i < BagData::maxNum; ++i)
        if (static_cast<size_t>(i) < BagData::data.size() && !BagData::data[i]) return;
    for (int i = 0; i < BagData::maxNum && static_cast<size_t>(i) < BagData::data.size(); ++i) {
        if (BagData::data[i]) continue;
        list_->update(pages(), i / BagData::PAGE_SIZE);
        return;
    }
}

void ItemFrame::onStageEnd(const rt::Value& payload) {
    // Done first, because the drag is over wherever the finger was lifted and the returns below
    // must not leave the listeners on.
    followStage(false);
    auto event = payload.native<StagePointerEvent>();
    if (!event || !overGrid(event->target)) return;
    // The dragged value may be something other than equipment, or nothing. The cast then gives
    // null and the drop is ignored.
    auto equ = std::dynamic_pointer_cast<EquVO>(DragManager::data.native<rt::Object>());
    if (!equ) return;
    const int first = page() * BagData::PAGE_SIZE;
    // Passes the bounds of the page in view, 16 and 32 for page 1, along with the cell under the
    // finger. That cell is negative when the drop hit the grid between cells.
    EquData::unloadEqu(equ, first, first + BagData::PAGE_SIZE, indexOf(event->target));
}

rt::Point ItemFrame::dataIndexToXY(int index) {
    needToPage = index / BagData::PAGE_SIZE;
    // Only a shown grid is found here. Otherwise needToPage waits for the next updateEvent, and it
    // outlasts even the first tidy because it is read before b.
    if (auto grid = current_.lock()) grid->updateEvent(false);
    const int c = index % BagData::PAGE_SIZE;
    // Index 37 is place 5, so column 1 and row 1. On a stage of 960 by 640 that gives x 101 + 480
    // + 48 = 629 and y 101 + 320 - 211 = 210.
    return {static_cast<double>((c % 4) * ItemFrameTile::ITEM_TILE_WIDTH + (StageManager::width >> 1) +
                                ITEM_PAGE_X),
            static_cast<double>((c / 4) * ItemFrameTile::ITEM_TILE_HEIGHT + (StageManager::height >> 1) +
                                ITEM_PAGE_Y)};
}

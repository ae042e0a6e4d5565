/*
 * Shows BagData::smithyData as pages of icons and turns touches on them into hand-over events. A
 * touch gives an index into the whole list, entryAt resolves it, and tap, double tap, drag or the
 * tips' put-in event act on the entry found, the last three through handOver. handOver picks the
 * event by the tab stored in type_, and the window answers it. The list is read afresh at each
 * lookup, so update must run again after the window changes it, or the drawn icons and the indices
 * no longer agree.
 */
#include "game/view/ui/active/smithy/ItemFrame.h"

#include <cstdlib>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "game/data/player/BagData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/vo/EquVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/data/vo/MateEquVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/smithy/ItemFrameTile.h"
#include "game/view/ui/active/smithy/SmithyMainFrame.h"
#include "game/view/ui/active/smithy/SmithyTab.h"
#include "game/view/ui/active/smithy/inlayFrame/InlayFrame.h"
#include "game/view/ui/base/IconBitmap.h"
#include "game/view/ui/tips/DragManager.h"
#include "game/view/ui/tips/ItemTips.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Point.h"
#include "runtime/display/Rectangle.h"
#include "runtime/loop/Timer.h"
#include "runtime/text/TextField.h"

namespace smithy {

namespace {

constexpr std::string_view WORK_AREA = "bgMc";
constexpr double LIST_X = -8;
constexpr double LIST_Y = -8;
constexpr double MASK_WIDTH = 424;
constexpr double MASK_HEIGHT = 476;

// Tells stackable goods such as gems and gild stones from pieces of equipment; a null entry gives
// false.
bool isItem(const std::shared_ptr<GoodsVO>& goods) {
    return std::dynamic_pointer_cast<ItemVO>(goods) != nullptr;
}

// smithyData cut into pages of 16; an empty list has none.
rt::Value pages() {
    // Null entries are kept as null cells, so a cell's place on its page still gives its list
    // index: cell 3 of page 2 is entry 2 * 16 + 3 = 35.
    rt::Value list = rt::Value::array();
    const auto& data = BagData::smithyData;
    // Rounds up to whole pages: 16 entries give (16 + 15) / 16 = 1 page, 17 give 32 / 16 = 2, and
    // the second page then holds a single cell.
    const size_t count = (data.size() + ItemFrameTile::ICON_ALL_NUM - 1) / ItemFrameTile::ICON_ALL_NUM;
    for (size_t p = 0; p < count; ++p) {
        rt::Value cells = rt::Value::array();
        for (size_t i = p * ItemFrameTile::ICON_ALL_NUM;
             i < data.size() && i < (p + 1) * ItemFrameTile::ICON_ALL_NUM; ++i)
            cells.push(data[i] ? rt::Value(std::static_pointer_cast<rt::Object>(data[i]))
                               : rt::Value::null());
        list.push(rt::Value::object({{"index", static_cast<int>(p)}, {"cells", cells}}));
    }
    return list;
}

// Climbs from the touched object through its parents, so a release on a nested child still counts
// as being inside the named area. A null target gives false.
bool within(const std::shared_ptr<rt::DisplayObject>& target, std::string_view name) {
    for (const rt::DisplayObject* at = target.get(); at; at = at->parent())
        if (at->name() == name) return true;
    return false;
}

}  // namespace

ItemFrame::ItemFrame(const std::shared_ptr<rt::DisplayObjectContainer>& windowSkin)
    : windowSkin_(windowSkin) {
    list_ = std::make_shared<TouchList>();
    // The skin nests two clips of the same name: the outer one is what show and hide attach and
    // detach, the inner one carries the grid and the money fields.
    outer_ = windowSkin_ ? windowSkin_->getChild<rt::DisplayObjectContainer>("itemListMc") : nullptr;
    skin_ = outer_ ? outer_->getChild<rt::DisplayObjectContainer>("itemListMc") : nullptr;
    // Without the inner clip no grid or touch is set up, which is why the other methods test
    // skin_, touch_ and outer_ before using them.
    if (!skin_) return;
    // Only the inner list takes touches.
    outer_->setMouseEnabled(false);
    for (std::string_view money : {"rmbTxt", "goldTxt"})
        if (auto field = skin_->getChild<rt::TextField>(money)) field->setMouseEnabled(false);
    // Has to come before the listeners below, which are added to the touch_ it leaves ready.
    setupGrid(skin_, TouchList::tileClass<ItemFrameTile>(),
              rt::Rectangle{LIST_X, LIST_Y, MASK_WIDTH, MASK_HEIGHT});
    touch_->addEventListener(Touch::BEGIN, rt::listener(this, &ItemFrame::onBegin));
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &ItemFrame::onClick));
    touch_->addEventListener(Touch::DOUBLE_CLICK, rt::listener(this, &ItemFrame::onDoubleClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &ItemFrame::onMove));
    // Both endings of a touch go to one handler, so a drag is finished whether or not the finger
    // moved.
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &ItemFrame::onRelease));
    touch_->addEventListener(Touch::END, rt::listener(this, &ItemFrame::onRelease));
}

void ItemFrame::update(std::string_view type) {
    // Stored before anything else because the taps that follow are judged by this tab's rules.
    type_ = std::string(type);
    if (skin_) list_->update(pages());
    writeMoney();
}

void ItemFrame::show() {
    EventManager::addEventListener(ItemTips::UPDATA_ATTR_FRAME_SMITHY,
                                   rt::listener(this, &ItemFrame::onPutIn));
    EventManager::addEventListener(PlayerData::GOLD_UPDATE, rt::listener(this, &ItemFrame::writeMoney));
    EventManager::addEventListener(PlayerData::RMB_UPDATE, rt::listener(this, &ItemFrame::writeMoney));
    if (touch_) touch_->start();
    // Runs at each switch to a tab with a list, so a picker already in place keeps its depth.
    if (outer_ && windowSkin_ && !outer_->parent()) {
        auto help = windowSkin_->getChildByName("helpBtn");
        // Taking the help button's index pushes the button one up: with help at 5 the picker lands
        // at 5 and help moves to 6, staying on top and tappable.
        if (help && help->parent() == windowSkin_.get())
            windowSkin_->addChildAt(outer_, windowSkin_->getChildIndex(help.get()));
        else
            windowSkin_->addChild(outer_);
    }
    writeMoney();
}

// Undoes show and also ends whatever a touch left open, the selection mark and a running drag, so
// neither outlives the picker on screen.
void ItemFrame::hide() {
    EventManager::removeEventListener(ItemTips::UPDATA_ATTR_FRAME_SMITHY,
                                      rt::listener(this, &ItemFrame::onPutIn));
    EventManager::removeEventListener(PlayerData::GOLD_UPDATE, rt::listener(this, &ItemFrame::writeMoney));
    EventManager::removeEventListener(PlayerData::RMB_UPDATE, rt::listener(this, &ItemFrame::writeMoney));
    onTipsHide({});
    if (touch_) touch_->stop();
    if (outer_ && outer_->parent()) outer_->parent()->removeChild(outer_.get());
    endDrag();
}

// The unused argument has a default, so the same method serves the two money events and the direct
// calls from update and show.
void ItemFrame::writeMoney(const rt::Value&) {
    if (!skin_) return;
    if (auto gold = skin_->getChild<rt::TextField>("goldTxt"))
        gold->setText(UiConfig::setMoney(PlayerData::gold()));
    if (auto rmb = skin_->getChild<rt::TextField>("rmbTxt"))
        rmb->setText(UiConfig::setMoney(PlayerData::rmb()));
}

// Takes an index over the whole list, not within a page. Anything outside it gives null, as does a
// gap in the list, so callers need a single check.
std::shared_ptr<GoodsVO> ItemFrame::entryAt(int index) const {
    return index >= 0 && static_cast<size_t>(index) < BagData::smithyData.size() ? BagData::smithyData[index]
                                                                                 : nullptr;
}

void ItemFrame::handOver(const std::shared_ptr<GoodsVO>& entry) {
    if (!entry) return;
    // Gild stones are listed to be counted, never put in.
    if (type_ == SmithyMainFrame::TAG_GILD && isItem(entry)) return;
    // A gem goes into a socket of the piece being worked on, so it takes its own event; sent as
    // ATTR_UPDATE it would replace that piece in the work slot.
    if (type_ == SmithyMainFrame::TAG_INLAY && isItem(entry)) {
        EventManager::dispatchEvent(InlayFrame::INLAY_GEM,
                                    rt::Value(std::static_pointer_cast<rt::Object>(entry)));
        return;
    }
    EventManager::dispatchEvent(SmithyMainFrame::ATTR_UPDATE,
                                rt::Value(std::static_pointer_cast<rt::Object>(entry)));
}

void ItemFrame::onPutIn(const rt::Value& entry) {
    handOver(entry.native<GoodsVO>());
}

// Remembers where the touch began, because a drag is released over another object and the entry
// can then no longer be found from the target.
void ItemFrame::onBegin(const rt::Value& v) {
    cancelLongPress();
    auto target = v.native<rt::DisplayObject>();
    beginIconId_ = indexOf(target);
    beginCell_ = target;
    listMoving_ = false;
    // The long press is armed just for a real entry; a press on a gap or an empty cell starts no
    // timer.
    if (entryAt(beginIconId_))
        upIconId_ = rt::delay(UP_ICON_TIME, rt::listener(this, &ItemFrame::onLongPress));
}

void ItemFrame::onClick(const rt::Value& v) {
    cancelLongPress();
    auto target = v.native<rt::DisplayObject>();
    const int index = indexOf(target);
    auto entry = entryAt(index);
    if (entry) {
        // The index counts through all pages while a tile knows its own 16 icons: index 35 is icon
        // 35 % 16 = 3 of its tile.
        auto tile = std::dynamic_pointer_cast<ItemFrameTile>(tileAt(target));
        auto icon = tile ? tile->getItemIcon(index % ItemFrameTile::ICON_ALL_NUM) : nullptr;
        if (icon && icon->skin && icon->skin->parent() && selected_) {
            // The mark takes the icon's own x and y, which fit because it is then added to the
            // icon's parent; being added last, it lies over the icon.
            selected_->setX(icon->skin->x());
            selected_->setY(icon->skin->y());
            icon->skin->parent()->addChild(selected_);
            if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->play();
            EventManager::addEventListener(TipsManager::TIPS_HIDE,
                                           rt::listener(this, &ItemFrame::onTipsHide));
        }
        // The icon's corner is in stage pixels, while the tips take unscaled interface units: a
        // corner at x 300 with a scale of 1.5 is passed as 200. Without an icon the tips open at
        // the origin.
        const rt::Point corner = icon && icon->skin ? icon->skin->localToGlobal({0, 0}) : rt::Point{};
        // A gild stone gets tips in the OTHER mode because handOver refuses it; everything else
        // gets the put-in mode.
        const int mode =
            type_ == SmithyMainFrame::TAG_GILD && isItem(entry) ? ItemTips::OTHER : ItemTips::SMITHY_PUT_IN;
        if (const auto& tips = ItemTips::getInstance())
            tips->show(entry, static_cast<int>(corner.x / uiScale(true)),
                       static_cast<int>(corner.y / uiScale(false)), mode, true);
    }
    endDrag();
}

void ItemFrame::onDoubleClick(const rt::Value& v) {
    cancelLongPress();
    handOver(entryAt(indexOf(v.native<rt::DisplayObject>())));
    endDrag();
}

// Fires UP_ICON_TIME after onBegin unless a move, click or release cancelled it first, and turns
// the press into a drag.
void ItemFrame::onLongPress() {
    // The timer has run out, so its id is dropped and a later cancelLongPress does not act on it.
    upIconId_ = 0;
    // Looked up again because the list may have changed while the timer ran; a vanished entry
    // starts no drag.
    auto entry = entryAt(beginIconId_);
    if (!entry || !touch_ || listMoving_) return;
    if (type_ == SmithyMainFrame::TAG_GILD && isItem(entry)) return;
    isDragItem_ = true;
    // Stays null when the tile or its icon can't be found; the drag then starts without a picture
    // but still carries the entry.
    std::shared_ptr<rt::BitmapData> picture;
    if (auto tile = std::dynamic_pointer_cast<ItemFrameTile>(tileAt(beginCell_))) {
        auto icon = tile->getItemIcon(beginIconId_ % ItemFrameTile::ICON_ALL_NUM);
        if (icon && icon->icon) picture = icon->icon->bitmapData();
    }
    DragManager::show(picture, rt::Value(std::static_pointer_cast<rt::Object>(entry)), beginIconId_,
                      static_cast<int>(touch_->stageX / uiScale(true)),
                      static_cast<int>(touch_->stageY / uiScale(false)), touch_->touchPointID,
                      qualityOf(*entry));
    // A gem's slot in the inlay tab is a socket, not the work slot.
    if (!(type_ == SmithyMainFrame::TAG_INLAY && isItem(entry)))
        EventManager::dispatchEvent(SmithyMainFrame::ADD_SELECT, true);
}

// Any movement before the long press fires means scrolling, so the pending drag is dropped first.
void ItemFrame::onMove(const rt::Value&) {
    cancelLongPress();
    moveList();
}

void ItemFrame::onRelease(const rt::Value& v) {
    cancelLongPress();
    if (listMoving_ && list_) list_->moveEnd();
    auto target = v.native<rt::DisplayObject>();
    // The entry comes from the index stored at the start of the touch, since the target is now the
    // work area or a tab. A release elsewhere hands over nothing.
    if (isDragItem_ && (within(target, WORK_AREA) || within(target, SmithyTab::TAB_SKIN_NAME)))
        handOver(entryAt(beginIconId_));
    endDrag();
}

}  // namespace smithy

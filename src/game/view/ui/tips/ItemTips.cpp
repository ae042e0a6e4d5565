/*
 * Shows one tooltip panel for a good, choosing the page by the good's dynamic type, and turns taps
 * on its buttons into actions. show() clears the panel, stores the typed pointer, builds the page,
 * places it and hands it to TipsManager; tap handling and the countdown start last. A tap climbs
 * from the touched object to a button, act() chooses by that button's name, and the panel is
 * hidden. The typed members are the state that the actions, the source popup and the row lookups
 * read, so show() sets them before it builds a page.
 */
#include "game/view/ui/tips/ItemTips.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/BagData.h"
#include "game/data/player/EquData.h"
#include "game/data/player/MateEquipData.h"
#include "game/data/player/funOpenData/FunLockToast.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/EquMakeTable.h"
#include "game/data/table/EquTable.h"
#include "game/data/table/ItemTable.h"
#include "game/data/vo/EquVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/data/vo/MateEquVO.h"
#include "game/data/vo/PrizeVO.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/bagFrame/ItemUse.h"
#include "game/view/ui/base/IconPic.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/bag/SellFrame.h"
#include "game/view/ui/popup/bag/SourceItemFrame.h"
#include "game/view/ui/popup/bag/SourcePieceFrame.h"
#include "game/view/ui/popup/mateEquip/MergerFrame.h"
#include "game/view/ui/popup/mateEquip/SelectMateFrame.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int MATE_EQU_FUN = 40109;
// ItemTipsPages.cpp holds the same id to disable the sell button; the two must stay equal, or that
// button and the check in sell() would disagree.
constexpr int MATE_EQU_SELL_FUN = 40114;
constexpr int MSG_SELL_ASK = 859;
// One day, 24 * 60 * 60, counted by countdownText() from the item's time.
constexpr int TEMPORARY_SECONDS = 86400;

}  // namespace

// Made on first use and through make_shared, because show() calls shared_from_this(), which needs
// an owning shared_ptr.
const std::shared_ptr<ItemTips>& ItemTips::getInstance() {
    if (!instance_) instance_ = std::make_shared<ItemTips>();
    return instance_;
}

void ItemTips::reset() {
    if (instance_) instance_->dispose();
    instance_.reset();
}

ItemTips::ItemTips() {
    icon_ = std::make_shared<IconPic>();
    touch_ = std::make_shared<Touch>(this);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &ItemTips::onClick));
}

ItemTips::~ItemTips() {
    if (touch_) touch_->stop();
    // A panel destroyed while counting must leave the time event, since the listener is bound to
    // this object.
    if (counting_)
        EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                          rt::listener(this, &ItemTips::onTimeUpdate));
}

void ItemTips::show(const std::shared_ptr<rt::Object>& data, int iconX, int iconY, int type,
                    bool isShowSource) {
    clearPage();
    // The typed pointers are dropped before a new one is set, so that an action cannot mix two
    // goods: getBtn, for one, takes the first of itemVO, equVO_ and mateEquVO_ that is set.
    equVO_.reset();
    mateEquVO_.reset();
    itemVO.reset();
    prizeVO_.reset();
    itemTableVO_.reset();
    data_ = data;
    type_ = type;
    isShowSource_ = isShowSource;
    timeTxtIndex_ = -1;

    if (auto equ = std::dynamic_pointer_cast<EquVO>(data)) {
        equVO_ = equ;
        equPage(*equ);
    } else if (auto mate = std::dynamic_pointer_cast<MateEquVO>(data)) {
        // Partner equipment is not explained before its function opens.
        if (!FunOpenData::isOpen(MATE_EQU_FUN)) {
            toastFunClosed(MATE_EQU_FUN);
            return;
        }
        mateEquVO_ = mate;
        mateEquPage(*mate);
    } else if (auto item = std::dynamic_pointer_cast<ItemVO>(data)) {
        itemVO = item;
        auto found = ItemTable::data.find(item->tableId);
        // A stack whose row the table lacks has nothing to explain.
        if (found == ItemTable::data.end() || !found->second) return;
        itemPage(*found->second);
    } else if (auto prize = std::dynamic_pointer_cast<PrizeVO>(data)) {
        prizeVO_ = prize;
        // A prize that converts to equipment fills equVO_ and gets the equipment page. Otherwise
        // its table row is tried as an item, which shownItemRow() finds through prizeVO_.
        if (auto made = PrizeVO::prizeTableVOToVO(*prize)) {
            equVO_ = made;
            equPage(*made);
        } else if (auto row = std::dynamic_pointer_cast<ItemTableVO>(prize->tableVO)) {
            itemPage(*row);
        }
    } else if (auto row = std::dynamic_pointer_cast<ItemTableVO>(data)) {
        itemTableVO_ = row;
        itemPage(*row);
    }

    place(iconX, iconY);
    // If this panel is already current, showTips() runs dispose(), which sets timeTxtIndex_ to -1;
    // the row noted by itemActions() is kept here and put back afterwards.
    const int countdownRow = timeTxtIndex_;
    TipsManager::showTips(std::dynamic_pointer_cast<BaseTips>(shared_from_this()));
    // The manager has disposed this panel if it was current already, so the
    // tap handling and the countdown start after it.
    touch_->start();
    timeTxtIndex_ = countdownRow;
    if (timeTxtIndex_ >= 0) startCountdown();
}

// Beside the icon, and always whole on the stage: a panel taller than the
// stage (a piece with many rows and its buttons) is shown smaller, so that
// its title and its buttons stay in reach.
void ItemTips::place(int iconX, int iconY) {
    const int stageW = StageManager::width, stageH = StageManager::height;
    // Measured at full size, so that a scale left by the last show does not count in the height.
    setScaleX(1);
    setScaleY(1);
    const double fullH = std::ceil(height());
    // On a stage 600 high a panel of 750 gets scale 0.8 and is shown 600 high; one of 500 keeps
    // scale 1.
    const double scale = fullH > stageH ? stageH / fullH : 1;
    setScaleX(scale);
    setScaleY(scale);
    const int shownW = static_cast<int>(std::ceil(panelW * scale));
    const int shownH = static_cast<int>(std::ceil(fullH * scale));
    // An icon in the left half of the stage gets the panel on its right; otherwise the panel's
    // right edge ends 10 before the icon.
    const int x = iconX < (stageW >> 1) ? iconX + ICON_MAX_SIZE + 30 : iconX - shownW - 10;
    const int y = iconY + (ICON_MAX_SIZE >> 1);
    // The inner max keeps the upper bound from falling below 0 for a panel wider than the stage;
    // std::clamp needs ordered bounds.
    setX(std::clamp(x, 0, std::max(0, stageW - shownW)));
    setY(std::clamp(y, 0, std::max(0, stageH - shownH)));
}

void ItemTips::dispose() {
    touch_->stop();
    if (counting_) {
        EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                          rt::listener(this, &ItemTips::onTimeUpdate));
        counting_ = false;
    }
    timeTxtIndex_ = -1;
}

void ItemTips::onClick(const rt::Value& target) {
    // The tap's target is the deepest object under the finger: walk up to the
    // shared button it belongs to, if any.
    const std::shared_ptr<TouchBtn> btns[] = {sellBtn,   useBtn,   wearBtn,       unloadBtn,
                                              getBtn,    storeBtn, splitJointBtn, mergeBtn,
                                              sourceBtn, putInBtn, takeOutBtn};
    auto object = target.native<rt::DisplayObject>();
    for (rt::DisplayObject* at = object.get(); at && at != this; at = at->parent()) {
        // The buttons are shared between tooltips, so a match counts only while the button is a
        // child of this panel.
        for (const auto& btn : btns)
            if (btn && btn.get() == at && btn->parent() == this) {
                act(btn->name());
                return;
            }
    }
}

// Runs the action behind a button name, then hides the panel. The partner popups take no argument:
// their piece is put into MateEquipData just before they open.
void ItemTips::act(std::string_view btnName) {
    if (btnName == "sourceBtn") {
        showSource();
        TipsManager::hide();
        EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
        return;
    }
    if (btnName == "useBtn" || btnName == "storeBtn" || btnName == "splitJointBtn") {
        ItemUse::useItem(itemVO);
    } else if (btnName == "wearBtn") {
        if (equVO_) EquData::wearEqu(equVO_);
        if (mateEquVO_) {
            MateEquipData::currentSelectMateEquVO = mateEquVO_;
            PopupLayer::show(FrameClass::of<SelectMateFrame>());
        }
    } else if (btnName == "unloadBtn") {
        if (equVO_) EquData::unloadEqu(equVO_);
    } else if (btnName == "mergeBtn") {
        if (mateEquVO_) {
            MateEquipData::currentEaterMateEquVO = mateEquVO_;
            PopupLayer::show(FrameClass::of<MergerFrame>());
        }
    } else if (btnName == "sellBtn") {
        sell();
    } else if (btnName == "getBtn") {
        if (itemVO)
            BagData::getGoods(itemVO);
        else if (equVO_)
            BagData::getGoods(equVO_);
        else if (mateEquVO_)
            BagData::getGoods(mateEquVO_);
    } else if (btnName == "putInBtn") {
        EventManager::dispatchEvent(UPDATA_ATTR_FRAME_SMITHY, shownValue());
    } else if (btnName == "takeOutBtn") {
        EventManager::dispatchEvent(TAKE_OUT_ITEM_SMITHY, shownValue());
    }
    TipsManager::hide();
}

// A partner piece asks for confirmation first. For items, a stack opens the popup, a single one of
// quality 3 or more asks, and a lower one goes at once: num 5 opens SellFrame, num 1 with quality
// 2 sells directly.
void ItemTips::sell() {
    if (mateEquVO_) {
        if (!FunOpenData::isOpen(MATE_EQU_SELL_FUN)) {
            toastFunClosed(MATE_EQU_SELL_FUN);
            return;
        }
        // The piece is captured by value, since mateEquVO_ may hold another good by the time the
        // answer comes.
        NormalWarn::show(LanguageConfig::getMsg(MSG_SELL_ASK),
                         [equ = mateEquVO_](bool ok, std::optional<bool>) {
                             if (ok) MateEquipData::sell(equ);
                         });
        return;
    }
    auto item = itemVO;
    if (!item) return;
    if (item->num > 1) {
        // The popup asks for the number and sells from itemVO.
        PopupLayer::show(FrameClass::of<SellFrame>());
        return;
    }
    const ItemTableVO* row = shownItemRow();
    if (row && row->quality >= SELL_WARN) {
        NormalWarn::show(LanguageConfig::getMsg(MSG_SELL_ASK), [item](bool ok, std::optional<bool>) {
            if (ok) BagData::sell(item, 1);
        });
    } else {
        BagData::sell(item, 1);
    }
}

// One source opens SourceItemFrame, two or more open SourcePieceFrame; an item without sources
// opens nothing.
void ItemTips::showSource() {
    const ItemTableVO* row = shownItemRow();
    if (!row || row->source.empty()) return;
    if (row->source.size() == 1) {
        if (auto popup = std::dynamic_pointer_cast<SourceItemFrame>(
                PopupLayer::show(FrameClass::of<SourceItemFrame>())))
            popup->update(row->id);
    } else if (auto popup = std::dynamic_pointer_cast<SourcePieceFrame>(
                   PopupLayer::show(FrameClass::of<SourcePieceFrame>()))) {
        popup->update(row->id);
    }
}

int ItemTips::getItemSource(const ItemVO& item) {
    auto found = ItemTable::data.find(item.tableId);
    if (found == ItemTable::data.end() || !found->second) return 0;
    return static_cast<int>(found->second->source.size());
}

bool ItemTips::checkHasOwned() const {
    const ItemTableVO* row = shownItemRow();
    if (!row) return false;
    auto found = EquMakeTable::data.find(row->id);
    return found != EquMakeTable::data.end() && found->second &&
           EquData::checkEquHasOwned(found->second->equipId_2);
}

// The pointer is borrowed from the item table, itemTableVO_ or the prize, so it must not be kept
// past the next show(). It is null for equipment and for a prize whose row is not an item's.
const ItemTableVO* ItemTips::shownItemRow() const {
    if (itemVO) {
        auto found = ItemTable::data.find(itemVO->tableId);
        return found == ItemTable::data.end() ? nullptr : found->second.get();
    }
    if (itemTableVO_) return itemTableVO_.get();
    if (prizeVO_) return dynamic_cast<const ItemTableVO*>(prizeVO_->tableVO.get());
    return nullptr;
}

rt::Value ItemTips::shownValue() const {
    return data_ ? rt::Value(data_) : rt::Value::null();
}

void ItemTips::toastFunClosed(int funId) {
    FunLockToast::show(funId);
}

// The flag keeps the listener single; dispose() and the destructor remove it by the same flag.
void ItemTips::startCountdown() {
    if (counting_) return;
    counting_ = true;
    EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &ItemTips::onTimeUpdate));
}

std::string ItemTips::countdownText() const {
    // getTime() is in milliseconds, the item's time in seconds. An item stamped 1000 and shown at
    // second 4600 has 86400 - 3600 = 82800 seconds left.
    const double left =
        std::trunc(TEMPORARY_SECONDS - (TimeUtils::getTime() / 1000 - (itemVO ? itemVO->time : 0)));
    return LanguageConfig::getMsg(1208) + "：" + TimeUtils::getTimeFormat(left);
}

void ItemTips::onTimeUpdate(const rt::Value&) {
    if (timeTxtIndex_ < 0 || timeTxtIndex_ >= TXT_NUM || !txtList[timeTxtIndex_]) return;
    // Same style as the first writing; the field is not measured again.
    txtList[timeTxtIndex_]->setHtmlText(rowHtml(countdownText(), UiConfig::TIPS_FONT_SIZE, 0xFFFFFF));
    UiConfig::setTextFont(*txtList[timeTxtIndex_]);
}

/*
 * Shows one cooking dish and counts it down until it is done or finished early. Showing lays out
 * the rows, places the panel by the height just found and then follows the clock; each tick works
 * out the time left afresh from the guest record, so there is no running counter to keep in step.
 * Closing goes through TipsManager, whose hide event leads to dispose, where listeners and
 * children are dropped. The skin pieces are created once and added again by each layout.
 */
#include "game/view/ui/active/hotel/HotelTips.h"

#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/progressBar/BaseProgressBar.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/HotelData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/HotelFoodTable.h"
#include "game/data/table/HotelRoleTable.h"
#include "game/data/table/ItemTable.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/hotel/CookingFrame.h"
#include "game/view/ui/active/hotel/DataInfo.h"
#include "game/view/ui/active/hotel/PanIcon.h"
#include "game/view/ui/base/IconPic.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

// Wraps the text in font markup without escaping it, so plain table texts have to be escaped
// before they get here.
std::string row(std::string_view text, int size = 20, std::string_view colour = "#FFFFFF") {
    return "<FONT SIZE=\"" + std::to_string(size) + "\" COLOR=\"" + std::string(colour) +
           "\" LETTERSPACING=\"2\">" + std::string(text) + "</FONT>";
}

// Formats whole seconds, dropping fractions and raising negatives to zero. 3725.8 is cut to 3725,
// giving 3725 / 3600 = 1, 3725 / 60 % 60 = 2 and 3725 % 60 = 5, so 01:02:05.
std::string clock(double seconds) {
    const int s = std::max(0, static_cast<int>(seconds));
    char out[16];
    std::snprintf(out, sizeof out, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    return out;
}

}  // namespace

// A skin class that can't be created leaves its pointer null. Layout and countdown test for that,
// so a missing hourglass, bar or button is simply left out.
HotelTips::HotelTips() {
    auto& classes = rt::ClassRegistry::instance();
    hourglass_ = classes.create<rt::DisplayObject>("asset.ui.hssl");
    foodBar_ = classes.create<rt::DisplayObjectContainer>("asset.ui.active.hotelMc.FoodBarMc");
    if (foodBar_) {
        foodBar_->setMouseChildren(false);
        bar_ = std::make_unique<BaseProgressBar>();
        bar_->setup(foodBar_->getChild<rt::DisplayObject>("bar"));
    }
    rightNowBtn_ = PublicAsset::rightNowBtn();
    if (rightNowBtn_) rightNowBtn_->setName("rightNowBtn");
    timeTxt_ = std::make_shared<rt::TextField>();
    timeTxt_->setMouseEnabled(false);
    timeTxt_->setFilters({UiConfig::TXT_SHADOW});
    fireNumTxt_ = std::make_shared<rt::TextField>();
    fireNumTxt_->setMouseEnabled(false);
    fireIcon_ = std::make_shared<IconPic>();
    dishIcon_ = std::make_shared<IconPic>();
}

HotelTips::~HotelTips() {
    if (touch_) touch_->stop();
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &HotelTips::onTime));
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &HotelTips::onHide));
}

double HotelTips::barValue() const {
    return bar_ ? bar_->getValue() : 0;
}

void HotelTips::show(const DataInfo& info) {
    // Touch needs a shared pointer to this tooltip, which can't be had inside the constructor, so
    // it is made on the first show and then kept.
    if (!touch_) {
        touch_ = std::make_shared<Touch>(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
        touch_->addEventListener(Touch::CLICK, rt::listener(this, &HotelTips::onClick));
    }
    vo_ = info.hotelRoleVO;
    seat_ = info.seat;
    if (!vo_) return;
    // Layout runs before placing because it sets panelH. With tipsY 400 and panelH 320 the top
    // goes to 80, so the panel's foot rests on tipsY.
    layout();
    double x = info.tipsX;
    // Keeps the right edge on the stage. On a stage 960 wide, x 800 would end at 1070, so x
    // becomes 960 - 270 = 690.
    if (x + WIDTH > StageManager::width) x = StageManager::width - WIDTH;
    setX(x);
    setY(info.tipsY - panelH);
    touch_->start();
    EventManager::addEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &HotelTips::onHide));
    TipsManager::showTips(std::static_pointer_cast<BaseTips>(shared_from_this()));
    EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &HotelTips::onTime));
    // Fills the time and bar at once instead of waiting for the next tick. It comes last because a
    // finished dish makes it drop the clock listener and hide the tooltip, so both must be in
    // place by then.
    countDown();
}

void HotelTips::layout() {
    const auto role = HotelRoleTable::data.find(vo_->roleTableId);
    const auto food = HotelFoodTable::data.find(vo_->foodTableId);
    const HotelRoleTableVO* guest = role == HotelRoleTable::data.end() ? nullptr : role->second.get();
    const HotelFoodTableVO* dish = food == HotelFoodTable::data.end() ? nullptr : food->second.get();
    dishTime_ = dish ? dish->time : 0;
    beginRows();
    const std::string dishName = dish ? StringUtil::escapeHtml(dish->name) : std::string();
    const std::string colour =
        StringUtil::colorHex(dish ? UiConfig::qualityToColor(dish->quality) : 0xFFFFFF);
    addTxtRow(row(dishName, 24, colour));
    addTxtRow(row(msg(DISH_MSG)));
    // Jumps to below the dish icon, which is placed at y 6 in the right corner, whatever height
    // the two text rows took.
    rowY = UiConfig::ICON_SIZE + 6;
    addLineRow();
    if (auto* label = addTxtRow(row(msg(TIME_LEFT_MSG)))) {
        const int top = static_cast<int>(label->y());
        if (hourglass_) {
            hourglass_->setX(label->x() + label->textWidth() + 4);
            hourglass_->setY(top);
            addChild(hourglass_);
            timeTxt_->setX(hourglass_->x() + hourglass_->width() + TIME_GAP);
            // The hourglass may reach lower than the text, so the larger bottom is kept and the
            // bar can't overlap it.
            rowY = std::max(rowY, top + static_cast<int>(hourglass_->height()) + ROW_DISTANCE);
        } else {
            timeTxt_->setX(label->x() + label->textWidth() + TIME_GAP);
        }
        timeTxt_->setY(top + 2);
        addChild(timeTxt_);
    }
    if (foodBar_) {
        foodBar_->setX(OUT_FRAME_DISTANCE_X);
        foodBar_->setY(rowY);
        addChild(foodBar_);
        rowY += static_cast<int>(foodBar_->height()) + ROW_DISTANCE;
    }
    addLineRow();
    addWrapTxtRow(row(dish ? StringUtil::escapeHtml(dish->txt) : std::string()),
                  WIDTH - 2 * OUT_FRAME_DISTANCE_X);
    addLineRow();
    addTxtRow(row(
        StringUtil::compose(LanguageConfig::markup(GUEST_MSG), ":", guest ? guest->name : std::string())));
    // Income needs both the dish's pay and the guest's rate; if either table row is missing it
    // shows 0.
    const int income = dish && guest ? HotelData::getFoodPay(dish->pay, guest->payRate) : 0;
    addTxtRow(row(StringUtil::compose(LanguageConfig::markup(INCOME_MSG), ":", income,
                                      LanguageConfig::markup(SILVER_MSG))));
    addLineRow();
    // Tracks the foot of the lowest piece: the end of the rows, or the foot of the button if there
    // is one. With rowY 300 and a button 40 high, bottom is 340 and the panel becomes 350 high.
    int bottom = rowY;
    if (rightNowBtn_) {
        rightNowBtn_->setX((WIDTH - rightNowBtn_->width()) / 2);
        rightNowBtn_->setY(rowY);
        addChild(rightNowBtn_);
        const ItemTableVO* fire = ItemTable::getTableVO(ITEM_ID);
        if (fire) fireIcon_->update(fire->icon);
        fireIcon_->setScaleX(0.5);
        fireIcon_->setScaleY(0.5);
        fireIcon_->setX(OUT_FRAME_DISTANCE_X);
        fireIcon_->setY(rowY);
        addChild(fireIcon_);
        fireNumTxt_->setHtmlText(row(std::to_string(ItemData::getItemNum(ITEM_ID)), 18));
        UiConfig::setTextFont(*fireNumTxt_);
        fireNumTxt_->setX(OUT_FRAME_DISTANCE_X + 35);
        fireNumTxt_->setY(rowY + 5);
        addChild(fireNumTxt_);
        bottom = rowY + static_cast<int>(rightNowBtn_->height());
    }
    if (dish) dishIcon_->update(dish->icon);
    dishIcon_->setX(WIDTH - 6 - UiConfig::ICON_SIZE);
    dishIcon_->setY(6);
    addChild(dishIcon_);
    rowW = WIDTH - 2 * OUT_FRAME_DISTANCE_X;
    rowY = bottom;
    finishRows();
    panelW = WIDTH;
    panelH = bottom + 10;
    setOutFrameSize(panelW, panelH);
}

void HotelTips::onTime(const rt::Value&) {
    countDown();
}

void HotelTips::countDown() {
    if (!vo_) return;
    // Time left is the dish time less the whole seconds since vo_->time. A 600 second dish started
    // at 1000, with the clock at 1150.7, gives 600 - (1150 - 1000) = 450, so the text reads
    // 00:07:30 and the bar stands at 1 - 450 / 600 = 0.25.
    const double left = dishTime_ - (std::floor(TimeUtils::getTime() / 1000) - vo_->time);
    if (left > 0) {
        if (bar_) bar_->setFastProgress(dishTime_ > 0 ? 1 - left / dishTime_ : 1);
        timeTxt_->setHtmlText(row(clock(left), 18));
        UiConfig::setTextFont(*timeTxt_);
        return;
    }
    // The clock listener goes first, so no later tick can run this ending again.
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &HotelTips::onTime));
    if (bar_) bar_->setFastProgress(1);
    timeTxt_->setHtmlText(row(clock(0), 18));
    TipsManager::hide();
}

void HotelTips::onClick(const rt::Value& target) {
    // Climbs from the touched object towards the tooltip, so a hit on a part inside the button
    // counts as the button.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != this; at = at->parent())
        if (at->name() == "rightNowBtn") return rightNow();
}

void HotelTips::onHide(const rt::Value&) {
    dispose();
}

// Children are only detached here; the members keep the skin pieces alive for the next show.
void HotelTips::dispose() {
    if (touch_) touch_->stop();
    removeChildren();
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &HotelTips::onHide));
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &HotelTips::onTime));
}

void HotelTips::rightNow() {
    if (!vo_) return;
    // Here the clock keeps its fraction and the result is cut to whole seconds. With 0.6 seconds
    // left the countdown still shows 1, but this gives 0, and the player is told the dish is done
    // instead of being charged.
    const double left = std::trunc(dishTime_ - (TimeUtils::getTime() / 1000 - vo_->time));
    if (left <= 0) {
        Message::show(msg(DONE_ALREADY_MSG));
        return;
    }
    // Seat and name are copied before the hide because the dialog may be answered after this
    // tooltip is disposed or shows another dish. The closure below holds no pointer to the tooltip
    // for the same reason.
    const int seat = seat_;
    const auto food = HotelFoodTable::data.find(vo_->foodTableId);
    const std::string name = food != HotelFoodTable::data.end() && food->second ? food->second->name : "";
    TipsManager::hide();
    const int spend = HotelData::getRightNowSpend(left);
    auto go = [seat, name, spend] {
        // One fire item is enough by itself; ingots count only when none is left. With no items, a
        // price of 20 and 15 ingots, the recharge prompt appears and no request is sent. The check
        // runs after the dialog, on the amounts held at that moment.
        if (ItemData::getItemNum(ITEM_ID) <= 0 && PlayerData::rmb() < spend)
            return CookingFrame::rechargePrompt();
        auto finish = BusyReply::begin(0);
        HotelData::speed(seat, [seat, finish] {
            // When finish returns false the reply is dropped and the stove is not told to redraw.
            if (!finish()) return;
            EventManager::dispatchEvent(PanIcon::UPDATE, HotelData::getPanIconIndex(seat));
        });
        Message::show(StringUtil::compose(name, LanguageConfig::markup(FINISHED_MSG)));
    };
    // The flag is static, so a ticked box spares the dialog for later dishes too.
    if (isNotPrompt) return go();
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(PAY_MSG), spend, LanguageConfig::markup(PAY_FIRE_MSG)),
        [go](bool ok, std::optional<bool> box) {
            if (!ok) return;
            // Only an accepted dialog stores the choice: refusing leaves the flag as it was, and a
            // missing box value counts as not ticked.
            isNotPrompt = box.value_or(false);
            go();
        },
        true, true, true);
}

/*
 * Runs the popup for one seated guest, turning the seat's record into texts and icons, and taps
 * into HotelData requests or events on the hub. update stores the record, seat number and table
 * rows that the click handlers read later, so until it has run a tap does nothing. While a dish
 * cooks, a time listener rewrites the countdown until it runs out. The paid actions share one
 * route: an optional question, an ingot check, then the request or event. Hiding keeps the stored
 * seat and record, which lets a handler hide first and act afterwards.
 */
#include "game/view/ui/active/hotel/CookingFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/HotelData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/HotelFoodTable.h"
#include "game/data/table/HotelRoleTable.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/hotel/DataInfo.h"
#include "game/view/ui/active/hotel/PanIcon.h"
#include "game/view/ui/active/skill/RechargePrompt.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// A null holder or an absent field is skipped, so callers may pass the get() of a child lookup
// that found nothing.
void setText(rt::DisplayObjectContainer* holder, std::string_view name, const std::string& text) {
    if (!holder) return;
    if (auto field = holder->getChild<rt::TextField>(name)) {
        field->setMouseEnabled(false);
        field->setText(text);
        UiConfig::setTextFont(*field);
    }
}

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

}  // namespace

CookingFrame::CookingFrame() {
    bg_ = std::make_shared<rt::Sprite>();
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    if (!skin_) return;
    skin_->setName("cookingPopupMc");
    // The two casts are separate because a text field is interactive but is no container: it only
    // needs its own mouse input off, while a container needs its children's off as well.
    for (const char* quiet : {"roleMc", "characterDescTxt", "descTxt", "menuMc"}) {
        auto part = skin_->getChild<rt::DisplayObject>(quiet);
        if (auto area = std::dynamic_pointer_cast<rt::InteractiveObject>(part)) area->setMouseEnabled(false);
        if (auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part))
            holder->setMouseChildren(false);
    }
    // With their children off, a tap on the label or icon inside arrives under the name of the
    // whole part, which onClick compares exactly without climbing to parents.
    for (const char* whole : {"cookingMc", "kickBtn"})
        if (auto part = skin_->getChild<rt::DisplayObjectContainer>(whole)) part->setMouseChildren(false);
    if (auto role = skin_->getChild<rt::DisplayObjectContainer>("roleMc"))
        roleIcon_ = std::make_unique<BaseIcon>(role->getChild<rt::DisplayObjectContainer>("iconMc"));
    if (auto menu = skin_->getChild<rt::DisplayObjectContainer>("menuMc"))
        bigIcon_ = std::make_unique<BaseIcon>(menu->getChild<rt::DisplayObjectContainer>("bigIconMc"));
    if (auto cooking = skin_->getChild<rt::DisplayObjectContainer>("cookingMc"))
        smallIcon_ = std::make_unique<BaseIcon>(cooking->getChild<rt::DisplayObjectContainer>("smallIconMc"));
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &CookingFrame::onClick));
}

// The panel can be destroyed in the middle of a countdown without hide being called, so both the
// touch and the time listener are ended here too.
CookingFrame::~CookingFrame() {
    if (touch_) touch_->stop();
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &CookingFrame::onTime));
}

bool CookingFrame::isShowing() const {
    return skin_ && skin_->parent();
}

void CookingFrame::show() {
    auto layer = TipsManager::tipsLayer;
    if (!skin_ || !layer) return;
    align();
    // The backdrop goes in first so that the panel, added after it, is drawn on top.
    layer->addChild(bg_);
    layer->addChild(skin_);
    touch_->start();
}

void CookingFrame::hide() {
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &CookingFrame::onTime));
    if (!skin_) return;
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (bg_->parent()) bg_->parent()->removeChild(bg_.get());
    touch_->stop();
}

void CookingFrame::align() {
    if (skin_) {
        skin_->setX(StageManager::width >> 1);
        skin_->setY(StageManager::height >> 1);
    }
    StageCover::draw(*bg_);
}

// Seconds until the dish is done, from the clock in milliseconds and the record's time in seconds.
// A dish of 600 seconds started 100 seconds ago gives 600 - 100 = 500. The result goes negative
// once the dish is overdue, and it is 0 when no record or food row is set, so callers test for
// more than 0.
double CookingFrame::remaining() const {
    if (!vo_ || !food_) return 0;
    return food_->time - (static_cast<int64_t>(TimeUtils::getTime() / 1000) - vo_->time);
}

void CookingFrame::update(const DataInfo& info) {
    vo_ = info.hotelRoleVO;
    seat_ = info.seat;
    // Dropped before any early return, so a countdown for the previous guest can't go on ticking.
    // The cooking branch below adds it again when it is needed.
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &CookingFrame::onTime));
    if (!skin_ || !vo_) return;
    const auto role = HotelRoleTable::data.find(vo_->roleTableId);
    const auto food = HotelFoodTable::data.find(vo_->foodTableId);
    role_ = role == HotelRoleTable::data.end() ? nullptr : role->second.get();
    food_ = food == HotelFoodTable::data.end() ? nullptr : food->second.get();
    // An id missing from either table ends the update here, leaving the texts and icons as they
    // were.
    if (!role_ || !food_) return;
    setText(skin_.get(), "characterDescTxt", role_->txtPer);
    if (smallIcon_) smallIcon_->setIcon(food_->quality, food_->icon);
    auto cooking = skin_->getChild<rt::DisplayObjectContainer>("cookingMc");
    auto menu = skin_->getChild<rt::DisplayObjectContainer>("menuMc");
    // State 1 is a dish being cooked, with a running countdown and no menu. State 0 is an order
    // waiting to be cooked, the one state that shows the menu with the dish's name and pay. Other
    // states show the waiting text and the full cooking time.
    if (vo_->state == 1) {
        setText(skin_.get(), "descTxt", role_->txtWait);
        EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &CookingFrame::onTime));
        // Called after the listener is added, because for a dish already done it removes the
        // listener again. It also fills the text at once instead of at the next tick.
        writeCookTime();
        if (menu) menu->setVisible(false);
    } else {
        setText(skin_.get(), "descTxt", vo_->state == 0 ? role_->txtOrder : role_->txtWait);
        setText(cooking.get(), "txt", msg(COOK_MSG) + " (" + TimeUtils::getTimeStr(food_->time) + ")");
        if (menu) {
            menu->setVisible(vo_->state == 0);
            if (auto name = menu->getChild<rt::TextField>("nameTxt")) {
                name->setText(food_->name);
                name->setTextColor(UiConfig::qualityToColor(food_->quality));
                UiConfig::setTextFont(*name);
            }
            setText(menu.get(), "goldTxt", std::to_string(food_->pay));
            if (bigIcon_) bigIcon_->setIcon(food_->quality, food_->icon);
        }
    }
    if (roleIcon_) roleIcon_->setIcon(1, role_->icon);
    setText(skin_->getChild<rt::DisplayObjectContainer>("roleMc").get(), "nameTxt", role_->name);
    // With free changes left, the button carries their number in brackets; at 0 or below it
    // carries the plain label.
    const int free = HotelData::freeChangeRoleNum;
    setText(skin_->getChild<rt::DisplayObjectContainer>("kickBtn").get(), "txt",
            free <= 0 ? msg(CHANGE_MSG)
                      : msg(FREE_CHANGE_MSG) + " (" + std::to_string(free) + msg(TIMES_MSG) + ")");
}

void CookingFrame::onTime(const rt::Value&) {
    writeCookTime();
}

void CookingFrame::writeCookTime() {
    auto cooking = skin_ ? skin_->getChild<rt::DisplayObjectContainer>("cookingMc") : nullptr;
    const double left = remaining();
    if (left > 0) {
        setText(cooking.get(), "txt", msg(COOKING_MSG) + " " + TimeUtils::getTimeFormat(left));
        return;
    }
    // Nothing is left to count, so the ticking stops and the button turns into the offer to serve.
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &CookingFrame::onTime));
    setText(cooking.get(), "txt", msg(SERVE_MSG));
}

void CookingFrame::onClick(const rt::Value& target) {
    auto* at = target.native<rt::DisplayObject>().get();
    if (!at || !vo_) return;
    const std::string& name = at->name();
    if (name == "closeBtn") return hide();
    if (name == "cookingMc") {
        if (vo_->state == 0) return cook();
        // The panel is closed before the time is checked, which works because hide leaves vo_,
        // food_ and seat_ in place. Time left leads to the paid finish, otherwise the seat number
        // goes out with DISH.
        hide();
        if (remaining() > 0) return finishNow();
        EventManager::dispatchEvent(DISH, seat_);
        return;
    }
    if (name == "kickBtn") return kick();
    if (name == "appointBtn") return appoint();
}

// Every open stove busy: the inn offers the next stove and runs the cooking
// step once it is open; the offer stands above this panel.
void CookingFrame::cook() {
    if (HotelData::isFull()) {
        if (HotelData::openNum >= HotelData::MAX_ROLE_NUM) {
            Message::show(msg(NO_PAN_MSG));
            return;
        }
        // The step may run much later, after a question and a reply, so it holds the panel weakly
        // and does nothing if the panel is gone.
        std::weak_ptr<rt::Object> self = shared_from_this();
        auto step = std::make_shared<Step>([self] {
            if (auto me = std::static_pointer_cast<CookingFrame>(self.lock())) me->cookStep();
        });
        EventManager::dispatchEvent(OPEN_LOCK, rt::Value(std::static_pointer_cast<rt::Object>(step)));
        return;
    }
    cookStep();
}

void CookingFrame::cookStep() {
    hide();
    // The reply may come after update has moved the panel to another guest, so the callbacks use
    // this copy and never read seat_.
    const int seat = seat_;
    HotelData::addFoodToPanIndexList(seat);
    auto finish = BusyReply::begin(0);
    HotelData::cook(seat, [seat, finish] {
        // A false from finish means this reply no longer counts, and both redraw events are
        // skipped.
        if (!finish()) return;
        EventManager::dispatchEvent(PanIcon::UPDATE, HotelData::getPanIconIndex(seat));
        EventManager::dispatchEvent(SEAT_UPDATE, seat);
    });
}

void CookingFrame::finishNow() {
    // The price is worked out once and captured, so the ingot check after the question uses the
    // figure the player was shown, even if the dish cooked on meanwhile.
    const int price = HotelData::getRightNowSpend(remaining());
    if (isNotPromptSpeed) return speed(price);
    std::weak_ptr<rt::Object> self = shared_from_this();
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(PAY_MSG), price, LanguageConfig::markup(SPEED_PAY_MSG)),
        [self, price](bool ok, std::optional<bool> box) {
            if (!ok) return;
            // Written only after a yes, so declining with the box ticked changes nothing. The flag
            // is static and therefore holds for later panels too.
            isNotPromptSpeed = box.value_or(false);
            if (auto me = std::static_pointer_cast<CookingFrame>(self.lock())) me->speed(price);
        },
        true, true, true);
}

// This path prices ingots alone, as its question says.
void CookingFrame::speed(int price) {
    // The price serves as the check here; the request itself carries just the seat.
    if (PlayerData::rmb() < price) return rechargePrompt();
    const int seat = seat_;
    auto finish = BusyReply::begin(0);
    HotelData::speed(seat, [seat, finish] {
        if (!finish()) return;
        EventManager::dispatchEvent(PanIcon::UPDATE, HotelData::getPanIconIndex(seat));
    });
    Message::show(StringUtil::compose(food_ ? food_->name : std::string(), LanguageConfig::markup(DONE_MSG)));
}

void CookingFrame::kick() {
    const int seat = seat_;
    // A free change skips both the question and the ingot check, and ends in the same SHOW_POPO
    // event as the paid one.
    if (HotelData::freeChangeRoleNum > 0) {
        hide();
        EventManager::dispatchEvent(SHOW_POPO, seat);
        return;
    }
    std::weak_ptr<rt::Object> self = shared_from_this();
    // The event needs only the copied seat, so it is sent even when the panel is gone; the weak
    // pointer is for hiding it. With too few ingots the panel stays open under the recharge
    // prompt.
    auto go = [self, seat] {
        if (PlayerData::rmb() < HotelData::CHANGE_ROLE_SPEND) return rechargePrompt();
        if (auto me = std::static_pointer_cast<CookingFrame>(self.lock())) me->hide();
        EventManager::dispatchEvent(SHOW_POPO, seat);
    };
    if (isNotPromptChange) return go();
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(PAY_MSG), HotelData::CHANGE_ROLE_SPEND,
                            LanguageConfig::markup(CHANGE_PAY_MSG)),
        [go](bool ok, std::optional<bool> box) {
            if (!ok) return;
            isNotPromptChange = box.value_or(false);
            go();
        },
        true, true, true);
}

void CookingFrame::appoint() {
    const int seat = seat_;
    std::weak_ptr<rt::Object> self = shared_from_this();
    // Same order as in kick, but there is no free variant, and the seat goes out with
    // CHANGE_GOOD_ROLE. The ingots are checked after the answer, so a balance that changed during
    // the question is taken into account.
    auto go = [self, seat] {
        if (PlayerData::rmb() < HotelData::CHANGE_GOOD_ROLE_SPEND) return rechargePrompt();
        if (auto me = std::static_pointer_cast<CookingFrame>(self.lock())) me->hide();
        EventManager::dispatchEvent(CHANGE_GOOD_ROLE, seat);
    };
    if (isNotPromptGood) return go();
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(PAY_MSG), HotelData::CHANGE_GOOD_ROLE_SPEND,
                            LanguageConfig::markup(GOOD_PAY_MSG)),
        [go](bool ok, std::optional<bool> box) {
            if (!ok) return;
            isNotPromptGood = box.value_or(false);
            go();
        },
        true, true, true);
}

void CookingFrame::rechargePrompt() {
    RechargePrompt::show();
}

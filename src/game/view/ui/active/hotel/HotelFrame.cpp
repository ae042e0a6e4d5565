/*
 * Runs the inn window: it builds the seats, stoves, cooking panel and tooltip, and connects them
 * through events on the hub. Opening registers the listeners, redraws everything from HotelData
 * and starts the music; closing undoes this. Inviting guests and opening stoves follow one
 * pattern, in which conditions are checked, a question may be asked, ingots are compared with the
 * price, and the reply redraws the window. An invitation also has to wait for the seats' arrival
 * effects, so the number of effects and the busy indicator's finish function are kept between
 * events.
 */
#include "game/view/ui/active/hotel/HotelFrame.h"

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/system/QvConfig.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/HotelData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/hotel/CookingFrame.h"
#include "game/view/ui/active/hotel/DataInfo.h"
#include "game/view/ui/active/hotel/HotelTips.h"
#include "game/view/ui/active/hotel/PanIcon.h"
#include "game/view/ui/active/hotel/Seat.h"
#include "game/view/ui/base/DigitalButting.h"
#include "game/view/ui/base/GoldRoll.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

}  // namespace

std::string HotelFrame::skinUrl() {
    return Config::ASSET_UI_URL + "hotel.skn";
}

// A roleTableId of 0 marks an empty seat. Null entries are not counted.
int HotelFrame::getEmptySeatNum() {
    int n = 0;
    for (const auto& vo : HotelData::roleList)
        if (vo && vo->roleTableId == 0) ++n;
    return n;
}

HotelFrame::HotelFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveSkinFrame(parent, skinUrl(), SKIN_CLASS) {
    load();
}

HotelFrame::~HotelFrame() {
    listen(false);
    if (touch_) touch_->stop();
}

void HotelFrame::build() {
    skin_->setName("hotelMc");
    bottomMc_ = skin_->getChild<rt::MovieClip>("bottomMc");
    if (bottomMc_) bottomMc_->stop();
    // Seats and stoves are numbered from 1 while the arrays start at 0, so seat 1 lives in
    // seats_[0].
    for (int n = 1; n <= SEATS; ++n) {
        seats_[n - 1] = std::make_shared<Seat>(skin_, n);
        pans_[n - 1] = std::make_shared<PanIcon>(skin_, n);
    }
    cooking_ = std::make_shared<CookingFrame>();
    tips_ = std::make_shared<HotelTips>();
    digits_ = std::make_unique<DigitalButting>(skin_);
    // One row higher than the shared place, so the digits stay inside this
    // window's frame.
    digits_->setupPos(UiConfig::HOTEL_NUM_X_ONE, UiConfig::HOTEL_NUM_X_MORE, UiConfig::NUM_X_OFFSET,
                      UiConfig::HOTEL_NUM_Y - DIGITS_RAISE);
    goldRoll_ = std::make_shared<GoldRoll>(skin_->getChild<rt::TextField>("goldTxt"));
    if (QvConfig::isBigFrame()) bigFrame_ = PublicAsset::bigFrame();
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &HotelFrame::onClick));
}

// One list serves for adding and removing, so a new event has to be entered only once. The time
// listener is the exception: updateBottom adds it when a cool-down runs, and here it is only taken
// away.
void HotelFrame::listen(bool on) {
    EventManager::listen(PlayerData::RMB_UPDATE, rt::listener(this, &HotelFrame::onRmb), on);
    EventManager::listen(HotelData::UPDATE, rt::listener(this, &HotelFrame::onHotelUpdate), on);
    EventManager::listen(Seat::SHOW_COOKING_FRAME, rt::listener(this, &HotelFrame::onShowCooking), on);
    EventManager::listen(PanIcon::SHOW_TIPS, rt::listener(this, &HotelFrame::onShowTips), on);
    EventManager::listen(PanIcon::OPEN_LOCK, rt::listener(this, &HotelFrame::onOpenLock), on);
    EventManager::listen(CookingFrame::OPEN_LOCK, rt::listener(this, &HotelFrame::onCookingOpenLock), on);
    EventManager::listen(Seat::ADD_ONE_ROLE, rt::listener(this, &HotelFrame::onAddOneRole), on);
    EventManager::listen(Seat::GOLD_ROLL, rt::listener(this, &HotelFrame::onGoldRoll), on);
    EventManager::listen(Seat::CHANGE_EFFECT_END, rt::listener(this, &HotelFrame::onEffectEnd), on);
    if (!on)
        EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &HotelFrame::onTime));
}

void HotelFrame::opened(rt::DisplayObjectContainer& host) {
    // Listening starts before the seats and stoves are refreshed, so events they send during the
    // refresh are heard.
    listen(true);
    host.addChild(skin_);
    if (bigFrame_) host.addChild(bigFrame_);
    touch_->start();
    for (const auto& pan : pans_) pan->show();
    for (const auto& seat : seats_) seat->show();
    redrawStoves();
    for (const auto& seat : seats_) seat->update();
    updateBottom();
    goldRoll_->setValue(PlayerData::gold(), UiConfig::setMoney(PlayerData::gold()));
    // A track still held from before is kept, which avoids starting a second one over it. closed
    // stops the music and resets the handle so that the next opening plays it again.
    if (!music_) music_ = SoundManager::play(MUSIC, 0, SoundManager::BG_CHANNEL, false, true);
}

void HotelFrame::closed() {
    listen(false);
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (bigFrame_ && bigFrame_->parent()) bigFrame_->parent()->removeChild(bigFrame_.get());
    touch_->stop();
    for (const auto& pan : pans_) pan->hide();
    for (const auto& seat : seats_) seat->hide();
    digits_->clear();
    cooking_->hide();
    goldRoll_->clear();
    TipsManager::hide();
    if (music_) SoundManager::stop(music_);
    music_.reset();
}

void HotelFrame::align() {
    centre(skin_);
    centre(bigFrame_);
    if (cooking_) cooking_->align();
}

void HotelFrame::redrawStoves() {
    for (const auto& pan : pans_) pan->update();
}

void HotelFrame::updateBottom() {
    if (!skin_) return;
    if (auto rmb = skin_->getChild<rt::TextField>("rmbTxt")) {
        rmb->setText(UiConfig::setMoney(PlayerData::rmb()));
        UiConfig::setTextFont(*rmb);
    }
    digits_->setNum(HotelData::recruitNum);
    // With no calls left, the floating clip is removed from each seat whose state is not 0.
    if (HotelData::recruitNum == 0)
        for (const auto& seat : seats_)
            if (seat->hotelRoleVO && seat->hotelRoleVO->state != 0) seat->removeFloatMc();
    // Removed first and added again only during a cool-down, so repeated updates neither pile up
    // listeners nor leave one behind after the cool-down has ended.
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &HotelFrame::onTime));
    if (HotelData::getCallTime() <= 0) {
        if (bottomMc_) bottomMc_->gotoAndStop(1);
        return;
    }
    if (bottomMc_) {
        bottomMc_->gotoAndStop(2);
        // The price shown covers all empty seats: with 3 of them it is getAddRoleSpend(3). It is
        // written in a colour chosen by whether it exceeds the player's ingots.
        const int price = HotelData::getAddRoleSpend(getEmptySeatNum());
        if (auto rmb = bottomMc_->getChild<rt::TextField>("rmbTxt"))
            UiConfig::setColor(*rmb, std::to_string(price), price > PlayerData::rmb());
    }
    EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &HotelFrame::onTime));
    writeCoolDown();
}

void HotelFrame::onTime(const rt::Value&) {
    writeCoolDown();
}

void HotelFrame::writeCoolDown() {
    const int left = HotelData::getCallTime();
    // The end of the cool-down is noticed here, on a tick, so the bar returns to frame 1 without
    // waiting for a data update.
    if (left <= 0) {
        EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &HotelFrame::onTime));
        if (bottomMc_) bottomMc_->gotoAndStop(1);
        return;
    }
    auto time = bottomMc_ ? bottomMc_->getChild<rt::TextField>("timeTxt") : nullptr;
    if (!time) return;
    time->setHtmlText(StringUtil::setColor(msg(COOL_DOWN_MSG), "#FFC600") + " " +
                      TimeUtils::getTimeFormat(left));
    UiConfig::setTextFont(*time);
}

void HotelFrame::onClick(const rt::Value& target) {
    // Climbs from the tapped object towards the skin, so a tap on something inside a button still
    // finds the button's name.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "closeBtn") {
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            return;
        }
        // A num of 2 stands for the call to all empty seats and 1 for a single guest; a seatId of
        // 0 names no particular seat.
        if (name == "callBtn") return addRole(false, 2, 0);
        if (name == "freeCallBtn") return addRole(true, 1, 0);
    }
}

void HotelFrame::onRmb(const rt::Value&) {
    updateBottom();
}

void HotelFrame::onHotelUpdate(const rt::Value&) {
    updateBottom();
}

void HotelFrame::onShowCooking(const rt::Value& info) {
    auto data = info.native<DataInfo>();
    if (!data) return;
    cooking_->show();
    cooking_->update(*data);
}

void HotelFrame::onShowTips(const rt::Value& info) {
    if (auto data = info.native<DataInfo>()) tips_->show(*data);
}

void HotelFrame::onOpenLock(const rt::Value& stove) {
    // The answer holds how many stoves to open and their price in ingots. With no answer the tap
    // is ignored.
    const auto open = HotelData::getOpenPan(stove.toInt());
    if (!open) return;
    openLock((*open)[0], (*open)[1], nullptr, false);
}

// Cooking found every open stove busy: the next one, one stove, and then the
// cooking step, whose reply takes the busy indicator down.
void HotelFrame::onCookingOpenLock(const rt::Value& step) {
    auto then = step.native<CookingFrame::Step>();
    const auto open = HotelData::getOpenPan(HotelData::openNum + 1);
    if (!open || !then) return;
    openLock(1, (*open)[1], then->run, true);
}

void HotelFrame::openLock(int count, int ingots, std::function<void()> then, bool busy) {
    std::weak_ptr<rt::Object> self = shared_from_this();
    auto go = [self, count, ingots, then, busy] {
        if (PlayerData::rmb() < ingots) return CookingFrame::rechargePrompt();
        auto finish = busy ? BusyReply::begin(0) : std::function<bool()>([] { return true; });
        HotelData::openLock(count, [self, then, finish] {
            if (!finish()) return;
            if (auto me = std::static_pointer_cast<HotelFrame>(self.lock())) me->redrawStoves();
            if (then) then();
        });
    };
    if (isNotPromptOpenLock) return go();
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(OPEN_MSG), count, LanguageConfig::markup(STOVES_MSG),
                            ingots, LanguageConfig::markup(INGOTS_MSG)),
        [go](bool ok, std::optional<bool> box) {
            if (!ok) return;
            isNotPromptOpenLock = box.value_or(false);
            go();
        },
        true, true, true);
}

void HotelFrame::onAddOneRole(const rt::Value& call) {
    addRole(call["isfree"].toBool(), call["num"].toInt(), call["seatId"].toInt());
}

// The order of the checks decides what a call costs. A full inn refuses everything; a call marked
// free then goes out without looking at the remaining calls or the cool-down. Other calls need one
// remaining, and are free as well once the cool-down is over. Only a call made during the
// cool-down is priced in ingots.
void HotelFrame::addRole(bool isfree, int num, int seatId) {
    if (HotelData::isAddRoleMax()) {
        Message::show(msg(FULL_MSG));
        return;
    }
    if (isfree) return sendCall(true, num, 0);
    if (HotelData::recruitNum <= 0) {
        Message::show(msg(NO_CALLS_MSG));
        return;
    }
    if (HotelData::getCallTime() <= 0) return sendCall(true, num, seatId);
    const bool one = num == 1;
    const int empty = getEmptySeatNum();
    // A single call uses the default price and guest number, a call for all uses those for the
    // empty seats. Both are fixed now, so the question and the later ingot check agree.
    const int price = one ? HotelData::getAddRoleSpend() : HotelData::getAddRoleSpend(empty);
    const int count = one ? HotelData::getCanAddRoleNum() : HotelData::getCanAddRoleNum(empty);
    std::weak_ptr<rt::Object> self = shared_from_this();
    auto go = [self, price, num, seatId] {
        if (PlayerData::rmb() < price) return CookingFrame::rechargePrompt();
        if (auto me = std::static_pointer_cast<HotelFrame>(self.lock())) me->sendCall(false, num, seatId);
    };
    if (isNotPromptAddRole) return go();
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(PAY_MSG), price, LanguageConfig::markup(INVITE_MSG), count,
                            LanguageConfig::markup(GUESTS_MSG)),
        [go](bool ok, std::optional<bool> box) {
            if (!ok) return;
            isNotPromptAddRole = box.value_or(false);
            go();
        },
        true, true, true);
}

void HotelFrame::sendCall(bool free, int num, int seatId) {
    // The empty seats are counted before the request, since the reply may already have filled them
    // in the model. A seat still serving a dish is counted apart and not marked, so its own
    // animation isn't interrupted.
    int marked = 0, serving = 0;
    for (const auto& seat : seats_) {
        if (!seat) continue;
        if (seat->isDishing) {
            ++serving;
            continue;
        }
        if (seat->hotelRoleVO && seat->hotelRoleVO->roleTableId == 0) {
            seat->setIsPlayChangeEffect(true);
            ++marked;
        }
    }
    auto finish = BusyReply::begin(0);
    std::weak_ptr<rt::Object> self = shared_from_this();
    auto done = [self, num, seatId, marked, serving, finish] {
        // If the window was destroyed before the reply, finish is still called so that the busy
        // indicator comes down.
        if (auto me = std::static_pointer_cast<HotelFrame>(self.lock()))
            me->onCalled(num, seatId, marked, serving, finish);
        else
            finish();
    };
    if (free)
        HotelData::freeAddRole(done, seatId);
    else if (num == 1)
        HotelData::addRole(done, seatId);
    else
        HotelData::addAllRole(done);
}

// The busy indicator stays until every new guest has sat down; a call
// whose seats stayed empty waits for nothing. The indicator's own time-out
// ends a wait that an effect never ends.
void HotelFrame::onCalled(int num, int seatId, int marked, int serving, std::function<bool()> finish) {
    // Takes the seats still empty from those marked, then adds the serving ones back. With 4
    // marked, 1 serving and 2 still empty, the wait is 4 - 2 + 1 = 3. If none was marked it stays
    // 0.
    int waiting = marked;
    if (waiting > 0) {
        waiting -= getEmptySeatNum();
        waiting += serving;
    }
    // No effects will be waited for, so the marks set by sendCall are cleared; otherwise a later
    // update could play an effect for this call.
    if (waiting <= 0 || !showing_) {
        for (const auto& seat : seats_) seat->setIsPlayChangeEffect(false);
        finish();
    } else {
        // Both the finish function and the count are set before the seats are updated, because an
        // effect that ends at once would reach onEffectEnd during the loop.
        callFinish_ = finish;
        // A call for one named seat waits for one effect, whatever the sum above gave, and the
        // loop updates just that seat.
        effectsToWait_ = num == 1 && seatId > 0 ? 1 : waiting;
        for (const auto& seat : seats_) {
            if (seat->isDishing) continue;
            if (num == 1 && seatId > 0 && seat->seat != seatId) continue;
            seat->update();
        }
    }
    Message::show(msg(INVITED_MSG));
    updateBottom();
}

void HotelFrame::onEffectEnd(const rt::Value&) {
    // Effects that end while no call is waiting are ignored, so the count can't drop below 0.
    if (effectsToWait_ <= 0) return;
    if (--effectsToWait_ > 0) return;
    // The function is moved out and the member cleared before the call, so it runs once, and a new
    // call begun from inside it can store its own.
    auto finish = std::move(callFinish_);
    callFinish_ = nullptr;
    if (finish) finish();
}

// updateBottom rewrites only the ingots, so income from a seat reaches the gold figure through
// this event.
void HotelFrame::onGoldRoll(const rt::Value& amount) {
    goldRoll_->startRoll(amount.toInt());
}

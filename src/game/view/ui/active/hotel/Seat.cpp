/*
 * Draws one guest table from the inn's data and runs its timed sequences. update is the central
 * step: it reads the table's entry in HotelData::roleList and chooses between a closed table, an
 * empty one, a figure still to load, the arrival effect and the plain figure. Events from the
 * cooking frame and the stoves arrive between show and hide and carry a seat number, which each
 * handler compares with its own. Serving a dish and sending a guest away both set isNeedPlayEffect
 * and come back to update, so the next guest arrives with the effect. One frame listener drives
 * the effect, the eating bar and the coin.
 */
#include "game/view/ui/active/hotel/Seat.h"

#include "engine/event/EventManager.h"
#include "engine/manager/UiLoader.h"
#include "engine/sound/SoundManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/progressBar/BaseProgressBar.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/HotelData.h"
#include "game/data/player/VipData.h"
#include "game/data/table/HotelFoodTable.h"
#include "game/data/table/HotelRoleTable.h"
#include "game/data/table/VipTable.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/hotel/CookingFrame.h"
#include "game/view/ui/active/hotel/DataInfo.h"
#include "game/view/ui/active/hotel/PanIcon.h"
#include "game/view/ui/active/hotel/PopoFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

constexpr const char* ARRIVE_SOUND = "sound/wantonly.mp3";

std::string figureClass(int style) {
    return "asset.ui.hotel" + std::to_string(style);
}

}  // namespace

// Seats count from 1, so seat 1 reads roleList[0]. The bubble and the DataInfo are made before the
// skin check, so popo() has an object even without a skin. touch_ is made only with a skin, which
// is why show, hide and update return early when there is none.
Seat::Seat(std::shared_ptr<rt::DisplayObjectContainer> parent, int seat) : seat(seat), parent_(parent) {
    skin_ = parent->getChild<rt::DisplayObjectContainer>("seatMc" + std::to_string(seat));
    popo_ = std::make_shared<PopoFrame>(parent);
    dataInfo_ = std::make_shared<DataInfo>();
    if (seat >= 1 && seat <= HotelData::MAX_ROLE_NUM) hotelRoleVO = HotelData::roleList[seat - 1];
    if (!skin_) return;
    hit_ = skin_->getChild<rt::DisplayObject>("hit");
    effectMc_ = skin_->getChild<rt::MovieClip>("effectMc");
    // The effect and the eating bar are taken off the skin here and put back only while they run.
    if (effectMc_) {
        effectMc_->stop();
        effectMc_->setMouseEnabled(false);
        skin_->removeChild(effectMc_.get());
    }
    eatBar_ = skin_->getChild<rt::DisplayObjectContainer>("eatBar");
    if (eatBar_) {
        eatBar_->setMouseChildren(false);
        bar_ = std::make_unique<BaseProgressBar>();
        bar_->setup(eatBar_->getChild<rt::DisplayObject>("bar"));
        skin_->removeChild(eatBar_.get());
    }
    floatMc_ = skin_->getChild<rt::MovieClip>("floatMc");
    if (floatMc_) floatMc_->stop();
    goldMc_ = rt::ClassRegistry::instance().create<rt::MovieClip>("asset.ui.active.hotelMc.GoldMc" +
                                                                  std::to_string(seat));
    if (goldMc_) {
        goldMc_->stop();
        // onClick tells parts apart by name, so the coin needs this one. With its children closed
        // to the mouse, a tap on it reports the coin itself and not something inside it.
        goldMc_->setName("goldMc");
        goldMc_->setMouseChildren(false);
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &Seat::onClick));
    touch_->addEventListener(Touch::BEGIN, rt::listener(this, &Seat::onBegin));
    touch_->addEventListener(Touch::END, rt::listener(this, &Seat::onEnd));
}

// The listeners added by show are taken off in hide; here go the frame listener and the one for a
// figure load that may still be pending.
Seat::~Seat() {
    if (touch_) touch_->stop();
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Seat::onEnterFrame));
    if (!figureUrl_.empty())
        EventManager::removeEventListener(UiLoader::eventOf(figureUrl_), rt::listener(this, &Seat::onFigure));
}

// Level 0 never has the right, and neither does a level without a row in the VIP table.
bool Seat::checkVipLevel() const {
    if (VipData::lv == 0) return false;
    const VipTableVO* row = VipTable::row(VipData::lv);
    return row && row->vipCustomer != 0;
}

// Only input and events are switched on here. Drawing is left to update.
void Seat::show() {
    showing_ = true;
    if (!skin_) return;
    touch_->start();
    EventManager::addEventListener(CookingFrame::SHOW_POPO, rt::listener(this, &Seat::onShowPopo));
    EventManager::addEventListener(CookingFrame::CHANGE_GOOD_ROLE, rt::listener(this, &Seat::onGoodRole));
    EventManager::addEventListener(CookingFrame::SEAT_UPDATE, rt::listener(this, &Seat::onSeatEvent));
    EventManager::addEventListener(PanIcon::IS_ENABLE_HIT_MC, rt::listener(this, &Seat::onEnableHit));
    EventManager::addEventListener(PanIcon::SHOW_EAT_BAR, rt::listener(this, &Seat::onEatBar));
}

// Nothing of the seat runs or sounds after it; a guest change whose line
// was still up is drawn, without the effect, at the next showing.
void Seat::hide() {
    // This has to be cleared before popo_->hide() below: that call runs the waiting completion,
    // which redraws the table only while showing_ is true. Cleared later, it could start the
    // arrival effect and its sound on a hidden seat.
    showing_ = false;
    if (!skin_) return;
    touch_->stop();
    EventManager::removeEventListener(CookingFrame::SHOW_POPO, rt::listener(this, &Seat::onShowPopo));
    EventManager::removeEventListener(CookingFrame::CHANGE_GOOD_ROLE, rt::listener(this, &Seat::onGoodRole));
    EventManager::removeEventListener(CookingFrame::SEAT_UPDATE, rt::listener(this, &Seat::onSeatEvent));
    EventManager::removeEventListener(PanIcon::IS_ENABLE_HIT_MC, rt::listener(this, &Seat::onEnableHit));
    EventManager::removeEventListener(PanIcon::SHOW_EAT_BAR, rt::listener(this, &Seat::onEatBar));
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Seat::onEnterFrame));
    // A meal or coin cut off here does not go through coinLanded, so neither the silver message
    // nor GOLD_ROLL follows for it.
    eatFrame_ = -1;
    if (eatBar_ && eatBar_->parent()) skin_->removeChild(eatBar_.get());
    coinPlaying_ = false;
    if (goldMc_) {
        goldMc_->stop();
        if (goldMc_->parent()) goldMc_->parent()->removeChild(goldMc_.get());
    }
    if (effectPlaying_) {
        effectPlaying_ = false;
        effectMc_->stop();
        if (effectMc_->parent()) skin_->removeChild(effectMc_.get());
    }
    popo_->hide();
    isNeedPlayEffect = false;
    isDishing = false;
    // A press under way loses its END once touch_ has stopped, so the dark filter from onBegin is
    // cleared here.
    skin_->setFilters({});
}

void Seat::setHit(bool on) {
    if (auto area = std::dynamic_pointer_cast<rt::InteractiveObject>(hit_)) area->setMouseEnabled(on);
}

void Seat::showFloat(int frame) {
    if (!floatMc_) return;
    floatMc_->setVisible(true);
    floatMc_->gotoAndStop(frame);
    // The outer clip only selects the bubble by frame, 1 for the order and 2 for the invitation;
    // the clip inside it does the moving.
    if (auto inner = floatMc_->getChild<rt::MovieClip>(frame == 1 ? "orderMc" : "solicitMc")) inner->play();
}

void Seat::removeFloatMc() {
    if (floatMc_) floatMc_->setVisible(false);
}

// Safe order of the cases matters: the VIP check comes first, then the empty table, and only a
// seated guest reaches the pay, figure and effect steps. An empty table returns with
// isNeedPlayEffect untouched, so an effect asked for too early waits for the next guest.
void Seat::update() {
    if (!skin_) return;
    if (seat >= 1 && seat <= HotelData::MAX_ROLE_NUM) hotelRoleVO = HotelData::roleList[seat - 1];
    if (seat == VIP_SEAT && !checkVipLevel()) {
        removeFloatMc();
        if (figure_ && figure_->parent()) skin_->removeChild(figure_.get());
        return;
    }
    if (!hotelRoleVO || hotelRoleVO->roleTableId == 0) {
        if (figure_ && figure_->parent()) skin_->removeChild(figure_.get());
        if (HotelData::recruitNum == 0)
            removeFloatMc();
        else
            showFloat(2);
        setHit(true);
        return;
    }
    const auto role = HotelRoleTable::data.find(hotelRoleVO->roleTableId);
    const auto food = HotelFoodTable::data.find(hotelRoleVO->foodTableId);
    const HotelRoleTableVO* row = role == HotelRoleTable::data.end() ? nullptr : role->second.get();
    // The pay needs both the guest's row and the dish's row; with either one absent it is 0.
    pay = row && food != HotelFoodTable::data.end() && food->second
              ? HotelData::getFoodPay(food->second->pay, row->payRate)
              : 0;
    const int style = row ? row->styleId : 0;
    // The new style is stored before the load starts, and onFigure builds the class name from it.
    // The return leaves the rest of the drawing to onFigure, which makes the same choice between
    // effect and plain figure.
    if (style != styleId) {
        styleId = style;
        loadFigure(style);
        return;
    }
    if (isNeedPlayEffect) {
        playEffect();
        return;
    }
    setHit(true);
    // The figure goes in at index 0, behind the skin's other children, so bubbles and bar stay in
    // front of it.
    if (figure_ && !figure_->parent()) skin_->addChildAt(figure_, 0);
    byState();
}

// In state 0 the order bubble is up and the hit area is off; in other states the bubble goes and
// the hit area takes taps again.
void Seat::byState() {
    if (!hotelRoleVO) return;
    if (hotelRoleVO->state == 0) {
        showFloat(1);
        setHit(false);
    } else {
        removeFloatMc();
        setHit(true);
    }
}

// The listener for the previous file is dropped first, so a late load of an older style cannot
// trigger onFigure. The new one is added before load is called, so an event sent during that call
// is not missed.
void Seat::loadFigure(int style) {
    if (!figureUrl_.empty())
        EventManager::removeEventListener(UiLoader::eventOf(figureUrl_), rt::listener(this, &Seat::onFigure));
    figureUrl_ = Config::ASSET_UI_URL + "hotel/hotel" + std::to_string(style) + ".skn";
    EventManager::addEventListener(UiLoader::eventOf(figureUrl_), rt::listener(this, &Seat::onFigure));
    UiLoader::load(figureUrl_);
}

void Seat::onFigure(const rt::Value&) {
    EventManager::removeEventListener(UiLoader::eventOf(figureUrl_), rt::listener(this, &Seat::onFigure));
    if (figure_ && figure_->parent()) skin_->removeChild(figure_.get());
    figure_ = rt::ClassRegistry::instance().create<rt::DisplayObject>(figureClass(styleId));
    // The figure and its children let the mouse through, so it does not take taps meant for the
    // hit area.
    if (auto area = std::dynamic_pointer_cast<rt::InteractiveObject>(figure_)) area->setMouseEnabled(false);
    if (auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(figure_))
        holder->setMouseChildren(false);
    // A figure that arrives while the seat is hidden is kept but not drawn; a later update finds
    // it in figure_ and adds it.
    if (!showing_) return;
    if (isNeedPlayEffect) {
        playEffect();
        return;
    }
    showFigure();
}

void Seat::showFigure() {
    setHit(true);
    if (figure_ && !figure_->parent()) skin_->addChildAt(figure_, 0);
    byState();
}

// The figure and the bubble are cleared away so the effect plays on a bare table. Without an
// effect clip the end is reached at once, and CHANGE_EFFECT_END is still sent so listeners get the
// same signal.
void Seat::playEffect() {
    if (figure_ && figure_->parent()) skin_->removeChild(figure_.get());
    removeFloatMc();
    if (!effectMc_) {
        isNeedPlayEffect = false;
        showFigure();
        EventManager::dispatchEvent(CHANGE_EFFECT_END, true);
        return;
    }
    skin_->addChild(effectMc_);
    effectMc_->gotoAndPlay(1);
    effectPlaying_ = true;
    SoundManager::play(ARRIVE_SOUND, 1, SoundManager::OTHER_CHANNEL, false, true);
    listenFrames();
}

void Seat::listenFrames() {
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Seat::onEnterFrame));
}

void Seat::onEnterFrame(const rt::Value&) {
    if (effectPlaying_ && effectMc_->currentFrame() >= effectMc_->totalFrames()) {
        effectPlaying_ = false;
        // The flag falls before showFigure and the event, so an update made by a listener draws
        // the plain figure instead of starting the effect again.
        isNeedPlayEffect = false;
        effectMc_->stop();
        skin_->removeChild(effectMc_.get());
        showFigure();
        EventManager::dispatchEvent(CHANGE_EFFECT_END, true);
    }
    // The bar stays full up to frame 61 and then drains over 71 frames: at frame 97 it shows 1 -
    // 36/71, about 0.49, and at 132 it reaches 0 and the coin takes over.
    if (eatFrame_ >= 0) {
        ++eatFrame_;
        if (eatFrame_ > EAT_FULL_FRAMES && bar_)
            bar_->setFastProgress(1.0 - double(eatFrame_ - EAT_FULL_FRAMES) / EAT_FRAMES);
        if (eatFrame_ >= EAT_FULL_FRAMES + EAT_FRAMES) {
            eatFrame_ = -1;
            if (eatBar_ && eatBar_->parent()) skin_->removeChild(eatBar_.get());
            if (goldMc_) {
                if (hit_) {
                    goldMc_->setX(hit_->x());
                    goldMc_->setY(hit_->y());
                }
                skin_->addChild(goldMc_);
                goldMc_->gotoAndPlay(1);
                coinPlaying_ = true;
            } else {
                // Without a coin clip the payment is reported right away, so the sequence still
                // ends.
                coinLanded();
            }
        }
    }
    if (coinPlaying_ && goldMc_->currentFrame() >= goldMc_->totalFrames()) {
        coinPlaying_ = false;
        goldMc_->stop();
        skin_->removeChild(goldMc_.get());
        coinLanded();
    }
    // The listener goes only when all three sequences are idle. coinLanded above may have started
    // the arrival effect through update, and that effect still needs the frames.
    if (!effectPlaying_ && eatFrame_ < 0 && !coinPlaying_)
        EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &Seat::onEnterFrame));
}

// pay is shown and sent before update, because update recalculates it from whoever is at the table
// by then. isDishing falls last, after the table has been redrawn.
void Seat::coinLanded() {
    Message::show(
        StringUtil::compose(LanguageConfig::markup(RECEIVED_MSG), pay, LanguageConfig::markup(SILVER_MSG)));
    EventManager::dispatchEvent(GOLD_ROLL, pay);
    isNeedPlayEffect = true;
    update();
    isDishing = false;
}

// Setting eatFrame_ to 0 starts the count even without a bar, so the coin and the payment still
// follow; -1 means that nobody is eating.
void Seat::showEatBar(int s) {
    if (s != seat || !skin_) return;
    if (eatBar_) {
        skin_->addChild(eatBar_);
        if (bar_) bar_->setFastProgress(1);
    }
    eatFrame_ = 0;
    listenFrames();
}

void Seat::onSeatEvent(const rt::Value& s) {
    if (s.toInt() == seat) update();
}

// The table is closed to taps once its dish is on the way. isDishing then stays true until
// coinLanded or hide.
void Seat::onEnableHit(const rt::Value& s) {
    if (s.toInt() != seat) return;
    setHit(false);
    isDishing = true;
}

void Seat::onEatBar(const rt::Value& s) {
    showEatBar(s.toInt());
}

void Seat::onShowPopo(const rt::Value& s) {
    if (s.toInt() == seat) change(false);
}

void Seat::onGoodRole(const rt::Value& s) {
    if (s.toInt() == seat) change(true);
}

// The state push comes ahead of the reply and seats the next guest: the
// leaving guest's line is taken before asking.
void Seat::change(bool good) {
    const auto role =
        hotelRoleVO ? HotelRoleTable::data.find(hotelRoleVO->roleTableId) : HotelRoleTable::data.end();
    leavingLine_ = role != HotelRoleTable::data.end() && role->second ? role->second->txtChange : "";
    auto finish = BusyReply::begin(0);
    // The callback holds the seat weakly, so a reply that comes after the seat is gone does
    // nothing.
    std::weak_ptr<rt::Object> self = shared_from_this();
    auto done = [self, finish] {
        if (!finish()) return;
        if (auto me = std::static_pointer_cast<Seat>(self.lock())) me->onChanged();
    };
    if (good)
        HotelData::changeGoodRole(seat, done);
    else
        HotelData::changeRole(seat, done);
}

void Seat::onChanged() {
    if (!showing_) return;
    const int k = HotelData::getPanIconIndex(seat);
    // Only a stove from 1 to openNum is told to drop its dish: with openNum 3, an index of 4 sends
    // nothing.
    if (k > 0 && k <= HotelData::openNum) EventManager::dispatchEvent(PanIcon::DEL_PAN_FOOD, k);
    // Taps stay off while the leaving line is up. Its completion calls update, which then meets
    // isNeedPlayEffect and brings in the next guest with the effect.
    setHit(false);
    removeFloatMc();
    isNeedPlayEffect = true;
    std::weak_ptr<rt::Object> self = shared_from_this();
    popo_->update(leavingLine_, skin_->x(), skin_->y(), [self] {
        if (auto me = std::static_pointer_cast<Seat>(self.lock()); me && me->showing_) me->update();
    });
}

void Seat::onClick(const rt::Value& target) {
    auto* at = target.native<rt::DisplayObject>().get();
    if (!at) return;
    const std::string& name = at->name();
    if (name == "goldMc") {
        // A tap on the flying coin jumps the clip ahead; onEnterFrame still sees its last frame,
        // so the payment is reported as usual.
        if (coinPlaying_) goldMc_->gotoAndPlay(COIN_SKIP_FRAME);
        return;
    }
    if (name == "mc2") {
        rt::Value call = rt::Value::object();
        call.set("isfree", false);
        call.set("num", 1);
        call.set("seatId", seat);
        EventManager::dispatchEvent(ADD_ONE_ROLE, call);
        return;
    }
    if (name != "hit" && name != "mc1") return;
    // This comes before the guest check, so a player without the right gets the VIP message rather
    // than the one about an empty table.
    if (seat == VIP_SEAT && !checkVipLevel()) {
        Message::show(StringUtil::compose(LanguageConfig::markup(VIP_MSG), VipTable::getOpenSeatVipLv(),
                                          LanguageConfig::markup(VIP_TAIL_MSG)));
        return;
    }
    if (!hotelRoleVO || hotelRoleVO->roleTableId == 0) {
        Message::show(LanguageConfig::getMsg(NO_GUEST_MSG));
        return;
    }
    // One DataInfo serves every tap: it is refilled here, and listeners receive that same object
    // each time.
    dataInfo_->setup(hotelRoleVO, seat);
    EventManager::dispatchEvent(SHOW_COOKING_FRAME,
                                rt::Value(std::static_pointer_cast<rt::Object>(dataInfo_)));
}

void Seat::onBegin(const rt::Value&) {
    skin_->setFilters({UiConfig::DARK_CMF});
}

void Seat::onEnd(const rt::Value&) {
    skin_->setFilters({});
}

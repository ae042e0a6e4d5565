/*
 * Drives one stove through its skin frames: 1 locked, 2 empty or cooking, 3 ready to serve. The
 * state is picked from the shared hotel data, and while a dish cooks the clock tick moves the bar
 * until the stove turns ready. The icon's display name is set along with the state and decides
 * what a click on it does. Serving sends a request, whose reply redraws the stove and flies the
 * dish to the seat. Hub events carry a stove or seat number, and a stove acts only on its own.
 */
#include "game/view/ui/active/hotel/PanIcon.h"

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/progressBar/BaseProgressBar.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/HotelData.h"
#include "game/data/player/VipData.h"
#include "game/data/table/HotelFoodTable.h"
#include "game/data/table/VipTable.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/active/hotel/CookingFrame.h"
#include "game/view/ui/active/hotel/DataInfo.h"
#include "game/view/ui/base/BaseIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

constexpr const char* APPEAR_SOUND = "sound/appear.mp3";

// Takes an object off whatever parent it has now. Null and unattached objects are skipped, so
// callers needn't know whether a piece is on display.
void detach(const std::shared_ptr<rt::DisplayObject>& object) {
    if (object && object->parent()) object->parent()->removeChild(object.get());
}

// Seats count from 1 while roleList counts from 0. Seat 0, which stands for a stove with no seat,
// and numbers above MAX_ROLE_NUM give null.
std::shared_ptr<HotelRoleVO> seatVO(int seat) {
    if (seat < 1 || seat > HotelData::MAX_ROLE_NUM) return nullptr;
    return HotelData::roleList[seat - 1];
}

// The row stays owned by the table. An unknown food id gives null, so callers must test the
// result.
const HotelFoodTableVO* dishOf(const HotelRoleVO& vo) {
    const auto found = HotelFoodTable::data.find(vo.foodTableId);
    return found == HotelFoodTable::data.end() ? nullptr : found->second.get();
}

}  // namespace

PanIcon::PanIcon(std::shared_ptr<rt::DisplayObjectContainer> parent, int number)
    : number(number), parent_(parent), dataInfo_(std::make_shared<DataInfo>()) {
    skin_ = parent->getChild<rt::MovieClip>("panIcon" + std::to_string(number));
    auto& classes = rt::ClassRegistry::instance();
    icon_ = std::make_shared<BaseIcon>(
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(PublicAsset::icon()));
    barMc_ = classes.create<rt::DisplayObjectContainer>("asset.ui.active.hotelMc.BarMc");
    if (barMc_) {
        barMc_->setMouseEnabled(false);
        barMc_->setMouseChildren(false);
        bar_ = std::make_unique<BaseProgressBar>();
        bar_->setup(barMc_->getChild<rt::DisplayObject>("bar"));
    }
    foodMc_ = classes.create<rt::MovieClip>("asset.ui.active.hotelMc.FoodMc");
    if (foodMc_) {
        foodMc_->stop();
        foodMc_->setMouseEnabled(false);
        foodMc_->setMouseChildren(false);
    }
    select_ = PublicAsset::iconSelected();
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(select_)) clip->stop();
    if (auto area = std::dynamic_pointer_cast<rt::InteractiveObject>(select_)) area->setMouseEnabled(false);
    // Without its skin the stove gets no touch, and show, hide and update return at once, so it
    // stays inert.
    if (!skin_) return;
    skin_->stop();
    skin_->setMouseEnabled(false);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &PanIcon::onClick));
}

PanIcon::~PanIcon() {
    if (touch_) touch_->stop();
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &PanIcon::onTime));
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &PanIcon::onEnterFrame));
}

// Level 0, a level with no table row and a row whose vipCooker is 0 all count as not entitled.
bool PanIcon::checkPanIconVipLevel() const {
    if (VipData::lv == 0) return false;
    const VipTableVO* row = VipTable::row(VipData::lv);
    return row && row->vipCooker != 0;
}

int PanIcon::seatShown() const {
    // The list holds zero-based seats by stove. For stove 3 an entry of 4 means seat 5; an entry
    // of -1, or a list too short for this stove, gives 0, meaning no seat.
    const size_t k = static_cast<size_t>(number - 1);
    return k < HotelData::panIndexList.size() ? HotelData::panIndexList[k] + 1 : 0;
}

double PanIcon::remaining() const {
    auto vo = seatVO(seatShown());
    const HotelFoodTableVO* dish = vo ? dishOf(*vo) : nullptr;
    if (!dish) return 0;
    // The clock is in milliseconds and is cut to whole seconds first. A 600 second dish started at
    // 1000 has 400 left at 1200 and -5 at 1605, so an overdue dish goes negative, while a missing
    // dish gives 0 above.
    return dish->time - (static_cast<int64_t>(TimeUtils::getTime() / 1000) - vo->time);
}

// Only starts listening; the stove is not drawn until update runs.
void PanIcon::show() {
    if (!skin_) return;
    touch_->start();
    EventManager::addEventListener(DEL_PAN_FOOD, rt::listener(this, &PanIcon::onDel));
    EventManager::addEventListener(UPDATE, rt::listener(this, &PanIcon::onUpdate));
    EventManager::addEventListener(CookingFrame::DISH, rt::listener(this, &PanIcon::onDish));
}

void PanIcon::hide() {
    if (!skin_) return;
    EventManager::removeEventListener(DEL_PAN_FOOD, rt::listener(this, &PanIcon::onDel));
    EventManager::removeEventListener(UPDATE, rt::listener(this, &PanIcon::onUpdate));
    EventManager::removeEventListener(CookingFrame::DISH, rt::listener(this, &PanIcon::onDish));
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &PanIcon::onTime));
    touch_->stop();
    stopFlying();
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(select_)) clip->stop();
    detach(select_);
}

void PanIcon::update() {
    if (!skin_) return;
    // The clock listener is dropped up front and added again only on the cooking path, so locked,
    // empty and ready stoves don't tick.
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &PanIcon::onTime));
    // Stoves open in number order: with openNum 4, stoves 5 and 6 are locked.
    if (number > HotelData::openNum) {
        detach(icon_ ? icon_->skin : nullptr);
        detach(barMc_);
        detach(select_);
        skin_->gotoAndStop(1);
        return;
    }
    auto vo = seatVO(seatShown());
    if (!vo || vo->roleTableId == 0 || vo->state != 1 || !dishOf(*vo)) {
        idle();
        return;
    }
    // Exactly 0 left passes this test and takes the cooking path, where updateBar finds no time
    // left, drops the new clock listener and calls ready itself.
    if (remaining() < 0) {
        ready();
        return;
    }
    skin_->gotoAndStop(2);
    detach(select_);
    drawIcon(true);
    // Under this name a click opens the tooltip; ready renames the icon so that a click serves the
    // dish.
    if (icon_ && icon_->skin) icon_->setName(HOTEL_FOOD_TIPS);
    EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &PanIcon::onTime));
    updateBar();
}

// An empty stove shares its frame with a cooking one and differs only by having no icon or bar.
// The clock listener is left to the callers, which both remove it beforehand.
void PanIcon::idle() {
    skin_->gotoAndStop(2);
    detach(icon_ ? icon_->skin : nullptr);
    detach(barMc_);
}

void PanIcon::drawIcon(bool withBar) {
    auto vo = seatVO(seatShown());
    const HotelFoodTableVO* dish = vo ? dishOf(*vo) : nullptr;
    if (!dish || !icon_ || !icon_->skin) return;
    icon_->setIcon(dish->quality, dish->icon);
    // Serving turns the icon's mouse off, so it has to be turned on again for the next dish.
    icon_->skin->setMouseEnabled(true);
    skin_->addChild(icon_->skin);
    if (withBar && barMc_) {
        // The bar hangs 2 below the icon, so its place depends on the icon's height: 60 high puts
        // the bar at 62.
        barMc_->setY(icon_->skin->height() + 2);
        skin_->addChild(barMc_);
    } else {
        detach(barMc_);
    }
}

void PanIcon::updateBar() {
    auto vo = seatVO(seatShown());
    const HotelFoodTableVO* dish = vo ? dishOf(*vo) : nullptr;
    const double left = remaining();
    if (!dish || left <= 0) {
        EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &PanIcon::onTime));
        ready();
        return;
    }
    // The share already cooked: 150 left of 600 gives 1 - 0.25 = 0.75. A dish time of 0 would
    // divide by zero and is shown as full.
    if (bar_) bar_->setFastProgress(dish->time > 0 ? 1 - left / dish->time : 1);
}

void PanIcon::onTime(const rt::Value&) {
    updateBar();
}

void PanIcon::ready() {
    // The frame changes before servingMc is looked up, so the search runs on the ready frame. The
    // mark's mouse is turned off so that it doesn't take the touch from the dish beneath.
    skin_->gotoAndStop(3);
    auto serving = skin_->getChild<rt::DisplayObject>("servingMc");
    if (auto area = std::dynamic_pointer_cast<rt::InteractiveObject>(serving)) area->setMouseEnabled(false);
    drawIcon(false);
    if (!icon_ || !icon_->skin) return;
    icon_->setName(DISH_ICON_NAME);
    // The dish and its glow sit just below the serving mark.
    if (serving && serving->parent() == skin_.get()) {
        // drawIcon has just put the icon on top. With the mark at 1 and the icon at 2, this moves
        // the icon to 1 and the mark to 2. The mark's index is then read again, so the glow enters
        // at 2 and the mark ends at 3, above both.
        skin_->setChildIndex(icon_->skin.get(), skin_->getChildIndex(serving.get()));
        if (select_) {
            skin_->addChildAt(select_, skin_->getChildIndex(serving.get()));
        }
    } else if (select_) {
        skin_->addChild(select_);
    }
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(select_)) clip->play();
}

void PanIcon::delFood(int n) {
    if (n != number || !skin_) return;
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &PanIcon::onTime));
    idle();
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(select_)) clip->stop();
    detach(select_);
}

void PanIcon::onUpdate(const rt::Value& n) {
    if (n.toInt() == number) update();
}

void PanIcon::onDel(const rt::Value& n) {
    delFood(n.toInt());
}

// The value is a seat number here, unlike the stove numbers of the two handlers above, so serve
// compares it with the seat on show.
void PanIcon::onDish(const rt::Value& seat) {
    serve(seat.toInt());
}

void PanIcon::onClick(const rt::Value& target) {
    auto* at = target.native<rt::DisplayObject>().get();
    if (!at) return;
    const std::string& name = at->name();
    // A locked stove answers on its iconMc. Stove VIP_PAN is also held back until the player's VIP
    // row allows it, with a message naming the level needed; otherwise OPEN_LOCK asks for the
    // opening, and nothing is unlocked here.
    if (name == "iconMc" && number > HotelData::openNum) {
        if (number == VIP_PAN && !checkPanIconVipLevel()) {
            Message::show(StringUtil::compose(LanguageConfig::markup(VIP_MSG),
                                              VipTable::getOpenPanIconVipLv(),
                                              LanguageConfig::markup(VIP_TAIL_MSG)));
            return;
        }
        EventManager::dispatchEvent(OPEN_LOCK, number);
        return;
    }
    if (name == DISH_ICON_NAME) {
        serve(seatShown());
        return;
    }
    if (name == HOTEL_FOOD_TIPS) {
        // The stove's stage position is divided by the layer's scale to get the layer's own units:
        // 300 at scale 1.5 becomes 200. A missing layer or a scale of 0 counts as 1.
        const rt::Point at2 = skin_->localToGlobal({0, 0});
        const double scale = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleX() : 1;
        const double s = scale ? scale : 1;
        dataInfo_->setup(seatVO(seatShown()), seatShown(), at2.x / s, at2.y / s);
        EventManager::dispatchEvent(SHOW_TIPS, rt::Value(std::static_pointer_cast<rt::Object>(dataInfo_)));
    }
}

// Only the stove that shows the seat serves it.
void PanIcon::serve(int seat) {
    // Seat 0 is ruled out by itself because a stove with no seat also shows 0 and would match.
    if (seat == 0 || seat != seatShown() || !skin_) return;
    // Blocks a second touch on the dish while the reply is awaited; drawIcon lifts the block.
    if (icon_ && icon_->skin) icon_->skin->setMouseEnabled(false);
    EventManager::dispatchEvent(IS_ENABLE_HIT_MC, seat);
    // The reply may come after this stove is gone, so the callback holds it weakly and then does
    // nothing.
    std::weak_ptr<rt::Object> self = shared_from_this();
    HotelData::dish(seat, [self, seat] {
        if (auto me = std::static_pointer_cast<PanIcon>(self.lock())) me->onServed(seat);
    });
}

// The seat is the one from the request, not seatShown, because the stove may show another seat or
// none by now.
void PanIcon::onServed(int seat) {
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(select_)) clip->stop();
    detach(select_);
    update();
    fly(seat);
}

void PanIcon::fly(int seat) {
    auto parent = parent_.lock();
    // With nothing to fly or nowhere to fly it, the eating bar is announced at once, so the
    // guest's side doesn't wait for an animation that never runs.
    if (!parent || !foodMc_) {
        EventManager::dispatchEvent(SHOW_EAT_BAR, seat);
        return;
    }
    auto seatMc = parent->getChild<rt::DisplayObjectContainer>("seatMc" + std::to_string(seat));
    // One food clip serves all flights of this stove, so an earlier flight is ended before the
    // clip is placed and played again.
    stopFlying();
    servingSeat_ = seat;
    foodMc_->setX(skin_->x() - 32);
    foodMc_->setY(skin_->y() - 4);
    parent->addChild(foodMc_);
    foodMc_->gotoAndPlay(1);
    SoundManager::play(APPEAR_SOUND, 1, SoundManager::OTHER_CHANNEL, false, true);
    flying_ = true;
    firstEnd_ = false;
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &PanIcon::onEnterFrame));
    // With no seat on the skin the clip plays where it stands, and onEnterFrame still announces
    // the eating bar and ends it.
    if (!seatMc) return;
    // Turns a length in frames into milliseconds: at 30 frames a second, 15 frames would last 500.
    const int duration = static_cast<int>(1000.0 / StageManager::frameRate * FLY_FRAMES);
    std::weak_ptr<rt::DisplayObjectContainer> target = seatMc;
    std::weak_ptr<rt::MovieClip> dish = foodMc_;
    QvTween::to(
        foodMc_, duration, {{"x", seatMc->x()}, {"y", seatMc->y()}},
        rt::listener([target, dish](const rt::Value&) {
            auto to = target.lock();
            auto food = dish.lock();
            // A clip already taken off by stopFlying has no parent, and must not be put back on
            // the seat.
            if (!to || !food || !food->parent()) return;
            // Into the seat, keeping its place on screen.
            const rt::Point at = to->globalToLocal(food->parent()->localToGlobal({food->x(), food->y()}));
            // The point is worked out before this move, because the clip's x and y are measured in
            // its current parent. In an unscaled layout, a clip at 400 over a seat at 400 gets x 0
            // inside it.
            to->addChild(food);
            food->setX(at.x);
            food->setY(at.y);
        }));
}

void PanIcon::onEnterFrame(const rt::Value&) {
    if (!foodMc_ || !flying_) return;
    // The flight ends in two stages. The outer clip first runs to its last frame, where it stops
    // and the eating bar is announced once; later frames then wait for the inner clip.
    if (!firstEnd_) {
        if (foodMc_->currentFrame() < foodMc_->totalFrames()) return;
        firstEnd_ = true;
        foodMc_->stop();
        EventManager::dispatchEvent(SHOW_EAT_BAR, servingSeat_);
        return;
    }
    // Without an inner clip there is nothing more to wait for, and the flight ends on this frame.
    auto inner = foodMc_->getChild<rt::MovieClip>("mc");
    if (inner && inner->currentFrame() < inner->totalFrames()) return;
    stopFlying();
}

// Can be called with no flight running, as fly and hide do. The tween is deleted before the clip
// is taken off, and detach works from either place the clip may be: the stove's parent or the
// seat.
void PanIcon::stopFlying() {
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &PanIcon::onEnterFrame));
    flying_ = false;
    if (!foodMc_) return;
    QvTween::del(foodMc_);
    foodMc_->stop();
    detach(foodMc_);
}

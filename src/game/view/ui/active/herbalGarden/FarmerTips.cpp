/*
 * Drives the own farmer's panel from the values in HerbalGardenData. show attaches the skin and
 * redraws it, the plot's state choosing the frame, and clickTouch turns taps into actions. While
 * the herbs grow, a time listener refreshes the countdown, and hide must take it off again.
 * Actions that cost ingots run in a fixed order: question, balance test, local deduction, request.
 * The panel is redrawn only by show, so promoting, finishing and stopping hide it instead of
 * waiting for the reply to refresh it.
 */
#include "game/view/ui/active/herbalGarden/FarmerTips.h"

#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/progressBar/BaseProgressBar.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/HerbalGardenData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunLockToast.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/FarmerTable.h"
#include "game/data/table/HerbalGardenTable.h"
#include "game/data/table/ItemTable.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/herbalGarden/GardenFrame.h"
#include "game/view/ui/active/herbalGarden/PlantFrame.h"
#include "game/view/ui/active/skill/RechargePrompt.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/base/GoldRoll.h"
#include "game/view/ui/base/IconPic.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

constexpr int HELP_MSG = 764;
constexpr int OUTPUT_MSG = 765;
constexpr int TOTAL_MSG = 766;
constexpr int RIPE_TIME_MSG = 767;
constexpr int RIPE_MSG = 768;
constexpr int HERBS_MSG = 321;

// Changes the look only: a greyed button still receives taps, and grow and upgrade then tell the
// player why nothing happens. The call replaces the button's whole filter list, so another filter
// set on it would be lost.
void grey(const std::shared_ptr<rt::DisplayObject>& button, bool greyed) {
    if (!button) return;
    if (greyed)
        button->setFilters({UiConfig::DISABLE_CMF});
    else
        button->setFilters({});
}

}  // namespace

FarmerTips::FarmerTips(std::shared_ptr<rt::DisplayObjectContainer> parent, std::shared_ptr<GoldRoll> rmbRoll,
                       std::shared_ptr<GoldRoll> drugsRoll)
    : parent_(parent), rmbRoll_(std::move(rmbRoll)), drugsRoll_(std::move(drugsRoll)) {
    skin_ = rt::ClassRegistry::instance().create<rt::MovieClip>(SKIN_CLASS);
    // Without a skin the icon, number and bar stay null. show tests skin_ before anything is
    // drawn, which keeps the later methods from reaching them.
    if (!skin_) return;
    skin_->setName("farmerTips");
    skin_->gotoAndStop(EMPTY);
    skin_->setX(-150);
    skin_->setY(-200);
    // The bar's children take no taps of their own, so a tap there lands on the bar as a whole.
    if (auto bar = skin_->getChild<rt::DisplayObjectContainer>("expBarMc")) {
        bar->setMouseChildren(false);
        expBar_ = std::make_unique<BaseProgressBar>();
        expBar_->setup(bar->getChild<rt::DisplayObject>("bar"), 300);
    }
    holyIcon_ = std::make_shared<IconPic>();
    holyIcon_->setScaleX(0.5);
    holyIcon_->setScaleY(0.5);
    auto num = std::make_shared<rt::TextField>();
    num->setMouseEnabled(false);
    num->setFilters({UiConfig::TXT_SHADOW});
    holyNum_ = num;
}

// Both listeners are bound to this object, so they must go before it does, even if the panel is
// destroyed while still on screen.
FarmerTips::~FarmerTips() {
    EventManager::removeEventListener(HIDE, rt::listener(this, &FarmerTips::onHide));
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &FarmerTips::onTime));
}

// The row after the current level supplies the experience needed, in up_time. If either row is
// missing the answer is no. redraw greys the button by this test and upgrade repeats it on the
// tap, so both follow one rule.
bool FarmerTips::canPromote() {
    const auto row = FarmerTable::getVO(HerbalGardenData::farmerQuality, HerbalGardenData::farmerLv);
    const auto next =
        FarmerTable::getNextLvTableVO(HerbalGardenData::farmerQuality, HerbalGardenData::farmerLv + 1);
    return row && next && row->quality != FarmerTable::TOP_QUALITY && row->lv == FarmerTable::TOP_LV &&
           HerbalGardenData::farmerExp == next->up_time;
}

// The price sits on the first level of the next quality: a farmer of quality 2 pays the up_money
// of quality 3, level 1. It is 0 when there is no such row.
int FarmerTips::promotePrice() {
    const auto row = FarmerTable::getVO(HerbalGardenData::farmerQuality + 1, 1);
    return row ? row->up_money : 0;
}

void FarmerTips::rechargePrompt() {
    RechargePrompt::show();
}

// Makes no balance test itself, so callers compare the price with the ingots first. The mirrored
// balance drops before the server has answered.
void FarmerTips::pay(int price, const std::shared_ptr<GoldRoll>& rmbRoll) {
    PlayerData::setRmb(PlayerData::rmb() - price);
    if (rmbRoll) rmbRoll->setValue(PlayerData::rmb());
}

void FarmerTips::promote(bool& flag, std::shared_ptr<GoldRoll> rmbRoll, std::function<void()> beforeSend,
                         std::function<void()> onReply) {
    const int price = promotePrice();
    // The lambda keeps flag by reference until the question is answered, so flag must outlive the
    // prompt; upgrade passes a static. The price is fixed when the promotion starts, while the
    // balance is read on the answer. With a price of 200 and 150 ingots the recharge prompt opens,
    // nothing is deducted or sent, and beforeSend does not run, though the box choice is already
    // stored.
    auto go = [&flag, price, rmbRoll, beforeSend, onReply](bool box) {
        flag = box;
        if (price > PlayerData::rmb()) return rechargePrompt();
        pay(price, rmbRoll);
        if (beforeSend) beforeSend();
        auto done = BusyReply::begin(0);
        HerbalGardenData::farmerUp([done, onReply] {
            if (done() && onReply) onReply();
        });
    };
    // Passing true keeps the question switched off, since go writes its argument back into flag.
    if (flag) return go(true);
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(PROMOTE_ASK_MSG), price,
                            LanguageConfig::markup(PROMOTE_MSG)),
        [go](bool ok, std::optional<bool> box) {
            // Refusing leaves flag as it was; a confirmation that carries no box value counts as
            // unticked.
            if (ok) go(box.value_or(false));
        },
        true, true, true);
}

// Being attached to a parent is the only record of visibility, so no separate flag can drift from
// the display tree.
bool FarmerTips::isShow() const {
    return skin_ && skin_->parent();
}

int FarmerTips::frame() const {
    return skin_ ? skin_->currentFrame() : 0;
}

void FarmerTips::show() {
    // The parent is held weakly, so the panel does not keep the garden's container alive; once
    // that is gone, show does nothing.
    auto parent = parent_.lock();
    if (!skin_ || !parent) return;
    // The HIDE listener lives only while the panel is up. GardenFrame sends that event when the
    // own plot ripens, which closes a panel still drawn for growing herbs.
    EventManager::addEventListener(HIDE, rt::listener(this, &FarmerTips::onHide));
    parent->addChild(skin_);
    redraw();
}

void FarmerTips::hide(bool) {
    // Makes a repeated call harmless, for example when a HIDE event follows a tap that has already
    // closed the panel.
    if (!isShow()) return;
    EventManager::removeEventListener(HIDE, rt::listener(this, &FarmerTips::onHide));
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &FarmerTips::onTime));
    // Must be reset along with the listener: redraw registers for time updates only while this is
    // false, so a stale true would freeze the countdown at the next show.
    timing_ = false;
    showHolyWater(false);
    skin_->parent()->removeChild(skin_.get());
}

void FarmerTips::onHide(const rt::Value&) {
    hide();
}

void FarmerTips::write(std::string_view part, std::string_view text) {
    // A part that is not found is skipped, so callers may name parts without testing for them.
    if (auto field = skin_->getChild<rt::TextField>(part)) {
        field->setText(text);
        UiConfig::setTextFont(*field);
        field->setMouseEnabled(false);
    }
}

void FarmerTips::redraw() {
    const int quality = HerbalGardenData::farmerQuality;
    const auto row = FarmerTable::getVO(quality, HerbalGardenData::farmerLv);
    const auto next = FarmerTable::getNextLvTableVO(quality, HerbalGardenData::farmerLv + 1);
    const auto garden = HerbalGardenTable::getVO(MyRegData::getBuildingLv(HerbalGardenData::GARDEN_BUILDING));
    int frame = EMPTY;
    if (HerbalGardenData::farm != 0) frame = HerbalGardenData::getRemainTime() > 0 ? GROWING : RIPE;
    // The frame is set before any part is looked up, so that the texts and buttons found below are
    // those of the state being shown.
    skin_->gotoAndStop(frame);
    if (auto name = skin_->getChild<rt::TextField>("nameTxt")) {
        // Without a row the panel falls back to an empty name, the colour of quality 1, level 0
        // and the first avatar picture.
        name->setText(row ? row->name : std::string());
        name->setTextColor(UiConfig::qualityToColor(row ? row->quality : 1));
        UiConfig::setTextFont(*name);
        name->setMouseEnabled(false);
    }
    write("lvTxt", "Lv." + std::to_string(row ? row->lv : 0));
    // Pictures start at quality 2: quality 4 shows frame 3, while qualities 1 and 2 both show
    // frame 1.
    if (auto avatar = skin_->getChild<rt::MovieClip>("avatarMc"))
        avatar->gotoAndStop(std::max(1, (row ? row->quality : 2) - 1));
    const int need = next ? next->up_time : 0;
    // Experience 30 of 120 fills the bar to 0.25. With no next row, or a need of 0, it shows full,
    // which also avoids dividing by zero.
    if (expBar_) expBar_->setProgress(need > 0 ? static_cast<double>(HerbalGardenData::farmerExp) / need : 1);
    if (auto bar = skin_->getChild<rt::DisplayObjectContainer>("expBarMc"))
        if (auto txt = bar->getChild<rt::TextField>("txt")) {
            txt->setText(std::to_string(HerbalGardenData::farmerExp) + "/" + std::to_string(need));
            UiConfig::setTextFont(*txt);
        }
    write("surplusTimeTxt", TimeUtils::getHourTimeStr(HerbalGardenData::farmerTime));
    showHolyWater(frame == GROWING);
    if (frame == EMPTY) {
        grey(skin_->getChild<rt::DisplayObject>("upBtn"), !canPromote());
        grey(skin_->getChild<rt::DisplayObject>("growBtn"), !FunOpenData::isOpen(GardenFrame::PLANT_FUN));
        return;
    }
    write("helpTxt", msg(HELP_MSG) + ":" + std::to_string(HerbalGardenData::farmHelp) + "/" +
                         std::to_string(garden ? garden->help : 0));
    write("outputTxt", msg(OUTPUT_MSG) + ":" + std::to_string(HerbalGardenData::getCurrentOutput()) + "%");
    write("totalOutputTxt",
          msg(TOTAL_MSG) + ":" + std::to_string(HerbalGardenData::getPlanOnOutput()) + msg(HERBS_MSG));
    // timing_ guards against registering twice. A ripe plot passes through here too: the direct
    // onTime call below finds no time left, takes the listener off again and writes the ripe text,
    // so this call must come after timing_ is set.
    if (!timing_)
        EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &FarmerTips::onTime));
    timing_ = true;
    onTime(rt::Value::null());
}

void FarmerTips::onTime(const rt::Value&) {
    const int left = HerbalGardenData::getRemainTime();
    if (left <= 0) {
        EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &FarmerTips::onTime));
        timing_ = false;
        write("ripeTimeTxt", msg(RIPE_TIME_MSG) + " (" + msg(RIPE_MSG) + ")");
        return;
    }
    // Both texts change with each time update, since the cost of finishing at once is asked for
    // anew along with the time left.
    write("ripeTimeTxt", msg(RIPE_TIME_MSG) + " " + TimeUtils::getTimeFormat(left));
    write("needGoldTxt", std::to_string(HerbalGardenData::getRightNowMoney()));
}

void FarmerTips::showHolyWater(bool on) {
    // Both parts are detached first, so a redraw cannot leave an old pair behind, and a call with
    // false is simply the removal. They are added by code, so changing the frame is not relied on
    // to take them away.
    for (const auto& part : {std::static_pointer_cast<rt::DisplayObject>(holyIcon_), holyNum_})
        if (part && part->parent()) part->parent()->removeChild(part.get());
    if (!on || !skin_) return;
    auto button = skin_->getChild<rt::DisplayObject>("quickenBtn");
    // Positions follow the button of the current frame: at x 100 the icon goes to 54 and the
    // number to 78, 24 lower. Without a button they are placed relative to 0, 0.
    const double x = button ? button->x() : 0, y = button ? button->y() : 0;
    if (const auto* item = ItemTable::getTableVO(HerbalGardenData::HOLY_WATER)) holyIcon_->update(item->icon);
    holyIcon_->setX(x - 46);
    holyIcon_->setY(y);
    skin_->addChild(holyIcon_);
    if (auto num = std::dynamic_pointer_cast<rt::TextField>(holyNum_)) {
        num->setText(std::to_string(ItemData::getItemNum(HerbalGardenData::HOLY_WATER)));
        UiConfig::setTextFont(*num);
        num->setX(x - 22);
        num->setY(y + 24);
        skin_->addChild(num);
    }
}

void FarmerTips::clickTouch(const rt::Value& target) {
    // The tap may hit a label or picture inside a button, so the search climbs the parents until a
    // known name turns up. It stops at the skin, and a tap on no button does nothing.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "growBtn") return grow();
        if (name == "upBtn") return upgrade();
        if (name == "quickenBtn") return quicken();
        if (name == "stopBtn") return stopGrowing();
        if (name == "reapBtn") return hide();
    }
}

void FarmerTips::grow() {
    if (!FunOpenData::isOpen(GardenFrame::PLANT_FUN)) return FunLockToast::show(GardenFrame::PLANT_FUN);
    EventManager::dispatchEvent(PlantFrame::SHOW, true);
    hide();
}

void FarmerTips::upgrade() {
    if (!canPromote()) {
        const auto next =
            FarmerTable::getNextLvTableVO(HerbalGardenData::farmerQuality, HerbalGardenData::farmerLv + 1);
        // Tells two refusals apart: a farmer at the top quality and level with full experience has
        // nothing left to reach, anyone else still lacks level or experience.
        const bool top = HerbalGardenData::farmerQuality == FarmerTable::TOP_QUALITY &&
                         HerbalGardenData::farmerLv == FarmerTable::TOP_LV && next &&
                         HerbalGardenData::farmerExp == next->up_time;
        Message::show(msg(top ? TOP_MSG : NOT_FULL_MSG));
        return;
    }
    auto self = std::static_pointer_cast<FarmerTips>(shared_from_this());
    // The prompt may outlast the panel, so its callback holds a weak pointer. shared_from_this
    // needs the panel to be owned by a shared_ptr.
    std::weak_ptr<FarmerTips> weak = self;
    promote(
        isNotPromptUp, rmbRoll_,
        [weak] {
            if (auto me = weak.lock()) me->hide();
        },
        [] { EventManager::dispatchEvent(REMOVE_FARMER_UP_MC, true); });
}

void FarmerTips::quicken() {
    const int price = HerbalGardenData::getRightNowMoney();
    std::weak_ptr<FarmerTips> weak = std::static_pointer_cast<FarmerTips>(shared_from_this());
    auto go = [weak, price](bool box) {
        isNotPromptQuicken = box;
        auto me = weak.lock();
        // Holy water goes before ingots: with at least one in stock no ingots are tested or
        // deducted here. With none, a price of 12 and 10 ingots, the recharge prompt opens and the
        // panel stays up. The stock is read on the answer, the price on the tap.
        if (ItemData::getItemNum(HerbalGardenData::HOLY_WATER) <= 0) {
            if (price > PlayerData::rmb()) return rechargePrompt();
            pay(price, me ? me->rmbRoll_ : nullptr);
        }
        if (me) me->hide();
        auto done = BusyReply::begin(0);
        HerbalGardenData::farmToComplete([done] { done(); });
    };
    if (isNotPromptQuicken) return go(true);
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(PROMOTE_ASK_MSG), price,
                            LanguageConfig::markup(QUICKEN_MSG)),
        [go](bool ok, std::optional<bool> box) {
            if (ok) go(box.value_or(false));
        },
        true, true, true);
}

// The estimate only moves the text: the herb stock itself follows the
// server's record.
void FarmerTips::stopGrowing() {
    std::weak_ptr<FarmerTips> weak = std::static_pointer_cast<FarmerTips>(shared_from_this());
    NormalWarn::show(msg(STOP_MSG), [weak](bool ok, std::optional<bool>) {
        if (!ok) return;
        auto me = weak.lock();
        if (!me) return;
        me->hide();
        // The plot is read after the confirmation, so time spent on the question counts as growing
        // time.
        const auto garden =
            HerbalGardenTable::getVO(MyRegData::getBuildingLv(HerbalGardenData::GARDEN_BUILDING));
        const int growTime = HerbalGardenData::getBaseTime(HerbalGardenData::farm, garden.get());
        const int elapsed =
            static_cast<int>(std::trunc(TimeUtils::getTime() / 1000 - HerbalGardenData::farmStartTime));
        // Credits half the share of the elapsed time, rounded up: 100 planned herbs over 4000
        // seconds, stopped after 1000, give 100 / 4000 * 500 = 12.5, so 13. A grow time of 0 gives
        // 0 instead of a division by zero.
        const int estimate =
            growTime > 0
                ? static_cast<int>(std::ceil(static_cast<double>(HerbalGardenData::getPlanOnOutput()) /
                                             growTime * (elapsed / 2.0)))
                : 0;
        if (me->drugsRoll_) me->drugsRoll_->addAtOnce(estimate);
        auto done = BusyReply::begin(0);
        HerbalGardenData::pickFarm([done] { done(); });
    });
}

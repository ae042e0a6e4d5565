/*
 * Fills the detail panel from the recipe row handed to update(), then lets touches change the
 * number to make and refine() spend herbs on it. The number lives in the text field itself: step()
 * reads it back, wraps it and writes it through updateNum(), which reprices it. A press held past
 * a short delay turns into stepping on frame events until the touch ends or stop() is called. A
 * successful refine lowers the herb stock, redraws the panel and dispatches an event carrying the
 * caller's callback for whoever plays the effect.
 */
#include "game/view/ui/active/pharmacy/AttrFrame.h"

#include <charconv>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/DecodeString.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PharmacyData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/data/table/tableVO/MakeDrugTableVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/ItemTips.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/loop/Timer.h"
#include "runtime/text/TextField.h"

namespace pharmacy {

namespace {

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

}  // namespace

// A null skin leaves every part unset, so the other methods test their parts before use. The frame
// skin is kept as a weak pointer, because the frame may own this panel.
AttrFrame::AttrFrame(std::shared_ptr<rt::DisplayObjectContainer> skin,
                     std::shared_ptr<rt::DisplayObjectContainer> frameSkin)
    : skin_(std::move(skin)), frameSkin_(frameSkin) {
    if (!skin_) return;
    numTxt_ = skin_->getChild<rt::TextField>("numTxt");
    if (numTxt_) {
        // Digits only, and never typed into: the buttons set it.
        numTxt_->setRestrict("0-9");
        numTxt_->setMouseEnabled(false);
    }
    spendTxt_ = skin_->getChild<rt::TextField>("spendTxt");
    for (const char* quiet : {"nameTxt", "descTxt", "spendTxt"})
        if (auto field = skin_->getChild<rt::TextField>(quiet)) field->setMouseEnabled(false);
    if (auto iconMc = skin_->getChild<rt::DisplayObjectContainer>("iconMc")) {
        icon_ = std::make_unique<BaseIcon>(iconMc);
        // With its children out of the way a tap reports "iconMc" itself, the name onClick()
        // compares with.
        iconMc->setMouseChildren(false);
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &AttrFrame::onClick));
    touch_->addEventListener(Touch::BEGIN, rt::listener(this, &AttrFrame::onBegin));
    touch_->addEventListener(Touch::END, rt::listener(this, &AttrFrame::onEnd));
}

AttrFrame::~AttrFrame() {
    // The hold delay and the frame listener both call back into this object, so neither may
    // outlive it.
    stop();
}

void AttrFrame::start() {
    if (touch_) touch_->start();
}

void AttrFrame::stop() {
    if (touch_) touch_->stop();
    // Once touch is stopped no end event can be counted on, so a running repeat has to be ended
    // here.
    stopRepeat();
}

// Takes the panel off the stage but keeps row_ and the skin; the next update() with a row attaches
// it again.
void AttrFrame::clear() {
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
}

void AttrFrame::setRefineEnabled(bool on) {
    if (auto btn = skin_ ? skin_->getChild<TouchBtn>("refineBtn") : nullptr) btn->setDisable(!on);
}

// A null row is stored too, which makes refine() and showTips() do nothing, but the texts already
// drawn stay as they were.
void AttrFrame::update(const std::shared_ptr<MakeDrugTableVO>& row) {
    row_ = row;
    auto frame = frameSkin_.lock();
    if (!skin_ || !row_) return;
    if (frame && !skin_->parent()) frame->addChild(skin_);
    const ItemTableVO* drug = ItemTable::getTableVO(row_->itemId);
    if (auto name = skin_->getChild<rt::TextField>("nameTxt")) {
        name->setText(ItemData::getItemName(drug));
        name->setTextColor(UiConfig::qualityToColor(drug ? drug->quality : 1));
        UiConfig::setTextFont(*name);
    }
    if (auto desc = skin_->getChild<rt::TextField>("descTxt")) {
        desc->setHtmlText(drug ? DecodeString::replaceColor(DecodeString::replaceField(drug, drug->txt))
                               : "");
        UiConfig::setTextFont(*desc);
    }
    // Name and description come from the item row_->itemId, the picture and its tips from the item
    // row_->open. A missing item falls back to quality 1 and icon 0.
    const ItemTableVO* recipe = ItemTable::getTableVO(row_->open);
    if (icon_) icon_->setIcon(recipe ? recipe->quality : 1, recipe ? recipe->icon : 0);
    // This has to precede the colouring below: updateNum() flags the cost whenever herbs fall
    // short, and the later call rewrites it so that an unlearned recipe is not flagged.
    updateNum(1);
    const bool learned = row_->isShow;
    const bool covered = row_->needDrug <= PlayerData::drug();
    if (spendTxt_) UiConfig::setColor(*spendTxt_, std::to_string(row_->needDrug), learned && !covered);
    setRefineEnabled(learned && covered);
}

// Text that holds no leading number, such as an empty field, leaves n at 0; a missing field counts
// as 1.
int AttrFrame::getNumTextNum() const {
    if (!numTxt_) return 1;
    int n = 0;
    const std::string text = numTxt_->text();
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

int AttrFrame::maxMakeNum() const {
    // A cost of zero or less would make the division meaningless, so it yields 0, which step()
    // treats as nothing covered.
    if (!row_ || row_->needDrug <= 0) return 0;
    // Integer division drops the remainder: 50 herbs at 12 each cover 4.
    return PlayerData::drug() / row_->needDrug;
}

void AttrFrame::updateNum(int num) {
    if (numTxt_) {
        numTxt_->setText(std::to_string(num));
        UiConfig::setTextFont(*numTxt_);
    }
    if (!row_ || !spendTxt_) return;
    // Widened before multiplying, so a large number times the cost cannot overflow int.
    const int64_t cost = int64_t{row_->needDrug} * num;
    UiConfig::setColor(*spendTxt_, std::to_string(cost), cost > PlayerData::drug());
}

// Wrapping between 1 and what the herbs cover; with none covered the number
// stays 1 and says so.
void AttrFrame::step(bool up) {
    // The limit is read afresh on each step, since the herb stock can change between steps. With a
    // limit of 4, going up from 4 gives 5 and wraps to 1, and going down from 1 gives 0 and wraps
    // to 4.
    const int max = maxMakeNum();
    int n = getNumTextNum() + (up ? 1 : -1);
    if (up && n > max) {
        n = 1;
        if (max == 0) Message::show(msg(NO_HERBS_MSG));
    } else if (!up && n < 1) {
        n = max;
        if (max == 0) {
            n = 1;
            Message::show(msg(NO_HERBS_MSG));
        }
    }
    updateNum(n);
}

void AttrFrame::onClick(const rt::Value& target) {
    auto* at = target.native<rt::DisplayObject>().get();
    if (!at) return;
    // The name of the touched object alone is compared; its parents are not searched.
    const std::string& name = at->name();
    if (name == "prevBtn") return step(false);
    if (name == "nextBtn") return step(true);
    if (name == "iconMc") return showTips();
}

void AttrFrame::onBegin(const rt::Value& target) {
    auto* at = target.native<rt::DisplayObject>().get();
    if (!at || (at->name() != "prevBtn" && at->name() != "nextBtn")) return;
    // A delay still pending must be cancelled before holdTimer_ is overwritten, or its id would be
    // lost and it could no longer be stopped.
    stopRepeat();
    holdUp_ = at->name() == "nextBtn";
    holdTimer_ = rt::delay(HOLD_MS, rt::listener(this, [this] { onHold(); }));
}

void AttrFrame::onEnd(const rt::Value&) {
    stopRepeat();
}

void AttrFrame::onHold() {
    // The delay has just fired, so its id no longer names anything to cancel.
    holdTimer_ = 0;
    repeating_ = true;
    gap_ = FIRST_GAP;
    frames_ = 0;
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &AttrFrame::onEnterFrame));
}

void AttrFrame::onEnterFrame(const rt::Value&) {
    if (!repeating_) return;
    // The gap is fractional while frames are whole, so a step comes at the first frame count not
    // below it: a gap of 4 or 3.8 waits 4 frames, 2.8 waits 3, 0.8 waits 1.
    if (++frames_ < gap_) return;
    step(holdUp_);
    frames_ = 0;
    gap_ -= 0.2;
    // Past the fastest pace the gap returns to 2, so a long hold swings between one and two frames
    // per step.
    if (gap_ <= 0) gap_ = 2;
}

// Runs at each begin, end and stop, whether or not anything is pending; id 0 stands for no delay.
void AttrFrame::stopRepeat() {
    rt::cancelDelay(holdTimer_);
    holdTimer_ = 0;
    repeating_ = false;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &AttrFrame::onEnterFrame));
}

// Greying is only a look: a greyed button still refuses with its reason.
void AttrFrame::refine(std::function<void()> callBackFun) {
    if (!row_) return;
    // Greyed before the checks, so a refusal also leaves it grey until an update() judges the
    // recipe again.
    setRefineEnabled(false);
    if (!row_->isShow) {
        Message::show(msg(NOT_LEARNED_MSG));
        return;
    }
    const int num = getNumTextNum();
    const int64_t cost = int64_t{row_->needDrug} * num;
    if (cost > PlayerData::drug()) {
        Message::show(msg(NO_HERBS_MSG));
        return;
    }
    auto finish = BusyReply::begin(0);
    // The reply may arrive after the panel is gone, so the callback holds it weakly and copies
    // row, number and cost instead of reading members. This needs the panel to be owned by a
    // shared_ptr.
    std::weak_ptr<rt::Object> self = shared_from_this();
    auto row = row_;
    PharmacyData::refine(row->itemId, num, [self, row, num, cost, finish, callBackFun] {
        if (!finish()) return;
        // The stock is lowered before update(), which reads it to decide whether another refine is
        // covered.
        PlayerData::setDrug(static_cast<int>(PlayerData::drug() - cost));
        const ItemTableVO* drug = ItemTable::getTableVO(row->itemId);
        Message::show(StringUtil::compose(LanguageConfig::markup(OBTAINED_MSG), ":",
                                          (drug ? drug->name : std::string()), "x", num));
        if (auto me = std::static_pointer_cast<AttrFrame>(self.lock())) me->update(row);
        EventManager::dispatchEvent(
            ATTR_SHOW_SUCCESS_EFFECT,
            rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<Done>(callBackFun))));
    });
}

void AttrFrame::showTips() {
    if (!row_ || !skin_) return;
    auto iconMc = skin_->getChild<rt::DisplayObject>("iconMc");
    if (!iconMc) return;
    // The global position is divided by the layer's scale to get layer units: 300 at a scale of
    // 1.5 becomes 200. A zero scale counts as 1.
    const rt::Point at = iconMc->localToGlobal({0, 0});
    const double scale = ViewManager::ALL_LAYER ? ViewManager::ALL_LAYER->scaleX() : 1;
    const double s = scale ? scale : 1;
    ItemTips::getInstance()->show(ItemData::getItemVO(row_->open), static_cast<int>(at.x / s),
                                  static_cast<int>(at.y / s), ItemTips::OTHER, true);
}

}  // namespace pharmacy

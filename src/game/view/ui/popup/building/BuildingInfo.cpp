/*
 * Runs one building's panel inside the level-up window, from drawing its figures to carrying out
 * the level-up. init must run before show, since it finds the skin, the text fields and the
 * effect's position; without a skin, show, hide and redraw do nothing. A tap goes through onUpBtn,
 * payConfirmed when the queue is busy, then attempt and onLvUp, whose effect ends in a redraw.
 * Callbacks on the way hold the panel weakly, so a late answer finds either a live panel or
 * nothing.
 */
#include "game/view/ui/popup/building/BuildingInfo.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/QueueData.h"
#include "game/data/table/BuildingAttrTable.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/building/BuildingLevelUpFrame.h"
#include "game/view/ui/popup/building/BuildingLvUpEffect.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

constexpr std::string_view LABEL_COLOR = "#ffc600";
constexpr std::string_view VALUE_COLOR = "#ffffff";
constexpr std::string_view FULL_COLOR = "#1EFF2E";

// Returns null when the panel has no such field; setHtml accepts that, so a skin may leave fields
// out.
std::shared_ptr<rt::TextField> quietText(rt::DisplayObjectContainer& panel, std::string_view name) {
    auto field = panel.getChild<rt::TextField>(name);
    if (field) field->setMouseEnabled(false);
    return field;
}

void setHtml(const std::shared_ptr<rt::TextField>& field, const std::string& html) {
    if (!field) return;
    field->setHtmlText(html);
    UiConfig::setTextFont(*field);
}

}  // namespace

BuildingInfo::BuildingInfo(const std::shared_ptr<rt::DisplayObjectContainer>& parent, int buildingType)
    : buildingType(buildingType), parent_(parent), effect_(std::make_shared<BuildingLvUpEffect>()) {}

BuildingInfo::~BuildingInfo() {
    // touch_ is empty if init never ran or found no skin.
    if (touch_) touch_->stop();
}

void BuildingInfo::init() {
    auto parent = parent_.lock();
    if (!parent) return;
    // Type 3, for instance, looks for the child "mc_3". The member keeps the skin alive while hide
    // has it out of the parent.
    skin_ = parent->getChild<rt::MovieClip>("mc_" + std::to_string(buildingType));
    if (!skin_) return;
    skin_->stop();
    // The panel's own area takes no taps; its button still does.
    skin_->setMouseEnabled(false);
    levelTxt_ = quietText(*skin_, "levelTxt");
    timeTxt_ = quietText(*skin_, "timeTxt");
    moneyTxt_ = quietText(*skin_, "moneyTxt");
    // The marker only says where the effect is to play, in the skin's own coordinates. Its
    // position is kept in p_ and the marker removed so that it does not show.
    if (auto marker = skin_->getChild<rt::DisplayObject>("upEffect")) {
        p_ = rt::Point(marker->x(), marker->y());
        skin_->removeChild(marker.get());
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &BuildingInfo::onClick));
}

void BuildingInfo::show() {
    auto parent = parent_.lock();
    if (!skin_ || !parent) return;
    touch_->start();
    parent->addChild(skin_);
    // Must come after addChild: for an unbuilt building redraw calls hide, and adding the skin
    // afterwards would put the panel back on screen.
    redraw();
}

void BuildingInfo::hide() {
    if (!skin_) return;
    effect_->stop();
    touch_->stop();
    if (auto* owner = skin_->parent()) owner->removeChild(skin_.get());
}

void BuildingInfo::redraw() {
    if (!skin_) return;
    const int lv = MyRegData::getBuildingLv(buildingType);
    if (lv == 0) {
        // Not built: not offered.
        hide();
        return;
    }
    // Level 45 gives 45 / 20 + 1 = 3; the tier changes at 20, 40, 60 and so on.
    const int tier = lv / 20 + 1;
    // For the main hall the panel's own frame follows gangId, so the tier goes to the clip nested
    // inside it.
    if (buildingType == MyRegData::MAIN_HALL) {
        skin_->gotoAndStop(PlayerData::gangId());
        if (auto inner = skin_->getChild<rt::MovieClip>("iconMc")) inner->gotoAndStop(tier);
    } else {
        skin_->gotoAndStop(tier);
    }
    setHtml(levelTxt_, StringUtil::setColor(std::to_string(lv), VALUE_COLOR));
    // No fixed top level is tested here: a building counts as full when the table has no row for
    // the next level.
    auto row = BuildingAttrTable::getVO(buildingType, lv + 1);
    if (!row) {
        setHtml(timeTxt_, StringUtil::setColor(LanguageConfig::getMsg(LV_FULL_MSG), FULL_COLOR));
        // Emptied so that the price of the last step does not stay beside the "level full" text.
        setHtml(moneyTxt_, "");
        return;
    }
    setHtml(timeTxt_, StringUtil::setColor(LanguageConfig::getMsg(TIME_MSG) + ":", LABEL_COLOR) +
                          StringUtil::setColor(TimeUtils::getTimeFormat(row->time), VALUE_COLOR));
    setHtml(moneyTxt_, StringUtil::setColor(LanguageConfig::getMsg(SILVER_MSG) + ":", LABEL_COLOR) +
                           StringUtil::setColor(std::to_string(row->prize), VALUE_COLOR));
}

void BuildingInfo::onClick(const rt::Value& target) {
    auto* at = target.native<rt::DisplayObject>().get();
    if (at && at->name() == "levelUpBtn") onUpBtn();
}

void BuildingInfo::onUpBtn() {
    if (QueueData::isCanBulding()) {
        attempt();
        return;
    }
    const int price = QueueData::getBuildingRmb(0);
    // With the box ticked earlier the question is skipped, but the check of the player's ingots is
    // not.
    if (isNotPrompt) {
        payConfirmed(price);
        return;
    }
    const std::string text = LanguageConfig::getMsg(MyRegData::NO_QUEUE_MSG) + "," +
                             LanguageConfig::getMsg(PAY_MSG) + std::to_string(price) +
                             LanguageConfig::getMsg(PAY_TAIL_MSG);
    // A weak reference, because the window can go away while the question is still open.
    std::weak_ptr<rt::Object> self = shared_from_this();
    NormalWarn::show(
        text,
        [self, price](bool ok, std::optional<bool> box) {
            if (!ok) return;
            // Only a yes stores the box; declining leaves the earlier setting as it was.
            isNotPrompt = box.value_or(false);
            if (auto info = std::static_pointer_cast<BuildingInfo>(self.lock())) info->payConfirmed(price);
        },
        true, true, true);
}

// The same pay request uses a hammer first, but this window counts ingots
// alone, as its question says.
void BuildingInfo::payConfirmed(int price) {
    // Having exactly the price is enough: 10 ingots pay a price of 10, while 9 lead to the
    // recharge question.
    if (PlayerData::rmb() < price) {
        NormalWarn::show(StringUtil::compose(LanguageConfig::markup(NO_RMB_MSG), "，",
                                             LanguageConfig::markup(RECHARGE_MSG)),
                         [](bool ok, std::optional<bool>) {
                             if (!ok) return;
                             // The level-up window and the open screen are both closed before the
                             // VIP screen is opened.
                             PopupLayer::hide(FrameClass::of<BuildingLevelUpFrame>());
                             EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
                             EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<VipFrame>());
                         });
        return;
    }
    auto finish = BusyReply::begin(0);
    std::weak_ptr<rt::Object> self = shared_from_this();
    QueueData::buildingCd(0, [finish, self](const rt::Value&) {
        // If finish returns false the reply is ignored and no level-up is tried.
        if (!finish()) return;
        if (auto info = std::static_pointer_cast<BuildingInfo>(self.lock())) info->attempt();
    });
}

void BuildingInfo::attempt() {
    // An empty result means the step is allowed; otherwise it holds the finished text to show, not
    // a message id.
    if (auto refused = MyRegData::testUpLv(buildingType)) {
        Message::show(*refused);
        return;
    }
    std::weak_ptr<rt::Object> self = shared_from_this();
    // Listening starts before upLv sends the request, so the answer is not missed.
    BusyReply::wait(
        MyRegData::BUILDING_LV_UP,
        [self](const rt::Value& t) {
            if (auto info = std::static_pointer_cast<BuildingInfo>(self.lock())) info->onLvUp(t);
        },
        0);
    MyRegData::upLv(buildingType);
}

void BuildingInfo::onLvUp(const rt::Value&) {
    // The answer can come after the panel was hidden; show redraws it anyway, so the effect is
    // simply left out.
    if (!skin_ || !skin_->parent()) return;
    std::weak_ptr<rt::Object> self = shared_from_this();
    // The redraw is handed over as the effect's callback, so this method does not change the old
    // level and price itself.
    effect_->play(*skin_, p_.x, p_.y, [self] {
        if (auto info = std::static_pointer_cast<BuildingInfo>(self.lock())) info->redraw();
    });
}

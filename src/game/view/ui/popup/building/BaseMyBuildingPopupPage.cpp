/*
 * Draws one of the player's own buildings into the shared skin and turns taps into screen changes
 * or a level-up. setup must come first, as it stores the skin and turns it to the right frame;
 * update can then redraw at will, and clear ends listening and the effect. A tap on the level-up
 * button runs through onUpBtn, payConfirmed if the queue is busy, attempt and finally onLvUp. The
 * questions and replies on that path hold the page weakly, so they do nothing to it once it is
 * gone.
 */
#include "game/view/ui/popup/building/BaseMyBuildingPopupPage.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/DataIdTo.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/QueueData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/BuildingAttrTable.h"
#include "game/data/table/TaskTable.h"
#include "game/data/table/tableVO/TaskTableVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/ScreenRoute.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/building/BaseBuildingPopup.h"
#include "game/view/ui/popup/building/BuildingLevelUpFrame.h"
#include "game/view/ui/popup/building/BuildingLvUpEffect.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

// Each twenty levels share a picture and frames count from 1: levels 0 to 19 give frame 1, 20
// gives 2 and 99 gives 5.
int tierFrame(int lv) {
    return lv / 20 + 1;
}

void setText(rt::DisplayObjectContainer& holder, std::string_view name, const std::string& text) {
    if (auto field = holder.getChild<rt::TextField>(name)) {
        // Taps are recognised by the name of the object hit, so the text must not become the
        // target itself.
        field->setMouseEnabled(false);
        field->setText(text);
        UiConfig::setTextFont(*field);
    }
}

}  // namespace

// A Lead holds its button and tab names as string views, so the strings passed in must outlive the
// page, as literals do.
BaseMyBuildingPopupPage::BaseMyBuildingPopupPage(int type, std::vector<Lead> leads, int pageFun)
    : type(type),
      leads_(std::move(leads)),
      pageFun_(pageFun),
      effect_(std::make_shared<BuildingLvUpEffect>()) {}

BaseMyBuildingPopupPage::~BaseMyBuildingPopupPage() {
    EventManager::removeEventListener(FunOpenData::OPEN,
                                      rt::listener(this, &BaseMyBuildingPopupPage::onFunOpen));
}

void BaseMyBuildingPopupPage::setup(const std::shared_ptr<rt::MovieClip>& s) {
    skin = s;
    // The type doubles as the frame number. The frame is turned before update and evaluate look up
    // parts by name.
    skin->gotoAndStop(type);
    update();
    bool gated = false;
    // A page whose leads all have function id 0 has nothing to grey, so it neither listens for
    // openings nor evaluates.
    for (const Lead& lead : leads_) gated = gated || lead.funId != 0;
    if (!gated) return;
    EventManager::addEventListener(FunOpenData::OPEN,
                                   rt::listener(this, &BaseMyBuildingPopupPage::onFunOpen));
    evaluate();
}

void BaseMyBuildingPopupPage::clear() {
    EventManager::removeEventListener(FunOpenData::OPEN,
                                      rt::listener(this, &BaseMyBuildingPopupPage::onFunOpen));
    effect_->stop();
}

void BaseMyBuildingPopupPage::update() {
    // Empty until setup has run for the first time.
    if (!skin) return;
    const int lv = MyRegData::getBuildingLv(type);
    setText(*skin, "nameTxt",
            DataIdTo::buildingTypeToName(type).value_or("") + " " + std::to_string(lv) +
                LanguageConfig::getMsg(LV_MSG));
    if (auto icon = skin->getChild<rt::MovieClip>("iconMc")) {
        icon->setMouseEnabled(false);
        icon->setMouseChildren(false);
        // The main hall's picture is nested: the outer clip's frame follows the player's gangId,
        // and the inner clip of the same name shows the level tier.
        if (type == MyRegData::MAIN_HALL) {
            icon->gotoAndStop(PlayerData::gangId());
            if (auto inner = icon->getChild<rt::MovieClip>("iconMc")) inner->gotoAndStop(tierFrame(lv));
        } else {
            icon->gotoAndStop(tierFrame(lv));
        }
    }
    auto up = skin->getChild<rt::DisplayObjectContainer>("upMc");
    if (!up) return;
    up->setMouseChildren(false);
    // An unbuilt building and one at its top have no next step to price.
    auto row = lv > 0 && lv < MAX_LV ? BuildingAttrTable::getVO(type, lv + 1) : nullptr;
    // At level 98 the row for 99 is shown, at 99 nothing is. A step missing from the table hides
    // the panel in the same way.
    up->setVisible(row != nullptr);
    if (!row) return;
    setText(*up, "timeTxt", TimeUtils::getTimeFormat(row->time));
    setText(*up, "moneyTxt", std::to_string(row->prize));
}

// The pointer returned points into leads_, which stays unchanged after construction, so it is good
// for as long as the page lives.
const BaseMyBuildingPopupPage::Lead* BaseMyBuildingPopupPage::leadOf(const rt::DisplayObject* target) const {
    for (const Lead& lead : leads_)
        if (target && target->name() == lead.btn) return &lead;
    return nullptr;
}

void BaseMyBuildingPopupPage::evaluate() {
    if (!skin) return;
    for (const Lead& lead : leads_) {
        if (lead.funId == 0) continue;
        if (auto btn = skin->getChild<TouchBtn>(lead.btn)) btn->setDisable(!FunOpenData::isOpen(lead.funId));
    }
}

void BaseMyBuildingPopupPage::onFunOpen(const rt::Value& id) {
    // With a pageFun of 7, only the opening of function 7 gets through; with 0, every opening
    // does. evaluate then checks all gated leads, not just the one concerned.
    if (pageFun_ != 0 && id.toInt() != pageFun_) return;
    evaluate();
}

void BaseMyBuildingPopupPage::greyedToast(const Lead& lead) const {
    // The page's own function takes precedence over the lead's. If no task is listed for it, the
    // player gets the general "not open" message instead of a task name.
    const int fun = pageFun_ != 0 ? pageFun_ : lead.funId;
    const auto row = TaskTable::dataByFunCode.find(fun);
    if (fun == 0 || row == TaskTable::dataByFunCode.end() || !row->second) {
        Message::show(LanguageConfig::getMsg(NOT_OPEN_MSG));
        return;
    }
    Message::show(StringUtil::compose(LanguageConfig::markup(TASK_DONE_MSG), " ", row->second->name, " ",
                                      LanguageConfig::markup(OPENS_AFTER_MSG)));
}

void BaseMyBuildingPopupPage::beginTouch(const rt::DisplayObject* target) {
    // Sent on the press, ahead of the click and whether or not a level-up turns out to be
    // possible.
    if (target && target->name() == "upBtn") EventManager::dispatchEvent(UP_BTN_BEGIN, true);
}

void BaseMyBuildingPopupPage::clickTouch(const rt::DisplayObject* target) {
    if (!target || !skin) return;
    if (const Lead* lead = leadOf(target)) {
        auto btn = skin->getChild<TouchBtn>(lead->btn);
        // Greyed buttons still report their clicks here, which is what lets them explain
        // themselves. A lead whose button is not found in the skin counts as enabled.
        if (btn && btn->disable()) {
            greyedToast(*lead);
            return;
        }
        leadTo(*lead);
        return;
    }
    if (target->name() == "upBtn") onUpBtn();
}

void BaseMyBuildingPopupPage::leadTo(const Lead& lead) {
    ScreenRoute::open(ScreenRoute::Route{lead.cls, ScreenRoute::Host::FRAME, lead.tab, 0});
    BaseBuildingPopup::hideBuildingPopup();
}

// A busy queue is cleared first, for a hammer or ingots; the level-up test
// then runs in full whatever the pay reply held.
void BaseMyBuildingPopupPage::onUpBtn() {
    if (QueueData::isCanBulding()) {
        attempt();
        return;
    }
    const int price = QueueData::getBuildingRmb(0);
    // The box was ticked earlier, so the question is skipped, though payConfirmed still checks
    // that the player can pay.
    if (isNotPrompt) {
        payConfirmed(price);
        return;
    }
    const std::string text =
        LanguageConfig::getMsg(PAY_MSG) + std::to_string(price) + LanguageConfig::getMsg(PAY_HAMMER_MSG);
    // The page may be gone by the time the question is answered, so the callback must not keep it
    // alive or rely on it.
    std::weak_ptr<IBuildPopupPage> self = std::static_pointer_cast<IBuildPopupPage>(shared_from_this());
    NormalWarn::show(
        text,
        [self, price](bool ok, std::optional<bool> box) {
            if (!ok) return;
            // Stored only on a yes, so ticking the box and then declining changes nothing. It is
            // set before the page is looked up and so is kept even if the page is gone.
            isNotPrompt = box.value_or(false);
            if (auto page = std::static_pointer_cast<BaseMyBuildingPopupPage>(self.lock()))
                page->payConfirmed(price);
        },
        true, true, true);
}

void BaseMyBuildingPopupPage::payConfirmed(int price) {
    // One hammer is enough whatever the price. Without one, a price of 10 passes with 10 ingots
    // and is turned down with 9.
    if (ItemData::getItemNum(HAMMER) <= 0 && price > PlayerData::rmb()) {
        NormalWarn::show(StringUtil::compose(LanguageConfig::markup(NO_RMB_MSG), "，",
                                             LanguageConfig::markup(RECHARGE_MSG)),
                         [](bool ok, std::optional<bool>) {
                             if (!ok) return;
                             BaseBuildingPopup::hideBuildingPopup();
                             // The open screen is told to close before the VIP screen is asked
                             // for.
                             EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
                             EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<VipFrame>());
                         });
        return;
    }
    auto finish = BusyReply::begin(0);
    std::weak_ptr<IBuildPopupPage> self = std::static_pointer_cast<IBuildPopupPage>(shared_from_this());
    QueueData::buildingCd(0, [finish, self](const rt::Value&) {
        // A false from finish means this reply is no longer to be acted on, so no level-up
        // follows.
        if (!finish()) return;
        if (auto page = std::static_pointer_cast<BaseMyBuildingPopupPage>(self.lock())) page->attempt();
    });
}

void BaseMyBuildingPopupPage::attempt() {
    // Zero means the step is allowed; any other value is the id of the message that says why not.
    const int refused = MyRegData::testUpLvMsg(type);
    if (refused == 0) {
        std::weak_ptr<IBuildPopupPage> self = std::static_pointer_cast<IBuildPopupPage>(shared_from_this());
        // The wait is registered before upLv sends the request, so the answer cannot arrive
        // unheard.
        BusyReply::wait(
            MyRegData::BUILDING_LV_UP,
            [self](const rt::Value& t) {
                if (auto page = std::static_pointer_cast<BaseMyBuildingPopupPage>(self.lock()))
                    page->onLvUp(t);
            },
            0);
        MyRegData::upLv(type);
        return;
    }
    Message::show(LanguageConfig::getMsg(refused));
    // When the main hall's level is what holds the building back, the popup gives way to the
    // level-up window.
    if (refused == MyRegData::MAIN_HALL_LV_MSG) {
        BaseBuildingPopup::hideBuildingPopup();
        PopupLayer::show(FrameClass::of<BuildingLevelUpFrame>());
    }
}

// The main hall's first step closes the popup rather than playing the
// effect over it.
void BaseMyBuildingPopupPage::onLvUp(const rt::Value& t) {
    if (t.toInt() == MyRegData::MAIN_HALL && MyRegData::getBuildingLv(MyRegData::MAIN_HALL) == 2) {
        BaseBuildingPopup::hideBuildingPopup();
        return;
    }
    // A skin without a parent has been taken off the screen, so there is nothing to play the
    // effect on.
    if (skin && skin->parent()) effect_->play(*skin, 0, 0);
}

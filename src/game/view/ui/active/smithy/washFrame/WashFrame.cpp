/*
 * Runs the washing of one piece: a silver wash or one of two ingot washes, then the choice to keep
 * the proposed values or drop them. Control moves between the two frames of the button list: frame
 * 1 offers the washes with their prices or the cool-down, and frame 2 shows a result waiting for
 * an answer. A reply enters through showResult(), which fills the bars and turns to frame 2;
 * replacing or letting go turns back to frame 1. update() looks up the table row that gives both
 * the silver price and the attributes to show, so it runs before setAttrBar() and setBtn().
 */
#include "game/view/ui/active/smithy/washFrame/WashFrame.h"

#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/EquData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/VipData.h"
#include "game/data/table/EquSuccinctTable.h"
#include "game/data/table/EquTable.h"
#include "game/data/table/VipTable.h"
#include "game/data/table/tableVO/EquSuccinctTableVO.h"
#include "game/data/table/tableVO/EquTableVO.h"
#include "game/data/table/tableVO/VipTableVO.h"
#include "game/data/vo/EquVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace smithy {

namespace {

// One zero for each of the five attributes. The array is built on first use and shared by the
// washes that take locks.
const rt::Value& noLocks() {
    static const rt::Value locks = rt::Value::array({0, 0, 0, 0, 0});
    return locks;
}

}  // namespace

WashFrame::WashFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : SmithyTab(parent, CLASS_NAME) {
    contentMc_ = skin_->getChild<rt::DisplayObjectContainer>("contentMc");
    leftNumMc_ = skin_->getChild<rt::DisplayObjectContainer>("leftNumMc");
    if (leftNumMc_) leftNumMc_->setMouseChildren(false);
    if (contentMc_) {
        attrBar1 =
            std::make_unique<AttributeBar>(contentMc_->getChild<rt::DisplayObjectContainer>("attrBarMc1"));
        attrBar2 =
            std::make_unique<AttributeBar>(contentMc_->getChild<rt::DisplayObjectContainer>("attrBarMc2"));
    }
}

// Null both for an empty tab and for a record of another kind, such as partner equipment, so
// either way the tab counts as empty.
std::shared_ptr<EquVO> WashFrame::piece() const {
    return std::dynamic_pointer_cast<EquVO>(data);
}

// Looked up afresh at each call and null without the content part, so callers test the result.
std::shared_ptr<rt::MovieClip> WashFrame::btnList() const {
    return contentMc_ ? contentMc_->getChild<rt::MovieClip>("btnList") : nullptr;
}

bool WashFrame::showsResult() const {
    auto list = btnList();
    return list && list->currentFrame() == 2;
}

void WashFrame::show() {
    // The number of washes used can change while the tab is open, so it is redrawn on the event;
    // hide() takes the listener off again.
    EventManager::addEventListener(EquData::UPDATE_WASH_NUM, rt::listener(this, &WashFrame::setLeftNumMc));
    SmithyTab::show();
    setLeftNumMc();
}

void WashFrame::hide() {
    listenTime(false);
    EventManager::removeEventListener(EquData::UPDATE_WASH_NUM, rt::listener(this, &WashFrame::setLeftNumMc));
    SmithyTab::hide();
}

void WashFrame::listenTime(bool on) {
    if (on)
        EventManager::addEventListener(TimeManager::TIME_UPDATE,
                                       rt::listener(this, &WashFrame::onTimeUpdate));
    else
        EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                          rt::listener(this, &WashFrame::onTimeUpdate));
}

void WashFrame::update() {
    drawIcon();
    auto equ = piece();
    // A new piece starts at the offers. An unanswered result belongs to the piece before it, and
    // setBtn() works only on frame 1.
    if (auto list = btnList()) list->gotoAndStop(1);
    equSuccinctTabelVO = nullptr;
    if (!equ) {
        listenTime(false);
        // The content leaves the tab but stays alive through the member, to be added back with the
        // next piece.
        if (contentMc_ && contentMc_->parent()) contentMc_->parent()->removeChild(contentMc_.get());
        if (auto name = text("nameTxt")) name->setText("");
        return;
    }
    const EquTableVO* kind = EquTable::getTableVO(equ->tableId);
    if (kind)
        equSuccinctTabelVO =
            EquSuccinctTable::getTableVO(PlayerData::lv(), equ->quality, kind->mainType, kind->minorType);
    if (auto name = text("nameTxt"))
        name->setHtmlText(pieceName(kind ? kind->name : "", equ->addNum, equ->quality));
    if (contentMc_ && !contentMc_->parent()) skin_->addChild(contentMc_);
    setAttrBar();
    setBtn();
}

// Gives the two bars the first two attributes whose limit is not 0. Limits of 0, 30, 0, 20, 0 put
// index 2 on the first bar and index 4 on the second; a third washable attribute would not be
// shown.
void WashFrame::setAttrBar() {
    auto equ = piece();
    if (!equ || !attrBar1 || !attrBar2) return;
    std::array<int, 5> most{};
    if (equSuccinctTabelVO)
        most = {equSuccinctTabelVO->maxHp, equSuccinctTabelVO->normalAtt, equSuccinctTabelVO->magicAtt,
                equSuccinctTabelVO->normalDef, equSuccinctTabelVO->magicDef};
    int shown = 0;
    for (int index = 1; index <= 5 && shown < 2; ++index) {
        if (most[index - 1] == 0) continue;
        (shown == 0 ? attrBar1 : attrBar2)->update(*equ, index);
        ++shown;
    }
    // A row without a washable attribute shows no bar.
    if (shown < 1) attrBar1->hide();
    if (shown < 2) attrBar2->hide();
}

// Fills frame 1 with either the prices or the countdown. On frame 2 it only stops the listener, as
// the fields it writes belong to the offers.
void WashFrame::setBtn() {
    listenTime(false);
    auto list = btnList();
    if (!list || list->currentFrame() != 1) return;
    const int pay = equSuccinctTabelVO ? equSuccinctTabelVO->pay : 0;
    const bool cooling = EquData::getWashTime() > 0;
    auto part = [&](std::string_view name) { return list->getChild<rt::DisplayObjectContainer>(name); };
    auto normal = part("normalMc");
    // Only the silver button is disabled here. A click on an ingot wash during the cool-down is
    // turned down in clickWashByRmbBtn().
    if (normal)
        if (auto btn = normal->getChild<TouchBtn>("normalBtn"))
            btn->setDisable(cooling || pay > PlayerData::gold());
    if (cooling) {
        listenTime(true);
        // Drawn at once, so that no old price stays until the next tick.
        return onTimeUpdate({});
    }
    auto spendOf = [&](const std::shared_ptr<rt::DisplayObjectContainer>& mc) {
        return mc ? mc->getChild<rt::TextField>("spendTxt") : nullptr;
    };
    if (auto field = spendOf(normal))
        UiConfig::setColor(*field, std::to_string(pay), pay > PlayerData::gold());
    if (auto field = spendOf(part("specialMc")))
        UiConfig::setColor(*field, std::to_string(EquData::RMB_SUCCINCT),
                           EquData::RMB_SUCCINCT > PlayerData::rmb());
    if (auto field = spendOf(part("extremeMc")))
        UiConfig::setColor(*field, std::to_string(EquData::BIG_RMB_SUCCINCT),
                           EquData::BIG_RMB_SUCCINCT > PlayerData::rmb());
}

void WashFrame::onTimeUpdate(const rt::Value&) {
    auto list = btnList();
    if (!list) return listenTime(false);
    const int left = EquData::getWashTime();
    if (left <= 0) {
        listenTime(false);
        // The cool-down is over: setBtn() enables the silver button if there is silver enough and
        // writes the three prices back over the time and the blanks.
        return setBtn();
    }
    auto spendOf = [&](std::string_view name) {
        auto mc = list->getChild<rt::DisplayObjectContainer>(name);
        return mc ? mc->getChild<rt::TextField>("spendTxt") : nullptr;
    };
    if (auto field = spendOf("normalMc")) field->setText(TimeUtils::getTimeFormat(left));
    if (auto field = spendOf("specialMc")) field->setText("");
    if (auto field = spendOf("extremeMc")) field->setText("");
}

// The count of digits, used to place the label behind the number. It stops at 4, so a number of
// 10000 or more still counts as four digits wide.
int WashFrame::getNumSize(int num) {
    if (num < 10) return 1;
    if (num < 100) return 2;
    if (num < 1000) return 3;
    return 4;
}

// The allowance of the player's VIP level less the washes done. It can fall below 0, for example
// 10 less 12, so callers test for 0 or less.
int WashFrame::getLeftTrainNum() {
    return VipTable::allowance(&VipTableVO::equQuenching, VipData::lv) - EquData::getWashNum();
}

void WashFrame::setLeftNumMc(const rt::Value&) {
    if (!leftNumMc_) return;
    while (leftNumMc_->numChildren() > 0) leftNumMc_->removeChildAt(0);
    // The digits below have no picture for a minus sign: it would come out as frame -2.
    const int left = std::max(0, getLeftTrainNum());
    const std::string digits = std::to_string(left);
    for (size_t i = 0; i < digits.size(); ++i) {
        auto digit = PublicAsset::getDigit();
        if (!digit) continue;
        // Frame 1 is the digit 0, so 37 uses frames 4 and 8, at 0 and one digit width, and the
        // label follows at two widths.
        digit->gotoAndStop(digits[i] - '0' + 1);
        digit->setX(static_cast<double>(i) * DIGIT_WIDTH);
        leftNumMc_->addChild(digit);
    }
    if (auto label = PublicAsset::getTimeString()) {
        label->setX(getNumSize(left) * DIGIT_WIDTH);
        leftNumMc_->addChild(label);
    }
}

void WashFrame::onTap(const std::string& name, const std::shared_ptr<rt::DisplayObject>&) {
    // The icon's tips come before the test for a piece, as they depend on no wash state.
    if (name == ITEM_SKIN_NAME) return showTips();
    if (!piece()) return;
    if (name == "normalBtn" || name == "washBtn") {
        clickWashBtn();
    } else if (name == "specialBtn") {
        clickWashByRmbBtn(1);
    } else if (name == "extremeBtn") {
        clickWashByRmbBtn(2);
    } else if (name == "replaceBtn") {
        clickReplaceBtn();
    } else if (name == "okBtn") {
        // Letting go sends no request; the proposal is only dropped from view.
        letGo();
    } else if (name == "delCdBtn") {
        clickDelCd();
    }
}

void WashFrame::clickWashBtn() {
    auto equ = piece();
    if (!equ) return;
    // The count of washes is tested before cost, so a player with none left gets that message
    // first.
    if (getLeftTrainNum() <= 0) return Message::show(LanguageConfig::getMsg(MSG_NO_WASHES));
    const int pay = equSuccinctTabelVO ? equSuccinctTabelVO->pay : 0;
    if (auto refusal = EquData::getWashError(pay)) return Message::show(*refusal);
    auto finish = BusyReply::begin(0);
    auto self = std::static_pointer_cast<WashFrame>(shared_from_this());
    EquData::succinct(equ->serverId, noLocks(),
                      [weak = std::weak_ptr<WashFrame>(self), finish](const rt::Value& reply) {
                          if (!finish()) return;
                          if (auto tab = weak.lock()) tab->showResult(reply);
                      });
}

void WashFrame::showResult(const rt::Value& reply) {
    // A reply can arrive after the tab was closed or emptied, or be no list of values; then the
    // offers stay as they are.
    if (!isShown() || !piece() || !reply.isArray()) return;
    attrBar1->updateWashValue(reply);
    attrBar2->updateWashValue(reply);
    if (auto list = btnList()) list->gotoAndStop(2);
    // The countdown has no place on frame 2. setBtn() starts it again on the way back to frame 1.
    listenTime(false);
}

void WashFrame::clickWashByRmbBtn(int type) {
    if (!piece()) return;
    if (getLeftTrainNum() <= 0) return Message::show(LanguageConfig::getMsg(MSG_NO_WASHES));
    spend = type == 1 ? EquData::RMB_SUCCINCT : EquData::BIG_RMB_SUCCINCT;
    if (type == 2 && VipData::lv < VipTable::getOpenEspecialLevel())
        return Message::show(LanguageConfig::getMsg(MSG_VIP_LOW));
    // A refusal during the cool-down is shown as a message. Without a cool-down it is taken for a
    // lack of ingots and leads to the recharge.
    if (auto refusal = EquData::getRmbWashError(spend)) {
        if (EquData::getWashTime() > 0) return Message::show(*refusal);
        return askRecharge();
    }
    // One flag serves both ingot washes, so a box ticked for one also silences the prompt for the
    // other. The prompt for clearing the cool-down has its own flag.
    if (isSpecialNotPrompt) return paidWash(type, true);
    auto self = std::static_pointer_cast<WashFrame>(shared_from_this());
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(MSG_SPEND), spend, LanguageConfig::markup(MSG_SPECIAL)),
        [weak = std::weak_ptr<WashFrame>(self), type](bool ok, std::optional<bool> box) {
            auto tab = weak.lock();
            if (ok && tab) tab->paidWash(type, box.value_or(false));
        },
        true, true, true);
}

void WashFrame::paidWash(int type, bool box) {
    isSpecialNotPrompt = box;
    // Fetched again, because the piece may have been taken out while the dialog was open.
    auto equ = piece();
    if (!equ) return;
    auto finish = BusyReply::begin(0);
    auto self = std::static_pointer_cast<WashFrame>(shared_from_this());
    auto done = [weak = std::weak_ptr<WashFrame>(self), finish](const rt::Value& reply) {
        if (!finish()) return;
        if (auto tab = weak.lock()) tab->showResult(reply);
    };
    // Only the first ingot wash takes locks; the larger one is sent with the piece alone.
    if (type == 1)
        EquData::rmbSuccinct(equ->serverId, noLocks(), done);
    else
        EquData::bigRmbSuccinct(equ->serverId, done);
}

void WashFrame::clickReplaceBtn() {
    auto equ = piece();
    if (!equ) return;
    // The first bar's change text is the sign that a wash has answered: updateWashValue() fills it
    // and update() empties it. Testing one bar is enough, as setAttrBar() fills the first before
    // the second.
    if (!attrBar1 || !attrBar1->attValueTxt || attrBar1->attValueTxt->text().empty())
        return Message::show(LanguageConfig::getMsg(MSG_WASH_FIRST));
    playItemEffect();
    auto finish = BusyReply::begin(0);
    auto self = std::static_pointer_cast<WashFrame>(shared_from_this());
    EquData::succinctTrue(equ->serverId, [weak = std::weak_ptr<WashFrame>(self), finish] {
        if (!finish()) return;
        auto tab = weak.lock();
        if (!tab || !tab->isShown()) return;
        // Back to frame 1 before setBtn(), which does nothing on another frame.
        if (auto list = tab->btnList()) list->gotoAndStop(1);
        tab->setBtn();
    });
}

void WashFrame::letGo() {
    if (auto list = btnList()) list->gotoAndStop(1);
    // Redrawing the bars from the piece wipes the arrows and moves them back to the stored values.
    setAttrBar();
    setBtn();
}

void WashFrame::clickDelCd() {
    const int left = EquData::getWashTime();
    if (left <= 0) return;
    // The time left is a whole number, so 60.0 is needed to keep the part minute: 90 seconds give
    // 1.5 minutes, while dividing by 60 would give 1.
    spend = static_cast<int>(std::ceil(left / 60.0 * EquData::DEL_WASH_CD));
    if (isNotPrompt) return clearConfirmed(true);
    auto self = std::static_pointer_cast<WashFrame>(shared_from_this());
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(MSG_SPEND), spend, LanguageConfig::markup(MSG_DEL_CD)),
        [weak = std::weak_ptr<WashFrame>(self)](bool ok, std::optional<bool> box) {
            auto tab = weak.lock();
            if (ok && tab) tab->clearConfirmed(box.value_or(false));
        },
        true, true, true);
}

void WashFrame::clearConfirmed(bool box) {
    isNotPrompt = box;
    // Checked against the price quoted at the click, which the dialog showed.
    if (PlayerData::rmb() < spend) return askRecharge();
    // The cool-down can run out while the dialog is open; then no request is sent.
    if (EquData::getWashTime() <= 0) return;
    auto finish = BusyReply::begin(0);
    auto self = std::static_pointer_cast<WashFrame>(shared_from_this());
    EquData::delWashCd([weak = std::weak_ptr<WashFrame>(self), finish] {
        if (!finish()) return;
        if (auto tab = weak.lock(); tab && tab->isShown()) tab->setBtn();
    });
}

}  // namespace smithy

/*
 * Shows what the next level of a piece gives and costs, and sends the requests to strengthen it or
 * to clear the cool-down. update() sorts the record into equVO or mateEquVO and looks up the next
 * level's row, which the bottom part, the price and the checks then read. The bottom part has two
 * frames, price and countdown, and a time listener runs only during the second. A strengthen click
 * during the cool-down becomes an offer to clear it, and isOnlyDel decides whether the
 * strengthening resumes once that is done.
 */
#include "game/view/ui/active/smithy/strengthenFrame/StrengthenFrame.h"

#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/EquData.h"
#include "game/data/player/MateEquipData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/EquAddTable.h"
#include "game/data/table/EquTable.h"
#include "game/data/table/MateEquipAddTable.h"
#include "game/data/table/MateEquipTable.h"
#include "game/data/table/tableVO/EquAddTableVO.h"
#include "game/data/table/tableVO/EquTableVO.h"
#include "game/data/table/tableVO/MateEquipAddTableVO.h"
#include "game/data/table/tableVO/MateEquipTableVO.h"
#include "game/data/vo/EquVO.h"
#include "game/data/vo/MateEquVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace smithy {

StrengthenFrame::StrengthenFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : SmithyTab(parent, CLASS_NAME) {
    // The member keeps the part alive while update() has it out of the tab for want of a piece.
    bottomMc_ = skin_->getChild<rt::MovieClip>("bottomMc");
    if (bottomMc_) bottomMc_->gotoAndStop(1);
}

void StrengthenFrame::hide() {
    // A countdown may still be running; left on, it would go on redrawing a hidden tab at each
    // tick.
    listenTime(false);
    SmithyTab::hide();
}

// Seconds until the cool-down ends, zero or negative once it is over. The end time is kept in
// seconds, hence the division of the clock by 1000.
double StrengthenFrame::remaining() {
    return EquData::strengthenTime - TimeUtils::getTime() / 1000;
}

// Both branches name the same object and method, so that the removal matches what was added.
void StrengthenFrame::listenTime(bool on) {
    if (on)
        EventManager::addEventListener(TimeManager::TIME_UPDATE,
                                       rt::listener(this, &StrengthenFrame::onTimeUpdate));
    else
        EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                          rt::listener(this, &StrengthenFrame::onTimeUpdate));
}

void StrengthenFrame::update() {
    drawIcon();
    equVO = std::dynamic_pointer_cast<EquVO>(data);
    // At most one of the two pointers is set. The other methods rely on this: when equVO is null
    // and a piece is present, they use mateEquVO without a further test.
    mateEquVO = equVO ? nullptr : std::dynamic_pointer_cast<MateEquVO>(data);
    // Rows of the previous piece must not survive, since an unknown table id below would leave
    // them in place and give a wrong price.
    nextEquAddTableVo = nullptr;
    nextTAddVO = nullptr;
    if (!equVO && !mateEquVO) {
        if (auto name = text("nameTxt")) name->setText("");
        fillColumn("attTxt", nullptr);
        fillColumn("attValueTxt", nullptr);
        listenTime(false);
        // An empty tab shows no bottom part until a piece is put in.
        if (bottomMc_ && bottomMc_->parent()) bottomMc_->parent()->removeChild(bottomMc_.get());
        return;
    }
    // The attributes come first because they find the next level's row, from which drawBottom()
    // takes the price.
    drawAttributes();
    drawBottom();
}

void StrengthenFrame::drawAttributes() {
    std::string name;
    int addNum = 0;
    int quality = 0;
    std::array<int, 5> now{};
    std::array<int, 5> next{};
    if (equVO) {
        const EquTableVO* kind = EquTable::getTableVO(equVO->tableId);
        addNum = equVO->addNum;
        quality = equVO->quality;
        if (kind) {
            name = kind->name;
            // The current values are computed from the table, the piece and the row of its present
            // level; the next values use the same sum with the row one level up.
            now = equSum(*kind, *equVO,
                         EquAddTable::getEquAddTableVO(addNum, quality, kind->mainType, kind->minorType));
            nextEquAddTableVo =
                EquAddTable::getEquAddTableVO(addNum + 1, quality, kind->mainType, kind->minorType);
            if (nextEquAddTableVo) next = equSum(*kind, *equVO, nextEquAddTableVo);
        }
    } else {
        const MateEquipTableVO* kind = MateEquipTable::getTableVO(mateEquVO->tableId);
        addNum = mateEquVO->addNum;
        quality = mateEquVO->quality;
        // A partner piece carries its present totals itself, so they show even without a table
        // row. Only the next level is added up, base value plus bonus: a base of 100 and a bonus
        // of 30 give 130.
        now = {mateEquVO->maxHp, mateEquVO->normalAtt, mateEquVO->magicAtt, mateEquVO->normalDef,
               mateEquVO->magicDef};
        if (kind) {
            name = kind->name;
            nextTAddVO =
                MateEquipAddTable::getMateEquAddTableVO(addNum + 1, quality, kind->mainType, kind->minorType);
            if (nextTAddVO)
                next = {kind->maxHP + nextTAddVO->maxHp, kind->normalAtt + nextTAddVO->normalAtt,
                        kind->magicAtt + nextTAddVO->magicAtt, kind->normalDef + nextTAddVO->normalDef,
                        kind->magicDef + nextTAddVO->magicDef};
        }
    }
    if (auto field = text("nameTxt")) field->setHtmlText(pieceName(name, addNum, quality));
    fillColumn("attTxt", &now);
    const bool hasNext = equVO ? nextEquAddTableVo != nullptr : nextTAddVO != nullptr;
    // Without a row for the next level the column gets null rather than five zeros, which would
    // read as a loss.
    fillColumn("attValueTxt", hasNext ? &next : nullptr);
}

// The silver for the next level, 0 when there is none. Callers that must tell a free level from a
// missing one test the row itself.
int StrengthenFrame::nextMoney() const {
    if (equVO) return nextEquAddTableVo ? nextEquAddTableVo->needMoney : 0;
    return nextTAddVO ? nextTAddVO->needMoney : 0;
}

void StrengthenFrame::drawBottom() {
    // Listening stops first in every case and starts again only in the countdown branch, so a
    // finished cool-down leaves no listener behind.
    listenTime(false);
    if (!bottomMc_) return;
    if (!bottomMc_->parent()) skin_->addChild(bottomMc_);
    if (remaining() <= 0) {
        bottomMc_->gotoAndStop(1);
        if (auto field = textIn(bottomMc_.get(), "spendTxt")) {
            const bool hasNext = equVO ? nextEquAddTableVo != nullptr : nextTAddVO != nullptr;
            UiConfig::setColor(*field, std::to_string(nextMoney()),
                               hasNext && PlayerData::gold() < nextMoney());
        }
        return;
    }
    bottomMc_->gotoAndStop(2);
    listenTime(true);
    // Called by hand so that the time is there at once and not only after the next tick.
    onTimeUpdate({});
}

void StrengthenFrame::onTimeUpdate(const rt::Value&) {
    const double left = remaining();
    // The end of the countdown goes back through drawBottom(), which stops the listener and puts
    // the price in its place. Listening starts only with a bottom part present, so it needs no
    // test here.
    if (left <= 0) return drawBottom();
    if (auto field = textIn(bottomMc_.get(), "cdTxt")) field->setText(TimeUtils::getTimeFormat(left));
}

void StrengthenFrame::onTap(const std::string& name, const std::shared_ptr<rt::DisplayObject>&) {
    if (name == "strenBtn") {
        clickStrenBtn();
    } else if (name == "delCdBtn") {
        clickDelCd();
    } else if (name == ITEM_SKIN_NAME) {
        showTips();
    }
}

void StrengthenFrame::clickStrenBtn() {
    if (!equVO && !mateEquVO) return;
    isOnlyDel = false;
    // The checks get the row found by update(), which is null when no next level exists. A refusal
    // ends the click before any ingots are offered for the cool-down.
    const std::optional<std::string> refusal =
        equVO ? EquData::getAddEquErrorInfo(*equVO, nextEquAddTableVo)
              : MateEquipData::getAddEquErrorInfo(*mateEquVO, nextTAddVO);
    if (refusal) return Message::show(*refusal);
    // Less than a whole second counts as over: 0.6 seconds truncates to 0 and the strengthening
    // goes ahead.
    const double whole = std::trunc(remaining());
    if (whole > 0) {
        // The price is per minute and rounded up at the end: 90 seconds are 1.5 minutes, charged
        // at 1.5 times the rate.
        spend = static_cast<int>(std::ceil(whole / 60 * EquData::DEL_STRENGTHEN_CD));
        return askClear();
    }
    auto finish = BusyReply::begin(0);
    playItemEffect();
    PlayerData::setGold(PlayerData::gold() - nextMoney());
    auto self = std::static_pointer_cast<StrengthenFrame>(shared_from_this());
    auto done = [weak = std::weak_ptr<StrengthenFrame>(self), finish](auto) {
        if (!finish()) return;
        Message::show(LanguageConfig::getMsg(MSG_SUCCESS));
        // The reply may come after the tab was closed or destroyed, so it holds only a weak
        // pointer and redraws only a shown tab.
        if (auto tab = weak.lock(); tab && tab->isShown()) tab->drawBottom();
    };
    if (equVO)
        EquData::addEqu(equVO->serverId, done);
    else
        MateEquipData::mateEquStrengthen(mateEquVO, done);
}

void StrengthenFrame::clickDelCd() {
    if (!equVO && !mateEquVO) return;
    isOnlyDel = true;
    const double left = remaining();
    if (left <= 0) return;
    // Unlike the strengthen click, this keeps the fraction of a second, so any time left is
    // charged.
    spend = static_cast<int>(std::ceil(left / 60 * EquData::DEL_STRENGTHEN_CD));
    askClear();
}

void StrengthenFrame::askClear() {
    // Passing true keeps the flag set, as clearConfirmed() overwrites it with its argument.
    if (isNotPrompt) return clearConfirmed(true);
    auto self = std::static_pointer_cast<StrengthenFrame>(shared_from_this());
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(MSG_SPEND), spend, LanguageConfig::markup(MSG_DEL_CD)),
        [weak = std::weak_ptr<StrengthenFrame>(self)](bool ok, std::optional<bool> box) {
            auto tab = weak.lock();
            if (ok && tab) tab->clearConfirmed(box.value_or(false));
        },
        true, true, true);
}

void StrengthenFrame::clearConfirmed(bool box) {
    isNotPrompt = box;
    // spend is the price worked out at the click and quoted in the dialog; it is not lowered for
    // the time that passed since.
    if (PlayerData::rmb() < spend) return askRecharge();
    // The cool-down may have ended while the dialog was open.
    if (remaining() <= 0) return;
    auto finish = BusyReply::begin(0);
    auto self = std::static_pointer_cast<StrengthenFrame>(shared_from_this());
    auto done = [weak = std::weak_ptr<StrengthenFrame>(self), finish](auto) {
        if (!finish()) return;
        auto tab = weak.lock();
        if (!tab || !tab->isShown()) return;
        // Uses the same truncation as clickStrenBtn(). With a stricter test here or there, a last
        // fraction of a second could bring up the clear again instead of the strengthening.
        if (!tab->isOnlyDel && std::trunc(remaining()) <= 0) return tab->clickStrenBtn();
        tab->drawBottom();
    };
    if (equVO)
        EquData::addTime(done);
    else
        MateEquipData::clearCD(done);
}

}  // namespace smithy

/*
 * Drives the details panel of the goods selected in the guild shop. update stores the goods in
 * vo_, resets the count to 1 and writes the description, total and countdown; the same goods again
 * go through updataTxtNum instead. The count lives in the text of numTxt_ and is read back by
 * count. Each change of the total also decides whether the buy button is greyed. clear has to run
 * when the panel closes, since it ends the countdown and forgets the goods.
 */
#include "game/view/league/shop/LeagueShopAttrFrame.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/ui/TouchBtn.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/DecodeString.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/data/vo/LeagueMemberVO.h"
#include "game/data/vo/LeagueShopVO.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

constexpr const char* WHITE = "#FFFFFF";
constexpr const char* RED = "#FF0000";

// The text goes into the markup as it stands, so it must not hold unescaped markup characters.
std::string big(std::string_view text, std::string_view colour) {
    return "<font color=\"" + std::string(colour) + "\" size=\"20\" letterspacing=\"2\">" +
           std::string(text) + "</font>";
}

}  // namespace

// The parent is held weakly, so the panel doesn't keep it alive. The countdown clip is taken off
// the skin at once but kept in timeMc_, ready for startCountdown to put back when a sale has an
// end.
LeagueShopAttrFrame::LeagueShopAttrFrame(std::shared_ptr<rt::DisplayObjectContainer> skin,
                                         std::shared_ptr<rt::DisplayObjectContainer> parent)
    : skin_(std::move(skin)), parent_(parent) {
    if (!skin_) return;
    numTxt_ = skin_->getChild<rt::TextField>("numTxt");
    if (numTxt_) {
        // Digits only, and never typed into: the arrows set it.
        numTxt_->setRestrict("0-9");
        numTxt_->setMaxChars(3);
        numTxt_->setMouseEnabled(false);
    }
    for (const char* quiet : {"nameTxt", "descTxt"})
        if (auto field = skin_->getChild<rt::TextField>(quiet)) field->setMouseEnabled(false);
    timeMc_ = skin_->getChild<rt::DisplayObjectContainer>("timeMc");
    if (timeMc_) {
        timeMc_->setMouseChildren(false);
        skin_->removeChild(timeMc_.get());
    }
}

// The time listener is bound to this object and must be gone before it is.
LeagueShopAttrFrame::~LeagueShopAttrFrame() {
    stopCountdown();
}

int64_t LeagueShopAttrFrame::held(int pay) {
    if (pay == LeagueShopVO::PAY_RMB) return PlayerData::rmb();
    if (pay == LeagueShopVO::PAY_CONTRIBUTION)
        return LeagueData::selfMemberVO ? LeagueData::selfMemberVO->currentContribute : 0;
    return 0;
}

int LeagueShopAttrFrame::canBuyNum(const LeagueShopVO* vo) {
    // A price of zero or less allows no purchase, and the check also keeps the division below from
    // dividing by zero.
    if (!vo || vo->price <= 0) return 0;
    const int64_t n = held(LeagueShopVO::PAY_CONTRIBUTION) / vo->price;
    // With 2500 contribution and a price of 300 this gives 8; with 500000 it would be 1666 and is
    // cut to 999. Clamping comes before the cast, so a huge quotient can't overflow the int.
    return static_cast<int>(std::clamp<int64_t>(n, 0, BUY_MAX_NUM));
}

void LeagueShopAttrFrame::addSkip() {
    auto parent = parent_.lock();
    if (!skin_ || !parent) return;
    // A skin that already has a parent stays where it is, so repeated calls don't move it. isShow
    // is what lets clear take the panel down later.
    if (!skin_->parent()) parent->addChild(skin_);
    isShow = true;
}

void LeagueShopAttrFrame::update(const std::shared_ptr<LeagueShopVO>& vo) {
    if (!skin_ || !vo) return;
    // Compared by pointer, so another object for the same item counts as new goods. A repeat
    // leaves the name, description and countdown alone.
    if (vo == vo_) {
        updataTxtNum(vo);
        return;
    }
    // Has to come before writeDesc and startCountdown, which both read vo_.
    vo_ = vo;
    if (numTxt_) numTxt_->setText("1");
    const ItemTableVO* item = ItemTable::getTableVO(vo->itemId);
    if (auto name = skin_->getChild<rt::TextField>("nameTxt")) {
        name->setText(ItemData::getItemName(item));
        name->setTextColor(UiConfig::qualityToColor(item ? item->quality : 1));
        UiConfig::setTextFont(*name);
    }
    writeDesc();
    // The price alone is the total here because the count was just set to 1.
    updataMoney(vo->pay, vo->price);
    startCountdown();
}

void LeagueShopAttrFrame::writeDesc() {
    auto desc = skin_->getChild<rt::TextField>("descTxt");
    if (!desc) return;
    const ItemTableVO* item = ItemTable::getTableVO(vo_->itemId);
    std::string html = item ? DecodeString::replaceColor(DecodeString::replaceField(item, item->txt)) : "";
    // Level 0 means no requirement and adds no line. For an item of level 30 the number is red at
    // player level 29 and white from 30 on.
    if (item && item->lv != 0) {
        const bool below = PlayerData::lv() < item->lv;
        html += "<br>" +
                big(LanguageConfig::getMsg(USE_MSG) + LanguageConfig::getMsg(LEVEL_MSG) + ":", WHITE) +
                big(std::to_string(item->lv) + LanguageConfig::getMsg(LEVEL_UNIT_MSG), below ? RED : WHITE);
    }
    desc->setHtmlText(html);
    UiConfig::setTextFont(*desc);
}

// Looked up on each call, so a write after updataMoney has switched the frame goes to the field
// then under moneyMc.
std::shared_ptr<rt::TextField> LeagueShopAttrFrame::totalTxt() const {
    auto money = skin_ ? skin_->getChild<rt::DisplayObjectContainer>("moneyMc") : nullptr;
    return money ? money->getChild<rt::TextField>("goldTxt") : nullptr;
}

// Uses skin_ unchecked. updataMoney tests it first, and updateNum gets here only with vo_ set,
// which update does only when there is a skin.
void LeagueShopAttrFrame::setBuyGreyed(bool greyed) {
    if (auto btn = skin_->getChild<TouchBtn>("fusionBtn")) btn->setDisable(greyed);
}

// Any other currency returns early and leaves the icon, total and button as they were.
void LeagueShopAttrFrame::updataMoney(int pay, int64_t total) {
    if (!skin_ || (pay != LeagueShopVO::PAY_RMB && pay != LeagueShopVO::PAY_CONTRIBUTION)) return;
    if (auto money = skin_->getChild<rt::MovieClip>("moneyMc"))
        money->gotoAndStop(pay == LeagueShopVO::PAY_RMB ? MONEY_RMB_FRAME : MONEY_CONTRIBUTION_FRAME);
    // A total equal to what is held is affordable, so only a larger one turns red and greys the
    // button.
    const bool short_ = total > held(pay);
    if (auto field = totalTxt()) {
        field->setHtmlText(StringUtil::setColor(UiConfig::setMoney(total), short_ ? RED : WHITE));
        UiConfig::setTextFont(*field);
    }
    setBuyGreyed(short_);
}

// The currency icon isn't touched here; it stays on the frame that updataMoney chose for these
// goods.
void LeagueShopAttrFrame::updateNum(int n) {
    if (numTxt_) {
        numTxt_->setText(std::to_string(n));
        UiConfig::setTextFont(*numTxt_);
    }
    if (!vo_) return;
    // Widened before multiplying: 999 pieces at 3000000 make 2997000000, which is beyond a 32-bit
    // int.
    const int64_t total = int64_t{n} * vo_->price;
    const bool short_ = total > held(vo_->pay);
    if (auto field = totalTxt()) {
        UiConfig::setColor(*field, UiConfig::setMoney(total), short_);
        UiConfig::setTextFont(*field);
    }
    setBuyGreyed(short_);
}

void LeagueShopAttrFrame::updataTxtNum(const std::shared_ptr<LeagueShopVO>& vo) {
    if (!vo) return;
    const int largest = canBuyNum(vo.get());
    // If 8 can be bought, a count of 12 becomes 8, while 5 or 8 goes back to 1. When none can be
    // bought the count is still 1, so a price is shown and updataMoney greys the button if it
    // can't be paid.
    const int n = largest > 0 && count() > largest ? largest : 1;
    if (numTxt_) {
        numTxt_->setText(std::to_string(n));
        UiConfig::setTextFont(*numTxt_);
    }
    updataMoney(vo->pay, int64_t{n} * vo->price);
}

void LeagueShopAttrFrame::updateNumAndColor() {
    updataTxtNum(vo_);
}

std::string LeagueShopAttrFrame::getNumTxtText() const {
    return numTxt_ ? numTxt_->text() : "1";
}

int LeagueShopAttrFrame::count() const {
    const std::string text = getNumTxtText();
    int n = 0;
    // Parsing stops at the first character that is no digit. Empty text leaves n at 0, while a
    // panel without the field counts 1, from getNumTxtText.
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

void LeagueShopAttrFrame::startCountdown() {
    // endDate is compared in whole seconds, hence the division of the clock by 1000. An end that
    // is already reached takes the path below, which removes the clip.
    if (vo_ && timeMc_ && vo_->endDate > std::floor(TimeUtils::getTime() / 1000)) {
        skin_->addChild(timeMc_);
        // Going from one timed sale to another keeps the listener already registered instead of
        // adding a second.
        if (!counting_) {
            counting_ = true;
            EventManager::addEventListener(TimeManager::TIME_UPDATE,
                                           rt::listener(this, &LeagueShopAttrFrame::onTime));
        }
        // Writes the time left at once, so the clip doesn't show the previous goods' time until
        // the next tick.
        onTime();
        return;
    }
    stopCountdown();
    if (timeMc_) {
        if (timeMc_->parent()) timeMc_->parent()->removeChild(timeMc_.get());
        if (auto field = timeMc_->getChild<rt::TextField>("timeTxt")) field->setText("");
    }
}

void LeagueShopAttrFrame::stopCountdown() {
    if (!counting_) return;
    counting_ = false;
    EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                      rt::listener(this, &LeagueShopAttrFrame::onTime));
}

void LeagueShopAttrFrame::onTime(const rt::Value&) {
    if (!vo_ || !timeMc_) return;
    // An end at 1000 seen at 990.4 leaves 10 seconds; once the end has passed the result is held
    // at 0 rather than going negative.
    const double left = std::max(0.0, vo_->endDate - std::floor(TimeUtils::getTime() / 1000));
    if (auto field = timeMc_->getChild<rt::TextField>("timeTxt")) {
        field->setHtmlText(StringUtil::setColor(TimeUtils::getTwoTime(left), WHITE));
        UiConfig::setTextFont(*field);
    }
}

void LeagueShopAttrFrame::clear() {
    // Comes before the isShow test because update can start the countdown on a panel that addSkip
    // never showed.
    stopCountdown();
    if (!isShow) return;
    isShow = false;
    // Forgetting the goods makes the next update rewrite the whole panel, even for the same ones.
    vo_.reset();
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
}

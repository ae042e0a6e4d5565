/*
 * Draws the chosen goods into the panel's skin and works out the total for the quantity. The
 * quantity has no variable of its own: it lives as text in numTxt, and getNum parses it back
 * whenever a total or a step needs it. update takes a chosen or refreshed record, updateByNum a
 * changed stock, and step a press of the quantity buttons. The type field holds the shop tab and
 * decides which table the goods are looked up in.
 */
#include "game/view/ui/active/business/BusinessAttrFrame.h"

#include <charconv>
#include <string>

#include "engine/ui/TouchBtn.h"
#include "game/LanguageConfig.h"
#include "game/data/DecodeString.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/MateEquipTable.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/business/ShopItemList.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int USE_MSG = 99998;
constexpr int LEVEL_MSG = 272;
constexpr int LEVEL_SUFFIX_MSG = 99999;

// The colour comes without its "#", as in "ff0000"; the result is markup, so it has to reach a
// field through setHtmlText.
std::string font(std::string_view colour, std::string_view text) {
    return "<FONT SIZE=\"20\" COLOR=\"#" + std::string(colour) + "\" LETTERSPACING=\"2\">" +
           std::string(text) + "</FONT>";
}

}  // namespace

BusinessAttrFrame::BusinessAttrFrame(std::shared_ptr<rt::DisplayObjectContainer> skin,
                                     std::shared_ptr<rt::DisplayObjectContainer> parent)
    : skin_(std::move(skin)), parent_(parent) {
    if (!skin_) return;
    numTxt = skin_->getChild<rt::TextField>("numTxt");
    if (numTxt) {
        numTxt->setRestrict("0-9");
        numTxt->setMaxChars(3);
        numTxt->setMouseEnabled(false);
    }
    moneyMc = skin_->getChild<rt::MovieClip>("moneyMc");
    for (const char* quiet : {"nameTxt", "descTxt"})
        if (auto field = skin_->getChild<rt::TextField>(quiet)) field->setMouseEnabled(false);
}

// Any other pay type counts as nothing held.
int64_t BusinessAttrFrame::held(int payType) {
    if (payType == PAY_RMB) return PlayerData::rmb();
    if (payType == PAY_GOLD) return PlayerData::gold();
    return 0;
}

void BusinessAttrFrame::addSkip() {
    auto parent = parent_.lock();
    if (!skin_ || !parent) return;
    parent->addChild(skin_);
    isShow = true;
}

// Dropping the skin from its parent does not destroy it, because skin_ still owns it and addSkip
// can put it back. The record goes too, so buy finds no goods while the panel is off.
void BusinessAttrFrame::clear() {
    if (!skin_ || !skin_->parent()) return;
    skin_->parent()->removeChild(skin_.get());
    isShow = false;
    sellerVO.reset();
}

std::string BusinessAttrFrame::getNumTxtText() const {
    return numTxt ? numTxt->text() : std::string();
}

// from_chars leaves n untouched when it finds no number, so an empty field reads as 0.
int BusinessAttrFrame::getNum() const {
    const std::string text = getNumTxtText();
    int n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

void BusinessAttrFrame::update(std::shared_ptr<SellerVO> goods) {
    if (!goods) return;
    // Goods with another id start at a quantity of 1, or 0 when none are left. The same id keeps
    // the quantity the player set and has it capped to the stock.
    if (!sellerVO || sellerVO->id != goods->id) {
        sellerVO = std::move(goods);
        // The quantity is written before the redraw, which multiplies the price by whatever the
        // field holds.
        if (numTxt) numTxt->setText(sellerVO->num > 0 ? "1" : "0");
        redraw();
        return;
    }
    sellerVO = std::move(goods);
    updataTxtNum(*sellerVO);
}

// A record of other goods than those shown is ignored. With a quantity of 5 and a new stock of 3
// the field drops to 3, and the redraw then prices those 3.
void BusinessAttrFrame::updateByNum(std::shared_ptr<SellerVO> goods) {
    if (!goods || !sellerVO || sellerVO->id != goods->id) return;
    sellerVO = std::move(goods);
    if (getNum() > sellerVO->num && numTxt) numTxt->setText(std::to_string(sellerVO->num));
    redraw();
}

// Lowers the quantity to the stock but never raises it: 2 chosen out of 5 stays 2.
void BusinessAttrFrame::updataTxtNum(const SellerVO& goods) {
    if (!numTxt) return;
    if (goods.num == 0)
        numTxt->setText("0");
    else if (getNum() > goods.num)
        numTxt->setText(std::to_string(goods.num));
}

void BusinessAttrFrame::redraw() {
    if (!skin_ || !sellerVO) return;
    std::string name, desc;
    // These defaults stand when the table has no row for the goods: an empty name and text in the
    // colour of quality 1.
    int quality = 1;
    if (type == ShopItemList::MATE_EQUIP_TAB) {
        const auto found = MateEquipTable::dataById.find(sellerVO->itemId);
        if (found != MateEquipTable::dataById.end() && found->second) {
            name = found->second->name;
            quality = found->second->quality;
            desc = DecodeString::replaceColor(
                DecodeString::replaceField(found->second.get(), found->second->txt_1));
        }
    } else if (const ItemTableVO* item = ItemTable::getTableVO(sellerVO->itemId)) {
        name = ItemData::getItemName(item);
        quality = item->quality;
        desc = DecodeString::replaceColor(DecodeString::replaceField(item, item->txt));
        // Items with a level of 0 get no level line. For the others the number turns red while the
        // player's level is below it.
        if (item->lv != 0)
            desc +=
                "<BR>" +
                font("ffffff", LanguageConfig::getMsg(USE_MSG) + LanguageConfig::getMsg(LEVEL_MSG) + ":") +
                font(PlayerData::lv() < item->lv ? "ff0000" : "ffffff",
                     std::to_string(item->lv) + LanguageConfig::getMsg(LEVEL_SUFFIX_MSG));
    }
    if (auto field = skin_->getChild<rt::TextField>("nameTxt")) {
        field->setText(name);
        field->setTextColor(UiConfig::qualityToColor(quality));
        UiConfig::setTextFont(*field);
    }
    if (auto field = skin_->getChild<rt::TextField>("descTxt")) {
        field->setHtmlText(desc);
        UiConfig::setTextFont(*field);
    }
    if (numTxt) UiConfig::setTextFont(*numTxt);
    // The price is widened before the multiplication, so a large total is not cut to 32 bits.
    updataMoney(sellerVO->payType, int64_t{sellerVO->prize} * getNum());
}

void BusinessAttrFrame::updataMoney(int payType, int64_t total) {
    // An unknown pay type leaves the picture, the total and the button as they were.
    if (payType != PAY_RMB && payType != PAY_GOLD) return;
    if (moneyMc) moneyMc->gotoAndStop(payType == PAY_RMB ? 1 : 2);
    // A total equal to what the player holds is still affordable.
    const bool short_ = total > held(payType);
    if (auto gold = moneyMc ? moneyMc->getChild<rt::TextField>("goldTxt") : nullptr) {
        gold->setHtmlText("<FONT COLOR=\"" + std::string(short_ ? "#FF0000" : "#FFFFFF") + "\">" +
                          UiConfig::setMoney(total) + "</FONT>");
        UiConfig::setTextFont(*gold);
    }
    // A greyed buy button still takes taps and tells why.
    if (auto buy = skin_ ? skin_->getChild<rt::DisplayObject>("fusionBtn") : nullptr) {
        if (short_)
            buy->setFilters({UiConfig::DISABLE_CMF});
        else
            buy->setFilters({});
    }
}

void BusinessAttrFrame::updateNum(int n) {
    if (numTxt) {
        numTxt->setText(std::to_string(n));
        UiConfig::setTextFont(*numTxt);
    }
    if (!sellerVO || !moneyMc) return;
    const int64_t total = int64_t{sellerVO->prize} * n;
    if (auto gold = moneyMc->getChild<rt::TextField>("goldTxt")) {
        const std::string money = UiConfig::setMoney(total);
        gold->setHtmlText(total > held(sellerVO->payType) ? "<FONT COLOR=\"#FF0000\">" + money + "</FONT>"
                                                          : money);
        UiConfig::setTextFont(*gold);
    }
}

void BusinessAttrFrame::step(bool up) {
    // Sold-out goods have no range to wrap in, so the quantity stays as it is.
    if (!sellerVO || sellerVO->num <= 0) return;
    const int stock = sellerVO->num;
    int n = getNum() + (up ? 1 : -1);
    // With a stock of 3, a step up from 3 gives 1 and a step down from 1 gives 3. An emptied field
    // counts as 0, so up gives 1 and down gives 3.
    if (up && n > stock) n = 1;
    if (!up && n < 1) n = stock;
    updateNum(n);
}

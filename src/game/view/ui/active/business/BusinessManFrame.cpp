/*
 * Runs the shop window: it switches pages and tabs, steps the quantity while a button is held, and
 * sends purchases. The grid and the goods panel do not call each other; the grid's events arrive
 * here and are passed on to the panel. buy stores the amount, the pay type and the busy callback,
 * and onAnswer settles the purchase from them. Listeners and the hold timer are bound to this
 * object, so closing and destruction both remove them.
 */
#include "game/view/ui/active/business/BusinessManFrame.h"

#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/SellerData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/MateEquipTable.h"
#include "game/data/table/SellerTable.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/business/BusinessAttrFrame.h"
#include "game/view/ui/active/business/BusinessIcon.h"
#include "game/view/ui/active/business/BusinessTile.h"
#include "game/view/ui/active/business/ShopItemList.h"
#include "game/view/ui/active/skill/RechargePrompt.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/loop/Timer.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

// Mate equipment has a table of its own, so the goods type picks where the name is looked up.
std::string goodsName(const SellerVO& goods) {
    if (goods.goodsType == BusinessIcon::MATE_EQUIP) {
        const auto found = MateEquipTable::dataById.find(goods.itemId);
        return found != MateEquipTable::dataById.end() && found->second ? found->second->name : std::string();
    }
    return ItemData::getItemName(ItemTable::getTableVO(goods.itemId));
}

}  // namespace

std::string BusinessManFrame::skinUrl() {
    return Config::ASSET_UI_URL + "businessMan.skn";
}

int BusinessManFrame::refusalMsg(int code) {
    // The code is the index, with element 0 as filler: code 2 gives 700, and codes 1 and 6 share
    // 699. Outside 1 to 6 the result is 0, and onAnswer then shows no message.
    static constexpr int MSGS[] = {0, 699, 700, 22, 99995, 701, 699};
    return code >= 1 && code <= 6 ? MSGS[code] : 0;
}

BusinessManFrame::BusinessManFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveSkinFrame(parent, skinUrl(), SKIN_CLASS) {
    load();
}

BusinessManFrame::~BusinessManFrame() {
    listen(false);
    stopRepeat();
    // The touch is created in build, so it is null if the skin was never built.
    if (touch_) touch_->stop();
}

void BusinessManFrame::build() {
    skin_->setName("shopMc");
    info_ = skin_->getChild<rt::DisplayObjectContainer>("shopInfoMc");
    selectMc_ = rt::ClassRegistry::instance().create<rt::MovieClip>(SELECTED_CLASS);
    if (selectMc_) selectMc_->setMouseEnabled(false);
    auto listSkin = info_ ? info_->getChild<rt::DisplayObjectContainer>("shopItemListMc") : nullptr;
    list_ = std::make_shared<ShopItemList>(listSkin);
    if (listSkin)
        list_->setup(listSkin, TouchList::tileClass<BusinessTile>(), ShopItemList::TILE_NAME,
                     std::string("page_"));
    attr_ = std::make_shared<BusinessAttrFrame>(
        info_ ? info_->getChild<rt::DisplayObjectContainer>("attrMc") : nullptr, info_);
    for (const char* quiet : {"timeTxt", "goldTxt", "moneyTxt"})
        if (auto field = info_ ? info_->getChild<rt::InteractiveObject>(quiet) : nullptr)
            field->setMouseEnabled(false);
    // Frame 2 marks the current page's button. This matches pageBtn_ below, so the first
    // drawPage(1) has no button to change.
    if (auto normal = skin_->getChild<rt::MovieClip>(NORMAL_BTN)) normal->gotoAndStop(2);
    if (auto arrow = info_ ? info_->getChild<rt::MovieClip>("arrowMc") : nullptr) arrow->gotoAndStop(1);
    pageBtn_ = NORMAL_BTN;
    page_ = 1;
    tab_ = 11;
    // Takes the panel off the window until a SHOP_ATTR event puts it back.
    attr_->clear();
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &BusinessManFrame::onClick));
    touch_->addEventListener(Touch::BEGIN, rt::listener(this, &BusinessManFrame::onBegin));
    touch_->addEventListener(Touch::END, rt::listener(this, &BusinessManFrame::onEnd));
}

// Adding and removing share one list, so the two cannot drift apart. TIME_UPDATE is only removed
// here because selectTab adds it.
void BusinessManFrame::listen(bool on) {
    EventManager::listen(ShopItemList::SHOP_ATTR, rt::listener(this, &BusinessManFrame::onAttrShow), on);
    EventManager::listen(ShopItemList::SHOP_ATTR_UPDATE, rt::listener(this, &BusinessManFrame::onAttrUpdate),
                         on);
    EventManager::listen(ShopItemList::SHOP_ATTR_UPDATE_NUM,
                         rt::listener(this, &BusinessManFrame::onAttrUpdateNum), on);
    EventManager::listen(SellerData::UPDATA_BUSINESS, rt::listener(this, &BusinessManFrame::onAnswer), on);
    EventManager::listen(SellerData::OPEN_BUSINESS, rt::listener(this, &BusinessManFrame::onGoods), on);
    EventManager::listen(PlayerData::RMB_UPDATE, rt::listener(this, &BusinessManFrame::onMoney), on);
    EventManager::listen(PlayerData::GOLD_UPDATE, rt::listener(this, &BusinessManFrame::onMoney), on);
    if (!on)
        EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                          rt::listener(this, &BusinessManFrame::onTime));
}

void BusinessManFrame::opened(rt::DisplayObjectContainer& host) {
    // The listeners go in first, so events raised while the window fills are heard.
    listen(true);
    host.addChild(skin_);
    touch_->start();
    list_->show();
    writeMoney();
    // page_ and tab_ outlive a close, so the window reopens where it was left. The page comes
    // before the tab, because selectTab looks for its button inside the name list that drawPage
    // has just switched.
    drawPage(page_);
    selectTab(tab_);
}

void BusinessManFrame::closed() {
    listen(false);
    stopRepeat();
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
    list_->hide();
}

void BusinessManFrame::drawPage(int page) {
    page_ = page;
    if (auto names = info_ ? info_->getChild<rt::MovieClip>("shopNameList") : nullptr)
        names->gotoAndStop(page);
    const std::string next(page == 1 ? NORMAL_BTN : RARE_BTN);
    // The name list above is set even when the page's button is already lit.
    if (next == pageBtn_) return;
    if (auto old = skin_->getChild<rt::MovieClip>(pageBtn_)) old->gotoAndStop(1);
    if (auto now = skin_->getChild<rt::MovieClip>(next)) now->gotoAndStop(2);
    pageBtn_ = next;
}

void BusinessManFrame::selectTab(int tab) {
    tab_ = tab;
    if (auto arrow = info_ ? info_->getChild<rt::MovieClip>("arrowMc") : nullptr)
        arrow->gotoAndStop(tab % 10);
    if (selectMc_) {
        // One marker clip serves every tab, so it leaves the old button before it joins the new
        // one. If the new button is not found, the marker stays off and stopped.
        if (selectMc_->parent()) selectMc_->parent()->removeChild(selectMc_.get());
        selectMc_->stop();
        auto names = info_ ? info_->getChild<rt::DisplayObjectContainer>("shopNameList") : nullptr;
        if (auto button =
                names ? names->getChild<rt::DisplayObjectContainer>("Btn_" + std::to_string(tab)) : nullptr) {
            button->addChild(selectMc_);
            selectMc_->play();
        }
    }
    // The choice made on the old tab is dropped before the grid changes, so the panel cannot keep
    // goods that are no longer listed.
    list_->clearSelect();
    list_->setCurClickObj();
    attr_->clear();
    list_->updateFrame(tab);
    attr_->type = tab;
    EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &BusinessManFrame::onTime));
    // Writes the time at once instead of leaving the field stale until the next tick.
    writeTime();
}

void BusinessManFrame::writeMoney() {
    if (!info_) return;
    // The field names mislead: goldTxt shows the ingots (rmb) and moneyTxt shows the silver
    // (gold).
    const std::pair<const char*, int64_t> values[] = {{"goldTxt", PlayerData::rmb()},
                                                      {"moneyTxt", PlayerData::gold()}};
    for (const auto& [name, value] : values)
        if (auto field = info_->getChild<rt::TextField>(name)) {
            field->setText(UiConfig::setMoney(value));
            UiConfig::setTextFont(*field);
        }
}

void BusinessManFrame::writeTime() {
    auto field = info_ ? info_->getChild<rt::TextField>("timeTxt") : nullptr;
    if (!field) return;
    // getTime is in milliseconds and the stored end in seconds. With an end of 1000 and a clock of
    // 940500 the floor gives 940, so 60 seconds are left. Without an end, or once it has passed,
    // the field is emptied.
    const int left =
        SellerData::sellerTime.size() > 1
            ? static_cast<int>(SellerData::sellerTime[1] - std::floor(TimeUtils::getTime() / 1000))
            : 0;
    field->setHtmlText(left > 0 ? "<FONT SIZE=\"24\" COLOR=\"#FFFFFF\" LETTERSPACING=\"2\">" +
                                      TimeUtils::getTimeFormat(left) + "</FONT>"
                                : std::string());
    UiConfig::setTextFont(*field);
}

void BusinessManFrame::onClick(const rt::Value& target) {
    // Walks up from the touched object to the skin, so a touch on a picture or text inside a
    // button still finds the button's name.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "closeBtn") {
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            return;
        }
        if (name == NORMAL_BTN) {
            drawPage(1);
            return selectTab(11);
        }
        if (name == RARE_BTN) {
            drawPage(2);
            return selectTab(21);
        }
        // Tab buttons are "Btn_" and two digits, six characters in all, so "Btn_12" selects tab
        // 12.
        if (name.rfind("Btn_", 0) == 0 && name.size() == 6) {
            const int tab = std::atoi(name.c_str() + 4);
            // A tab without goods data is not opened, and the current one stays.
            if (ShopItemList::getItemDataByTpye(tab)) return selectTab(tab);
            return;
        }
        if (name == "fusionBtn") return buy();
        if (name == "prevBtn" || name == "nextBtn") {
            // Cancels a pending hold first, so a short tap counts as a single step.
            stopRepeat();
            return attr_->step(name == "nextBtn");
        }
    }
}

void BusinessManFrame::onBegin(const rt::Value& target) {
    auto* at = target.native<rt::DisplayObject>().get();
    if (!at || (at->name() != "prevBtn" && at->name() != "nextBtn")) return;
    // An earlier timer must be cancelled before its id is overwritten, or nothing could stop it
    // any more.
    stopRepeat();
    holdUp_ = at->name() == "nextBtn";
    holdTimer_ = rt::delay(HOLD_MS, rt::listener(this, [this] { onHold(); }));
}

void BusinessManFrame::onEnd(const rt::Value&) {
    stopRepeat();
}

void BusinessManFrame::onHold() {
    // The delay has fired, so its id is spent and must not be cancelled later.
    holdTimer_ = 0;
    repeating_ = true;
    gap_ = FIRST_GAP;
    frames_ = 0;
    EventManager::addEventListener(rt::Event::ENTER_FRAME,
                                   rt::listener(this, &BusinessManFrame::onEnterFrame));
}

void BusinessManFrame::onEnterFrame(const rt::Value&) {
    // The gap is a fraction but frames are whole: gaps of 4 and 3.8 both wait four frames, and one
    // near 2.8 waits three.
    if (!repeating_ || ++frames_ < gap_) return;
    attr_->step(holdUp_);
    frames_ = 0;
    // Each step shortens the wait, so the count speeds up the longer the button is held. Once the
    // gap reaches zero or less it goes back to 2, and the speeding up starts again from there.
    gap_ -= 0.2;
    if (gap_ <= 0) gap_ = 2;
}

// Ends both stages of a hold, the waiting timer and the running repeat, and resets the pace for
// the next one. It may be called when neither is active.
void BusinessManFrame::stopRepeat() {
    rt::cancelDelay(holdTimer_);
    holdTimer_ = 0;
    repeating_ = false;
    gap_ = FIRST_GAP;
    frames_ = 0;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &BusinessManFrame::onEnterFrame));
}

// Only the price is tested before sending: the stock and the room in the
// bag are the server's to judge, and its answers correct the grid.
void BusinessManFrame::buy() {
    auto goods = attr_->sellerVO;
    if (!goods) return;
    int num = attr_->getNum();
    // The quantity is 0 for sold-out goods and also for an emptied field; both get the sold-out
    // message.
    if (num <= 0) {
        Message::show(msg(SOLD_OUT_MSG));
        return;
    }
    // The request is capped to the known stock: 5 wanted with 3 left at a price of 100 asks for 3
    // and tests 300.
    if (num > goods->num) num = goods->num;
    const int64_t total = int64_t{num} * goods->prize;
    payType_ = goods->payType;
    // Too few ingots lead to the recharge prompt, too little silver only to a message.
    if (payType_ == BusinessAttrFrame::PAY_RMB && total > PlayerData::rmb()) {
        RechargePrompt::show();
        return;
    }
    if (payType_ == BusinessAttrFrame::PAY_GOLD && total > PlayerData::gold()) {
        Message::show(msg(NO_SILVER_MSG));
        return;
    }
    // The request needs the goods' type from the seller table. A missing row ends here, before the
    // busy indicator starts, so none is left waiting for an answer.
    const auto row = SellerTable::dataAll.find(goods->id);
    if (row == SellerTable::dataAll.end() || !row->second) return;
    // The amount and the callback are stored before sending, so the answer finds them in place.
    num_ = num;
    busy_ = BusyReply::begin(0);
    SellerData::sellerBuy(row->second->type, goods->id, num);
}

void BusinessManFrame::onGoods(const rt::Value& open) {
    // New goods redraw the current tab, which also clears the choice in the grid.
    if (open.toBool()) selectTab(tab_);
}

void BusinessManFrame::onAnswer(const rt::Value& answer) {
    if (!answer.isArray()) return;
    // The length tells the answers apart: one element is a refusal code, two are the player's own
    // purchase, and a longer one names the buyer's uid in element 2.
    if (answer.size() == 1) {
        if (busy_) busy_();
        busy_ = nullptr;
        const int code = answer[0].toInt();
        if (const int id = refusalMsg(code)) Message::show(msg(id));
        return;
    }
    // Runs before the buyer is tested, because another player's purchase lowers the stock too.
    list_->updataItemNum(answer);
    const bool own = answer.size() == 2 || answer[2].toInt() == PlayerData::uid();
    // Another player's answer must not end this player's wait or charge them.
    if (!own) return;
    if (busy_) busy_();
    busy_ = nullptr;
    const auto goods = attr_->sellerVO;
    // Uses the amount that was sent, not the quantity field, which may have been capped to the new
    // stock by now. Three goods at 100 take 300 from the balance.
    const int64_t spent = goods ? int64_t{num_} * goods->prize : 0;
    if (payType_ == BusinessAttrFrame::PAY_GOLD)
        PlayerData::setGold(static_cast<int>(PlayerData::gold() - spent));
    else if (payType_ == BusinessAttrFrame::PAY_RMB)
        PlayerData::setRmb(static_cast<int>(PlayerData::rmb() - spent));
    // Null when no cell is chosen.
    if (list_->currentSelectBusinessIcon) list_->currentSelectBusinessIcon->updateNum(answer);
    if (goods && num_ > 0)
        Message::show(
            StringUtil::compose(LanguageConfig::markup(OBTAINED_MSG), ":", goodsName(*goods), "x", num_));
    // A repeated answer pays nothing twice.
    num_ = 0;
}

void BusinessManFrame::onAttrShow(const rt::Value&) {
    attr_->addSkip();
}

void BusinessManFrame::onAttrUpdate(const rt::Value& goods) {
    attr_->update(goods.native<SellerVO>());
}

// Unlike onAttrUpdate, this never switches the panel to other goods.
void BusinessManFrame::onAttrUpdateNum(const rt::Value& goods) {
    attr_->updateByNum(goods.native<SellerVO>());
}

void BusinessManFrame::onMoney(const rt::Value&) {
    // Either currency's event rewrites both fields.
    writeMoney();
}

void BusinessManFrame::onTime(const rt::Value&) {
    writeTime();
}

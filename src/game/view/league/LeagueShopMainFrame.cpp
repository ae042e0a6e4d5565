/*
 * Runs the guild shop window: it gets the goods list, puts the skin up, then fills in money and
 * goods once the member list has answered. opened goes straight to present when the goods list is
 * already there; otherwise fetch asks for it and onData calls present on arrival. shown_ records
 * that present has really put the window up, and closed undoes nothing unless it is set. The count
 * in the details panel changes through step, by a tap or by holding a button, and buy sends it to
 * the server.
 */
#include "game/view/league/LeagueShopMainFrame.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/league/LeagueShopData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/vo/LeagueMemberVO.h"
#include "game/data/vo/LeagueShopVO.h"
#include "game/view/league/shop/LeagueShopAttrFrame.h"
#include "game/view/league/shop/LeagueShopItemList.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/HelpLight.h"
#include "game/view/ui/active/skill/RechargePrompt.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/loop/Timer.h"
#include "runtime/text/TextField.h"

namespace {

void toast(int id) {
    Message::show(LanguageConfig::getMsg(id));
}

}  // namespace

std::string LeagueShopMainFrame::skinUrl() {
    return Config::ASSET_UI_URL + "leagueShop.skn";
}

LeagueShopMainFrame::LeagueShopMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveSkinFrame(parent, skinUrl(), SKIN_CLASS) {
    load();
}

LeagueShopMainFrame::~LeagueShopMainFrame() {
    // These listeners are bound to this object, so they must go before it does, even if closed
    // never ran or the goods list is still awaited. touch_ is null when the skin was never built.
    EventManager::removeEventListener(LeagueShopData::LEAGUE_SHOP_DATA,
                                      rt::listener(this, &LeagueShopMainFrame::onData));
    listen(false);
    stopRepeat();
    if (touch_) touch_->stop();
}

// The list of this login, once: the model takes in only the first reply.
void LeagueShopMainFrame::fetch() {
    if (LeagueShopData::isInit) return;
    // Ending an older wait first keeps two showings before the reply from leaving a busy indicator
    // behind.
    if (dataWait_) dataWait_();
    dataWait_ = BusyReply::begin(0);
    EventManager::addEventListener(LeagueShopData::LEAGUE_SHOP_DATA,
                                   rt::listener(this, &LeagueShopMainFrame::onData));
    LeagueShopData::getData();
}

void LeagueShopMainFrame::onData(const rt::Value&) {
    EventManager::removeEventListener(LeagueShopData::LEAGUE_SHOP_DATA,
                                      rt::listener(this, &LeagueShopMainFrame::onData));
    if (dataWait_) dataWait_();
    dataWait_ = nullptr;
    // The window may have been closed while the list was on its way. Nothing is put up then, and
    // the next showing goes through opened again.
    if (showing_ && skin_) present();
}

void LeagueShopMainFrame::build() {
    skin_->setName("leagueShopMc");
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn"))
        helpBtn->setMouseChildren(false);
    if (auto tab = skin_->getChild<rt::MovieClip>("normalBtn")) tab->gotoAndStop(2);
    shopInfoMc_ = skin_->getChild<rt::DisplayObjectContainer>("shopInfoMc");
    if (shopInfoMc_) {
        list_ = std::make_shared<LeagueShopItemList>(
            shopInfoMc_->getChild<rt::DisplayObjectContainer>("shopItemListMc"));
        attr_ = std::make_shared<LeagueShopAttrFrame>(
            shopInfoMc_->getChild<rt::DisplayObjectContainer>("attrMc"), shopInfoMc_);
        for (const char* quiet : {"goldTxt", "contributionTxt"})
            if (auto field = shopInfoMc_->getChild<rt::TextField>(quiet)) field->setMouseEnabled(false);
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &LeagueShopMainFrame::onClick));
    touch_->addEventListener(Touch::BEGIN, rt::listener(this, &LeagueShopMainFrame::onBegin));
    touch_->addEventListener(Touch::END, rt::listener(this, &LeagueShopMainFrame::onEnd));
    skin_->setMouseEnabled(false);
    // Open from the start, so the first showing's close takes it away.
    if (attr_) {
        attr_->addSkip();
        attr_->clear();
    }
}

void LeagueShopMainFrame::opened(rt::DisplayObjectContainer&) {
    if (!LeagueShopData::isInit) return fetch();
    present();
}

void LeagueShopMainFrame::present() {
    auto host = parent_.lock();
    // parent_ is a weak reference, so without a living host there is nothing to show on. The
    // shown_ test keeps a second call from repeating the listeners and the member request.
    if (!host || shown_) return;
    shown_ = true;
    listen(true);
    host->addChild(skin_);
    touch_->start();
    if (attr_) attr_->clear();
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn"))
        HelpLight::showOnce(SKIN_CLASS, *helpBtn);
    if (memberWait_) memberWait_();
    memberWait_ = BusyReply::begin(0);
    // The skin is already up while this request runs; goods and money follow with the reply. The
    // wait is not consulted here, so a reply after its time-out still fills the window. The token
    // is tested before shown_, which is a field of this object.
    LeagueData::sendGetMember([this, alive = lifetimeToken()] {
        if (alive.expired() || !shown_) return;
        if (list_) list_->show();
        writeMoney();
        rebuild();
    });
}

void LeagueShopMainFrame::closed() {
    // A window closed while the goods list is still awaited has put nothing up, so there is
    // nothing to take down. dataWait_ and the onData listener stay in place, and onData decides by
    // showing_ when the list comes.
    if (!shown_) return;
    shown_ = false;
    if (memberWait_) memberWait_();
    memberWait_ = nullptr;
    listen(false);
    removeLight();
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
    stopRepeat();
    if (list_) list_->hide();
    if (attr_) attr_->clear();
}

void LeagueShopMainFrame::align() {
    if (!skin_) return;
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
}

// Adds or removes the same set of listeners, so present and closed stay in balance. A listener
// added here is also taken off by the destructor without further code.
void LeagueShopMainFrame::listen(bool on) {
    EventManager::listen(PlayerData::RMB_UPDATE, rt::listener(this, &LeagueShopMainFrame::writeMoney), on);
    EventManager::listen(LeagueShopItemList::LEAGUE_SHOP_ATTR_UPDATE,
                         rt::listener(this, &LeagueShopMainFrame::onAttrUpdate), on);
    EventManager::listen(LeagueShopItemList::LEAGUE_SHOP_ATTR,
                         rt::listener(this, &LeagueShopMainFrame::onAttrShow), on);
    EventManager::listen(LeagueShopData::LEAGUE_SHOP_UPDATE,
                         rt::listener(this, &LeagueShopMainFrame::rebuild), on);
}

// Also when a sale ends: the goods shown may be gone, so the panel closes.
void LeagueShopMainFrame::rebuild(const rt::Value&) {
    if (attr_) attr_->clear();
    if (list_) list_->updateFrame();
    // Ends the wait begun in present. A shop update that arrives before the member reply ends it
    // as well, and the null lets the later call skip it.
    if (memberWait_) memberWait_();
    memberWait_ = nullptr;
}

void LeagueShopMainFrame::writeMoney(const rt::Value&) {
    if (!shopInfoMc_) return;
    if (auto gold = shopInfoMc_->getChild<rt::TextField>("goldTxt")) {
        gold->setText(UiConfig::setMoney(PlayerData::rmb()));
        UiConfig::setTextFont(*gold);
    }
    if (auto contribution = shopInfoMc_->getChild<rt::TextField>("contributionTxt")) {
        contribution->setText(UiConfig::setMoney(LeagueShopAttrFrame::held(LeagueShopVO::PAY_CONTRIBUTION)));
        UiConfig::setTextFont(*contribution);
    }
}

void LeagueShopMainFrame::onAttrShow(const rt::Value&) {
    if (attr_) attr_->addSkip();
}

void LeagueShopMainFrame::onAttrUpdate(const rt::Value& vo) {
    if (auto goods = vo.native<LeagueShopVO>(); goods && attr_) attr_->update(goods);
}

int LeagueShopMainFrame::getCanBuyNum() const {
    return attr_ ? LeagueShopAttrFrame::canBuyNum(attr_->leagueShopVO().get()) : 0;
}

void LeagueShopMainFrame::step(bool up) {
    if (!attr_ || !attr_->leagueShopVO()) return;
    // The limit is worked out afresh at each step. With a limit of 7, stepping up from 7 gives 8,
    // which wraps to 1, and stepping down from 1 gives 0, which wraps to 7.
    const int largest = getCanBuyNum();
    int n = attr_->count() + (up ? 1 : -1);
    if (up && n > largest) n = 1;
    if (!up && n < 1) n = largest;
    attr_->updateNum(n);
}

void LeagueShopMainFrame::onClick(const rt::Value& target) {
    // Climbs from the tapped object toward the skin, so a tap on art inside a button still finds
    // the button; the nearest known name wins. A climb that ends at the skin or runs out of
    // parents does nothing.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "closeBtn") {
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            return;
        }
        if (name == "helpBtn") return help();
        if (name == "fusionBtn") return buy();
        if (name == "prevBtn") return step(false);
        if (name == "nextBtn") return step(true);
    }
}

void LeagueShopMainFrame::onBegin(const rt::Value& target) {
    auto* at = target.native<rt::DisplayObject>().get();
    if (!at || (at->name() != "prevBtn" && at->name() != "nextBtn")) return;
    // Clears an earlier hold first, so that one timer or frame listener at most is at work. The
    // direction is stored because onHold and onEnterFrame are not told which button was touched. A
    // touch released before HOLD_MS is cancelled by onEnd and never starts repeating.
    stopRepeat();
    holdUp_ = at->name() == "nextBtn";
    holdTimer_ = rt::delay(HOLD_MS, rt::listener(this, [this] { onHold(); }));
}

void LeagueShopMainFrame::onEnd(const rt::Value&) {
    stopRepeat();
}

void LeagueShopMainFrame::onHold() {
    // The timer has fired, so its id is forgotten before stopRepeat could cancel by it.
    holdTimer_ = 0;
    repeating_ = true;
    changeFrame = FIRST_GAP;
    currFrame = 0;
    EventManager::addEventListener(rt::Event::ENTER_FRAME,
                                   rt::listener(this, &LeagueShopMainFrame::onEnterFrame));
}

// Steps every 4 frames, then 3, 2 and 1 (five of each), then from 2 again.
void LeagueShopMainFrame::onEnterFrame(const rt::Value&) {
    if (!repeating_) return;
    // Whole frames are compared with a fractional gap. After the first step the gap is 3.8: counts
    // 1 to 3 lie below it and 4 does not, so the next step still comes on the fourth frame. Once
    // the gap is no more than 3, the third frame is enough.
    if (++currFrame < changeFrame) return;
    step(holdUp_);
    currFrame = 0;
    changeFrame -= 0.2;
    if (changeFrame <= 0) changeFrame = 2;
}

void LeagueShopMainFrame::stopRepeat() {
    rt::cancelDelay(holdTimer_);
    holdTimer_ = 0;
    repeating_ = false;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &LeagueShopMainFrame::onEnterFrame));
}

void LeagueShopMainFrame::buy() {
    if (!attr_ || !attr_->leagueShopVO()) return;
    auto vo = attr_->leagueShopVO();
    const int largest = getCanBuyNum();
    // The chosen count may exceed what can be bought by now, so it is cut down: 9 chosen with 6
    // allowed buys 6.
    const int n = std::min(attr_->count(), largest);
    if (largest <= 0) return toast(NO_CONTRIBUTION_MSG);
    // Widening n first makes the product 64-bit: 50000 pieces at 50000 come to 2,500,000,000, more
    // than a 32-bit int can hold.
    const int64_t total = int64_t{n} * vo->price;
    if (vo->pay == LeagueShopVO::PAY_RMB && total > PlayerData::rmb()) return RechargePrompt::show();
    if (vo->pay == LeagueShopVO::PAY_CONTRIBUTION && total > LeagueShopAttrFrame::held(vo->pay))
        return toast(NO_CONTRIBUTION_MSG);
    buyNum = n;
    auto done = BusyReply::begin(0);
    // vo and n are captured by value, so the toast names what was ordered even if the panel shows
    // other goods by then. When the wait has timed out, done() is false and the reply is ignored
    // here, the refetch included.
    LeagueShopData::sellerBuy(
        vo->id, n, [this, vo, n, done, alive = lifetimeToken()](const rt::Value& reply) {
            if (!done()) return;
            switch (reply[0].toInt()) {
                case 0:
                    Message::show(StringUtil::compose(
                        LanguageConfig::markup(OBTAINED_MSG), ":",
                        ItemData::getItemName(ItemTable::getTableVO(vo->itemId)), "x", n));
                    // The toast needs no window but the redraw does, so the token and shown_ are
                    // tested once the fresh member list is in: the window may close during either
                    // request.
                    LeagueData::sendGetMember([this, alive] {
                        if (alive.expired() || !shown_) return;
                        writeMoney();
                        if (attr_) attr_->updateNumAndColor();
                    });
                    break;
                case 12:
                    toast(NO_CONTRIBUTION_MSG);
                    break;
                case 15:
                    toast(NO_RELATION_MSG);
                    break;
                case 16:
                    toast(NO_GUILD_MSG);
                    break;
                default:
                    break;
            }
        });
}

void LeagueShopMainFrame::help() {
    if (auto frame = std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
        frame->update(HELP);
    if (auto btn = skin_->getChild<rt::MovieClip>("helpBtn")) btn->gotoAndPlay(1);
    removeLight();
}

void LeagueShopMainFrame::removeLight() {
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) HelpLight::remove(*helpBtn);
}

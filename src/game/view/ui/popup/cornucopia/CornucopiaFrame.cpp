/*
 * Loads the card popup's skin, draws the card state into it and turns taps into purchases, claims
 * and payments. The constructor starts the load; onSkin() builds the parts and calls show(), which
 * attaches them, listens for state pushes and calls refresh(). Each push runs refresh() again,
 * which redraws the balance, the gold total and the button row from CornucopiaData and ends a
 * pending purchase wait. Taps are resolved to a button name by buttonOf() and dispatched in
 * onClick(). Most methods tolerate a missing skin, since it arrives later than the object.
 */
#include "game/view/ui/popup/cornucopia/CornucopiaFrame.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/system/QvConfig.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/TimeUtils.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/reward/CornucopiaData.h"
#include "game/data/table/CornucopiaTable.h"
#include "game/data/table/tableVO/CornucopiaTableVO.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/vip/RechargeFrame.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/base/DigitalButting.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// These names are compared with the names of the skin's objects, so their spelling has to stay as
// it is, odd letters included.
constexpr std::string_view RECHARGE_BTN = "rechergeBtn", EXCHANGE_BTN = "exchangeBtn",
                           GET_GOLD_BTN = "getGoldBtn", BALANCE_GOLD_BTN = "exchargeGoldBtn",
                           CLOSE_BTN = "closeBtn", HELP_BTN = "helpBtn";
constexpr std::string_view BUTTONS[] = {RECHARGE_BTN,     EXCHANGE_BTN, GET_GOLD_BTN,
                                        BALANCE_GOLD_BTN, CLOSE_BTN,    HELP_BTN};
constexpr int ROW_RECHARGE = 1, ROW_BUY = 2, ROW_CLAIM = 3;
constexpr double DIGIT_WIDTH = 20, MARK_GAP = 6;

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

// Gives null for a missing skin as well as for a missing clip, so callers need a single check.
std::shared_ptr<rt::MovieClip> buttonClip(const std::shared_ptr<rt::DisplayObjectContainer>& skin) {
    return skin ? skin->getChild<rt::MovieClip>("btnMc") : nullptr;
}

}  // namespace

std::string CornucopiaFrame::skinUrl() {
    return Config::ASSET_UI_URL + "cornucopia.skn";
}

CornucopiaFrame::CornucopiaFrame(const std::shared_ptr<rt::DisplayObjectContainer>& host) : parent(host) {
    // The backdrop has to exist before the load starts, because onSkin() leads to align() and
    // show(), which both use it.
    bg = std::make_shared<rt::Sprite>();
    skinLoad_ =
        std::make_unique<PopupSkinLoad>(skinUrl(), SKIN_CLASS, [this](auto loaded) { onSkin(loaded); });
}

CornucopiaFrame::~CornucopiaFrame() {
    // The loader goes first: its callback holds a plain pointer to this object and must not run
    // during or after destruction.
    skinLoad_.reset();
    EventManager::removeEventListener(CornucopiaData::UPDATE_CORNUCOPIA,
                                      rt::listener(this, &CornucopiaFrame::onUpdate));
    if (touch) touch->stop();
    // Ends a purchase wait that is still open, so the busy indicator does not stay up for a popup
    // that is gone.
    if (endWait_) endWait_();
}

void CornucopiaFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    // Without a skin the popup stays empty: no backdrop traps the player.
    if (!loaded) return;
    skin = std::move(loaded);
    auto& registry = rt::ClassRegistry::instance();
    balanceMc = registry.create<rt::DisplayObjectContainer>(BALANCE_CLASS);
    if (balanceMc) {
        balanceMc->setX(BALANCE_X);
        balanceMc->setY(BALANCE_Y);
        skin->addChild(balanceMc);
    }
    if (auto into = skin->getChild<rt::DisplayObjectContainer>("glodNumMc")) {
        goldMark = registry.create<rt::DisplayObjectContainer>(GOLD_CLASS);
        if (goldMark) {
            // Places the mark one digit width plus the gap to the right, at 20 + 6 = 26, before a
            // number is set.
            goldMark->setX(DIGIT_WIDTH + MARK_GAP);
            into->addChild(goldMark);
        }
        goldNum = std::make_shared<DigitalButting>(into, true, [] { return PublicAsset::getBigGoldDigit(); });
        goldNum->setupPos(0, 0, DIGIT_WIDTH, 0, goldMark, DIGIT_WIDTH);
    }
    skin->setMouseEnabled(false);
    // The touch handler must be created before show() below, which starts it without a null check.
    touch = std::make_shared<Touch>(skin);
    touch->addEventListener(Touch::CLICK, rt::listener(this, &CornucopiaFrame::onClick));
    align();
    show();
}

// Does nothing until the skin has arrived, or once the host is gone; onSkin() calls it again when
// the load is done.
void CornucopiaFrame::show() {
    auto host = parent.lock();
    if (!host || !skin) return;
    host->addChild(bg);
    host->addChild(skin);
    touch->start();
    // A repeated show() without a hide() between must not register the update listener a second
    // time.
    if (!shown_) {
        EventManager::addEventListener(CornucopiaData::UPDATE_CORNUCOPIA,
                                       rt::listener(this, &CornucopiaFrame::onUpdate));
    }
    shown_ = true;
    refresh();
}

// Detaches the skin and backdrop but keeps both for the next show(). A second call finds no
// parents and does no harm. With the listener removed, pushes no longer redraw the popup, which is
// why show() refreshes.
void CornucopiaFrame::hide() {
    if (!skin) return;
    if (auto* owner = skin->parent()) owner->removeChild(skin.get());
    if (auto* owner = bg->parent()) owner->removeChild(bg.get());
    touch->stop();
    EventManager::removeEventListener(CornucopiaData::UPDATE_CORNUCOPIA,
                                      rt::listener(this, &CornucopiaFrame::onUpdate));
    shown_ = false;
}

void CornucopiaFrame::align() {
    if (skin) {
        // The skin is placed by its origin at the middle of the stage; the shift halves whole
        // pixels, so a width of 961 gives 480.
        skin->setX(StageManager::width >> 1);
        skin->setY(StageManager::height >> 1);
    }
    StageCover::draw(*bg);
}

void CornucopiaFrame::onUpdate(const rt::Value&) {
    refresh();
}

// A state naming a card the table lacks draws as a card of cost 0 and no
// gold: the popup then offers the purchase, which the server judges.
CornucopiaFrame::Card CornucopiaFrame::card(int id) {
    auto found = CornucopiaTable::data.find(id);
    if (found == CornucopiaTable::data.end() || !found->second) return {};
    return {found->second->cardCost, found->second->dayGet};
}

// Relies on curCornucopia being set, as it is read without a check.
void CornucopiaFrame::refresh() {
    if (!skin) return;
    const auto& vo = CornucopiaData::curCornucopia;
    // With no card held, currentCard is 0 and the first card's cost and gold are drawn as the
    // offer.
    const Card shown = card(vo->currentCard != 0 ? vo->currentCard : FIRST_CARD);
    drawBalance(vo->cardMoney, shown.cost);
    // Widened before the multiplication, so a large daily gold cannot overflow int.
    if (goldNum) goldNum->setNum(static_cast<int64_t>(shown.dayGold) * CornucopiaData::CARD_DAYS);
    drawButtons(vo->cardMoney, shown);
    // The callback is moved out and the member cleared before the call, so a refresh() triggered
    // from inside it cannot end the same wait twice.
    if (endWait_) {
        auto end = std::move(endWait_);
        endWait_ = nullptr;
        end();
    }
}

// The bar is scaled to the paid share: a balance of 30 against a cost of 120 gives 0.25. A balance
// above the cost stops at 1, and a cost of 0 gives a full bar instead of a division by zero. With
// no balance the whole clip is hidden.
void CornucopiaFrame::drawBalance(int balance, int cost) {
    if (!balanceMc) return;
    balanceMc->setVisible(balance > 0);
    if (auto txt = balanceMc->getChild<rt::TextField>("Txt"))
        txt->setText(std::to_string(balance) + "/" + std::to_string(cost));
    auto pro = balanceMc->getChild<rt::DisplayObjectContainer>("balancePro");
    if (auto bar = pro ? pro->getChildByName("bar") : nullptr)
        bar->setScaleX(cost > 0 ? std::clamp(static_cast<double>(balance) / cost, 0.0, 1.0) : 1.0);
}

// Picks one of the three rows; the order of the checks matters. A player with neither a card start
// nor a balance gets the recharge row. A card that has ended, or one on its last day with today's
// gold taken, leads to recharge or buy by the balance. In the cases left the card still pays, so
// the claim row shows, greyed once today's gold is taken.
void CornucopiaFrame::drawButtons(int balance, const Card& shown) {
    const int c = shown.cost;
    // The amount asked for is what the balance lacks: cost 100 and balance 30 give 70, and a
    // balance above the cost gives 0, not a negative number.
    const std::string rechargeLine = msg(MSG_RECHARGE) + std::to_string(std::max(0, c - balance)) +
                                     msg(MSG_BUY_FOR) + std::to_string(shown.dayGold) + msg(MSG_GOLD_FOR) +
                                     std::to_string(CornucopiaData::CARD_DAYS) + msg(MSG_DAYS);
    const std::string buyLine = msg(MSG_BALANCE_OVER) + std::to_string(c) + msg(MSG_BUY_AGAIN);
    const auto& vo = CornucopiaData::curCornucopia;
    // The gold claimed so far is the daily gold times the number of recorded claims, so 3 claims
    // at 50 read 150.
    const std::string claimLine =
        msg(MSG_HAVE_CLAIMED) + std::to_string(shown.dayGold * static_cast<int>(vo->getTimeList.size())) +
        msg(MSG_GOLD_LEFT) + std::to_string(CornucopiaData::getLeftDays()) + msg(MSG_DAYS_LEFT);
    // A balance equal to the cost already counts as enough and gives the buy row.
    const auto byBalance = [&] {
        if (balance < c)
            setRow(ROW_RECHARGE, rechargeLine);
        else
            setRow(ROW_BUY, buyLine);
    };
    const bool claimed = CornucopiaData::isTodayGetPrize();
    // The clock is divided by 1000 to compare it in the unit of the finish time.
    const bool ended = TimeUtils::getTime() / 1000 > CornucopiaData::getFinishTime();
    if (vo->startTime == 0 && balance == 0) return setRow(ROW_RECHARGE, rechargeLine);
    // A balance with no card ever bought counts as an ended card.
    if (ended) return byBalance();
    if (CornucopiaData::checkIsLastDay() && claimed) return byBalance();
    setRow(ROW_CLAIM, claimLine);
    greyGoldButton(claimed);
}

void CornucopiaFrame::setRow(int frame, const std::string& line) {
    auto clip = buttonClip(skin);
    if (!clip) return;
    // The frame is changed before the text field is looked up, since a clip's children can differ
    // from frame to frame.
    clip->gotoAndStop(frame);
    if (auto txt = clip->getChild<rt::TextField>("Txt")) txt->setText(line);
    // Clears the grey left by an earlier claim; drawButtons() greys the button again afterwards
    // when today's gold is taken.
    if (frame == ROW_CLAIM) greyGoldButton(false);
}

void CornucopiaFrame::greyGoldButton(bool grey) {
    auto clip = buttonClip(skin);
    auto btn = clip ? clip->getChildByName(GET_GOLD_BTN) : nullptr;
    if (!btn) return;
    if (grey)
        btn->setFilters({UiConfig::DISABLE_CMF});
    else
        btn->setFilters({});
}

// Reads the row back from the clip itself, so no separate state can disagree with what is drawn.
int CornucopiaFrame::buttonFrame() const {
    auto clip = buttonClip(skin);
    return clip ? clip->currentFrame() : 0;
}

std::string CornucopiaFrame::text() const {
    auto clip = buttonClip(skin);
    auto txt = clip ? clip->getChild<rt::TextField>("Txt") : nullptr;
    return txt ? txt->text() : std::string();
}

// A tap outside the known buttons yields an empty name, which matches none of the branches.
void CornucopiaFrame::onClick(const rt::Value& target) {
    const std::string_view name = buttonOf(target.native<rt::DisplayObject>().get());
    if (name == RECHARGE_BTN) return recharge();
    if (name == EXCHANGE_BTN) return buy();
    if (name == GET_GOLD_BTN) return claim();
    if (name == BALANCE_GOLD_BTN)
        return CornucopiaData::exchangeCardsBalance(CornucopiaData::curCornucopia->cardMoney);
    if (name == CLOSE_BTN) return close();
}

// Climbs from the touched object towards the skin, so a tap on a label inside a button counts as
// the button. The first known name ends the climb, and if that object is hidden the tap counts as
// nothing. The returned view points at the constants above, so it stays valid after the object is
// gone.
std::string_view CornucopiaFrame::buttonOf(const rt::DisplayObject* object) const {
    for (const rt::DisplayObject* at = object; at && at != skin.get(); at = at->parent()) {
        for (std::string_view name : BUTTONS)
            if (at->name() == name) return at->visible() ? name : std::string_view{};
    }
    return {};
}

// The game's own mobile builds take the payment on the VIP window's pay
// page; every other build hands it to the channel's payment.
void CornucopiaFrame::recharge() {
    PopupLayer::hide(FrameClass::of<CornucopiaFrame>());
    if (QvConfig::PLATFORM_ID == QvConfig::MY_IOS_ID || QvConfig::PLATFORM_ID == QvConfig::MY_ANDROID_ID) {
        VipFrame::gotoRechargeFrame(CARD_RECHARGE_MODE);
        return;
    }
    RechargeFrame::pay(card(FIRST_CARD).cost, 0, rt::Value(), CARD_RECHARGE_MODE);
}

// The purchase ends with the server's next state push, which redraws the
// popup; the busy indicator's own time-out ends a wait that none answers.
void CornucopiaFrame::buy() {
    // Checked against the first card's cost, the card that is bought below: with a cost of 100, a
    // balance of 99 is refused and 100 passes.
    if (CornucopiaData::curCornucopia->cardMoney < card(FIRST_CARD).cost) {
        Message::show(msg(MSG_BALANCE_LOW));
        return;
    }
    // The wait begins before the request, so a push that comes at once finds it. A second purchase
    // during the wait keeps the first callback, which would otherwise be lost without being
    // called.
    if (!endWait_) endWait_ = BusyReply::begin();
    CornucopiaData::exchangeCards(FIRST_CARD);
}

void CornucopiaFrame::claim() {
    if (CornucopiaData::isTodayGetPrize()) {
        Message::show(msg(MSG_CLAIMED));
        return;
    }
    // The callback holds the skin weakly instead of this object, so an answer that comes after the
    // popup is destroyed finds nothing and returns.
    std::weak_ptr<rt::DisplayObjectContainer> weakSkin = skin;
    CornucopiaData::getCardsPrize([weakSkin] {
        auto clip = buttonClip(weakSkin.lock());
        // A state push may have changed the row before the answer came; the button is greyed only
        // while the claim row still shows.
        if (!clip || clip->currentFrame() != ROW_CLAIM) return;
        if (auto btn = clip->getChildByName(GET_GOLD_BTN)) btn->setFilters({UiConfig::DISABLE_CMF});
    });
}

void CornucopiaFrame::close() {
    PopupLayer::hide(FrameClass::of<CornucopiaFrame>());
    // Sent only on this way out; recharge() hides the popup without the event.
    EventManager::dispatchEvent(CornucopiaData::GET_CORNUCOPIA_PRIZE, true);
}

/*
 * Shows the arena with its four rivals and leads a challenge from the touch to the fight and back.
 * The window keeps little data itself: ask() requests the state, the reply raises
 * ArenaData::UPDATE, and update() redraws everything from ArenaData. A challenge passes through
 * challenge(), afterBuy(), fight() and playVs() in turn, each step going on when its condition is
 * met or the player agrees. When the fight ends, onFightOver() asks for the state again. Two
 * countdowns share the clock's TIME_UPDATE event, each with its own flag and listener.
 */
#include "game/view/ui/active/arena/ArenaFrame.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/system/QvConfig.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/arena/ArenaData.h"
#include "game/data/fight/FightData.h"
#include "game/data/player/LineupData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/system/BusyIndicator.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/manager/store/DataManager.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/arena/ArenaList.h"
#include "game/view/ui/active/arena/RoleFrame.h"
#include "game/view/ui/active/mailFrame/PrizeFrame.h"
#include "game/view/ui/active/skill/RechargePrompt.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/base/DigitalButting.h"
#include "game/view/ui/base/PositiveRole.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr std::string_view NUM_CLASS = "asset.ui.active.arenaMc.Num";
constexpr const char* MUSIC = "sound/arena.mp3";
constexpr double DIGIT_STEP = 22;

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

// Adds the colon and escapes the text before colouring it, so that the colour markup itself stays
// markup.
std::string gold(int id) {
    return StringUtil::setColor(StringUtil::escapeHtml(msg(id) + ":"), "#FFC600");
}

std::string white(const std::string& text) {
    return StringUtil::setColor(StringUtil::escapeHtml(text), "#FFFFFF");
}

// The clock gives milliseconds, while challengeCd and rewardTime are reckoned in seconds; the
// result keeps its fraction.
double nowSeconds() {
    return TimeUtils::getTime() / 1000;
}

// 0 stands for unranked, whether no own team entry has come yet or the entry itself holds rank 0.
int myRank() {
    return ArenaData::myTeamRankVo ? ArenaData::myTeamRankVo->teamRank : 0;
}

}  // namespace

std::string ArenaFrame::skinUrl() {
    return Config::ASSET_UI_URL + "arena.skn";
}

// Seconds of cool-down still to run, counted from ArenaData::challengeCd. 40 seconds after that
// moment it gives COOL_CD - 40; zero or less means no cool-down runs, and callers test for > 0.
double ArenaFrame::remaining() {
    return COOL_CD - (nowSeconds() - ArenaData::challengeCd);
}

// Each started minute costs one: 60 seconds left cost 1, 61 cost 2, and half a second still costs
// 1.
int ArenaFrame::clearPrice(double left) {
    return static_cast<int>(std::ceil(left / 60));
}

ArenaFrame::ArenaFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveSkinFrame(parent, skinUrl(), SKIN_CLASS) {
    load();
}

// The listeners for the fight's end and the closed rank list are not taken off by closed(), so
// they have to go here at the latest, before the object they are bound to is gone.
ArenaFrame::~ArenaFrame() {
    listen(false);
    EventManager::removeEventListener(FightData::FIGHT_OVER, rt::listener(this, &ArenaFrame::onFightOver));
    EventManager::removeEventListener(arena::ArenaList::SHOW_MAIN,
                                      rt::listener(this, &ArenaFrame::onListClosed));
    TimeManager::remove(rt::listener(this, &ArenaFrame::onAskTimeOut));
    if (touch_) touch_->stop();
}

void ArenaFrame::build() {
    skin_->setName("arenaMc");
    // Slot i belongs to roleMc0 to roleMc3, and the touch area hitMc with the same digit
    // challenges it.
    for (int i = 0; i < 4; ++i)
        slots_[i] = std::make_shared<arena::RoleFrame>(
            skin_->getChild<rt::DisplayObjectContainer>("roleMc" + std::to_string(i)));
    myRole_ = std::make_shared<PositiveRole>(skin_->getChild<rt::DisplayObjectContainer>("myRoleMc"));
    count_ = std::make_unique<DigitalButting>(
        skin_->getChild<rt::DisplayObjectContainer>("numHolder"), false,
        [] { return rt::ClassRegistry::instance().create<rt::MovieClip>(std::string(NUM_CLASS)); });
    count_->setupPos(0, 0, DIGIT_STEP, 0);
    prizes_ = std::make_shared<mail::PrizeFrame>(skin_->getChild<rt::DisplayObjectContainer>("prizeListMc"));
    // A reference of its own is kept because drawCool() takes this clip off the skin, after which
    // it could not be found there by name when update() needs to put it back.
    coolMc_ = skin_->getChildByName("coolTimeMc");
    bigFrame_ = PublicAsset::bigFrame();
    // The list needs the parent to live in. If the parent is already gone, list_ stays null, which
    // align() and openList() test for.
    if (auto host = parent_.lock()) list_ = std::make_shared<arena::ArenaList>(host);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &ArenaFrame::onClick));
}

// The same table adds and removes, so each event is taken off with the handler it was added with.
// Both currencies lead to one redraw.
void ArenaFrame::listen(bool on) {
    const std::pair<EventName, void (ArenaFrame::*)(const rt::Value&)> events[] = {
        {ArenaData::UPDATE, &ArenaFrame::update},
        {PlayerData::RMB_UPDATE, &ArenaFrame::drawMoney},
        {PlayerData::GOLD_UPDATE, &ArenaFrame::drawMoney},
    };
    for (const auto& [event, fn] : events) {
        if (on)
            EventManager::addEventListener(event, rt::listener(this, fn));
        else
            EventManager::removeEventListener(event, rt::listener(this, fn));
    }
}

bool ArenaFrame::isShown() const {
    return skin_ && skin_->parent();
}

void ArenaFrame::opened(rt::DisplayObjectContainer& host) {
    // Listening starts before ask(), so that the reply to the request cannot be missed.
    listen(true);
    host.addChild(skin_);
    if (bigFrame_ && QvConfig::isBigFrame()) host.addChild(bigFrame_);
    touch_->start();
    // The money is known without a reply and is drawn at once; rank, rivals and countdowns wait
    // for update().
    drawMoney();
    ask();
    showRings();
    playMusic();
}

void ArenaFrame::closed() {
    listen(false);
    // With the flags down, a tick that still arrives after its listener was removed does nothing.
    prizeCounting_ = coolCounting_ = false;
    EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                      rt::listener(this, &ArenaFrame::drawPrizeTime));
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &ArenaFrame::drawCool));
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (bigFrame_ && bigFrame_->parent()) bigFrame_->parent()->removeChild(bigFrame_.get());
    touch_->stop();
    myRole_->hide();
    for (auto& s : slots_) s->hide();
    count_->clear();
    prizes_->show({});
    prizes_->hide();
    stopMusic();
    // Ends a wait still going on, so that its time limit does not bring up a message after the
    // window has closed.
    endAsk();
}

void ArenaFrame::align() {
    // May be called before the skin has loaded, when there is nothing to centre yet.
    if (!skin_) return;
    centre(skin_);
    centre(bigFrame_);
    if (list_) list_->align();
}

// The state is asked at each opening and after each fight; a reply that
// never comes ends the wait with a word to the player.
void ArenaFrame::ask() {
    // A second request during the wait is dropped, so one request and one time limit run at a
    // time.
    if (asking_) return;
    asking_ = true;
    ArenaData::sendUpdate();
    // The time limit is an absolute moment on the same millisecond clock, not a duration.
    TimeManager::add(rt::listener(this, &ArenaFrame::onAskTimeOut),
                     TimeUtils::getTime() + BusyReply::TIME_OUT);
}

void ArenaFrame::endAsk() {
    // update() also ends the wait when a state comes that was not asked for here; the flag then
    // leaves the busy indicator alone, which may belong to another wait.
    if (!asking_) return;
    asking_ = false;
    TimeManager::remove(rt::listener(this, &ArenaFrame::onAskTimeOut));
    BusyIndicator::hide();
}

void ArenaFrame::onAskTimeOut() {
    if (!asking_) return;
    // The wait is ended before the message, so a new request can be sent again afterwards.
    endAsk();
    Message::show(msg(SmallLoading::NO_ANSWER));
}

void ArenaFrame::setHtml(std::string_view name, const std::string& html) {
    if (auto field = skin_->getChild<rt::TextField>(name)) field->setHtmlText(html);
}

// playVs() switches the four rival areas off, and update() is the place that switches them on
// again, so they stay off until the next state arrives.
void ArenaFrame::setHits(bool on) {
    for (int i = 0; i < 4; ++i)
        if (auto hit = skin_->getChild<rt::DisplayObjectContainer>("hitMc" + std::to_string(i)))
            hit->setMouseEnabled(on);
}

void ArenaFrame::update(const rt::Value&) {
    if (!skin_) return;
    setHits(true);
    const int rank = myRank();
    setHtml("rankTxt", gold(MY_RANK_MSG) + white(rank == 0 ? msg(UNRANKED_MSG) : std::to_string(rank)));
    setHtml("myStrengthTxt",
            gold(MY_STRENGTH_MSG) +
                white(std::to_string(ArenaData::myTeamRankVo ? ArenaData::myTeamRankVo->teamStrength : 0)));
    const auto prizeTick = rt::listener(this, &ArenaFrame::drawPrizeTime);
    // A moment of exactly 0 seconds left still counts, matching drawPrizeTime(), which stops below
    // 0.
    prizeCounting_ = ArenaData::rewardTime - nowSeconds() >= 0;
    if (prizeCounting_) {
        EventManager::addEventListener(TimeManager::TIME_UPDATE, prizeTick);
        // Draws at once instead of waiting for the next tick, and for an unranked player also ends
        // the countdown just begun.
        drawPrizeTime();
    } else {
        EventManager::removeEventListener(TimeManager::TIME_UPDATE, prizeTick);
    }
    drawCount();
    drawMoney();
    // The slots set the limit: with two rivals in the data, slots 2 and 3 are cleared so that no
    // earlier rival stays in view, and entries beyond the fourth are not shown.
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (i < ArenaData::dataVector.size())
            slots_[i]->update(ArenaData::dataVector[i]);
        else
            slots_[i]->clearRoleInfo();
    }
    myRole_->setup(PlayerData::styleId(), PlayerData::weaponStyle());
    prizes_->show(ArenaData::prizeVert);
    if (coolMc_ && !coolMc_->parent()) skin_->addChild(coolMc_);
    // The cool-down is started without a test, because drawCool() right below finds out whether
    // one runs and, if not, takes the listener and the clip off again.
    coolCounting_ = true;
    EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &ArenaFrame::drawCool));
    drawCool();
    endAsk();
}

void ArenaFrame::drawMoney(const rt::Value&) {
    // The money events can come before the skin has loaded.
    if (!skin_) return;
    if (auto rmb = skin_->getChild<rt::TextField>("rmbTxt"))
        rmb->setText(UiConfig::setMoney(PlayerData::rmb()));
    if (auto silver = skin_->getChild<rt::TextField>("goldTxt"))
        silver->setText(UiConfig::setMoney(PlayerData::gold()));
}

// Shows one of two numbers, and the label's frame tells which: free challenges left on frame 1,
// otherwise the challenges still to be bought on frame 2. With 5 allowed and 2 bought it shows 3;
// more bought than allowed shows 0.
void ArenaFrame::drawCount() {
    const bool free = ArenaData::challengeNum > 0;
    if (auto label = skin_->getChild<rt::MovieClip>("numMc")) label->gotoAndStop(free ? 1 : 2);
    count_->setNum(free ? ArenaData::challengeNum
                        : std::max(0, ArenaData::getArenaBuyNum() - ArenaData::buyNum));
}

void ArenaFrame::drawPrizeTime(const rt::Value&) {
    if (!skin_ || !prizeCounting_) return;
    const auto tick = rt::listener(this, &ArenaFrame::drawPrizeTime);
    // Without a rank the field is emptied and the ticking ends; the next update() decides afresh.
    if (myRank() == 0) {
        setHtml("timeTxt", "");
        prizeCounting_ = false;
        EventManager::removeEventListener(TimeManager::TIME_UPDATE, tick);
        return;
    }
    const double left = ArenaData::rewardTime - nowSeconds();
    if (left < 0) {
        // The last value stays until the next state.
        prizeCounting_ = false;
        EventManager::removeEventListener(TimeManager::TIME_UPDATE, tick);
        return;
    }
    setHtml("timeTxt", gold(COUNTDOWN_MSG) + white(TimeUtils::getTimeFormat(left)));
}

void ArenaFrame::drawCool(const rt::Value&) {
    if (!skin_ || !coolCounting_) return;
    const double left = remaining();
    if (left > 0) {
        if (auto cool = skin_->getChild<rt::DisplayObjectContainer>("coolTimeMc"))
            if (auto text = cool->getChild<rt::TextField>("coolTimeTxt"))
                text->setText(TimeUtils::getTimeFormat(left));
        return;
    }
    // The countdown ends itself: listener and clip are removed here and come back with the next
    // update(). The clip lives on through coolMc_.
    coolCounting_ = false;
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &ArenaFrame::drawCool));
    if (coolMc_ && coolMc_->parent()) coolMc_->parent()->removeChild(coolMc_.get());
}

void ArenaFrame::onClick(const rt::Value& target) {
    // Climbs from the touched object to the skin, so that a touch on a part inside a button counts
    // for the button; the first known name decides.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "closeBtn") {
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            return;
        }
        if (name == "helpBtn") {
            ringTouched("helpBtn", HELP_KEY);
            if (auto help =
                    std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
                help->update(HELP);
            if (auto btn = skin_->getChild<rt::MovieClip>("helpBtn")) btn->gotoAndPlay(1);
            return;
        }
        if (name == "rankListBtn") return openList();
        if (name == "cancelCoolBtn") {
            // Nothing to clear when no cool-down runs.
            if (remaining() > 0) clearCd(nullptr);
            return;
        }
        // Accepts exactly hitMc0 to hitMc3: hitMc2 challenges slot 2, while hitMc7 and hitMc12
        // match nothing. The length is tested first, so that reading the sixth character stays in
        // range.
        if (name.size() == 6 && name.rfind("hitMc", 0) == 0 && name[5] >= '0' && name[5] <= '3')
            return challenge(name[5] - '0');
    }
}

// The tests run from the cheapest answer to the dearest: no rival in the slot, a refusal from
// ArenaData, a free challenge left, the buying limit, and at last the offer to buy.
void ArenaFrame::challenge(int n) {
    const auto& vo = slots_[n]->baseRoleVO;
    if (!vo) return Message::show(msg(NO_RIVAL_MSG));
    // An empty text means that the challenge is allowed; anything else is the reason shown to the
    // player.
    const std::string refusal = ArenaData::getChallengeInfo(vo->uid);
    if (!refusal.empty()) return Message::show(refusal);
    if (ArenaData::challengeNum > 0) return afterBuy(n);
    if (ArenaData::buyNum >= ArenaData::getArenaBuyNum()) return Message::show(msg(LIMIT_MSG));
    auto buy = [this, n] {
        // The balance is tested when the player agrees, not when the question opens, as it may
        // change in between.
        if (PlayerData::rmb() < ArenaData::BUY_NUM_SPEND) return rechargeQuestion();
        afterBuy(n);
    };
    if (isNumNotPrompt) return buy();
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(USED_UP_MSG), ",", LanguageConfig::markup(SPEND_MSG),
                            ArenaData::BUY_NUM_SPEND, LanguageConfig::markup(BUY_MSG)),
        [buy](bool ok, std::optional<bool> box) {
            if (!ok) return;
            // The choice not to be asked again is stored with a yes and is shared by all windows
            // of this class. Without a value from the box, the question comes again next time.
            isNumNotPrompt = box.value_or(false);
            buy();
        },
        true, true, true);
}

// A running cool-down is cleared first; the fight follows the server's
// consent to the clear.
void ArenaFrame::afterBuy(int n) {
    if (remaining() > 0) return clearCd([this, n] { fight(n); });
    fight(n);
}

void ArenaFrame::fight(int n) {
    // Enough health leads straight to the fight; otherwise the player is asked first, and a no
    // leaves everything as it was.
    if (LineupData::isEnoughBlood()) return playVs(*slots_[n]);
    NormalWarn::show(FightData::FIGHT_HP_STR(), [this, n](bool ok, std::optional<bool>) {
        if (ok) playVs(*slots_[n]);
    });
}

void ArenaFrame::playVs(arena::RoleFrame& roleFrame) {
    // Keeps a second challenge from starting while the opening of this one plays.
    setHits(false);
    roleFrame.playVs([this](int teamRank) {
        // The listener is set just before the fight is sent, so that its end cannot be missed.
        EventManager::addEventListener(FightData::FIGHT_OVER, rt::listener(this, &ArenaFrame::onFightOver));
        ArenaData::sendFight(teamRank);
    });
}

void ArenaFrame::clearCd(std::function<void()> followUp) {
    // The price is fixed here, so the question and the balance test use the same number: asked at
    // 61 seconds left it stays 2, even if the player agrees at 30.
    const int price = clearPrice(remaining());
    auto clear = [this, price, followUp = std::move(followUp)] {
        if (PlayerData::rmb() < price) return rechargeQuestion();
        // followUp is what happens after the clear: afterBuy() passes the fight, the cancel button
        // passes nothing.
        ArenaData::delCD(followUp);
        drawCool();
    };
    if (isCdNotPrompt) return clear();
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(SPEND_MSG), price, LanguageConfig::markup(CD_MSG)),
        [clear](bool ok, std::optional<bool> box) {
            if (!ok) return;
            isCdNotPrompt = box.value_or(false);
            clear();
        },
        true, true, true);
}

void ArenaFrame::rechargeQuestion() {
    RechargePrompt::show();
}

// Only the arena's replayed fight is this window's to close.
void ArenaFrame::onFightOver(const rt::Value&) {
    // Other kinds of fight leave before the listener is removed, so it goes on waiting for the
    // arena's own.
    if (!FightData::fightInfo || FightData::fightInfo->type != AUTO_FIGHT) return;
    EventManager::removeEventListener(FightData::FIGHT_OVER, rt::listener(this, &ArenaFrame::onFightOver));
    ViewManager::close(ViewManager::FIGHT_LAYER);
    playMusic();
    // The new state also switches the rival areas on again, which playVs() had switched off.
    ask();
    for (const auto& prize : ArenaData::fightPrizeList)
        if (prize)
            Message::show(
                StringUtil::compose(LanguageConfig::markup(GOT_MSG), ":", prize->name, "x", prize->num));
    // Emptied once told, so that the next fight does not announce these prizes again.
    ArenaData::fightPrizeList.clear();
}

void ArenaFrame::openList() {
    ringTouched("rankListBtn", RANK_KEY);
    if (!list_) return;
    EventManager::addEventListener(arena::ArenaList::SHOW_MAIN,
                                   rt::listener(this, &ArenaFrame::onListClosed));
    // Touches on this window rest while the list lies open; onListClosed() starts them again.
    touch_->stop();
    list_->show();
    ArenaData::sendGet20();
}

void ArenaFrame::onListClosed(const rt::Value&) {
    EventManager::removeEventListener(arena::ArenaList::SHOW_MAIN,
                                      rt::listener(this, &ArenaFrame::onListClosed));
    // The window may have closed while the list was open, and then its touches must stay off.
    if (showing_) touch_->start();
}

void ArenaFrame::showRings() {
    const std::pair<std::string_view, std::string_view> rings[] = {{"helpBtn", HELP_KEY},
                                                                   {"rankListBtn", RANK_KEY}};
    for (const auto& [button, key] : rings) {
        auto& ring = button == "helpBtn" ? helpRing_ : rankRing_;
        const rt::Value stored = DataManager::readSharedObj(key);
        // A stored false means that the button was touched before. A missing value or one of
        // another type counts as not yet touched, and the ring shows.
        if (stored.isBool() && !stored.toBool()) continue;
        // The ring is made once and kept in its member, which the reference above writes to, so
        // later openings use the same one.
        if (!ring)
            ring = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(std::string(RING_CLASS));
        auto btn = skin_->getChildByName(button);
        if (!ring || !btn) continue;
        ring->setName("ring");
        // The ring lies over the button as its sibling, so a touch caught by it would climb to the
        // skin without meeting the button's name. Switched off, it lets the touch through.
        ring->setMouseEnabled(false);
        ring->setMouseChildren(false);
        ring->setX(btn->x());
        ring->setY(btn->y());
        skin_->addChild(ring);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(ring)) clip->play();
    }
}

void ArenaFrame::ringTouched(std::string_view button, std::string_view key) {
    const rt::Value stored = DataManager::readSharedObj(key);
    // After the first touch there is nothing left to store or remove.
    if (stored.isBool() && !stored.toBool()) return;
    DataManager::writeSharedObj(key, false);
    auto& ring = button == "helpBtn" ? helpRing_ : rankRing_;
    if (!ring) return;
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(ring)) clip->stop();
    if (ring->parent()) ring->parent()->removeChild(ring.get());
}

void ArenaFrame::playMusic() {
    // Called at the opening and after each arena fight; stopping first keeps two plays from
    // running together.
    stopMusic();
    music_ = SoundManager::play(MUSIC, 0, SoundManager::BG_CHANNEL, false, true);
}

void ArenaFrame::stopMusic() {
    if (music_) SoundManager::stop(music_);
    // The handle is dropped, so a further stop does nothing.
    music_ = nullptr;
}

/*
 * Shows the outcome of a run and lets the player take the points or start another run, for free or
 * for a price. update() fills in the texts and picks the button bar's frame from LearnData, and
 * while a cool-down runs it listens to TIME_UPDATE until onCountDown() sees it end. onClick()
 * routes taps by object name; goOn() and quick() pass through askPaid() when a price applies,
 * while take() checks the balance itself. A new run is not started here but requested with
 * SHOW_BEGIN_MC.
 */
#include "game/view/ui/active/exchange/ExchangePopup.h"

#include <optional>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/LearnData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ui/active/exchange/ExchangeHelpInfo.h"
#include "game/view/ui/active/skill/RechargePrompt.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

// The values are frame numbers of btnListMc and go straight to gotoAndStop(), so they must match
// the order of the frames in the skin.
enum BarFrame { TAKE = 1, COOLING = 2, AGAIN = 3 };
constexpr int MSG_LEFT = 737, MSG_TIMES = 738, MSG_USED_UP = 733, MSG_COOLING = 734, MSG_SPEND = 428,
              MSG_GO_ON = 735, MSG_QUICK = 736, MSG_GAINED = 99991, MSG_LEARN = 275;

}  // namespace

ExchangePopup::ExchangePopup(const std::shared_ptr<rt::DisplayObject>& closeBtn) : closeBtn_(closeBtn) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(
        "asset.ui.active.exchangeMc.PopupMc");
    if (!skin_) return;
    SkillText::gotoFrame(skin_, "helpMc", 1);
    btnListMc_ = skin_->getChild<rt::MovieClip>("btnListMc");
    // These parts only display something; with the mouse off they do not become the target of a
    // tap.
    for (std::string_view name : {"resultMc", "learnTxt", "numTxt"})
        if (auto part = std::dynamic_pointer_cast<rt::InteractiveObject>(skin_->getChildByName(name)))
            part->setMouseEnabled(false);
    // Taps inside the help button then report helpMc itself, the name onClick() compares with,
    // rather than one of its children.
    if (auto help = skin_->getChild<rt::DisplayObjectContainer>("helpMc")) help->setMouseChildren(false);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &ExchangePopup::onClick));
    align();
}

ExchangePopup::~ExchangePopup() {
    if (touch_) touch_->stop();
}

// Puts the skin's origin at the middle of the stage. The shift halves and drops a remainder, so a
// width of 801 gives x 400.
void ExchangePopup::align() {
    if (!skin_) return;
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
}

bool ExchangePopup::isShowing() const {
    return skin_ && skin_->parent();
}

void ExchangePopup::show() {
    if (!skin_) return;
    touch_->start();
    if (!skin_->parent() && TipsManager::tipsLayer) TipsManager::tipsLayer->addChild(skin_);
}

void ExchangePopup::hide() {
    if (touch_) touch_->stop();
    SkillText::detach(skin_);
    // The countdown ends with the popup. show() does not start it again; the next update() does if
    // the cool-down is still running.
    if (counting_)
        EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                          rt::listener(this, &ExchangePopup::onCountDown));
    counting_ = false;
}

void ExchangePopup::update(bool isSuccess) {
    if (!skin_) return;
    SkillText::gotoFrame(skin_, "resultMc", isSuccess ? 1 : 2);
    SkillText::set(skin_, "learnTxt", std::to_string(LearnData::lostLearn));
    // Runs left are the maximum less those used: with a maximum of 5 and getNum at 2 the text
    // shows 3.
    SkillText::set(skin_, "numTxt",
                   SkillText::font("#FFC600", LanguageConfig::getMsg(MSG_LEFT) + ":") +
                       std::to_string(LearnData::getMaxNum() - LearnData::getNum) +
                       LanguageConfig::getMsg(MSG_TIMES),
                   true);
    if (auto close = closeBtn_.lock()) close->setVisible(true);
    if (!btnListMc_) return;
    // The keep-going mark is tested first, so an unmarked result offers TAKE even while a
    // cool-down is running.
    if (!LearnData::isGoOn) {
        btnListMc_->gotoAndStop(TAKE);
    } else if (LearnData::getTime() > 0) {
        btnListMc_->gotoAndStop(COOLING);
        // update() can run again during a countdown; the flag keeps it from registering the
        // listener twice.
        if (!counting_)
            EventManager::addEventListener(TimeManager::TIME_UPDATE,
                                           rt::listener(this, &ExchangePopup::onCountDown));
        // Set before the direct call below, because onCountDown() clears it if the time has run
        // out by then. That call also fills in the text at once instead of leaving it blank until
        // the next TIME_UPDATE.
        counting_ = true;
        onCountDown();
    } else {
        btnListMc_->gotoAndStop(AGAIN);
    }
}

void ExchangePopup::onCountDown(const rt::Value&) {
    const int t = LearnData::getTime();
    if (t > 0) {
        SkillText::set(btnListMc_, "txt", TimeUtils::getTimeFormat(t));
        return;
    }
    // At zero the listener takes itself off and the bar moves from the countdown to AGAIN without
    // another update().
    EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                      rt::listener(this, &ExchangePopup::onCountDown));
    counting_ = false;
    if (btnListMc_) btnListMc_->gotoAndStop(AGAIN);
}

void ExchangePopup::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    if (name == "okBtn") {
        take();
    } else if (name == "restartBtn") {
        hide();
        EventManager::dispatchEvent(SHOW_BEGIN_MC, true);
    } else if (name == "goOnBtn") {
        goOn();
    } else if (name == "quickBtn") {
        quick();
    } else if (name == "helpMc") {
        EventManager::dispatchEvent(ExchangeHelpInfo::SHOW_HELPINFO_MC, true);
    }
}

bool ExchangePopup::runsUsedUp() const {
    return LearnData::getNum >= LearnData::getMaxNum();
}

void ExchangePopup::take() {
    // With no cool-down left the points are free. Otherwise the balance is checked before the
    // keep-going mark is set, so a player who is short gets the recharge prompt and the mark stays
    // as it was.
    if (LearnData::getTime() <= 0) {
        LearnData::setIsGoOn(true);
        return freeTake();
    }
    const int price = LearnData::getLearnNeedRmb();
    if (PlayerData::rmb() < price) return RechargePrompt::show();
    LearnData::setIsGoOn(true);
    paidTake(price);
}

void ExchangePopup::goOn() {
    if (runsUsedUp()) return Message::show(LanguageConfig::getMsg(MSG_USED_UP));
    // Shared by the free and the paid path. The popup hides first, which also ends its countdown,
    // and then the start panel is requested.
    auto again = [this] {
        hide();
        EventManager::dispatchEvent(SHOW_BEGIN_MC, true);
    };
    if (LearnData::getTime() <= 0) return again();
    const int price = LearnData::getLearnNeedRmb();
    askPaid(MSG_GO_ON, price, [price, again] {
        // The balance is compared only after the player agrees, as it may change while the
        // question is open. The price is the captured one, the same that the question showed.
        if (PlayerData::rmb() < price) return RechargePrompt::show();
        again();
    });
}

void ExchangePopup::quick() {
    if (runsUsedUp()) return Message::show(LanguageConfig::getMsg(MSG_USED_UP));
    const int price = LearnData::getLearnNeedRmb();
    if (LearnData::getTime() <= 0) return freeTake();
    askPaid(MSG_QUICK, price, [this, price] {
        if (PlayerData::rmb() < price) return RechargePrompt::show();
        paidTake(price);
    });
}

// Runs the action at once if the player has switched the question off, otherwise only after a yes.
// The flag is static, so a tick given for goOn() also silences quick().
void ExchangePopup::askPaid(int tailMsg, int price, const std::function<void()>& then) {
    if (isNotPrompt) return then();
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(MSG_COOLING), "，", LanguageConfig::markup(MSG_SPEND),
                            price, LanguageConfig::markup(tailMsg)),
        [then](bool ok, std::optional<bool> box) {
            if (!ok) return;
            // The tick counts only together with a yes, since a refusal has already returned. A
            // missing box value is read as not ticked.
            isNotPrompt = box.value_or(false);
            then();
        },
        true, true, true);
}

// The message is composed before the request goes out, so it shows lostLearn as it stands now and
// does not wait for the reply.
void ExchangePopup::freeTake() {
    Message::show(StringUtil::compose(LanguageConfig::markup(MSG_GAINED), LearnData::lostLearn,
                                      LanguageConfig::markup(MSG_LEARN)));
    auto done = BusyReply::begin(0);
    LearnData::getLearn([done] { done(); });
}

void ExchangePopup::paidTake(int price) {
    // The price comes off the local balance before the request is sent: 50 with a price of 20
    // shows 30 right away. Callers must have checked the balance, because nothing here stops it
    // from going below zero.
    PlayerData::setRmb(PlayerData::rmb() - price);
    Message::show(StringUtil::compose(LanguageConfig::markup(MSG_GAINED), LearnData::lostLearn,
                                      LanguageConfig::markup(MSG_LEARN)));
    auto done = BusyReply::begin(0);
    LearnData::spendGetLearn([done] { done(); });
}

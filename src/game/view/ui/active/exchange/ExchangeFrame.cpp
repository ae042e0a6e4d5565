/*
 * Drives one exchange window through begin, run and result, with the state field deciding which
 * panel each event may bring up. Opening registers the listeners, derives the state from LearnData
 * and then calls update, which draws what that state needs; closing undoes the registrations and
 * hides the parts. Taps reach onClick by object name, and a begin tap leads to startRun, which
 * hands the screen to the rocker. The rocker's SHOW_POPUP only records the outcome, and the next
 * LearnData::UPDATE turns that record into a visible popup.
 */
#include "game/view/ui/active/exchange/ExchangeFrame.h"

#include "engine/event/EventManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/system/QvConfig.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/data/player/LearnData.h"
#include "game/data/table/LearnTable.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/exchange/ExchangeHelpInfo.h"
#include "game/view/ui/active/exchange/ExchangePopup.h"
#include "game/view/ui/active/exchange/RockerFrame.h"
#include "game/view/ui/active/skill/RechargePrompt.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "game/view/ui/base/SitDownRole.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

// ExchangeFrame::state stores these as a plain int and starts at 1 in the header, so BEGIN has to
// keep that value.
enum State { BEGIN = 1, RUN = 2, RESULT = 3 };
// A result below this share of the grade's income was a lost ball.
constexpr double SUCCESS_SHARE = 0.75;

// The two casts are independent: a container that is also interactive loses both its own mouse
// input and that of its children. A null part fails both casts, so a name missing from the skin
// does no harm.
void noTouch(const std::shared_ptr<rt::DisplayObject>& part) {
    if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(part))
        interactive->setMouseEnabled(false);
    if (auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part))
        holder->setMouseChildren(false);
}

}  // namespace

ExchangeFrame::ExchangeFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveClipFrame(parent, skinUrl(), CLASS_NAME) {
    load();
}

// The touch object exists only once build has run, hence the null check.
ExchangeFrame::~ExchangeFrame() {
    if (touch_) touch_->stop();
}

// Static because the constructor calls it for the base class argument, before this object is
// built.
std::string ExchangeFrame::skinUrl() {
    return Config::ASSET_UI_URL + std::string(SKIN_FILE);
}

// Uses find instead of indexing, so asking for an unknown grade does not insert an empty entry in
// the row's map.
int ExchangeFrame::income() {
    auto row = LearnTable::getCurrTable();
    if (!row) return 0;
    auto found = row->learnObj.find(LearnData::learnTableVOId);
    return found == row->learnObj.end() || !found->second ? 0 : found->second->num;
}

void ExchangeFrame::build() {
    // Looked up first because the popup below is constructed with this button.
    closeBtn_ = skin_->getChildByName("closeBtn");
    help_ = std::make_shared<ExchangeHelpInfo>(skin_);
    beginMc_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(BEGIN_CLASS);
    if (beginMc_) noTouch(beginMc_->getChildByName("getLearnTxt"));
    sitDown_ = std::make_shared<SitDownRole>(skin_->getChild<rt::DisplayObjectContainer>("roleMc"));
    rocker_ = std::make_shared<RockerFrame>(skin_);
    popup_ = std::make_shared<ExchangePopup>(closeBtn_);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &ExchangeFrame::onClick));
    for (std::string_view name : {"rmbTxt", "learnTxt", "roleMc"}) noTouch(skin_->getChildByName(name));
    border_ = PublicAsset::bigFrame();
    // The border is added above the skin in opened, so it must not take the taps meant for the
    // buttons beneath.
    noTouch(border_);
}

void ExchangeFrame::opened(rt::DisplayObjectContainer& host) {
    EventManager::addEventListener(LearnData::UPDATE, rt::listener(this, &ExchangeFrame::update));
    EventManager::addEventListener(RMB_UPDATE, rt::listener(this, &ExchangeFrame::writeMoney));
    EventManager::addEventListener(LEARN_UPDATE, rt::listener(this, &ExchangeFrame::writeMoney));
    EventManager::addEventListener(RockerFrame::SHOW_POPUP, rt::listener(this, &ExchangeFrame::onShowPopup));
    EventManager::addEventListener(ExchangePopup::SHOW_BEGIN_MC,
                                   rt::listener(this, &ExchangeFrame::showBegin));
    EventManager::addEventListener(ExchangeHelpInfo::SHOW_HELPINFO_MC,
                                   rt::listener(this, &ExchangeFrame::onHelp));
    EventManager::addEventListener(ExchangeHelpInfo::CLOSE_HELPINFO_MC,
                                   rt::listener(this, &ExchangeFrame::onHelp));
    host.addChild(skin_);
    if (QvConfig::isBigFrame() && border_) host.addChild(border_);
    touch_->start();
    // A nonzero lostLearn means a result still waits. With an income of 200 the limit is 150, so
    // 150 counts as a success and 149 does not. Either branch overwrites the state left by the
    // last showing, such as RUN after closing in mid-run.
    if (LearnData::lostLearn != 0) {
        state = RESULT;
        isSuccess = LearnData::lostLearn >= SUCCESS_SHARE * income();
    } else {
        state = BEGIN;
    }
    // Needs the state set above. It may show the popup, so the help check below comes later and
    // can hide it again.
    update();
    sitDown_->setup(PlayerData::styleId());
    music_ = SoundManager::play(MUSIC, 0, SoundManager::BG_CHANNEL, false, true);
    if (TaskEventMain::isBusy) {
        popup_->hide();
        help_->show();
    } else {
        help_->hide();
        if (state == RESULT) {
            popup_->show();
            popup_->update(isSuccess);
        }
    }
}

// Every listener added in opened is removed here; a new one needs a line in both, or it would keep
// firing on a closed window.
void ExchangeFrame::closed() {
    EventManager::removeEventListener(LearnData::UPDATE, rt::listener(this, &ExchangeFrame::update));
    EventManager::removeEventListener(RMB_UPDATE, rt::listener(this, &ExchangeFrame::writeMoney));
    EventManager::removeEventListener(LEARN_UPDATE, rt::listener(this, &ExchangeFrame::writeMoney));
    EventManager::removeEventListener(RockerFrame::SHOW_POPUP,
                                      rt::listener(this, &ExchangeFrame::onShowPopup));
    EventManager::removeEventListener(ExchangePopup::SHOW_BEGIN_MC,
                                      rt::listener(this, &ExchangeFrame::showBegin));
    EventManager::removeEventListener(ExchangeHelpInfo::SHOW_HELPINFO_MC,
                                      rt::listener(this, &ExchangeFrame::onHelp));
    EventManager::removeEventListener(ExchangeHelpInfo::CLOSE_HELPINFO_MC,
                                      rt::listener(this, &ExchangeFrame::onHelp));
    SkillText::detach(skin_);
    SkillText::detach(border_);
    touch_->stop();
    popup_->hide();
    // Closing during a run abandons it: nothing is sent for the run.
    rocker_->hide();
    sitDown_->hide();
    SkillText::detach(beginMc_);
    if (music_) SoundManager::stop(music_);
    music_ = nullptr;
}

void ExchangeFrame::align() {
    centre(skin_);
    centre(border_);
}

void ExchangeFrame::writeMoney(const rt::Value&) {
    SkillText::set(skin_, "rmbTxt", UiConfig::setMoney(PlayerData::rmb()));
    SkillText::set(skin_, "learnTxt", UiConfig::setMoney(PlayerData::learn()));
}

// In RUN neither branch applies, so a push during a run only rewrites the money and brings back
// the close button that startRun hid.
void ExchangeFrame::update(const rt::Value&) {
    if (closeBtn_) closeBtn_->setVisible(true);
    writeMoney();
    if (state == BEGIN) showBegin();
    if (state == RESULT) {
        popup_->show();
        popup_->update(isSuccess);
    }
}

void ExchangeFrame::showBegin(const rt::Value&) {
    state = BEGIN;
    if (!beginMc_) return;
    // Repeated updates leave a panel already in place where it is and only refresh its number.
    if (!beginMc_->parent()) {
        // Takes the close button's index, which moves the button one up: at index 5 the panel gets
        // 5 and the button 6, so it stays on top.
        const int at = closeBtn_ && closeBtn_->parent() == skin_.get() ? skin_->getChildIndex(closeBtn_.get())
                                                                       : skin_->numChildren();
        skin_->addChildAt(beginMc_, at);
    }
    const std::string num = std::to_string(income());
    SkillText::set(beginMc_, "getLearnTxt",
                   LearnData::learnTableVOId == TOP_GRADE ? SkillText::font("#21FF04", num) : num, true);
}

// The popup itself waits for the state push that answers the run's end.
void ExchangeFrame::onShowPopup(const rt::Value& success) {
    state = RESULT;
    isSuccess = success.toBool();
}

// Serves both the show and the close event; the bool they carry tells them apart. A waiting result
// gives way to the help and returns when it closes.
void ExchangeFrame::onHelp(const rt::Value& on) {
    if (on.toBool()) {
        popup_->hide();
        help_->show();
        return;
    }
    help_->hide();
    if (state == RESULT) {
        popup_->show();
        popup_->update(isSuccess);
    }
}

void ExchangeFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    if (name == "closeBtn") {
        EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    } else if (name == "beginBtn") {
        startRun();
    }
}

void ExchangeFrame::startRun() {
    // The price is checked only when getNum is not 0, and an exact balance is enough: at a price
    // of 10, 10 starts the run and 9 brings the prompt. The early return leaves the begin panel
    // and the state as they were.
    if (LearnData::getNum != 0 && PlayerData::rmb() < LearnData::getLearnNeedRmb()) {
        RechargePrompt::show();
        return;
    }
    LearnData::setIsGoOn(false);
    LearnData::runStart();
    rocker_->show();
    SkillText::detach(beginMc_);
    if (closeBtn_) closeBtn_->setVisible(false);
    state = RUN;
}

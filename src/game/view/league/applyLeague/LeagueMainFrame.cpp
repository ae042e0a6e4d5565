/*
 * Opening the frame shows the list, asks the model for the camp's guilds and, once the reply is
 * in, sorts by strength and selects the first row. The selection travels as an event: LeagueList
 * dispatches CURR_SELECT, onSelect() keeps the guild in currSelectVO_, and apply() sends that
 * guild's id. The three sort flags are shared state in which one column is active and the other
 * two are reset. opened() and closed() mirror each other, so a listener or touch started in one
 * has to be stopped in the other.
 */
#include "game/view/league/applyLeague/LeagueMainFrame.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/vo/LeagueVO.h"
#include "game/view/league/applyLeague/LeagueCreateFrame.h"
#include "game/view/league/applyLeague/LeagueList.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/HelpLight.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

namespace {

void toast(int id) {
    Message::show(LanguageConfig::getMsg(id));
}

}  // namespace

std::string LeagueMainFrame::skinUrl() {
    return Config::ASSET_UI_URL + "league.skn";
}

LeagueMainFrame::LeagueMainFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveSkinFrame(parent, skinUrl(), SKIN_CLASS) {
    load();
}

LeagueMainFrame::~LeagueMainFrame() {
    // This covers a frame destroyed while still open; touch_ is null when build() has not run.
    EventManager::removeEventListener(LeagueList::CURR_SELECT,
                                      rt::listener(this, &LeagueMainFrame::onSelect));
    if (touch_) touch_->stop();
}

void LeagueMainFrame::build() {
    skin_->setName("leagueMc");
    if (auto flag = skin_->getChild<rt::MovieClip>("leagueFlagMc")) flag->gotoAndStop(2);
    list_ = std::make_shared<LeagueList>(skin_->getChild<rt::DisplayObjectContainer>("listMc"));
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &LeagueMainFrame::onClick));
}

void LeagueMainFrame::opened(rt::DisplayObjectContainer& host) {
    EventManager::addEventListener(LeagueList::CURR_SELECT, rt::listener(this, &LeagueMainFrame::onSelect));
    host.addChild(skin_);
    touch_->start();
    list_->show();
    auto done = BusyReply::begin(0);
    LeagueData::sendGetMyCampLeague([this, done, alive = lifetimeToken()] {
        // done() comes first in the chain so that it runs even if the frame is gone. The lifetime
        // token is tested before showing_, because showing_ is a member and may be read only while
        // the frame exists.
        if (done() && !alive.expired() && showing_) onList();
    });
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn"))
        HelpLight::showOnce(SKIN_CLASS, *helpBtn);
}

void LeagueMainFrame::closed() {
    EventManager::removeEventListener(LeagueList::CURR_SELECT,
                                      rt::listener(this, &LeagueMainFrame::onSelect));
    // The founding panel is created on the parent container, not inside skin_, so removing the
    // skin would not take it away.
    if (create_) create_->hide();
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    removeLight();
    touch_->stop();
    list_->hide();
}

void LeagueMainFrame::align() {
    if (skin_) {
        skin_->setX(StageManager::width >> 1);
        skin_->setY(StageManager::height >> 1);
    }
    if (create_) create_->align();
}

void LeagueMainFrame::onList() {
    // Each showing starts on strength, highest first.
    flagStren = FLAG_UP;
    // toggle() reads FLAG_UP as "was ascending", so the value set just above yields sort(false),
    // FLAG_DOWN and MARK_DOWN: strongest guild first.
    toggle(flagStren, "strenBtn", &LeagueData::softLeagueStrength);
    auto applyBtn = skin_->getChild<TouchBtn>("applyBtn");
    if (LeagueData::leagueListData.empty()) {
        // With no guilds the choice from an earlier showing must go, or it would still be held
        // although the list has no row for it.
        currSelectVO_.reset();
        if (applyBtn) applyBtn->setDisable(true);
        return;
    }
    if (applyBtn) applyBtn->setDisable(false);
    // Selecting goes through the same path as a tap, so the highlight and currSelectVO_ are set
    // together. It has to follow the sort, or tile_0 would be another guild.
    if (auto listMc = skin_->getChild<rt::DisplayObjectContainer>("listMc"))
        list_->touchClick(listMc->getChildByName("tile_0"));
}

// The flag holds the column's last direction, and a tap reverses it. After the first list flagLv
// is FLAG_DOWN, so a tap on lvBtn calls sort(true), stores FLAG_UP and shows MARK_UP; a second tap
// calls sort(false) and goes back to FLAG_DOWN. FLAG_NONE matches neither branch, so nothing is
// sorted then.
void LeagueMainFrame::toggle(int& flag, const char* column, void (*sort)(bool isUp)) {
    if (flag == FLAG_UP) {
        sort(false);
        flag = FLAG_DOWN;
        mark(column, MARK_DOWN);
    } else if (flag == FLAG_DOWN) {
        sort(true);
        flag = FLAG_UP;
        mark(column, MARK_UP);
    }
    list_->update();
    const struct {
        int* flag;
        const char* column;
    } columns[] = {{&flagLv, "lvBtn"}, {&flagStren, "strenBtn"}, {&flagNum, "numBtn"}};
    for (const auto& other : columns) {
        // The active column is recognised by address, so the flag argument must be one of the
        // three members and not a copy. The others get FLAG_DOWN, which makes their next tap start
        // ascending.
        if (other.flag == &flag) continue;
        *other.flag = FLAG_DOWN;
        mark(other.column, MARK_OFF);
    }
}

void LeagueMainFrame::mark(const char* column, int frame) {
    auto btn = skin_->getChild<rt::DisplayObjectContainer>(column);
    if (!btn) return;
    if (auto markMc = btn->getChild<rt::MovieClip>("markMc")) markMc->gotoAndStop(frame);
}

void LeagueMainFrame::onSelect(const rt::Value& vo) {
    currSelectVO_ = vo.native<LeagueVO>();
}

void LeagueMainFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    if (name == "closeBtn") {
        EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    } else if (name == "helpBtn") {
        help();
    } else if (name == "createBtn") {
        openCreate();
    } else if (name == "applyBtn") {
        apply();
    } else if (name == "lvBtn") {
        toggle(flagLv, "lvBtn", &LeagueData::softLeagueLv);
    } else if (name == "strenBtn") {
        toggle(flagStren, "strenBtn", &LeagueData::softLeagueStrength);
    } else if (name == "numBtn") {
        toggle(flagNum, "numBtn", &LeagueData::softNum);
    }
}

void LeagueMainFrame::apply() {
    auto applyBtn = skin_->getChild<TouchBtn>("applyBtn");
    // The disabled button is checked here too, since its tap can still arrive through the skin's
    // Touch, which picks actions by name alone.
    if ((applyBtn && applyBtn->disable()) || !currSelectVO_) return toast(NONE_TO_APPLY_MSG);
    // A player below CREATE_LV is refused locally and no request is sent.
    if (PlayerData::lv() < LeagueData::CREATE_LV)
        return Message::show(LeagueCreateFrame::levelText(LeagueCreateFrame::LEVEL_MSG));
    auto done = BusyReply::begin(0);
    // The callback captures only done, not the frame, so the result can still be told after the
    // frame has closed. The first reply value picks the message; a code without a case shows
    // nothing.
    LeagueData::applyAddLeague(currSelectVO_->leagueId, [done](const rt::Value& reply) {
        if (!done()) return;
        switch (reply[0].toInt()) {
            case 0:
                toast(APPLIED_MSG);
                break;
            case 14:
                toast(HAS_GUILD_MSG);
                break;
            case 16:
                toast(DISBANDED_MSG);
                break;
            case 17:
                toast(FULL_MSG);
                break;
            case 18:
                toast(REPEAT_MSG);
                break;
            default:
                break;
        }
    });
}

void LeagueMainFrame::openCreate() {
    // The panel is built on the first tap and reused afterwards. If the parent is already gone
    // none is built, and the tap does nothing.
    if (auto host = parent_.lock(); host && !create_) create_ = std::make_shared<LeagueCreateFrame>(host);
    if (create_) create_->show();
}

void LeagueMainFrame::help() {
    if (auto frame = std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
        frame->update(HELP);
    if (auto btn = skin_->getChild<rt::MovieClip>("helpBtn")) btn->gotoAndPlay(1);
    removeLight();
}

void LeagueMainFrame::removeLight() {
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) HelpLight::remove(*helpBtn);
}

/*
 * Runs the guild war window, whose body depends on the tab and on fightState. The log tab shows
 * the war log; the other tab shows the guilds to challenge and the protection panel while
 * fightState is 0, and otherwise the two sides with a countdown. drawTab makes that choice on
 * opening, on a tab tap and when the fight state or guild data changes. It first ends the running
 * wait, stops both tick listeners and raises listAsk_, so that nothing from the previous view
 * draws over the new one. Challenges and protection changes pass through a question box before
 * anything is sent.
 */
#include "game/view/league/LeagueWarFrame.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/league/LeagueAvoidWarData.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/map/MapData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/LineupData.h"
#include "game/data/table/league/LeagueJobTable.h"
#include "game/data/table/league/LeagueTable.h"
#include "game/data/table/tableVO/LeagueTableVO.h"
#include "game/data/vo/LeagueMemberVO.h"
#include "game/data/vo/LeagueVO.h"
#include "game/view/league/LeagueManager.h"
#include "game/view/league/war/LeagueWarLogFrame.h"
#include "game/view/league/war/LeagueWarTile.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/HelpLight.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/loop/Clock.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

// The server clock in whole seconds.
double nowSeconds() {
    // getTime counts milliseconds, while the guild and fight times compared with this value are in
    // seconds.
    return std::floor(TimeUtils::getTime() / 1000);
}

std::string twoDigits(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// The row number after "tile_", or -1 when the name is not a row's.
int rowOf(const std::string& name) {
    // Searching backward from position 0 tests the start of the name and nothing else. The number
    // must then run to the end: "tile_12" gives 12, while "tile_", "tile_3x" and a number too
    // large for an int give -1. A minus sign is accepted by from_chars, so callers still test for
    // row >= 0.
    if (name.rfind("tile_", 0) != 0) return -1;
    int row = -1;
    auto [end, ec] = std::from_chars(name.data() + 5, name.data() + name.size(), row);
    return ec == std::errc() && end == name.data() + name.size() ? row : -1;
}

std::shared_ptr<rt::DisplayObjectContainer> create(std::string_view cls) {
    return rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(std::string(cls));
}

// A missing view or field is skipped without a word, so callers may pass a null view.
void setText(rt::DisplayObjectContainer* view, const char* part, const std::string& text, bool html = false) {
    if (!view) return;
    auto field = view->getChild<rt::TextField>(part);
    if (!field) return;
    if (html) {
        field->setHtmlText(text);
    } else {
        field->setText(text);
    }
}

}  // namespace

std::string LeagueWarFrame::skinUrl() {
    return Config::ASSET_UI_URL + "leagueTask.skn";
}

std::string LeagueWarFrame::timeOfDay(double serverSeconds) {
    // The clock takes milliseconds, so the seconds are multiplied by 1000. Hours and minutes are
    // padded, which turns 9 and 5 into "09:05".
    const rt::Calendar at = rt::Clock::local(serverSeconds * 1000);
    return twoDigits(at.hours) + ":" + twoDigits(at.minutes);
}

std::string LeagueWarFrame::fightStartText(double serverSeconds) {
    const rt::Calendar at = rt::Clock::local(serverSeconds * 1000);
    return msg(FIGHT_TIME_MSG) + ":" + std::to_string(at.month) + msg(MONTH_MSG) + " " +
           std::to_string(at.day) + msg(DAY_MSG) + " " + timeOfDay(serverSeconds);
}

std::string LeagueWarFrame::challengeWindowText(double start, double end) {
    // The result is set as HTML text. The message is escaped so that its own characters cannot be
    // read as markup, while the coloured part has to stay unescaped to work.
    return StringUtil::escapeHtml(msg(WINDOW_MSG)) + " " +
           StringUtil::setColor(timeOfDay(start) + "-" + timeOfDay(end), "#FFFFFF");
}

std::string LeagueWarFrame::protectionQuestion(int cost, double seconds) {
    return msg(COST_MSG) + std::to_string(cost) + msg(WEALTH_FOR_MSG) + TimeUtils::getHourTimeStr(seconds) +
           msg(NOT_ATTACKED_MSG);
}

// The frames of proMc do not follow from the state's value, so the mapping is spelled out; a state
// other than these two gets frame 1. setPanelFrame expects the frame, not the state.
int LeagueWarFrame::panelFrame(int proState) {
    if (proState == PRO_LOSE) return 3;
    if (proState == PRO_AVOID) return 2;
    return 1;
}

LeagueWarFrame::LeagueWarFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveSkinFrame(parent, skinUrl(), SKIN_CLASS) {
    load();
}

LeagueWarFrame::~LeagueWarFrame() {
    // Repeats the clean-up of closed for a window destroyed while still open, because the
    // listeners are bound to this object. touch_ is null when build gave up early or never ran.
    endWait();
    stopTicks();
    EventManager::removeEventListener(LeagueFightData::FIGHT_STATE_UPDATE,
                                      rt::listener(this, &LeagueWarFrame::onRedraw));
    EventManager::removeEventListener(LeagueData::LEAGUE_UPDATE,
                                      rt::listener(this, &LeagueWarFrame::onRedraw));
    if (touch_) touch_->stop();
}

void LeagueWarFrame::build() {
    tag_ = create(TAG_CLASS);
    listView_ = create(LIST_CLASS);
    enterView_ = create(ENTER_CLASS);
    // The three views are used without null checks from here on, so build gives the skin up if one
    // of them cannot be created. touch_, logFrame and touchList do not exist in that case.
    if (!tag_ || !listView_ || !enterView_) return dropSkin();
    skin_->setName("leagueWarMc");
    tag_->setName("tagMc");
    listView_->setName("listMc");
    enterView_->setName("enterMc");
    // The buttons are tapped whole, whatever their art holds.
    for (const char* name : {"helpBtn", "closeBtn"})
        if (auto btn = skin_->getChild<rt::DisplayObjectContainer>(name)) btn->setMouseChildren(false);
    for (const char* name : {"applyTagBtn", "logTagBtn"})
        if (auto tab = tag_->getChild<rt::DisplayObjectContainer>(name)) tab->setMouseChildren(false);
    if (auto bar = enterView_->getChild<rt::DisplayObjectContainer>("timeBar")) {
        bar->setMouseChildren(false);
        timeBar.setup(bar->getChildByName("bar"), BAR_TWEEN_MS);
    }
    logFrame = std::make_shared<LeagueWarLogFrame>(skin_);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &LeagueWarFrame::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &LeagueWarFrame::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &LeagueWarFrame::onMoveEnd));
    touchList = std::make_shared<TouchList>();
    // Dragging reaches the list through this window's onMove and onMoveEnd, which hold it back on
    // the log tab and while the enter view is shown.
    touchList->isAuto = false;
    touchList->isInertia = true;
    touchList->dir = std::string(TouchList::DIR_Y);
    if (auto rows = listView_->getChild<rt::DisplayObjectContainer>("tileMc"))
        touchList->setup(rows, TouchList::tileClass<LeagueWarTile>());
    proMc_ = listView_->getChild<rt::MovieClip>("proMc");
    // Set here and not in closed, so a later showing comes back to the tab that was open last.
    logTab_ = false;
}

void LeagueWarFrame::opened(rt::DisplayObjectContainer& host) {
    // A second call while open would add the listeners again. shown_ has to be set before drawTab
    // sends its request, because the reply is ignored without it.
    if (shown_) return;
    shown_ = true;
    touch_->start();
    host.addChild(skin_);
    skin_->addChild(tag_);
    EventManager::addEventListener(LeagueFightData::FIGHT_STATE_UPDATE,
                                   rt::listener(this, &LeagueWarFrame::onRedraw));
    EventManager::addEventListener(LeagueData::LEAGUE_UPDATE, rt::listener(this, &LeagueWarFrame::onRedraw));
    drawTab();
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn"))
        HelpLight::showOnce(SKIN_CLASS, *helpBtn);
}

void LeagueWarFrame::closed() {
    if (!shown_) return;
    shown_ = false;
    endWait();
    removeLight();
    logFrame->hide();
    touch_->stop();
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    // The choice does not survive a close. selectId is shared by the class and not tied to this
    // window, so it is reset together with challengeId_ and prevTile, or the next showing could
    // mark a row that challenge() no longer knows.
    LeagueWarTile::selectId = NO_CHOICE;
    challengeId_ = NO_CHOICE;
    prevTile.reset();
    EventManager::removeEventListener(LeagueFightData::FIGHT_STATE_UPDATE,
                                      rt::listener(this, &LeagueWarFrame::onRedraw));
    EventManager::removeEventListener(LeagueData::LEAGUE_UPDATE,
                                      rt::listener(this, &LeagueWarFrame::onRedraw));
    stopTicks();
}

void LeagueWarFrame::align() {
    if (!skin_) return;
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
    // show is used here to get hold of the frame. Without the isShowing test, a mere realignment
    // would open the help.
    if (PopupLayer::isShowing(FrameClass::of<UiHelpFrame>()))
        if (auto frame =
                std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
            frame->align();
}

void LeagueWarFrame::onClick(const rt::Value& target) {
    auto* at = target.native<rt::DisplayObject>().get();
    if (!at) return;
    const std::string& name = at->name();
    if (name == "closeBtn") {
        EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    } else if (name == "challengeBtn") {
        challenge();
    } else if (name == "applyTagBtn") {
        chooseTab(false);
    } else if (name == "logTagBtn") {
        chooseTab(true);
    } else if (name == "helpBtn") {
        help();
    } else if (name == "enterWarBtn") {
        enterLeagueFight();
    } else if (name == "proBtn") {
        buyProtection();
    } else if (name == "cancelBtn") {
        // Rows come last because their names carry a number. The parent test accepts just the
        // direct children of tileMc, and the tab test keeps the log's taps out of the challenge
        // choice.
        cancelProtection();
    } else if (const int row = rowOf(name);
               row >= 0 && !logTab_ && at->parent() && at->parent()->name() == "tileMc") {
        selectRow(row);
    }
}

void LeagueWarFrame::onMove(const rt::Value&) {
    // The distance is positive when the finger moves up: a start at 300 and a current position of
    // 260 give 40.
    if (listScrolls_ && !logTab_) touchList->move(touch_->startY - touch_->stageY);
}

void LeagueWarFrame::onMoveEnd(const rt::Value&) {
    if (listScrolls_ && !logTab_) touchList->moveEnd();
}

// A player who lost the guild with the window open sees nothing redrawn.
void LeagueWarFrame::onRedraw(const rt::Value&) {
    if (LeagueData::selfLeagueVO) drawTab();
}

void LeagueWarFrame::chooseTab(bool log) {
    logTab_ = log;
    drawTab();
}

void LeagueWarFrame::drawTab() {
    if (auto tab = tag_->getChild<rt::MovieClip>("applyTagBtn")) tab->gotoAndStop(logTab_ ? 1 : 2);
    if (auto tab = tag_->getChild<rt::MovieClip>("logTagBtn")) tab->gotoAndStop(logTab_ ? 2 : 1);
    // These three steps must come before a view is chosen, since the branches below begin new
    // waits and ticks. Raising listAsk_ here matters most for the log tab, which sends no list
    // request of its own and would otherwise let an older reply through.
    endWait();
    stopTicks();
    ++listAsk_;
    if (logTab_) {
        unplace(listView_);
        unplace(enterView_);
        logFrame->show();
        return;
    }
    logFrame->hide();
    if (LeagueFightData::fightState == 0) {
        askChallengeList();
    } else {
        showEnterView();
    }
}

void LeagueWarFrame::askChallengeList() {
    wait_ = BusyReply::begin(0);
    LeagueData::sendGetLeague(
        [this, alive = lifetimeToken(), ask = ++listAsk_] {
            // The token goes first, since the other two tests read this object. If request 4 is
            // under way when the tab is redrawn, drawTab raises listAsk_ to 5 and the new request
            // takes 6, so reply 4 is dropped. It must be dropped before endWait, or it would end
            // the wait of request 6.
            if (alive.expired() || !shown_ || ask != listAsk_) return;
            endWait();
            onChallengeList();
        },
        true, true);
}

void LeagueWarFrame::onChallengeList() {
    // The state is tested again because it may have changed while the list was on its way; the
    // list must not cover the enter view.
    if (logTab_ || LeagueFightData::fightState != 0) return;
    listScrolls_ = true;
    LeagueData::softLeagueFight();
    rt::Value rows = rt::Value::array();
    // Empty entries are left out, so a row's number need not match its index in leagueListData.
    // selectRow therefore takes the guild from the tile.
    for (const auto& vo : LeagueData::leagueListData)
        if (vo) rows.push(rt::Value(vo));
    touchList->update(rows);
    place(listView_);
    unplace(enterView_);
    setText(listView_.get(), "timeTxt",
            challengeWindowText(LeagueFightData::challengeStartTime, LeagueFightData::challengeEndTime),
            true);
    const auto& own = LeagueData::selfLeagueVO;
    const double now = nowSeconds();
    int state = PRO_NONE;
    // When both times lie ahead, loseProTime wins: at 1000, with 1200 and 1500 for avoidWarTime,
    // the state is PRO_LOSE. An end equal to the present second already counts as over.
    if (own && own->loseProTime > now) {
        state = PRO_LOSE;
    } else if (own && own->avoidWarTime > now) {
        state = PRO_AVOID;
    }
    showProtection(state);
}

// The panel of the protection state, its time counted down each second.
void LeagueWarFrame::showProtection(int state) {
    proState_ = state;
    setPanelFrame(panelFrame(proState_));
    // The flag keeps the listener from being added twice when protection is bought while the panel
    // already ticks. It has to be set before the direct onPanelTick call, which may remove the
    // listener and clear the flag at once; set afterwards, it would claim a listener that is gone.
    if (!panelTicking_)
        EventManager::addEventListener(TimeManager::TIME_UPDATE,
                                       rt::listener(this, &LeagueWarFrame::onPanelTick));
    panelTicking_ = true;
    onPanelTick();
}

void LeagueWarFrame::onPanelTick(const rt::Value&) {
    const auto& own = LeagueData::selfLeagueVO;
    // remaining stays 0 without a guild, so that case ends like a time that has run out. With
    // loseProTime at 1200, the tick at 1195 shows 5 seconds, and the one at 1200 switches to frame
    // 1 and takes the listener off.
    double remaining = 0;
    if (own && proState_ == PRO_LOSE) remaining = own->loseProTime - nowSeconds();
    if (own && proState_ == PRO_AVOID) remaining = own->avoidWarTime - nowSeconds();
    if (proState_ == PRO_NONE || remaining <= 0) {
        proState_ = PRO_NONE;
        setPanelFrame(1);
        if (panelTicking_)
            EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                              rt::listener(this, &LeagueWarFrame::onPanelTick));
        panelTicking_ = false;
        return;
    }
    setText(proMc_.get(), "timeTxt", TimeUtils::getTimeFormat(remaining));
}

void LeagueWarFrame::setPanelFrame(int frame) {
    if (proMc_) proMc_->gotoAndStop(frame);
}

void LeagueWarFrame::showEnterView() {
    listScrolls_ = false;
    place(enterView_);
    unplace(listView_);
    const auto& own = LeagueData::selfLeagueVO;
    const std::string ownName = own ? own->leagueName : std::string();
    const bool attacking = LeagueFightData::fightState == 1;
    // fightState 1 means the own guild attacks, so its name goes on the attacker's side; other
    // states here put it on the defender's. The opponent's name takes the opposite field once the
    // guild list has come.
    setText(enterView_.get(), attacking ? "atkNameTxt" : "defenseNameTxt", ownName);
    setText(enterView_.get(), "nameTxt", fightStartText(LeagueFightData::fightStartTime));
    if (!countdownTicking_)
        EventManager::addEventListener(TimeManager::TIME_UPDATE,
                                       rt::listener(this, &LeagueWarFrame::onCountdownTick));
    // Set before the first tick for the same reason as panelTicking_: if the start has already
    // passed, that tick removes the listener and clears the flag.
    countdownTicking_ = true;
    onCountdownTick();
    wait_ = BusyReply::begin(0);
    LeagueData::sendGetLeague([this, alive = lifetimeToken(), ask = ++listAsk_] {
        if (alive.expired() || !shown_ || ask != listAsk_) return;
        endWait();
        if (logTab_ || LeagueFightData::fightState == 0) return;
        // The fight data hold just the opponent's id, so the name is looked up in the guild list.
        // Without a match the field is left as it is.
        for (const auto& vo : LeagueData::leagueListData) {
            if (!vo || vo->leagueId != LeagueFightData::targetLeagueId) continue;
            setText(enterView_.get(), LeagueFightData::fightState == 1 ? "defenseNameTxt" : "atkNameTxt",
                    vo->leagueName);
            break;
        }
    });
}

void LeagueWarFrame::onCountdownTick(const rt::Value&) {
    const double start = LeagueFightData::fightStartTime;
    const double span = start - LeagueFightData::applyChallengeTime;
    const double remaining = start - nowSeconds();
    auto bar = enterView_->getChild<rt::DisplayObjectContainer>("timeBar");
    auto txt = bar ? bar->getChild<rt::TextField>("txt") : nullptr;
    if (remaining > 0) {
        if (txt) txt->setText(TimeUtils::getTimeFormat(remaining));
        // The bar runs from the challenge to the start of the fight. With 1000 and 5000, a clock
        // at 2000 leaves 3000 of 4000, which gives 0.25. The clamp holds a clock that lies before
        // the challenge at 0, and the span test avoids a division by zero.
        timeBar.setProgress(span > 0 ? std::clamp(1 - remaining / span, 0.0, 1.0) : 0);
        return;
    }
    timeBar.setProgress(1);
    if (txt) txt->setText(msg(OPENED_MSG));
    if (countdownTicking_)
        EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                          rt::listener(this, &LeagueWarFrame::onCountdownTick));
    countdownTicking_ = false;
}

void LeagueWarFrame::stopTicks() {
    if (panelTicking_)
        EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                          rt::listener(this, &LeagueWarFrame::onPanelTick));
    if (countdownTicking_)
        EventManager::removeEventListener(TimeManager::TIME_UPDATE,
                                          rt::listener(this, &LeagueWarFrame::onCountdownTick));
    // With both flags cleared, the next view can add its listener again.
    panelTicking_ = countdownTicking_ = false;
}

void LeagueWarFrame::selectRow(int row) {
    // Names on the display are no proof of a row, so both the index and the tile's guild are
    // checked. The guild's id is kept, not the row, because rows change with a new list.
    if (row >= static_cast<int>(touchList->tileList.size())) return;
    auto tile = std::dynamic_pointer_cast<LeagueWarTile>(touchList->tileList[static_cast<size_t>(row)]);
    if (!tile || !tile->leagueVO()) return;
    challengeId_ = tile->leagueVO()->leagueId;
    tile->selected();
    // Tapping the chosen row again must not unselect it, hence the comparison with tile.
    if (prevTile && prevTile != tile) prevTile->unSelected();
    prevTile = tile;
}

void LeagueWarFrame::challenge() {
    if (challengeId_ == NO_CHOICE) return Message::show(msg(CHOOSE_MSG));
    // The id is copied so that the answer applies to the guild that was asked about, even if the
    // choice changes or the window closes meanwhile. The lambda does not use this object and so
    // needs no token; LeagueManager takes the event from there.
    const int target = challengeId_;
    NormalWarn::show(msg(CHALLENGE_ASK_MSG), [target](bool ok, std::optional<bool>) {
        if (ok) EventManager::dispatchEvent(LeagueManager::CHALLENGE, target);
    });
}

bool LeagueWarFrame::hasPower18() const {
    const auto& self = LeagueData::selfMemberVO;
    // Without a member record the answer is no, so callers need no null check of their own.
    return self && LeagueJobTable::checkPower(self->positionLv, POWER_18);
}

void LeagueWarFrame::buyProtection() {
    if (!hasPower18()) return Message::show(msg(NO_POWER_MSG));
    const auto& own = LeagueData::selfLeagueVO;
    auto row = own ? LeagueTable::getTableVO(own->leagueLv) : nullptr;
    // No guild, or a level without a table row, ends here without a message, since the question
    // needs that row's cost and time.
    if (!row) return;
    NormalWarn::show(protectionQuestion(row->avoidCost, row->avoidTime),
                     [this, alive = lifetimeToken()](bool ok, std::optional<bool>) {
                         if (!ok || alive.expired()) return;
                         wait_ = BusyReply::begin(0);
                         LeagueAvoidWarData::sendAvoidSure([this, alive](const rt::Value& reply) {
                             // Besides a destroyed window, this drops a reply whose wait is no
                             // longer open, whether it timed out or was ended by closing or
                             // redrawing the window. The token holds no ownership, so a pending
                             // reply does not keep the window alive.
                             if (alive.expired() || !endWaitFor()) return;
                             switch (reply[0].toInt()) {
                                 case 0:
                                     // The panel reads avoidWarTime at once and falls back to
                                     // PRO_NONE unless that time lies ahead of the clock.
                                     showProtection(PRO_AVOID);
                                     break;
                                 case -1:
                                     Message::show(msg(NO_WEALTH_MSG));
                                     break;
                                 case -2:
                                     Message::show(msg(NO_POWER_MSG));
                                     break;
                                 case -3:
                                     Message::show(msg(PROTECTED_MSG));
                                     break;
                                 default:
                                     break;
                             }
                         });
                     });
}

void LeagueWarFrame::cancelProtection() {
    if (!hasPower18()) return Message::show(msg(NO_POWER_MSG));
    NormalWarn::show(msg(CANCEL_ASK_MSG), [this, alive = lifetimeToken()](bool ok, std::optional<bool>) {
        if (!ok || alive.expired()) return;
        wait_ = BusyReply::begin(0);
        LeagueAvoidWarData::sendAvoidOver([this, alive](const rt::Value& reply) {
            if (alive.expired() || !endWaitFor()) return;
            switch (reply[0].toInt()) {
                case 0:
                    // Setting the state and ticking once by hand returns the panel to frame 1 and
                    // removes its listener, whatever avoidWarTime still says. The codes differ
                    // from those of the purchase: -1 means missing power here and missing wealth
                    // there.
                    proState_ = PRO_NONE;
                    onPanelTick();
                    break;
                case -1:
                    Message::show(msg(NO_POWER_MSG));
                    break;
                case 2:
                    Message::show(msg(ALREADY_ENDED_MSG));
                    break;
                default:
                    break;
            }
        });
    });
}

void LeagueWarFrame::help() {
    if (auto frame = std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
        frame->update(HELP);
    removeLight();
    if (auto btn = skin_->getChild<rt::MovieClip>("helpBtn")) btn->gotoAndPlay(1);
}

void LeagueWarFrame::removeLight() {
    if (auto helpBtn = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) HelpLight::remove(*helpBtn);
}

// Views lie on the background under its help button.
void LeagueWarFrame::place(const std::shared_ptr<rt::DisplayObjectContainer>& view) {
    if (!view->parent()) skin_->addChild(view);
    // Adding the button again moves it to the top, above the view just placed.
    if (auto helpBtn = skin_->getChildByName("helpBtn")) skin_->addChild(helpBtn);
}

void LeagueWarFrame::unplace(const std::shared_ptr<rt::DisplayObjectContainer>& view) {
    if (view->parent()) view->parent()->removeChild(view.get());
}

void LeagueWarFrame::endWait() {
    if (wait_) wait_();
    // Cleared so that a wait is ended once; later calls, and endWaitFor after a redraw, find
    // nothing to end.
    wait_ = nullptr;
}

bool LeagueWarFrame::endWaitFor() {
    if (!wait_) return false;
    // The wait's own answer tells whether it was still open, and the caller uses that to decide if
    // the reply counts. endWait throws this answer away.
    const bool open = wait_();
    wait_ = nullptr;
    return open;
}

// The player's way onto the battlefield: the war must be on and every
// fighter of the party at full health; the server says the rest.
void LeagueWarFrame::enterLeagueFight() {
    if (LeagueFightData::fightState == 0) return;
    if (!LineupData::isEnoughBlood()) return Message::show(msg(NOT_FULL_HP_MSG));
    // This wait is local and not kept in wait_, so redrawing or closing the window does not end
    // it. The reply uses nothing of this object and needs no token.
    auto finish = BusyReply::begin(0);
    MapData::enterLeagueFight([finish](int code) {
        if (!finish()) return;
        if (code == 0) {
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            BigProgress::show(0, Config::ASSET_UI_URL + "loading/bg_6.xml");
            BigProgress::virtualProgress(ENTER_LOADING_MS, rt::listener([] { BigProgress::hide(); }));
        } else if (code >= 1 && code <= 5) {
            // Codes 1 to 5 map to consecutive messages starting at ENTER_REFUSED_MSG, so code 3
            // shows the one two further on. Codes outside 0 to 5 end the wait without a message.
            Message::show(msg(ENTER_REFUSED_MSG + code - 1));
        }
    });
}

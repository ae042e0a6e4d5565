/*
 * Runs one escort as a chain of server answers. A tapped case goes from tapCase to the server,
 * onLandmineEvent has the board flip it, and the board's report leads to onEventResult, which
 * gives the taps back, starts a breakdown or ends the run. New boards and route progress pass
 * through changeBoard, which plays the change before applyRoute writes the numbers. These steps
 * share two guards: taking_, which lets taps in, and the wait begun by waitServer, which the
 * answers end. What EscortData held from before the window opened is replayed by opened.
 */
#include "game/view/ui/active/escort/EscortingFrame.h"

#include <cmath>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/progressBar/BaseProgressBar.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/escort/EscortData.h"
#include "game/data/fight/FightData.h"
#include "game/data/league/LeagueBuildingData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/escort/EscortLandmineEventTable.h"
#include "game/data/table/escort/EscortRewardTable.h"
#include "game/data/table/tableVO/EscortCaseItemTableVO.h"
#include "game/data/table/tableVO/EscortLandmineEventTableVO.h"
#include "game/data/table/tableVO/EscortRewardTableVO.h"
#include "game/server/ReplyWait.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/escort/EscortFrame.h"
#include "game/view/ui/active/escort/EscortLandmine.h"
#include "game/view/ui/active/escort/EscortMainFrame.h"
#include "game/view/ui/active/escort/EscortText.h"
#include "game/view/ui/active/skill/RechargePrompt.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/io/Log.h"
#include "runtime/loop/Timer.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int MSG_GUILD = 17, MSG_CONTRIBUTION = 513, MSG_WEALTH = 514, MSG_WALKED = 727, MSG_FAILED = 728,
              MSG_REPAIRED = 729, MSG_GAINED = 730, MSG_WALKED_ALREADY = 731, MSG_ASK = 428,
              MSG_RIGHT_NOW_TAIL = 517;
constexpr double BAR_TWEEN_MS = 200;
constexpr std::string_view CASE = "case_";
// Where the boards and their change animations lie in the window.
constexpr double DESC_Y = 170;
// Offsets from the window's origin, which align puts at the middle of the stage. A board and its
// change animation share one pair, so they cover each other.
constexpr double SMALL_BOARD_X = -186, SMALL_BOARD_Y = -60, BIG_BOARD_X = -248, BIG_BOARD_Y = -84;

// The case number of a part named "case_N", or -1.
int caseNumber(const std::string& name) {
    // At most four digits are accepted, which keeps the number at 9999 or below. "case_12" gives
    // 12; "case_" and "case_12345" give -1.
    if (name.rfind(CASE, 0) != 0 || name.size() == CASE.size() || name.size() > CASE.size() + 4) return -1;
    int n = 0;
    for (size_t i = CASE.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

// Creates a stopped clip that takes no taps, or null when the skin has no such class, so users of
// these clips test them first.
std::shared_ptr<rt::MovieClip> makeClip(std::string_view cls) {
    auto clip = rt::ClassRegistry::instance().create<rt::MovieClip>(cls);
    if (clip) {
        clip->stop();
        clip->setMouseEnabled(false);
        clip->setMouseChildren(false);
    }
    return clip;
}

// Accepts null and objects that are on no parent, which lets closed call it for every part
// whatever state the run was in.
void removeFromParent(const std::shared_ptr<rt::DisplayObject>& object) {
    if (object && object->parent()) object->parent()->removeChild(object.get());
}

}  // namespace

EscortingFrame::EscortingFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveSkinFrame(parent, EscortFrame::skinUrl(), SKIN_CLASS) {
    load();
}

// Repeats the removals of closed, because the window may be destroyed while it is open and these
// listeners and the time-out must not outlast it.
EscortingFrame::~EscortingFrame() {
    listen(false);
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &EscortingFrame::onTick));
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &EscortingFrame::onCartoon));
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &EscortingFrame::onOver));
    endWait();
    if (touch_) touch_->stop();
}

// Creates both boards and all animations once; they are kept for the window's life and only put on
// or taken off the skin later.
void EscortingFrame::build() {
    skin_->setName("escortingWindowMc");
    overCartoon_ = makeClip("asset.ui.active.EscortOverCartoonMc");
    auto& classes = rt::ClassRegistry::instance();
    smallBoard_ = classes.create<rt::DisplayObjectContainer>("asset.ui.active.EscortSmallPageMc");
    bigBoard_ = classes.create<rt::DisplayObjectContainer>("asset.ui.active.EscortPageMc");
    smallCartoon_ = makeClip("asset.ui.active.EscortSmallCartoonMc");
    bigCartoon_ = makeClip("asset.ui.active.EscortCartoonMc");
    for (const auto& [board, cartoon, x, y] :
         {std::tuple{smallBoard_, smallCartoon_, SMALL_BOARD_X, SMALL_BOARD_Y},
          std::tuple{bigBoard_, bigCartoon_, BIG_BOARD_X, BIG_BOARD_Y}}) {
        // Either part may be missing from the skin, so each is tested by itself.
        for (const std::shared_ptr<rt::DisplayObject>& part :
             {std::shared_ptr<rt::DisplayObject>(board), std::shared_ptr<rt::DisplayObject>(cartoon)}) {
            if (!part) continue;
            part->setName(part == board ? "boardMc" : "cartoonMc");
            part->setX(x);
            part->setY(y);
        }
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &EscortingFrame::onClick));
    backdrop_ = std::make_shared<rt::Sprite>();
    bar_ = std::make_unique<BaseProgressBar>();
    if (auto proBar = skin_->getChild<rt::DisplayObjectContainer>("proBar"))
        bar_->setup(proBar->getChildByName("bar"), BAR_TWEEN_MS);
    icon_ = std::make_unique<BaseIcon>(skin_->getChild<rt::DisplayObjectContainer>("escortItem"));
    desc_ = makeClip("asset.ui.active.DescMc");
    // Below the middle, where the event's toast does not cover it.
    if (desc_) desc_->setY(DESC_Y);
    landmine_ = std::make_shared<EscortLandmine>();
    // The bare pointer holds because the board belongs to this window and its flip callbacks refer
    // to the board only weakly.
    landmine_->onFight = [this] { onFightEvent(); };
}

// Switches all the model's events together. The flag keeps a second call with the same value from
// doing anything.
void EscortingFrame::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    EventManager::listen(EscortData::DATA_UPDATE_ESCORT, rt::listener(this, &EscortingFrame::onNewBoard), on);
    EventManager::listen(EscortData::DATA_ESCORT_ROUTE_FINISH_NUMBER,
                         rt::listener(this, &EscortingFrame::onRoute), on);
    EventManager::listen(EscortData::DATA_ESCORT_BREAK_STOP,
                         rt::listener(this, &EscortingFrame::onEventResult), on);
    EventManager::listen(EscortData::DATA_ESCORT_TOCOMPLETE, rt::listener(this, &EscortingFrame::onComplete),
                         on);
    EventManager::listen(EscortData::DATA_ESCORT_LAST_REWARD,
                         rt::listener(this, &EscortingFrame::onLastReward), on);
    EventManager::listen(EscortData::DATA_ESCORT_GET_LANDMINE_EVENT,
                         rt::listener(this, &EscortingFrame::onLandmineEvent), on);
    EventManager::listen(EscortData::DATA_ESCORT_UPDATE_REWARD_EVENT,
                         rt::listener(this, &EscortingFrame::onRewardChange), on);
}

void EscortingFrame::setText(std::string_view name, const std::string& text, bool html) {
    auto field = skin_ ? skin_->getChild<rt::TextField>(name) : nullptr;
    // The progress text lies inside proBar and not directly in the skin, so it is looked up there.
    if (name == "escortProgressTxt" && skin_)
        if (auto proBar = skin_->getChild<rt::DisplayObjectContainer>("proBar"))
            field = proBar->getChild<rt::TextField>(name);
    if (!field) return;
    if (html)
        field->setHtmlText(text);
    else
        field->setText(text);
}

void EscortingFrame::setRewardText(std::string_view name, int msg, int value) {
    setText(name, LanguageConfig::getMsg(msg) + " " + std::to_string(value));
}

// Prepares the texts and the board first, then listens, and only then replays what the model held.
// The order matters: the replay may start a breakdown or a change animation, which need the board
// chosen and the skin filled.
void EscortingFrame::opened(rt::DisplayObjectContainer& host) {
    currentEscort_ = EscortData::currentEscort;
    if (!currentEscort_) {
        // No mission to show: the run is not this client's to draw.
        rt::log("view", "EscortingFrame closed: no mission");
        EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
        return;
    }
    setText("nameTxt", EscortText::missionName(*currentEscort_), true);
    showRewards();
    setText("escortProgressTxt", EscortText::route(0, currentEscort_->length, " "));
    bar_->setFastProgress(0);
    setText("spendingTxt", std::to_string(currentEscort_->rmb));
    icon_->setIcon(currentEscort_->quality, currentEscort_->icon);
    chooseBoard();
    listen(true);
    touch_->start();
    if (!skin_->parent()) host.addChild(skin_);
    if (board_ && !board_->parent()) skin_->addChild(board_);
    // Taps first, so that a held breakdown can take them away again.
    setTaps(true);
    // Set by EscortMainFrame::continueEscort for a run already in progress; it takes the same path
    // as a route arriving while the window is open.
    if (!EscortData::tempEsctingData.isNullish()) onRoute(EscortData::tempEsctingData);
    if (!EscortData::tmpEscortEventData.isNullish()) {
        // Copied and cleared before it is handled, so the held result is played once and not again
        // at the next opening.
        const rt::Value held = EscortData::tmpEscortEventData;
        EscortData::tmpEscortEventData = rt::Value();
        onEventResult(held);
    }
}

void EscortingFrame::showRewards() {
    if (!EscortData::tempChangeRewardData.isNullish()) {
        onRewardChange(EscortData::tempChangeRewardData);
        return;
    }
    // A hall or a reward row the tables do not know brings nothing.
    auto reward = EscortRewardTable::getData(LeagueBuildingData::buildingLv(ESCORT_HALL), currentEscort_->id);
    // The totals are kept as members because onRewardChange adds later gains to them.
    wealth_ = reward ? reward->wealth : 0;
    contribution_ = reward ? reward->contribution : 0;
    setRewardText("goldTxt", MSG_WEALTH, wealth_);
    setRewardText("contributeTxt", MSG_CONTRIBUTION, contribution_);
}

// Picks the board for the mission's layout and makes it blank. Falls back to the small one when
// the skin has no big board.
void EscortingFrame::chooseBoard() {
    // Only the big board is 2; any other layout runs on the small one.
    const bool big = currentEscort_->widthType == 2 && bigBoard_;
    if (board_ && board_->parent()) removeFromParent(board_);
    removeFromParent(cartoon_);
    board_ = big ? bigBoard_ : smallBoard_;
    cartoon_ = big ? bigCartoon_ : smallCartoon_;
    if (board_) board_->setVisible(true);
    // The board must be set before clear, which works on the cases of the current board.
    landmine_->setMcSize(board_);
    landmine_->clear();
    // Kind 4 counts as a fight, so the first changeBoard after opening goes straight on without
    // the animation.
    landmine_->calculation = 4;
}

// Leaves nothing running: every frame and time listener, the flip, the wait and the parts added
// during a run are taken away, whatever step the run had reached. The calls do no harm for steps
// that never began.
void EscortingFrame::closed() {
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &EscortingFrame::onTick));
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &EscortingFrame::onCartoon));
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &EscortingFrame::onOver));
    listen(false);
    touch_->stop();
    taking_ = false;
    landmine_->stop();
    if (desc_) desc_->stop();
    removeFromParent(desc_);
    removeFromParent(backdrop_);
    removeFromParent(overCartoon_);
    removeFromParent(board_);
    removeFromParent(cartoon_);
    // A change animation cut off by closing must not apply its route later.
    routePending_ = false;
    removeFromParent(skin_);
    endWait();
}

void EscortingFrame::align() {
    if (!skin_) return;
    // Half of the stage in whole pixels: a width of 961 gives 480.
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
}

// The flag covers every tap in the window, the close button included, so each path that turns it
// off needs an answer, a time-out or an animation's end that turns it on again.
void EscortingFrame::setTaps(bool on) {
    taking_ = on;
}

// Shows the busy sign until an answer handler calls endWait. An earlier wait is ended first, so
// there is never more than one.
void EscortingFrame::waitServer() {
    endWait();
    endBusy_ = BusyReply::begin(0);
    // BusyReply tells the player at its time-out; the window then takes
    // taps again, so a lost answer never locks the run.
    std::weak_ptr<rt::Object> self = shared_from_this();
    // One unit later than BusyReply's own time-out, so its message comes first.
    waitTimeOut_ = rt::delay(BusyReply::TIME_OUT + 1, rt::listener([self] {
                                 auto frame = std::static_pointer_cast<EscortingFrame>(self.lock());
                                 if (!frame) return;
                                 // The delay has already fired, so its id is cleared before
                                 // endWait would try to cancel it.
                                 frame->waitTimeOut_ = 0;
                                 frame->endWait();
                                 if (frame->showing_) frame->setTaps(true);
                             }));
}

// Cancels the time-out and takes the busy sign away. Does nothing without a wait, so the handlers
// call it without asking.
void EscortingFrame::endWait() {
    if (waitTimeOut_) rt::cancelDelay(waitTimeOut_);
    waitTimeOut_ = 0;
    if (endBusy_) endBusy_();
    endBusy_ = nullptr;
}

void EscortingFrame::onClick(const rt::Value& target) {
    if (!taking_) return;
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (const int n = caseNumber(name); n >= 0) {
            // Only cases lying directly on the current board count.
            if (board_ && at->parent() == board_.get()) tapCase(n);
            return;
        }
        if (name == "rightNowBtn") return rightNow();
        if (name == "closeBtn") return EscortMainFrame::closeFrame();
        if (name == "helpBtn") return;
    }
}

// Answers a case turned before with its event's name and asks the server about any other.
void EscortingFrame::tapCase(int n) {
    const auto turned = landmine_->landmineStage.find(n);
    if (turned != landmine_->landmineStage.end()) {
        const auto& rows = EscortLandmineEventTable::data;
        const auto row = rows.find(turned->second);
        const std::string name = row != rows.end() && row->second ? row->second->name : "";
        Message::show(StringUtil::compose(name, "(", LanguageConfig::markup(MSG_WALKED), ")"));
        return;
    }
    waitServer();
    // The answer carries the event id but not the case, so the index is remembered here for
    // onLandmineEvent.
    tapped_ = n;
    EscortData::getLandmineEvent(n + 1);
}

void EscortingFrame::onLandmineEvent(const rt::Value& data) {
    // A single -1 means the server has this case as turned already; there is nothing to flip.
    if (data.isArray() && data.size() == 1 && data[0].isInt() && data[0].toInt() == -1) {
        Message::show(LanguageConfig::getMsg(MSG_WALKED_ALREADY));
        endWait();
        return;
    }
    const auto& rows = EscortLandmineEventTable::data;
    const auto row = data[0].isInt() ? rows.find(data[0].toInt()) : rows.end();
    // Besides an unknown event, this drops an answer no tap is waiting for: tapped_ is -1 then.
    if (row == rows.end() || !row->second || tapped_ < 0) {
        rt::log("view", "EscortingFrame dropped a case event it cannot show: " + data.toString());
        endWait();
        return;
    }
    const int index = tapped_;
    tapped_ = -1;
    // Taps stay off through the flip until the event's result comes. The wait begun by tapCase
    // goes on as well, so its time-out still covers the flip and the report.
    setTaps(false);
    landmine_->turnOne(row->second, index);
}

void EscortingFrame::onFightEvent() {
    // The fight layer covers the window while the fight plays; the result
    // comes after it, so the wait starts again when the playback ends.
    endWait();
    std::weak_ptr<rt::Object> self = shared_from_this();
    ReplyWait::once(FightData::FIGHT_OVER, [self](const rt::Value&) {
        auto frame = std::static_pointer_cast<EscortingFrame>(self.lock());
        // Waits again only if the window is still open, the result has not yet given the taps back
        // and no other wait is running.
        if (frame && frame->showing_ && !frame->taking_ && !frame->endBusy_) frame->waitServer();
    });
}

// The first entry decides what follows: null means the run is over, -1 that it failed, a positive
// number the seconds of a breakdown. Anything else, such as 0, just gives the taps back.
void EscortingFrame::onEventResult(const rt::Value& data) {
    endWait();
    const rt::Value& result = data[0];
    if (result.isNullish()) {
        // The final reward may have arrived earlier and been held; it is toasted before the
        // closing animation starts.
        if (!EscortData::rewardData.isNullish()) onLastReward(EscortData::rewardData);
        EscortData::rewardData = rt::Value();
        EscortData::tempEsctingData = rt::Value();
        EscortData::tempChangeRewardData = rt::Value();
        landmine_->clearLandmineStage();
        playOver();
        return;
    }
    const int value = result.isInt() ? result.toInt() : 0;
    if (value == -1) {
        // A failed run leaves nothing to continue, so the held route and reward change are dropped
        // before the window closes.
        EscortData::tempEsctingData = rt::Value();
        EscortData::tempChangeRewardData = rt::Value();
        landmine_->clearLandmineStage();
        Message::show(LanguageConfig::getMsg(MSG_FAILED));
        setTaps(true);
        EscortMainFrame::escortOver();
        return;
    }
    if (value > 0) return breakdown(value);
    setTaps(true);
}

void EscortingFrame::breakdown(int seconds) {
    // An end time is kept and not a count, so late or missed ticks do not lengthen the repair: 30
    // seconds end 30000 ms from now.
    breakdownEnd_ = TimeUtils::getTime() + seconds * 1000.0;
    auto& g = backdrop_->graphics();
    g.clear();
    g.beginFill(0x000000, 0.5);
    g.drawRect(0, 0, StageManager::width, StageManager::height);
    g.endFill();
    // The backdrop is a child of the window, so the window's offset is taken back to start it at
    // the stage's corner: with the window at 480, 320 it lies at -480, -320.
    backdrop_->setX(-skin_->x());
    backdrop_->setY(-skin_->y());
    skin_->addChild(backdrop_);
    // The backdrop lies over everything and takes the taps that land on
    // it; the window ignores its own until the repair is done.
    setTaps(false);
    if (desc_) {
        desc_->gotoAndStop(1);
        // Added after the backdrop, so that it lies above it.
        skin_->addChild(desc_);
    }
    EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &EscortingFrame::onTick));
    // Shows the right number at once, without waiting for the next tick.
    onTick();
}

void EscortingFrame::onTick(const rt::Value&) {
    const double left = (breakdownEnd_ - TimeUtils::getTime()) / 1000;
    if (left > 1) {
        // The frame number is the whole seconds left: 12.7 shows frame 12. Times longer than the
        // clip stay on its last frame.
        if (desc_) desc_->gotoAndStop(std::min(desc_->totalFrames(), static_cast<int>(std::floor(left))));
        return;
    }
    // Reached with one second or less left.
    endBreakdown();
    Message::show(LanguageConfig::getMsg(MSG_REPAIRED));
}

void EscortingFrame::endBreakdown() {
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &EscortingFrame::onTick));
    removeFromParent(backdrop_);
    removeFromParent(desc_);
    setTaps(true);
}

void EscortingFrame::onNewBoard(const rt::Value&) {
    changeBoard(nullptr);
}

void EscortingFrame::onRoute(const rt::Value& data) {
    changeBoard(&data);
}

// Common path of a new board, with a null route, and of route progress. It blanks the board, plays
// the change unless the last case was a fight, and leaves the route to afterChange.
void EscortingFrame::changeBoard(const rt::Value* route) {
    // The route may be the held one, which is cleared here.
    routePending_ = route != nullptr;
    pendingRoute_ = route ? *route : rt::Value();
    endWait();
    EscortData::tempEsctingData = rt::Value();
    EscortData::tempChangeRewardData = rt::Value();
    landmine_->clear();
    // After a fight the fight itself was the change; the board stays.
    if (EscortLandmine::isFight(landmine_->calculation) || !cartoon_ || !board_) return afterChange();
    // The board is hidden while the animation plays in its place; onCartoon shows it again.
    board_->setVisible(false);
    skin_->addChild(cartoon_);
    cartoon_->gotoAndPlay(1);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &EscortingFrame::onCartoon));
}

void EscortingFrame::onCartoon(const rt::Value&) {
    // Waits for the last frame. Without a clip it goes straight on, so the board cannot stay
    // hidden.
    if (cartoon_ && cartoon_->currentFrame() < cartoon_->totalFrames()) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &EscortingFrame::onCartoon));
    if (cartoon_) cartoon_->stop();
    removeFromParent(cartoon_);
    if (board_) board_->setVisible(true);
    afterChange();
}

// Applies the waiting route once; a plain new board has none and ends here.
void EscortingFrame::afterChange() {
    if (!routePending_) return;
    routePending_ = false;
    applyRoute(pendingRoute_);
    pendingRoute_ = rt::Value();
}

// Reads the steps done from entry 1 and the price of finishing at once from entry 2. An entry of
// another type counts as 0 steps or leaves the price as it was.
void EscortingFrame::applyRoute(const rt::Value& route) {
    if (EscortData::currentEscort) currentEscort_ = EscortData::currentEscort;
    const int done = route[1].isInt() ? route[1].toInt() : 0;
    const int length = currentEscort_->length;
    setText("escortProgressTxt", EscortText::route(done, length, " "));
    // 3 steps of 12 fill the bar to 0.25. The cast keeps the division from being cut to whole
    // numbers, and a length of 0 leaves the bar empty.
    bar_->setProgress(length > 0 ? static_cast<double>(done) / length : 0);
    if (route[2].isNumber()) setText("spendingTxt", std::to_string(route[2].toInt()));
    // Must come after changeBoard has blanked the board, or the opened cases would be closed
    // again. The list is emptied next, so a later route does not reopen them on another board.
    landmine_->restore(EscortData::continueLandmineData);
    EscortData::continueLandmineData = rt::Value::array();
    // Here 0 stands for nothing held. The held amounts are totals that replace the shown ones,
    // unlike the gains in onRewardChange.
    if (EscortData::contribution != 0) {
        contribution_ = EscortData::contribution;
        setRewardText("contributeTxt", MSG_CONTRIBUTION, contribution_);
        EscortData::contribution = 0;
    }
    if (EscortData::wealth != 0) {
        wealth_ = EscortData::wealth;
        setRewardText("goldTxt", MSG_WEALTH, wealth_);
        EscortData::wealth = 0;
    }
}

// Takes [contribution, wealth] as gains: [20, 50] toasts and adds 50 wealth, then 20 contribution.
// A zero or a value that is no number is passed over without a toast.
void EscortingFrame::onRewardChange(const rt::Value& data) {
    const int contribution = data[0].isNumber() ? data[0].toInt() : 0;
    const int wealth = data[1].isNumber() ? data[1].toInt() : 0;
    const auto guild = LanguageConfig::markup(MSG_GUILD);
    if (wealth != 0) {
        Message::show(StringUtil::compose("+ ", guild, LanguageConfig::markup(MSG_WEALTH), " ", wealth));
        wealth_ += wealth;
        setRewardText("goldTxt", MSG_WEALTH, wealth_);
    }
    if (contribution != 0) {
        Message::show(
            StringUtil::compose("+ ", guild, LanguageConfig::markup(MSG_CONTRIBUTION), " ", contribution));
        contribution_ += contribution;
        setRewardText("contributeTxt", MSG_CONTRIBUTION, contribution_);
    }
    // The gain has been counted now; left in place, it would be added again when showRewards next
    // runs.
    EscortData::tempChangeRewardData = rt::Value();
}

// Toasts the final gains, which come in the same order as in onRewardChange, contribution first.
void EscortingFrame::onLastReward(const rt::Value& data) {
    const StringUtil::Markup head{
        StringUtil::compose(LanguageConfig::markup(MSG_GAINED), " ", LanguageConfig::markup(MSG_GUILD))};
    const auto amount = [](const rt::Value& v) { return v.isNumber() ? v.toInt() : 0; };
    Message::show(StringUtil::compose(head, LanguageConfig::markup(MSG_WEALTH), " ", amount(data[1])));
    Message::show(StringUtil::compose(head, LanguageConfig::markup(MSG_CONTRIBUTION), " ", amount(data[0])));
    wealth_ = 0;
    contribution_ = 0;
    // Cleared only after both amounts have been read, since data may be this very value when
    // onEventResult passes it in.
    EscortData::rewardData = rt::Value();
    EscortData::tmpEscortEventData = rt::Value();
}

// The answer to finishing at once: drops all that was held for the run and goes to the closing
// animation.
void EscortingFrame::onComplete(const rt::Value&) {
    endWait();
    EscortData::rewardData = rt::Value();
    EscortData::tempEsctingData = rt::Value();
    EscortData::tempChangeRewardData = rt::Value();
    landmine_->clearLandmineStage();
    playOver();
}

// Plays the closing animation with taps off and leaves the rest to onOver; without the clip the
// window closes at once.
void EscortingFrame::playOver() {
    if (!overCartoon_) {
        setTaps(true);
        EscortMainFrame::escortOver();
        return;
    }
    setTaps(false);
    skin_->addChild(overCartoon_);
    overCartoon_->gotoAndPlay(1);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &EscortingFrame::onOver));
}

void EscortingFrame::onOver(const rt::Value&) {
    if (overCartoon_->currentFrame() < overCartoon_->totalFrames()) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &EscortingFrame::onOver));
    overCartoon_->stop();
    removeFromParent(overCartoon_);
    setTaps(true);
    // Cleared again at the end, because a reward or an event may have been stored while the
    // animation played.
    EscortData::rewardData = rt::Value();
    EscortData::tmpEscortEventData = rt::Value();
    EscortMainFrame::escortOver();
}

// Takes the price from the text on screen, which opened and applyRoute keep up to date, so the
// player is asked about the number shown. A missing field gives 0.
void EscortingFrame::rightNow() {
    auto field = skin_->getChild<rt::TextField>("spendingTxt");
    const int price = field ? std::atoi(field->text().c_str()) : 0;
    if (notAsk_) return finishNow(price);
    std::weak_ptr<rt::Object> self = shared_from_this();
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(MSG_ASK), price,
                            LanguageConfig::markup(MSG_RIGHT_NOW_TAIL)),
        [self, price](bool ok, std::optional<bool> box) {
            auto frame = std::static_pointer_cast<EscortingFrame>(self.lock());
            if (!ok || !frame) return;
            // Remembered only when the player agrees, and for the life of this window object.
            // Without an answer from the box the question comes again next time.
            frame->notAsk_ = box.value_or(false);
            frame->finishNow(price);
        },
        true, true, true);
}

void EscortingFrame::finishNow(int price) {
    // Too little money leads to the recharge prompt before taps are turned off, so the run can go
    // on.
    if (PlayerData::rmb() < price) return recharge();
    // Off until onComplete has played the ending; if no answer comes, the wait's time-out turns
    // them on again.
    setTaps(false);
    waitServer();
    EscortData::toComplete(price);
}

void EscortingFrame::recharge() {
    RechargePrompt::show();
}

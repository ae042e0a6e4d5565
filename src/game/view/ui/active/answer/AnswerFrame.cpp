/*
 * Runs the quiz window as two pages of one skin and turns server events, touches and clock ticks
 * into the counts of a run. Outcome events reach onAllow(), onRestore() or onConfirmReward(),
 * which store the event while the skin has no parent; opened() replays it as its last step, after
 * resetRun(), which would otherwise wipe the restored counts. Touches go through onClick() to
 * start() and answer(), and both answer() and onTick() can lead to endRun(). The shared result is
 * rightNum_: multiplied by unit() of the level's row it gives the experience named in the dialogs.
 */
#include "game/view/ui/active/answer/AnswerFrame.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/answer/AnswerData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/answer/AnswerRewardTable.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/HelpLight.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/helpFrame/UiHelpFrame.h"
#include "game/view/ui/popup/npc/WRQiuziFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int TIME_MSG = 654, TIME_END_MSG = 655, ONE_MSG = 656, ONE_EXP_MSG = 657, TOP_MSG = 658,
              TOP_EXP_MSG = 659, NOW_MSG = 649, RIGHT_WORD = 650, WRONG_WORD = 651, TI_MSG = 652;
constexpr const char* GOLD = "#FFC600";
constexpr int FREE_FLAG = 0;
// The order is a contract: index + 1 is the choice number given to submitAnswer() and the frame
// each button stops at, and drawQuestion() fills index 0 with answerA, index 1 with answerB and so
// on.
constexpr std::string_view CHOICES[] = {"aBtnMc", "bBtnMc", "cBtnMc", "dBtnMc"};

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

// Takes plain text. Escaping has to come before the colour is added, otherwise the colour markup
// itself would be escaped and shown as letters.
std::string coloured(const std::string& text, std::string_view colour) {
    return StringUtil::setColor(StringUtil::escapeHtml(text), colour);
}

// Expects text that is already escaped, since it goes in as markup. A missing container or field
// is passed over, so callers need not test page_ or rules_ first.
void setHtml(const std::shared_ptr<rt::DisplayObjectContainer>& in, std::string_view name,
             const std::string& html) {
    if (!in) return;
    if (auto field = in->getChild<rt::TextField>(name)) field->setHtmlText(html);
}

void stopAt(const std::shared_ptr<rt::DisplayObjectContainer>& in, std::string_view name, int frame) {
    if (!in) return;
    if (auto clip = in->getChild<rt::MovieClip>(name)) clip->gotoAndStop(frame);
}

}  // namespace

AnswerFrame::AnswerFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : ActiveSkinFrame(parent, WRQiuziFrame::URL(), SKIN_CLASS) {
    // A link target may dispatch the outcome while the movie still loads.
    listenOutcomes(true);
    load();
}

// Every listener is bound to this object, so one left registered would call into a destroyed
// frame. A wait still going on is finished too, or the busy indicator would outlast the window.
AnswerFrame::~AnswerFrame() {
    listenOutcomes(false);
    listenRun(false);
    stopCountdown();
    EventManager::removeEventListener(AnswerData::GET_REWARD_ANSWER,
                                      rt::listener(this, &AnswerFrame::onRewardGranted));
    if (touch_) touch_->stop();
    endBusy();
}

// A level without an entry and an entry holding null both give a default row, so callers can use
// the result without a test. The row is returned as a copy.
AnswerRewardTableVO AnswerFrame::levelRow() {
    auto it = AnswerRewardTable::data.find(PlayerData::lv());
    return it != AnswerRewardTable::data.end() && it->second ? *it->second : AnswerRewardTableVO{};
}

// Whole-number division drops the rest: 1000 experience for 30 answers gives 33 each, so 30 right
// answers are told as 990. The test keeps a row without a goal from dividing by zero.
int AnswerFrame::unit(const AnswerRewardTableVO& row) {
    return row.totalNum > 0 ? row.totalExp / row.totalNum : 0;
}

std::string AnswerFrame::rulesText(const AnswerRewardTableVO& row) {
    // The rules give the exact share of one answer; the rewards count whole
    // experience points per answer.
    const std::string share =
        row.totalNum > 0 ? rt::Value(static_cast<double>(row.totalExp) / row.totalNum).toString() : "0";
    // The parts are escaped one by one, so that the line breaks and colours between them keep
    // working as markup.
    return StringUtil::escapeHtml(msg(TIME_MSG) + std::to_string(row.time) + msg(TIME_END_MSG)) + "<br>" +
           coloured(msg(ONE_MSG) + "：", GOLD) + StringUtil::escapeHtml(msg(ONE_EXP_MSG) + " " + share) +
           "<br>" + coloured(msg(TOP_MSG) + "：", GOLD) +
           StringUtil::escapeHtml(msg(TOP_EXP_MSG) + " " + std::to_string(row.totalExp));
}

std::string AnswerFrame::countsText(int right, int error) {
    return StringUtil::escapeHtml(msg(NOW_MSG) + "：") + "<br>" +
           coloured(msg(RIGHT_WORD) + std::to_string(right) + msg(TI_MSG), "#1EFF2E") + "&nbsp;&nbsp;&nbsp;" +
           coloured(msg(WRONG_WORD) + std::to_string(error) + msg(TI_MSG), "#FF0000");
}

void AnswerFrame::build() {
    skin_->setName("answerFrame");
    rules_ = skin_->getChild<rt::DisplayObjectContainer>("regulationsMc");
    page_ = skin_->getChild<rt::DisplayObjectContainer>("answerMc");
    // The touch object gets its listener once here; opened() starts it and closed() stops it, so a
    // hidden window takes no clicks.
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &AnswerFrame::onClick));
}

// Separate from listenRun() because these events matter before the window shows: they are on from
// the constructor or wanted() and stay on through closed(), until forget() or the destructor.
void AnswerFrame::listenOutcomes(bool on) {
    // One table serves both adding and removing, so an event added here is sure to be removed with
    // the same handler.
    const std::pair<std::string_view, void (AnswerFrame::*)(const rt::Value&)> outcomes[] = {
        {AnswerData::RETURN_ALLOW_ANSWER, &AnswerFrame::onAllow},
        {AnswerData::RESTORE_TIME_ANSWER, &AnswerFrame::onRestore},
        {AnswerData::CONFIRM_GET_REWARD_ANSWER, &AnswerFrame::onConfirmReward},
    };
    for (const auto& [event, fn] : outcomes) {
        if (on)
            EventManager::addEventListener(event, rt::listener(this, fn));
        else
            EventManager::removeEventListener(event, rt::listener(this, fn));
    }
}

// Covers the time from opened() to closed(). Refusals of the end and of the quit share
// onRefused(), since both leave the player free with a message.
void AnswerFrame::listenRun(bool on) {
    const std::pair<std::string_view, void (AnswerFrame::*)(const rt::Value&)> events[] = {
        {AnswerData::START_TIME_ANSWER, &AnswerFrame::onStarted},
        {AnswerData::OVER_TIME_ANSWER, &AnswerFrame::onRefused},
        {AnswerData::QUIT_ANSWER, &AnswerFrame::onRefused},
        {AnswerData::GET_REWARD_ANSWER, &AnswerFrame::onRewardGranted},
    };
    for (const auto& [event, fn] : events) {
        if (on)
            EventManager::addEventListener(event, rt::listener(this, fn));
        else
            EventManager::removeEventListener(event, rt::listener(this, fn));
    }
}

void AnswerFrame::wanted() {
    listenOutcomes(true);
}

// The order matters: the run is reset first, and the skin must be on the host before a stored
// outcome is applied, because the handlers test for a parent and would just store the event again.
void AnswerFrame::opened(rt::DisplayObjectContainer& host) {
    resetRun();
    if (rules_) setHtml(rules_, "txt", rulesText(levelRow()));
    listenRun(true);
    // An older wait is finished before busy_ is overwritten; otherwise its finishing function
    // would be lost without being called.
    endBusy();
    busy_ = BusyReply::begin(0);
    host.addChild(skin_);
    touch_->start();
    if (auto help = skin_->getChild<rt::DisplayObjectContainer>("helpBtn"))
        HelpLight::showOnce(SKIN_CLASS, *help);
    if (!pendingEvent_.empty()) {
        // Both stored values are taken out before they are applied, so the same outcome is not
        // replayed at the next opening.
        const std::string event = std::exchange(pendingEvent_, {});
        apply(event, std::exchange(pendingPayload_, {}));
    }
}

void AnswerFrame::resetRun() {
    // answer() and onConfirmReward() hide the skin itself, not just a page, so a reused skin has
    // to be made visible again.
    skin_->setVisible(true);
    for (int i = 0; i < 4; ++i) stopAt(page_, CHOICES[i], i + 1);
    stopAt(skin_, "answerTitleBtn", 2);
    rightNum_ = errorNum_ = 0;
    questionNum_ = 1;
    stopCountdown();
    isRevert_ = false;
    if (page_) page_->setMouseChildren(true);
    showPage(false);
}

// The payload may stay behind: it is read together with a stored event name, and each handler that
// stores a name stores its payload too.
void AnswerFrame::forget() {
    listenOutcomes(false);
    pendingEvent_.clear();
    endBusy();
}

void AnswerFrame::closed() {
    if (auto help = skin_->getChild<rt::DisplayObjectContainer>("helpBtn")) HelpLight::remove(*help);
    listenRun(false);
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
}

// The member is emptied before the call, so the several paths that end the wait may each call this
// and the finishing function still runs once.
void AnswerFrame::endBusy() {
    if (auto finish = std::exchange(busy_, nullptr)) finish();
}

// Exactly one page shows at a time. quit() reads the question page's visibility to tell whether a
// run is going on, so the pages should be switched through here.
void AnswerFrame::showPage(bool answering) {
    if (page_) page_->setVisible(answering);
    if (rules_) rules_->setVisible(!answering);
}

void AnswerFrame::apply(std::string_view event, const rt::Value& payload) {
    if (event == AnswerData::RETURN_ALLOW_ANSWER) return onAllow(payload);
    if (event == AnswerData::RESTORE_TIME_ANSWER) return onRestore(payload);
    if (event == AnswerData::CONFIRM_GET_REWARD_ANSWER) return onConfirmReward(payload);
}

// There is one place for a stored outcome, so a later one replaces an earlier one. Once the window
// shows, lifting the busy indicator is enough, as resetRun() has already turned to the rules page.
void AnswerFrame::onAllow(const rt::Value& payload) {
    if (!skin_ || !skin_->parent()) {
        pendingEvent_ = AnswerData::RETURN_ALLOW_ANSWER;
        pendingPayload_ = payload;
        return;
    }
    endBusy();
}

// The payload is a list: right answers, wrong answers, then the seconds left. Negative values are
// raised to 0.
void AnswerFrame::onRestore(const rt::Value& counts) {
    if (!skin_ || !skin_->parent()) {
        pendingEvent_ = AnswerData::RESTORE_TIME_ANSWER;
        pendingPayload_ = counts;
        return;
    }
    endBusy();
    isRevert_ = true;
    showPage(true);
    // getProblem() has to come before drawQuestion(), which reads the question from
    // AnswerData::answerData.
    AnswerData::getProblem();
    drawQuestion();
    rightNum_ = std::max(0, counts[0].toInt());
    errorNum_ = std::max(0, counts[1].toInt());
    drawCounts();
    questionNum_ = std::max(1, rightNum_ + errorNum_);
    drawNumber();
    // Comes last because startCountdown() ticks at once: with 1 second or less left the run ends
    // inside this call, and its dialog already needs the restored rightNum_.
    startCountdown(std::max(0.0, counts[2].toNumber()));
}

void AnswerFrame::onConfirmReward(const rt::Value& right) {
    if (!skin_ || !skin_->parent()) {
        pendingEvent_ = AnswerData::CONFIRM_GET_REWARD_ANSWER;
        pendingPayload_ = right;
        return;
    }
    // The skin is hidden but keeps its parent, so the window counts as open behind the dialog
    // until onRewardGranted() closes it.
    skin_->setVisible(false);
    endBusy();
    const int n = std::max(0, right.toInt());
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(END_MSG), " ", n * unit(levelRow()),
                            LanguageConfig::markup(EXP_MSG)),
        [this, n](bool ok, std::optional<bool>) {
            // After a yes, rightNum_ is set before the request goes out, because onRewardGranted()
            // works out the experience it announces from that count.
            if (!ok) return;
            rightNum_ = n;
            drawCounts();
            AnswerData::sendGetRewardAnswer();
        },
        true, false);
}

void AnswerFrame::onStarted(const rt::Value&) {
    showPage(true);
}

// The server did not start the run the client began: its countdown stops
// and the player is free again, as no quit or end will follow.
void AnswerFrame::onRefused(const rt::Value& message) {
    endBusy();
    stopCountdown();
    PlayerData::changeFlag(FREE_FLAG);
    Message::show(message.toString());
    close();
}

// Heard while the window is open, and after a run's end has closed it: the
// grant is told once, and a window left open for a pending reward goes.
void AnswerFrame::onRewardGranted(const rt::Value&) {
    EventManager::removeEventListener(AnswerData::GET_REWARD_ANSWER,
                                      rt::listener(this, &AnswerFrame::onRewardGranted));
    Message::show(StringUtil::compose(LanguageConfig::markup(END_MSG), " ", rightNum_ * unit(levelRow()),
                                      LanguageConfig::markup(EXP_MSG)));
    // After endRun() the window has already been asked to close; the reward of onConfirmReward()
    // is the case in which it still shows.
    if (showing_) close();
}

void AnswerFrame::onClick(const rt::Value& target) {
    // The touched object may be a text or picture inside a button, so the search climbs through
    // the parents until a known name is found or the skin is reached.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "closeBtn") return quit();
        if (name == "helpBtn") return openHelp();
        if (name == "startAnswer") return start();
        for (int i = 0; i < 4; ++i)
            if (name == CHOICES[i]) return answer(i + 1);
    }
}

void AnswerFrame::start() {
    showPage(true);
    // The run begins on the client without waiting for a reply; a refusal arrives later in
    // onRefused(), which stops the countdown again.
    AnswerData::sendStartAnswer();
    AnswerData::getProblem();
    drawQuestion();
    questionNum_ = 1;
    drawNumber();
    drawCounts();
    const int seconds = levelRow().time;
    // A restored run already counts down from the seconds the server gave, and a new countdown
    // would put it back to the level's full time. The flag is cleared afterwards, so it holds for
    // one start.
    if (!isRevert_) startCountdown(seconds);
    isRevert_ = false;
}

void AnswerFrame::answer(int choice) {
    // Keeps the choices from taking another touch while this one is judged.
    if (page_) page_->setMouseChildren(false);
    if (AnswerData::submitAnswer(choice)) {
        Message::show(msg(RIGHT_MSG));
        ++rightNum_;
    } else {
        Message::show(msg(WRONG_MSG));
        ++errorNum_;
    }
    drawCounts();
    const AnswerRewardTableVO row = levelRow();
    if (page_) page_->setMouseChildren(true);
    // With goals of 30 right and 5 wrong, the 30th right or the 5th wrong answer ends the run. A
    // level without a row has goals of 0, so its first answer ends it.
    if (rightNum_ >= row.totalNum || errorNum_ >= row.errorNum) {
        skin_->setVisible(false);
        endRun(DONE_MSG);
        return;
    }
    nextQuestion();
}

void AnswerFrame::nextQuestion() {
    AnswerData::getProblem();
    drawQuestion();
    ++questionNum_;
    drawNumber();
}

// Table texts go in as text: a question is shown as its words.
void AnswerFrame::drawQuestion() {
    // This refers to the quiz model's current question. When there is none, all fields are emptied
    // so that no text of an earlier question stays on the page.
    const auto& q = AnswerData::answerData;
    setHtml(page_, "txt", q ? StringUtil::escapeHtml(q->quest) : "");
    const std::string* texts[] = {q ? &q->answerA : nullptr, q ? &q->answerB : nullptr,
                                  q ? &q->answerC : nullptr, q ? &q->answerD : nullptr};
    for (int i = 0; i < 4; ++i) {
        if (!page_) break;
        if (auto btn = page_->getChild<rt::DisplayObjectContainer>(CHOICES[i]))
            setHtml(btn, "answerTxt", texts[i] ? StringUtil::escapeHtml(*texts[i]) : "");
    }
}

void AnswerFrame::drawNumber() {
    // Two clips show the number, so it is held to two digits. Frames count from 1, one more than
    // the digit: question 42 stops the clips at 5 and 3, question 7 at 1 and 8.
    const int n = std::clamp(questionNum_, 0, 99);
    stopAt(page_, "num_ten", n / 10 + 1);
    stopAt(page_, "num_unit", n % 10 + 1);
}

void AnswerFrame::drawCounts() {
    setHtml(page_, "numTxt", countsText(rightNum_, errorNum_));
}

void AnswerFrame::startCountdown(double seconds) {
    // A fixed end moment in milliseconds is kept instead of a falling counter, so late or uneven
    // ticks do not lengthen the run: 90 seconds become now + 90000.
    answerTimeDesc_ = TimeUtils::getTime() + seconds * 1000;
    counting_ = true;
    EventManager::addEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &AnswerFrame::onTick));
    // Draws the time without waiting for the next update, and may already end the run before this
    // method returns.
    onTick({});
}

void AnswerFrame::stopCountdown() {
    // The flag makes onTick() ignore a call that still arrives after the listener is taken off.
    counting_ = false;
    EventManager::removeEventListener(TimeManager::TIME_UPDATE, rt::listener(this, &AnswerFrame::onTick));
}

void AnswerFrame::onTick(const rt::Value&) {
    if (!counting_) return;
    const double left = (answerTimeDesc_ - TimeUtils::getTime()) / 1000;
    // The seconds are cut, not rounded: 5.7 left shows 5 and 1.4 shows 1. At exactly 1 or below
    // the field shows 0 and the run ends.
    if (left > 1) {
        setHtml(page_, "descTimeTxt", std::to_string(static_cast<int>(left)) + msg(SECONDS_MSG));
        return;
    }
    setHtml(page_, "descTimeTxt", "0" + msg(SECONDS_MSG));
    endRun(TIME_UP_MSG);
}

// The run's end outlives the window: the grant may come after it closed.
void AnswerFrame::endRun(int reasonMsg) {
    // Closing comes before the listener is added, because closed() takes off the same listener
    // through listenRun(false) and would remove it again.
    close();
    EventManager::addEventListener(AnswerData::GET_REWARD_ANSWER,
                                   rt::listener(this, &AnswerFrame::onRewardGranted));
    // Needed when the last answer ended the run with time still left; otherwise a later tick would
    // end it a second time.
    stopCountdown();
    AnswerData::sendOverAnswer();
    NormalWarn::show(
        StringUtil::compose(LanguageConfig::markup(reasonMsg), " ", LanguageConfig::markup(GOT_MSG), " ",
                            rightNum_ * unit(levelRow()), LanguageConfig::markup(EXP_MSG)),
        [](bool ok, std::optional<bool>) {
            // This callback captures nothing of the frame, so it does not depend on the window
            // still being there when the player decides.
            if (ok) AnswerData::sendGetRewardAnswer();
        },
        true, false);
}

void AnswerFrame::quit() {
    // On the rules page no run is lost, so the window closes without a question.
    if (!page_ || !page_->visible()) return close();
    // The countdown goes on while this question is open; just a yes stops it, before the quit is
    // sent, so that no tick can end the abandoned run with a reward.
    NormalWarn::show(msg(QUIT_MSG), [this](bool ok, std::optional<bool>) {
        if (!ok) return;
        stopCountdown();
        AnswerData::sendQuitAnswer();
        close();
    });
}

void AnswerFrame::openHelp() {
    if (auto help = std::dynamic_pointer_cast<UiHelpFrame>(PopupLayer::show(FrameClass::of<UiHelpFrame>())))
        help->update(HELP);
    if (auto btn = skin_->getChild<rt::MovieClip>("helpBtn")) {
        btn->gotoAndPlay(1);
        HelpLight::remove(*btn);
    }
}

// Sends the request to close and nothing more; the skin is taken off in closed().
void AnswerFrame::close() {
    EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
}

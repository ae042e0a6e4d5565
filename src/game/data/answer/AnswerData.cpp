/*
 * Keeps the quiz's opening hours and its questions on the client. The login push fills
 * answerArrTime and arms timers, which flip the open flag through setOpen and may arm the next
 * timer. Questions are drawn from a pool of table positions, checked here and reported to the
 * server. Requests go out through AnswerPack. init has to run before the login push arrives, or no
 * timer is armed.
 */
#include "game/data/answer/AnswerData.h"

#include <cmath>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/TableRows.h"
#include "game/data/table/answer/AnswerTable.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/AnswerPack.h"
#include "runtime/io/Log.h"
#include "runtime/loop/Clock.h"
#include "runtime/loop/Random.h"

namespace {

constexpr int MSG_OUTSIDE = 24, MSG_DONE_TODAY = 25, MSG_TIME_OVER = 26, MSG_STARTED = 27, MSG_QUIT = 28,
              MSG_TAKEN = 29;
// The busy flag while a quiz runs: duel invitations are refused meanwhile.
constexpr int FLAG_QUIZ = 3, FLAG_FREE = 0;
constexpr double HOUR_MS = 3600'000, HALF_DAY_MS = 12 * HOUR_MS, REARM_MS = 22 * HOUR_MS;

void listen(int type, void (*fn)(const rt::Value&)) {
    EventManager::addEventListener(AnswerPack::eventOf(type), rt::listener(fn));
}

double t(int i) {
    // Position 0 is the flag, so i runs from 1 to 4. Seconds become milliseconds to compare with
    // TimeUtils::getTime.
    return AnswerData::answerArrTime[i].toNumber() * 1000;
}

// The window's length, which an opening the model armed itself keeps.
double windowMs() {
    // An end before its start counts as length 0. With 1000 and 2800 pushed, the length is
    // 1,800,000 ms.
    return std::max(0.0, t(4) - t(3));
}

}  // namespace

void AnswerData::init() {
    listen(AnswerPack::START_ANSWER, &AnswerData::onStart);
    listen(AnswerPack::GET_REWARD_ANSWER, &AnswerData::onReward);
    listen(AnswerPack::LOAD_ANSWER, &AnswerData::onLoad);
}

void AnswerData::reset() {
    alterAnswer_.clear();
    answerArrTime = rt::Value::array();
    answerData = nullptr;
    openEnd_ = 0;
    for (auto fn : {&AnswerData::answerTimeStart, &AnswerData::answerTimeEnd1, &AnswerData::answerTimeEnd2})
        TimeManager::remove(rt::listener(fn));
}

void AnswerData::arm(void (*fn)(), double atMs) {
    // Removing first leaves at most one pending call per function, so arming again moves the time
    // instead of adding a second call.
    TimeManager::remove(rt::listener(fn));
    TimeManager::add(rt::listener(fn), atMs);
}

void AnswerData::armStart(double atMs, double endMs) {
    // The timer passes no arguments, so the end is stored for answerTimeStart to read when it
    // fires.
    openEnd_ = endMs;
    arm(&AnswerData::answerTimeStart, atMs);
}

void AnswerData::setOpen(int flag) {
    answerArrTime.set(0, flag);
    EventManager::dispatchEvent(RIGHT_UPDATE, flag);
}

void AnswerData::onLoad(const rt::Value& arr) {
    // Only the first push of a login counts; init listens again at the next.
    EventManager::removeEventListener(AnswerPack::eventOf(AnswerPack::LOAD_ANSWER),
                                      rt::listener(&AnswerData::onLoad));
    // t() needs all five numbers. A push of another form leaves the stored window and timers as
    // they were.
    if (!TableRows::numbers(arr, 5)) {
        rt::log("data", "AnswerData dropped a quiz window of another form");
        return;
    }
    answerArrTime = arr;
    EventManager::dispatchEvent(RIGHT_UPDATE, arr[0].toInt());
    const double now = TimeUtils::getTime();
    if (t(2) != 0 && t(2) >= now) arm(&AnswerData::answerTimeEnd1, t(2));
    if (now >= t(1)) {
        if (t(3) >= now) {
            armStart(t(3), t(4));
        } else if (t(4) >= now) {
            // Inside the window only this closing is armed; the flag pushed by the server stands.
            arm(&AnswerData::answerTimeEnd2, t(4));
        } else {
            // Today's window is over: the next opening, by the device's own
            // clock, tomorrow.
            const rt::Calendar c = rt::Clock::local(rt::Clock::wallMs());
            const double secs = 86400 - ((c.hours + 1) * 3600 + (c.minutes + 1) * 60 + c.seconds + 1) + 43200;
            const double at = now + secs * 1000;
            // t(4) is already past here, so the end is counted from the new opening.
            armStart(at, at + windowMs());
        }
    } else {
        // If t(4) is past by the time this opening fires, answerTimeStart puts a new end in its
        // place.
        armStart(t(1) + HALF_DAY_MS, t(4));
    }
}

void AnswerData::answerTimeStart() {
    setOpen(1);
    // An end already past would close the window at the next tick: it then
    // lasts the login window's length from now.
    const double now = TimeUtils::getTime();
    arm(&AnswerData::answerTimeEnd2, openEnd_ > now ? openEnd_ : now + windowMs());
}

void AnswerData::answerTimeEnd1() {
    setOpen(0);
}

void AnswerData::answerTimeEnd2() {
    setOpen(0);
    // Only a window without a first closing arms itself again, 22 hours after this close;
    // otherwise the next opening waits for another login push.
    if (t(2) == 0) {
        const double at = TimeUtils::getTime() + REARM_MS;
        armStart(at, at + windowMs());
    }
}

void AnswerData::sendIsStartAnswer(StartReply callBack) {
    ReplyWait::once(AnswerPack::eventOf(AnswerPack::IS_START_ANSWER),
                    [callBack = std::move(callBack)](const rt::Value& reply) {
                        if (!callBack) return;
                        // A reply of three entries is handed on whole, so this has to be tested
                        // before reply[0] is read as a code.
                        if (reply.isArray() && reply.size() == 3) {
                            callBack("", std::string(RESTORE_TIME_ANSWER), reply);
                            return;
                        }
                        // -3 allows a start, -1 and -2 give a refusal text and no event; any other
                        // code, such as 5, becomes the payload of CONFIRM_GET_REWARD_ANSWER.
                        const int code = reply[0].toInt();
                        if (code == -3)
                            callBack("", std::string(RETURN_ALLOW_ANSWER), true);
                        else if (code == -1)
                            callBack(LanguageConfig::getMsg(MSG_OUTSIDE), "", rt::Value::null());
                        else if (code == -2)
                            callBack(LanguageConfig::getMsg(MSG_DONE_TODAY), "", rt::Value::null());
                        else
                            callBack("", std::string(CONFIRM_GET_REWARD_ANSWER), code);
                    });
    AnswerPack::sendIsStartAnswer();
}

void AnswerData::sendStartAnswer() {
    PlayerData::changeFlag(FLAG_QUIZ);
    AnswerPack::sendStartAnswer();
}

void AnswerData::getProblem() {
    // The pool is refilled only when it has run out, so no question repeats within one filling.
    if (alterAnswer_.empty()) {
        for (size_t i = 0; i < AnswerTable::arr.size(); ++i) alterAnswer_.push_back(static_cast<int>(i));
    }
    if (alterAnswer_.empty()) {
        answerData = nullptr;
        return;
    }
    // k is a position in the pool, not in the table: with a pool of 0, 2, 5 and k 1, row 2 is
    // shown and 0, 5 remain.
    const size_t k = rt::Random::nextInt(static_cast<uint32_t>(alterAnswer_.size()));
    answerData = AnswerTable::arr[alterAnswer_[k]];
    alterAnswer_.erase(alterAnswer_.begin() + static_cast<std::ptrdiff_t>(k));
}

bool AnswerData::submitAnswer(int trueNum) {
    if (!answerData) return false;
    bool right = false;
    // trueAnswer may list several numbers and any of them counts: with 1 and 3 listed, 3 is right
    // and 2 is wrong.
    for (int part : TableRows::intList(rt::Value(answerData->trueAnswer))) right = right || part == trueNum;
    sendLogAnswer(answerData->id, right ? 1 : 0);
    return right;
}

void AnswerData::sendLogAnswer(int id, int state) {
    AnswerPack::sendLogAnswer(id, state);
}

void AnswerData::sendQuitAnswer() {
    PlayerData::changeFlag(FLAG_FREE);
    AnswerPack::sendQuitAnswer();
}

void AnswerData::sendOverAnswer() {
    PlayerData::changeFlag(FLAG_FREE);
    AnswerPack::sendOverAnswer();
}

void AnswerData::sendGetRewardAnswer() {
    // The next draw starts from a full pool. The open flag below drops at once too, whatever
    // onReward reports later.
    alterAnswer_.clear();
    AnswerPack::sendGetRewardAnswer();
    setOpen(0);
}

void AnswerData::onStart(const rt::Value& arr) {
    if (!arr.isArray() || arr.size() != 1) return;
    switch (arr[0].toInt()) {
        case 0:
            EventManager::dispatchEvent(OVER_TIME_ANSWER, LanguageConfig::getMsg(MSG_TIME_OVER));
            break;
        case 1:
            EventManager::dispatchEvent(START_TIME_ANSWER, LanguageConfig::getMsg(MSG_STARTED));
            break;
        case 3:
            EventManager::dispatchEvent(QUIT_ANSWER, LanguageConfig::getMsg(MSG_QUIT));
            break;
        case 5:
            EventManager::dispatchEvent(QUIT_ANSWER, LanguageConfig::getMsg(MSG_TAKEN));
            break;
        default:
            break;
    }
}

void AnswerData::onReward(const rt::Value& arr) {
    const int code = arr[0].toInt();
    if (code == 0)
        EventManager::dispatchEvent(GET_REWARD_ANSWER, "");
    else if (code == 1 || code == -1)
        EventManager::dispatchEvent(CLOSE_FRAME, true);
}

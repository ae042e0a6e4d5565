#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/table/tableVO/AnswerTableVO.h"
#include "runtime/value/Value.h"

// The daily quiz: the day's window as the login push gives it, with the
// timers that open and close the heads-up notice, the pool of questions not
// yet drawn and the question on screen. The client draws and checks the
// questions itself and tells the server each answer; the server only grants
// the reward and says whether a run may start.
class AnswerData {
public:
    // message (empty, or the refusal to toast), the event the opener
    // dispatches and its payload.
    using StartReply = std::function<void(const std::string& message, const std::string& eventName,
                                          const rt::Value& payload)>;

    static constexpr EventName RIGHT_UPDATE = "right_update";
    static constexpr EventName RETURN_ALLOW_ANSWER = "data_answer_return_is_allow";
    static constexpr EventName OVER_TIME_ANSWER = "data_answer_over_time_answer";
    static constexpr EventName START_TIME_ANSWER = "data_answer_start_time_answer";
    // The quiz window is to close: a refused or failed reward claim.
    static constexpr EventName CLOSE_FRAME = "data_answer_close_frame";
    static constexpr EventName RESTORE_TIME_ANSWER = "data_answer_restore_time_answer";
    static constexpr EventName GET_REWARD_ANSWER = "data_answer_get_reward_answer";
    static constexpr EventName CONFIRM_GET_REWARD_ANSWER = "data_answer_confirm_get_reward_answer";
    static constexpr EventName QUIT_ANSWER = "data_answer_quit";

    // [open flag, t1, t2, t3, t4], server seconds; empty until the push.
    static inline rt::Value answerArrTime = rt::Value::array();
    static inline std::shared_ptr<AnswerTableVO> answerData;

    static void init();
    static void sendIsStartAnswer(StartReply callBack);
    static void sendStartAnswer();
    static void getProblem();
    static bool submitAnswer(int trueNum);
    static void sendLogAnswer(int id, int state);
    static void sendQuitAnswer();
    static void sendOverAnswer();
    static void sendGetRewardAnswer();

    static size_t poolSize() { return alterAnswer_.size(); }
    // Forgets the pool and the timers' window; for tests.
    static void reset();

private:
    static void onLoad(const rt::Value& arr);
    static void onStart(const rt::Value& arr);
    static void onReward(const rt::Value& arr);
    static void answerTimeStart();
    static void answerTimeEnd1();
    static void answerTimeEnd2();
    static void armStart(double atMs, double endMs);
    static void arm(void (*fn)(), double atMs);
    static void setOpen(int flag);

    static inline std::vector<int> alterAnswer_;
    // Where the opening armed last closes its window, in server ms.
    static inline double openEnd_ = 0;
};

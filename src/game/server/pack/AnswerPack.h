#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1097: the daily quiz. May-start (1), start (2), each answer (3),
// the reward claim (4), quit (6) and over (7); the server pushes the day's
// window at login (8). Types 100 and 101 are the quiz tables in the
// versioned form, every other type JSON, announced as "pack_answer_recv"
// followed by the type.
class AnswerPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_answer_recv";

    static constexpr int IS_START_ANSWER = 1;
    static constexpr int START_ANSWER = 2;
    static constexpr int LOG_ANSWER = 3;
    static constexpr int GET_REWARD_ANSWER = 4;
    static constexpr int IS_START_BUTTON_ANSWER = 5;
    static constexpr int QUIT_ANSWER = 6;
    static constexpr int OVER_ANSWER = 7;
    static constexpr int LOAD_ANSWER = 8;
    static constexpr int ANSWER_TABLE = 100;
    static constexpr int ANSWER_REWARD_TABLE = 101;

    static std::string eventOf(int type);
    static void sendIsStartAnswer();
    static void sendStartAnswer();
    static void sendLogAnswer(int id, int state);
    static void sendGetRewardAnswer();
    static void sendQuitAnswer();
    static void sendOverAnswer();
    static void getAnswerTable(const rt::ByteArray* version);
    static void getAnswerRewardTable(const rt::ByteArray* version);
    static void recvData(int type, rt::ByteArray& payload);
};

/*
 * Sends the quiz requests, most of them as a type without a body, and passes replies to
 * PackUtil::dispatchReply, which announces them under the names eventOf builds. No quiz state is
 * kept here, so the order of start, answers and claim is up to the callers.
 */
#include "game/server/pack/AnswerPack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

namespace {

void sendBare(int type) {
    ServerManager::send(PackConfig::ANSWER, type);
}

}  // namespace

std::string AnswerPack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void AnswerPack::sendIsStartAnswer() {
    sendBare(IS_START_ANSWER);
}

void AnswerPack::sendStartAnswer() {
    sendBare(START_ANSWER);
}

void AnswerPack::sendLogAnswer(int id, int state) {
    // The array is positional, id first: id 12 with state 1 goes out as [12,1].
    ServerManager::send(PackConfig::ANSWER, LOG_ANSWER,
                        PackUtil::dataToJsonByte(rt::Value::array({id, state})));
}

void AnswerPack::sendGetRewardAnswer() {
    sendBare(GET_REWARD_ANSWER);
}

void AnswerPack::sendQuitAnswer() {
    sendBare(QUIT_ANSWER);
}

void AnswerPack::sendOverAnswer() {
    sendBare(OVER_ANSWER);
}

void AnswerPack::getAnswerTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::ANSWER, ANSWER_TABLE, version);
}

void AnswerPack::getAnswerRewardTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::ANSWER, ANSWER_REWARD_TABLE, version);
}

void AnswerPack::recvData(int type, rt::ByteArray& payload) {
    // Both table types must stand in this list, or their replies would be read as JSON.
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload, {ANSWER_TABLE, ANSWER_REWARD_TABLE})) {
        rt::log("pack", "AnswerPack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}

#include "game/server/pack/LeaguePack.h"

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

namespace {

void send(int type, const rt::Value& data) {
    ServerManager::send(PackConfig::LEAGUE, type, PackUtil::dataToJsonByte(data));
}

void sendBare(int type) {
    ServerManager::send(PackConfig::LEAGUE, type);
}

}  // namespace

std::string LeaguePack::eventOf(int type) {
    return std::string(RECV_EVENT) + std::to_string(type);
}

void LeaguePack::createLeague(std::string_view leagueName) {
    send(CREATE_LEAGUE, rt::Value::array({rt::Value(leagueName)}));
}

void LeaguePack::seedPray(int kind, int zitype) {
    if (kind == 1)
        send(PRAY_MAKE, rt::Value::array({zitype}));
    else if (kind == 2)
        send(SHANGXIANG_MAKE, rt::Value::array({zitype}));
}

void LeaguePack::sendGetLeague() {
    sendBare(GET_LEAGUE_LIST);
}

void LeaguePack::disband() {
    sendBare(DISBAND_LEAGUE);
}

void LeaguePack::applyAddLeague(int leagueId) {
    send(APP_ADD_LEAGUE, rt::Value::array({leagueId}));
}

void LeaguePack::exit() {
    sendBare(EXIT_LEAGUE);
}

void LeaguePack::kickOut(int uid) {
    send(KICK_OUT, rt::Value::array({uid}));
}

void LeaguePack::agreeApply(int uid) {
    send(AGREE_APPLY, rt::Value::array({uid}));
}

void LeaguePack::ignoreApply(int uid) {
    send(IGNORE_APPLY, rt::Value::array({uid}));
}

void LeaguePack::sendGetMember() {
    sendBare(GET_MEMBER_LIST);
}

void LeaguePack::appoint(int uid, int positionLv) {
    send(APPOINT, rt::Value::array({uid, positionLv}));
}

void LeaguePack::edit(std::string_view notice) {
    send(EDIT, rt::Value::array({rt::Value(notice)}));
}

void LeaguePack::getPay(int uid) {
    send(GET_PAY, rt::Value::array({uid}));
}

void LeaguePack::getLeagueLog() {
    sendBare(LEAGUE_LOG);
}

void LeaguePack::sendGetMyCampLeague() {
    sendBare(MY_CAMP_LEAGUE);
}

void LeaguePack::sendLeagueFightLog() {
    sendBare(LEAGUE_FIGHT_LOG);
}

void LeaguePack::getLeagueTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::LEAGUE, LEAGUE_TABLE, version);
}

void LeaguePack::getLeagueJobTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::LEAGUE, LEAGUE_JOB_TABLE, version);
}

void LeaguePack::getLeagueMemberTable(const rt::ByteArray* version) {
    ServerManager::send(PackConfig::LEAGUE, LEAGUE_MEMBER_TABLE, version);
}

void LeaguePack::recvData(int type, rt::ByteArray& payload) {
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload,
                                 {LEAGUE_TABLE, LEAGUE_JOB_TABLE, LEAGUE_MEMBER_TABLE})) {
        rt::log("pack", "LeaguePack dropped type " + std::to_string(type) + ": payload does not decode");
    }
}

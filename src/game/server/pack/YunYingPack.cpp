/*
 * Encodes the statistics queries and the sign-in as JSON frames of one message and announces the
 * replies as events. The period queries go through sendPeriod, which packs their arguments and
 * hands them to send; addIp and login call send directly. The class holds no state, so it does not
 * check that login came before a query.
 */
#include "game/server/pack/YunYingPack.h"

#include <string>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

using V = rt::Value;

void YunYingPack::getPayInfo(double time1, double time2, int platform, int serverId) {
    sendPeriod(GET_PAY_INFO, time1, time2, platform, serverId);
}

void YunYingPack::getLvInfo(double time1, double time2, int platform, int serverId) {
    sendPeriod(GET_LV_INFO, time1, time2, platform, serverId);
}

void YunYingPack::getVipInfo(double time1, double time2, int platform, int serverId) {
    sendPeriod(GET_VIP_INFO, time1, time2, platform, serverId);
}

void YunYingPack::addIp(std::string_view ip) {
    // The address goes as a bare JSON string, not wrapped in an array.
    send(ADD_IP, V(ip));
}

void YunYingPack::getUserStruct(double time1, double time2, int platform, int serverId) {
    sendPeriod(GET_USER_STRUCT, time1, time2, platform, serverId);
}

void YunYingPack::getUserSurvive(double time1, double time2, int platform, int serverId) {
    sendPeriod(GET_USER_SURVIVE, time1, time2, platform, serverId);
}

void YunYingPack::getOnlineState(double time1, double time2, int platform, int serverId) {
    sendPeriod(GET_ONLINE_STATE, time1, time2, platform, serverId);
}

// As with the operator sign-in, the password travels only in the frame.
void YunYingPack::login(std::string_view name, std::string_view pass) {
    send(LOGIN, V::array({V(name), V(pass)}));
}

void YunYingPack::recvData(int type, rt::ByteArray& payload) {
    // No table types are listed, so a payload that is not JSON is logged and dropped.
    if (!PackUtil::dispatchReply(RECV_EVENT, type, payload)) {
        rt::log("pack", "YunYingPack dropped type " + std::to_string(type) + ": payload is not JSON");
    }
}

// The order of the four values is the wire format the queries share: getPayInfo(10, 20, 3) takes
// serverId 0 by default and sends [10, 20, 3, 0] under type 1.
void YunYingPack::sendPeriod(int type, double time1, double time2, int platform, int serverId) {
    send(type, V::array({time1, time2, platform, serverId}));
}

void YunYingPack::send(int type, const rt::Value& data) {
    ServerManager::send(PackConfig::YUN_YING, type, PackUtil::dataToJsonByte(data));
}

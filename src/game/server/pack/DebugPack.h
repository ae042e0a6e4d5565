#pragma once

#include <cstdint>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"
#include "runtime/value/Value.h"

namespace rt {
class ByteArray;
}

// The operator commands of message 2: give a role equipment, items or
// properties, silence or bar roles, search records, edit notices and mail,
// read bug reports. The server carries them out only on a connection that
// signed in with `login` under an operator account; the game client never
// sends any of them, and nothing listens to the replies, so frames of this id
// are decoded and dropped.
//
// The arrays passed as `data` (notices, mail, server-list data, pay records)
// and the units of the times are the server's; they go out unchanged.
class DebugPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "debug_pack_recv";

    static constexpr int ADD_EQU = 1;
    static constexpr int ADD_ITEM = 2;
    static constexpr int DEBUG = 3;
    static constexpr int ADD_ATTR = 4;
    static constexpr int GET_USER_INFO_FROM_NAME = 6;
    static constexpr int GET_USER_INFO_FROM_UID = 7;
    static constexpr int GET_USER_LOG = 8;
    static constexpr int OPEN_BUILDING = 9;
    static constexpr int OPEN_FUN = 10;
    static constexpr int SHUTUP = 20;
    static constexpr int KICK = 21;
    static constexpr int CLOSE_SHUTUP = 23;
    static constexpr int CLOSE_KICK = 24;
    static constexpr int TAPEOUT = 25;
    static constexpr int PAY_RECORD = 26;
    static constexpr int TASK_RECORD = 27;
    static constexpr int ALL_KICK = 28;
    static constexpr int ALL_SHUTUP = 29;
    static constexpr int ALL_ONLINE = 30;
    static constexpr int ALL_VIP = 31;
    static constexpr int ALL_TODAY_PAY = 32;
    static constexpr int LOOK_BAG = 33;
    static constexpr int LOOK_EQU = 34;
    static constexpr int LOOK_SKILL = 35;
    static constexpr int CURR_SERVER_INFO = 38;
    static constexpr int LOOK_GM_LOG = 39;
    static constexpr int SYSTEM_ADD = 40;
    static constexpr int SYSTEM_DEL = 41;
    static constexpr int SYSTEM_EDIT = 42;
    static constexpr int SYSTEM_SEARCH = 43;
    static constexpr int GAME_ADD = 44;
    static constexpr int GAME_DEL = 45;
    static constexpr int GAME_EDIT = 46;
    static constexpr int GAME_SEARCH = 47;
    static constexpr int SEARCH_NAME_UID_BY_ITEM = 48;
    static constexpr int SEARCH_ITEM_ID_BY_ITEM = 50;
    static constexpr int ACTIVITE_REFRESH = 51;
    static constexpr int GAME_SEND_MAIL = 52;
    static constexpr int SEND_ONE_USER_MAIL = 53;
    static constexpr int UPDATE_SERVER_LIST_DATAL = 55;
    static constexpr int GET_BUG_BACK_INFO = 56;
    static constexpr int SET_ONE_BUG_OK = 57;
    static constexpr int SET_ONE_BUG_NO = 58;
    static constexpr int LOGIN = 100;

    static void addEqu(uint32_t uid, int tableId, int num);
    static void addItem(uint32_t uid, int tableId, int num);
    static void addAttr(uint32_t uid, int tableId, int num);
    static void getUserInfoFromName(std::string_view name);
    static void getUserInfoFromUid(uint32_t uid);
    static void openBuilding(uint32_t uid, int buildingId);
    static void openFun(uint32_t uid, int funId);
    static void setShutup(uint32_t uid, double time);
    static void setKick(uint32_t uid, double time);
    static void closeShutup(uint32_t uid);
    static void closeKick(uint32_t uid);
    static void tapeOut(uint32_t uid);
    static void payRecord(const rt::Value& data);
    static void taskRecord(uint32_t uid);
    // One of ALL_KICK to ALL_TODAY_PAY, sent without payload.
    static void searchAll(int type);
    static void lookBag(uint32_t uid);
    static void lookEqu(uint32_t uid);
    static void lookSkill(uint32_t uid);
    static void updateCurrServerInfo(int platformId, int serverId);
    static void serachGmLog(std::string_view name, double startTime, double endTime);
    static void addSystemNotice(const rt::Value& data);
    static void delSystemNotice(int id);
    static void editSystemNotice(const rt::Value& data);
    static void searchSystemNotice();
    static void addGameNotice(const rt::Value& data);
    static void delGameNotice(int id);
    static void editGameNotice(const rt::Value& data);
    static void searchGameNotice();
    // Both searches share a type; the server tells them apart by whether the
    // first element is a number or a text.
    static void searchUidByItem(uint32_t uid, double startTime, double endTime);
    static void searchUserNameByItem(std::string_view userName, double startTime, double endTime);
    static void searchItemIdByItem(int itemId, double startTime, double endTime);
    static void activeRefresh();
    static void sendMail(const rt::Value& data);
    static void sendToOneUserMail(const rt::Value& data);
    static void seedUpdateServerListData(const rt::Value& data);
    static void queryBugBackInfo(double startTime, double endTime);
    static void someBugOk(int bugId);
    static void someBugNo(int bugId);
    static void login(std::string_view name, std::string_view pass);

    static void recvData(int type, rt::ByteArray& payload);

private:
    static void send(int type, const rt::Value& data);
};

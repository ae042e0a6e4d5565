#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
class Value;
}  // namespace rt

// Message 1005: the player's own attribute record, pushed by the server; the
// vitality claims and purchase; the level prizes and the choice prize of
// scripted events; three static tables ("attr_table", "buy_vit_table",
// "lv_prize_table"); and the lookup of another role's summary or online
// state by uid or by name.
//
// Replies are announced as RECV_EVENT with the type appended, except the
// attribute record (RECV_EVENT alone) and the lookups, which are keyed by the
// uid or name they answer, so several lookups can wait at once:
//
//     EventManager::addEventListener(AttrPack::roleFromNameEvent(name), ...);
//     AttrPack::selectBaseRoleFromName(name);
//
// Types without a reply of their own (12, 18) and types not listed here are
// dropped, as are payloads that are not of the type's form.
class AttrPack {
public:
    static constexpr EventName RECV_EVENT = "pack_attr_recv";
    // The reply event of one message type: RECV_EVENT and the type.
    static std::string eventOf(int type);
    // The lookups' answers, keyed by the uid or name asked for.
    static std::string roleFromUidEvent(int uid);
    static std::string roleFromNameEvent(std::string_view name);
    static std::string onlineFromUidEvent(int uid);
    static constexpr EventName SELECT_BASE_ROLE_RROM_UID_EVENT = "pack_attr_select_base_role_from_uid_event";
    static constexpr EventName SELECT_BASE_ROLE_RROM_NAME_EVENT =
        "pack_attr_select_base_role_from_name_event";
    static constexpr EventName IS_ONLINE_FROM_UID_EVENT = "pack_attr_is_online_from_uid_event";
    static constexpr std::string_view IS_ONLINE_FROM_NAME_EVENT = "pack_attr_is_online_from_nume_event";

    static constexpr int UPDATE_ALL = 1;
    static constexpr int GET_VIT_12 = 12;
    static constexpr int GET_VIT_18 = 18;
    static constexpr int GET_TABLE = 100;
    static constexpr int GET_BUY_VIT_TABLE = 101;
    static constexpr int GET_LV_PRIZE_TABLE = 102;
    static constexpr int GET_BASE_ROLE_FROM_UID = 1000;
    static constexpr int GET_BASE_ROLE_FROM_NAME = 1001;
    static constexpr int IS_ONLINE_FROM_UID = 1002;
    static constexpr int IS_ONLINE_FROM_NAME = 1003;
    static constexpr int BUY_VIT = 1004;
    static constexpr int LV_PRIZE_UPDATE = 1006;
    static constexpr int GET_CHOOSE_PRIZE = 1007;

    static void getVitBy12();
    static void getVitBy18();
    // The table fetches send the cached version, or no payload for null.
    static void getTable(const rt::ByteArray* version);
    static void getBuyVitTable(const rt::ByteArray* version);
    static void getLvPrizeTable(const rt::ByteArray* version);
    static void selectBaseRoleFromUid(int uid);
    static void selectBaseRoleFromName(std::string_view name);
    static void isOnlineFromUid(int uid);
    static void isOnlineFromName(std::string_view name);
    static void buyVit();
    static void getLvPrize(int lv);
    static void getChoosePrize(int id);

    static void recvData(int type, rt::ByteArray& payload);

private:
    static void send(int type, const rt::Value& data);
    static void dispatchRole(int type, const rt::Value& reply);
    static void dispatchOnline(int type, std::string_view event, const rt::Value& reply);
};

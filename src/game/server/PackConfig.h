#pragma once

#include <span>
#include <string_view>
#include <unordered_map>

namespace rt {
class ByteArray;
}

// The numbering of the game connection's messages and the registry that maps
// a message id to the codec that decodes it.
//
// Every incoming frame names a message id; the link looks the id up in the
// map that getAllPackClass builds and hands the frame's type and payload to
// that codec's recvData. An id without a codec (TEAM, WORLD_MAP, TABLE, or
// anything the table does not list) is dropped by the link.
//
// The rows of the registry are one table in PackConfig.cpp, in the order of
// the message ids. A row whose codec class does not exist yet holds no
// function and is left out of the map; adding a codec is writing its
// recvData into its row.
class PackConfig {
public:
    // A codec's decoder: it reads the whole payload before it returns,
    // because the link reuses the buffer for the next frame.
    using RecvData = void (*)(int type, rt::ByteArray& payload);
    using PackMap = std::unordered_map<int, RecvData>;

    struct Entry {
        int id;
        std::string_view codec;  // the class that answers to the id
        RecvData recvData;       // null until that class exists
    };

    static constexpr int ERROR = 0;
    static constexpr int SYSTEM = 1;
    static constexpr int DEBUG = 2;
    static constexpr int LOGIN = 3;
    static constexpr int YUN_YING = 4;
    static constexpr int CHAT = 100;
    static constexpr int MAIL = 101;
    static constexpr int LOCATION = 1000;
    static constexpr int EQU = 1001;
    static constexpr int ACU = 1002;
    static constexpr int MAP = 1003;
    static constexpr int BUILDING = 1004;
    static constexpr int ATTR = 1005;
    static constexpr int LINEUP = 1006;
    static constexpr int ITEM = 1007;
    static constexpr int DAILY_TASK = 1008;
    static constexpr int TEAM_RANK = 1009;
    static constexpr int TEAM = 1010;
    static constexpr int FIGHT_ATTR = 1011;
    static constexpr int SKILL = 1012;
    static constexpr int TASK = 1013;
    static constexpr int FIGHT = 1014;
    static constexpr int FRIEND = 1015;
    static constexpr int DROP = 1016;
    static constexpr int LOOK = 1017;
    static constexpr int CREATE = 1018;
    static constexpr int INSTANCE = 1019;
    static constexpr int REG = 1020;
    static constexpr int WILD = 1021;
    static constexpr int BAG = 1022;
    static constexpr int MINE = 1023;
    static constexpr int HERBAL_GARDEN = 1025;
    static constexpr int LOGIN_REWARD = 1026;
    static constexpr int HOTEL = 1027;
    static constexpr int LEARN = 1028;
    static constexpr int RANK = 1029;
    static constexpr int BUFF = 1030;
    static constexpr int QUEUE = 1031;
    static constexpr int ONLINE_PRIZE = 1032;
    static constexpr int NOVICE = 1033;
    static constexpr int VIP = 1034;
    static constexpr int FUN_OPEN = 1035;
    static constexpr int WORLD_MAP = 1036;
    static constexpr int REALM = 1037;
    static constexpr int PHARMACY = 1038;
    static constexpr int PVP = 1039;
    static constexpr int ENERGE = 1040;
    static constexpr int LETTER = 1041;
    static constexpr int CD_KEY = 1042;
    static constexpr int SELLER = 1043;
    static constexpr int TABLE = 1044;
    static constexpr int UI_HELP = 1075;
    static constexpr int LEAGUE = 1090;
    static constexpr int LEAGUE_TASK = 1091;
    static constexpr int LEAGUE_SHOP = 1092;
    static constexpr int ESCORT = 1093;
    static constexpr int ACHIEVE = 1094;
    static constexpr int LEAGUE_BUILDING = 1095;
    static constexpr int TICKET = 1096;
    static constexpr int ANSWER = 1097;
    static constexpr int CONSUMER_CREDIT = 1098;
    static constexpr int MATE_TRAIT = 1099;
    static constexpr int PARTNER = 1100;
    static constexpr int RECRUIT = 1101;
    static constexpr int BUILDING_FIGHT = 1102;
    static constexpr int LEAGUE_FIGHT = 1103;
    static constexpr int LEAGUE_AVOID_WAR = 1104;
    static constexpr int MATE_TRAIT_BAG = 1199;
    static constexpr int MATE_TRAIT_EQUIP = 1200;
    static constexpr int MATE_LAYER = 1201;
    static constexpr int MATE_EQUIP = 1202;
    static constexpr int PVP_ROLE = 1203;
    static constexpr int WORLD_BOSS = 1300;
    static constexpr int SOURCE = 3000;

    // A new map from id to decoder, one entry per row that has its codec.
    static PackMap getAllPackClass();
    // Every row of the registry, codec or not, in message-id order.
    static std::span<const Entry> entries();
};

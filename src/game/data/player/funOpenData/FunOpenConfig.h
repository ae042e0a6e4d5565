#pragma once

// The names of the function ids that gate features across the game. An id is
// open when the player's progress (or a guide step) has opened it; screens
// test it in FunOpenData before they offer the control. The leading digits
// group the ids: 10xxx the main bar and its sub-functions, 2xxxx home
// buildings and the smithy, 3xxxx controls of the display and of fights, 4xxxx
// later features; the two seven-digit ids are recruit desks of the inn.
class FunOpenConfig {
public:
    static constexpr int SOCIAL = 10200;
    static constexpr int SOCIAL_TP = 10201;
    static constexpr int ACU = 10400;
    static constexpr int SETSKILL = 10504;
    static constexpr int REALM = 10603;
    static constexpr int GO_HOME = 10700;
    static constexpr int INSTANCE = 10800;
    static constexpr int PARTNER_READY = 10901;
    static constexpr int PARTNER_AID = 10902;
    static constexpr int PARTNER_PASS_ON = 10903;
    static constexpr int PARTNER_TRAIN = 10904;
    static constexpr int PARTNER_SKILL = 10907;
    static constexpr int LEAGUE = 11000;
    static constexpr int STREN = 20201;
    static constexpr int WASH = 20202;
    static constexpr int INLAY = 20203;
    static constexpr int GEM_UP = 20204;
    static constexpr int GEM_CHANGE = 20205;
    static constexpr int GILD = 20206;
    static constexpr int HOTEL_RECRUIT = 20302;
    static constexpr int DRUG = 20401;
    static constexpr int FARM = 20501;
    static constexpr int STUDY = 20601;
    static constexpr int DAILY_TASK = 21002;
    static constexpr int MINE = 21201;
    static constexpr int TARGET = 30000;
    static constexpr int WORlD_MAP = 30101;
    static constexpr int AUTO_BTN = 30201;
    static constexpr int SMALL_CHAT = 30301;
    static constexpr int EXCHANGE = 30401;
    static constexpr int ANY_DICE = 30701;
    static constexpr int ONLINE_PARTNER_TWO = 30801;
    static constexpr int ONLINE_PARTNER_THREE = 30802;
    static constexpr int PARTNER_LEAVE_LINE = 30900;
    static constexpr int HELP_BTN = 40101;
    static constexpr int FIRST_CHARGE = 40102;
    static constexpr int GET_PRIZE = 40103;
    static constexpr int ONLINE_PRIZE = 40104;
    static constexpr int INFO = 40105;
    static constexpr int MATE_TRAIT_HARVEST = 40106;
    static constexpr int MATE_EQUIP_EQUIP = 40107;
    static constexpr int MATE_EQUIP_BOX = 40108;
    static constexpr int MATE_EQUIP = 40109;
    static constexpr int MATE_LAYER = 40110;
    static constexpr int MATE_REGISN = 40111;
    static constexpr int BOSS = 40112;
    static constexpr int PVP = 40113;
    static constexpr int MATE_EQUIP_SELL = 40114;
    static constexpr int MATE_TRAIT_SELL = 40115;
    static constexpr int MATE_TRAIT_EAT = 40116;
    static constexpr int MATE_EQUIP_UNFIX = 40117;
    static constexpr int MATE_EQUIP_SWAP = 40118;
    static constexpr int MATE_TRAIT_UNFIX = 40119;
    static constexpr int CORNUCOPIA_PRIZE = 40121;
    static constexpr int AID1 = 40122;
    static constexpr int AID2 = 40123;
    static constexpr int AID3 = 40124;
    static constexpr int AID4 = 40125;
    static constexpr int AID5 = 40126;
    static constexpr int HOTEL_RECRUIT2 = 2030201;
    static constexpr int HOTEL_RECRUIT3 = 2030202;
};

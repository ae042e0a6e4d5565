#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"

namespace rt {
class ByteArray;
class Value;
}  // namespace rt

// Message 1100: the partners. Pushes bring the login roster (2), one partner
// record (1), the ready list (16) and the will-stone counts (18); the requests
// aid, train, set ready, pass on, level and wash the partner's skill, resign a
// partner for will stones and take the partner a scripted choice gives; three
// types fetch partner tables.
//
// Every frame is announced as RECV_EVENT followed by its type: the table types
// with the table reply record, every other type with its parsed JSON. A payload
// that does not decode is dropped and logged; the models check the fields.
class PartnerPack {
public:
    static constexpr EventName RECV_EVENT = "pack_partner_recv";
    // The reply event of one message type: RECV_EVENT and the type.
    static std::string eventOf(int type);

    static constexpr int UPDATE_ONE = 1;
    static constexpr int UPDATE_ALL = 2;
    static constexpr int AID = 3;
    static constexpr int CANCEL_AID = 4;
    static constexpr int TRAIN = 5;
    static constexpr int SAVE_TRAIN = 6;
    static constexpr int READY_BATTLE = 7;
    static constexpr int CANCEL_READY = 8;
    static constexpr int PASS_ON = 9;
    static constexpr int SKILL_UP = 10;
    static constexpr int STYLE_UP = 11;
    static constexpr int WASH_SKILL = 12;
    static constexpr int SAVE_SKILL = 13;
    static constexpr int SPECIAL_TRAIN = 14;
    static constexpr int ESPECIAL_TRAIN = 15;
    static constexpr int READY_BATTLE_LIST = 16;
    static constexpr int WILL = 17;
    static constexpr int SOUL_LIST = 18;
    static constexpr int CHOOSE_PARTNER = 20;
    static constexpr int MATE_BRINGUP_TABLE = 100;
    static constexpr int MATE_RELATION_TABLE = 101;
    static constexpr int MATE_TYPE_TABLE = 102;

    // The table fetches send the cached version, or no payload for null.
    static void getMateBringupTable(const rt::ByteArray* version);
    static void getMateRelationTable(const rt::ByteArray* version);
    static void getMateTypeTable(const rt::ByteArray* version);
    static void will(int mateId);
    // data is [[victim serverIds], host serverId].
    static void passOn(const rt::Value& data);
    static void washSkill(int serverId);
    static void saveSkill(int serverId);
    static void skillUp(int serverId);
    // styleId counts the style seats from 0; the message counts them from 1.
    static void styleUp(int serverId, int styleId);
    static void aid(int serverId, int byServerId, int index);
    static void cancelAid(int serverId);
    static void readyBattle(int serverId);
    static void cancelReady(int serverId);
    static void train(int serverId);
    static void specialTrain(int serverId);
    static void especialTrain(int serverId);
    static void saveTrain(int serverId);
    static void chooseMyPartner(int idx);

    static void recvData(int type, rt::ByteArray& payload);

private:
    static void send(int type, const rt::Value& data);
};

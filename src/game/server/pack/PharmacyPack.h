#pragma once

#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1038: the pharmacy's refine request, the learned-recipe list the
// server pushes, and the recipe table "make_drug_table" (type 100, the
// versioned table form). Announced as "pack_pharmacy_recv" followed by the
// type; a payload that does not decode is dropped.
class PharmacyPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_pharmacy_recv";

    static constexpr int MAKE_DRUG = 2;
    static constexpr int UPDATE_MAKE_DRUG = 3;
    static constexpr int GET_TABLE = 100;

    static std::string eventOf(int type);

    static void makeDrug(int itemId, int num);
    static void getTable(const rt::ByteArray* version);

    static void recvData(int type, rt::ByteArray& payload);
};

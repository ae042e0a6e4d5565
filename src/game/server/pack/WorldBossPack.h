#pragma once

#include <string>
#include <string_view>

#include "game/server/IPack.h"

namespace rt {
class ByteArray;
}

// Message 1300: the world boss. So far the boost price table it carries in
// the versioned form (100); every other type is JSON, announced as
// "pack_boss_recv" followed by the type.
class WorldBossPack : public IPack {
public:
    static constexpr std::string_view RECV_EVENT = "pack_boss_recv";
    static constexpr int FUNCTION_TABLE = 100;

    static std::string eventOf(int type);
    static void getFunctionTable(const rt::ByteArray* version);
    static void recvData(int type, rt::ByteArray& payload);
};

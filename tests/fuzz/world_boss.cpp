// The world boss codec and model on whatever arrives: message 1300 of any
// type with any payload, the model listening as after a login, its start
// timers run by advancing the clock. Nothing may crash or throw past the
// codec, and every record the model keeps must have its fighter.
//
// Input: messages of [u8 type][u16 n][n bytes of payload]; the last message
// takes what is left.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "FuzzSetUp.h"
#include "engine/event/EventManager.h"
#include "engine/util/TimeUtils.h"
#include "game/data/fight/WorldBossData.h"
#include "game/manager/store/DataManager.h"
#include "game/server/pack/WorldBossPack.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"

namespace {

void setUp() {
    fuzz::freshRun();
    TimeUtils::setServerTime(1767225600000.0);
    WorldBossData::reset();
    WorldBossData::init();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUp();
    std::span<const uint8_t> in(data, size);
    while (!in.empty()) {
        const uint8_t type = in[0];
        in = in.subspan(1);
        size_t n = in.size();
        if (in.size() >= 2) {
            n = std::min<size_t>((size_t(in[0]) << 8) | in[1], in.size() - 2);
            in = in.subspan(2);
        }
        rt::ByteArray payload(in.first(n));
        WorldBossPack::recvData(type % 16, payload);
        in = in.subspan(n);
        rt::RunLoop::instance().advance(60000);
    }
    for (const auto& [type, vo] : WorldBossData::data)
        if (!vo || !vo->fightRoleBaseVO) std::abort();
    (void)WorldBossData::getCurrBossVO();
    WorldBossData::reset();
    return 0;
}

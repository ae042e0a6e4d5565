// The codecs of the server's smaller message families (errors, debug
// answers, operations, the novice step, resources, the help table) on
// whatever arrives, looked up by id in the registry as the link does, with
// the help table's loader listening. Nothing may crash or throw past the
// codec.
//
// Input: messages of [u8 codec][u8 type][u16 n][n bytes of payload]; the
// last message takes what is left.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

#include "FuzzMessages.h"
#include "FuzzSetUp.h"
#include "engine/event/EventManager.h"
#include "game/data/table/UiHelpTable.h"
#include "game/server/PackConfig.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"

namespace {

constexpr int IDS[] = {PackConfig::ERROR,   PackConfig::DEBUG,    PackConfig::YUN_YING, PackConfig::NOVICE,
                       PackConfig::UI_HELP, PackConfig::PVP_ROLE, PackConfig::SOURCE};

const PackConfig::PackMap& packs() {
    static const PackConfig::PackMap all = PackConfig::getAllPackClass();
    return all;
}

void setUp() {
    fuzz::freshRun();
    UiHelpTable::reset();
    UiHelpTable::init();
}

void deliver(uint8_t which, uint8_t type, std::span<const uint8_t> bytes) {
    auto codec = packs().find(IDS[which % std::size(IDS)]);
    // A family whose incoming codec is not written yet is dropped, as the link does.
    if (codec == packs().end()) return;
    rt::ByteArray payload(bytes);
    codec->second(type, payload);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUp();
    forEachMessage<2>({data, size}, [&](std::span<const uint8_t> head, std::span<const uint8_t> payload) {
        const uint8_t which = head[0];
        const uint8_t type = head[1];
        deliver(which, type, payload);
        rt::RunLoop::instance().turn();
    });
    (void)UiHelpTable::getStrByNum(3);
    return 0;
}

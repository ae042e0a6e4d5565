// Every codec in the message registry on whatever arrives, handed over as
// the link does, with the login's models listening: any message id the
// registry lists, any type, any payload, in any order, the clock moving
// between them. A codec registered later is reached here without a new
// target. Nothing may crash or throw past a codec.
//
// Input: messages of [u16 id][u16 type][u16 n][n bytes of payload]; an id
// without a codec stands for the row of its remainder among the rows that
// have one. The seeds are the demo world's frames (scripts/fuzz-seeds).
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "FuzzMessages.h"
#include "FuzzSetUp.h"
#include "engine/util/TimeUtils.h"
#include "game/manager/registry/FeatureModels.h"
#include "game/manager/store/DataManager.h"
#include "game/manager/store/TableManager.h"
#include "game/server/PackConfig.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"

namespace {

const std::vector<PackConfig::Entry>& codecs() {
    static const std::vector<PackConfig::Entry> rows = [] {
        std::vector<PackConfig::Entry> out;
        for (const PackConfig::Entry& row : PackConfig::entries()) {
            if (row.recvData) out.push_back(row);
        }
        return out;
    }();
    return rows;
}

PackConfig::RecvData codecOf(int id) {
    for (const PackConfig::Entry& row : codecs()) {
        if (row.id == id) return row.recvData;
    }
    return codecs()[static_cast<size_t>(id) % codecs().size()].recvData;
}

void setUp() {
    fuzz::freshRun();
    // A second of virtual time between messages runs one frame, not sixty.
    rt::RunLoop::instance().setFrameRate(1);
    TableManager::reset();
    TimeUtils::setServerTime(1700000000000);
    DataManager::init(FeatureModels::models());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUp();
    forEachMessage<4>({data, size}, [](std::span<const uint8_t> head, std::span<const uint8_t> payload) {
        const int id = (head[0] << 8) | head[1];
        const int type = (head[2] << 8) | head[3];
        rt::ByteArray bytes(payload);
        codecOf(id)(type, bytes);
        rt::RunLoop::instance().advance(1000);
    });
    return 0;
}

// The function-open lists and the queue states on whatever the server sends,
// in any order, with the clock moving between them so the queue wake-up
// runs. Nothing may crash; a free building queue must be an open one, and
// the price of a queue never goes below 0.
//
// Input: messages of [u8 kind][u8 seconds to advance][u16 n][n bytes of
// payload]; the last message takes what is left.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "FuzzMessages.h"
#include "FuzzSetUp.h"
#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/util/TimeUtils.h"
#include "game/data/player/QueueData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/task/TaskEventData.h"
#include "game/manager/store/DataManager.h"
#include "game/server/pack/FunOpenPack.h"
#include "game/server/pack/QueuePack.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"

namespace {

void setUp() {
    fuzz::quietLog();
    rt::RunLoop& loop = rt::RunLoop::instance();
    loop.reset(rt::RunLoop::Driver::Virtual);
    loop.setFrameRate(0.01);
    EventManager::reset();
    TimeManager::reset();
    DataManager::reset();
    TimeUtils::setServerTime(1700000000000);
    TaskEventData::isOpen = true;
    FunOpenData::init();
    QueueData::init();
}

void deliver(uint8_t kind, std::span<const uint8_t> bytes) {
    rt::ByteArray payload(bytes);
    if (kind % 2 == 0) {
        FunOpenPack::recvData(1 + (kind / 2) % 3, payload);
    } else {
        QueuePack::recvData(1 + (kind / 2) % 3, payload);
    }
}

void check() {
    for (size_t i = 0; i < QueueData::buldingList.size(); ++i) {
        if (QueueData::buldingList[i]->isCan && !QueueData::buldingList[i]->isOpen) __builtin_trap();
        if (QueueData::getBuildingRmb(static_cast<int>(i)) < 0) __builtin_trap();
    }
    (void)QueueData::isCanBulding();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUp();
    forEachMessage<2>({data, size}, [&](std::span<const uint8_t> head, std::span<const uint8_t> payload) {
        const uint8_t kind = head[0];
        const double seconds = head[1];
        deliver(kind, payload);
        rt::RunLoop::instance().advance(seconds * 1000);
        check();
    });
    return 0;
}

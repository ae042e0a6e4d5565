// The chat model and its private-chat store on whatever the server sends:
// lines of every channel, private lines and batches, notices, horn cost
// reports and role summaries, with private sends, the store's read and the
// clock (its time-out) between them. Nothing may crash, and every raw line
// of the marquee feed must also be in the all-view list.
//
// Input: messages of [u8 kind][u8 seconds to advance][u16 n][n bytes of
// payload]; the last message takes what is left.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "FuzzMessages.h"
#include "engine/event/EventManager.h"
#include "game/data/login/LoginData.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/VipData.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/AttrPack.h"
#include "game/server/pack/ChatPack.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"

namespace {

void setUp() {
    static const bool once = [] {
        rt::setLogSink([](std::string_view, std::string_view) {});
        auto dir = std::filesystem::temp_directory_path() / "tovan_fuzz_chat_lines";
        std::filesystem::create_directories(dir);
        rt::Folders::setStorage(dir);
        return true;
    }();
    (void)once;
    rt::RunLoop& loop = rt::RunLoop::instance();
    loop.reset(rt::RunLoop::Driver::Virtual);
    loop.setFrameRate(0.01);
    EventManager::reset();
    ReplyWait::reset();
    DataManager::reset();
    DataManager::clearSharedObj();
    PlayerData::reset();
    PlayerData::setUid(7);
    LoginData::uid = 7;
    ChatData::init();
}

void deliver(uint8_t kind, std::span<const uint8_t> bytes) {
    rt::ByteArray payload(bytes);
    static constexpr int CHAT_TYPES[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 106};
    switch (kind % 5) {
        case 0:
        case 1:
            ChatPack::recvData(CHAT_TYPES[(kind / 5) % std::size(CHAT_TYPES)], payload);
            break;
        case 2:
            AttrPack::recvData(
                (kind / 5) % 2 ? AttrPack::GET_BASE_ROLE_FROM_NAME : AttrPack::GET_BASE_ROLE_FROM_UID,
                payload);
            break;
        case 3:
            EventManager::dispatchEvent((kind / 5) % 2 ? PlayerData::UPDATE : VipData::UPDATE, true);
            break;
        case 4: {
            const int uid = bytes.empty() ? -1 : bytes[0] % 4 - 1;
            if ((kind / 5) % 3 == 0) {
                ChatData::sendInfo(6, "horn");
            } else {
                ChatData::sendAloneInfo("line", uid, "name");
            }
            ChatData::setLook(uid, (kind / 5) % 2);
            break;
        }
    }
}

void check() {
    if (ChatData::marqueeBasicData.size() != ChatData::basicData[ChatData::HORN_CHANNEL_ID].size())
        __builtin_trap();
    (void)ChatData::checkAloneChat();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUp();
    forEachMessage<2>({data, size}, [&](std::span<const uint8_t> head, std::span<const uint8_t> payload) {
        const uint8_t kind = head[0];
        const double seconds = head[1] * 0.1;
        deliver(kind, payload);
        rt::RunLoop::instance().advance(seconds * 1000);
        check();
    });
    return 0;
}

// The login codec on any frame of message 3, with a bug report waiting: a
// payload that decodes reaches the waiting sender exactly once, as the
// announced value; one that does not reaches nobody and the report keeps
// waiting.
//
// Input: two bytes of type (big-endian), then the payload.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/event/EventManager.h"
#include "game/data/login/LoginData.h"
#include "game/server/pack/LoginPack.h"
#include "runtime/codec/Json.h"
#include "runtime/io/Log.h"
#include "runtime/value/ByteArray.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        rt::setLogSink([](std::string_view, std::string_view) {});
        return true;
    }();
    (void)quiet;
    if (size < 2) return 0;
    EventManager::reset();
    const int type = (data[0] << 8) | data[1];
    const std::string_view body(reinterpret_cast<const char*>(data + 2), size - 2);

    int answers = 0;
    rt::Value answer;
    LoginData::sendBugInfo("report", [&](const rt::Value& v) {
        ++answers;
        answer = v;
        // What the form reads of it.
        (void)(v[0].isNumber() && v[0].toNumber() == 0);
    });
    rt::ByteArray payload(body);
    LoginPack::recvData(type, payload);

    const bool decodes = static_cast<bool>(rt::Json::parse(body));
    const int expected = type == LoginPack::SEND_BUG_INFO && decodes ? 1 : 0;
    if (answers != expected) __builtin_trap();
    if (expected == 1 && answer.isUndefined()) __builtin_trap();
    // A second frame finds nobody waiting.
    rt::ByteArray again(body);
    LoginPack::recvData(type, again);
    if (answers > 1) __builtin_trap();
    EventManager::reset();
    return 0;
}

// The login model on whatever the list and game servers send: frames of
// message 3 and 1018 of any type and payload, mixed with the model's own
// operations that arm its waits (a road, account and channel logins, the
// game login, registration, name checks, password change, role creation,
// bug reports), lost connections and passing time. Nothing may crash, the
// stored account never holds a password, and the server list stays sorted
// with usable ports.
//
// Input: messages of [u8 kind][u16 n][n bytes of payload]; the last message
// takes what is left. A kind below 128 is a frame (bit 0: message 1018,
// the rest picks the type), 128 and above an operation, without n.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/event/EventManager.h"
#include "engine/platform/PlatformManager.h"
#include "game/data/login/LoginData.h"
#include "game/data/system/System.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/manager/registry/FeatureModels.h"
#include "game/manager/registry/GameTables.h"
#include "game/manager/store/DataManager.h"
#include "game/manager/store/TableManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/ServerManager.h"
#include "game/server/pack/CreatePack.h"
#include "game/server/pack/LoginPack.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"

namespace {

constexpr int LOGIN_TYPES[] = {1, 6, 7, 9, 11, 1000, 1001, 1002, 1003, 1005, 1006, 1007, 4242};
constexpr int CREATE_TYPES[] = {1, 2, 77};

void setUp() {
    static const bool once = [] {
        rt::setLogSink([](std::string_view, std::string_view) {});
        // No folder: the store works from memory and nothing touches disk.
        rt::Folders::setStorage("/nonexistent/tovan-fuzz-storage");
        return true;
    }();
    (void)once;
    rt::RunLoop::instance().reset(rt::RunLoop::Driver::Virtual);
    // A request the input left unanswered must not wait into the next one.
    ReplyWait::reset();
    ServerTableLoader::dropPending();
    EventManager::reset();
    DataManager::reset();
    LoginData::reset();
    LoginData::featureModels = FeatureModels::models();
    LoginData::initTables = &GameTables::init;
    TableManager::reset();
    System::reset();
    SmallLoading::reset();
    PlatformManager::reset();
    PlatformManager::platform = std::make_shared<BasePlatform>();
}

void deliver(uint8_t kind, std::span<const uint8_t> bytes) {
    rt::ByteArray payload(bytes);
    const size_t pick = kind >> 1;
    if (kind & 1) {
        CreatePack::recvData(CREATE_TYPES[pick % std::size(CREATE_TYPES)], payload);
    } else {
        LoginPack::recvData(LOGIN_TYPES[pick % std::size(LOGIN_TYPES)], payload);
    }
}

// The low four bits pick the operation, bit 4 varies it.
void operate(uint8_t kind) {
    const bool flag = kind & 16;
    switch (kind & 15) {
        case 0:
            LoginData::init();
            break;
        case 1:
            LoginData::login("name", "secret");
            break;
        case 2:
            LoginData::loginPlatform("chan", "session", "nick");
            break;
        case 3:
            LoginData::reg("name", "secret");
            break;
        case 4:
            LoginData::checkName(flag ? "a" : "b");
            break;
        case 5:
            LoginData::updatePassword("name", "old", "new", "new");
            break;
        case 6:
            LoginData::sendBugInfo("report", [](const rt::Value& v) { (void)v[0].toInt(); });
            break;
        case 7:
            LoginData::createRole("role", 1, 1);
            break;
        case 8:
            LoginData::getRandomName(flag ? 1 : 0);
            break;
        case 9:
            // The game server: connected, tables in (or not), clock set.
            if (flag) {
                while (!TableManager::isComplete()) TableManager::completeNumAdd("table");
            }
            if (!LoginData::currentServer) LoginData::currentServer = std::make_shared<ServerVO>();
            LoginData::fast();
            EventManager::dispatchEvent(ServerManager::SOCKET_SUCCESS, true);
            EventManager::dispatchEvent(TableManager::TABLE_COMPLETE, true);
            EventManager::dispatchEvent(System::OVER, true);
            break;
        case 10:
            if (!LoginData::serverList.empty()) LoginData::setCurrentServer(LoginData::serverList.back());
            break;
        case 11:
            if (!LoginData::tmpSelectList.empty())
                LoginData::loginSelectOver(static_cast<uint32_t>(LoginData::tmpSelectList.back()->uid));
            break;
        case 12:
            EventManager::dispatchEvent(ServerManager::SOCKET_CLOSE, true);
            break;
        case 13:
            rt::RunLoop::instance().advance(LoginData::REPLY_TIME_OUT);
            break;
        default:
            break;
    }
}

void check() {
    const rt::Value user = DataManager::readSharedObj(LoginData::USER_KEY, true);
    if (!user.isNull() && user[LoginData::PASSWORD].toString() != "") __builtin_trap();
    const auto& list = LoginData::serverList;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->port < 0 || list[i]->port > 65535) __builtin_trap();
        if (i > 0 && list[i - 1]->serverId < list[i]->serverId) __builtin_trap();
    }
    if (LoginData::currentServer &&
        (LoginData::currentServer->port < 0 || LoginData::currentServer->port > 65535))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUp();
    std::span<const uint8_t> in(data, size);
    while (!in.empty()) {
        const uint8_t kind = in[0];
        in = in.subspan(1);
        if (kind >= 128) {
            operate(kind);
            check();
            continue;
        }
        size_t n = in.size();
        if (in.size() >= 2) {
            n = std::min<size_t>((size_t(in[0]) << 8) | in[1], in.size() - 2);
            in = in.subspan(2);
        }
        deliver(kind, in.first(n));
        in = in.subspan(n);
        check();
    }
    LoginData::reset();
    EventManager::reset();
    return 0;
}

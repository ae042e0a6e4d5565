/*
 * Feeds chat lines and role summaries into the packet receivers as JSON bytes and gives chat tests
 * a fixture to run in. ChatTest puts storage in its own folder, makes role 7 the current player,
 * swaps in a recording statistics object and then starts ChatData. Tests push messages through the
 * free functions, fire the two update events and read back either the model's lines or the stored
 * "alone_chat" object. The state it touches is static, so TearDown has to put it back for the next
 * test.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/BaseDataStatistics.h"
#include "engine/system/QvConfig.h"
#include "game/data/login/LoginData.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/VipData.h"
#include "game/manager/store/DataManager.h"
#include "game/server/pack/AttrPack.h"
#include "game/server/pack/ChatPack.h"
#include "game/server/pack/PackLink.h"
#include "runtime/codec/Json.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"

// The chat model and its store: the link against the scripted server, a
// local store in a folder of the test's own, the player as role 7 "我".
namespace chattest {

constexpr int ME = 7;

// Enters at ChatPack::recvData, so the payload is still decoded from bytes but does not travel
// over the link.
inline void chat(int type, const rt::Value& payload) {
    rt::ByteArray bytes(rt::Json::stringify(payload));
    ChatPack::recvData(type, bytes);
}

// A line in wire form from uid on channel.
inline rt::Value line(int channel, int uid, std::string_view name, std::string_view text, int camp = 1) {
    return rt::Value::array({channel, name, text, 0, 2, uid, camp});
}

// The role summary the server answers for uid.
inline void summary(int uid, std::string_view name, int vip = 3, int camp = 2) {
    rt::Value s = rt::Value::array({uid, name, "", 1});
    // Positions 4 to 25 are filled here, the camp at 8 and the vip level at 12. Position 19 then
    // becomes a text and one more text is pushed, 27 positions in all.
    for (int i = 4; i < 26; ++i) s.push(i == 8 ? camp : i == 12 ? vip : 0);
    s.set(19, "");
    s.push("");
    rt::ByteArray bytes(rt::Json::stringify(s));
    AttrPack::recvData(AttrPack::GET_BASE_ROLE_FROM_UID, bytes);
}

// Turns each call into one line of text, so a test can compare kind, order and arguments in a
// single vector.
class RecordingStatistics : public BaseDataStatistics {
public:
    void useItem(std::string_view reason, int id, int num) override {
        calls.push_back("useItem " + std::string(reason) + " " + std::to_string(id) + " " +
                        std::to_string(num));
    }
    void useRmb(std::string_view event, int num, int rmb) override {
        calls.push_back("useRmb " + std::string(event) + " " + std::to_string(num) + " " +
                        std::to_string(rmb));
    }
    void addRmb(int rmb, std::string_view reason) override {
        calls.push_back("addRmb " + std::to_string(rmb) + " " + std::string(reason));
    }
    std::vector<std::string> calls;
};

class ChatTest : public packtest::PackLinkTest {
protected:
    void SetUp() override {
        PackLinkTest::SetUp();
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            if (tag == "data" || tag == "pack") logged.emplace_back(message);
        });
        rt::Folders::setStorage(dir.path() / "storage");
        DataManager::reset();
        PlayerData::reset();
        PlayerData::setUid(ME);
        PlayerData::setName("我");
        LoginData::uid = ME;
        // Kept so that TearDown can hand the same object back; QvConfig holds it statically.
        savedStatistics = QvConfig::dataStatistics;
        QvConfig::dataStatistics = statistics;
        // Runs last, once the storage folder and the player's uid and name are in place.
        ChatData::init();
    }
    void TearDown() override {
        QvConfig::dataStatistics = savedStatistics;
        LoginData::uid = 0;
        PlayerData::reset();
        VipData::lv = 0;
        DataManager::reset();
        ChatData::init();
        PackLinkTest::TearDown();
    }
    // The two events the private-chat store waits for.
    static void playerAndVipArrive() {
        EventManager::dispatchEvent(PlayerData::UPDATE, true);
        EventManager::dispatchEvent(VipData::UPDATE, true);
    }
    static rt::Value stored() { return DataManager::readSharedObj("alone_chat"); }
    // The texts of a list of lines, as "name:text".
    static std::vector<std::string> texts(const ChatData::Lines& lines) {
        std::vector<std::string> out;
        for (const auto& l : lines) out.push_back(l->name + ":" + l->desc);
        return out;
    }

    rt::FileTempFolder dir;
    std::shared_ptr<RecordingStatistics> statistics = std::make_shared<RecordingStatistics>();
    std::shared_ptr<BaseDataStatistics> savedStatistics;
};

}  // namespace chattest

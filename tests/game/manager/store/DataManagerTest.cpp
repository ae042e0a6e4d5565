#include "game/manager/store/DataManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/file/QvFile.h"
#include "engine/load/Load.h"
#include "engine/load/LoadManager.h"
#include "engine/platform/BaseDataStatistics.h"
#include "engine/system/QvConfig.h"
#include "game/data/login/LoginData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/VipData.h"
#include "game/manager/registry/FeatureModels.h"
#include "runtime/codec/Amf3.h"
#include "runtime/codec/Json.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/store/LocalStore.h"
#include "runtime/value/ByteArray.h"
#include "support/world/ModelWorld.h"

namespace {

std::vector<uint8_t> amfOf(const rt::Value& value) {
    rt::ByteArray out;
    rt::Amf3::write(out, value);
    return {out.view().begin(), out.view().end()};
}

void logIn(int serverId, uint32_t uid) {
    LoginData::isLoginOver = true;
    LoginData::uid = uid;
    LoginData::currentServer = std::make_shared<ServerVO>();
    LoginData::currentServer->serverId = serverId;
}

void logOut() {
    LoginData::isLoginOver = false;
    LoginData::uid = 0;
    LoginData::accountID = 0;
    LoginData::currentServer.reset();
}

// The install and storage folders of one test, on the virtual loop; each
// startRun() is a new process that finds the store as the last one left it.
class DataManagerTest : public ModelWorldTest {
protected:
    void SetUp() override {
        ModelWorldTest::SetUp();
        useFolders(dir.path());
        LoadManager::setLoadClass<Load, QvFile>();
        EventManager::addEventListener(DataManager::INIT_LOCAL_DATA_COMPLETE,
                                       rt::listener([this](const rt::Value&) { ++localCompletions; }));
    }

    static void useFolders(const std::filesystem::path& root) {
        rt::Folders::setInstall(root / "install");
        rt::Folders::setStorage(root / "storage");
    }
    void writeSeed(std::span<const uint8_t> bytes) {
        ASSERT_TRUE(rt::fs::writeAtomic(rt::Folders::install() / "ui" / "data.amf", bytes));
    }
    // A new process: the store is opened again and seeding runs to its end.
    void startRun() {
        DataManager::reset();
        LoadManager::reset();
        LoadManager::setLoadClass<Load, QvFile>();
        localCompletions = 0;
        DataManager::loadLocalData();
        rt::RunLoop::instance().runUntil([this] { return localCompletions > 0; }, 100);
    }
    // What the store's file holds, read by a store of its own.
    std::vector<std::string> storedKeys() {
        DataManager::reset();
        rt::LocalStore file("tovan");
        return file.keys();
    }

    rt::FileTempFolder dir;
    int localCompletions = 0;
};

TEST_F(DataManagerTest, KeysArePublicUntilARoleIsLoggedInThenCarryServerAndRole) {
    struct Case {
        bool loggedIn;
        int serverId;
        uint32_t uid;
        bool isPublic;
        std::string expected;
    };
    const Case cases[] = {
        {false, 0, 0, false, "x"},       {false, 0, 0, true, "x"},
        {true, 3, 41, false, "x3:41"},   {true, 3, 41, true, "x"},
        {true, 12, 45, false, "x12:45"}, {true, 7, 4294967295u, false, "x7:4294967295"},
    };
    for (const Case& c : cases) {
        logOut();
        if (c.loggedIn) logIn(c.serverId, c.uid);
        EXPECT_EQ(DataManager::sharedObjKey("x", c.isPublic), c.expected);
    }

    // Writes land under the effective key, on disk at once.
    logOut();
    DataManager::writeSharedObj("x", "before");
    logIn(3, 41);
    DataManager::writeSharedObj("x", "role");
    DataManager::writeSharedObj("p", "public", true);
    EXPECT_EQ(DataManager::readSharedObj("x").toString(), "role");
    EXPECT_EQ(DataManager::readSharedObj("x", true).toString(), "before");
    EXPECT_EQ(storedKeys(), (std::vector<std::string>{"p", "x", "x3:41"}));
}

TEST_F(DataManagerTest, ReadGivesNullWhenAbsentAndOtherwiseTheStoredObjectItself) {
    EXPECT_TRUE(DataManager::readSharedObj("nothing").isNull());
    rt::Value record = rt::Value::object({{"n", 1}});
    DataManager::writeSharedObj("record", record);
    rt::Value read = DataManager::readSharedObj("record");
    EXPECT_TRUE(read.strictEquals(record));
    // A change made through the object is written by the next flush.
    read.set("n", 2);
    DataManager::writeSharedObj("other", true);
    DataManager::reset();
    EXPECT_EQ(DataManager::readSharedObj("record")["n"].toInt(), 2);

    DataManager::clearSharedObj();
    EXPECT_TRUE(DataManager::readSharedObj("record").isNull());
    EXPECT_TRUE(storedKeys().empty());
}

// Writes of one turn share the flush at its end: a process that dies before
// it keeps the file as it was, and one that lives through it has them all.
TEST_F(DataManagerTest, WritesOfOneTurnReachTheFileTogetherAtTheTurnsEnd) {
    DataManager::writeSharedObj("kept", 1, true);
    DataManager::writeSharedObjSoon("a", 1, true);
    DataManager::writeSharedObjSoon("b", 2, true);
    EXPECT_EQ(DataManager::readSharedObj("b", true).toInt(), 2);
    EXPECT_EQ(storedKeys(), std::vector<std::string>{"kept"});
    // The flush posted for the store just dropped leaves the new one alone.
    rt::RunLoop::instance().runUntil([] { return false; }, 3);

    DataManager::writeSharedObjSoon("a", 1, true);
    DataManager::writeSharedObjSoon("b", 2, true);
    rt::RunLoop::instance().runUntil([] { return false; }, 3);
    EXPECT_EQ(storedKeys(), (std::vector<std::string>{"a", "b", "kept"}));
}

TEST_F(DataManagerTest, TheSeedIsAppliedOnTheFirstRunOnly) {
    writeSeed(amfOf(rt::Value::object({{"table", rt::Value::object({{"v", 1}})}, {"flag", true}})));
    startRun();
    EXPECT_EQ(localCompletions, 1);
    EXPECT_TRUE(DataManager::isLoadLocalOver());
    EXPECT_EQ(DataManager::readSharedObj("table")["v"].toInt(), 1);
    EXPECT_TRUE(DataManager::readSharedObj("init", true).toBool());
    EXPECT_EQ(storedKeys(), (std::vector<std::string>{"flag", "init", "table"}));

    // The next run finds "init" and is ready inside the call, without a load.
    writeSeed(amfOf(rt::Value::object({{"table", 2}, {"more", 1}})));
    DataManager::reset();
    localCompletions = 0;
    DataManager::loadLocalData();
    EXPECT_EQ(localCompletions, 1);
    EXPECT_FALSE(LoadManager::isLoading("ui/data.amf"));
    EXPECT_EQ(DataManager::readSharedObj("table")["v"].toInt(), 1);
    EXPECT_TRUE(DataManager::readSharedObj("more").isNull());

    // A second call in one run neither loads nor announces again.
    DataManager::loadLocalData();
    rt::RunLoop::instance().advance(100);
    EXPECT_EQ(localCompletions, 1);
}

TEST_F(DataManagerTest, ABrokenSeedLeavesTheStoreUnseededButReadyAndTheNextRunTriesAgain) {
    const std::vector<uint8_t> good = amfOf(rt::Value::object({{"a", 1}}));
    const std::vector<std::vector<uint8_t>> broken = {
        {},                                // no file at all
        {0x01, 0x02, 0x03},                // AMF3 null, then junk: not a record
        {good.begin(), good.begin() + 4},  // a record cut short
        amfOf("text"),                     // a value, not a record
        amfOf(rt::Value::array({1, 2})),   // a list, not a record
    };
    for (size_t i = 0; i < broken.size(); ++i) {
        useFolders(dir / std::to_string(i));
        if (i > 0) writeSeed(broken[i]);
        startRun();
        EXPECT_EQ(localCompletions, 1) << i;
        EXPECT_TRUE(DataManager::isLoadLocalOver()) << i;
        EXPECT_TRUE(DataManager::readSharedObj("init", true).isNull()) << i;
        EXPECT_TRUE(DataManager::readSharedObj("a", true).isNull()) << i;

        // Meanwhile the client wrote a key that the seed also holds: seeding
        // overwrites it.
        DataManager::writeSharedObj("a", "mine", true);
        writeSeed(good);
        startRun();
        EXPECT_EQ(localCompletions, 1) << i;
        EXPECT_TRUE(DataManager::readSharedObj("init", true).toBool()) << i;
        EXPECT_EQ(DataManager::readSharedObj("a", true).toInt(), 1) << i;
    }
}

class DataManagerSeedTest : public ModelWorldTest {
protected:
    rt::FileTempFolder storage;
};

TEST_F(DataManagerSeedTest, TheInstalledSeedIsOneReadableRecord) {
    rt::Folders::setInstall(std::filesystem::path(TOVAN_SOURCE_DIR) / "assets");
    rt::Folders::setStorage(storage.path());
    LoadManager::setLoadClass<Load, QvFile>();
    DataManager::loadLocalData();
    rt::RunLoop::instance().runUntil([] { return DataManager::isLoadLocalOver(); }, 100);
    EXPECT_TRUE(DataManager::readSharedObj("init", true).toBool());
}

// Records what the barrier tells the adapters and the hub, in order.
class RecordingStatistics : public BaseDataStatistics {
public:
    explicit RecordingStatistics(std::vector<std::string>& calls) : calls_(calls) {}
    void setRoleInfo(std::string_view roleName, int gender, bool isReged, int age, int lv) override {
        calls_.push_back("setRoleInfo " + std::string(roleName) + " " + std::to_string(gender) + " " +
                         (isReged ? "true" : "false") + " " + std::to_string(age) + " " + std::to_string(lv));
    }

private:
    std::vector<std::string>& calls_;
};

class DataManagerBarrierTest : public ModelWorldTest {
protected:
    void SetUp() override {
        ModelWorldTest::SetUp();
        QvConfig::dataStatistics = std::make_shared<RecordingStatistics>(calls);
        DataManager::gameLogin = [this](const rt::Value& info) {
            gameLoginInfo = info;
            calls.push_back("gameLogin");
        };
        EventManager::addEventListener(
            DataManager::INIT_DATA_COMPLETE,
            rt::listener([this](const rt::Value&) { calls.push_back("init_data_complete"); }));
    }
    // A login whose models are this many test models, each waiting for its
    // first data; the adapters are told through the client's own step.
    static inline int testModels = 0;
    static void initTestModels() {
        for (int i = 0; i < testModels; ++i) DataManager::addReceiveInitData();
    }
    static void startLogin(int registrations) {
        testModels = registrations;
        DataManager::init({&initTestModels, &FeatureModels::tellWhoIsPlaying});
    }
    // Reports until the first call is recorded; how many it took, or -1.
    int reportsUntilComplete(int most) {
        for (int i = 1; i <= most; ++i) {
            DataManager::receiveInitData("Model");
            if (!calls.empty()) return i;
        }
        return -1;
    }

    std::vector<std::string> calls;
    rt::Value gameLoginInfo;
};

TEST_F(DataManagerBarrierTest, CompletesAtTheReportThatMatchesTheRegistrationsWhenThereAreMoreThanTen) {
    struct Case {
        int registrations;
        int completesAt;  // -1: never
    };
    const Case cases[] = {{43, 43}, {44, 44}, {45, 45}, {11, 11}, {10, -1}, {1, -1}, {0, -1}};
    for (const Case& c : cases) {
        calls.clear();
        startLogin(c.registrations);
        EXPECT_EQ(reportsUntilComplete(c.registrations + 5), c.completesAt) << c.registrations;
        EXPECT_EQ(DataManager::isInitDataComplete(), c.completesAt > 0) << c.registrations;
        EXPECT_EQ(DataManager::initDataNum(), c.registrations);
    }
}

TEST_F(DataManagerBarrierTest, TellsTheAdaptersWhoIsPlayingThenAnnouncesOnce) {
    logIn(3, 41);
    LoginData::accountID = 7;
    LoginData::currentServer->serverName = "三区";
    // The login's init resets the player record, so the record is filled after it.
    startLogin(44);
    PlayerData::setName("少侠");
    PlayerData::setSex(1);
    PlayerData::setLv(12);
    PlayerData::setRmb(88);
    PlayerData::setGuildName("天下会");
    VipData::lv = 2;

    EXPECT_EQ(reportsUntilComplete(44), 44);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"setRoleInfo 少侠 1 true 0 12", "gameLogin", "init_data_complete"}));
    EXPECT_EQ(rt::Json::stringify(gameLoginInfo),
              R"({"serverId":3,"serverName":"三区","uid":"7!41","accountID":7,"roleId":41,"roleName":"少侠",)"
              R"("lv":12,"vip":2,"userRmb":88,"gongName":"天下会"})");

    // A 45th report, and a model that registers late and reports, change nothing.
    DataManager::receiveInitData("Late");
    DataManager::addReceiveInitData();
    DataManager::receiveInitData("Late");
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(DataManager::currentInitDataNum(), 46);

    PlayerData::setName("");
    PlayerData::setSex(0);
    PlayerData::setLv(0);
    PlayerData::setRmb(123456);
    PlayerData::setGuildName("");
    VipData::lv = 0;
}

TEST_F(DataManagerBarrierTest, ANewLoginStartsCountingAfreshAndWorksWithoutAChannelAdapter) {
    startLogin(11);
    EXPECT_EQ(reportsUntilComplete(11), 11);
    DataManager::receiveInitData("Spare");

    DataManager::gameLogin = nullptr;
    startLogin(0);
    EXPECT_FALSE(DataManager::isInitDataComplete());
    EXPECT_EQ(DataManager::initDataNum(), 0);
    EXPECT_EQ(DataManager::currentInitDataNum(), 0);
    for (int i = 0; i < 11; ++i) DataManager::addReceiveInitData();
    calls.clear();
    EXPECT_EQ(reportsUntilComplete(11), 11);
    EXPECT_EQ(calls, (std::vector<std::string>{"setRoleInfo  0 true 0 0", "init_data_complete"}));
}

TEST_F(DataManagerBarrierTest, TheDeveloperSwitchEmptiesTheStoreAtEachLogin) {
    rt::FileTempFolder storage;
    rt::Folders::setStorage(storage.path());
    DataManager::writeSharedObj("table", 1, true);
    DataManager::init(FeatureModels::models());
    EXPECT_FALSE(DataManager::readSharedObj("table", true).isNull());
    DataManager::isSaveData = true;
    DataManager::init(FeatureModels::models());
    EXPECT_TRUE(DataManager::readSharedObj("table", true).isNull());
    DataManager::reset();
    rt::Folders::init();
}

}  // namespace

/*
 * Checks which reports DataStatistics sends to the extension it is given, first as calls on a
 * recording fake, then as lines in AnalyticsRecorder's file. The fixture moves the process folders
 * to a temporary place, sets the platform id and writes the application id into settings.json
 * before a test body builds the adapter, because the constructor already sends the start report.
 * calls() turns the recorded calls into text such as onUse["x",1], so name, argument order and
 * argument types are compared together.
 */
#include "boot/platform/DataStatistics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlatformFolders.h"
#include "boot/platform/AnalyticsRecorder.h"
#include "engine/system/QvConfig.h"
#include "runtime/codec/Json.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/native/RecordingExtension.h"
#include "support/world/EngineWorld.h"

// The analytics adapter's reports as the service receives them, and the
// desktop recorder's file with recording on and off.
namespace {

using rt::native::RecordingExtension;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Written into settings.json by the tests, and looked for again in the recorder's file, where it
// must not appear.
constexpr const char* APP_ID = "CBFA348279C69F2EF6234BE16CA8FA3A";

class DataStatisticsTest : public EngineWorldTest {
protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        folders.use();
        QvConfig::PLATFORM_ID = QvConfig::ANDROID_KMBO_ID;
        // settings() writes the file and loads it again through use(), so this id is in force
        // before a test constructs its adapter.
        folders.settings(std::string(R"({"DataStatistics": {"appId": ")") + APP_ID + R"("}})");
    }

    // Each call as name(args as JSON), from the first one on.
    std::vector<std::string> calls() const {
        std::vector<std::string> out;
        for (const auto& call : service->calls()) {
            // The arguments go into one JSON array, which keeps the types visible: the text "42"
            // prints with quotes, the number 42 without.
            rt::Value args = rt::Value::array();
            for (const auto& a : call.args) args.push(a);
            out.push_back(call.name + rt::Json::stringify(args));
        }
        return out;
    }

    PlatformFolders folders{"analytics-test"};
    std::shared_ptr<RecordingExtension> service = std::make_shared<RecordingExtension>();
};

// The constructor alone makes this call; the test asks nothing else of the adapter.
TEST_F(DataStatisticsTest, TheServiceStartsWithTheApplicationIdAndTheChannel) {
    DataStatistics stats(service);
    EXPECT_THAT(calls(), ElementsAre(std::string("start[\"") + APP_ID + "\",\"2007\"]"));
}

// Reports made before a login are dropped, not queued: level 3 never turns up once account 42 has
// signed in. After that, one setRoleInfo gives five reports, where 0, 1 and 2 become female, male
// and unknown, and the flag chooses registered or anonymous. setLv sends the level alone.
TEST_F(DataStatisticsTest, AccountReportsWaitForALoginAndFollowTheLatestOne) {
    DataStatistics stats(service);
    // Forgets the start report from the constructor, so the lists below hold later reports only.
    service->clearCalls();
    stats.setLv(3);
    stats.setRoleInfo("侠客", 1, true, 0, 3);
    EXPECT_THAT(calls(), IsEmpty());
    // Without a login there is no account; after one it is the numeric id as text, so 43 reads
    // "43".
    EXPECT_FALSE(stats.account());

    stats.login("s3", 42);
    stats.setRoleInfo("侠客", 2, false, 0, 7);
    stats.login("s4", 43);
    stats.setRoleInfo("女侠", 0, true, 0, 9);
    stats.setRoleInfo("少侠", 1, true, 0, 10);
    stats.setLv(11);
    EXPECT_EQ(stats.account(), "43");
    EXPECT_THAT(
        calls(),
        ElementsAre(R"(setAccount["42"])", R"(setAccountServer["42","s3"])", R"(setAccountName["42","侠客"])",
                    R"(setAccountGender["42","unknown"])", R"(setAccountType["42","anonymous"])",
                    R"(setAccountAge["42",0])", R"(setAccountLevel["42",7])", R"(setAccount["43"])",
                    R"(setAccountServer["43","s4"])", R"(setAccountName["43","女侠"])",
                    R"(setAccountGender["43","female"])", R"(setAccountType["43","registered"])",
                    R"(setAccountAge["43",0])", R"(setAccountLevel["43",9])",
                    R"(setAccountName["43","少侠"])", R"(setAccountGender["43","male"])",
                    R"(setAccountType["43","registered"])", R"(setAccountAge["43",0])",
                    R"(setAccountLevel["43",10])", R"(setAccountLevel["43",11])"));
}

// One useRmb gives two reports, the purchase with its price and the use without it. Item events
// keep id and num as numbers, while mission ids are sent as text.
TEST_F(DataStatisticsTest, ItemCurrencyAndMissionReports) {
    DataStatistics stats(service);
    service->clearCalls();
    stats.useRmb("刷新任务", 1, 20);
    stats.addItem("宝石合成", 5001, 2);
    stats.useItem("出售", 3002, 4);
    stats.addRmb(15, "摇钱");
    // Values of a custom event are turned into text, 3 into "3" and true into "true". The payload
    // 7 on the next line is no object, so it is reported as an empty one.
    stats.custom("share", rt::Value::object({{"times", 3}, {"to", "friend"}, {"ok", true}}));
    stats.custom("empty", rt::Value(7));
    stats.beginMession(1001);
    stats.completedMession(1001);
    EXPECT_THAT(
        calls(),
        ElementsAre(R"(onPurchase["刷新任务",1,20])", R"(onUse["刷新任务",1])",
                    R"(onEvent["获得道具",{"source":"宝石合成","id":5001,"num":2}])",
                    R"(onEvent["使用道具",{"reason":"出售","id":3002,"num":4}])", R"(onReward[15,"摇钱"])",
                    R"(onEvent["share",{"times":"3","to":"friend","ok":"true"}])", R"(onEvent["empty",{}])",
                    R"(onBegin["1001"])", R"(onCompleted["1001"])"));
}

TEST_F(DataStatisticsTest, RecorderWritesOneLinePerReportAndNoSecret) {
    // Replaces the fixture's settings before the recorder is built; the application id stays in
    // them so that its absence from the file means something.
    folders.settings(std::string(R"({"DataStatistics": {"appId": ")") + APP_ID +
                     R"("}, "AnalyticsRecorder": {"record": true}})");
    auto recorder = std::make_shared<AnalyticsRecorder>();
    ASSERT_TRUE(recorder->isRecording());
    DataStatistics stats(recorder);
    stats.login("s3", 42);
    stats.setLv(5);
    stats.useRmb("刷新任务", 1, 20);
    EXPECT_EQ(stats.account(), "42");

    const std::string text = PlatformFolders::read(AnalyticsRecorder::file());
    // The start line keeps the channel but leaves the application id out: start["2007"] here,
    // against two arguments on the fake.
    EXPECT_EQ(text.find(APP_ID), std::string::npos);
    std::vector<std::string> ops;
    size_t begin = 0;
    // Each pass takes the text up to the next newline and moves begin behind it. A last line
    // without its newline would not be parsed, and begin would then stop short of the text's size.
    for (size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1) {
        auto line = rt::Json::parse(std::string_view(text).substr(begin, end - begin));
        ASSERT_TRUE(line && line.value().isObject());
        // The same name-and-array form as calls(), so the file can be compared with what the fake
        // receives.
        ops.push_back(line.value()["op"].toString() + rt::Json::stringify(line.value()["args"]));
        EXPECT_TRUE(line.value()["time"].isNumber());
    }
    EXPECT_EQ(begin, text.size()) << "every line ends";
    EXPECT_THAT(ops, ElementsAre(R"(start["2007"])", R"(setAccount["42"])", R"(setAccountServer["42","s3"])",
                                 R"(setAccountLevel["42",5])", R"(onPurchase["刷新任务",1,20])",
                                 R"(onUse["刷新任务",1])"));
}

TEST_F(DataStatisticsTest, RecorderOffWritesNothing) {
    // Recording needs the boolean true: a missing section, false and the text "true" all leave it
    // off.
    for (const char* settings : {"{}", R"({"AnalyticsRecorder": {"record": false}})",
                                 R"({"AnalyticsRecorder": {"record": "true"}})"}) {
        folders.settings(settings);
        auto recorder = std::make_shared<AnalyticsRecorder>();
        EXPECT_FALSE(recorder->isRecording()) << settings;
        DataStatistics stats(recorder);
        stats.login("s3", 42);
        stats.useRmb("刷新任务", 1, 20);
        // A direct call to a recorder that is off is accepted and answers undefined.
        EXPECT_TRUE(recorder->call(DataStatistics::SET_ACCOUNT, {"42"}).isUndefined());
        // The passes share one storage folder, so a file left by an earlier setting would show
        // here too.
        EXPECT_FALSE(std::filesystem::exists(AnalyticsRecorder::file())) << settings;
    }
}

}  // namespace

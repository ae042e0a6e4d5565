/*
 * Tests Config's check of player names and its start-up from settings.json. The fixture collects
 * log lines and gives each test its own temporary folder to use as the install. Config and
 * QvConfig keep their values in statics, so a test sets the state it depends on, calls Config, and
 * leaves the clean-up to TearDown.
 */
#include "game/Config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/QvConfig.h"
#include "engine/system/Settings.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "support/world/ModelWorld.h"

namespace {

class ConfigTest : public ModelWorldTest {
protected:
    void SetUp() override {
        ModelWorldTest::SetUp();
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            logged.push_back(std::string(tag) + ": " + std::string(message));
        });
    }
    // The chosen script is static and would carry over into the next test, so it goes back to
    // simplified here.
    void TearDown() override {
        QvConfig::fonts = QvConfig::SIMPLIFIED;
        Config::init();
        ModelWorldTest::TearDown();
    }

    // The folder and the file must be in place before Config::init reads them. A failed
    // ASSERT_TRUE leaves only this helper: init is then skipped, but the calling test carries on.
    void initWith(std::string_view settings) {
        rt::Folders::setInstall(dir.path());
        ASSERT_TRUE(rt::fs::writeAtomic(
            dir / "settings.json",
            std::span(reinterpret_cast<const uint8_t*>(settings.data()), settings.size())));
        Config::init();
    }

    // Outlives TearDown, so the Config::init there can still read from this folder.
    rt::FileTempFolder dir;
    std::vector<std::string> logged;
};

// A name is too long only if it exceeds both 6 UTF-16 units and 12 UTF-8 bytes. Twelve letters
// pass on bytes (12), six Chinese characters pass on units (6, though 18 bytes), and seven
// accented letters fail on both (7 and 14).
TEST_F(ConfigTest, NameRuleChecksEmptyThenLengthThenBackslash) {
    // An empty optional means that the name is accepted.
    const std::optional<std::string> ok;
    const std::optional<std::string> empty = "名字不能为空", tooLong = "名字太长", illegal = "包含非法字符";
    struct Case {
        std::string_view name;
        const std::optional<std::string>& expected;
    };
    const Case cases[] = {
        {"", empty},
        {"六个中文字符", ok},         // 6 characters, 18 bytes: only the count above 6 is too long
        {"七个中文字符啊", tooLong},  // 7 characters, 21 bytes
        {"abcdefghijkl", ok},         // 12 letters, 12 bytes
        {"abcdefghijklm", tooLong},   // 13
        {"ééééééé", tooLong},         // 7 characters, 14 bytes
        {"éééééé", ok},               // 6 characters, 12 bytes
        {"😀😀😀", ok},                  // 6 UTF-16 units, 12 bytes
        {"😀😀😀😀", tooLong},            // 8 units, 16 bytes
        {"ab\\c", illegal},
        {"\\", illegal},
        {"abcdefghijkl\\", tooLong},  // too long comes first
        {"名 字", ok},
    };
    for (const Case& c : cases) EXPECT_EQ(Config::deNameLimit(c.name), c.expected) << c.name;
}

TEST_F(ConfigTest, NameRuleSpeaksTheChosenScript) {
    QvConfig::fonts = QvConfig::TRADITIONAL;
    EXPECT_EQ(Config::deNameLimit(""), "名字不能為空");
    EXPECT_EQ(Config::deNameLimit("abcdefghijklm"), "名字太長");
    EXPECT_EQ(Config::deNameLimit("a\\b"), "包含非法字元");
}

TEST_F(ConfigTest, InitTakesTheListServerFromTheSettings) {
    initWith(R"({"Config": {"SERVER_IP": "list.example.net"}})");
    EXPECT_EQ(Config::SERVER_IP, "list.example.net");
    // The settings name no port, so the built-in list stays.
    EXPECT_EQ(Config::SERVER_PORT_LIST, (std::vector<int>{8001}));
    EXPECT_TRUE(logged.empty());
}

TEST_F(ConfigTest, InitKeepsTheDefaultWithoutAUsableSetting) {
    const char* settings[] = {R"({})", R"({"Config": {}})", R"({"Config": {"SERVER_IP": 5}})",
                              R"({"Config": {"SERVER_IP": ""}})", "not json"};
    for (const char* text : settings) {
        // Spoiling the address each round shows that init writes the default back, not that an
        // earlier value survived.
        Config::SERVER_IP = "changed";
        initWith(text);
        EXPECT_EQ(Config::SERVER_IP, "127.0.0.1") << text;
    }
    rt::Folders::setInstall(dir / "no such folder");
    Config::init();
    EXPECT_EQ(Config::SERVER_IP, "127.0.0.1");
}

// The settings file that ships with the install holds the built-in values,
// so taking it changes nothing.
TEST_F(ConfigTest, ShippedSettingsEqualTheDefaults) {
    rt::Folders::setInstall(std::filesystem::path(TOVAN_SOURCE_DIR) / "assets");
    Config::init();
    EXPECT_EQ(Config::SERVER_IP, "127.0.0.1");
    EXPECT_TRUE(logged.empty());
}

TEST_F(ConfigTest, InitRestoresEveryDefault) {
    Config::LOAD_TIME = 8000;
    Config::ASSET_URL = "";
    Config::SERVER_PORT_LIST = {1};
    Config::DeviceModel = "phone";
    // No settings.json is written to this folder, so the values below can come only from init
    // itself.
    rt::Folders::setInstall(dir.path());
    Config::init();
    EXPECT_EQ(Config::LOAD_TIME, 3000);
    EXPECT_EQ(Config::BUILDING_LOAD_TIME, 2000);
    EXPECT_EQ(Config::ASSET_URL, "asset/");
    EXPECT_EQ(Config::ASSET_UI_URL, "asset/ui/");
    EXPECT_EQ(Config::SERVER_PORT_LIST, (std::vector<int>{8001}));
    EXPECT_EQ(Config::DeviceModel, "");
    EXPECT_EQ(Config::MAX_3D, 300);
    EXPECT_EQ(Config::VERSION, "is tovan client 1.2.0");
}

}  // namespace

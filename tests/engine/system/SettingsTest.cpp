/*
 * Checks how settings are read from a JSON file and looked up by section and key. Each test puts a
 * settings.json into a temporary install folder through write(), which reloads at once, then reads
 * values with get() and counts the captured log lines. The settings are static and outlive a test,
 * so TearDown takes back a file given by name.
 */
#include "engine/system/Settings.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "runtime/io/FileSystem.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "support/world/EngineWorld.h"

namespace {

class SettingsTest : public EngineWorldTest {
protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        rt::Folders::setInstall(dir.path());
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            logged.push_back(std::string(tag) + ": " + std::string(message));
        });
    }
    void TearDown() override {
        Settings::setFile({});
        Settings::load();
        EngineWorldTest::TearDown();
    }

    void write(std::string_view text) {
        // The span covers the text without a terminator, so an empty text makes an empty file,
        // which is a different case from no file.
        ASSERT_TRUE(rt::fs::writeAtomic(
            dir / "settings.json", std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
        Settings::load();
    }

    rt::FileTempFolder dir;
    std::vector<std::string> logged;
};

TEST_F(SettingsTest, ReadsValuesBySectionAndKey) {
    write(R"({"Config": {"SERVER_IP": "list.example", "n": 3}, "Other": {"SERVER_IP": "x"}})");
    EXPECT_EQ(Settings::get("Config", "SERVER_IP").toString(), "list.example");
    EXPECT_EQ(Settings::get("Config", "n").toInt(), 3);
    EXPECT_TRUE(Settings::get("Config", "missing").isUndefined());
    EXPECT_TRUE(Settings::get("Missing", "SERVER_IP").isUndefined());
    EXPECT_TRUE(logged.empty());
}

TEST_F(SettingsTest, AMissingOrBrokenFileHoldsNothing) {
    Settings::load();
    EXPECT_TRUE(Settings::get("Config", "SERVER_IP").isUndefined());
    EXPECT_TRUE(logged.empty());  // no file is the ordinary case

    // An unterminated string, two valid JSON values whose root is not an object, and an empty
    // file: each leaves the value undefined and logs exactly one line.
    const char* broken[] = {R"({"Config": {"appKey": "0123456789abcdef)", "[1, 2]", "\"text\"", ""};
    for (const char* text : broken) {
        logged.clear();
        write(text);
        EXPECT_TRUE(Settings::get("Config", "appKey").isUndefined()) << text;
        ASSERT_EQ(logged.size(), 1u) << text;
        // What the file holds may be a secret: it never reaches the log.
        EXPECT_EQ(logged[0].find("0123456789abcdef"), std::string::npos) << logged[0];
    }
}

TEST_F(SettingsTest, AFileGivenByNameTakesThePlaceOfTheInstalls) {
    write(R"({"Config": {"SERVER_IP": "installed"}})");
    const auto own = dir / "run/settings.json";
    const std::string_view text = R"({"Config": {"SERVER_IP": "own"}})";
    ASSERT_TRUE(
        rt::fs::writeAtomic(own, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
    // setFile() reads the file itself; no load() is needed before the lookup.
    Settings::setFile(own);
    EXPECT_EQ(Settings::get("Config", "SERVER_IP").toString(), "own");

    // Named but missing: nothing is taken from the install instead.
    Settings::setFile(dir / "run/none.json");
    EXPECT_TRUE(Settings::get("Config", "SERVER_IP").isUndefined());
    // A missing file is logged when it was asked for by name, unlike a missing install file; the
    // two good reads before it logged nothing.
    ASSERT_EQ(logged.size(), 1u);

    Settings::setFile({});
    EXPECT_EQ(Settings::get("Config", "SERVER_IP").toString(), "installed");
}

}  // namespace

/*
 * Tests how the install, storage and documents folders are chosen from environment variables,
 * defaults and explicit setters. The chosen folders are process-wide state computed by
 * Folders::init(), so a test changes the environment first, calls init() and only then reads the
 * result.
 */
#include "runtime/io/Folders.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace rt {
namespace {

// Sets environment variables for one test and puts back what was there.
class FolderTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
        // The environment is back by now, so this recomputes the folders and later tests do not
        // see this test's values.
        Folders::init();
    }
    void setEnv(const std::string& name, const char* value) {
        // Only the first change of a name saves the old value. XDG_DATA_HOME is set twice in one
        // test, and saving again would restore "/data/xdg" instead of the original. A variable
        // that was unset is kept as nullopt and unset again.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            ::setenv(name.c_str(), value, 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(FolderTest, EnvironmentOverridesEveryFolder) {
    setEnv("TOVAN_INSTALL_DIR", "/opt/tovan/data");
    setEnv("TOVAN_STORAGE_DIR", "/var/tmp/store/");
    setEnv("TOVAN_DOCUMENTS_DIR", "/home/p/docs");
    Folders::init();
    EXPECT_EQ(Folders::install(), "/opt/tovan/data");
    // The trailing slash survives, so the value is taken as given.
    EXPECT_EQ(Folders::storage(), "/var/tmp/store/");
    EXPECT_EQ(Folders::documents(), "/home/p/docs");
}

TEST_F(FolderTest, DefaultsFollowTheDesktopRules) {
    setEnv("TOVAN_STORAGE_DIR", nullptr);
    setEnv("TOVAN_DOCUMENTS_DIR", nullptr);
    setEnv("XDG_DOCUMENTS_DIR", nullptr);
    setEnv("HOME", "/home/player");

    setEnv("XDG_DATA_HOME", "/data/xdg");
    Folders::init();
    EXPECT_EQ(Folders::storage(), "/data/xdg/tovan");
    EXPECT_EQ(Folders::documents(), "/home/player/Documents");

    // A relative XDG value is ignored, so nothing depends on the cwd.
    setEnv("XDG_DATA_HOME", "relative/share");
    // An absolute documents path is used as it is, whereas the storage folder gets "tovan"
    // appended to its base.
    setEnv("XDG_DOCUMENTS_DIR", "/home/player/Dokumente");
    Folders::init();
    EXPECT_EQ(Folders::storage(), "/home/player/.local/share/tovan");
    EXPECT_EQ(Folders::documents(), "/home/player/Dokumente");
}

TEST_F(FolderTest, SettersWinUntilTheNextInit) {
    setEnv("TOVAN_STORAGE_DIR", "/from/env");
    Folders::init();
    Folders::setStorage("/from/flag");
    EXPECT_EQ(Folders::storage(), "/from/flag");
    Folders::init();
    EXPECT_EQ(Folders::storage(), "/from/env");
}

TEST_F(FolderTest, BuildTreeFindsTheSourceAssets) {
    const char* source = std::getenv("TOVAN_SOURCE_DIR");
    if (!source || !std::filesystem::is_directory(std::filesystem::path(source) / "assets")) {
        GTEST_SKIP() << "no source tree with assets/ to compare with";
    }
    // An override left in the environment would hide the lookup being tested.
    setEnv("TOVAN_INSTALL_DIR", nullptr);
    Folders::init();
    // Both sides are canonicalised, since one folder can be spelled in several ways.
    EXPECT_EQ(std::filesystem::weakly_canonical(Folders::install()),
              std::filesystem::weakly_canonical(std::filesystem::path(source) / "assets"));
}

}  // namespace
}  // namespace rt

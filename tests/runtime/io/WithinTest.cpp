/*
 * Checks which relative paths are accepted below a root folder. One table goes through fs::within,
 * expecting either the joined path and no log output, or a refusal with one log line, which the
 * fixture catches through a log sink. A second table builds real folders and links on disk and
 * hands accepted paths on to fs::resolvesWithin.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/io/FileSystem.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Log.h"

namespace rt {
namespace {

struct WithinCase {
    std::string relative;
    std::optional<std::string> resolved;  // below the root; none when refused
};

class WithinTest : public ::testing::Test {
protected:
    void SetUp() override {
        setLogSink([this](std::string_view tag, std::string_view message) {
            lines.push_back(std::string(tag) + ": " + std::string(message));
        });
    }
    // The sink captures the fixture, so it must be taken out before the fixture is destroyed.
    void TearDown() override { setLogSink({}); }
    std::vector<std::string> lines;
};

TEST_F(WithinTest, ResolvesInsideAndRefusesEverythingElse) {
    using namespace std::string_literals;
    // Paths that end on the root itself, such as "a/..", are refused too, as are empty segments
    // and backslashes. Names like "..." are ordinary. The s suffix keeps all three characters of
    // "a\0b"; without it the string would end at the zero byte.
    const std::vector<WithinCase> cases = {
        {"a/b.png", "a/b.png"},    {"a/../b", "b"},
        {"a/b/../c", "a/c"},       {"./a", "a"},
        {"a/./b", "a/b"},          {"...", "..."},
        {"a..b/c", "a..b/c"},      {"天龙/图.png", "天龙/图.png"},
        {"../x", std::nullopt},    {"a/../../x", std::nullopt},
        {"..", std::nullopt},      {"a/b/../../..", std::nullopt},
        {"a/../..", std::nullopt}, {"/etc/passwd", std::nullopt},
        {"a\\b", std::nullopt},    {"..\\x", std::nullopt},
        {"a//b", std::nullopt},    {"a/", std::nullopt},
        {"/", std::nullopt},       {"", std::nullopt},
        {"a\0b"s, std::nullopt},   {".", std::nullopt},
        {"a/..", std::nullopt},
    };
    const std::filesystem::path root = "/srv/storage";
    for (const WithinCase& c : cases) {
        SCOPED_TRACE("path \"" + c.relative + "\"");
        // Clearing for each case makes the count of 1 below refer to this path alone.
        lines.clear();
        Result<std::filesystem::path> got = fs::within(root, c.relative);
        if (c.resolved) {
            ASSERT_TRUE(got.ok()) << got.error();
            EXPECT_EQ(got.value(), root / *c.resolved);
            EXPECT_TRUE(lines.empty());
        } else {
            EXPECT_FALSE(got.ok()) << got.value();
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].rfind("fs: refused path", 0), 0u) << lines[0];
        }
    }
}

// Judged by its end point alone, /srv/root/x, this path would pass. The depth goes 1, 0, -1, and
// the step below zero is what refuses it.
TEST_F(WithinTest, ClimbingOutHalfwayIsRefusedEvenIfItComesBack) {
    // "a/../../root/x" lands inside a folder called root only by leaving it.
    EXPECT_FALSE(fs::within("/srv/root", "a/../../root/x").ok());
}

// within() reads only the text; resolvesWithin follows the folder links that
// exist on disk.
TEST(ResolvesWithinTest, FolderLinksCountWhereTheyLead) {
    FileTempFolder dir;
    namespace fsys = std::filesystem;
    fsys::create_directories(dir / "store/real");
    // The name begins with "store", so comparing paths as plain text prefixes would wrongly count
    // it as inside.
    fsys::create_directories(dir / "storehouse");
    fsys::create_directory_symlink(dir / "storehouse", dir / "store/out");
    fsys::create_directory_symlink("real", dir / "store/in");
    fsys::create_directory_symlink("..", dir / "store/real/up");
    // Parts that do not exist yet are allowed, as in "new/folder/a". "real/up/a" climbs back to
    // store and stays inside, while "real/up/out/a" goes on through out into storehouse.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"a", true},      {"new/folder/a", true}, {"in/a", true},      {"in/new/a", true},
        {"out/a", false}, {"out/new/a", false},   {"real/up/a", true}, {"real/up/out/a", false},
    };
    for (const auto& [relative, inside] : cases) {
        SCOPED_TRACE(relative);
        auto file = fs::within(dir / "store", relative);
        ASSERT_TRUE(file);
        EXPECT_EQ(fs::resolvesWithin(dir / "store", file.value()), inside);
    }
    EXPECT_FALSE(fs::resolvesWithin(dir / "store", dir / "storehouse/a"));
}

}  // namespace
}  // namespace rt

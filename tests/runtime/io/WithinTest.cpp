#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "runtime/io/FileSystem.h"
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
    void TearDown() override { setLogSink({}); }
    std::vector<std::string> lines;
};

TEST_F(WithinTest, ResolvesInsideAndRefusesEverythingElse) {
    using namespace std::string_literals;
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

TEST_F(WithinTest, ClimbingOutHalfwayIsRefusedEvenIfItComesBack) {
    // "a/../../root/x" lands inside a folder called root only by leaving it.
    EXPECT_FALSE(fs::within("/srv/root", "a/../../root/x").ok());
}

}  // namespace
}  // namespace rt

/*
 * Maps URL paths to files under a root folder and checks that whatever is malformed, missing, not
 * a file or outside the root is refused. SetUp builds a small real tree for each test, because
 * links and folders can only be told apart on disk, and TearDown removes it.
 */
#include "devserver/ServedPath.h"

#include <gtest/gtest.h>

#include <fstream>

namespace devserver {
namespace {

namespace fs = std::filesystem;

class ServedPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        base = fs::temp_directory_path() / ("served-" + std::to_string(::getpid()));
        fs::create_directories(base / "root" / "sub dir");
        std::ofstream(base / "root" / "a.txt") << "a";
        std::ofstream(base / "root" / "sub dir" / "b.xml") << "b";
        // This lies beside the root; the ".." cases and the link below aim at it, so they name a
        // file that exists.
        std::ofstream(base / "secret.txt") << "s";
        fs::create_symlink(base / "secret.txt", base / "root" / "link.txt");
        root = base / "root";
    }
    void TearDown() override { fs::remove_all(base); }

    fs::path base;
    fs::path root;
};

TEST_F(ServedPathTest, ResolvesOnlyFilesInsideTheFolder) {
    // Percent escapes are decoded before the checks, so "%2e%2e" is refused like "..", and "%5c",
    // a backslash, is refused too. "/sub%20dir/../a.txt" fails although it would end inside the
    // root.
    struct Case {
        const char* url;
        const char* file;  // nullptr when refused
    } cases[] = {
        {"/a.txt", "a.txt"},
        {"/sub%20dir/b.xml", "sub dir/b.xml"},
        {"/%61.txt", "a.txt"},
        {"/../secret.txt", nullptr},
        {"/%2e%2e/secret.txt", nullptr},
        {"/sub%20dir/../a.txt", nullptr},
        {"/./a.txt", nullptr},
        {"//a.txt", nullptr},
        {"/sub%20dir//b.xml", nullptr},
        {"/sub%5cb.xml", nullptr},
        {"/a.txt%00.png", nullptr},
        {"/a%2", nullptr},
        {"/a%zz", nullptr},
        {"a.txt", nullptr},
        {"/", nullptr},
        {"/sub%20dir", nullptr},  // a folder, not a file
        {"/missing.txt", nullptr},
        {"/link.txt", nullptr},  // a link that leads out
    };
    for (const Case& c : cases) {
        auto resolved = ServedPath::resolve(root, c.url);
        if (c.file) {
            ASSERT_TRUE(resolved) << c.url;
            // The result is a canonical path, so the expected one must be too, or a temporary
            // folder reached through a link would differ.
            EXPECT_EQ(*resolved, fs::canonical(root / c.file)) << c.url;
        } else {
            EXPECT_FALSE(resolved) << c.url << " -> " << resolved.value_or("");
        }
    }
    EXPECT_FALSE(ServedPath::resolve("", "/a.txt"));
}

}  // namespace
}  // namespace devserver

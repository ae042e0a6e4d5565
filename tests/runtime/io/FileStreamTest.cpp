/*
 * Exercises a file stream against a ten-byte file that the fixture writes into a fresh temporary
 * folder for the running test. The tests open the file, then read ranges, shrink or delete it, or
 * move the stream. Refusals come back as failed results, so the tests look at ok() before they
 * touch the bytes.
 */
#include "runtime/io/FileStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "runtime/io/FileSystem.h"
#include "runtime/io/FileTempFolder.h"

namespace rt {
namespace {

class FileStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string_view text = "0123456789";
        ASSERT_TRUE(fs::writeAtomic(file, std::vector<uint8_t>(text.begin(), text.end())).ok());
    }
    FileTempFolder dir;
    std::filesystem::path file = dir / "archive.qvf";
};

TEST_F(FileStreamTest, ReadsExactRangesAndRefusesOthers) {
    FileStream stream;
    ASSERT_TRUE(stream.open(file));
    EXPECT_EQ(stream.size(), 10u);
    struct Range {
        uint64_t offset, length;
        const char* expected;  // null when refused
    };
    constexpr uint64_t MAX = std::numeric_limits<uint64_t>::max();
    // A range may end at byte 10 but not pass it, so 10+0 is an empty read while 11+0 is refused.
    // The last entry guards against wraparound: 5 + (MAX - 2) is 2 in 64 bits, which a plain
    // "offset + length <= size" check would accept.
    const Range ranges[] = {
        {0, 10, "0123456789"}, {3, 4, "3456"},   {9, 1, "9"},       {0, 0, ""},        {10, 0, ""},
        {9, 2, nullptr},       {11, 0, nullptr}, {0, MAX, nullptr}, {MAX, 1, nullptr}, {5, MAX - 2, nullptr},
    };
    for (const Range& r : ranges) {
        SCOPED_TRACE(std::to_string(r.offset) + "+" + std::to_string(r.length));
        auto got = stream.readAt(r.offset, r.length);
        if (r.expected) {
            ASSERT_TRUE(got.ok()) << got.error();
            EXPECT_EQ(std::string(got.value().begin(), got.value().end()), r.expected);
        } else {
            EXPECT_FALSE(got.ok());
        }
    }
}

TEST_F(FileStreamTest, AFileThatShrankGivesAnErrorNotAPartialRead) {
    FileStream stream;
    ASSERT_TRUE(stream.open(file));
    std::filesystem::resize_file(file, 4);
    EXPECT_TRUE(stream.readAt(0, 4).ok());
    // Bytes 2 to 7 lie inside the ten bytes seen at open, but only 2 and 3 still exist.
    EXPECT_FALSE(stream.readAt(2, 6).ok());
}

TEST_F(FileStreamTest, StaysReadableAfterTheFileIsReplacedOrDeleted) {
    // The archive keeps its open stream; an update that replaces the path
    // does not pull the old bytes from under it.
    FileStream stream;
    ASSERT_TRUE(stream.open(file));
    ASSERT_TRUE(fs::remove(file));
    auto got = stream.readAt(0, 3);
    ASSERT_TRUE(got.ok());
    EXPECT_EQ(std::string(got.value().begin(), got.value().end()), "012");
}

TEST_F(FileStreamTest, OpenCloseAndMove) {
    FileStream stream;
    EXPECT_FALSE(stream.open(dir / "missing"));
    EXPECT_FALSE(stream.open(dir.path()));
    // An empty range succeeds on an open file, so this refusal comes from the stream not being
    // open.
    EXPECT_FALSE(stream.readAt(0, 0).ok());
    ASSERT_TRUE(stream.open(file));

    FileStream moved = std::move(stream);
    EXPECT_FALSE(stream.isOpen());
    EXPECT_TRUE(moved.isOpen());
    EXPECT_EQ(moved.location(), file);
    EXPECT_TRUE(moved.readAt(0, 1).ok());
    moved.close();
    EXPECT_FALSE(moved.readAt(0, 1).ok());
}

}  // namespace
}  // namespace rt

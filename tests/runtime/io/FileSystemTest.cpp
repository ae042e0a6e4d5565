/*
 * Checks the file helpers on a real file system, inside a temporary folder made for the running
 * test. Most tests write a file, act on it and then look at the disk again through other helpers,
 * so a failure in one may show up in another's check. The asynchronous read also depends on the
 * shared run loop, which its test resets to virtual mode and turns by hand.
 */
#include "runtime/io/FileSystem.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cerrno>
#include <cstring>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/io/FileTempFolder.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/Object.h"

namespace rt {
namespace {

std::vector<uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string textOf(const fs::Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // Directory iteration has no specified order, so the names are sorted to make the comparisons
    // stable.
    std::sort(names.begin(), names.end());
    return names;
}

class FileSystemTest : public ::testing::Test {
protected:
    FileTempFolder dir;
};

TEST_F(FileSystemTest, WriteAtomicCreatesReplacesAndLeavesNoTemporaries) {
    // Neither parent folder exists yet, so the first write has to create them.
    const auto file = dir / "update/ui/bg.png";
    ASSERT_TRUE(fs::writeAtomic(file, bytesOf("first version")).ok());
    ASSERT_TRUE(fs::writeAtomic(file, bytesOf("second")).ok());
    auto read = fs::readAll(file);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(textOf(read.value()), "second");
    // The first text has 13 bytes and the second 6, so a write over the old file without
    // truncation would leave 13 here.
    EXPECT_EQ(fs::size(file), 6u);
    EXPECT_EQ(namesIn(file.parent_path()), std::vector<std::string>{"bg.png"});

    // Empty content is a valid write that leaves a file of size 0, which differs from a missing
    // file, whose size has no value.
    ASSERT_TRUE(fs::writeAtomic(file, {}).ok());
    EXPECT_EQ(fs::size(file), 0u);
}

TEST_F(FileSystemTest, FailedWriteKeepsTheOldFileAndCleansUp) {
    // A folder where the file should go makes the final rename fail.
    ASSERT_TRUE(fs::makeFolders(dir / "taken"));
    auto result = fs::writeAtomic(dir / "taken", bytesOf("x"));
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error().find("taken"), std::string::npos);
    // The listing would also show a temporary file left beside the target after the failed rename.
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"taken"});

    // A file where a parent folder should be.
    ASSERT_TRUE(fs::writeAtomic(dir / "plain", bytesOf("keep")).ok());
    // With errno cleared, a message built from a stale errno would read "Success" in glibc, which
    // the check below can recognise.
    errno = 0;
    auto clash = fs::writeAtomic(dir / "plain/child", bytesOf("x"));
    EXPECT_FALSE(clash.ok());
    // The reason is the failure's own, not whatever errno held before.
    EXPECT_EQ(clash.error().find("Success"), std::string::npos) << clash.error();
    // Either reason is accepted, because it depends on which system call first meets the plain
    // file in place of a folder.
    EXPECT_TRUE(clash.error().find(std::strerror(ENOTDIR)) != std::string::npos ||
                clash.error().find(std::strerror(EEXIST)) != std::string::npos)
        << clash.error();
    EXPECT_EQ(textOf(fs::readAll(dir / "plain").value()), "keep");
}

TEST_F(FileSystemTest, AppendAddsAtTheEndAndCreatesTheFile) {
    const auto file = dir / "out/asset.qvf";
    ASSERT_TRUE(fs::append(file, bytesOf("ab")).ok());
    // Appending nothing succeeds and must leave the "ab" already there untouched.
    ASSERT_TRUE(fs::append(file, bytesOf("")).ok());
    ASSERT_TRUE(fs::append(file, bytesOf("cd")).ok());
    EXPECT_EQ(textOf(fs::readAll(file).value()), "abcd");
    EXPECT_FALSE(fs::append(dir / "out", bytesOf("x")).ok());
}

TEST_F(FileSystemTest, ExistsSizeAndRemove) {
    const auto file = dir / "a.bin";
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::size(file).has_value());
    EXPECT_TRUE(fs::remove(file));  // nothing there is success

    ASSERT_TRUE(fs::writeAtomic(file, bytesOf("12345")).ok());
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::size(file), 5u);
    EXPECT_FALSE(fs::size(dir.path()).has_value());

    ASSERT_TRUE(fs::makeFolders(dir / "full/deeper"));
    EXPECT_FALSE(fs::remove(dir / "full"));  // not empty
    EXPECT_TRUE(fs::remove(dir / "full/deeper"));
    EXPECT_TRUE(fs::remove(file));
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(FileSystemTest, ReadAllRefusesWhatIsNotAFile) {
    EXPECT_FALSE(fs::readAll(dir / "missing").ok());
    EXPECT_FALSE(fs::readAll(dir.path()).ok());
    // A FIFO nobody writes to would block a plain open for ever.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    EXPECT_FALSE(fs::readAll(dir / "fifo").ok());
}

TEST_F(FileSystemTest, FreeSpaceOfAFolderNotYetMadeIsThatOfItsParent) {
    auto here = fs::freeSpace(dir.path());
    auto later = fs::freeSpace(dir / "not/yet/made");
    ASSERT_TRUE(here.has_value());
    ASSERT_TRUE(later.has_value());
    EXPECT_GT(*here, 0u);
    // Same file system; other writers on the machine may move it a little.
    EXPECT_NEAR(static_cast<double>(*later), static_cast<double>(*here), 64.0 * 1024 * 1024);
}

// Records what the read listener gets, in order of arrival. A failed read is stored as "!", so one
// vector can show both outcomes.
class ReadTarget : public Object {
public:
    void onRead(const Result<fs::Bytes>& result) {
        results.push_back(result.ok() ? textOf(result.value()) : "!");
    }
    std::vector<std::string> results;
};

TEST_F(FileSystemTest, ReadAsyncCompletesOnALaterTurn) {
    RunLoop::instance().reset(RunLoop::Driver::Virtual);
    ASSERT_TRUE(fs::writeAtomic(dir / "f", bytesOf("old")).ok());
    auto target = std::make_shared<ReadTarget>();
    fs::readAsync(dir / "f", fs::ReadListener::member(target.get(), &ReadTarget::onRead));
    fs::readAsync(dir / "missing", fs::ReadListener::member(target.get(), &ReadTarget::onRead));
    EXPECT_TRUE(target->results.empty());
    // The read happens when it completes, so it sees what is there then.
    ASSERT_TRUE(fs::writeAtomic(dir / "f", bytesOf("new")).ok());
    RunLoop::instance().turn();
    // Both reads finish in a single turn, in the order they were requested. "new" rather than
    // "old" shows that the file was not read when the request was made.
    EXPECT_EQ(target->results, (std::vector<std::string>{"new", "!"}));

    // A reader that went away is skipped, not called.
    fs::readAsync(dir / "f", fs::ReadListener::member(target.get(), &ReadTarget::onRead));
    std::weak_ptr<ReadTarget> gone = target;
    // The listener was built from a raw pointer, yet the turn below must not call through it once
    // the last shared_ptr is gone. The weak_ptr then shows that the request did not keep the
    // target alive.
    target.reset();
    RunLoop::instance().turn();
    EXPECT_TRUE(gone.expired());
}

}  // namespace
}  // namespace rt

/*
 * Checks how numbered LZMA parts are decoded and joined into one archive. start() picks a folder
 * by free space and creates the empty archive there; each later loop frame appends one part and
 * reports its number, until 0 marks the end or FAILED a fault. The fixture collects these numbers
 * in heard, and the tests compare them with the archive on disk after a known number of frames.
 * Free space comes from a map, so that a test can set it to the byte.
 */
#include "engine/load/DeLzma.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "LzmaParts.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/EngineWorld.h"

namespace {

namespace fsys = std::filesystem;

// Serves both as the free space of each folder and as the default size asked for, so a plain
// start() fits the first folder exactly.
constexpr uint64_t ROOM = 1u << 20;

// Two archive folders with free space the test decides, a parts folder, and
// the callbacks heard on the virtual loop.
class DeLzmaTest : public EngineWorldTest {
protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        rt::fs::makeFolders(dir / "one");
        rt::fs::makeFolders(dir / "two");
        rt::fs::makeFolders(parts);
        free[dir / "one"] = ROOM;
        free[dir / "two"] = ROOM;
    }

    // The map is looked up when the joiner asks, not when the function is made, so changes to free
    // still count after the joiner is built. A folder without an entry answers nullopt, which
    // stands for space that cannot be read.
    DeLzma::FreeSpace freeSpace() {
        return [this](const fsys::path& folder) -> std::optional<uint64_t> {
            auto it = free.find(folder);
            if (it == free.end()) return std::nullopt;
            return it->second;
        };
    }
    // The size is both the free space a folder must offer and the limit on what the parts may
    // decode to.
    bool start(DeLzma& joiner, uint64_t size = ROOM) {
        return joiner.start("asset.qvf", dir / "one", dir / "two", parts, "asset", ".7z", size,
                            [this](int i) { heard.push_back(i); });
    }
    // Gives an empty vector for a missing archive as well as for an empty one, so tests that care
    // about the difference ask exists() or size().
    std::vector<uint8_t> archive(const fsys::path& folder) {
        auto bytes = rt::fs::readAll(folder / "asset.qvf");
        return bytes ? bytes.value() : std::vector<uint8_t>{};
    }

    rt::RunLoop& loop = rt::RunLoop::instance();
    rt::FileTempFolder dir;
    // Initialised from dir, so it must stay declared after it.
    fsys::path parts = dir / "lzma";
    std::map<fsys::path, uint64_t> free;
    std::vector<int> heard;
};

TEST_F(DeLzmaTest, JoinsOnePartPerFrameAndEndsWithZero) {
    // Slice edges fall anywhere: the parts are cut from one byte stream.
    auto whole = lzmaparts::writeParts(parts, "asset", {1000, 70001, 3});
    DeLzma joiner(freeSpace());
    ASSERT_TRUE(start(joiner));
    EXPECT_EQ(joiner.target(), dir / "one/asset.qvf");
    EXPECT_TRUE(rt::fs::exists(joiner.target()));
    EXPECT_TRUE(heard.empty());  // joining begins on the next frame

    loop.runFrames(1);
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_EQ(rt::fs::size(joiner.target()), 1000u);
    loop.runFrames(2);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 3}));
    // All three parts are in, yet the join is still open: it takes a fourth frame, which finds no
    // further part, to report 0.
    EXPECT_TRUE(joiner.joining());
    loop.runFrames(1);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_FALSE(joiner.joining());
    EXPECT_EQ(archive(dir / "one"), whole);
    // Further frames must not report anything after the closing 0.
    loop.runFrames(3);
    EXPECT_EQ(heard.size(), 4u);
}

// A part is read and written a piece at a time: edges of pieces of input and
// output fall inside a part, and a fault after the first pieces were
// appended still leaves no archive.
TEST_F(DeLzmaTest, APartOfManyPiecesIsJoinedWholeOrNotAtAll) {
    // 2.5 MiB plus 77 bytes, 2621517 in all: large enough to need several pieces and not a round
    // multiple of them.
    const size_t big = (5u << 20) / 2 + 77;
    free[dir / "one"] = 8u << 20;
    auto whole = lzmaparts::writeParts(parts, "asset", {big, 10});
    DeLzma joiner(freeSpace());
    ASSERT_TRUE(start(joiner, 8u << 20));
    loop.runFrames(3);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 0}));
    EXPECT_TRUE(archive(dir / "one") == whole);

    heard.clear();
    auto bytes = rt::fs::readAll(parts / "asset1.7z").value();
    // Cutting only the last 100 bytes leaves most of the stream readable, so the fault appears
    // after output has already been written.
    bytes.resize(bytes.size() - 100);
    ASSERT_TRUE(rt::fs::writeAtomic(parts / "asset1.7z", bytes));
    DeLzma cut(freeSpace());
    ASSERT_TRUE(start(cut, 8u << 20));
    // The first frame already fails; the second shows that nothing more is reported after FAILED.
    loop.runFrames(2);
    EXPECT_EQ(heard, std::vector<int>{DeLzma::FAILED});
    EXPECT_FALSE(rt::fs::exists(dir / "one/asset.qvf"));
}

// With no parts at all the first frame finds the end straight away. This differs from a gap, where
// a later part still exists and the join fails.
TEST_F(DeLzmaTest, NoFirstPartGivesAnEmptyArchiveAtOnce) {
    DeLzma joiner(freeSpace());
    ASSERT_TRUE(start(joiner));
    loop.runFrames(1);
    EXPECT_EQ(heard, std::vector<int>{0});
    EXPECT_EQ(rt::fs::size(joiner.target()), 0u);
}

TEST_F(DeLzmaTest, FaultsFailTheJoinAndDeleteTheHalfMadeArchive) {
    struct Case {
        const char* what;
        std::function<void(const fsys::path&)> spoil;
        uint64_t size;
        // The numbers expected before the fault: parts that were joined are still reported, and
        // FAILED comes last.
        std::vector<int> heard;
    } cases[] = {
        {"a part missing in the middle",
         [](const fsys::path& p) { rt::fs::remove(p / "asset2.7z"); },
         ROOM,
         {1, DeLzma::FAILED}},
        {"a part that is no LZMA stream",
         [](const fsys::path& p) {
             std::vector<uint8_t> junk(64, 0x5a);
             rt::fs::writeAtomic(p / "asset2.7z", junk);
         },
         ROOM,
         {1, DeLzma::FAILED}},
        {"a truncated part",
         [](const fsys::path& p) {
             auto bytes = rt::fs::readAll(p / "asset3.7z").value();
             bytes.resize(bytes.size() / 2);
             rt::fs::writeAtomic(p / "asset3.7z", bytes);
         },
         ROOM,
         {1, 2, DeLzma::FAILED}},
        {"parts that decode to more than the archive's room",
         [](const fsys::path&) {},
         2500,
         {1, DeLzma::FAILED}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        // The parts are written afresh for each case, and spoiled only afterwards, so that no
        // damage carries over to the next one.
        fsys::remove_all(parts);
        lzmaparts::writeParts(parts, "asset", {2000, 2000, 2000});
        c.spoil(parts);
        DeLzma joiner(freeSpace());
        // Starting succeeds in every case, since the parts are only judged while they are being
        // joined.
        ASSERT_TRUE(start(joiner, c.size));
        loop.runFrames(5);
        EXPECT_EQ(heard, c.heard);
        EXPECT_FALSE(rt::fs::exists(dir / "one/asset.qvf"));
        EXPECT_FALSE(joiner.joining());
    }
}

TEST_F(DeLzmaTest, ChoosesTheFirstFolderWithRoom) {
    struct Case {
        const char* what;
        uint64_t one, two;
        bool started;
        const char* target;
    } cases[] = {
        {"exactly enough in the first", 4096, 0, true, "one"},
        {"one byte short in the first", 4095, 4096, true, "two"},
        {"room in neither", 4095, 4095, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        // Ten bytes mark the old archives, so a size other than 10 shows that the old file was
        // replaced or deleted.
        std::vector<uint8_t> old(10, 1);
        rt::fs::writeAtomic(dir / "one/asset.qvf", old);
        rt::fs::writeAtomic(dir / "two/asset.qvf", old);
        free[dir / "one"] = c.one;
        free[dir / "two"] = c.two;
        DeLzma joiner(freeSpace());
        EXPECT_EQ(start(joiner, 4096), c.started);
        // The old archive of the first folder goes whatever happens next.
        EXPECT_NE(rt::fs::size(dir / "one/asset.qvf"), 10u);
        if (c.started) {
            EXPECT_EQ(joiner.target(), dir / c.target / "asset.qvf");
            EXPECT_EQ(rt::fs::size(joiner.target()), 0u);
        } else {
            // When neither folder has room, both have been tried, and the old archive of the
            // second is gone too.
            EXPECT_FALSE(rt::fs::exists(dir / "two/asset.qvf"));
            // A refused start is told by the return value alone; no callback follows on later
            // frames.
            loop.runFrames(2);
            EXPECT_TRUE(heard.empty());
        }
    }
    // A folder whose free space cannot be read has none.
    free.erase(dir / "one");
    free.erase(dir / "two");
    DeLzma joiner(freeSpace());
    // Even a single byte is refused here, so unknown space is not taken as enough.
    EXPECT_FALSE(start(joiner, 1));
}

TEST_F(DeLzmaTest, ACallbackMayDestroyTheJoiner) {
    lzmaparts::writeParts(parts, "asset", {100, 100});
    // This pointer is the only owner, so the reset in the callback destroys the joiner while it is
    // still inside its own call. Part 2 must then never be reported, and the remaining frames must
    // not touch the destroyed object.
    auto joiner = std::make_shared<DeLzma>(freeSpace());
    joiner->start("asset.qvf", dir / "one", dir / "two", parts, "asset", ".7z", ROOM, [&](int i) {
        heard.push_back(i);
        joiner.reset();
    });
    loop.runFrames(3);
    EXPECT_EQ(heard, std::vector<int>{1});
}

}  // namespace

/*
 * Checks the format of generated identifiers and how the device identifier is kept on disk. The
 * fixture fixes the wall clock, which makes the time part of each id predictable, seeds the game's
 * generator, and points the documents folder at a temporary one. getMyGuid() then reads or creates
 * tovan/GUID there, and fileText() reads the same file directly to compare.
 */
#include "engine/util/GuidManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "runtime/io/FileSystem.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"
#include "runtime/loop/Random.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/EngineWorld.h"

namespace {

class GuidManagerTest : public EngineWorldTest {
protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        // 2026-01-01T00:00:00.123Z: 0x19b76daa87b ms, "mjuohs3f" in base 36.
        rt::RunLoop::instance().setWallTime(1767225600123);
        rt::Random::setSeed(42);
        rt::Folders::setDocuments(dir.path());
    }

    // The marker text keeps a missing file apart from an empty one, which gives "".
    std::string fileText() {
        auto bytes = rt::fs::readAll(dir / "tovan" / "GUID");
        return bytes ? std::string(bytes.value().begin(), bytes.value().end()) : "(unreadable)";
    }

    rt::FileTempFolder dir;
};

TEST_F(GuidManagerTest, CreateGuidHasTheDashedHexFormWithTheTime) {
    std::set<std::string> made;
    std::set<char> digits;
    for (int i = 0; i < 200; ++i) {
        const std::string guid = GuidManager::createGUID();
        ASSERT_EQ(guid.size(), 36u);
        for (size_t pos : {8u, 13u, 18u, 23u}) EXPECT_EQ(guid[pos], '-') << guid;
        EXPECT_EQ(std::count(guid.begin(), guid.end(), '-'), 4) << guid;
        EXPECT_EQ(guid.find_first_not_of("0123456789abcdef-"), std::string::npos) << guid;
        // The last group starts with the low 32 bits of the time: 0x19b76daa87b without its
        // leading 19b.
        EXPECT_EQ(guid.substr(24, 8), "76daa87b") << guid;
        digits.insert(guid.begin(), guid.begin() + 8);
        made.insert(guid);
    }
    EXPECT_EQ(made.size(), 200u);
    // The 200 first groups hold 1600 digits, enough for all 16 hex digits to turn up if they vary
    // freely.
    EXPECT_EQ(digits.size(), 16u);
}

// Order ids must not follow from the game's seeded generator: the same seed
// gives different ids.
TEST_F(GuidManagerTest, IdsDoNotRepeatWithTheGameSeed) {
    rt::Random::setSeed(7);
    const std::string guid = GuidManager::createGUID();
    const std::string guid20 = GuidManager::createGUID20();
    // The clock stands still as well, so ids built from just the time and this generator would
    // come out equal.
    rt::Random::setSeed(7);
    EXPECT_NE(GuidManager::createGUID(), guid);
    EXPECT_NE(GuidManager::createGUID20(), guid20);
}

TEST_F(GuidManagerTest, CreateGuid20IsTheBase36TimeAndElevenRandomDigits) {
    const std::string guid = GuidManager::createGUID20();
    ASSERT_EQ(guid.size(), 20u);
    // Eight time digits and the dash fill 9 of the 20 characters, leaving 11 random ones.
    EXPECT_EQ(guid.substr(0, 9), "mjuohs3f-");
    EXPECT_EQ(guid.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz", 9), std::string::npos) << guid;
    EXPECT_NE(GuidManager::createGUID20(), guid);
}

TEST_F(GuidManagerTest, DeviceIdentifierIsMadeOnceAndKept) {
    const std::string first = GuidManager::getMyGuid();
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(fileText(), first);  // the bare text: no length, no line end
    EXPECT_EQ(GuidManager::getMyGuid(), first);
}

TEST_F(GuidManagerTest, AnExistingFileIsUsedAsItIs) {
    // The line feed and the trailing bytes must survive, so the content is neither checked nor
    // trimmed.
    const std::string odd = "not a guid\n\xef\xbb\xbf";
    ASSERT_TRUE(rt::fs::writeAtomic(dir / "tovan" / "GUID",
                                    std::span(reinterpret_cast<const uint8_t*>(odd.data()), odd.size())));
    EXPECT_EQ(GuidManager::getMyGuid(), odd);
    EXPECT_EQ(fileText(), odd);
}

TEST_F(GuidManagerTest, AnEmptyFileGetsAnIdentifier) {
    // An empty file counts as having no identifier, so a new one is written over it.
    ASSERT_TRUE(rt::fs::writeAtomic(dir / "tovan" / "GUID", {}));
    const std::string guid = GuidManager::getMyGuid();
    EXPECT_EQ(guid.size(), 36u);
    EXPECT_EQ(fileText(), guid);
}

TEST_F(GuidManagerTest, AFolderInThePlaceOfTheFileIsLeftAlone) {
    ASSERT_TRUE(rt::fs::makeFolders(dir / "tovan" / "GUID" / "inside"));
    // The path cannot be read or written as a file here, yet the caller still gets a full
    // identifier.
    EXPECT_EQ(GuidManager::getMyGuid().size(), 36u);
    EXPECT_TRUE(rt::fs::exists(dir / "tovan" / "GUID" / "inside"));
}

}  // namespace

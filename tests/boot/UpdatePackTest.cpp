#include "boot/UpdatePack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BootFixtures.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/FileTempFolder.h"

namespace {

namespace fsys = std::filesystem;
using namespace bootfixtures;

class UpdatePackTest : public ::testing::Test {
protected:
    std::string stored(const std::string& name) {
        auto b = rt::fs::readAll(dir / "storage" / name);
        return b ? text(b.value()) : "<none>";
    }
    rt::FileTempFolder dir;
};

TEST_F(UpdatePackTest, UnpacksEveryMemberAndRecordsIt) {
    Bytes inflated = inflatedPack({{"ui/a.xml", "<a/>"}, {"sound/b.mp3", "mp3"}, {"empty", ""}}, 7);
    auto pack = UpdatePack::read(inflated, dir / "storage");
    ASSERT_TRUE(pack) << pack.error();
    ASSERT_EQ(pack.value().members().size(), 3u);
    EXPECT_EQ(pack.value().members()[1].path, "sound/b.mp3");
    ASSERT_TRUE(pack.value().unpack(inflated));
    EXPECT_EQ(stored("ui/a.xml"), "<a/>");
    EXPECT_EQ(stored("sound/b.mp3"), "mp3");
    EXPECT_EQ(stored("empty"), "");

    rt::Value record = rt::Value::object({{"version", 3}, {"old/file", true}});
    pack.value().record(record);
    EXPECT_EQ(record["version"].toInt(), 7);
    EXPECT_TRUE(record["ui/a.xml"].toBool());
    EXPECT_TRUE(record["old/file"].toBool());

    // A later pack with the same path wins; one without a version keeps the
    // record's.
    Bytes later = inflatedPack({{"ui/a.xml", "<b/>"}});
    auto second = UpdatePack::read(later, dir / "storage");
    ASSERT_TRUE(second && second.value().unpack(later));
    second.value().record(record);
    EXPECT_EQ(stored("ui/a.xml"), "<b/>");
    EXPECT_EQ(record["version"].toInt(), 7);
}

TEST_F(UpdatePackTest, APackWithAnyBadEntryIsRefusedWhole) {
    auto withIndex = [](rt::Value index, const std::string& bodies = "0123456789") {
        Bytes out = bytes(bodies);
        rt::ByteArray amf;
        rt::Amf3::write(amf, index);
        out.insert(out.end(), amf.view().begin(), amf.view().end());
        uint32_t n = static_cast<uint32_t>(amf.length());
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(n >> shift));
        return out;
    };
    auto pair = [](double offset, double length) { return rt::Value::array({offset, length}); };
    struct Case {
        const char* what;
        Bytes inflated;
    } cases[] = {
        {"a path that climbs out", inflatedPack({{"ok.txt", "fine"}, {"../x", "escape"}})},
        {"a path that climbs out deeper", inflatedPack({{"ok.txt", "fine"}, {"ui/../../x", "escape"}})},
        {"an absolute path", inflatedPack({{"ok.txt", "fine"}, {"/tmp/x", "escape"}})},
        {"a backslash", inflatedPack({{"ok.txt", "fine"}, {"ui\\x", "escape"}})},
        {"a path that names the folder itself", inflatedPack({{"ok.txt", "fine"}, {"ui/..", "escape"}})},
        {"a member past the bodies",
         withIndex(rt::Value::object({{"ok.txt", pair(0, 2)}, {"b", pair(8, 3)}}))},
        {"an offset past the bodies",
         withIndex(rt::Value::object({{"ok.txt", pair(0, 2)}, {"b", pair(11, 0)}}))},
        {"a negative length", withIndex(rt::Value::object({{"ok.txt", pair(0, 2)}, {"b", pair(0, -1)}}))},
        {"a fractional offset", withIndex(rt::Value::object({{"ok.txt", pair(0, 2)}, {"b", pair(0.5, 1)}}))},
        {"an entry that is no pair", withIndex(rt::Value::object({{"ok.txt", pair(0, 2)}, {"b", "0,1"}}))},
        {"a pair of three", withIndex(rt::Value::object({{"ok.txt", rt::Value::array({0, 1, 2})}}))},
        {"an index that is no object", withIndex(rt::Value::array({1, 2}))},
        {"an index length beyond the pack", Bytes{0, 0, 0, 0, 0, 0, 0, 9}},
        {"no index length", Bytes{0, 0, 1}},
        {"an index that is no AMF3", Bytes{0xff, 0xff, 0xff, 0, 0, 0, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto pack = UpdatePack::read(c.inflated, dir / "storage");
        EXPECT_FALSE(pack);
    }
    EXPECT_FALSE(fsys::exists(dir / "storage"));
    EXPECT_FALSE(fsys::exists(dir / "x"));
}

TEST_F(UpdatePackTest, AFailedWriteIsReported) {
    // A folder stands where a file must go.
    fsys::create_directories(dir / "storage/ui/a.xml/inside");
    Bytes inflated = inflatedPack({{"first", "1"}, {"ui/a.xml", "<a/>"}});
    auto pack = UpdatePack::read(inflated, dir / "storage");
    ASSERT_TRUE(pack);
    auto unpacked = pack.value().unpack(inflated);
    EXPECT_FALSE(unpacked);
    EXPECT_NE(unpacked.error().find("ui/a.xml"), std::string::npos);
    // Bytes other than the ones read cannot be cut by its index.
    EXPECT_FALSE(pack.value().unpack(Bytes{1, 2}));
}

}  // namespace

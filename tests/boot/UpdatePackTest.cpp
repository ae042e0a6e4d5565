#include "boot/UpdatePack.h"

#include <gtest/gtest.h>

#include <functional>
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
        rt::ErrorKind kind;
    } cases[] = {
        {"a path that climbs out", inflatedPack({{"ok.txt", "fine"}, {"../x", "escape"}}),
         rt::ErrorKind::Malformed},
        {"a path that climbs out deeper", inflatedPack({{"ok.txt", "fine"}, {"ui/../../x", "escape"}}),
         rt::ErrorKind::Malformed},
        {"an absolute path", inflatedPack({{"ok.txt", "fine"}, {"/tmp/x", "escape"}}),
         rt::ErrorKind::Malformed},
        {"a backslash", inflatedPack({{"ok.txt", "fine"}, {"ui\\x", "escape"}}), rt::ErrorKind::Malformed},
        {"a path that names the folder itself", inflatedPack({{"ok.txt", "fine"}, {"ui/..", "escape"}}),
         rt::ErrorKind::Malformed},
        {"a member past the bodies",
         withIndex(rt::Value::object({{"ok.txt", pair(0, 2)}, {"b", pair(8, 3)}})), rt::ErrorKind::Malformed},
        {"an offset past the bodies",
         withIndex(rt::Value::object({{"ok.txt", pair(0, 2)}, {"b", pair(11, 0)}})),
         rt::ErrorKind::Malformed},
        {"a negative length", withIndex(rt::Value::object({{"ok.txt", pair(0, 2)}, {"b", pair(0, -1)}})),
         rt::ErrorKind::Malformed},
        {"a fractional offset", withIndex(rt::Value::object({{"ok.txt", pair(0, 2)}, {"b", pair(0.5, 1)}})),
         rt::ErrorKind::Malformed},
        {"an entry that is no pair", withIndex(rt::Value::object({{"ok.txt", pair(0, 2)}, {"b", "0,1"}})),
         rt::ErrorKind::Malformed},
        {"a pair of three", withIndex(rt::Value::object({{"ok.txt", rt::Value::array({0, 1, 2})}})),
         rt::ErrorKind::Malformed},
        {"an index that is no object", withIndex(rt::Value::array({1, 2})), rt::ErrorKind::Malformed},
        {"an index length beyond the pack", Bytes{0, 0, 0, 0, 0, 0, 0, 9}, rt::ErrorKind::Truncated},
        {"no index length", Bytes{0, 0, 1}, rt::ErrorKind::Truncated},
        {"an index that is no AMF3", Bytes{0xff, 0xff, 0xff, 0, 0, 0, 3}, rt::ErrorKind::Malformed},
        {"an index that refers to itself",
         Bytes{0, 0x0A, 0x0B, 0x01, 0x03, 0x73, 0x0A, 0x00, 0x01, 0, 0, 0, 8}, rt::ErrorKind::Malformed},
        {"a name of 300 bytes", inflatedPack({{"ok.txt", "fine"}, {"ui/" + std::string(300, 'n'), "long"}}),
         rt::ErrorKind::OverCap},
        {"a folder name of 300 bytes",
         inflatedPack({{"ok.txt", "fine"}, {std::string(300, 'd') + "/x", "long"}}), rt::ErrorKind::OverCap},
        {"a member under another member", inflatedPack({{"ui", "a file"}, {"ui/a.xml", "<a/>"}}),
         rt::ErrorKind::Malformed},
        {"a member under another, spelt apart", inflatedPack({{"ui/./x/b", "1"}, {"ui/x", "a file"}}),
         rt::ErrorKind::Malformed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto pack = UpdatePack::read(c.inflated, dir / "storage");
        ASSERT_FALSE(pack);
        EXPECT_EQ(pack.kind(), c.kind) << pack.error();
    }
    EXPECT_FALSE(fsys::exists(dir / "storage"));
    EXPECT_FALSE(fsys::exists(dir / "x"));
}

// What only the disk can tell (a folder where a file goes, a file where a
// folder goes, a folder link that leads out of storage) refuses the pack
// before its first member is written.
TEST_F(UpdatePackTest, APackTheDiskCannotTakeWritesNothing) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::string member;
    } cases[] = {
        {"a folder where a file goes", [&] { fsys::create_directories(dir / "storage/ui/a.xml/inside"); },
         "ui/a.xml"},
        {"a file where a folder goes",
         [&] { ASSERT_TRUE(rt::fs::writeAtomic(dir / "storage/ui", bytes("a file"))); }, "ui/a.xml"},
        {"a folder link out of storage",
         [&] {
             fsys::create_directories(dir / "storage");
             fsys::create_directories(dir / "outside");
             fsys::create_directory_symlink(dir / "outside", dir / "storage/ui");
         },
         "ui/a.xml"},
        {"a folder link deeper down",
         [&] {
             fsys::create_directories(dir / "storage/ui");
             fsys::create_directory_symlink("../..", dir / "storage/ui/up");
         },
         "ui/up/a.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fsys::remove_all(dir / "storage");
        fsys::remove_all(dir / "outside");
        c.prepare();
        Bytes inflated = inflatedPack({{"first", "1"}, {c.member, "<a/>"}});
        auto pack = UpdatePack::read(inflated, dir / "storage");
        ASSERT_TRUE(pack) << pack.error();
        auto unpacked = pack.value().unpack(inflated);
        ASSERT_FALSE(unpacked);
        EXPECT_EQ(unpacked.kind(), rt::ErrorKind::Io);
        EXPECT_NE(unpacked.error().find(c.member), std::string::npos) << unpacked.error();
        EXPECT_EQ(stored("first"), "<none>");
        EXPECT_FALSE(fsys::exists(dir / "outside/a.xml"));
        EXPECT_FALSE(fsys::exists(dir / "a.xml"));
    }
    // A link that stays inside storage is only a folder.
    fsys::remove_all(dir / "storage");
    fsys::create_directories(dir / "storage/real");
    fsys::create_directory_symlink("real", dir / "storage/ui");
    Bytes inflated = inflatedPack({{"ui/a.xml", "<a/>"}});
    auto pack = UpdatePack::read(inflated, dir / "storage");
    ASSERT_TRUE(pack && pack.value().unpack(inflated));
    EXPECT_EQ(stored("real/a.xml"), "<a/>");
    // Bytes other than the ones read cannot be cut by its index.
    EXPECT_FALSE(pack.value().unpack(Bytes{1, 2}));
}

}  // namespace

/*
 * Builds archives on disk, some with the writer and some byte by byte, and checks what the reader
 * makes of them. An archive is the member bodies back to back, then an AMF3 object that maps each
 * name to an offset and a length, then the size of that object in four bytes. The reader must
 * first accept the file in init, which judges the whole index; load then fetches one member at a
 * time from the file. The fixture gives each test a temporary folder and a reader that has opened
 * nothing yet.
 */
#include "engine/file/QvFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/file/QvfWriter.h"
#include "runtime/codec/Amf3Writer.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/FileTempFolder.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// A null result becomes the text "null", so a failed load shows as a readable mismatch in
// EXPECT_EQ instead of a null dereference.
std::string textOf(const std::shared_ptr<rt::ByteArray>& bytes) {
    return bytes ? std::string(bytes->text()) : "null";
}

// High byte first, whatever the host's own order: 1000 is 0x000003E8 and goes out as 00 00 03 E8.
void appendLength(Bytes& out, uint32_t n) {
    for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<uint8_t>(n >> shift));
}

// Bodies, then an index given as raw AMF3, then its length.
Bytes rawArchive(std::string_view bodies, const Bytes& amf3) {
    Bytes out = bytesOf(bodies);
    out.insert(out.end(), amf3.begin(), amf3.end());
    appendLength(out, static_cast<uint32_t>(amf3.size()));
    return out;
}

// Encodes with the real AMF3 writer, so an archive built from this has a well-formed index and can
// only be refused for what the index says.
Bytes amf3Of(const rt::Value& index) {
    Bytes out;
    rt::Amf3Writer(out).write(index);
    return out;
}

// One index entry: where the member starts in the bodies and how many bytes it has. Doubles let
// the tests ask for negative, fractional and huge values.
rt::Value pair(double offset, double length) {
    return rt::Value::array({offset, length});
}

// {"a": [double 0, double 3]}: a packer may write any number as a double.
Bytes doublePairIndex() {
    Bytes out = {0x0A, 0x0B, 0x01, 0x03, 'a', 0x09, 0x05, 0x01};
    for (double d : {0.0, 3.0}) {
        out.push_back(0x05);
        uint64_t bits;
        // Copying the bits into an integer lets the shifts below emit the high byte first on any
        // host; 3.0 goes out as 40 08 and then six zero bytes.
        std::memcpy(&bits, &d, sizeof bits);
        for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(bits >> shift));
    }
    out.push_back(0x01);
    return out;
}

class QvFileTest : public ::testing::Test {
protected:
    // Uses EXPECT_TRUE because a fatal ASSERT may only stand in a function that returns void, and
    // this one hands back the path.
    std::filesystem::path put(const Bytes& bytes, const char* name = "asset.qvf") {
        auto file = dir / name;
        EXPECT_TRUE(rt::fs::writeAtomic(file, bytes).ok());
        return file;
    }

    rt::FileTempFolder dir;
    QvFile archive;
};

TEST_F(QvFileTest, ReadsMembersInPlaceByTheirIndex) {
    QvfWriter writer;
    ASSERT_TRUE(writer.add("first.bin", "0123456789"));
    ASSERT_TRUE(writer.add("sound/fight.mp3", "abcdefghijklmnopqrst"));
    ASSERT_TRUE(writer.add("empty", ""));
    auto file = dir / "asset.qvf";
    ASSERT_TRUE(writer.write(file).ok());

    ASSERT_TRUE(archive.init(file));
    EXPECT_EQ(archive.getUrl(), file.string());
    // Bodies lie in the order they were added: first.bin takes bytes 0 to 9, so the next member
    // starts at 10.
    EXPECT_EQ(archive.urlObj().at("first.bin").offset, 0u);
    EXPECT_EQ(archive.urlObj().at("sound/fight.mp3").offset, 10u);
    EXPECT_EQ(archive.urlObj().at("sound/fight.mp3").length, 20u);

    EXPECT_EQ(textOf(archive.load("first.bin")), "0123456789");
    EXPECT_EQ(textOf(archive.load("sound/fight.mp3")), "abcdefghijklmnopqrst");
    // A member of length 0 is empty, not the rest of the file.
    auto empty = archive.load("empty");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->length(), 0u);
    EXPECT_EQ(archive.load("absent"), nullptr);
    // The folder part of a member's name is not a member itself.
    EXPECT_EQ(archive.load("sound"), nullptr);
    // Every load reads again into bytes of its own.
    EXPECT_NE(archive.load("first.bin"), archive.load("first.bin"));
}

TEST_F(QvFileTest, WholeNumbersWrittenAsDoublesAreAccepted) {
    auto file = put(rawArchive("xyz", doublePairIndex()));
    ASSERT_TRUE(archive.init(file));
    EXPECT_EQ(textOf(archive.load("a")), "xyz");
}

TEST_F(QvFileTest, MissingArchiveIsRefusedAndNothingIsCreated) {
    EXPECT_FALSE(archive.init(dir / "asset.qvf"));
    EXPECT_FALSE(rt::fs::exists(dir / "asset.qvf"));
    EXPECT_EQ(archive.load("a"), nullptr);
}

struct BadArchive {
    const char* what;
    Bytes bytes;
};

// Every case must fail in init, lose its file and answer null to later loads. Most have ten bytes
// of bodies, so a member may end at 10 at the latest: offset 5 with length 6 ends at 11, one byte
// into the index, and so does offset 3 with length 8.
TEST_F(QvFileTest, UntrustworthyArchivesAreRefusedAndDeleted) {
    // The file is 14 bytes long, ten of bodies and four of length, but claims an index of 1000.
    Bytes beyond = bytesOf("0123456789");
    appendLength(beyond, 1000);
    Bytes noIndex = bytesOf("0123456789");
    appendLength(noIndex, 0);
    // {"a": <the index itself>}
    const Bytes cyclic = {0x0A, 0x0B, 0x01, 0x03, 'a', 0x0A, 0x00, 0x01};

    const std::vector<BadArchive> cases = {
        {"shorter than its index length", bytesOf("ab")},
        {"index length beyond the file", beyond},
        {"zero index length", noIndex},
        {"malformed AMF3", rawArchive("0123456789", {0x0A, 0xFF})},
        {"null index", rawArchive("0123456789", amf3Of(rt::Value::null()))},
        {"index not an object", rawArchive("0123456789", amf3Of(pair(0, 1)))},
        {"cyclic index", rawArchive("0123456789", cyclic)},
        {"entry not an array", rawArchive("0123456789", amf3Of(rt::Value::object({{"a", 5}})))},
        {"entry of three numbers",
         rawArchive("0123456789", amf3Of(rt::Value::object({{"a", rt::Value::array({0, 1, 2})}})))},
        {"entry of texts",
         rawArchive("0123456789", amf3Of(rt::Value::object({{"a", rt::Value::array({"0", "1"})}})))},
        {"negative offset", rawArchive("0123456789", amf3Of(rt::Value::object({{"a", pair(-1, 1)}})))},
        {"fractional length", rawArchive("0123456789", amf3Of(rt::Value::object({{"a", pair(0, 1.5)}})))},
        {"huge offset", rawArchive("0123456789", amf3Of(rt::Value::object({{"a", pair(1e300, 1)}})))},
        // The bodies end where the index begins; a member reaching into the
        // index or past the file is refused like one far outside.
        {"member into the index", rawArchive("0123456789", amf3Of(rt::Value::object({{"a", pair(5, 6)}})))},
        {"member past the file", rawArchive("0123456789", amf3Of(rt::Value::object({{"a", pair(10, 500)}})))},
        {"name climbing out",
         rawArchive("0123456789", amf3Of(rt::Value::object({{"../secret", pair(0, 1)}})))},
        {"absolute name", rawArchive("0123456789", amf3Of(rt::Value::object({{"/etc/passwd", pair(0, 1)}})))},
        // One bad entry refuses the archive even when the others are fine.
        {"one bad entry among good",
         rawArchive("0123456789", amf3Of(rt::Value::object({{"good", pair(0, 10)}, {"bad", pair(3, 8)}})))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto file = put(c.bytes);
        // A new reader for each case, so nothing an earlier init left behind can answer the loads
        // below.
        QvFile refused;
        EXPECT_FALSE(refused.init(file));
        EXPECT_FALSE(rt::fs::exists(file));
        EXPECT_EQ(refused.load("a"), nullptr);
        // Only the last case has an entry of this name. Its own range is fine, 0 to 10, yet a
        // refused archive hands out none of its members.
        EXPECT_EQ(refused.load("good"), nullptr);
    }
}

TEST_F(QvFileTest, MemberThatCannotBeReadAnymoreIsNull) {
    QvfWriter writer;
    writer.add("a", "first");
    writer.add("b", "second member");
    auto file = dir / "asset.qvf";
    ASSERT_TRUE(writer.write(file).ok());
    ASSERT_TRUE(archive.init(file));

    // "first" fills bytes 0 to 4 and "second member" bytes 5 to 17, so a cut at 5 leaves a whole
    // and b without a byte. The cut also takes the index off the file, so a can only be found
    // through what init has already read.
    std::filesystem::resize_file(file, 5);
    EXPECT_EQ(archive.load("b"), nullptr);
    EXPECT_EQ(textOf(archive.load("a")), "first");
}

TEST_F(QvFileTest, WriterRefusesNamesNoLoadCouldAskFor) {
    QvfWriter writer;
    EXPECT_TRUE(writer.add("ui/a.skn", "one"));
    // The first name repeats the member added above, so a duplicate is refused as well; the others
    // are empty, climb out, are absolute, or have an empty part, a backslash or a trailing slash.
    for (const char* name : {"ui/a.skn", "", "../up", "/abs", "a//b", "a\\b", "dir/"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(writer.add(name, "two"));
    }
    // None of the refused names left an entry behind, and the duplicate did not add a second one.
    EXPECT_EQ(writer.size(), 1u);
}

TEST_F(QvFileTest, WriterPacksAFolderByRelativePaths) {
    auto folder = dir / "assets";
    ASSERT_TRUE(rt::fs::writeAtomic(folder / "ui/login.skn", bytesOf("skin")).ok());
    ASSERT_TRUE(rt::fs::writeAtomic(folder / "sound/fight.mp3", bytesOf("mp3")).ok());
    ASSERT_TRUE(rt::fs::writeAtomic(folder / "language.amf", bytesOf("")).ok());
    ASSERT_TRUE(rt::fs::makeFolders(folder / "empty"));

    QvfWriter writer;
    ASSERT_TRUE(writer.addFolder(folder).ok());
    auto file = dir / "out/asset.qvf";
    ASSERT_TRUE(writer.write(file).ok());

    ASSERT_TRUE(archive.init(file));
    // Three files make three entries; the folder without files adds none, while the file without
    // bytes counts.
    EXPECT_EQ(archive.urlObj().size(), 3u);
    EXPECT_EQ(textOf(archive.load("ui/login.skn")), "skin");
    EXPECT_EQ(textOf(archive.load("sound/fight.mp3")), "mp3");
    EXPECT_EQ(textOf(archive.load("language.amf")), "");
    // Sorted by path, so the same folder always makes the same bytes.
    EXPECT_EQ(archive.urlObj().at("language.amf").offset, 0u);
    // The empty language.amf before it takes no room, so this member starts at 0 too, and its
    // three bytes put ui/login.skn at 3.
    EXPECT_EQ(archive.urlObj().at("sound/fight.mp3").offset, 0u);
    EXPECT_EQ(archive.urlObj().at("ui/login.skn").offset, 3u);

    QvfWriter again;
    ASSERT_TRUE(again.addFolder(folder).ok());
    EXPECT_EQ(again.bytes().value(), writer.bytes().value());
    EXPECT_FALSE(QvfWriter().addFolder(dir / "missing").ok());
}

}  // namespace

/*
 * Checks the store's starting data from JSON source to AMF3 file and back. SeedPack::build writes
 * one object without compression, and SeedPack::read accepts just that form. The committed asset
 * is compared with a fresh build of its source, and small inputs cover value kinds and refusals.
 */
#include "seedpack/SeedPack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/codec/Amf3.h"
#include "runtime/value/ByteArray.h"

namespace {

using seedpack::SeedPack;

// A file that cannot be opened reads as an empty string, so the caller checks the source before it
// builds.
std::string readSource(const std::string& relative) {
    std::ifstream in(std::filesystem::path(TOVAN_SOURCE_DIR) / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(SeedPackTest, CommittedFileIsTheBuildOfItsSource) {
    std::string source = readSource("tools/seedpack/data.json");
    ASSERT_FALSE(source.empty());
    auto built = SeedPack::build(source);
    ASSERT_TRUE(built) << built.error();
    EXPECT_EQ(built.value(), bytesOf(readSource("assets/ui/data.amf")))
        << "assets/ui/data.amf is stale: build the data_amf target";
    // Equal bytes alone would not show that the reader accepts them, so the build is read back as
    // well.
    EXPECT_TRUE(SeedPack::read(built.value())) << "the committed seed does not read back";
}

// The file is what the store's first run reads: one uncompressed AMF3 record
// from the first byte, members in the source's order, kinds kept.
TEST(SeedPackTest, BuildIsOneUncompressedAmf3Record) {
    // The sample mixes nested object, boolean, fraction, integer list, non-ASCII text and null, so
    // a kind lost in packing shows up in the deep comparison.
    auto built =
        SeedPack::build(R"({"music":{"on":true,"volume":0.5},"init_tips":[1,2],"name":"侠客","n":null})");
    ASSERT_TRUE(built) << built.error();
    EXPECT_EQ(built.value()[0], 0x0A);  // the object marker, no header
    rt::ByteArray amf(built.value());
    auto record = rt::Amf3::read(amf);
    ASSERT_TRUE(record) << record.error();
    EXPECT_EQ(amf.bytesAvailable(), 0u);
    EXPECT_TRUE(record.value().deepEquals(rt::Value::object({
        {"music", rt::Value::object({{"on", true}, {"volume", 0.5}})},
        {"init_tips", rt::Value::array({1, 2})},
        {"name", "侠客"},
        {"n", nullptr},
    })));
    // The same bytes go through the plain AMF3 reader and SeedPack::read, and both must give equal
    // records.
    auto read = SeedPack::read(built.value());
    ASSERT_TRUE(read) << read.error();
    EXPECT_TRUE(read.value().deepEquals(record.value()));
}

TEST(SeedPackTest, RefusesSourcesAndFilesThatAreNotOneRecord) {
    const char* sources[] = {
        "",               // not JSON
        R"({"a": 1)",     // truncated
        R"([{"a": 1}])",  // a list, not a record
        R"("a")",         //
        R"({"": 1})",     // an empty key cannot be stored
    };
    for (const char* source : sources) EXPECT_FALSE(SeedPack::build(source)) << source;

    std::vector<uint8_t> trailing = SeedPack::build(R"({"a":1})").value();
    // 0x01 is AMF3 null, a complete value in itself, so the file is refused for holding a second
    // value and not for a broken one.
    trailing.push_back(0x01);
    rt::ByteArray list;
    rt::Amf3::write(list, rt::Value::array({1}));
    // In order: no bytes, an object marker with nothing behind it, a record with a value after it,
    // and a valid list where a record is required.
    const std::vector<std::vector<uint8_t>> files = {
        {},
        {0x0A},
        trailing,
        {list.view().begin(), list.view().end()},
    };
    for (size_t i = 0; i < files.size(); ++i) EXPECT_FALSE(SeedPack::read(files[i])) << i;
}

}  // namespace

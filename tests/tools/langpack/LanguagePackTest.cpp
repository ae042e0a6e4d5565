/*
 * Checks the language table from source to packed file and back. LanguagePack::build turns JSON of
 * numbered texts into a compressed AMF3 object, and LanguagePack::read reverses it or returns an
 * error. Two tests compare the committed asset with its source and with a fixed key list; the
 * others use small inputs made in place to pin the format and the refusals.
 */
#include "langpack/LanguagePack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/codec/Amf3.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/ValueObject.h"
#include "runtime/zip/Deflate.h"

namespace {

using langpack::LanguagePack;

// Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty string and no
// error, which is why the source is checked for emptiness before it is built.
std::string readSource(const std::string& relative) {
    std::ifstream in(std::filesystem::path(TOVAN_SOURCE_DIR) / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(LanguagePackTest, CommittedFileIsTheBuildOfItsSource) {
    std::string source = readSource("tools/langpack/language.json");
    ASSERT_FALSE(source.empty());
    auto built = LanguagePack::build(source);
    ASSERT_TRUE(built) << built.error();
    // The comparison is byte for byte on compressed data, so a change in the compressor's output
    // makes the asset stale even when the texts are the same.
    EXPECT_EQ(built.value(), bytesOf(readSource("assets/ui/language.amf")))
        << "assets/ui/language.amf is stale: build the language_amf target";
}

// The keys the client reads, each with a text.
TEST(LanguagePackTest, CommittedFileHoldsEveryKeyTheClientReads) {
    auto table = LanguagePack::read(bytesOf(readSource("assets/ui/language.amf")));
    ASSERT_TRUE(table) << table.error();
    // The loop adds 10000 to 10010. The lists are compared whole, so a missing key, an extra key
    // or another order in the file fails the test.
    std::vector<std::string> keys = {"7", "11", "12", "13", "14", "15", "16", "17", "22", "23", "25", "28"};
    for (int level = 0; level <= 10; ++level) keys.push_back(std::to_string(10000 + level));
    keys.push_back("20000");
    keys.push_back("20003");
    std::vector<std::string> found;
    for (const auto& [name, text] : table.value().asObject()->entries()) {
        found.push_back(name);
        EXPECT_FALSE(text.stringView().empty()) << name;
    }
    EXPECT_EQ(found, keys);
}

// The file is exactly what the loader expects: a raw DEFLATE stream (no zlib
// header) whose inflated bytes are one AMF3 object and nothing after it.
TEST(LanguagePackTest, BuildIsRawDeflateOfOneAmf3Object) {
    auto built = LanguagePack::build(R"({"10000":"未入境界","7":"生命"})");
    ASSERT_TRUE(built) << built.error();
    // The last argument asks for a raw stream; the default cap bounds the inflated size.
    auto inflated = rt::Deflate::inflate(built.value(), rt::Deflate::DEFAULT_CAP, true);
    ASSERT_TRUE(inflated) << inflated.error();
    rt::ByteArray amf(std::move(inflated.value()));
    EXPECT_EQ(amf.view()[0], 0x0A);  // AMF3 object marker first: no header
    auto value = rt::Amf3::read(amf);
    ASSERT_TRUE(value) << value.error();
    // Nothing may be left once the one value has been read.
    EXPECT_EQ(amf.bytesAvailable(), 0u);
    EXPECT_EQ(value.value()["10000"].toString(), "未入境界");
    EXPECT_EQ(value.value()["7"].toString(), "生命");
    EXPECT_EQ(value.value().size(), 2u);
}

TEST(LanguagePackTest, RefusesSourcesThatAreNotKeyedTexts) {
    // Keys must be canonical decimal numbers: "07" is refused because it would be a second
    // spelling of "7". The ten-digit key is refused for its size alone.
    const char* sources[] = {
        "",                       // not JSON
        R"({"7": "a")",           // truncated
        R"(["a"])",               // not an object
        R"({"7": 1})",            // not a text
        R"({"7": null})",         //
        R"({"seven": "a"})",      // not a number
        R"({"07": "a"})",         // not canonical
        R"({"-7": "a"})",         //
        R"({"": "a"})",           //
        R"({"1000000000": "a"})"  // beyond the keys the client forms
    };
    for (const char* source : sources) EXPECT_FALSE(LanguagePack::build(source)) << source;
    // An empty object is still a valid source, so refusal is not tied to the number of texts.
    EXPECT_TRUE(LanguagePack::build("{}"));
}

TEST(LanguagePackTest, ReadRefusesFilesThatAreNotTables) {
    // The two buffers hold well-formed AMF3 that is still no table: one is an array, the other an
    // object with one byte after it. Both are deflated below, so the refusal must come from the
    // content and not from the compression.
    rt::ByteArray notTable;
    rt::Amf3::write(notTable, rt::Value::array({"a"}));
    rt::ByteArray trailing;
    rt::Amf3::write(trailing, rt::Value::object({{"7", "a"}}));
    trailing.writeU8(0);
    const std::vector<std::vector<uint8_t>> files = {
        {},
        bytesOf("not deflate at all"),
        rt::Deflate::deflate(bytesOf("\x0A")),  // truncated object
        rt::Deflate::deflate(notTable.view()),
        rt::Deflate::deflate(trailing.view()),
    };
    // The index is printed because the inputs are binary.
    for (size_t i = 0; i < files.size(); ++i) EXPECT_FALSE(LanguagePack::read(files[i])) << i;
}

}  // namespace

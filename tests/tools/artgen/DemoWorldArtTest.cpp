// The demo world's tables and scripts name art: every item's icon, every
// building of the building table and every drama chat's background has to
// be made by a family here, or the bag shows an empty cell, the world a hole
// where the building stands and the chat its figures on nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "artgen/ArtFamily.h"
#include "artgen/ArtOutput.h"
#include "runtime/codec/Json.h"
#include "runtime/codec/Xml.h"
#include "runtime/text/FontSetup.h"
#include "runtime/value/Value.h"
#include "runtime/value/ValueObject.h"

namespace {

const std::filesystem::path DEMO = std::filesystem::path(TOVAN_SOURCE_DIR) / "tools/devserver/demo";

rt::Value readJson(const std::string& name) {
    std::ifstream in(DEMO / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = rt::Json::parse(text.str());
    EXPECT_TRUE(parsed) << name;
    return parsed ? parsed.value() : rt::Value();
}

// The body of the table that the first rule of file answering (pack, type) sends.
rt::Value tableBody(const std::string& file, int pack, int type, const char* form) {
    const rt::Value rules = readJson(file)["rules"];
    for (size_t i = 0; i < rules.size(); ++i) {
        if (rules[i]["id"].toInt() != pack || rules[i]["type"].toInt() != type) continue;
        return rules[i]["reply"][0]["parts"][2][form];
    }
    return rt::Value();
}

class DemoWorldArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        rt::FontSetup::setConfigFile(TOVAN_SOURCE_DIR "/assets/fonts.conf");
        for (const artgen::ArtFamily* family : artgen::ArtFamily::all()) family->make(out());
    }
    static artgen::ArtOutput& out() {
        static artgen::ArtOutput made;
        return made;
    }
};

TEST_F(DemoWorldArtTest, EveryItemOfTheItemTableHasItsIcon) {
    const rt::Value rows = tableBody("bag.json", 1007, 10, "json");
    ASSERT_GT(rows.size(), 0u);
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string path = "icon/" + std::to_string(rows[i][2].toInt()) + ".png";
        EXPECT_TRUE(out().has(path)) << "item " << rows[i][0].toInt() << " names " << path;
    }
}

TEST_F(DemoWorldArtTest, EveryBuildingOfTheBuildingTableHasItsArt) {
    const rt::Value table = tableBody("world.json", 1004, 1, "amf");
    const rt::ValueObject* rows = table.asObject();
    ASSERT_TRUE(rows && table.size() > 0);
    for (const auto& [id, row] : rows->entries()) {
        const std::string path = "building/" + id;
        EXPECT_TRUE(out().has(path + ".png") || out().has(path + ".xml")) << "building " << id;
    }
}

TEST_F(DemoWorldArtTest, EveryDramaChatHasItsBackground) {
    int chats = 0;
    for (const auto& [path, bytes] : out().story()) {
        if (!path.starts_with("taskEvent/chat_")) continue;
        ++chats;
        auto script = rt::Xml::parse(bytes);
        ASSERT_TRUE(script) << path;
        const std::string bg = script.value().root().attr("bg");
        if (!bg.empty()) EXPECT_TRUE(out().has("fight/" + bg)) << path << " names " << bg;
    }
    EXPECT_GT(chats, 0);
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/codec/Json.h"
#include "runtime/value/Value.h"

// The demo world is one scripted server shared by the tests and the run
// command, written by hand across many files: these checks keep its tables
// answering each fetch once and its rows pointing at rows that exist.
namespace {

const std::filesystem::path DEMO = std::filesystem::path(TOVAN_SOURCE_DIR) / "tools/devserver/demo";

// Guardian feed and treatment of the guild station (LeagueBuildingData).
constexpr int FEED_ITEM = 130000, TREAT_ITEM = 130001;
constexpr int ITEM_PACK = 1007, ITEM_TABLE = 10, BAG_RECORDS = 1;
constexpr int ITEM_COLUMNS = 21, ITEM_ICON = 2;
constexpr int ACHIEVE_PACK = 1094, ACHIEVE_TABLE = 100, LINK_TABLE = 101, ACHIEVE_LINK = 10;
// Main types of the link table that name a screen: 0 to 31 but 12.
constexpr int LINK_MAIN_MAX = 31, LINK_MAIN_NONE = 12;
// The role-chosen answer's fight record and party (PlayerData, LineupData).
constexpr int LOGIN_PACK = 3, ROLE_CHOSEN = 6, FIGHT_PACK = 1011, FIGHT_RECORD = 1;
constexpr int LINEUP_PACK = 1006, PARTY = 10;

rt::Value readJson(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = rt::Json::parse(text.str());
    EXPECT_TRUE(parsed) << path;
    return parsed ? parsed.value() : rt::Value();
}

// A frame that answers a static table: the cached-version flag, the version
// and the rows.
bool isTableReply(const rt::Value& frame) {
    const rt::Value& parts = frame["parts"];
    return parts.size() >= 3 && parts[0].has("u8") && parts[1].has("hex") &&
           (parts[2].has("json") || parts[2].has("amf"));
}

class DemoWorld {
public:
    DemoWorld() {
        const rt::Value includes = readJson(DEMO / "demo.json")["include"];
        for (size_t i = 0; i < includes.size(); ++i) {
            const std::string name = includes[i].toString();
            files_.emplace_back(name, readJson(DEMO / name));
        }
    }

    // Every rule answering a table fetch, by (pack, type), with its file.
    std::map<std::pair<int, int>, std::vector<std::string>> tableRules() const {
        std::map<std::pair<int, int>, std::vector<std::string>> rules;
        forEachRule([&](const std::string& file, const rt::Value& rule) {
            const rt::Value& reply = rule["reply"];
            for (size_t i = 0; i < reply.size(); ++i)
                if (isTableReply(reply[i])) {
                    rules[{rule["id"].toInt(), rule["type"].toInt()}].push_back(file);
                    break;
                }
        });
        return rules;
    }

    // The rows of the first rule answering (pack, type), as the server sends them.
    rt::Value tableRows(int pack, int type) const {
        rt::Value rows;
        forEachRule([&](const std::string&, const rt::Value& rule) {
            if (!rows.isUndefined() || rule["id"].toInt() != pack || rule["type"].toInt() != type) return;
            const rt::Value& frame = rule["reply"][0];
            if (isTableReply(frame)) rows = frame["parts"][2]["json"];
        });
        return rows;
    }

    // Every frame the server sends, whether on connecting or as a reply.
    template <typename F>
    void forEachFrame(F&& visit) const {
        for (const auto& [file, world] : files_) {
            const rt::Value& onConnect = world["onConnect"];
            for (size_t i = 0; i < onConnect.size(); ++i) visit(file, onConnect[i]);
        }
        forEachRule([&](const std::string& file, const rt::Value& rule) {
            const rt::Value& reply = rule["reply"];
            for (size_t i = 0; i < reply.size(); ++i) visit(file, reply[i]);
        });
    }

    // Every rule of the included files, with its file.
    template <typename F>
    void forEachRule(F&& visit) const {
        for (const auto& [file, world] : files_) {
            const rt::Value& rules = world["rules"];
            for (size_t i = 0; i < rules.size(); ++i) visit(file, rules[i]);
        }
    }

private:
    std::vector<std::pair<std::string, rt::Value>> files_;
};

// The server answers a fetch with its first matching rule: a second rule for
// the same table is never served and only misleads whoever edits it.
TEST(DemoWorldTablesTest, EachTableIsAnsweredByOneRule) {
    DemoWorld world;
    const auto rules = world.tableRules();
    EXPECT_GE(rules.size(), 70u);
    for (const auto& [key, files] : rules) {
        std::string where;
        for (const auto& file : files) where += file + " ";
        EXPECT_EQ(files.size(), 1u) << "pack " << key.first << " type " << key.second << " in " << where;
    }
}

TEST(DemoWorldTablesTest, ItemRowsAreWholeAndEveryNamedItemHasOne) {
    DemoWorld world;
    const rt::Value rows = world.tableRows(ITEM_PACK, ITEM_TABLE);
    ASSERT_GT(rows.size(), 0u);
    std::set<int> items;
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rt::Json::stringify(rows[i]));
        EXPECT_EQ(rows[i].size(), static_cast<size_t>(ITEM_COLUMNS));
        EXPECT_TRUE(rows[i][0].isInt() && rows[i][ITEM_ICON].isInt());
        EXPECT_TRUE(items.insert(rows[i][0].toInt()).second) << "item listed twice";
    }

    std::set<int> named{FEED_ITEM, TREAT_ITEM};
    world.forEachFrame([&](const std::string&, const rt::Value& frame) {
        if (frame["id"].toInt() != ITEM_PACK || frame["type"].toInt() != BAG_RECORDS) return;
        const rt::Value& records = frame["json"];
        for (size_t i = 0; i < records.size(); ++i) named.insert(records[i][1].toInt());
    });
    EXPECT_GT(named.size(), 2u) << "no bag records found";
    for (int id : named) EXPECT_TRUE(items.count(id)) << "item " << id << " has no row of the item table";
}

// An achievement's goto button follows its link; a link id the link table
// lacks, or a row naming no screen, leaves the button leading nowhere.
TEST(DemoWorldTablesTest, AchievementLinksNameLinkRowsThatNameScreens) {
    DemoWorld world;
    const rt::Value links = world.tableRows(ACHIEVE_PACK, LINK_TABLE);
    ASSERT_GT(links.size(), 0u);
    std::set<int> ids;
    for (size_t i = 0; i < links.size(); ++i) {
        SCOPED_TRACE(rt::Json::stringify(links[i]));
        ids.insert(links[i][0].toInt());
        const std::string types = links[i][2].toString();
        const int mainType = std::atoi(types.substr(0, types.find(',')).c_str());
        EXPECT_TRUE(mainType >= 0 && mainType <= LINK_MAIN_MAX && mainType != LINK_MAIN_NONE);
    }
    const rt::Value achievements = world.tableRows(ACHIEVE_PACK, ACHIEVE_TABLE);
    ASSERT_GT(achievements.size(), 0u);
    for (size_t i = 0; i < achievements.size(); ++i) {
        const int link = achievements[i][ACHIEVE_LINK].toInt();
        if (link != 0) {
            EXPECT_TRUE(ids.count(link)) << "achievement " << achievements[i][0].toInt();
        }
    }
}

// The head frame reads the role's hit points from its own entry of the party
// and their most from the role's fight record: a role-chosen answer whose two
// records disagree shows more hit points than the most.
TEST(DemoWorldTablesTest, EachRolesFightRecordAgreesWithItsPartyEntry) {
    DemoWorld world;
    size_t roles = 0;
    world.forEachRule([&](const std::string& file, const rt::Value& rule) {
        if (rule["id"].toInt() != LOGIN_PACK || rule["type"].toInt() != ROLE_CHOSEN) return;
        const rt::Value& reply = rule["reply"];
        int mostHp = -1;
        rt::Value party;
        for (size_t i = 0; i < reply.size(); ++i) {
            const int id = reply[i]["id"].toInt(), type = reply[i]["type"].toInt();
            if (id == FIGHT_PACK && type == FIGHT_RECORD) mostHp = reply[i]["json"][0].toInt();
            if (id == LINEUP_PACK && type == PARTY) party = readJson(DEMO / reply[i]["file"].toString());
        }
        if (mostHp < 0 || party.size() == 0) return;
        ++roles;
        const rt::Value& own = party[0];
        SCOPED_TRACE(file + " role " + rt::Json::stringify(rule["payload"][0]));
        EXPECT_EQ(own[3][0].toInt(), mostHp) << "the party entry's most hit points";
        EXPECT_LE(own[2][0].toInt(), mostHp) << "the party entry's hit points";
    });
    EXPECT_GE(roles, 2u) << "the demo and channel roles";
}

}  // namespace

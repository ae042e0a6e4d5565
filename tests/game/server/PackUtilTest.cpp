/*
 * Checks both directions of the message payloads: values written as JSON text for requests, and
 * reply bytes turned into values and dispatched as events. Replies come in two forms, JSON text
 * and the binary table form, and dispatchReply picks one by the reply's type. The writer hands out
 * one shared buffer, while a table record must own its bytes, because the payload it came from is
 * reused.
 */
#include "game/server/PackUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "runtime/value/ByteArray.h"
#include "support/world/ModelWorld.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytesOf(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

const Bytes VERSION = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                       0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};

// Builds a fresh table reply: the effect byte, the version, then the table text. The vector is
// first filled with the effect byte throughout, and the copy from index 1 leaves it standing at
// index 0 alone.
Bytes tableReply(uint8_t effect, const Bytes& version, const std::string& data) {
    Bytes out(1 + version.size(), effect);
    std::copy(version.begin(), version.end(), out.begin() + 1);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

class PackUtilTest : public ModelWorldTest {};

TEST_F(PackUtilTest, DataToJsonByteWritesTheJsonText) {
    const std::vector<std::pair<rt::Value, std::string>> cases = {
        {1, "1"},
        {"abc", "\"abc\""},
        {rt::Value::array(), "[]"},
        {rt::Value::array({12, "名字", true, nullptr, 1.5}), "[12,\"名字\",true,null,1.5]"},
        {false, "false"},
    };
    for (const auto& [value, text] : cases) {
        // The result refers to the shared buffer, so it has to be compared before the next call
        // rewrites it.
        const rt::ByteArray& out = PackUtil::dataToJsonByte(value);
        EXPECT_EQ(out.vector(), bytesOf(text)) << text;
    }
}

TEST_F(PackUtilTest, DataToJsonByteReusesOneBuffer) {
    rt::ByteArray& first = PackUtil::dataToJsonByte(rt::Value::array({"a long first request", 1, 2, 3}));
    const uint8_t* storage = first.data();
    rt::ByteArray& second = PackUtil::dataToJsonByte(7);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.vector(), bytesOf("7"));
    // Smaller texts fit the storage the first one grew.
    EXPECT_EQ(second.data(), storage);
}

TEST_F(PackUtilTest, ByteToTableObjReadsTheTableReplyForm) {
    struct Case {
        const char* name;
        Bytes payload;
        bool ok;
        bool effect;
        Bytes byte;
    };
    // A non-zero first byte ends the reading, so the 1, 2, 3 after 0x7F are ignored. After a zero
    // all 16 version bytes must follow: five are a failure, while 16 with nothing behind them give
    // an empty table.
    const std::vector<Case> cases = {
        {"current copy", {0x01}, true, true, {}},
        {"any non-zero byte is current", {0x7F, 1, 2, 3}, true, true, {}},
        {"fresh table", tableReply(0, VERSION, "[[1,\"a\"]]"), true, false, bytesOf("[[1,\"a\"]]")},
        {"fresh and empty", tableReply(0, VERSION, ""), true, false, {}},
        {"nothing at all", {}, false, false, {}},
        {"version cut short", {0, 1, 2, 3, 4, 5}, false, false, {}},
    };
    for (const Case& c : cases) {
        rt::ByteArray payload(c.payload);
        auto record = PackUtil::byteToTableObj(payload);
        ASSERT_EQ(record.ok(), c.ok) << c.name;
        if (!c.ok) continue;
        const rt::Value& v = record.value();
        EXPECT_EQ(v["effect"].toBool(), c.effect) << c.name;
        if (c.effect) {
            EXPECT_FALSE(v.has("version")) << c.name;
            EXPECT_FALSE(v.has("byte")) << c.name;
            continue;
        }
        ASSERT_TRUE(v["version"].isBytes()) << c.name;
        EXPECT_EQ(v["version"].asBytes()->vector(), VERSION) << c.name;
        ASSERT_TRUE(v["byte"].isBytes()) << c.name;
        EXPECT_EQ(v["byte"].asBytes()->vector(), c.byte) << c.name;
    }
}

TEST_F(PackUtilTest, TheRecordOutlivesTheReusedPayload) {
    rt::ByteArray payload(tableReply(0, VERSION, "[1]"));
    auto record = PackUtil::byteToTableObj(payload);
    ASSERT_TRUE(record.ok());
    // Refilling the payload would show through here if the record still pointed into it.
    payload.clear();
    payload.writeUTFBytes("overwritten by the next frame");
    EXPECT_EQ(record.value()["byte"].asBytes()->text(), "[1]");
}

TEST_F(PackUtilTest, DispatchReplyFollowsTheUsualRule) {
    std::vector<std::pair<std::string, rt::Value>> got;
    for (const char* type : {"pack_bag_recv1", "pack_bag_recv10", "pack_bag_recv2"}) {
        // The type is captured by value because the loop variable moves on before the listener
        // runs.
        EventManager::addEventListener(
            type, rt::listener([&got, type](const rt::Value& v) { got.emplace_back(type, v); }));
    }
    rt::ByteArray json(std::string_view("[0,\"ok\"]"));
    // The last argument lists the types read as tables: 1 is not in it and is parsed as JSON, 10
    // is and goes through the table form.
    EXPECT_TRUE(PackUtil::dispatchReply("pack_bag_recv", 1, json, {10, 11}));
    rt::ByteArray table(Bytes{1});
    EXPECT_TRUE(PackUtil::dispatchReply("pack_bag_recv", 10, table, {10, 11}));
    rt::ByteArray broken(std::string_view("[0,"));
    EXPECT_FALSE(PackUtil::dispatchReply("pack_bag_recv", 2, broken, {10, 11}));
    rt::ByteArray shortTable(Bytes{0, 1});
    EXPECT_FALSE(PackUtil::dispatchReply("pack_bag_recv", 10, shortTable, {10, 11}));

    // Types 2 and 10 both have listeners, so a dispatch from either of the failed replies would
    // have made this count larger.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].first, "pack_bag_recv1");
    EXPECT_TRUE(got[0].second.deepEquals(rt::Value::array({0, "ok"})));
    EXPECT_EQ(got[1].first, "pack_bag_recv10");
    EXPECT_TRUE(got[1].second["effect"].toBool());
}

}  // namespace

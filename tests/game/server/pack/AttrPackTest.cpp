#include "game/server/pack/AttrPack.h"

#include <functional>
#include <string>
#include <vector>

#include "game/server/PackConfig.h"
#include "game/server/pack/PackLink.h"
#include "runtime/codec/Json.h"

namespace {

using packtest::Heard;

void receive(int type, std::string_view payload) {
    rt::ByteArray bytes(payload);
    AttrPack::recvData(type, bytes);
}

// A role summary of 27 elements with this uid and name.
std::string summary(int uid, std::string_view name) {
    rt::Value s = rt::Value::array({uid, name});
    for (int i = 2; i < 26; ++i) s.push(i == 2 || i == 19 ? rt::Value("") : rt::Value(i));
    s.push("");
    return rt::Json::stringify(s);
}

class AttrPackTest : public packtest::PackLinkTest {};

TEST_F(AttrPackTest, RequestsCarryTheirTypeAndPayload) {
    struct Case {
        std::function<void()> send;
        int type;
        std::string payload;
    };
    const rt::ByteArray version(std::vector<uint8_t>(16, 0xAB));
    const Case cases[] = {
        {[] { AttrPack::getVitBy12(); }, 12, ""},
        {[] { AttrPack::getVitBy18(); }, 18, ""},
        {[] { AttrPack::getTable(nullptr); }, 100, ""},
        {[&] { AttrPack::getBuyVitTable(&version); }, 101, std::string(16, '\xAB')},
        {[] { AttrPack::getLvPrizeTable(nullptr); }, 102, ""},
        {[] { AttrPack::selectBaseRoleFromUid(41); }, 1000, "41"},
        {[] { AttrPack::selectBaseRoleFromName("少侠"); }, 1001, "\"少侠\""},
        {[] { AttrPack::isOnlineFromUid(41); }, 1002, "41"},
        {[] { AttrPack::isOnlineFromName("少侠"); }, 1003, "\"少侠\""},
        {[] { AttrPack::buyVit(); }, 1004, ""},
        {[] { AttrPack::getLvPrize(30); }, 1006, "30"},
        {[] { AttrPack::getChoosePrize(7); }, 1007, "7"},
    };
    for (const Case& c : cases) c.send();
    const auto& frames = sent(std::size(cases));
    ASSERT_EQ(frames.size(), std::size(cases));
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].id, PackConfig::ATTR);
        EXPECT_EQ(frames[i].type, cases[i].type);
        EXPECT_EQ(frames[i].text(), cases[i].payload) << cases[i].type;
    }
}

TEST_F(AttrPackTest, RepliesAreAnnouncedByTypeAndTheRecordWithout) {
    Heard record("pack_attr_recv");
    Heard bought("pack_attr_recv1004");
    Heard prizes("pack_attr_recv1006");
    Heard chosen("pack_attr_recv1007");
    Heard table("pack_attr_recv100");
    Heard lvPrizeTable("pack_attr_recv102");
    Heard vit12("pack_attr_recv12");
    Heard other("pack_attr_recv999");

    receive(1, "[\"name\",1]");
    receive(1004, "[1]");
    receive(1006, "[1700000000,[10]]");
    receive(1007, "[[3,1001,2]]");
    receive(100, std::string(1, '\x01'));
    receive(102, std::string(17, '\0') + "[]");
    // Types without a reply of their own, or not of this message.
    receive(12, "[1]");
    receive(18, "[1]");
    receive(999, "[1]");

    ASSERT_EQ(record.values.size(), 1u);
    EXPECT_EQ(record.values[0][0].toString(), "name");
    ASSERT_EQ(bought.values.size(), 1u);
    EXPECT_EQ(bought.values[0][0].toInt(), 1);
    ASSERT_EQ(prizes.values.size(), 1u);
    ASSERT_EQ(chosen.values.size(), 1u);
    EXPECT_EQ(chosen.values[0][0][1].toInt(), 1001);
    ASSERT_EQ(table.values.size(), 1u);
    EXPECT_TRUE(table.values[0]["effect"].strictEquals(true));
    ASSERT_EQ(lvPrizeTable.values.size(), 1u);
    EXPECT_EQ(lvPrizeTable.values[0]["byte"].asBytes()->text(), "[]");
    EXPECT_TRUE(vit12.values.empty());
    EXPECT_TRUE(other.values.empty());
    EXPECT_TRUE(logged.empty());
}

TEST_F(AttrPackTest, LookupsAreKeyedByTheUidOrNameTheyAnswer) {
    std::vector<std::string> order;
    for (std::string key :
         {"pack_attr_select_base_role_from_uid_event41", "pack_attr_select_base_role_from_name_event少侠",
          "pack_attr_select_base_role_from_name_event无名", "pack_attr_select_base_role_from_name_event42"}) {
        EventManager::addEventListener(
            key, rt::listener([&order, key](const rt::Value& v) {
                order.push_back(key + (v.isNull() ? " null" : " " + v[1].toString()));
            }));
    }
    Heard onlineUid("pack_attr_is_online_from_uid_event41");
    Heard onlineName("pack_attr_is_online_from_nume_event少侠");

    receive(1000, summary(41, "少侠"));
    receive(1001, "[\"无名\"]");
    receive(1000, "[42]");
    receive(1002, "[41,1]");
    receive(1003, "[\"少侠\",0]");

    EXPECT_EQ(order, (std::vector<std::string>{
                         "pack_attr_select_base_role_from_uid_event41 少侠",
                         "pack_attr_select_base_role_from_name_event少侠 少侠",
                         "pack_attr_select_base_role_from_name_event无名 null",
                         "pack_attr_select_base_role_from_name_event42 null",
                     }));
    ASSERT_EQ(onlineUid.values.size(), 1u);
    EXPECT_EQ(onlineUid.values[0].toInt(), 1);
    ASSERT_EQ(onlineName.values.size(), 1u);
    EXPECT_EQ(onlineName.values[0].toInt(), 0);
}

TEST_F(AttrPackTest, MalformedPayloadsAreDroppedAndLogged) {
    Heard record("pack_attr_recv");
    Heard bought("pack_attr_recv1004");
    Heard table("pack_attr_recv101");
    std::string cut = summary(41, "少侠");
    cut = cut.substr(0, cut.rfind(',', cut.rfind(',') - 1)) + "]";  // 25 elements
    const std::pair<int, std::string> cases[] = {
        {1, "[1,"},
        {1, "{\"name\":1}"},
        {1004, "1"},
        {101, ""},
        {101, std::string(5, '\0')},
        {1000, "[]"},
        {1000, cut},
        {1001, summary(41, "少侠").replace(1, 2, "\"41\"")},
        {1002, "[41]"},
        {1003, "\"少侠\""},
    };
    for (const auto& [type, payload] : cases) receive(type, payload);
    EXPECT_TRUE(record.values.empty());
    EXPECT_TRUE(bought.values.empty());
    EXPECT_TRUE(table.values.empty());
    ASSERT_EQ(logged.size(), std::size(cases));
    EXPECT_NE(logged[0].find("AttrPack dropped type 1"), std::string::npos) << logged[0];
}

}  // namespace

#include "game/server/pack/DebugPack.h"

#include <functional>

#include "game/server/PackConfig.h"
#include "game/server/pack/PackLink.h"

namespace {

using packtest::Heard;
using V = rt::Value;

class DebugPackTest : public packtest::PackLinkTest {};

TEST_F(DebugPackTest, EachCommandWritesItsTypeAndArgumentsInOrder) {
    std::vector<std::string> anyLine;
    rt::setLogSink([&](std::string_view, std::string_view message) { anyLine.emplace_back(message); });
    struct Case {
        std::function<void()> send;
        int type;
        std::string payload;
    };
    const V notice = V::array({3, "text", 1700000000});
    const Case cases[] = {
        {[] { DebugPack::addEqu(7, 1001, 2); }, 1, "[7,1001,2]"},
        {[] { DebugPack::addItem(7, 2001, 30); }, 2, "[7,2001,30]"},
        {[] { DebugPack::addAttr(4294967295u, 3, -5); }, 4, "[4294967295,3,-5]"},
        {[] { DebugPack::getUserInfoFromName("abc"); }, 6, "\"abc\""},
        {[] { DebugPack::getUserInfoFromUid(7); }, 7, "7"},
        {[] { DebugPack::openBuilding(7, 14); }, 9, "[7,14]"},
        {[] { DebugPack::openFun(7, 30); }, 10, "[7,30]"},
        {[] { DebugPack::setShutup(7, 3600); }, 20, "[7,3600]"},
        {[] { DebugPack::setKick(7, 1.5); }, 21, "[7,1.5]"},
        {[] { DebugPack::closeShutup(7); }, 23, "7"},
        {[] { DebugPack::closeKick(7); }, 24, "7"},
        {[] { DebugPack::tapeOut(7); }, 25, "7"},
        {[&] { DebugPack::payRecord(notice); }, 26, "[3,\"text\",1700000000]"},
        {[] { DebugPack::taskRecord(7); }, 27, "7"},
        {[] { DebugPack::searchAll(DebugPack::ALL_KICK); }, 28, ""},
        {[] { DebugPack::searchAll(DebugPack::ALL_TODAY_PAY); }, 32, ""},
        {[] { DebugPack::lookBag(7); }, 33, "7"},
        {[] { DebugPack::lookEqu(7); }, 34, "7"},
        {[] { DebugPack::lookSkill(7); }, 35, "7"},
        {[] { DebugPack::updateCurrServerInfo(2007, 12); }, 38, "[2007,12]"},
        {[] { DebugPack::serachGmLog("op", 1, 2); }, 39, "[\"op\",1,2]"},
        {[&] { DebugPack::addSystemNotice(notice); }, 40, "[3,\"text\",1700000000]"},
        {[] { DebugPack::delSystemNotice(3); }, 41, "3"},
        {[&] { DebugPack::editSystemNotice(notice); }, 42, "[3,\"text\",1700000000]"},
        {[] { DebugPack::searchSystemNotice(); }, 43, ""},
        {[&] { DebugPack::addGameNotice(notice); }, 44, "[3,\"text\",1700000000]"},
        {[] { DebugPack::delGameNotice(4); }, 45, "4"},
        {[&] { DebugPack::editGameNotice(notice); }, 46, "[3,\"text\",1700000000]"},
        {[] { DebugPack::searchGameNotice(); }, 47, ""},
        {[] { DebugPack::searchUidByItem(7, 1, 2); }, 48, "[7,1,2]"},
        {[] { DebugPack::searchUserNameByItem("abc", 1, 2); }, 48, "[\"abc\",1,2]"},
        {[] { DebugPack::searchItemIdByItem(2001, 1, 2); }, 50, "[2001,1,2]"},
        {[] { DebugPack::activeRefresh(); }, 51, ""},
        {[&] { DebugPack::sendMail(notice); }, 52, "[3,\"text\",1700000000]"},
        {[&] { DebugPack::sendToOneUserMail(notice); }, 53, "[3,\"text\",1700000000]"},
        {[&] { DebugPack::seedUpdateServerListData(notice); }, 55, "[3,\"text\",1700000000]"},
        {[] { DebugPack::queryBugBackInfo(1, 2); }, 56, "[1,2]"},
        {[] { DebugPack::someBugOk(9); }, 57, "[9]"},
        {[] { DebugPack::someBugNo(9); }, 58, "[9]"},
        {[] { DebugPack::login("op", "p\"w"); }, 100, "[\"op\",\"p\\\"w\"]"},
    };
    for (const Case& c : cases) c.send();
    const auto& frames = sent(std::size(cases));
    ASSERT_EQ(frames.size(), std::size(cases));
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(cases[i].payload);
        EXPECT_EQ(frames[i].id, PackConfig::DEBUG);
        EXPECT_EQ(frames[i].type, cases[i].type);
        EXPECT_EQ(frames[i].text(), cases[i].payload);
    }
    // The operator's password goes out in its frame and nowhere else.
    for (const std::string& line : anyLine) EXPECT_EQ(line.find("p\"w"), std::string::npos) << line;
}

TEST_F(DebugPackTest, RepliesAreParsedAndAnnouncedByTypeOrDropped) {
    Heard five("debug_pack_recv5");
    Heard hundred("debug_pack_recv100");
    struct Case {
        int type;
        std::string payload;
        bool announced;
    };
    const Case cases[] = {
        {5, "[0,\"done\"]", true}, {100, "1", true},       {5, "", false},
        {5, "[0,", false},         {5, "\xff\xfe", false}, {100, "{\"a\":}", false},
    };
    for (const Case& c : cases) {
        rt::ByteArray payload = bytes(c.payload);
        DebugPack::recvData(c.type, payload);
    }
    ASSERT_EQ(five.values.size(), 1u);
    EXPECT_TRUE(five.values[0].deepEquals(V::array({0, "done"})));
    ASSERT_EQ(hundred.values.size(), 1u);
    EXPECT_EQ(hundred.values[0].toInt(), 1);
    EXPECT_EQ(logged.size(), 4u);
}

}  // namespace

// The codecs of skills, cultivation, the home economy and the social
// features, through the link from the in-process server: every message type
// each one reads is announced under its base name and type, a table type in
// the table reply form, every other as parsed JSON; and a payload that does
// not decode is dropped without an event.
#include <memory>
#include <string>
#include <vector>

#include "game/server/PackConfig.h"
#include "game/server/pack/PackLink.h"

namespace {

using packtest::Heard;

// One row of the table that drives both tests: the id a codec's frames carry, the base name of its
// events, and its message types split by payload form. A type listed in the wrong vector is sent
// the wrong kind of payload, and its check fails.
struct Codec {
    int id;
    // The type number is appended to this to form the event name, so "pack_rank_recv" with type 4
    // is heard as "pack_rank_recv4".
    std::string_view event;
    // Must hold at least one type, because the test of broken payloads takes front() without a
    // check.
    std::vector<int> jsonTypes;
    // May be empty for a codec without tables; the tests then skip the table form.
    std::vector<int> tableTypes;
};

// MAIL and LETTER share one event base, so a listener made for the first also hears the frames of
// the second. A new codec is covered by adding its row here.
const Codec CODECS[] = {
    {PackConfig::CHAT, "chat_pack_recv", {1, 2, 3, 4, 5, 6, 7, 8, 10, 106}, {}},
    {PackConfig::MAIL, "pack_letter_recv", {1, 3, 4, 6, 7}, {}},
    {PackConfig::LETTER, "pack_letter_recv", {1, 3, 4, 6, 7}, {}},
    {PackConfig::ACU, "pack_acu_recv", {0, 1, 2, 3, 4}, {100}},
    {PackConfig::SKILL, "pack_skill_recv", {1, 2, 3, 4, 6, 10, 11, 12, 13, 14, 100, 101, 103, 1000}, {}},
    {PackConfig::FRIEND, "pack_friend_recv", {1, 2, 3, 10, 12, 100, 102, 1000, 3000, 4000, 4001}, {10000}},
    {PackConfig::MINE, "pack_mine_recv", {2, 4, 5, 7, 8, 11, 12, 13}, {1, 10}},
    {PackConfig::HERBAL_GARDEN,
     "pack_herbal_garden_recv",
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 100, 101},
     {1000, 1001}},
    {PackConfig::HOTEL, "pack_hotel_recv", {1, 10, 11, 12, 13, 14, 15, 16, 17, 18}, {100, 101}},
    {PackConfig::LEARN, "pack_learn_recv", {1, 5, 6}, {100}},
    {PackConfig::RANK, "pack_rank_recv", {1, 2, 4}, {}},
    {PackConfig::REALM, "pack_realm_recv", {2}, {100}},
    {PackConfig::PHARMACY, "pack_pharmacy_recv", {2, 3}, {100}},
    {PackConfig::SELLER, "pack_seller_recv", {1, 5, 6}, {100}},
    {PackConfig::LEAGUE,
     "pack_league_recv",
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 21, 22, 23, 24, 25, 26, 27, 30, 32, 400},
     {100, 101, 102}},
    {PackConfig::ACHIEVE, "pack_achieve_recv", {1, 2, 3, 4, 5, 6}, {100, 101}},
    {PackConfig::CD_KEY, "pack_cd_key_recv", {1}, {}},
    {PackConfig::ENERGE, "pack_energe_recv", {1, 2, 3}, {100, 101}},
    {PackConfig::LOGIN_REWARD, "pack_login_reward_recv", {1, 2, 3}, {100, 101}},
    {PackConfig::TICKET, "pack_ticket_recv", {0, 3, 4, 5, 6, 7}, {1}},
    {PackConfig::ANSWER, "pack_answer_recv", {1, 2, 4, 5, 8}, {100, 101}},
    {PackConfig::ESCORT, "pack_escort_recv", {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12}, {100, 101, 102}},
    {PackConfig::INSTANCE, "pack_instance_recv", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 101}, {100}},
    {PackConfig::LEAGUE_FIGHT, "pack_league_fight_recv", {1, 2, 3, 4, 5, 6}, {}},
    {PackConfig::LEAGUE_AVOID_WAR, "pack_league_avoid_war_recv", {1, 2, 3, 4}, {}},
    {PackConfig::ONLINE_PRIZE, "pack_online_prize_recv", {1, 2, 3, 4, 1000, 1001}, {100, 101, 102}},
    {PackConfig::FUN_OPEN, "pack_fun_open_recv", {1, 2}, {}},
    {PackConfig::QUEUE, "pack_queue_recv", {1, 2, 3}, {}},
    {PackConfig::VIP, "pack_vip_recv", {0, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1004}, {100, 101, 102, 103}},
};

class FeatureCodecsTest : public packtest::PackLinkTest {
protected:
    // Sends one frame from the server to the client. Id and type are narrowed to 16 bits, and the
    // payload is copied by iterator range, so zero bytes inside it survive.
    void push(int id, int type, const std::string& payload) {
        devserver::Scenario::Frame frame;
        frame.id = static_cast<uint16_t>(id);
        frame.type = static_cast<uint16_t>(type);
        frame.payload.assign(payload.begin(), payload.end());
        server.push(frame);
    }
};

TEST_F(FeatureCodecsTest, EveryTypeIsAnnouncedInItsForm) {
    // Every listener stays alive to the end of the test, because the callback registered by Heard
    // captures its this pointer and Heard does not unregister it. Holding them by unique_ptr also
    // keeps their addresses fixed while the vector grows.
    std::vector<std::unique_ptr<Heard>> keep;
    for (const Codec& codec : CODECS) {
        for (int type : codec.jsonTypes) {
            keep.push_back(std::make_unique<Heard>(std::string(codec.event) + std::to_string(type)));
            Heard& heard = *keep.back();
            const size_t before = heard.values.size();
            // The type is put into the body as well, so type 106 sends [106,"x"] and the check
            // below shows that this very payload reached the event.
            push(codec.id, type, "[" + std::to_string(type) + ",\"x\"]");
            ASSERT_TRUE(loop.runUntil([&] { return heard.values.size() > before; }))
                << codec.id << "/" << type;
            EXPECT_EQ(heard.values.back()[0].toInt(), type) << codec.id << "/" << type;
            EXPECT_EQ(heard.values.back()[1].toString(), "x");
        }
        for (int type : codec.tableTypes) {
            keep.push_back(std::make_unique<Heard>(std::string(codec.event) + std::to_string(type)));
            Heard& heard = *keep.back();
            // A table reply is 17 bytes (one zero byte, then 16 more) followed by the table text.
            // Only the text, here "[[1]]", is expected under "byte". The zero is built with
            // std::string(1, '\0') because a literal would end at it.
            push(codec.id, type, std::string(1, '\0') + std::string(16, 'v') + "[[1]]");
            ASSERT_TRUE(loop.runUntil([&] { return !heard.values.empty(); })) << codec.id << "/" << type;
            EXPECT_EQ(heard.values[0]["byte"].asBytes()->text(), "[[1]]") << codec.id << "/" << type;
        }
    }
    EXPECT_TRUE(logged.empty());
}

TEST_F(FeatureCodecsTest, PayloadsThatDoNotDecodeAreDroppedAndLogged) {
    std::vector<std::unique_ptr<Heard>> keep;
    size_t sent = 0;
    for (const Codec& codec : CODECS) {
        // One type of each form is enough here, as the other test already goes through the full
        // lists.
        const int jsonType = codec.jsonTypes.front();
        keep.push_back(std::make_unique<Heard>(std::string(codec.event) + std::to_string(jsonType)));
        push(codec.id, jsonType, "[1,");
        ++sent;
        if (!codec.tableTypes.empty()) {
            const int tableType = codec.tableTypes.front();
            keep.push_back(std::make_unique<Heard>(std::string(codec.event) + std::to_string(tableType)));
            // Six bytes in all, fewer than the 17 that come before the text in a table reply, so
            // this cannot be split into its parts.
            push(codec.id, tableType, std::string(1, '\0') + "short");
            ++sent;
        }
    }
    // A dropped payload raises no event, so the log is the only thing to wait for. With the
    // present table that is 29 JSON payloads plus 19 table payloads, 48 entries.
    ASSERT_TRUE(loop.runUntil([&] { return logged.size() >= sent; }));
    // Checked after the wait, when every broken frame has left its log entry; checked earlier, the
    // lists would be empty in any case.
    for (const auto& heard : keep) EXPECT_TRUE(heard->values.empty());
}

}  // namespace

/*
 * Exercises how a JSON scenario becomes scripted server behaviour: payload forms and framing, rule
 * matching, HTTP routes, includes and error texts. Inline JSON goes through Scenario::parse with a
 * base folder, while the file tests write JSON into a temporary folder and use Scenario::load;
 * both give either a Scenario or an error message. Rules are tried in list order, so the narrow
 * rule stands before the general one in these scenarios. Rules with "after" also need a
 * Scenario::Armed that the caller keeps from one match call to the next.
 */
#include "devserver/Scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/zip/Deflate.h"

namespace devserver {
namespace {

std::vector<uint8_t> bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

// On failure this records the error and returns an empty Scenario, so a caller that indexes into
// the result must first check its size.
Scenario parse(const std::string& json) {
    auto result = Scenario::parse(json, std::filesystem::temp_directory_path());
    EXPECT_TRUE(result) << result.error();
    return result ? std::move(result.value()) : Scenario{};
}

TEST(ScenarioTest, PayloadForms) {
    // Numbers are written big-endian: u32 305419896 is 0x12345678, giving 12 34 56 78, and u16 772
    // is 0x0304, giving 3 and 4. JSON is written back without spaces, base64 may omit its padding
    // and hex may hold spaces. In the AMF3 case 0x05 is a count of two shifted left with the low
    // bit set, and the 0x01 after it is the empty name that closes the array's named part.
    struct Case {
        const char* frame;
        std::vector<uint8_t> payload;
    } cases[] = {
        {R"({"id":1,"type":2})", {}},
        {R"({"id":1,"type":2,"json":[0,"天",{"a":1.5}]})", bytes("[0,\"天\",{\"a\":1.5}]")},
        {R"({"id":1,"type":2,"json":null})", bytes("null")},
        {R"({"id":1,"type":2,"text":"plain"})", bytes("plain")},
        {R"({"id":1,"type":2,"raw":"AAEC/w=="})", {0, 1, 2, 0xFF}},
        {R"({"id":1,"type":2,"raw":"AAEC/w"})", {0, 1, 2, 0xFF}},
        {R"({"id":1,"type":2,"hex":"00 0a FF"})", {0, 0x0A, 0xFF}},
        // AMF3: a dense array of two, the integer 1 and a byte array of two.
        {R"({"id":1,"type":2,"amf":[1,{"bytes":"0aff"}]})",
         {0x09, 0x05, 0x01, 0x04, 0x01, 0x0C, 0x05, 0x0A, 0xFF}},
        {R"({"id":1,"type":2,"u32":305419896})", {0x12, 0x34, 0x56, 0x78}},
        {R"({"id":1,"type":2,"parts":[{"u8":0},{"hex":"0102"},{"u16":772},{"json":[1]}]})",
         {0, 1, 2, 3, 4, '[', '1', ']'}},
    };
    for (const Case& c : cases) {
        Scenario s = parse(std::string(R"({"onConnect":[)") + c.frame + "]}");
        // The size must be asserted, not just expected, because the next line reads the first
        // element.
        ASSERT_EQ(s.onConnect.size(), 1u) << c.frame;
        EXPECT_EQ(s.onConnect[0].payload, c.payload) << c.frame;
    }
}

TEST(ScenarioTest, DeflatedPartsAndFramesInflateBack) {
    // Compression happens at two levels here: the text part is deflated on its own while the
    // payload is built, and the frame's own flag takes effect only in encode().
    Scenario s = parse(R"({"onConnect":[{"id":258,"type":3,"deflate":true,"delayMs":25,
        "parts":[{"u8":1},{"text":"aaaaaaaaaaaaaaaa","deflate":true}]}]})");
    const Scenario::Frame& f = s.onConnect[0];
    EXPECT_EQ(f.delayMs, 25);
    // The u8 part stays plain, so the compressed part starts at offset 1.
    ASSERT_EQ(f.payload[0], 1);
    auto inner = rt::Deflate::inflate(std::span<const uint8_t>(f.payload).subspan(1));
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner.value(), bytes("aaaaaaaaaaaaaaaa"));

    std::vector<uint8_t> wire = f.encode();
    // The length prefix is four big-endian bytes and does not count itself. Widening the first
    // byte to uint32_t keeps the shift by 24 out of the sign bit of an int.
    uint32_t length = uint32_t{wire[0]} << 24 | wire[1] << 16 | wire[2] << 8 | wire[3];
    ASSERT_EQ(length, wire.size() - 4);
    // The body is inflated with the third argument true, as the language pack test does for its
    // raw stream, while the inner part above is inflated without it. The second argument, 1 << 20,
    // caps the output at one mebibyte.
    auto body = rt::Deflate::inflate(std::span<const uint8_t>(wire).subspan(4), 1 << 20, true);
    ASSERT_TRUE(body);
    // Id 258 is 0x0102 and type 3 is 0x0003. No payload length follows, since the prefix already
    // bounds the frame.
    std::vector<uint8_t> expected = {1, 2, 0, 3};
    expected.insert(expected.end(), f.payload.begin(), f.payload.end());
    EXPECT_EQ(body.value(), expected);
}

TEST(ScenarioTest, RulesMatchIdTypeAndPayload) {
    // All four rules share one id and go from narrow to general. The last two name no type, so
    // they take a request of any type; the last names no payload either and catches what is left.
    // Put first, it would hide the others.
    Scenario s = parse(R"({"rules":[
        {"id":5,"type":1,"payload":[1,"a"],"reply":[{"id":5,"type":1,"text":"json match"}]},
        {"id":5,"type":1,"payloadHex":"","reply":[{"id":5,"type":1,"text":"empty"}]},
        {"id":5,"payloadRaw":"AQI=","reply":[{"id":5,"type":9,"text":"bytes"}]},
        {"id":5,"reply":[{"id":5,"type":0,"text":"any"}],"close":true}]})");
    // Names the chosen rule by the text of its first reply, so each rule in this scenario needs at
    // least one reply frame.
    auto answer = [&](uint16_t type, std::string_view payload) -> std::string {
        const Scenario::Rule* rule = s.match(5, type, bytes(payload));
        return rule ? std::string(rule->reply[0].payload.begin(), rule->reply[0].payload.end()) : "none";
    };
    EXPECT_EQ(answer(1, R"([1, "a"])"), "json match");  // compared by value, not text
    EXPECT_EQ(answer(1, ""), "empty");
    // The base64 text "AQI=" is the bytes 1 and 2, and type 7 still matches because that rule
    // gives no type.
    EXPECT_EQ(answer(7, "\x01\x02"), "bytes");
    // "[2]" differs from [1,"a"], is not empty and is not the bytes 1 and 2, so it falls to the
    // last rule.
    EXPECT_EQ(answer(1, "[2]"), "any");
    EXPECT_EQ(s.match(6, 1, {}), nullptr);
    EXPECT_TRUE(s.rules[3].close);
}

// The end of a fight is answered with the wild monster's prizes only after
// a wild attack, once for each; any other fight end falls through.
TEST(ScenarioTest, ARuleAnswersOnceForEachRequestThatArmedIt) {
    // The rule with "after" precedes the plain one for the same request. While it is not armed it
    // is passed over, and the plain rule answers.
    Scenario s = parse(R"({"rules":[
        {"id":1014,"type":3,"after":{"id":1021,"type":1},"reply":[{"id":1021,"type":3,"text":"prizes"}]},
        {"id":1014,"type":3,"reply":[{"id":1014,"type":3,"text":"plain"}]},
        {"id":1021,"reply":[{"id":1021,"type":1,"text":"attack"}]}]})");
    // One Armed stands for one connection. match() both reads it and changes it, so the order of
    // the calls below is part of the test.
    Scenario::Armed armed;
    auto answer = [&](uint16_t id, uint16_t type, Scenario::Armed* on) {
        const Scenario::Rule* rule = s.match(id, type, {}, on);
        return rule ? std::string(rule->reply[0].payload.begin(), rule->reply[0].payload.end()) : "none";
    };
    EXPECT_EQ(answer(1014, 3, &armed), "plain");
    EXPECT_EQ(answer(1021, 2, &armed), "attack") << "another type of the id does not arm it";
    EXPECT_EQ(answer(1014, 3, &armed), "plain");
    EXPECT_EQ(answer(1021, 1, &armed), "attack");
    // The second attack changes nothing: arming is a state and not a count, as the two fight ends
    // below show.
    EXPECT_EQ(answer(1021, 1, &armed), "attack");
    EXPECT_EQ(answer(1014, 3, &armed), "prizes");
    EXPECT_EQ(answer(1014, 3, &armed), "plain") << "two attacks arm it once";
    EXPECT_EQ(answer(1021, 1, nullptr), "attack");
    EXPECT_EQ(answer(1014, 3, nullptr), "plain") << "without a connection's state it never answers";

    // "after" must be an object that describes a request; a bare id is refused.
    auto refused = Scenario::parse(R"({"rules":[{"id":1,"after":3,"reply":[]}]})", ".");
    EXPECT_FALSE(refused);
}

// The role chosen on a connection keeps its own answers: only the choice of
// that role arms the rule, and it stays armed for every later request.
TEST(ScenarioTest, AKeptRuleArmedByOneRequestAnswersEveryTimeAfter) {
    Scenario s = parse(R"({"rules":[
        {"id":1007,"type":3,"after":{"id":3,"type":6,"payload":[41],"keep":true},
         "reply":[{"id":1005,"type":1,"text":"chosen"}]},
        {"id":1007,"type":3,"reply":[{"id":1005,"type":1,"text":"other"}]}]})");
    auto answer = [&](uint16_t id, uint16_t type, std::string_view payload, Scenario::Armed& on) {
        // The span points straight into the payload text, which the string literals in the calls
        // below keep alive.
        const auto* bytes = reinterpret_cast<const uint8_t*>(payload.data());
        const Scenario::Rule* rule = s.match(id, type, {bytes, payload.size()}, &on);
        return rule ? std::string(rule->reply[0].payload.begin(), rule->reply[0].payload.end()) : "none";
    };
    Scenario::Armed chosen;
    EXPECT_EQ(answer(1007, 3, "", chosen), "other");
    // No rule answers id 3, yet the request still arms the first rule: arming does not depend on
    // the request having an answer of its own.
    EXPECT_EQ(answer(3, 6, "[41]", chosen), "none");
    EXPECT_EQ(answer(1007, 3, "", chosen), "chosen");
    EXPECT_EQ(answer(1007, 3, "", chosen), "chosen") << "a kept rule is not disarmed by its answer";

    // A fresh Armed starts with nothing armed, so the choice made on the other connection does not
    // carry over.
    Scenario::Armed another;
    EXPECT_EQ(answer(3, 6, "[1]", another), "none");
    EXPECT_EQ(answer(3, 6, "", another), "none");
    EXPECT_EQ(answer(1007, 3, "", another), "other") << "another payload does not arm it";

    // "keep" must be a JSON boolean; the number 1 is refused.
    EXPECT_FALSE(Scenario::parse(R"({"rules":[{"id":1,"after":{"id":3,"keep":1},"reply":[]}]})", "."));
}

// The learn points a qi-circulation run claims are answered only within the
// grade's range; anything else falls through to the refusing rule.
TEST(ScenarioTest, ARangeWeighsABareNumberClaim) {
    // Both ends of the range belong to it. The payload must be a single JSON number, so a list, a
    // quoted number or an empty payload does not match, even where the value inside would lie in
    // range.
    Scenario s = parse(R"({"rules":[
        {"id":1028,"type":3,"payloadRange":[0,120],"reply":[{"id":1028,"type":1,"text":"taken"}]},
        {"id":1028,"type":3,"reply":[{"id":1028,"type":1,"text":"refused"}]}]})");
    auto answer = [&](std::string_view payload) {
        const Scenario::Rule* rule = s.match(1028, 3, bytes(payload));
        return rule ? std::string(rule->reply[0].payload.begin(), rule->reply[0].payload.end()) : "none";
    };
    // 0 and 120 are the bounds themselves, and 57.5 shows that a fraction is accepted.
    for (std::string_view ok : {"0", "120", "57.5"}) EXPECT_EQ(answer(ok), "taken") << ok;
    for (std::string_view bad : {"121", "-1", "1e9", "[60]", "\"60\"", ""})
        EXPECT_EQ(answer(bad), "refused") << bad;
}

// The expected error is only a part of the message, mostly the path to the faulty member, such as
// rules[0].sheet.add.gold. Changing how paths are spelled breaks these cases even if the same
// input is still refused.
TEST(ScenarioTest, FaultsNameTheirPlace) {
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {"[1]", "scenario must be a JSON object"},
        {"{", "scenario is not JSON"},
        {R"({"onConnect":[{"id":70000,"type":1}]})", "onConnect[0].id"},
        {R"({"onConnect":[{"id":1.5,"type":1}]})", "onConnect[0].id"},
        {R"({"onConnect":[{"id":1}]})", "onConnect[0].type"},
        {R"({"onConnect":[{"id":1,"type":1,"json":1,"text":"x"}]})", "one payload form"},
        {R"({"onConnect":[{"id":1,"type":1,"raw":"!!"}]})", "base64"},
        {R"({"onConnect":[{"id":1,"type":1,"hex":"abc"}]})", "hex"},
        {R"({"onConnect":[{"id":1,"type":1,"amf":{"a":[{"bytes":"abc"}]}}]})", "onConnect[0].amf.a[0].bytes"},
        {R"({"onConnect":[{"id":1,"type":1,"u8":256}]})", "onConnect[0].u8"},
        {R"({"onConnect":[{"id":1,"type":1,"delayMs":-1}]})", "delayMs"},
        {R"({"rules":[{"id":1,"reply":{"id":1}}]})", "rules[0].reply"},
        {R"({"rules":[{"id":1,"close":"yes"}]})", "rules[0].close"},
        {R"({"rules":[{"id":1,"payloadRange":[5,1]}]})", "rules[0].payloadRange"},
        {R"({"rules":[{"id":1,"when":[1]}]})", "rules[0].when"},
        {R"({"rules":[{"id":1,"sheet":{"owner":-1}}]})", "rules[0].sheet.owner"},
        {R"({"rules":[{"id":1,"sheet":{"add":{"gold":"many"}}}]})", "rules[0].sheet.add.gold"},
        {R"({"rules":[{"id":1,"sheet":{"bag":{"ore":1}}}]})", "rules[0].sheet.bag.ore"},
        {R"({"rules":[{"id":1,"reply":[{"id":1,"type":1,"when":"x"}]}]})", "rules[0].reply[0].when"},
        {R"({"http":{"routes":[{"path":"v.xml"}]}})", "must start with /"},
        {R"({"http":{"routes":[{"path":"/a","headers":{"X":"a\r\nInjected: 1"}}]}})", "line break"},
        {R"({"http":{"routes":[{"path":"/a","bodyFile":"no-such-file-here"}]}})", "cannot read"},
        // A device would be read without end.
        {R"({"http":{"routes":[{"path":"/a","bodyFile":"/dev/zero"}]}})", "cannot read"},
        {R"({"http":{"routes":[{"path":"/a","status":42}]}})", "status"},
    };
    for (const Case& c : cases) {
        auto result = Scenario::parse(c.json, std::filesystem::temp_directory_path());
        // error() is read just below, so a scenario that parses by mistake has to end the test
        // here.
        ASSERT_FALSE(result) << c.json;
        EXPECT_NE(result.error().find(c.error), std::string::npos) << c.json << " -> " << result.error();
    }
}

TEST(ScenarioTest, FilesAreTakenFromTheScenarioFolder) {
    // The process id in the folder name keeps test processes that run at the same time apart.
    auto dir = std::filesystem::temp_directory_path() / ("scenario-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "files");
    std::ofstream(dir / "files" / "body.bin", std::ios::binary) << "BODY";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before load() reads it.
    std::ofstream(dir / "s.json")
        << R"({"http":{"root":"files","routes":[{"path":"/b","bodyFile":"files/body.bin",
        "location":"/elsewhere","chunkBytes":2,"cutAfter":3}]},
        "onConnect":[{"id":1,"type":1,"file":"files/body.bin"}]})";
    auto loaded = Scenario::load(dir / "s.json");
    ASSERT_TRUE(loaded) << loaded.error();
    const Scenario& s = loaded.value();
    // Relative paths, for the root as for body and frame files, start at the folder of the
    // scenario file and not at the working directory.
    EXPECT_EQ(s.httpRoot, dir / "files");
    ASSERT_NE(s.route("/b"), nullptr);
    EXPECT_EQ(s.route("/b")->body, bytes("BODY"));
    // "location" is a short form that becomes an ordinary Location header.
    EXPECT_EQ(s.route("/b")->headers,
              (std::vector<std::pair<std::string, std::string>>{{"Location", "/elsewhere"}}));
    EXPECT_EQ(s.route("/b")->cutAfter, 3u);
    EXPECT_EQ(s.onConnect[0].payload, bytes("BODY"));
    EXPECT_FALSE(Scenario::load(dir / "missing.json"));
    std::filesystem::remove_all(dir);
}

// Included files append after the including file's own rules and frames,
// nested includes in their place; paths stay inside the including file's
// folder and a file may not include itself through any chain.
TEST(ScenarioTest, IncludedFilesAppendInOrderAndStayInsideTheFolder) {
    auto dir = std::filesystem::temp_directory_path() / ("scenario-include-" + std::to_string(::getpid()));
    // The tree is main.json, which includes sub/a.json and then b.json; sub/a.json in turn
    // includes c.json, found next to it in sub.
    std::filesystem::create_directories(dir / "sub");
    std::ofstream(dir / "main.json") << R"({"include":["sub/a.json","b.json"],
        "onConnect":[{"id":1,"type":1}],"rules":[{"id":1,"type":1,"reply":[{"id":9,"type":1}]}]})";
    std::ofstream(dir / "sub" / "a.json") << R"({"include":["c.json"],"onConnect":[{"id":1,"type":2}],
        "rules":[{"id":1,"type":1,"reply":[{"id":9,"type":2}]},{"id":2,"reply":[{"id":9,"type":3}]}],
        "http":{"root":"."}})";
    std::ofstream(dir / "sub" / "c.json") << R"({"rules":[{"id":3}]})";
    std::ofstream(dir / "b.json") << R"({"onConnect":[{"id":1,"type":3}],"rules":[{"id":4}]})";
    auto loaded = Scenario::load(dir / "main.json");
    ASSERT_TRUE(loaded) << loaded.error();
    const Scenario& s = loaded.value();
    // The types and ids work as labels for the file an entry came from, so two plain lists show
    // the whole merge order.
    std::vector<int> connectTypes, ruleIds;
    for (const auto& f : s.onConnect) connectTypes.push_back(f.type);
    for (const auto& r : s.rules) ruleIds.push_back(r.id);
    EXPECT_EQ(connectTypes, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ruleIds, (std::vector<int>{1, 1, 2, 3, 4}));
    // The including file's rule comes first, so it answers.
    EXPECT_EQ(s.match(1, 1, {})->reply[0].type, 1);
    // The root is joined to the folder of the file that set it, here sub. Paths compare by their
    // parts, so the trailing "." is needed for equality.
    EXPECT_EQ(s.httpRoot, dir / "sub" / ".");

    struct Case {
        const char* file;
        const char* text;
        const char* error;
    } faults[] = {
        {"up.json", R"({"include":["../escape.json"]})", "inside the scenario's folder"},
        {"abs.json", R"({"include":["/etc/passwd"]})", "inside the scenario's folder"},
        {"self.json", R"({"include":["self.json"]})", "include cycle"},
        {"ring1.json", R"({"include":["ring2.json"]})", "include cycle"},
        {"missing.json", R"({"include":["nowhere.json"]})", "cannot read"},
        {"notlist.json", R"({"include":"b.json"})", "must be a list"},
        {"bad.json", R"({"include":["badrule.json"]})", "badrule.json: rules[0].id"},
    };
    // These helpers must exist before the loop: ring1.json closes its cycle through ring2.json,
    // and bad.json needs badrule.json to show that the error names the included file.
    std::ofstream(dir / "ring2.json") << R"({"include":["ring1.json"]})";
    std::ofstream(dir / "badrule.json") << R"({"rules":[{"id":-1}]})";
    // The target of "../escape.json" really exists, so its refusal cannot come from a missing
    // file.
    std::ofstream(dir.parent_path() / "escape.json") << "{}";
    for (const Case& c : faults) {
        std::ofstream(dir / c.file) << c.text;
        auto result = Scenario::load(dir / c.file);
        ASSERT_FALSE(result) << c.file;
        EXPECT_NE(result.error().find(c.error), std::string::npos) << c.file << " -> " << result.error();
    }
    // This file lies beside the test folder, so remove_all(dir) would not reach it.
    std::filesystem::remove(dir.parent_path() / "escape.json");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace devserver

/*
 * Reads a scenario from JSON into frames, rules and routes, and finds the rule or route that
 * answers a request. The reading methods return false at a fault and leave a message naming its
 * place, so chains of && stop there. Payloads become bytes while loading; a frame's own JSON with
 * placeholders is also kept as a value, to be filled when it is sent. loadAt() and parseAt() call
 * each other for includes and share the chain of files being loaded. At run time match() first
 * updates the armed flags, which its caller owns, and then takes the first rule that fits.
 */
#include "devserver/Scenario.h"

#include <algorithm>
#include <cmath>

#include "devserver/ByteText.h"
#include "devserver/Sheet.h"
#include "runtime/codec/Amf3.h"
#include "runtime/codec/Json.h"
#include "runtime/io/FileSystem.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/ValueArray.h"
#include "runtime/value/ValueObject.h"
#include "runtime/zip/Deflate.h"

namespace devserver {
namespace {

using rt::Value;

// The parse stops at the first fault; where names the place in the file.
struct Reader {
    // Empty as long as nothing has failed.
    std::string error;
    // Relative names of payload files, body files and the http root start from here.
    std::filesystem::path baseDir;

    // Keeps the first message and always returns false, so a caller can report and leave in one
    // return statement.
    bool fail(const std::string& where, const std::string& what) {
        if (error.empty()) error = where + ": " + what;
        return false;
    }

    // Both bounds are included. NaN fails because it never equals itself, and an infinity passes
    // the floor test but falls to the range. A missing member is no number, so whoever calls this
    // for an optional one checks for it first; out is untouched on failure.
    bool integer(const Value& v, const std::string& where, double low, double high, double& out) {
        if (!v.isNumber() || std::floor(v.toNumber()) != v.toNumber() || v.toNumber() < low ||
            v.toNumber() > high) {
            return fail(where, "must be a whole number from " + Value(low).toString() + " to " +
                                   Value(high).toString());
        }
        out = v.toNumber();
        return true;
    }

    bool u16(const Value& v, const std::string& where, uint16_t& out) {
        double d = 0;
        if (!integer(v, where, 0, 65535, d)) return false;
        out = static_cast<uint16_t>(d);
        return true;
    }

    bool delay(const Value& v, const std::string& where, double& out) {
        // An absent member keeps the default that out already holds.
        if (v.isUndefined()) return true;
        // Written as !(x >= 0) and not x < 0, so that NaN is refused as well.
        if (!v.isNumber() || !(v.toNumber() >= 0) || !std::isfinite(v.toNumber())) {
            return fail(where, "must be a number of milliseconds, 0 or more");
        }
        out = v.toNumber();
        return true;
    }

    bool flag(const Value& v, const std::string& where, bool& out) {
        if (v.isUndefined()) return true;
        if (!v.isBool()) return fail(where, "must be true or false");
        out = v.toBool();
        return true;
    }

    bool text(const Value& v, const std::string& where, std::string& out) {
        if (!v.isString()) return fail(where, "must be a string");
        out = v.toString();
        return true;
    }

    bool file(const Value& v, const std::string& where, std::vector<uint8_t>& out) {
        std::string name;
        if (!text(v, where, name)) return false;
        // Regular files only: a device or a pipe named here would be read
        // without end.
        auto bytes = rt::fs::readAll(baseDir / name);
        if (!bytes.ok()) return fail(where, "cannot read " + (baseDir / name).string());
        out = std::move(bytes).value();
        return true;
    }

    // The value an "amf" payload writes: the JSON value itself, except that a
    // one-member object {"bytes": hex} is a byte array.
    bool amfValue(const Value& v, const std::string& where, Value& out, int depth) {
        // Bounds the recursion; each list or object around a value adds one level.
        if (depth > 64) return fail(where, "nests too deeply");
        if (v.isArray()) {
            out = Value::array();
            for (size_t i = 0; i < v.size(); ++i) {
                Value item;
                if (!amfValue(v[i], where + "[" + std::to_string(i) + "]", item, depth + 1)) return false;
                out.push(std::move(item));
            }
            return true;
        }
        if (const rt::ValueObject* object = v.asObject()) {
            // Only an object with this single member is converted: {"bytes": "0aff"} becomes an
            // array of two bytes, while {"bytes": "0aff", "n": 1} stays an ordinary object.
            if (object->size() == 1 && v.has("bytes")) {
                std::string hex;
                if (!text(v["bytes"], where + ".bytes", hex)) return false;
                auto decoded = ByteText::fromHex(hex);
                if (!decoded) return fail(where + ".bytes", "must be pairs of hex digits");
                out = Value(std::make_shared<rt::ByteArray>(*decoded));
                return true;
            }
            out = Value::object();
            for (const auto& [key, member] : object->entries()) {
                Value item;
                if (!amfValue(member, where + "." + key, item, depth + 1)) return false;
                out.set(key, std::move(item));
            }
            return true;
        }
        // Numbers, texts, booleans and null go through unchanged.
        out = v;
        return true;
    }

    // Whether a json payload holds a placeholder to fill when it is sent.
    static bool fills(const Value& v, int depth) {
        if (depth > 64) return false;
        if (const rt::ValueObject* object = v.asObject()) {
            // The member has to stand alone: {"request": 0} is a placeholder, but with a second
            // member beside it the object is plain data, and only its members are searched
            // further.
            if (object->size() == 1 && (v.has("request") || v.has("sheet"))) return true;
            for (const auto& [key, member] : object->entries()) {
                if (fills(member, depth + 1)) return true;
            }
            return false;
        }
        for (size_t i = 0; v.isArray() && i < v.size(); ++i) {
            if (fills(v[i], depth + 1)) return true;
        }
        return false;
    }

    // Set by payload() for a frame's own json with a placeholder.
    std::optional<Value> fill{};

    // The payload forms of a frame or a part: json, amf, text, raw (base64), hex,
    // u8/u16/u32, file, or parts (a list of these, concatenated); each may be
    // raw-DEFLATE compressed on its own with "deflate" inside a part.
    bool payload(const Value& source, const std::string& where, std::vector<uint8_t>& out, int depth) {
        static constexpr const char* FORMS[] = {"json", "amf", "text", "raw",  "hex",
                                                "u8",   "u16", "u32",  "file", "parts"};
        // No form at all is allowed and gives an empty payload; two or more are refused, since the
        // chain below would silently take the first.
        int forms = 0;
        for (const char* form : FORMS) forms += source.has(form) ? 1 : 0;
        if (forms > 1) return fail(where, "give one payload form only");
        std::vector<uint8_t> bytes;
        if (source.has("json")) {
            // Only at depth 0: a json form inside "parts" is already joined into bytes with its
            // neighbours, so nothing in it is filled later. The text below is made in either case,
            // placeholders included.
            if (depth == 0 && fills(source["json"], 0)) fill = source["json"];
            std::string json = rt::Json::stringify(source["json"]);
            bytes.assign(json.begin(), json.end());
        } else if (source.has("amf")) {
            Value value;
            if (!amfValue(source["amf"], where + ".amf", value, 0)) return false;
            rt::ByteArray amf;
            rt::Amf3::write(amf, value);
            bytes = amf.vector();
        } else if (source.has("text")) {
            std::string s;
            if (!text(source["text"], where + ".text", s)) return false;
            bytes.assign(s.begin(), s.end());
        } else if (source.has("raw") || source.has("hex")) {
            // Both forms are text that decodes to bytes, so they share one branch and differ in
            // the decoder and the message.
            bool base64 = source.has("raw");
            std::string s;
            if (!text(source[base64 ? "raw" : "hex"], where, s)) return false;
            auto decoded = base64 ? ByteText::fromBase64(s) : ByteText::fromHex(s);
            if (!decoded)
                return fail(where, base64 ? "raw must be base64" : "hex must be pairs of hex digits");
            bytes = std::move(*decoded);
        } else if (source.has("u8") || source.has("u16") || source.has("u32")) {
            int width = source.has("u8") ? 1 : source.has("u16") ? 2 : 4;
            double v = 0;
            const char* name = width == 1 ? "u8" : width == 2 ? "u16" : "u32";
            // The upper bound follows from the width: for u16 it is 2^16 - 1 = 65535, and for u32
            // it is 4294967295, which still fits the uint32_t below.
            if (!integer(source[name], where + "." + name, 0, std::ldexp(1.0, 8 * width) - 1, v))
                return false;
            auto n = static_cast<uint32_t>(v);
            // Highest byte first: a u16 of 258 gives 01 02.
            for (int i = width - 1; i >= 0; --i) bytes.push_back(static_cast<uint8_t>(n >> (8 * i)));
        } else if (source.has("file")) {
            if (!file(source["file"], where + ".file", bytes)) return false;
        } else if (source.has("parts")) {
            const Value& parts = source["parts"];
            if (!parts.isArray()) return fail(where + ".parts", "must be a list");
            // The frame's own list is at depth 0 and each list inside another adds one, so the
            // ninth nested level still passes and the tenth is refused.
            if (depth > 8) return fail(where, "parts nest too deeply");
            for (size_t i = 0; i < parts.size(); ++i) {
                std::string at = where + ".parts[" + std::to_string(i) + "]";
                if (!parts[i].isObject()) return fail(at, "must be an object");
                std::vector<uint8_t> part;
                if (!payload(parts[i], at, part, depth + 1)) return false;
                bool deflate = false;
                if (!flag(parts[i]["deflate"], at + ".deflate", deflate)) return false;
                // Compressed before it is joined, so plain parts can stand next to compressed
                // ones, such as a length in clear before a deflated table. The frame's own
                // "deflate" is separate and is applied in encode().
                if (deflate) part = rt::Deflate::deflate(part);
                bytes.insert(bytes.end(), part.begin(), part.end());
            }
        }
        out = std::move(bytes);
        return true;
    }

    bool frame(const Value& v, const std::string& where, Scenario::Frame& out) {
        if (!v.isObject()) return fail(where, "must be an object");
        // payload() reports through this member, and moving from an optional leaves it engaged.
        // Without the reset, a frame without placeholders would take over the moved-from value of
        // the one before.
        fill.reset();
        bool ok = u16(v["id"], where + ".id", out.id) && u16(v["type"], where + ".type", out.type) &&
                  payload(v, where, out.payload, 0);
        out.fill = std::move(fill);
        return ok && flag(v["deflate"], where + ".deflate", out.deflate) &&
               delay(v["delayMs"], where + ".delayMs", out.delayMs) &&
               condition(v["when"], where + ".when", out.when);
    }

    // {"name": value, ...}: the values a sheet must hold.
    bool condition(const Value& v, const std::string& where, Scenario::Condition& out) {
        if (v.isUndefined()) return true;
        const rt::ValueObject* object = v.asObject();
        if (!object) return fail(where, "must be an object of names and values");
        // Any JSON value is accepted here; whether a sheet holds it is decided when the condition
        // is tested.
        for (const auto& [name, value] : object->entries()) out.emplace_back(name, value);
        return true;
    }

    // {"owner": index, "set": {...}, "add": {name: number}, "bag": {tableId: number}}
    bool sheetChange(const Value& v, const std::string& where, Scenario::SheetChange& out) {
        if (!v.isObject()) return fail(where, "must be an object");
        if (v.has("owner")) {
            double index = 0;
            if (!integer(v["owner"], where + ".owner", 0, 64, index)) return false;
            // An index into the request's payload array, which GameSession::adopt() uses to find
            // the owner's name.
            out.owner = static_cast<size_t>(index);
        }
        // "set" has the same shape as a condition, names with values, so the same reader serves
        // both.
        if (!condition(v["set"], where + ".set", out.set)) return false;
        if (!buildingChange(v, where, out)) return false;
        // Both members map names to whole numbers, which may be negative to take something away;
        // they differ only in what a name means.
        for (const char* member : {"add", "bag"}) {
            const Value& numbers = v[member];
            if (numbers.isUndefined()) continue;
            const std::string at = where + "." + member;
            const rt::ValueObject* object = numbers.asObject();
            if (!object) return fail(at, "must be an object of names and numbers");
            for (const auto& [name, n] : object->entries()) {
                double d = 0;
                if (!integer(n, at + "." + name, -1e9, 1e9, d)) return false;
                if (std::string_view(member) == "add") {
                    out.add.emplace_back(name, d);
                    continue;
                }
                // JSON member names are text, so the table id is converted and then checked like
                // any number: {"1001": -2} becomes the pair 1001 and -2. The limits on both
                // numbers keep the casts to int within range.
                const Value id = Value(name).toNumber();
                double tableId = 0;
                if (!integer(id, at + "." + name + " (a table id)", 1, 2147483647, tableId)) return false;
                out.bag.emplace_back(static_cast<int>(tableId), static_cast<int>(d));
            }
        }
        return true;
    }

    // "clock": seconds, "build": {"type": t, "seconds": s}, "finish": {"perMinute": n}
    bool buildingChange(const Value& v, const std::string& where, Scenario::SheetChange& out) {
        double d = 0;
        if (v.has("clock")) {
            // Range checks go through a double; out gets a value only after the check passed, so
            // an absent member stays unset.
            if (!integer(v["clock"], where + ".clock", 0, 1e11, d)) return false;
            out.clock = d;
        }
        if (v.has("build")) {
            const Value& build = v["build"];
            Scenario::SheetChange::Build b;
            if (!integer(build["type"], where + ".build.type", 1, 65535, d)) return false;
            b.type = static_cast<int>(d);
            if (!integer(build["seconds"], where + ".build.seconds", 0, 1e8, b.seconds)) return false;
            out.build = b;
        }
        if (v.has("finish")) {
            if (!integer(v["finish"]["perMinute"], where + ".finish.perMinute", 0, 1e6, d)) return false;
            out.finishPerMinute = d;
        }
        return true;
    }

    bool frames(const Value& v, const std::string& where, std::vector<Scenario::Frame>& out) {
        if (v.isUndefined()) return true;
        if (!v.isArray()) return fail(where, "must be a list of frames");
        // Sized first so that each frame is read in place. After a fault the list is left half
        // filled, and parseAt() drops the whole scenario.
        out.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            if (!frame(v[i], where + "[" + std::to_string(i) + "]", out[i])) return false;
        }
        return true;
    }

    bool rule(const Value& v, const std::string& where, Scenario::Rule& out) {
        if (!v.isObject()) return fail(where, "must be an object");
        if (!u16(v["id"], where + ".id", out.id)) return false;
        // Without a type the rule answers every type of its id.
        if (v.has("type")) {
            uint16_t type = 0;
            if (!u16(v["type"], where + ".type", type)) return false;
            out.type = type;
        }
        if (v.has("payload")) out.payloadJson = v["payload"];
        if (v.has("payloadRaw") || v.has("payloadHex")) {
            // If both are given, payloadRaw is used and payloadHex is not read.
            bool base64 = v.has("payloadRaw");
            std::string s;
            if (!text(v[base64 ? "payloadRaw" : "payloadHex"], where, s)) return false;
            // The decoder's empty result lands directly in the optional, where the next line tells
            // it from a decoded payload; an empty text that decodes to no bytes still counts as a
            // payload to compare.
            out.payloadBytes = base64 ? ByteText::fromBase64(s) : ByteText::fromHex(s);
            if (!out.payloadBytes) return fail(where, "payload bytes must be base64 or hex");
        }
        if (v.has("payloadRange")) {
            const Value& range = v["payloadRange"];
            if (!range.isArray() || range.size() != 2 || !range[0].isNumber() || !range[1].isNumber() ||
                range[0].toNumber() > range[1].toNumber()) {
                return fail(where + ".payloadRange", "must be [min, max]");
            }
            out.payloadRange = std::make_pair(range[0].toNumber(), range[1].toNumber());
        }
        // Names the earlier request that must have been seen before this rule may answer; match()
        // keeps track of that per connection.
        if (v.has("after")) {
            const Value& after = v["after"];
            if (!after.isObject()) return fail(where + ".after", "must be an object");
            Scenario::Rule::After armedBy;
            if (!u16(after["id"], where + ".after.id", armedBy.id)) return false;
            if (after.has("type")) {
                uint16_t type = 0;
                if (!u16(after["type"], where + ".after.type", type)) return false;
                armedBy.type = type;
            }
            if (after.has("payload")) armedBy.payload = after["payload"];
            if (!flag(after["keep"], where + ".after.keep", armedBy.keep)) return false;
            out.after = armedBy;
        }
        if (!condition(v["when"], where + ".when", out.when)) return false;
        if (v.has("sheet")) {
            // Created before its members are read, so that even an empty "sheet" object counts as
            // present for the session, which tests the optional itself.
            out.sheet.emplace();
            if (!sheetChange(v["sheet"], where + ".sheet", *out.sheet)) return false;
        }
        return frames(v["reply"], where + ".reply", out.reply) &&
               flag(v["close"], where + ".close", out.close);
    }

    bool route(const Value& v, const std::string& where, Scenario::Route& out) {
        if (!v.isObject()) return fail(where, "must be an object");
        if (!text(v["path"], where + ".path", out.path)) return false;
        // Requests are compared with this text as a whole, so a path without the slash could not
        // equal an ordinary request path.
        if (out.path.empty() || out.path[0] != '/') return fail(where + ".path", "must start with /");
        double d = 0;
        if (v.has("status")) {
            if (!integer(v["status"], where + ".status", 100, 999, d)) return false;
            out.status = static_cast<int>(d);
        }
        // Unlike payload forms, several body members are not refused: body comes before bodyRaw,
        // and bodyRaw before bodyFile.
        if (v.has("body")) {
            std::string s;
            if (!text(v["body"], where + ".body", s)) return false;
            out.body.assign(s.begin(), s.end());
        } else if (v.has("bodyRaw")) {
            std::string s;
            if (!text(v["bodyRaw"], where + ".bodyRaw", s)) return false;
            auto decoded = ByteText::fromBase64(s);
            if (!decoded) return fail(where + ".bodyRaw", "must be base64");
            out.body = std::move(*decoded);
        } else if (v.has("bodyFile")) {
            if (!file(v["bodyFile"], where + ".bodyFile", out.body)) return false;
        }
        if (v.has("contentType") && !text(v["contentType"], where + ".contentType", out.contentType))
            return false;
        if (v.has("location")) {
            std::string s;
            if (!text(v["location"], where + ".location", s)) return false;
            out.headers.emplace_back("Location", s);
        }
        if (v.has("headers")) {
            const rt::ValueObject* headers = v["headers"].asObject();
            if (!headers) return fail(where + ".headers", "must be an object of texts");
            for (const auto& [name, value] : headers->entries()) {
                std::string s;
                if (!text(value, where + ".headers." + name, s)) return false;
                // HttpSession::respond() writes these names and values into the head as they are.
                // A line break would end the header early and start another, and a colon in the
                // name would move the point where the client splits it.
                if (name.find_first_of("\r\n:") != std::string::npos ||
                    s.find_first_of("\r\n") != std::string::npos) {
                    return fail(where + ".headers." + name, "has a line break or colon");
                }
                out.headers.emplace_back(name, s);
            }
        }
        if (v.has("chunkBytes")) {
            // Zero is not accepted because HttpSession reads it as "not chunked"; leaving the
            // member out says that.
            if (!integer(v["chunkBytes"], where + ".chunkBytes", 1, 1 << 30, d)) return false;
            out.chunkBytes = static_cast<size_t>(d);
        }
        if (!delay(v["chunkDelayMs"], where + ".chunkDelayMs", out.chunkDelayMs)) return false;
        if (v.has("cutAfter")) {
            // Zero is a real choice here: the headers go out and no body follows, whereas leaving
            // the member out sends all of it.
            if (!integer(v["cutAfter"], where + ".cutAfter", 0, 1 << 30, d)) return false;
            out.cutAfter = static_cast<size_t>(d);
        }
        return flag(v["noLength"], where + ".noLength", out.noLength);
    }

    bool http(const Value& v, Scenario& out) {
        if (v.isUndefined()) return true;
        if (!v.isObject()) return fail("http", "must be an object");
        if (v.has("root")) {
            std::string root;
            if (!text(v["root"], "http.root", root)) return false;
            out.httpRoot = baseDir / root;
        }
        const Value& routes = v["routes"];
        if (routes.isUndefined()) return true;
        if (!routes.isArray()) return fail("http.routes", "must be a list");
        out.routes.resize(routes.size());
        for (size_t i = 0; i < routes.size(); ++i) {
            if (!route(routes[i], "http.routes[" + std::to_string(i) + "]", out.routes[i])) return false;
        }
        return true;
    }
};

}  // namespace

// Builds the message as it goes over the link: a 4-byte length, then id, type and payload, high
// bytes first. Id 1, type 2 and the payload "hi" give 00 00 00 06 00 01 00 02 68 69.
std::vector<uint8_t> Scenario::Frame::encode() const {
    std::vector<uint8_t> body = {static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id),
                                 static_cast<uint8_t>(type >> 8), static_cast<uint8_t>(type)};
    body.insert(body.end(), payload.begin(), payload.end());
    // Compression covers the id and type as well. It has to come before the length is taken,
    // because the length counts the bytes that follow it on the link.
    if (deflate) body = rt::Deflate::deflate(body);
    auto n = static_cast<uint32_t>(body.size());
    std::vector<uint8_t> out = {static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16),
                                static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)};
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

bool Scenario::Rule::After::arms(uint16_t requestId, uint16_t requestType,
                                 std::span<const uint8_t> requestPayload) const {
    if (requestId != id || (type && *type != requestType)) return false;
    if (!payload) return true;
    // An expected payload is a JSON value, and an empty request holds none.
    if (requestPayload.empty()) return false;
    auto parsed = rt::Json::parse(requestPayload);
    return parsed && parsed.value().deepEquals(*payload);
}

// Each condition the rule gives must hold, and one it leaves out is not tested; a rule with an id
// alone takes any payload.
bool Scenario::Rule::matches(uint16_t requestId, uint16_t requestType,
                             std::span<const uint8_t> payload) const {
    if (requestId != id || (type && *type != requestType)) return false;
    // The four-iterator form of std::equal compares lengths too, so a payload that merely starts
    // with the expected bytes does not match.
    if (payloadBytes &&
        !std::equal(payloadBytes->begin(), payloadBytes->end(), payload.begin(), payload.end())) {
        return false;
    }
    // Compared as values and not as text, so spacing in the client's JSON makes no difference.
    if (payloadJson) {
        if (payload.empty()) return false;  // no text is no JSON value
        auto parsed = rt::Json::parse(payload);
        if (!parsed || !parsed.value().deepEquals(*payloadJson)) return false;
    }
    if (payloadRange) {
        if (payload.empty()) return false;
        auto parsed = rt::Json::parse(payload);
        if (!parsed || !parsed.value().isNumber()) return false;
        const double n = parsed.value().toNumber();
        // Both ends belong to the range: [1, 5] takes 1 and 5.
        if (n < payloadRange->first || n > payloadRange->second) return false;
    }
    return true;
}

namespace {

// The files on the way from the first scenario to this one, as canonical
// paths, so that a file including itself, directly or not, is refused.
using IncludeChain = std::vector<std::filesystem::path>;

// Declared ahead because loadAt() needs it, while its definition reaches loadAt() again through
// includes().
rt::Result<Scenario> parseAt(std::string_view json, const std::filesystem::path& baseDir,
                             IncludeChain& chain);

rt::Result<Scenario> loadAt(const std::filesystem::path& file, IncludeChain& chain) {
    std::error_code ec;
    // Different spellings of one file, such as "a/../b.json" and "b.json", must compare equal for
    // the cycle check. If the path cannot be resolved, the name as given is compared.
    std::filesystem::path canonical = std::filesystem::weakly_canonical(file, ec);
    if (ec) canonical = file;
    if (std::find(chain.begin(), chain.end(), canonical) != chain.end()) {
        return rt::Result<Scenario>::failure("include cycle: " + file.string() + " includes itself");
    }
    auto bytes = rt::fs::readAll(file);
    if (!bytes.ok()) return rt::Result<Scenario>::failure("cannot read " + file.string());
    const std::string text(bytes.value().begin(), bytes.value().end());
    // The chain holds only files whose reading has not ended. Popping afterwards lets two files
    // include the same third one; it is then read twice and its members are appended twice.
    chain.push_back(canonical);
    // Names inside the included file are relative to its own folder, not to that of the file that
    // included it.
    auto parsed = parseAt(text, file.parent_path(), chain);
    chain.pop_back();
    // Each level puts its name in front, so the message reads from the outside in: "main.json:
    // include[0]: part.json: rules[2].id: must be a whole number from 0 to 65535".
    if (!parsed) return rt::Result<Scenario>::failure(file.filename().string() + ": " + parsed.error());
    return parsed;
}

// "include": a list of scenario files below the including file's folder,
// appended in order after the including file's own members.
bool includes(const Value& list, const std::filesystem::path& baseDir, IncludeChain& chain, Scenario& out,
              std::string& error) {
    if (list.isUndefined()) return true;
    if (!list.isArray()) {
        error = "include: must be a list of file names";
        return false;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = "include[" + std::to_string(i) + "]";
        if (!list[i].isString()) {
            error = where + ": must be a file name";
            return false;
        }
        auto file = rt::fs::within(baseDir, list[i].stringView());
        if (!file) {
            error = where + ": must name a file inside the scenario's folder";
            return false;
        }
        auto included = loadAt(file.value(), chain);
        if (!included) {
            error = where + ": " + included.error();
            return false;
        }
        // The order decides who answers: match() and route() take the first fit, so the including
        // file's entries win over included ones, and earlier includes over later ones.
        out.append(std::move(included.value()));
    }
    return true;
}

rt::Result<Scenario> parseAt(std::string_view json, const std::filesystem::path& baseDir,
                             IncludeChain& chain) {
    auto parsed = rt::Json::parse(json);
    if (!parsed)
        return rt::Result<Scenario>::failure(parsed.kind(), "scenario is not JSON: " + parsed.error());
    const Value& root = parsed.value();
    if (!root.isObject()) return rt::Result<Scenario>::failure("scenario must be a JSON object");
    Reader reader{{}, baseDir};
    Scenario scenario;
    // From here on ok guards every step, so nothing after the first fault is read and its message
    // is the one returned.
    bool ok = reader.frames(root["onConnect"], "onConnect", scenario.onConnect);
    const Value& rules = root["rules"];
    if (ok && !rules.isUndefined()) {
        if (!rules.isArray()) {
            ok = reader.fail("rules", "must be a list");
        } else {
            scenario.rules.resize(rules.size());
            for (size_t i = 0; ok && i < rules.size(); ++i) {
                ok = reader.rule(rules[i], "rules[" + std::to_string(i) + "]", scenario.rules[i]);
            }
        }
    }
    if (ok) ok = reader.http(root["http"], scenario);
    // Comes last so that the scenario's own members are in place before others are appended. It
    // writes into the reader's error, which is still empty at this point.
    if (ok) ok = includes(root["include"], baseDir, chain, scenario, reader.error);
    if (!ok) return rt::Result<Scenario>::failure(reader.error);
    return rt::Result<Scenario>::success(std::move(scenario));
}

}  // namespace

rt::Result<Scenario> Scenario::parse(std::string_view json, const std::filesystem::path& baseDir) {
    // The text comes without a file name, so the chain starts empty and cycles are noticed among
    // the included files.
    IncludeChain chain;
    return parseAt(json, baseDir, chain);
}

rt::Result<Scenario> Scenario::load(const std::filesystem::path& file) {
    IncludeChain chain;
    return loadAt(file, chain);
}

void Scenario::append(Scenario other) {
    for (Frame& frame : other.onConnect) onConnect.push_back(std::move(frame));
    for (Rule& rule : other.rules) rules.push_back(std::move(rule));
    for (Route& r : other.routes) routes.push_back(std::move(r));
    // The first root that is set stays; an included file supplies one only where none was given
    // before.
    if (httpRoot.empty()) httpRoot = std::move(other.httpRoot);
}

// Returns a pointer into rules, which holds only while that list is not changed. Without armed
// flags, rules with "after" are passed over, and without a sheet so are rules with "when".
const Scenario::Rule* Scenario::match(uint16_t id, uint16_t type, std::span<const uint8_t> payload,
                                      Armed* armed, const Sheet* sheet) const {
    if (armed) {
        // The first call of a connection grows the empty list to one flag per rule; later calls
        // keep what is there.
        armed->resize(rules.size());
        for (size_t i = 0; i < rules.size(); ++i) {
            const auto& after = rules[i].after;
            // Every rule is looked at before one is chosen, so a request arms rules even when
            // another rule answers it or none does. A request that fits both a rule's "after" and
            // the rule itself arms it and is answered by it at once.
            if (after && after->arms(id, type, payload)) (*armed)[i] = true;
        }
    }
    for (size_t i = 0; i < rules.size(); ++i) {
        const Rule& rule = rules[i];
        if (rule.after && !(armed && (*armed)[i])) continue;
        if (!rule.when.empty() && !(sheet && sheet->holds(rule.when))) continue;
        if (!rule.matches(id, type, payload)) continue;
        // Without "keep" the arming is spent by one answer: after the sequence arm, ask, ask, the
        // second ask passes this rule by until the arming request comes again. The flags exist
        // here, since the check above let the rule through.
        if (rule.after && !rule.after->keep) (*armed)[i] = false;
        return &rule;
    }
    return nullptr;
}

const Scenario::Route* Scenario::route(std::string_view path) const {
    for (const Route& r : routes) {
        // The whole path has to be equal, case included; there are no prefixes or patterns, and
        // the first of two equal paths wins.
        if (r.path == path) return &r;
    }
    return nullptr;
}

}  // namespace devserver

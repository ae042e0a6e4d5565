#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/value/Result.h"
#include "runtime/value/Value.h"

namespace devserver {

class Sheet;

// What the scripted server says and serves, read from a scenario file (the
// format is in README.md). It knows the wire formats, never a game rule: on
// this frame, send these frames; on this path, answer this.
struct Scenario {
    // Values a player's sheet must hold, by name (see Sheet).
    using Condition = std::vector<std::pair<std::string, rt::Value>>;

    // A frame the server sends: id, type and payload bytes, the body raw-DEFLATE
    // compressed as a whole when deflate is set, delayMs after what caused it.
    struct Frame {
        uint16_t id = 0;
        uint16_t type = 0;
        std::vector<uint8_t> payload;
        bool deflate = false;
        double delayMs = 0;
        // Sent only when the connection's sheet holds these values.
        Condition when{};
        // A "json" payload that names the request ({"request": true}) or a
        // value of the sheet ({"sheet": "name"}): filled in when it is sent.
        std::optional<rt::Value> fill{};

        // The length prefix and the (possibly compressed) body.
        std::vector<uint8_t> encode() const;
    };

    // What a request does to the player's sheet: names its owner (the
    // payload element that picks whose sheet the connection holds from now
    // on), sets values, adds to numbers, and changes bag stacks by table id.
    struct SheetChange {
        std::optional<size_t> owner;
        Condition set;
        std::vector<std::pair<std::string, double>> add;
        std::vector<std::pair<int, int>> bag;
        // The seconds the client is told the server's clock reads now.
        std::optional<double> clock;
        // An upgrade of a home building: its type and how long it takes.
        struct Build {
            int type = 0;
            double seconds = 0;
        };
        std::optional<Build> build;
        // Finishing the building queue the request names (its 1-based
        // index) for ingots: this many a started minute of its time left.
        std::optional<double> finishPerMinute;
    };

    // Matches a request by id, by type unless absent, and by payload when one
    // of the matchers is given: JSON compared by value, exact bytes, or a bare
    // JSON number within [min, max] (a client's claim the scenario weighs
    // before it answers).
    struct Rule {
        uint16_t id = 0;
        std::optional<uint16_t> type;
        std::optional<rt::Value> payloadJson;
        std::optional<std::vector<uint8_t>> payloadBytes;
        std::optional<std::pair<double, double>> payloadRange;
        // A request that arms the rule: it answers only when one came on the
        // connection since it last answered there (the end of the fight that
        // a wild attack started, not of every fight). With a payload only
        // that request arms it; a kept rule stays armed once armed (the
        // answers that belong to the role chosen on the connection).
        struct After {
            uint16_t id = 0;
            std::optional<uint16_t> type;
            std::optional<rt::Value> payload;
            bool keep = false;

            bool arms(uint16_t id, uint16_t type, std::span<const uint8_t> payload) const;
        };
        std::optional<After> after;
        // Answers only when the connection's sheet holds these values.
        Condition when{};
        std::optional<SheetChange> sheet;
        std::vector<Frame> reply;
        bool close = false;

        bool matches(uint16_t id, uint16_t type, std::span<const uint8_t> payload) const;
    };

    // Which rules with an "after" are armed on one connection, by rule index.
    using Armed = std::vector<bool>;

    // A scripted HTTP answer for one path (the query is not part of it).
    struct Route {
        std::string path;
        int status = 200;
        std::vector<uint8_t> body;
        std::string contentType = "application/octet-stream";
        std::vector<std::pair<std::string, std::string>> headers;
        // Send the body chunkBytes at a time, chunkDelayMs apart (0: at once).
        size_t chunkBytes = 0;
        double chunkDelayMs = 0;
        // Close the connection after this many body bytes, though the length
        // header announced them all.
        std::optional<size_t> cutAfter;
        // Leave out Content-Length; the body then ends with the connection.
        bool noLength = false;
    };

    std::vector<Frame> onConnect;    // sent once the handshake has been read
    std::vector<Rule> rules;         // the first that matches answers
    std::filesystem::path httpRoot;  // files served under it; empty for none
    std::vector<Route> routes;

    // Relative file names in the text (a root, a body file, an included
    // scenario) are taken from baseDir.
    static rt::Result<Scenario> parse(std::string_view json, const std::filesystem::path& baseDir);
    static rt::Result<Scenario> load(const std::filesystem::path& file);

    // Appends what other says after what this holds: its frames, rules and
    // routes; its HTTP root only when this has none.
    void append(Scenario other);

    // The first rule that answers the request. Without the connection's
    // armed rules a rule with an "after" never answers; with them, the
    // request first arms the rules it names and the answering rule is
    // disarmed. Without a sheet a rule with a "when" never answers.
    const Rule* match(uint16_t id, uint16_t type, std::span<const uint8_t> payload, Armed* armed = nullptr,
                      const Sheet* sheet = nullptr) const;
    const Route* route(std::string_view path) const;
};

}  // namespace devserver

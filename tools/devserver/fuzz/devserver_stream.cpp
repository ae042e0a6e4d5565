// What a client may send the devserver's game port: any bytes, in any pieces.
// The first byte sets the piece size; the rest is the stream.
#include <cstddef>
#include <cstdint>
#include <span>

#include "devserver/ClientFrameReader.h"
#include "devserver/Scenario.h"
#include "runtime/codec/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const devserver::Scenario scenario = [] {
        auto parsed = devserver::Scenario::parse(
            R"({"rules":[{"id":1001,"type":1,"payload":[1,"a"],"reply":[{"id":1,"type":1}]},
                         {"id":1002,"payloadHex":"0102"}]})",
            ".");
        return parsed.value();
    }();
    if (size == 0) return 0;
    size_t piece = data[0] % 16 + 1;
    std::span<const uint8_t> stream(data + 1, size - 1);
    devserver::ClientFrameReader reader;
    for (size_t at = 0; at < stream.size(); at += piece) {
        reader.append(stream.subspan(at, std::min(piece, stream.size() - at)));
        devserver::ClientFrameReader::Message message;
        while (reader.next(message)) {
            using Kind = devserver::ClientFrameReader::Kind;
            if (message.kind == Kind::Malformed) return 0;
            if (message.kind == Kind::Handshake && !message.body.empty()) (void)rt::Json::parse(message.body);
            if (message.kind == Kind::Request) (void)scenario.match(message.id, message.type, message.body);
        }
    }
    return 0;
}

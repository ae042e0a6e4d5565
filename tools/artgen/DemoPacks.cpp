/*
 * Builds the bytes of an update from the art collected in an ArtOutput. packFiles runs archive,
 * has parts cut and compress the result, and joins the slices with the loose files in one map;
 * updatePack is a separate step that lays such a map out as a single uncompressed pack. A failure
 * ends the work and comes back in the Result.
 */
#include "DemoPacks.h"

#include <lzma.h>

#include <algorithm>

#include "ArtOutput.h"
#include "engine/file/QvfWriter.h"
#include "runtime/codec/Amf3.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Value.h"

namespace artgen {

namespace {

rt::Result<std::vector<uint8_t>> lzmaAlone(std::span<const uint8_t> data) {
    using R = rt::Result<std::vector<uint8_t>>;
    lzma_options_lzma options;
    if (lzma_lzma_preset(&options, 6)) return R::failure("no LZMA preset");
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&stream, &options) != LZMA_OK) return R::failure("no LZMA encoder");
    // The whole slice is encoded in one call, so the buffer must hold all the output: 1048576
    // input bytes get 1576960 bytes of room. Should it run out, lzma_code does not return
    // LZMA_STREAM_END and the slice fails below.
    std::vector<uint8_t> out(data.size() + data.size() / 2 + 4096);
    stream.next_in = data.data();
    stream.avail_in = data.size();
    stream.next_out = out.data();
    stream.avail_out = out.size();
    const lzma_ret done = lzma_code(&stream, LZMA_FINISH);
    out.resize(out.size() - stream.avail_out);
    lzma_end(&stream);
    if (done != LZMA_STREAM_END) return R::failure("LZMA encoding stopped");
    return R::success(std::move(out));
}

}  // namespace

rt::Result<std::vector<uint8_t>> DemoPacks::archive(const ArtOutput& out) {
    QvfWriter writer;
    for (const auto& [path, bytes] : out.archive()) {
        if (!writer.add(path, bytes))
            return rt::Result<std::vector<uint8_t>>::failure("refused member " + path);
    }
    return writer.bytes();
}

rt::Result<std::vector<std::vector<uint8_t>>> DemoPacks::parts(const std::vector<uint8_t>& archive) {
    using R = rt::Result<std::vector<std::vector<uint8_t>>>;
    std::vector<std::vector<uint8_t>> parts;
    // The last slice may be shorter: 2621440 bytes give slices of 1048576, 1048576 and 524288. An
    // empty archive gives none.
    for (size_t at = 0; at < archive.size(); at += PART_BYTES) {
        const size_t n = std::min(PART_BYTES, archive.size() - at);
        auto part = lzmaAlone(std::span(archive).subspan(at, n));
        if (!part) return R::failure(part.error());
        parts.push_back(std::move(part).value());
    }
    return R::success(std::move(parts));
}

rt::Result<std::vector<uint8_t>> DemoPacks::updatePack(
    const std::map<std::string, std::vector<uint8_t>>& files, int version) {
    using R = rt::Result<std::vector<uint8_t>>;
    std::vector<uint8_t> pack;
    rt::Value index = rt::Value::object();
    for (const auto& [path, body] : files) {
        // The offset is the pack's size before the body is appended: bodies of 10 and 5 bytes are
        // indexed as [0, 10] and [10, 5].
        index.set(path, rt::Value::array({double(pack.size()), double(body.size())}));
        pack.insert(pack.end(), body.begin(), body.end());
    }
    index.set("version", rt::Value(double(version)));
    rt::ByteArray amf;
    if (!rt::Amf3::write(amf, index)) return R::failure("index not writable");
    pack.insert(pack.end(), amf.view().begin(), amf.view().end());
    const uint32_t n = uint32_t(amf.length());
    // The length goes last, high byte first, so a reader can find the index from the pack's end:
    // 300 becomes 00 00 01 2C.
    for (int shift = 24; shift >= 0; shift -= 8) pack.push_back(uint8_t(n >> shift));
    return R::success(std::move(pack));
}

rt::Result<std::map<std::string, std::vector<uint8_t>>> DemoPacks::packFiles(const ArtOutput& out) {
    using R = rt::Result<std::map<std::string, std::vector<uint8_t>>>;
    std::map<std::string, std::vector<uint8_t>> files = out.loose();
    auto joined = archive(out);
    if (!joined) return R::failure(joined.error());
    auto sliced = parts(joined.value());
    if (!sliced) return R::failure(sliced.error());
    for (size_t i = 0; i < sliced.value().size(); ++i) {
        // Numbers start at 1 and have no leading zeros, so the map sorts asset10 before asset2:
        // the slice order lies in the number, not in the map's order.
        files[std::string(PARTS_FOLDER) + PART_NAME + std::to_string(i + 1) + PART_END] =
            std::move(sliced.value()[i]);
    }
    return R::success(std::move(files));
}

}  // namespace artgen

#pragma once

#include <lzma.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/io/FileSystem.h"

// Test fixtures of the packaged parts: slices of an archive, each compressed
// as one LZMA-alone stream with liblzma's own encoder.
namespace lzmaparts {

inline std::vector<uint8_t> compress(const std::vector<uint8_t>& data) {
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 1);
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&stream, &options) != LZMA_OK) return {};
    std::vector<uint8_t> out(data.size() + data.size() / 2 + 1024);
    stream.next_in = data.data();
    stream.avail_in = data.size();
    stream.next_out = out.data();
    stream.avail_out = out.size();
    lzma_ret r = lzma_code(&stream, LZMA_FINISH);
    out.resize(out.size() - stream.avail_out);
    lzma_end(&stream);
    return r == LZMA_STREAM_END ? out : std::vector<uint8_t>{};
}

// Bytes that differ from part to part, so a part in the wrong place shows.
inline std::vector<uint8_t> pattern(size_t size, uint8_t seed) {
    std::vector<uint8_t> bytes(size);
    uint32_t x = seed * 2654435761u + 1;
    for (auto& b : bytes) {
        x = x * 1103515245u + 12345u;
        b = static_cast<uint8_t>(x >> 16);
    }
    return bytes;
}

// Writes each slice as folder/name + i + ".7z" (from 1) and answers the
// whole archive they make.
inline std::vector<uint8_t> writeParts(const std::filesystem::path& folder, const std::string& name,
                                       const std::vector<size_t>& sliceSizes) {
    std::vector<uint8_t> whole;
    for (size_t i = 0; i < sliceSizes.size(); ++i) {
        auto slice = pattern(sliceSizes[i], static_cast<uint8_t>(i + 1));
        whole.insert(whole.end(), slice.begin(), slice.end());
        rt::fs::writeAtomic(folder / (name + std::to_string(i + 1) + ".7z"), compress(slice));
    }
    return whole;
}

}  // namespace lzmaparts

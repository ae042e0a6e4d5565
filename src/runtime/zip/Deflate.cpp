#include "runtime/zip/Deflate.h"

#include <isa-l/igzip_lib.h>
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>

namespace rt {

namespace {

// Raw streams: negative window bits tell zlib there is no zlib or gzip wrapper.
constexpr int RAW_WINDOW_BITS = -15;
constexpr size_t MIN_OUTPUT_STEP = 4096;

// zlib counts in uInt; spans larger than that are handed over in slices.
uInt sliceOf(size_t n) {
    return static_cast<uInt>(std::min<size_t>(n, UINT_MAX));
}

class InflateStream {
public:
    InflateStream() { ok_ = inflateInit2(&zs_, RAW_WINDOW_BITS) == Z_OK; }
    ~InflateStream() {
        if (ok_) inflateEnd(&zs_);
    }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;

    bool ok() const { return ok_; }
    z_stream& z() { return zs_; }

private:
    z_stream zs_{};
    bool ok_ = false;
};

// libdeflate compresses a whole buffer in one call, about twice as fast as
// zlib's stream at the same level, into the same raw format. Its compressors
// hold their tables (a few hundred kilobytes), so each thread keeps one per
// level instead of allocating and first touching them for every buffer.
struct CompressorFree {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};
using Compressor = std::unique_ptr<libdeflate_compressor, CompressorFree>;

// Levels on zlib's scale, Z_DEFAULT_COMPRESSION (-1) standing for 6.
libdeflate_compressor* compressorFor(int level) {
    constexpr int DEFAULT_LEVEL = 6;
    constexpr int MAX_LEVEL = 9;
    level = level < 0 ? DEFAULT_LEVEL : std::min(level, MAX_LEVEL);
    thread_local Compressor compressors[MAX_LEVEL + 1];
    Compressor& compressor = compressors[level];
    if (!compressor) compressor.reset(libdeflate_alloc_compressor(level));
    return compressor.get();
}

// ISA-L's stream state (about 80 KB), kept by each thread for the same
// reason as the compressors above.
isal_zstream& fastStream() {
    thread_local std::unique_ptr<isal_zstream> stream = std::make_unique_for_overwrite<isal_zstream>();
    return *stream;
}

std::string zlibError(const char* what, const z_stream& zs) {
    return std::string(what) + (zs.msg ? std::string(": ") + zs.msg : std::string());
}

}  // namespace

Result<std::vector<uint8_t>> Deflate::inflate(std::span<const uint8_t> input, size_t maxOutput, bool strict) {
    using R = Result<std::vector<uint8_t>>;
    InflateStream stream;
    if (!stream.ok()) return R::failure(ErrorKind::Failed, "inflate init failed");
    z_stream& zs = stream.z();

    // The first guess follows the input (deflate rarely shrinks text below a
    // half); later the buffer doubles with what was really produced, so a
    // small input can never make us reserve the whole cap up front.
    std::vector<uint8_t> out(std::min(maxOutput, std::max(MIN_OUTPUT_STEP, input.size() * 2)));
    size_t produced = 0;
    size_t consumed = 0;
    uint8_t probe = 0;

    for (;;) {
        bool probing = false;
        if (produced == out.size()) {
            if (out.size() >= maxOutput) {
                // Full at the cap: one more byte of room tells a stream that
                // ends here from one that goes on.
                probing = true;
            } else {
                out.resize(std::min(maxOutput, std::max(MIN_OUTPUT_STEP, out.size() * 2)));
            }
        }
        const size_t room = probing ? 1 : out.size() - produced;
        zs.next_in = const_cast<Bytef*>(input.data() + consumed);
        zs.avail_in = sliceOf(input.size() - consumed);
        zs.next_out = probing ? &probe : out.data() + produced;
        zs.avail_out = sliceOf(room);
        const uInt inBefore = zs.avail_in;
        const uInt outBefore = zs.avail_out;

        const int rc = ::inflate(&zs, Z_NO_FLUSH);
        consumed += inBefore - zs.avail_in;
        const size_t wrote = outBefore - zs.avail_out;
        if (probing && wrote > 0) return R::failure(ErrorKind::OverCap, "inflated size exceeds cap");
        produced += wrote;

        if (rc == Z_STREAM_END) break;
        if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR)
            return R::failure(ErrorKind::Malformed, zlibError("corrupt deflate stream", zs));
        if (rc == Z_MEM_ERROR) return R::failure("inflate out of memory");
        if (rc != Z_OK && rc != Z_BUF_ERROR)
            return R::failure(ErrorKind::Malformed, zlibError("inflate failed", zs));
        // Output room left over means zlib wants more input than there is; a
        // call that moved nothing at all would otherwise loop for ever.
        const bool stalled = wrote == 0 && inBefore == zs.avail_in;
        if ((consumed == input.size() && zs.avail_out > 0) || stalled) {
            return R::failure(ErrorKind::Truncated, "truncated deflate stream");
        }
    }

    if (strict && consumed != input.size())
        return R::failure(ErrorKind::Malformed, "trailing bytes after deflate stream");
    out.resize(produced);
    return R::success(std::move(out));
}

std::vector<uint8_t> Deflate::deflate(std::span<const uint8_t> input, int level) {
    libdeflate_compressor* compressor = compressorFor(level);
    if (!compressor) return {};
    // Written into without clearing it first, then copied out at its real
    // size: compressed text is a fraction of the bound, which zeroing the
    // whole bound and keeping it would pay for.
    const size_t room = libdeflate_deflate_compress_bound(compressor, input.size());
    auto buffer = std::make_unique_for_overwrite<uint8_t[]>(room);
    const size_t produced =
        libdeflate_deflate_compress(compressor, input.data(), input.size(), buffer.get(), room);
    // The bound always holds the output; nothing written means no stream.
    if (produced == 0) return {};
    return std::vector<uint8_t>(buffer.get(), buffer.get() + produced);
}

std::vector<uint8_t> Deflate::deflateFast(std::span<const uint8_t> input) {
    // One call compresses the whole buffer, which must fit isal's 32-bit
    // counts; stored blocks bound the output of text that does not shrink.
    constexpr size_t LARGEST = 1u << 30;
    if (input.size() > LARGEST) return deflate(input, 1);
    const size_t room = input.size() + input.size() / 16 + 4096;
    auto buffer = std::make_unique_for_overwrite<uint8_t[]>(room);
    isal_zstream& stream = fastStream();
    isal_deflate_stateless_init(&stream);
    // Level 0 codes with ISA-L's fixed tables instead of building a Huffman
    // table for every block: a third less time than level 1.
    stream.level = 0;
    stream.gzip_flag = IGZIP_DEFLATE;
    stream.flush = NO_FLUSH;
    stream.end_of_stream = 1;
    stream.next_in = const_cast<uint8_t*>(input.data());
    stream.avail_in = static_cast<uint32_t>(input.size());
    stream.next_out = buffer.get();
    stream.avail_out = static_cast<uint32_t>(room);
    // The bound holds any stream isal writes; should it ever refuse, the
    // general compressor still gives a stream of the same format.
    if (isal_deflate_stateless(&stream) != COMP_OK) return deflate(input, 1);
    return std::vector<uint8_t>(buffer.get(), buffer.get() + stream.total_out);
}

}  // namespace rt

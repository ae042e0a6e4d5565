#include "runtime/zip/LzmaDecoder.h"

#include <lzma.h>

#include <algorithm>
#include <limits>

namespace rt {

namespace {

// More than an end marker and the range coder's final bytes can take.
constexpr size_t END_LOOKAHEAD = 64;

const char* describe(lzma_ret rc) {
    switch (rc) {
        case LZMA_MEMLIMIT_ERROR:
            return "lzma dictionary exceeds memory limit";
        case LZMA_FORMAT_ERROR:
            return "not an lzma-alone stream";
        case LZMA_OPTIONS_ERROR:
            return "unsupported lzma properties";
        case LZMA_DATA_ERROR:
            return "corrupt lzma data";
        case LZMA_MEM_ERROR:
            return "lzma out of memory";
        default:
            return "lzma decoding failed";
    }
}

ErrorKind kindOf(lzma_ret rc) {
    switch (rc) {
        case LZMA_MEMLIMIT_ERROR:
        case LZMA_MEM_ERROR:
            return ErrorKind::OverCap;
        case LZMA_FORMAT_ERROR:
        case LZMA_OPTIONS_ERROR:
        case LZMA_DATA_ERROR:
            return ErrorKind::Malformed;
        default:
            return ErrorKind::Failed;
    }
}

}  // namespace

struct LzmaDecoder::Stream {
    lzma_stream strm = LZMA_STREAM_INIT;
    ~Stream() { lzma_end(&strm); }
};

LzmaDecoder::LzmaDecoder(size_t maxOutput, uint64_t memoryLimit)
    : stream_(std::make_unique<Stream>()), maxOutput_(maxOutput) {
    const lzma_ret rc = lzma_alone_decoder(&stream_->strm, memoryLimit);
    if (rc != LZMA_OK) {
        error_ = describe(rc);
        errorKind_ = kindOf(rc);
    }
}

LzmaDecoder::~LzmaDecoder() = default;
LzmaDecoder::LzmaDecoder(LzmaDecoder&&) noexcept = default;
LzmaDecoder& LzmaDecoder::operator=(LzmaDecoder&&) noexcept = default;

Result<bool> LzmaDecoder::fail(ErrorKind kind, std::string error) {
    error_ = std::move(error);
    errorKind_ = kind;
    return Result<bool>::failure(errorKind_, error_);
}

Result<bool> LzmaDecoder::feed(std::span<const uint8_t> input, std::vector<uint8_t>& out, bool last) {
    return feed(
        input,
        [&out](std::span<const uint8_t> piece) {
            out.insert(out.end(), piece.begin(), piece.end());
            return true;
        },
        last);
}

Result<bool> LzmaDecoder::feed(std::span<const uint8_t> input, const Sink& out, bool last) {
    if (!error_.empty()) return Result<bool>::failure(errorKind_, error_);
    if (!stream_) return fail(ErrorKind::Failed, "lzma decoder was moved from");
    if (done_)
        return input.empty() ? Result<bool>::success(true)
                             : fail(ErrorKind::Malformed, "data after end of lzma stream");

    // liblzma (5.4) loses track of an end marker that follows a declared size
    // when the marker's bytes come in two calls, and then calls the stream
    // corrupt. So the last END_LOOKAHEAD bytes seen are held back until more
    // input or the last feed comes, and a short input joins the held bytes:
    // every call to liblzma then ends either at the true end or at least
    // END_LOOKAHEAD bytes before it, never inside the marker. The price is
    // that only the last feed can confirm the end.
    if (input.size() <= END_LOOKAHEAD) {
        pending_.insert(pending_.end(), input.begin(), input.end());
        input = {};
    }
    const size_t hold = last ? 0 : END_LOOKAHEAD;
    const size_t total = pending_.size() + input.size();
    const size_t give = total > hold ? total - hold : 0;
    const size_t fromPending = std::min(give, pending_.size());
    const size_t fromInput = give - fromPending;

    if (fromPending > 0 || (last && fromInput == 0)) {
        const auto r = run(std::span(pending_).first(fromPending), out, last && fromInput == 0);
        if (!r.ok()) return r;
        if (r.value() && (fromPending < pending_.size() || !input.empty())) {
            return fail(ErrorKind::Malformed, "data after end of lzma stream");
        }
    }
    if (!done_ && fromInput > 0) {
        const auto r = run(input.first(fromInput), out, last);
        if (!r.ok()) return r;
        if (r.value() && fromInput < input.size())
            return fail(ErrorKind::Malformed, "data after end of lzma stream");
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(fromPending));
    pending_.insert(pending_.end(), input.begin() + static_cast<std::ptrdiff_t>(fromInput), input.end());
    return Result<bool>::success(done_);
}

bool LzmaDecoder::flush(const Sink& sink) {
    const size_t n = filled_;
    filled_ = 0;
    return n == 0 || sink(std::span<const uint8_t>(chunk_).first(n));
}

Result<bool> LzmaDecoder::run(std::span<const uint8_t> input, const Sink& sink, bool finish) {
    lzma_stream& s = stream_->strm;
    s.next_in = input.data();
    s.avail_in = input.size();
    if (chunk_.empty()) chunk_.resize(CHUNK);

    for (;;) {
        // Never more room than one byte beyond the cap: that byte, if
        // filled, shows the excess.
        const uint64_t left = maxOutput_ - std::min<uint64_t>(produced_, maxOutput_);
        const uint64_t allowed = left == std::numeric_limits<uint64_t>::max() ? left : left + 1;
        const size_t room = static_cast<size_t>(std::min<uint64_t>(CHUNK - filled_, allowed));
        s.next_out = chunk_.data() + filled_;
        s.avail_out = room;

        const lzma_ret rc = lzma_code(&s, finish ? LZMA_FINISH : LZMA_RUN);
        const size_t wrote = room - s.avail_out;
        const bool outOfRoom = s.avail_out == 0;
        filled_ += wrote;
        produced_ += wrote;
        if (produced_ > maxOutput_) {
            // The probe byte beyond the cap is not handed out.
            filled_ -= static_cast<size_t>(produced_ - maxOutput_);
            produced_ = maxOutput_;
            flush(sink);
            return fail(ErrorKind::OverCap, "lzma output exceeds cap");
        }
        if (filled_ == CHUNK && !flush(sink)) return fail(ErrorKind::Failed, "lzma output refused");
        if (rc == LZMA_STREAM_END) {
            if (!flush(sink)) return fail(ErrorKind::Failed, "lzma output refused");
            done_ = true;
            // The decoder stops at the declared size; data left over means
            // the header lied about it.
            if (s.avail_in > 0) return fail(ErrorKind::Malformed, "data after end of lzma stream");
            return Result<bool>::success(true);
        }
        if (rc != LZMA_OK && rc != LZMA_BUF_ERROR) {
            flush(sink);
            return fail(kindOf(rc), describe(rc));
        }
        // LZMA_BUF_ERROR is liblzma's word for a second call that could not
        // move: it wants input we do not have.
        if ((s.avail_in == 0 && !outOfRoom) || rc == LZMA_BUF_ERROR) {
            if (!flush(sink)) return fail(ErrorKind::Failed, "lzma output refused");
            if (finish) return fail(ErrorKind::Truncated, "truncated lzma stream");
            return Result<bool>::success(false);
        }
    }
}

Result<std::vector<uint8_t>> LzmaDecoder::decode(std::span<const uint8_t> input, size_t maxOutput,
                                                 uint64_t memoryLimit) {
    LzmaDecoder decoder(maxOutput, memoryLimit);
    std::vector<uint8_t> out;
    const auto r = decoder.feed(input, out, true);
    if (!r.ok()) return Result<std::vector<uint8_t>>::failure(r);
    return Result<std::vector<uint8_t>>::success(std::move(out));
}

}  // namespace rt

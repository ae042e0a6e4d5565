#include "engine/load/DeLzma.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/system/Debug.h"
#include "runtime/io/FileStream.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Log.h"
#include "runtime/zip/LzmaDecoder.h"

namespace fsys = std::filesystem;

DeLzma::DeLzma(FreeSpace freeSpace) : freeSpace_(std::move(freeSpace)) {
    if (!freeSpace_) freeSpace_ = [](const fsys::path& folder) { return rt::fs::freeSpace(folder); };
}

DeLzma::~DeLzma() {
    if (frameHandler_) rt::RunLoop::instance().removeFrameHandler(frameHandler_);
}

bool DeLzma::start(const std::string& toName, const fsys::path& directory1, const fsys::path& directory2,
                   const fsys::path& lzmaDirectory, const std::string& name, const std::string& nameEnd,
                   uint64_t size, CallBack callBack) {
    // The old archive goes first: its room counts as free for the new one.
    rt::fs::remove(directory1 / toName);
    if (hasRoom(directory1, size)) {
        target_ = directory1 / toName;
    } else {
        rt::fs::remove(directory2 / toName);
        if (!hasRoom(directory2, size)) return false;
        target_ = directory2 / toName;
    }
    Debug::trace("lzma target", target_.string());
    if (!rt::fs::writeAtomic(target_, {})) {
        rt::log("lzma", "cannot create " + target_.string());
        return false;
    }
    lzmaDirectory_ = lzmaDirectory;
    name_ = name;
    nameEnd_ = nameEnd;
    size_ = size;
    written_ = 0;
    number_ = 1;
    callBack_ = std::move(callBack);
    if (frameHandler_) rt::RunLoop::instance().removeFrameHandler(frameHandler_);
    frameHandler_ = rt::RunLoop::instance().addFrameHandler(rt::listener(this, &DeLzma::onFrame));
    return true;
}

bool DeLzma::hasRoom(const fsys::path& folder, uint64_t size) const {
    std::optional<uint64_t> free = freeSpace_(folder);
    return free && *free >= size;
}

fsys::path DeLzma::partFile(int number) const {
    return lzmaDirectory_ / (name_ + std::to_string(number) + nameEnd_);
}

void DeLzma::onFrame() {
    fsys::path part = partFile(number_);
    if (!rt::fs::exists(part)) {
        if (laterPartExists()) {
            rt::log("lzma", "part " + std::to_string(number_) + " of " + name_ + " is missing");
            finish(FAILED);
            return;
        }
        Debug::trace("解压完成");
        finish(0);
        return;
    }
    if (!appendPart(part)) {
        finish(FAILED);
        return;
    }
    int done = number_++;
    // The callback may destroy the joiner (and this copy of it), so nothing
    // of the joiner is touched after it.
    CallBack callBack = callBack_;
    callBack(done);
}

// The part is read and decoded a piece at a time and each piece of output
// appended as it comes, so a join holds the decoder's dictionary and two
// pieces, never a whole part.
bool DeLzma::appendPart(const fsys::path& part) {
    rt::FileStream file;
    if (!file.open(part)) {
        rt::log("lzma", "cannot read " + part.string());
        return false;
    }
    // The archive cannot outgrow the room that was asked for, so a part that
    // claims more is broken, and decoding stops there rather than filling the disk.
    rt::LzmaDecoder decoder(static_cast<size_t>(size_ - written_));
    std::string appendError;
    auto append = [&](std::span<const uint8_t> piece) {
        auto appended = rt::fs::append(target_, piece);
        if (!appended) {
            appendError = appended.error();
            return false;
        }
        written_ += piece.size();
        return true;
    };
    buffer_.resize(std::min<uint64_t>(READ_PIECE, file.size()));
    uint64_t offset = 0;
    for (;;) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(buffer_.size(), file.size() - offset));
        const std::span<uint8_t> piece = std::span(buffer_).first(n);
        if (!file.readInto(offset, piece)) {
            rt::log("lzma", "cannot read " + part.string());
            return false;
        }
        offset += n;
        const bool last = offset == file.size();
        auto decoded = decoder.feed(piece, append, last);
        if (!appendError.empty()) {
            rt::log("lzma", "cannot append to " + target_.string() + ": " + appendError);
            return false;
        }
        if (!decoded || (last && !decoded.value())) {
            rt::log("lzma", "cannot decode " + part.string() + ": " + decoded.error());
            return false;
        }
        if (last) return true;
    }
}

bool DeLzma::laterPartExists() const {
    std::error_code ec;
    for (fsys::directory_iterator it(lzmaDirectory_, ec), end; !ec && it != end; it.increment(ec)) {
        std::string file = it->path().filename().string();
        if (file.size() <= name_.size() + nameEnd_.size() || !file.starts_with(name_) ||
            !file.ends_with(nameEnd_)) {
            continue;
        }
        std::string_view digits(file);
        digits = digits.substr(name_.size(), digits.size() - name_.size() - nameEnd_.size());
        int number = 0;
        auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error == std::errc() && stop == digits.data() + digits.size() && number > number_) return true;
    }
    return false;
}

void DeLzma::finish(int result) {
    rt::RunLoop::instance().removeFrameHandler(frameHandler_);
    frameHandler_ = 0;
    buffer_ = {};
    // A half-made archive must not be taken for a joined one at the next start.
    if (result == FAILED) rt::fs::remove(target_);
    CallBack callBack = std::move(callBack_);
    callBack_ = {};
    callBack(result);
}

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/loop/RunLoop.h"
#include "runtime/value/Object.h"

// Joins the numbered LZMA parts of one asset archive back into the archive:
// part i is lzmaDirectory + name + i + nameEnd, one LZMA-alone stream, and
// the parts decoded in number order are the archive byte for byte.
//
//     joiner.start("asset.qvf", storage, documents, install / "lzma/", "asset", ".7z", 219744716,
//                  [](int i) { ... });   // i after part i, 0 when done, FAILED on a fault
//
// One part is decoded and appended per display frame, so the screen keeps
// drawing while the archive grows; a part is read, decoded and appended in
// pieces of about 1 MiB, so memory stays near the dictionary's size. The set ends at the first number with no
// file. A set that ends early (a part missing while a later one exists), a
// part that does not decode, an archive larger than `size` or an append that
// fails ends the join with FAILED and deletes the half-made archive, so the
// start-up never records a broken archive as joined and never loops on the
// same part.
//
// The owner keeps the joiner alive until its callback has said 0 or FAILED;
// destroying it earlier stops the join without a callback.
class DeLzma : public rt::Object {
public:
    static constexpr int FAILED = -1;

    using CallBack = std::function<void(int)>;
    using FreeSpace = std::function<std::optional<uint64_t>(const std::filesystem::path&)>;

    // The free-space query is the file system's unless a test gives another.
    explicit DeLzma(FreeSpace freeSpace = {});
    ~DeLzma() override;
    DeLzma(const DeLzma&) = delete;
    DeLzma& operator=(const DeLzma&) = delete;

    // False when neither folder has `size` bytes free: nothing is joined and
    // callBack is never called. The archive of that name in directory1 is
    // deleted in any case, and the one in directory2 when that is tried.
    bool start(const std::string& toName, const std::filesystem::path& directory1,
               const std::filesystem::path& directory2, const std::filesystem::path& lzmaDirectory,
               const std::string& name, const std::string& nameEnd, uint64_t size, CallBack callBack);

    // Where the archive is being (or was) written; empty before start.
    const std::filesystem::path& target() const { return target_; }
    bool joining() const { return frameHandler_ != 0; }

private:
    bool hasRoom(const std::filesystem::path& folder, uint64_t size) const;
    std::filesystem::path partFile(int number) const;
    void onFrame();
    bool appendPart(const std::filesystem::path& part);
    bool laterPartExists() const;
    void finish(int result);

    FreeSpace freeSpace_;
    std::filesystem::path target_;
    std::filesystem::path lzmaDirectory_;
    std::string name_;
    std::string nameEnd_;
    uint64_t size_ = 0;
    uint64_t written_ = 0;
    int number_ = 1;
    // Compressed bytes of the part, read a piece at a time.
    static constexpr size_t READ_PIECE = size_t{1} << 20;
    std::vector<uint8_t> buffer_;
    CallBack callBack_;
    rt::RunLoop::Id frameHandler_ = 0;
};

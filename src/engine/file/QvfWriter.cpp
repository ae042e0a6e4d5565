/*
 * Grows all member bodies in one buffer while an index object notes where each one lies.
 * Serialising joins copies of the two and changes neither, so more members can be added
 * afterwards.
 */
#include "engine/file/QvfWriter.h"

#include <algorithm>
#include <system_error>

#include "runtime/codec/Amf3Writer.h"
#include "runtime/io/FileSystem.h"
#include "runtime/value/ValueObject.h"

QvfWriter::QvfWriter() : index_(rt::Value::object()) {}

bool QvfWriter::add(const std::string& path, std::span<const uint8_t> bytes) {
    // Checked before anything changes, so a refused name leaves no stray bytes in the bodies.
    if (index_.has(path) || !rt::fs::within("/", path)) return false;
    // The buffer's size before the insert is the member's offset: after a first member of 10
    // bytes, one of 5 is indexed as [10, 5].
    const double offset = static_cast<double>(bodies_.size());
    bodies_.insert(bodies_.end(), bytes.begin(), bytes.end());
    index_.asObject()->append(path, rt::Value::array({offset, static_cast<double>(bytes.size())}));
    return true;
}

rt::Result<bool> QvfWriter::addFolder(const std::filesystem::path& folder) {
    using Out = rt::Result<bool>;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // A failed open or step sets ec, which ends the walk and is returned below instead of thrown.
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    if (ec) return Out::failure(folder.string() + ": " + ec.message());
    std::sort(files.begin(), files.end());

    for (const auto& file : files) {
        auto bytes = rt::fs::readAll(file);
        if (!bytes) return Out::failure(bytes);
        std::string name = file.lexically_relative(folder).generic_string();
        // Members added before a failure stay in the writer.
        if (!add(name, bytes.value())) return Out::failure(file.string() + ": cannot be a member name");
    }
    return Out::success(true);
}

rt::Result<std::vector<uint8_t>> QvfWriter::bytes() const {
    using Out = rt::Result<std::vector<uint8_t>>;
    std::vector<uint8_t> index;
    rt::Amf3Writer(index).write(index_);
    if (index.size() > UINT32_MAX) return Out::failure("index longer than 4 GB");

    std::vector<uint8_t> out;
    out.reserve(bodies_.size() + index.size() + 4);
    out.insert(out.end(), bodies_.begin(), bodies_.end());
    out.insert(out.end(), index.begin(), index.end());
    const auto n = static_cast<uint32_t>(index.size());
    // Highest byte first: an index of 300 bytes ends the archive with 0, 0, 1, 44.
    for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<uint8_t>(n >> shift));
    return Out::success(std::move(out));
}

rt::Result<bool> QvfWriter::write(const std::filesystem::path& file) const {
    auto archive = bytes();
    if (!archive) return rt::Result<bool>::failure(archive);
    return rt::fs::writeAtomic(file, archive.value());
}

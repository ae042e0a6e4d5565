#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/value/Result.h"
#include "runtime/value/Value.h"

// Makes ".qvf" archives in the form QvFile reads: the packer tool turns a
// folder into one for the install, and tests build their fixtures with it.
// Members are laid out in the order they are added, then the AMF3 index, then
// the index length. The archive is built in memory.
//
//     QvfWriter writer;
//     writer.add("sound/fight.mp3", mp3);
//     writer.write(rt::Folders::storage() / "asset.qvf");
class QvfWriter {
public:
    QvfWriter();

    // False, and nothing added, for a name that no load could ask for (one
    // that within() refuses) or one already added.
    bool add(const std::string& path, std::span<const uint8_t> bytes);
    bool add(const std::string& path, std::string_view text) {
        return add(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
    // Adds every regular file below folder under its relative path with '/'
    // separators, sorted by path, so one folder always makes the same archive.
    rt::Result<bool> addFolder(const std::filesystem::path& folder);

    size_t size() const { return index_.size(); }
    // The whole archive; fails only when the index outgrows its 32-bit length.
    rt::Result<std::vector<uint8_t>> bytes() const;
    // Writes the archive atomically, creating missing folders.
    rt::Result<bool> write(const std::filesystem::path& file) const;

private:
    std::vector<uint8_t> bodies_;
    rt::Value index_;
};

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/value/Result.h"

namespace artgen {

class ArtOutput;

// Packs the art the way the client receives it from its update server: the
// archive files into "asset.qvf", that archive cut into slices each
// compressed as one LZMA-alone stream ("asset/asset1.7z", ... below the
// storage folder, where the start-up joins them), and those parts together
// with the loose files into one update pack of the given version.
class DemoPacks {
public:
    // Slices of the archive before compression.
    static constexpr size_t PART_BYTES = 1 << 20;
    static constexpr const char* PARTS_FOLDER = "asset/";
    static constexpr const char* PART_NAME = "asset";
    static constexpr const char* PART_END = ".7z";

    static rt::Result<std::vector<uint8_t>> archive(const ArtOutput& out);
    static rt::Result<std::vector<std::vector<uint8_t>>> parts(const std::vector<uint8_t>& archive);
    // The pack inflated: the bodies, the AMF3 index with "version", its length.
    static rt::Result<std::vector<uint8_t>> updatePack(
        const std::map<std::string, std::vector<uint8_t>>& files, int version);
    // Every file of the update pack of these art files, by storage path.
    static rt::Result<std::map<std::string, std::vector<uint8_t>>> packFiles(const ArtOutput& out);
};

}  // namespace artgen

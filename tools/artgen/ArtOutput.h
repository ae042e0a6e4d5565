#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace artgen {

// Where the families' files go. Loose files are the ones the client reads
// before its asset archive is joined (the loading screen): they travel in the
// update pack and land in the storage folder. Archive files go into the asset
// archive "asset.qvf", which the update pack carries as compressed parts.
// Story files (the task-event table, its scripts and what they show) travel
// loose in a second update pack of their own, which only the runs that play
// the story are offered: without it no task event plays.
// Install files are the ones the install folder carries itself, which the
// client reads before any update (the splash's logo, the start background):
// they go to a folder of their own that a run lays over the install; a path
// may be both loose and installed, as an update may bring a newer copy.
// Paths are the client's own load paths ("ui/loading/bg_6.xml").
class ArtOutput {
public:
    enum class Place { Loose, Archive, Story, Install };

    void put(Place place, const std::string& path, std::vector<uint8_t> bytes);
    void put(Place place, const std::string& path, std::string_view text);

    // Sorted by path, so the packs come out the same on every run.
    const std::map<std::string, std::vector<uint8_t>>& loose() const { return loose_; }
    const std::map<std::string, std::vector<uint8_t>>& archive() const { return archive_; }
    const std::map<std::string, std::vector<uint8_t>>& story() const { return story_; }
    const std::map<std::string, std::vector<uint8_t>>& install() const { return install_; }
    // Paths given twice, or given outside a relative path, are refused here
    // and reported at the end, so one family's slip fails the build.
    const std::vector<std::string>& refused() const { return refused_; }
    // Whether a family that ran earlier already made the file.
    bool has(const std::string& path) const {
        return loose_.contains(path) || archive_.contains(path) || story_.contains(path);
    }

private:
    std::map<std::string, std::vector<uint8_t>> loose_;
    std::map<std::string, std::vector<uint8_t>> archive_;
    std::map<std::string, std::vector<uint8_t>> story_;
    std::map<std::string, std::vector<uint8_t>> install_;
    std::vector<std::string> refused_;
};

}  // namespace artgen

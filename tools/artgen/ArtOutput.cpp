/*
 * Files each family's bytes under its place and path. The first file at a path stays; a later one
 * is noted as refused and dropped.
 */
#include "ArtOutput.h"

#include "runtime/io/FileSystem.h"

namespace artgen {

void ArtOutput::put(Place place, const std::string& path, std::vector<uint8_t> bytes) {
    if (place == Place::Install) {
        if (!rt::fs::within("/", path) || install_.contains(path)) {
            refused_.push_back(path);
            return;
        }
        install_.emplace(path, std::move(bytes));
        return;
    }
    auto& files = place == Place::Loose ? loose_ : place == Place::Archive ? archive_ : story_;
    // The check spans the loose, archive and story maps, so a path in one is refused for the
    // others.
    if (!rt::fs::within("/", path) || has(path)) {
        refused_.push_back(path);
        return;
    }
    files.emplace(path, std::move(bytes));
}

void ArtOutput::put(Place place, const std::string& path, std::string_view text) {
    put(place, path, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace artgen

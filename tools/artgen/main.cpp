// artgen: makes the demo world's placeholder art and packs it as the update
// server hands it to the client.
//
//     artgen OUT
//
// writes OUT/art/PATH (every file, to look at), OUT/install/PATH (the files
// a run lays over the install folder: the splash and start background the
// client shows before its first update), OUT/asset.qvf (the joined
// archive), OUT/update/2.pack (the update pack of version 2, deflated as
// the server sends it) and OUT/update/3.pack (the story pack, which the
// server offers after it to the runs that play the story). The same sources
// always make the same bytes.
#include <cstdio>
#include <filesystem>
#include <string>

#include "ArtFamily.h"
#include "ArtOutput.h"
#include "DemoPacks.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/Folders.h"
#include "runtime/text/FontSetup.h"
#include "runtime/zip/Deflate.h"

namespace {

constexpr int PACK_VERSION = 2;
constexpr int STORY_VERSION = 3;

bool write(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    auto written = rt::fs::writeAtomic(file, bytes);
    if (!written) std::fprintf(stderr, "artgen: %s: %s\n", file.string().c_str(), written.error().c_str());
    return bool(written);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: artgen OUT\n", stderr);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    // Labels are set in the client's own fonts, so they read the same on
    // every machine.
    rt::FontSetup::setConfigFile(rt::Folders::install() / "fonts.conf");

    artgen::ArtOutput out;
    for (const artgen::ArtFamily* family : artgen::ArtFamily::all()) family->make(out);
    for (const std::string& path : out.refused())
        std::fprintf(stderr, "artgen: refused path %s\n", path.c_str());
    if (!out.refused().empty()) return 1;

    for (const auto* files : {&out.loose(), &out.archive(), &out.story()}) {
        for (const auto& [path, bytes] : *files) {
            if (!write(root / "art" / path, bytes)) return 1;
        }
    }
    for (const auto& [path, bytes] : out.install()) {
        if (!write(root / "install" / path, bytes)) return 1;
    }
    auto archive = artgen::DemoPacks::archive(out);
    auto files = artgen::DemoPacks::packFiles(out);
    if (!archive || !files) {
        std::fprintf(stderr, "artgen: %s\n", (!archive ? archive.error() : files.error()).c_str());
        return 1;
    }
    auto pack = artgen::DemoPacks::updatePack(files.value(), PACK_VERSION);
    auto story = artgen::DemoPacks::updatePack(out.story(), STORY_VERSION);
    if (!pack || !story) {
        std::fprintf(stderr, "artgen: %s\n", (!pack ? pack.error() : story.error()).c_str());
        return 1;
    }
    if (!write(root / "asset.qvf", archive.value())) return 1;
    if (!write(root / "update" / (std::to_string(PACK_VERSION) + ".pack"),
               rt::Deflate::deflate(pack.value(), 9)))
        return 1;
    if (!write(root / "update" / (std::to_string(STORY_VERSION) + ".pack"),
               rt::Deflate::deflate(story.value(), 9)))
        return 1;
    std::printf("artgen: %zu loose files, %zu archived, %zu of the story, into %s\n", out.loose().size(),
                out.archive().size(), out.story().size(), root.string().c_str());
    return 0;
}

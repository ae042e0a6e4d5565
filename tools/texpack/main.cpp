// texpack: packs a PNG into the GPU's texture container.
//
//     texpack [--format bgra|compressed|compressedAlpha] <image.png> <image.atf>
//
// Without --format, opaque images become DXT1 and the others DXT5.
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "runtime/io/FileSystem.h"
#include "texpack/TexturePacker.h"

// Exits with 2 for a wrong call or unknown format and 1 when reading, packing or writing fails.
int main(int argc, char** argv) {
    // Left empty without --format, which makes pack choose by the image's alpha.
    std::optional<rt::gpu::TextureFormat> format;
    // Index of the input path, with the output path right after it: 1 and 2 in the short call, 3
    // and 4 after "--format bgra".
    int arg = 1;
    if (argc == 5 && std::strcmp(argv[1], "--format") == 0) {
        format = rt::gpu::formatFromName(argv[2]);
        if (!format) {
            std::fprintf(stderr, "texpack: unknown format %s\n", argv[2]);
            return 2;
        }
        arg = 3;
    } else if (argc != 3) {
        std::fputs("usage: texpack [--format bgra|compressed|compressedAlpha] <image.png> <image.atf>\n",
                   stderr);
        return 2;
    }
    auto png = rt::fs::readAll(argv[arg]);
    if (!png) {
        std::fprintf(stderr, "texpack: %s: %s\n", argv[arg], png.error().c_str());
        return 1;
    }
    auto container = texpack::TexturePacker::pack(png.value(), format);
    if (!container) {
        std::fprintf(stderr, "texpack: %s: %s\n", argv[arg], container.error().c_str());
        return 1;
    }
    // Reached only once packing has succeeded, so a refused image leaves an existing output file
    // as it was.
    auto written = rt::fs::writeAtomic(argv[arg + 1], container.value());
    if (!written) {
        std::fprintf(stderr, "texpack: %s: %s\n", argv[arg + 1], written.error().c_str());
        return 1;
    }
    return 0;
}

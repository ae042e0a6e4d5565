// seedpack: writes the store's seed file "data.amf" from its JSON source.
//
//     seedpack tools/seedpack/data.json assets/ui/data.amf
#include <cstdio>
#include <string>

#include "runtime/io/FileSystem.h"
#include "seedpack/SeedPack.h"

// The steps run in the order read, build, write, and the first failure ends the run with 1, so a
// source that build refuses never reaches the output path. Read and build errors name the source,
// write errors the output.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: seedpack <source.json> <data.amf>\n", stderr);
        return 2;
    }
    auto source = rt::fs::readAll(argv[1]);
    if (!source) {
        std::fprintf(stderr, "seedpack: %s: %s\n", argv[1], source.error().c_str());
        return 1;
    }
    const auto& text = source.value();
    // Passing the size makes a terminating zero needless; the view points into source's buffer.
    auto file =
        seedpack::SeedPack::build(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
    if (!file) {
        std::fprintf(stderr, "seedpack: %s: %s\n", argv[1], file.error().c_str());
        return 1;
    }
    auto written = rt::fs::writeAtomic(argv[2], file.value());
    if (!written) {
        std::fprintf(stderr, "seedpack: %s: %s\n", argv[2], written.error().c_str());
        return 1;
    }
    return 0;
}
